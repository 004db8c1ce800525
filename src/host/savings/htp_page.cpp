/*
 * Sells an income plan on one life or two, with an optional critical illness cover, and shows what
 * the remaining income is worth as one sum. The rows write their choices to MyGlobals, terms()
 * turns these into a policy's terms, and priced() prices them from the annual premium for a yearly
 * or monthly income. Both the quote and the commutation value come from priced(), so they rest on
 * the same terms. The plan option and the payment option decide which terms are entered and which
 * are only displayed. The riders are reset when the page is built and priced along with each
 * quote.
 */
#include <cmath>

#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/riders/riders.hpp"
#include "host/savings/guaranteed_plan.hpp"
#include "host/savings/pages.hpp"
#include "pricing/regular_income.hpp"
#include "savings/htp.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

using namespace htp;

bool coversIllness() { return planOptionOf(MyGlobals.HTP_PlanOpt.text()).coversIllness; }
bool jointLife() { return MyGlobals.HTP_SL_JL == "Joint Life"; }
bool monthly() { return MyGlobals.IncomeMode == "Monthly"; }
bool paysThroughout() { return MyGlobals.HTP_PremPayOpt == regularPay; }
// The paying term then settles the policy term and the income term too.
bool fixedTerms() { return coversIllness() && paysThroughout(); }

// The illness cover is for adults, and not with a single premium.
std::string planOptionGone(const Option& gone, const Option& now) {
    return takenAway(gone.shown().text() + " is for entry ages from " + plainText(youngestAdult),
                     "plan option", now.shown().text());
}

// The premium entered stays, and is now paid each year.
std::string payOptionGone(const Option&, const Option& now) {
    const std::string because = MyGlobals.HTP_PlanOpt.text() + " cannot be paid by a single premium";
    // Without a premium entered there is no amount to restate, so the notice names only the new
    // payment option.
    if (!fromPremium()) return takenAway(because, "payment option", now.shown().text());
    return takenAway(because, {{"payment option", now.shown().text()},
                               {"annual premium", rupees(MyGlobals.Annualiser_Premium) + ", " +
                                                      paidFor(whole(MyGlobals.PPT))}});
}

Article keyFeatures() {
    return {"Key features",
            {{"A guaranteed income",
              "Paid yearly or monthly for " + fromTo(shortestIncome, longestIncome) +
                  " years once the policy term has ended. The last payment comes with a lump sum of all the "
                  "premiums. " +
                  incomeAfterTermOnDeath() + " Entry ages are " + fromTo(youngest, oldest) +
                  ". Pay once, or for " + fromTo(shortestPayingTerm, longestPayingTerm) +
                  " years. Joint life cover pays on the first death."},
             {"With critical illness", "For adults, and not with a single premium. It pays " +
                                           plainText(basis::illnessPremiumCover) +
                                           " annual premiums on a critical illness of the first insured "
                                           "within the policy term, in return for a lower income."},
             {"Commutation",
              "In any month of the income term, all that is still to come can be taken as one sum, "
              "discounted at " +
                  percent(basis::interest) + " a year."},
             lifeCoverFeatureWithSinglePay(),
             ridersFeature()}};
}

Savings terms() {
    const int age = whole(MyGlobals.CurrentAge);
    // Joint life prices on the first death of the two insured; otherwise SecondAge is ignored,
    // whatever its row holds.
    Savings savings = regularIncome(jointLife() ? Lives::firstDeath(age, whole(MyGlobals.SecondAge)) : age,
                                    whole(MyGlobals.PPT), whole(MyGlobals.PT), whole(MyGlobals.IncomeTerm));
    // The charge uses the first insured's age even for joint life, because the illness cover is on
    // that person alone.
    if (coversIllness())
        savings.charge = riderPremium(basis::criticalIllness, basis::illnessPremiumCover, age,
                                      savings.payingTerm, savings.policyTerm);
    return savings;
}

// The mode is a parameter because commute() needs the yearly price even while the income is paid
// monthly. With instalments the benefit is still a whole year's income, so callers divide it by
// 12.
SavingsPolicy priced(bool paidMonthly) {
    Savings savings = terms();
    if (paidMonthly) {
        savings.income.early = basis::monthlyLead;
        savings.income.instalments = 12;
    }
    return savingsFromPremium(savings, MyGlobals.Annualiser_Premium);
}

// Either mode is worth the same at the start of a year; a monthly income has then paid some of it out.
void commute() {
    const int month = whole(MyGlobals.CommutationMth);
    // A yearly income leaves this at zero, so the loop below then takes nothing off.
    const double payment = monthly() ? priced(true).benefit / 12 : 0;
    double paidOut = 0;
    // Adds up the monthly payments made before the chosen month, with interest. For month 4 it
    // counts three of them, carrying 0, 1 and 2 months of interest; for month 1 it counts none.
    for (int since = 0; since < month - 1; ++since)
        paidOut += payment * std::pow(1 + basis::interest, since / 12.0);
    // Starts from the value of the yearly income, then takes off what the monthly one has paid
    // since the year began.
    MyGlobals.CommutationValue =
        nearest(commutedAt(priced(false), whole(MyGlobals.CommutationAge), month) - paidOut);
}

void boundIncomeTerm() {
    // The years left between the end of the policy term and the last income age.
    const int room = whole(lastIncomeAge - MyGlobals.CurrentAge - MyGlobals.PT);
    // Rounds down to a whole step before applying the limits: 33 years with a step of 5 would give
    // 30. Where too few years are left, even a negative number, the maximum is still
    // shortestIncome.
    MyGlobals.IncomeTermMax = std::clamp(room - room % incomeStep, shortestIncome, longestIncome);
}

