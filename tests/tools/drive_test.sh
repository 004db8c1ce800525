#!/usr/bin/env bash
# Each line below is a command for the drive tool, then a pattern that its answer must match.
set -euo pipefail
coproc drive { env -u DISPLAY "$1"; }

while IFS='|' read -r command expected; do
    echo "$command" >&"${drive[1]}"
    read -r answer <&"${drive[0]}"
    [[ $answer =~ $expected ]] || { echo "$command gave $answer"; exit 1; }
done <<'SCRIPT'
["blank"]|^\{\}$
["set", {"CurrentAge": 46}]|^\{\}$
["place", "PopUpTovraAge50PPT_mc_308"]|^\{\}$
["click", "PopUpTovraAge50PPT_mc_308.TovraPPT_TA60Pay_MC"]|^\{\}$
["state"]|"name":"deSelectADDL","record":\{"CurrentAge":46,"PT_Max":39,.*"QN_PolicyTerm":15\}\}
["state"]|"calls":\[\].*"page":2,"path":"PopUpTovraAge50PPT_mc_308.TovraPPT_TA60Pay_MC"[^}]*"takes":"click"
["place", "TovraSliderPolicyTerm_MC_313"]|^\{\}$
["drag", "TovraSliderPolicyTerm_MC_313", 123.45]|^\{\}$
["state"]|"QN_PolicyTermThumbX":123.45[,}]
["click", "QN_PPT_txt"]|"error"
["set", {"NoSuchField": 1}]|"error"
["frames"]|"error"
not json|"error"
["open", "QN"]|^\{\}$
["set", {"CurrentAge": 34}]|^\{\}$
["state"]|"page":"QN".*"Premium":18859
["open", "KVT"]|^\{\}$
["set", {"PolicyTerm": 100, "KVT_SumAssured": 123456.6}]|^\{\}$
["state"]|[{,]"KVT_SumAssured":5000000,.*[{,]"PolicyTerm":60,
["set", {"KVT_PPT": "12 Pay", "CurrentAge": 35.4}]|^\{\}$
["set", {"KVT_PPT": "99 Pay"}]|^\{\}$
["state"]|[{,]"CurrentAge":35,.*[{,]"KVT_PPT":"10 Pay",
["open", "JKS"]|^\{\}$
["set", {"PremiumBudget": 123456.6}]|^\{\}$
["state"]|[{,]"PremiumBudget":123457[,}]
["start"]|^\{\}$
["open", "Illustration"]|^\{"error":"Home: opening Illustration: Home has nothing to illustrate; the page was put back as it was before it"\}$
["state"]|"path":"Fault_txt",[^}]*"text":"This figure could not be worked out\. The page is as it was.*"page":"Home"
["click", "ChooseChannelName_BTN"]|^\{\}$
["open", "HLV"]|^\{\}$
["set", {"CurrentAge": 40}]|^\{\}$
["fault", "input"]|^\{\}$
["set", {"CurrentAge": 50}]|^\{"error":"HLV: a set: a fault was forced in this input; the page was put back as it was before it"\}$
["state"]|"text":"This figure could not be worked out\. The page is as it was.*"page":"HLV","record":\{[^}]*"CurrentAge":40[,}]
["fault", "input"]|^\{\}$
["fault", "recovery"]|^\{\}$
["set", {"CurrentAge": 50}]|"error":"HLV: a set: a fault was forced in this input; and then a fault was forced in putting the page back; the plan was put back as it was entered"
["state"]|"text":"This figure could not be worked out\. The plan is as it was when you opened it\.".*"page":"HLV"
["fault", "input"]|^\{\}$
["pointer", "down", 5, 5]|^\{"error":"HLV: a press at 5, 5: a fault was forced in this input; the page was put back as it was before it"\}$
["fault", "input"]|^\{\}$
["fault", "input"]|^\{\}$
["click", "SliderAge_mc.thumb"]|^\{"error":"HLV: a press at [0-9]+, [0-9]+: a fault was forced in this input; the page was put back as it was before it\. HLV: a release at [0-9]+, [0-9]+: a fault was forced in this input; the page was put back as it was before it"\}$
["frames", 1]|^\{\}$
["fault", "input"]|^\{\}$
["fault", "recovery"]|^\{\}$
["fault", "recovery"]|^\{\}$
["drag", "SliderAge_mc", 100]|^\{"error":"HLV: a press at [0-9]+, [0-9]+: a fault was forced in this input; and then a fault was forced in putting the page back; and then a fault was forced in putting the page back; the plan was closed\. Then SliderAge_mc\.thumb does not exist"\}$
["frames", 1]|^\{\}$
["state"]|"page":"Home"
["fault", "everywhere"]|"error"
SCRIPT
