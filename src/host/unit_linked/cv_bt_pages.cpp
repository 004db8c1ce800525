/*
 * Builds two unit-linked plans that share their payment options and policy-term limits. The
 * payment option decides which list of paying terms applies, and the paying term in turn sets the
 * limits of the policy term in PT_Min and PT_Max. The pages differ in entry age, and one of them
 * also lets the adviser set a sum assured.
 */
#include "host/kit/wording.hpp"
#include "host/unit_linked/fund_tab.hpp"
#include "host/unit_linked/pages.hpp"
#include "host/unit_linked/policy.hpp"
#include "unit_linked/plans.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

// Regular pay leaves no choice, since both limits equal the paying term: 15 years of paying gives
// 15 to 15. Otherwise the policy must outlast the payments by at least a year, so 15 gives a lower
// limit of 16, or the shortest term if that is longer. The upper limit is the longest term or the
// years left to the last maturity age, whichever is less, so it shrinks as the customer gets
// older.
void fitTerms() {
    if (paysOnce()) storeSinglePay(MyGlobals.CV_PPT);
    const bool regular = MyGlobals.PlanOption == regularPay;
    const double payingTerm = MyGlobals.PPT2;
    MyGlobals.PT_Min = regular ? payingTerm : larger(ulip::shortestTerm, payingTerm + 1);
    MyGlobals.PT_Max =
        regular ? payingTerm : smaller(ulip::longestTerm, ulip::lastMaturityAge - MyGlobals.CurrentAge);
}

// Regular pay runs throughout the shorter of the terms; its own list is all that it keeps of the other.
std::string payingTermGone(const Option&, const Option& now) {
    // The message is built from the option that now applies, so the first argument is left
    // unnamed.
    return takenAway(
        "With " + MyGlobals.PlanOption.text() + ", premiums are paid throughout the policy term, of " +
            listOf(ulip::corvexRegularTerms) + " years",
        {{"premium-paying term", now.shown().text()}, {"policy term", years(MyGlobals.PolicyTerm)}});
}

void addTerms(Form& form) {
    form.choice("Payment option", PopUpPremPayOpt_CV_BT_MC_969()).opens(limitedPay);
    // The first list applies under regular pay. The second carries no condition and serves the
    // other payment options.
    form.choice("Premium-paying term", {{PopUp_CV_BT_PPT_RP_mc_971(), is(MyGlobals.PlanOption, regularPay)},
                                        {PopUp_CV_BT_PPT_SP_LP_mc_970()}})
        .opens("10 Pay")
        .coveredBy("", paysOnce)
        .saysWhenDropped("errorMsg_txt", payingTermGone);
    form.rule(fitTerms);
    form.slider("Policy term", CV_BT_SliderPolicyTerm_MC_972()).opens(20);
    // The limits are also refitted as part of each payment operation, not by the rule alone.
    for (const Operation select :
         {Operation::CV_SinglePay_Select, Operation::CV_LimitedPay_Select, Operation::CV_RegularPay_Select})
        form.on(select, fitTerms);
}

// The youngest age is passed in because one plan admits children and the other adults only.
Section terms(int youngest) {
    return {"Terms", "Entry ages are " + fromTo(youngest, ulip::oldest) + ". The policy lasts " +
                         fromTo(ulip::shortestTerm, ulip::longestTerm) + " years, but not beyond " +
                         ageText(ulip::lastMaturityAge) + ". Premiums are paid once, for " +
                         listOf(ulip::corvexLimitedTerms) + " years, or throughout a term of " +
                         listOf(ulip::corvexRegularTerms) + " years."};
}

}  // namespace

void cvPage(Form& form) {
    beginUnitLinkedPlan(
        form, CV_KeyFeaturesPop_MC_967(),
        {terms(ulip::youngestChild),
         {"A sum assured of your own",
          "The life cover is a multiple of the premium, or your sum assured if that is more. "
          "The sum assured is at least " +
              inWords(ulip::leastSumAssured) + ", and can be raised up to the highest multiple."}},
        SliderInsuredAgeCV_mc_968());
    addTerms(form);
    addPremiumAndMultiple(form);
    // The cap is a function, so it follows the premium and the multiple: 100000 at a multiple of
    // 10 allows 1000000.
    form.stepper("Sum assured", Stepper_CV_SumAssured_MC_976())
        .opens(1000000)
        .atMost([] { return MyGlobals.DBMultiple_Max * MyGlobals.Premium; })
        .into(MyGlobals.CV_SA);
    addFundTabAndSell(form);
}

// Uses the same rows as cvPage() without the sum assured, so its key features leave that section
// out.
void btPage(Form& form) {
    beginUnitLinkedPlan(form, BT_KeyFeaturesPop_MC_982(), {terms(ulip::youngestAdult)}, adultAgeSlider());
    addTerms(form);
    addPremiumAndMultiple(form);
    addFundTabAndSell(form);
}

}  // namespace kavozel
