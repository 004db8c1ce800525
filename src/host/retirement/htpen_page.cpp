/*
 * Sets up the page of an annuity bought with one premium or with annual ones. Two choices
 * interact: the annuity type decides whether there is a deferment and a payment option, and the
 * payment option decides which term has bounds to set. Those bounds are worked out when a payment
 * option is selected, so that the income starts by the last permitted age. result() then passes
 * ages, terms and death benefits to the shared pricing.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/retirement/annuity_rows.hpp"
#include "host/retirement/pages.hpp"
#include "retirement/htpen.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

constexpr const char* returnOfPremiums =
    "With ROP, death returns what was paid in. GA-II also has guaranteed additions to that sum; GA-I has "
    "none.";

const htpen::AnnuityType& type() { return htpen::typeOf(MyGlobals.HTPen_TypePlan.text()); }
bool deferred() { return !type().immediate; }
// Null when PlanOption holds no known option, so callers must check it. paidOnce() treats that
// case as not paid once.
const htpen::PayOption* payOption() { return htpen::payOptionOf(MyGlobals.PlanOption.text()); }
bool paidOnce() { return payOption() && payOption()->once; }

// An annuity that starts at once, which a younger age takes away.
std::string typeGone(const Option& gone, const Option& now) {
    // The payment option is named as well, because its row is in use for deferred types and so can
    // appear when an immediate type is replaced.
    return takenAway(gone.shown().text() + " is for entry ages from " + plainText(htpen::youngestImmediate),
                     {{"annuity type", now.shown().text()}, {"payment option", MyGlobals.PlanOption.text()}});
}

// A deferred type asks for single pay whatever the pay option is, so this goes by PlanOption.
void setTermBounds() {
    if (paidOnce()) {
        // Under single pay the wait itself is bounded, and the paying-term bounds are left alone.
        MyGlobals.Min_Def_Period = 1;
        MyGlobals.Max_Def_Period = smaller(annuities::longestSinglePayDeferment, yearsLeftToDefer());
    } else {
        // The longest wait after the last premium is set aside first. With 12 years left and a
        // wait of up to 4, at most 8 years of premiums fit, or fewer if the plan's own limit is
        // lower. An unknown option counts as no wait.
        const int wait = payOption() ? payOption()->longestWait : 0;
        MyGlobals.MinPPT = htpen::shortestPayingTerm;
        MyGlobals.MaxPPT = smaller(htpen::longestPayingTerm, yearsLeftToDefer() - wait);
    }
}

Article keyFeatures() {
    // The option table must hold limitedPay, as the pointer is dereferenced at once.
    const htpen::PayOption& limited = *htpen::payOptionOf(limitedPay);
    return {"Key features",
            {{"Immediate or deferred",
              "A level annuity, guaranteed for life. From " + ageText(htpen::youngestImmediate) +
                  " it can start at once; deferred, it starts by the time the first life is " +
                  plainText(annuities::lastStartAge) + ". " + returnOfPremiums},
             {"Paying", "With single pay the deferment is up to " +
                            years(annuities::longestSinglePayDeferment) + ". Annual premiums run for " +
                            fromTo(htpen::shortestPayingTerm, htpen::longestPayingTerm) +
                            " years. Under regular pay the deferment ends with the premium-paying term, and "
                            "under limited pay " +
                            fromTo(limited.shortestWait, limited.longestWait) + " years later."},
             livesFeature(fromTo(htpen::youngest, htpen::oldest) + ", and " +
                          fromTo(htpen::youngestSecond, htpen::oldestSecond) + " for a second life"),
             frequencyFeature()}};
}

Article deathBenefit() {
    return {
        "What death pays",
        {{"Without ROP", "Nothing is paid, and the annuity stops."},
         {"Immediate with ROP, and GA-I", "All the premiums paid, whenever death occurs."},
         {"GA-II", "All the premiums paid, with guaranteed additions: each year of the deferment adds " +
                       percent(basis::guaranteedAddition) + " of the premiums paid by then."},
         {"Two lives", "The policy goes on after the first death, and these rules apply on the second."}}};
}

Quote result() {
    // Deferment and addition drop to 0 where the type has none, whatever the sliders hold. The
    // addition is the same constant that the death-benefit article quotes.
    return annuityResult({.lives = annuitants(MyGlobals.HTPen_Coverage == jointLife),
                          .payingTerm = whole(MyGlobals.PPT2),
                          .deferment = deferred() ? whole(MyGlobals.Deferment) : 0,
                          .returnsPrice = type().returnsPremiums,
                          .addition = type().additions ? basis::guaranteedAddition : 0});
}

}  // namespace

void htPenPage(Form& form) {
    form.info("Key features", HTPen_KeyFeaturesPop_MC_1113(), keyFeatures);
    form.info("Death benefit", HTPen_DB_PopUp_mc_1123(), deathBenefit);
    form.info("Disclaimer", HTPen_DisclaimerPop_MC_1124(), disclaimer);
    // One handler serves all three operations because it tells them apart by PlanOption, which
    // must therefore be stored before it runs.
    for (const Operation operation : {Operation::HTPen_SinglePay_Select, Operation::HTPen_LimitedPay_Select,
                                      Operation::HTPen_RegularPay_Select})
        form.on(operation, setTermBounds);
    form.footnote("TypeNote_txt");
    form.write("TypeNote_txt", returnOfPremiums);
    MyGlobals.AgeMax = htpen::youngest;  // on this plan it is the lowest age

    // Seven rows, the footnote and a notice fill the card, so the rows stand a little closer than usual.
    form.layOut(form.card().rect, slotsApart(64));
    form.tab("Lives and terms");
    addFirstAge(form, SliderHTPen_Age_mc_1114());
    addCoverage(form, PopUpHTPenCoverage_MC_1116(), SliderHTPen_2ndAge_mc_1115());
    // The list with the age condition is for entry ages below youngestImmediate, the other for the
    // rest. If that limit were 40, age 39 would get the first list and age 40 the second. A type
    // lost in the change is reported by typeGone.
    form.choice("Annuity type", {{PopUpHTPenTypePlan34_MC_1121(), ageUpTo(htpen::youngestImmediate - 1)},
                                 {PopUpHTPenTypePlan_MC_1120()}})
        .opens(deferredAnnuityGA1)
        .saysWhenDropped("errorMsg_txt", typeGone);
    form.choice("Payment option", PopUpPremPayOpt_HTPen_MC_1119()).when(deferred).inPanel("PremPayOption_MC");
    form.slider("Premium-paying term", HTPenSliderPPT_MC_1118())
        .opens(10)
        .coveredBy("PPT_Dummy_MC", paidOnce);
    // result() reads PPT2 under single pay too. Without this rule a longer term left there would
    // be priced as several premiums.
    form.rule([] { MyGlobals.PPT2 = 1; }).when(paidOnce);
    form.slider("Deferment", SliderHTPen_Deferment_mc_1117())
        .opens(5)
        .coveredBy(defermentCover, std::not_fn(deferred));

    form.tab("Amounts");
    // Passing the opposite of paidOnce makes the shared rows offer an annual premium in place of
    // the purchase price whenever payment is not single.
    addAmounts(form, PopUpHTPen_Annuity_MC_1122(), std::not_fn(paidOnce));
    form.sell(result);
}

}  // namespace kavozel
