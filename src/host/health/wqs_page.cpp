/*
 * Builds the page of a plan with three covers and prices those that the chosen option includes.
 * The page's controls write to the shared MyGlobals record, and the form holds one Care for each
 * cover. Whether a care counts is read from the visibility of the element that hides it, so the
 * total, the premium and the illustration follow the same test. The total sum assured must be
 * stored before the quote is made, because the quote reads it from the record.
 */
#include "health/wqs.hpp"
#include "host/health/health_illustration.hpp"
#include "host/health/pages.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

struct Care {
    const char* name;
    Stepper stepper;
    Real& sum;
    basis::ClaimRate rate;
    const char* coverName;
    const Element* cover = nullptr;  // the option pop-up hides it if the option includes this care

    // Needs the pointer that wqsPage sets while it builds the steppers, so it must not be called
    // earlier.
    bool included() const { return !cover->visible; }
};

using Cares = std::vector<Care>;

// The limits come from the plan's constants, but what each option includes is written out by hand
// and has to be kept in step with the pop-up.
Article keyFeatures() {
    return {
        "Key features",
        {{"Three covers",
          "Cardiac care pays its sum assured on a serious heart condition, cancer care on cancer, and "
          "critical-illness care on a critical illness. Each is for " +
              inWords(wqs::leastSum) + " to " + inWords(wqs::largestSum) + "."},
         {"Three options",
          "Option A has cardiac and cancer care, Option B critical-illness care, and Option C all three."},
         {"Terms", "Entry ages are " + fromTo(wqs::youngest, wqs::oldest) + ". Cover lasts " +
                       fromTo(wqs::shortestTerm, wqs::longestTerm) + " years, but not beyond " +
                       ageText(wqs::lastAge) + ", and premiums are paid throughout."}}};
}

Quote result(const Cares& cares) {
    const int age = whole(MyGlobals.CurrentAge);
    const int term = whole(MyGlobals.PT);
    Quote quote{.caption = premiumCaption(term),
                .lines = {{"Total sum assured", rupees(MyGlobals.WQS_SumAssured)}}};
    double premium = 0;
    std::vector<Column> covers;
    for (const Care& care : cares) {
        if (!care.included()) continue;
        // Rounded before it is added, so that the total is the sum of the lines shown. In whole
        // rupees, 1,234.4 and 2,345.4 give 1,234 + 2,345 = 3,579, where rounding only their sum
        // would give 3,580.
        const double share = nearest(riderPremium(care.rate, care.sum, age, term, term));
        premium += share;
        quote.lines.push_back({care.name + std::string(" premium"), rupees(share)});
        covers.push_back({care.name, std::vector<double>(term, care.sum)});
    }
    quote.lines.push_back({"Covered until", ageText(age + term)});
    quote.lines.push_back({"Total premiums", rupees(premium * term)});
    quote.figures = {{premium, paidFor(term)}};
    // The term stands twice because premiums are paid for as long as the cover lasts.
    quote.sale = {premium, term, term};
    // Captures copies, as the illustration is drawn after this function's variables are gone.
    quote.illustration = [=, head = Quote{quote.caption, quote.figures}] {
        return healthIllustration(head, age, Flows(term, {.premium = premium}), {}, covers);
    };
    return quote;
}

}  // namespace

void wqsPage(Form& form) {
    form.info("Key features", WQS_KeyFeaturesPop_MC_786(), keyFeatures);
    form.info("Disclaimer", WQSPOS_DisclaimerPop_MC_793(), disclaimer);

    form.slider("Entry age", SliderInsuredAgeWQS_mc_787()).opens(customerAge());
    form.rule([] {
        MyGlobals.MinPPT = wqs::shortestTerm;
        // Cover must end by the last age, so a late entry shortens the longest term on offer.
        MyGlobals.MaxPPT = smaller(wqs::longestTerm, wqs::lastAge - MyGlobals.CurrentAge);
    });
    form.slider("Premium-paying term", WQSSliderPPT_MC_790()).opens(20).into(MyGlobals.PolicyTerm);
    form.term("Policy term", "PolicyTerm_txt");
    form.choice("Plan option", PopUpPolicyOpt_WQS_MC_788());
    form.readout("Covers included", "HealthOptDetails_txt");

    // The form owns the list because the callbacks below refer to it after this function returns.
    // Adding or removing a care later could leave those references dangling.
    Cares& cares =
        form.hold<Cares>({{"Cardiac care", Stepper_WQS_Cardiac_SA_MC_789(), MyGlobals.CardiacCare_SA,
                           basis::cardiacCare, "CardiacHide_mc"},
                          {"Cancer care", Stepper_WQS_Cancer_SA_MC_791(), MyGlobals.CancerCare_SA,
                           basis::cancerCare, "CancerHide_mc"},
                          {"Critical illness", Stepper_WQS_CriticalIll_SA_MC_792(),
                           MyGlobals.CriticalIllCare_SA, basis::criticalIllness, "CriticalHide_mc"}});
    for (Care& care : cares) {
        form.stepper(care.name, care.stepper)
            .opens(1000000)
            .into(care.sum)
            .coveredBy(care.coverName, [&care] { return !care.included(); });
        // The condition given to coveredBy reads this pointer through the care, so it may run only
        // from here on.
        care.cover = &form.element(care.coverName);
    }

    const auto totalSumAssured = [&form, &cares] {
        double total = 0;
        // A care left out counts as zero whatever its stepper says: at 10 lakh each, cardiac and
        // cancer care alone make 20 lakh.
        for (const Care& care : cares) total += care.included() ? form.number(care.stepper.text) : 0;
        MyGlobals.WQS_SumAssured = total;
    };
    form.on(Operation::WQS_TotalSumAssured, totalSumAssured);
    form.rule(totalSumAssured);
    form.sell([&cares] { return result(cares); });
}

}  // namespace kavozel