Quote result() {
    const SavingsPolicy policy = priced(monthly());
    const Savings& sold = policy.terms;
    // The rider page knows the paying term by this field.
    MyGlobals.PPT2 = sold.payingTerm;
    // The braces fill a Sale with the annual premium, paying term, policy term and life cover. The
    // last of these caps the riders' lump sums, so the policy has to be priced before its riders.
    Quote quote = savingsQuote(
        policy, {.riders = ridersOn({policy.premium, sold.payingTerm, sold.policyTerm, policy.lifeCover()})});
    // Replaces the caption and figures of the yearly quote: a benefit of 120000 a year is shown as
    // 10000 a month.
    if (monthly()) {
        quote.caption = "Guaranteed monthly income";
        quote.figures = {{policy.benefit / 12, "for " + years(sold.income.years) + ", from year " +
                                                   plainText(sold.income.firstYear)}};
    }
    if (coversIllness())
        quote.lines.push_back(
            {"Critical illness cover", rupees(basis::illnessPremiumCover * policy.premium)});
    // Shows the sum that commute() last stored, the same one as on the commutation tab.
    quote.lines.push_back(
        {"If commuted at " + ageText(MyGlobals.CommutationAge), rupees(MyGlobals.CommutationValue)});
    return quote;
}

void addPlan(Form& form) {
    form.tab("Plan");
    form.choice("Cover for", PopUp_SL_JL_MC_1202());
    form.readout("", "SL_JL_text");
    form.slider("Entry age", SliderHTP1_Age_mc_1200()).opens(customerAge());
    // Covered while only one life is insured, when terms() does not read this age.
    form.slider("Second insured's age", SliderHTP2_Age_mc_1201())
        .opens(32)
        .coveredBy("SecondLifeDummy_MC", std::not_fn(jointLife));
    form.choice("Plan option", PopUpPlanOpt_HTP_MC_1206())
        .provided([] { return !coversIllness() || !isChild(); })
        .saysWhenDropped("errorMsg_txt", planOptionGone);
    // With the illness cover, the pop-up without a single premium takes over, and payOptionGone
    // explains a choice that was lost.
    form.choice("Payment option",
                {{PopUpPremPayOpt_NoSP_HTP_MC_1212(), coversIllness}, {PopUpPremPayOpt_HTP_MC_1211()}})
        .opens(limitedPay)
        .saysWhenDropped("errorMsg_txt", payOptionGone);
    addPremium(form, SliderHTP_AP_mc_1204());

    // The pop-up sets the longest policy term, which leaves the shortest to the host.
    for (const Operation select : {Operation::RegInc_Select, Operation::RegInc_CI_Select})
        form.on(select, [] { MyGlobals.PTMin = shortestPolicyTerm; });
    // A single premium counts as a paying term of 1 year. It is set here, in the global and in the
    // text field, because the slider for that term is not offered with this option.
    form.on(Operation::SinglePay_Select, [&form] {
        MyGlobals.PlanOption = singlePay;
        MyGlobals.PPT = 1;
        form.write("PPT_txt", 1);
    });
    // PlanOption holds the payment option here; the plan option itself is in HTP_PlanOpt.
    form.on(Operation::LimitedPay_Select, [] { MyGlobals.PlanOption = limitedPay; });
    form.on(Operation::RegularPay_Select, [] { MyGlobals.PlanOption = regularPay; });
}

void addTerms(Form& form) {
    form.tab("Terms and income");
    form.slider("Premium-paying term", {{SliderHTP_PPT1_mc_1207(), fixedTerms}, {SliderHTP_PPT2_mc_1210()}})
        .opens(10)
        .when(isNot(MyGlobals.HTP_PremPayOpt, singlePay));
    // The policy term and the income term each have two rows with opposite conditions: a slider
    // while the adviser may choose, and a plain display once the paying term has settled the
    // value.
    form.slider("Policy term", SliderHTP_PT_mc_1208()).opens(12).when(std::not_fn(paysThroughout));
    form.term("Policy term", "PT_txt").when(paysThroughout);
    form.slider("Income term", SliderHTP_IncomeTerm_mc_1209()).opens(25).when(std::not_fn(fixedTerms));
    form.term("Income term", "IncomeTerm_txt").when(fixedTerms);
    form.choice("Income paid", PopUpIncomeMode_MC_1205());
    // The policy term uses up years before the last income age, so the longest income term has to
    // be worked out again with it.
    form.on(Operation::PT_IT_Cal, boundIncomeTerm);
}

void addCommutation(Form& form) {
    form.tab("Commutation");
    // The ages open to commutation follow from the terms, so they are set before the slider that
    // asks for one.
    form.rule([] {
        MyGlobals.CommutAgeMin = firstCommutationAge(terms());
        MyGlobals.CommutAgeMax = lastCommutationAge(terms());
        MyGlobals.CommutMthMax = 11;
    });
    form.slider("Commute at age", SliderHTP_Commut_Year_mc_1220()).opens(60);
    form.slider("Month of that policy year", SliderHTP_Commut2_Mth_mc_1221()).opens(1).unit("of 12");
    form.readout("Paid as one sum", "CommutationValue_txt",
                 [] { return rupees(MyGlobals.CommutationValue); });
    form.on(Operation::HTP_Commutation, commute);
}

}  // namespace

void htpPage(Form& form) {
    // Clears the riders' amounts and records this plan as the one that offers them, before
    // result() can price any.
    offerRiders(form);
    form.info("Key features", HTP_KeyFeaturesPop_MC_1199(), keyFeatures);
    form.info("Terms", HTP_TermsPop_MC_1217(), termsOfUse);
    form.info("Disclaimer", HTP_DisclaimerPop_MC_1216(), disclaimer);
    addPlan(form);
    addTerms(form);
    addCommutation(form);
    form.sell(result);
}

}  // namespace kavozel
