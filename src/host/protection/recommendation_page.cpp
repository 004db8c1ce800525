/*
 * Builds the page that recommends term cover and, up to a certain age, a Rapid Protect package
 * beside it. The recommended sum and the protection gap come from the record, where NaN means that
 * none was worked out. result prices the term cover first and then, if the package is offered,
 * lets addPackage join the package's premium, death cover and illustration to that quote.
 */
#include <cmath>

#include "host/kit/wording.hpp"
#include "host/protection/benefit_covers.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/rapid_protect.hpp"
#include "protection/rapid_protect_rules.hpp"
#include "protection/recommendation.hpp"
#include "protection/recommendation_rules.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

using namespace recommendation;

// The limit is the package's own oldest age, that age included, and not the oldest age of this
// page's slider.
bool packageOffered() { return MyGlobals.CurrentAge <= rapid_protect::oldest; }
// NaN is unequal even to itself, so an ordinary comparison couldn't detect it.
bool needIsKnown() { return !std::isnan(MyGlobals.Recommended_Sum_Assured); }

// Up to the age for which a protection gap was found. A human life value runs to retirement.
double neededTerm() {
    const bool fromGap = !std::isnan(MyGlobals.Protection_GAP);
    // With a gap whose cover runs to age 70, a customer of 40 gets 30 years. Without one, were the
    // retirement age 60, the same customer would get 20.
    return (fromGap ? whole(MyGlobals.QD_AgeCover) : basis::retirementAge) - customerAge();
}

void boundPolicyTerm() {
    MyGlobals.PT_Min_Reco = MyGlobals.PT_Min;
    MyGlobals.PT_Max_Reco = smaller(coverEndAge - MyGlobals.CurrentAge, longestTerm);
}

// Also called for its effects alone, by the cal_Reco_Prem operation, so the sum and premium in the
// record are the same whether they come from there or from a quote.
CoverPolicy recommendedPolicy(Form& form) {
    const CoverPolicy policy = price(termCover(form.number("SumAssured_txt")));
    MyGlobals.Reco_SumAssured = policy.terms.sum;
    MyGlobals.Premium = policy.premium;
    return policy;
}

// The package stands beside the term cover and is paid for in the same way, and its life cover adds to
// the term cover. The card and the illustration count both in all that is paid.
void addPackage(Quote& quote, const CoverPolicy& policy) {
    const Quote package = rapidProtectQuote();
    // A reference into package, which therefore has to stay alive for the rest of the function.
    // front() needs the package's quote to hold at least one figure.
    const Figure& premium = package.figures.front();
    const Riders beside = rapidProtectBeside();
    // The term cover's own total must go before the joint one is added, or two lines would bear
    // the same label. It is found by its exact wording, so a change to that label has to be made
    // here too.
    std::erase_if(quote.lines, [](const Line& line) { return line.label == "Total premiums"; });
    quote.lines.insert(
        quote.lines.end(),
        {{"Package cover until", ageText(MyGlobals.CurrentAge + package.sale.policyTerm)},
         {"Life cover with " + beside.withWhat, rupees(policy.terms.sum + beside.deathCover())},
         {"Package premium", rupees(premium.amount)},
         {"Both premiums together", rupees(policy.premium + premium.amount)},
         {"Total premiums",
          rupees(total(policy.flows, &Year::premium) + total(beside.flows, &Year::premium))}});
    const std::vector<Figure> figures{{policy.premium, "the term cover, " + paidFor(policy.terms.payingTerm)},
                                      {premium.amount, "the package, " + premium.note, Tone::blue}};
    // The function is called after this one has returned, so it holds its own copies of the quote
    // and the figures. The figures are replaced to show the two premiums apart, each with its own
    // note.
    quote.illustration = [full = coverQuote(policy, beside), figures] {
        Illustration shown = full.illustration();
        shown.figures = figures;
        return shown;
    };
}

Quote result(Form& form) {
    const CoverPolicy policy = recommendedPolicy(form);
    Quote quote = coverQuote(policy);
    if (needIsKnown())
        quote.lines.insert(quote.lines.begin(), {"Cover needed", rupees(MyGlobals.Recommended_Sum_Assured)});
    if (packageOffered()) addPackage(quote, policy);
    return quote;
}

}  // namespace

void recommendationPage(Form& form) {
    form.link("Protection plans", "Master03");
    form.on(Operation::cal_Reco_Prem, [&form] { recommendedPolicy(form); });

    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.choice("Premium-paying term", PopUpRecoPPT_mc_584()).opens(regularPay);
    form.rule(boundPolicyTerm);
    form.slider("Policy term", RecoSliderPolicyTerm_MC_591()).opens(neededTerm());
    followPolicyTerm(form, is(MyGlobals.PlanOption, regularPay));
    form.stepper("Sum assured", Stepper_RecoSumAssured_MC_585())
        .opens(needIsKnown() ? Value(MyGlobals.Recommended_Sum_Assured) : Value(openingCover));
    // The row is covered by the negation of the test that result uses, so past the package's
    // oldest age the choice and its lines in the quote go together.
    form.choice("Rapid Protect package",
                {{PopUpPackgeSA_Rapt_KDL_Reco_MC_593(), channelIs(rapid_protect::largerPackagesChannel)},
                 {PopUpPackgeSA_Rapt_Reco_MC_592()}})
        .inRupees()
        .unit([] { return inWords(MyGlobals.PackageSumAssured); })
        .coveredBy("", std::not_fn(packageOffered));
    form.sell([&form] { return result(form); });
}

}  // namespace kavozel
