/*
 * Builds the page of a plan whose premium is paid once, for some years or throughout the term, and
 * whose bonus accumulates or is paid in cash. The rows write to MyGlobals, and qlnPolicy() reads
 * them back to price the policy. The payment option acts twice: its operations set the paying term
 * or its range, and paysOnce() and paysThroughout() decide which rows are offered. The after-tax
 * page calls qlnPolicy() and qlnPaysBonusOut() too, so a change to either reaches both pages.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "host/savings/participating_plan.hpp"
#include "host/savings/special_date_rows.hpp"
#include "savings/qln.hpp"
#include "savings/qln_rules.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

using namespace qln;

bool paysOnce() { return MyGlobals.PlanOption == singlePay; }
bool paysThroughout() { return MyGlobals.PlanOption == regularPay; }
// Asks for the payout first, so that a CashBonus_Type of "Discounted" does not count while the
// bonus accumulates.
bool onSpecialDate() { return qlnPaysBonusOut() && MyGlobals.CashBonus_Type == "Discounted"; }

Article keyFeatures() {
    return {
        "Key features",
        {{"A guaranteed maturity sum",
          "Paid after " + fromTo(shortestPolicyTerm, longestParticipatingTerm) + " years, and by " +
              ageText(lastMaturityAge) + ". Entry ages are " + fromTo(youngest, oldest) + ". Pay once, for " +
              fromTo(shortestLimitedPay, longestLimitedPay) + " years, or throughout the term."},
         bonusFeature("It is paid in cash every year, on the anniversary or a special date, or "
                      "accumulates until maturity."),
         lifeCoverFeatureWithSinglePay(),
         {"More cover for a single premium", "In return for a smaller maturity sum, the cover can be up to " +
                                                 plainText(basis::annualPremiumCover) +
                                                 " times the premium."}}};
}

Article aboutBonusTypes() {
    return {"Cash bonus types",
            {{"Original", "The bonus is paid in full on each policy anniversary."},
             {"Discounted cash bonus (DCB)",
              std::string("The bonus is paid earlier, on a special date of your choice, and is discounted at "
                          "the assumed rate for that time. ") +
                  policyYearNote}}};
}

Choice singlePremiumCover() {
    Choice choice = choiceOf("CoverOption_txt", MyGlobals.SA_I_SA_II, {});
    const auto offer = [&choice](const char* button, const std::string& words, double multiple) {
        // The inner function takes multiple by value because it is stored in the option and
        // outlives this call.
        choice.options.push_back({button, "Click", words + plainText(multiple) + " times the premium",
                                  [multiple] { return multiple; }});
    };
    offer("LowerCover_BTN", "", basis::singlePremiumCover);
    offer("HigherCover_BTN", "Up to ", basis::annualPremiumCover);
    return choice;
}

void offerPayingTerms(double shortest, double longest) {
    MyGlobals.PPT_Min = shortest;
    MyGlobals.PPT_Max = longest;
}

Quote result() {
    Quote quote = savingsQuote(qlnPolicy(), {.accumulatesBonus = !qlnPaysBonusOut()});
    // The special date is tested first because it implies a cash payout; the other way round, such
    // a bonus would read "every anniversary".
    quote.lines.push_back({"Bonus paid", onSpecialDate()     ? "every " + specialDateText()
                                         : qlnPaysBonusOut() ? "every anniversary"
                                                             : "at maturity"});
    return quote;
}

}  // namespace

// Compares the stored text exactly; with another value the bonus is treated as accumulating, here
// and in the after-tax illustration.
bool qlnPaysBonusOut() { return MyGlobals.QLN_Bonus_Option == "Cash Bonus"; }

// Prices from the globals at each call and keeps no copy. The cover multiple is handed over only
// for a single premium and is 0 otherwise, whatever SA_I_SA_II holds. The lead is likewise 0
// unless a special date is in force; for 15 June it is 199 / 365 of a year.
SavingsPolicy qlnPolicy() {
    return savingsFromPremium(
        withBonuses({.lives = whole(MyGlobals.CurrentAge),
                     .payingTerm = whole(MyGlobals.PPT2),
                     .policyTerm = whole(MyGlobals.PolicyTerm),
                     .maturity = 1,
                     .coverMultiple = paysOnce() ? static_cast<double>(MyGlobals.SA_I_SA_II) : 0,
                     .bonusEarly = onSpecialDate() ? specialDateLead() : 0}),
        MyGlobals.PLM_Premium);
}

void qlnPage(Form& form) {
    form.header("Tax and interest", form.place(Int_Tax_Amt_Change_mc_852(), {}));
    form.info("Key features", QLN_KeyFeaturesPop_MC_835(), keyFeatures);
    form.info("Terms", QLN_TermsPop_MC_847(), termsOfUse);
    form.info("Disclaimer", QLN_DisclaimerPop_MC_846(), disclaimer);
    form.messageLine("DCB_Text");
    // Building the page sets both rates back to their opening values. The after-tax illustration
    // reads these same two globals.
    MyGlobals.Tax_Sec_37 = openingTaxRate;
    MyGlobals.Interest_Rate = openingInterestRate;

    form.tab("Plan");
    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.choice("Payment option", PopUpPremPayOpt_QLN_MC_837()).opens(limitedPay);
    form.slider([] { return paysThroughout() ? "Paying and policy term" : "Premium-paying term"; },
                SliderPPTQLN_mc_838())
        .opens(10)
        .when(std::not_fn(paysOnce));
    // The lower limit follows the paying term and the upper one the entry age. Paying for 10 years
    // asks for at least 10 + yearsAfterPremiums, unless shortestPolicyTerm is longer; at age 60
    // the policy can last 25 years at most.
    form.rule([] {
        MyGlobals.PT_Min = larger(shortestPolicyTerm, MyGlobals.PPT2 + yearsAfterPremiums);
        MyGlobals.PT_Max = participatingTermCap();
    });
    // Not offered when premiums run throughout, since the slider above then stands for both terms
    // and its label says so.
    form.slider("Policy term", hostPolicyTermSlider("SliderPolicyTerm_mc"))
        .opens(20)
        .when(std::not_fn(paysThroughout));
    form.stepper([] { return premiumCaption(whole(MyGlobals.PPT2)); }, Stepper_QLN_Premium_MC_840())
        .opens(100000)
        .into(MyGlobals.PLM_Premium);
    // While the row is covered its value plays no part, as qlnPolicy() then passes a multiple of
    // 0.
    form.choice("Single-premium cover", singlePremiumCover())
        .coveredBy("Hide_SA_I_SA_II_mc", std::not_fn(paysOnce));

    form.tab("Bonus");
    form.choice("Bonus option", QLN_PopUpOptions_mc_841());
    form.choice("Cash bonus type", QLN_PopUp_CashBonus_Type_mc_842())
        .tip(form.place(QLN_PopUp_mc_50(), aboutBonusTypes))
        .when(qlnPaysBonusOut);
    addSpecialDate(form, SliderQLN_MM_mc_844(), SliderQLN_DD_mc_843(), Operation::check_Val_SP_Date_QLN,
                   onSpecialDate);

    // The paying-term slider is not offered for a single premium, so the term is set here, and the
    // text field is written to agree with it.
    form.on(Operation::QLN_SinglePay_Select, [&form] {
        MyGlobals.PPT2 = 1;
        form.write("PPT_txt", 1);
    });
    form.on(Operation::QLN_LimitedPay_Select,
            [] { offerPayingTerms(shortestLimitedPay, longestLimitedPay); });
    // Paying throughout makes the paying term the policy term, so it takes the policy term's
    // limits, including the cap by age.
    form.on(Operation::QLN_RegularPay_Select,
            [] { offerPayingTerms(shortestPolicyTerm, participatingTermCap()); });
    form.sell(result);
}

}  // namespace kavozel
