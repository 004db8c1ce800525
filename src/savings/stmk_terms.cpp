#include "savings/stmk_terms.hpp"

#include "display/clock.hpp"
#include "record/my_globals.hpp"
#include "savings/term_pair.hpp"

namespace kavozel {
namespace {

constexpr const char* pairText = "STMK_PolicyTerm_txt";

void store(TermPair pair) {
    MyGlobals.PPT = pair.paying;
    MyGlobals.PT = MyGlobals.PolicyTerm = pair.policy;
}

Choice endowmentSet(std::string name, const std::vector<TermPair>& pairs) {
    Choice choice{.name = std::move(name), .text = "PPT_txt"};
    for (const TermPair pair : pairs) {
        Option option = optionNamed("STMK_" + yearStem(pair.paying), pair.paying, [pair](HostScreen& host) {
            host.write("PolicyTerm_txt", pair.policy);
            store(pair);
        });
        option.label = pair.text();
        choice.options.push_back(option);
    }
    return choice;
}

Choice incomeSet(std::string name, const std::vector<int>& payingTerms) {
    Choice choice{.name = std::move(name), .text = pairText};
    for (const int paying : payingTerms) {
        const TermPair pair{paying, paying + 1};
        choice.options.push_back(
            optionNamed("STMK_" + yearStem(paying), pair.text(), [pair](HostScreen&) { store(pair); }));
    }
    return choice;
}

// These leave PolicyTerm as it was.
Option resettingProposer(const std::string& stem, TermPair pair) {
    return optionNamed(stem, pair.text(), [pair](HostScreen& host) {
        MyGlobals.PPT = pair.paying;
        resetProposerAge();
        MyGlobals.PT = pair.policy;
        host.write("ErrorMsg_Text", "");
    });
}

}  // namespace

Choice STMK_PopUp_PPT_PT_Endo_Pemba_mc_1173() { return endowmentSet(__func__, {{5, 15}, {6, 12}, {10, 20}}); }

Choice STMK_PopUp_PPT_PT_Endo_RP_mc_1174() { return endowmentSet(__func__, {{10, 10}, {12, 12}}); }

Choice STMK_PopUp_PPT_PT_RegIncome_mc_1166() { return incomeSet(__func__, {5, 6, 7, 8, 9, 10, 12}); }

Choice STMK_PopUp_PPT_PT_RegInc_Agency_mc_1167() { return incomeSet(__func__, {6, 7, 8, 9, 10, 12}); }

Choice STMK_PopUp_PPT_PT_RegIncPemba_mc_1169() {
    Choice choice = incomeSet(__func__, {10, 12});
    choice.marks = true;
    return choice;
}

Choice STMK_PopUp_PPT_PT_mc_1153() {
    return {
        .name = __func__,
        .text = pairText,
        .options = {resettingProposer("STMK_Yr5_10", {5, 10}), resettingProposer("STMK_Yr5_15", {5, 15}),
                    resettingProposer("STMK_Yr6_12", {6, 12}), resettingProposer("STMK_Yr10_20", {10, 20})}};
}

Choice STMK_PopUp_PPT_PT_Opt2_mc_1155() {
    Option longer = resettingProposer("STMK_Yr10", {10, 20});
    longer.refusal = [] {
        const Value& age = MyGlobals.CurrentAge;
        return age <= 55 ? "" : "PPT 10, PT 20 years cannot be selected for age " + age.text() + " years";
    };
    return {.name = __func__,
            .marks = true,
            .text = pairText,
            .messageField = "ErrorMsg_Text",
            .options = {resettingProposer("STMK_Yr6", {6, 12}), longer}};
}

Choice STMK_PopUp_PPT_PT_Opt3_mc_1168() {
    return {.name = __func__,
            .text = pairText,
            .options = {resettingProposer("STMK_Yr5_15", {5, 15}), resettingProposer("STMK_Yr6", {6, 12}),
                        resettingProposer("STMK_Yr10", {10, 20})}};
}

Choice STMK_PopUpHorizonOpt2_mc_1154() {
    Choice choice{.name = __func__, .marks = true, .text = "Horizon2_txt"};
    for (const TermPair pair : horizonPairs) {
        const auto choose = [term = pair.policy, year = currentYear()](HostScreen& host) {
            setHorizon(host, term, term, year + term - 1);
        };
        choice.options.push_back(optionNamed(yearStem(pair.policy), pair.text(), choose));
    }
    return choice;
}

}  // namespace kavozel
