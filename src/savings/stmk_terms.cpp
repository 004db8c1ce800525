/*
 * Builds the popups that pick a paying term and a policy term together, from lists of fixed pairs
 * or of paying terms. Endowment and income sets put the pair into MyGlobals through store. The
 * sets built on resettingProposer also reset the proposer's age and the error text. The horizon
 * popup writes no terms itself but hands its policy term to setHorizon.
 */
#include "savings/stmk_terms.hpp"

#include <span>

#include "display/clock.hpp"
#include "record/my_globals.hpp"
#include "savings/stmk_rules.hpp"
#include "savings/term_pair.hpp"

namespace kavozel {
namespace {

constexpr const char* pairText = "STMK_PolicyTerm_txt";

// PT and PolicyTerm must agree after a choice in the endowment and income sets, so both are set
// here.
void store(TermPair pair) {
    MyGlobals.PPT = pair.paying;
    MyGlobals.PT = MyGlobals.PolicyTerm = pair.policy;
}

Choice endowmentSet(std::string name, std::span<const TermPair> pairs) {
    Choice choice{.name = std::move(name), .text = "PPT_txt"};
    for (const TermPair pair : pairs) {
        // The popup's own text shows the paying term alone, so the policy term goes to a field of
        // its own; the label gives the whole pair.
        Option option = optionNamed("STMK_" + yearStem(pair.paying), pair.paying, [pair](HostScreen& host) {
            host.write("PolicyTerm_txt", pair.policy);
            store(pair);
        });
        option.label = pair.text();
        choice.options.push_back(option);
    }
    return choice;
}

Choice incomeSet(std::string name, std::span<const int> payingTerms) {
    Choice choice{.name = std::move(name), .text = pairText};
    for (const int paying : payingTerms) {
        // The policy ends a year after the premiums: paying for 5 gives the pair 5/6.
        const TermPair pair{paying, paying + 1};
        choice.options.push_back(
            optionNamed("STMK_" + yearStem(paying), pair.text(), [pair](HostScreen&) { store(pair); }));
    }
    return choice;
}

// These leave PolicyTerm as it was.
Option resettingProposer(const std::string& stem, TermPair pair) {
    // The new PPT is in place before the proposer's age is reset; PT follows after it.
    return optionNamed(stem, pair.text(), [pair](HostScreen& host) {
        MyGlobals.PPT = pair.paying;
        resetProposerAge();
        MyGlobals.PT = pair.policy;
        host.write("ErrorMsg_Text", "");
    });
}

}  // namespace

Choice STMK_PopUp_PPT_PT_Endo_Pemba_mc_1173() { return endowmentSet(__func__, stmk::partnerBankPairs); }

Choice STMK_PopUp_PPT_PT_Endo_RP_mc_1174() { return endowmentSet(__func__, stmk::regularPayPairs); }

Choice STMK_PopUp_PPT_PT_RegIncome_mc_1166() { return incomeSet(__func__, stmk::incomePayingTerms); }

Choice STMK_PopUp_PPT_PT_RegInc_Agency_mc_1167() {
    return incomeSet(__func__, stmk::agencyIncomePayingTerms);
}

Choice STMK_PopUp_PPT_PT_RegIncPemba_mc_1169() {
    Choice choice = incomeSet(__func__, stmk::partnerBankIncomePayingTerms);
    choice.marks = true;
    return choice;
}

// The pairs 5/10 and 5/15 share a paying term, so the button names carry the policy term as well.
Choice STMK_PopUp_PPT_PT_mc_1153() {
    Choice choice{.name = __func__, .text = pairText};
    for (const TermPair pair : stmk::counterPairs)
        choice.options.push_back(
            resettingProposer("STMK_" + yearStem(pair.paying) + "_" + plainText(pair.policy), pair));
    return choice;
}

Choice STMK_PopUp_PPT_PT_Opt2_mc_1155() {
    const TermPair& shorter = stmk::laterPairs[0];
    const TermPair& longer = stmk::laterPairs[1];
    Option refusable = resettingProposer("STMK_" + yearStem(longer.paying), longer);
    // The age is read at each check, not when the popup is built: 55 may still take 10/20, while
    // 56 gets a message naming the pair and the age.
    refusable.refusal = [] {
        const Value& age = MyGlobals.CurrentAge;
        return age <= stmk::oldestForLongestPair
                   ? ""
                   : stmk::laterPairs[1].text() + " cannot be selected for age " + age.text() + " years";
    };
    return {.name = __func__,
            .marks = true,
            .text = pairText,
            .messageField = "ErrorMsg_Text",
            .options = {resettingProposer("STMK_" + yearStem(shorter.paying), shorter), refusable}};
}

Choice STMK_PopUp_PPT_PT_Opt3_mc_1168() {
    // The first button is named after both its terms, the others after their paying terms.
    Choice choice{.name = __func__, .text = pairText};
    for (const TermPair pair : stmk::childPairs) {
        const std::string stem = "STMK_" + yearStem(pair.paying);
        // The list is empty on the first pass only, so the order of childPairs decides which
        // button gets the longer name.
        choice.options.push_back(
            resettingProposer(choice.options.empty() ? stem + "_" + plainText(pair.policy) : stem, pair));
    }
    return choice;
}

Choice STMK_PopUpHorizonOpt2_mc_1154() {
    Choice choice{.name = __func__, .marks = true, .text = "Horizon2_txt"};
    for (const TermPair pair : horizonPairs) {
        // The year is fixed when the popup is built: in 2030, a policy term of 10 gives 2030 + 10
        // - 1 = 2039.
        const auto choose = [term = pair.policy, year = currentYear()](HostScreen& host) {
            setHorizon(host, term, term, year + term - 1);
        };
        // Here the button is named after the policy term, not the paying term.
        choice.options.push_back(optionNamed(yearStem(pair.policy), pair.text(), choose));
    }
    return choice;
}

}  // namespace kavozel
