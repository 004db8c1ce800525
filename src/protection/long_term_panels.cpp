/*
 * Builds three panels shared by the plans of 30 or 40 years: the policy term, the paying term and
 * the life cover popup. Callers pass in the panel's name and whatever differs between plans, such
 * as record fields or an action that is attached to each option of a choice. The paying term can
 * depend on PolicyTerm, so the policy term has to be chosen first.
 */
#include "protection/long_term_panels.hpp"

#include "protection/term_plan_panels.hpp"
#include "record/my_globals.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {

Choice longPolicyTerms(std::string name, const Action& then) {
    return {.name = std::move(name),
            .marks = true,
            .text = "PolicyTerm_txt",
            .value = MyGlobals.PolicyTerm,
            .options = {{.button = "PPT_30_MC",
                         .handler = "PT30Click",
                         .shown = shorterLongTerm,
                         .label = plainText(shorterLongTerm) + " years",
                         .action = then},
                        {.button = "PPT_40_MC",
                         .handler = "PT40Click",
                         .shown = longerLongTerm,
                         .label = plainText(longerLongTerm) + " years",
                         .action = then}}};
}

Choice longPlanPayingTerms(std::string name, FieldRef planOption, const Action& then) {
    const TermOptionSet set{.name = std::move(name),
                            .storedText = MyGlobals.QD_PPT,
                            .term = MyGlobals.PPT2,
                            .planOption = planOption};
    // The first three entries are limited pay, the 12-year one too although its handler is
    // SingPayClick. Regular pay takes its paying term from PolicyTerm: with 30 stored there,
    // premiums run for 30 years. The empty braces leave the policy-term limits unset.
    return set.offering({
        {"PPT_5Pay_MC", "Pay5Click", fiveYearPay.text, fiveYearPay.term, {}, {}, limitedPay, then},
        {"PPT_10Pay_MC", "Pay10Click", tenYearPay.text, tenYearPay.term, {}, {}, limitedPay, then},
        {"PPT_12Pay_MC", "SingPayClick", twelveYearPay.text, twelveYearPay.term, {}, {}, limitedPay, then},
        {"PPT_Reg_MC", "RegPayClick", regularPay, MyGlobals.PolicyTerm, {}, {}, regularPay, then},
    });
}

Dialog lifeCoverPopup(std::string name, std::string placedAs, FieldRef sum, FieldRef riderSum) {
    Dialog dialog = valuePopup(std::move(name), "Life cover", "CloseBtn_MC",
                               {{"Sum assured", "SumAssured_txt", amountOf(sum)},
                                {"Premium-paying term and policy term", "PPTPT_txt"},
                                {"Total rider cover", "Total_RSA_txt", amountOf(riderSum)},
                                {"Rider's premium-paying and cover terms", "RiderPPTPT_txt"}});
    // Kept apart from the name, because a caller can pass its __func__ as the name while the
    // placed item is called otherwise.
    dialog.placedAs = std::move(placedAs);
    return dialog;
}

}  // namespace kavozel
