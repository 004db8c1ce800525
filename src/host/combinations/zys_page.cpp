/*
 * Builds the page for a set of income policies that share one premium but have terms, riders and a
 * commutation age of their own. The first tab holds what they have in common, and each policy then
 * gets a tab filled from its entry in a table of panel functions. Handlers and rules keep the
 * terms within their limits and work out commutation values, writing to the policy's record in
 * MyGlobals or the shared bounds. A ZysSolution kept by the form prices the policies and adds them
 * up for the quote.
 */
#include <cmath>

#include "combinations/zys.hpp"
#include "host/combinations/pages.hpp"
#include "host/combinations/zys_solution.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "pricing/regular_income.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

constexpr int openingCommutationAge = 60;

// The functions that make one policy's controls. They are stored as pointers, so the table can be
// constexpr and a control is made only when its row is added. The rider steppers must stand in the
// order of zysRiders, because addRiders() pairs the two by index.
struct PolicyPanels {
    Choice (*payOption)();
    Slider (*payingTerm)();
    Slider (*policyTerm)();
    Slider (*incomeTerm)();
    Slider (*commutationAge)();
    Stepper (*riderSums[std::size(zysRiders)])();
};

// The entry at index 0 belongs to policy 1, which is why addPolicy() subtracts one from the
// number.
constexpr PolicyPanels policyPanels[zys::mostPolicies] = {
    {ZYC_PayOpt1_MC_1251,
     SliderZYS_PPT_P1_mc_1258,
     SliderZYS_PT_P1_mc_1263,
     SliderZYS_IncomeTerm_P1_mc_1268,
     SliderZYS_Commut_Year_P1_mc_1300,
     {Stepper_RiderSA_ADB1_MC_1273, Stepper_RiderSA_ATPD1_MC_1274, Stepper_RiderSA_VXR1_MC_1275,
      Stepper_RiderSA_KRB1_MC_1276}},
    {ZYC_PayOpt2_MC_1252,
     SliderZYS_PPT_P2_mc_1259,
     SliderZYS_PT_P2_mc_1264,
     SliderZYS_IncomeTerm_P2_mc_1269,
     SliderZYS_Commut_Year_P2_mc_1302,
     {Stepper_RiderSA_ADB2_MC_1277, Stepper_RiderSA_ATPD2_MC_1281, Stepper_RiderSA_VXR2_MC_1285,
      Stepper_RiderSA_KRB2_MC_1289}},
    {ZYC_PayOpt3_MC_1253,
     SliderZYS_PPT_P3_mc_1260,
     SliderZYS_PT_P3_mc_1265,
     SliderZYS_IncomeTerm_P3_mc_1270,
     SliderZYS_Commut_Year_P3_mc_1303,
     {Stepper_RiderSA_ADB3_MC_1278, Stepper_RiderSA_ATPD3_MC_1282, Stepper_RiderSA_VXR3_MC_1286,
      Stepper_RiderSA_KRB3_MC_1290}},
    {ZYC_PayOpt4_MC_1254,
     SliderZYS_PPT_P4_mc_1261,
     SliderZYS_PT_P4_mc_1266,
     SliderZYS_IncomeTerm_P4_mc_1271,
     SliderZYS_Commut_Year_P4_mc_1304,
     {Stepper_RiderSA_ADB4_MC_1279, Stepper_RiderSA_ATPD4_MC_1283, Stepper_RiderSA_VXR4_MC_1287,
      Stepper_RiderSA_KRB4_MC_1291}},
    {ZYC_PayOpt5_MC_1255,
     SliderZYS_PPT_P5_mc_1262,
     SliderZYS_PT_P5_mc_1267,
     SliderZYS_IncomeTerm_P5_mc_1272,
     SliderZYS_Commut_Year_P5_mc_1305,
     {Stepper_RiderSA_ADB5_MC_1280, Stepper_RiderSA_ATPD5_MC_1284, Stepper_RiderSA_VXR5_MC_1288,
      Stepper_RiderSA_KRB5_MC_1292}},
};

Article terms() {
    // The three sections go in front of the general terms, so the reader meets what is special to
    // this solution first.
    Article article = termsOfUse();
    article.sections.insert(
        article.sections.begin(),
        {{"The policies",
          plainText(zys::fewestPolicies) + " to " + plainText(zys::mostPolicies) +
              " policies with the same premium, for entry ages " + fromTo(zys::youngest, zys::oldest) +
              ". Each pays premiums for " + fromTo(zys::shortestPayingTerm, zys::longestPayingTerm) +
              " years. After its policy term each pays an income for " +
              fromTo(zys::shortestIncome, zys::longestIncome) + " years, but not beyond " +
              ageText(zys::lastIncomeAge) + ", and returns its base premiums with the last payment. " +
              incomeAfterTermOnDeath()},
         {"Riders",
          "Each pays its sum on a claim within the policy term. That sum is at most the policy's life "
          "cover."},
         {"Commutation",
          "All that a policy has still to pay can be exchanged for one sum, at its commutation age and at "
          "the start of the commutation month. The result adds up those sums; the illustration shows the "
          "policies without commutation."}});
    return article;
}

void addCommonRows(Form& form, ZysSolution& solution) {
    form.slider("Entry age", hostAgeSlider(zys::youngest, zys::oldest)).opens(customerAge());
    form.choice("Number of policies", PopUpNoOfPolicies_ZYS_MC_1256()).opens(3);
    const Stepper premium{.placedAs = "Premium_Stepper_MC",
                          .holds = true,
                          .text = "Premium_txt",
                          .step = zys::premiumStep,
                          .floor = zys::leastPremium};
    form.stepper("Premium for each policy", premium).opens(100000).into(MyGlobals.AnnualPremium);
    form.slider("Commutation month", SliderZYS_Commut_Mth_mc_1301()).opens(1).unit("of 12");

    // The handler keeps a reference to the solution, so the solution has to live as long as the
    // form; zysPage() gets it from the form's cache for that reason.
    form.on(Operation::Policies_Select, [&solution] { solution.count = whole(MyGlobals.NoOfPolicies); });
    // The month is common to all policies, so it is copied into all five records, even those
    // beyond the chosen number. A policy that is added later then has it already.
    form.on(Operation::ZYS_Commutation, [] {
        for (int number = 1; number <= zys::mostPolicies; ++number)
            zysPolicy(number).commutationMonth = MyGlobals.CommutationMth;
    });
}

void addTerms(Form& form, const PolicyPanels& panels, int number) {
    // The handlers below capture this reference, so the record must outlive this function.
    const ZysPolicy& policy = zysPolicy(number);
    form.choice("Payment option", panels.payOption());
    form.slider("Premium-paying term", panels.payingTerm()).opens(10);
    // The policies open a year apart, so that the income builds up in steps.
    form.slider("Policy term", panels.policyTerm()).opens(10 + number);
    form.slider("Income term", panels.incomeTerm()).opens(25);

    // A pay option that leaves the policy term no range fixes it by the paying term.
    const auto fixTerm = [&policy] {
        // A text that matches no pay option gives a null pointer, and the bounds then stay as they
        // were.
        const zys::PayOption* option = zys::payOptionOf(policy.payOption.text());
        // Setting both bounds to the same value leaves one possible term. With a paying term of 10
        // and one extra year, both become 11.
        if (option && option->mostExtraYears == 0)
            policy.shortestTerm = policy.longestTerm = policy.payingTerm + option->fewestExtraYears;
    };
    form.on(policy.limitedChosen, fixTerm);
    form.on(policy.regularChosen, fixTerm);
    // The paying term may be what changed, so a fixed policy term has to be worked out again here
    // too.
    form.on(policy.termsChanged, [&policy, fixTerm] {
        fixTerm();
        const double yearsLeft = zys::lastIncomeAge - MyGlobals.CurrentAge - policy.policyTerm;
        // The limit is rounded down to a whole step, so that the income cannot run past the last
        // income age. If 27 years were left and the step were 5, the limit would be 25, or
        // longestIncome if that is smaller.
        policy.longestIncome =
            smaller(zys::longestIncome, zys::incomeStep * std::floor(yearsLeft / zys::incomeStep));
    });
}

// The five sliders share one pair of bounds and one text, so only that of the policy on screen is live.
void addCommutation(Form& form, ZysSolution& solution, const Slider& slider, int number) {
    const ZysPolicy& policy = zysPolicy(number);
    // Tab 0 is the one for all policies, so the tab's index equals the policy's number.
    const Condition onScreen = [&form, number] { return form.currentTab() == number; };
    // ZysSolution::quote() adds up the stored commutationValue and does not compute it, so this
    // must run again after a change to the terms, the age or the month.
    const auto commute = [&solution, &policy, number] {
        policy.commutationValue =
            commutedAt(solution.policy(number), whole(policy.commutationAge), whole(policy.commutationMonth));
    };
    form.on(policy.commute, commute);

    // The bounds depend on this policy's terms. The condition keeps the other four policies from
    // overwriting them while this tab is open.
    form.rule([&solution, number] {
            const Savings& terms = solution.policy(number).terms;
            MyGlobals.CommutAgeMin = firstCommutationAge(terms);
            MyGlobals.CommutAgeMax = lastCommutationAge(terms);
        })
        .when(onScreen);
    const Row& row = form.slider("Commutation age", slider).opens(openingCommutationAge).when(onScreen);
    // Off screen, the policy takes the age that its slider will show.
    form.rule([&solution, &policy, &row, number, commute] {
            const Savings& terms = solution.policy(number).terms;
            // A slider that has no value yet reads as NaN, and the opening age stands in for it.
            const int wish = std::isnan(row.value()) ? openingCommutationAge : whole(row.value());
            // A wish of 60 becomes 65 if commutation is possible from 65 to 85. std::clamp
            // requires that the first age is not above the last.
            policy.commutationAge = std::clamp(wish, firstCommutationAge(terms), lastCommutationAge(terms));
            // This has to follow the line above, because the value is worked out from the stored
            // age.
            commute();
        })
        .when(std::not_fn(onScreen));
}

void addRiders(Form& form, ZysSolution& solution, const PolicyPanels& panels, int number) {
    for (std::size_t i = 0; i < std::size(zysRiders); ++i) {
        const Stepper stepper = panels.riderSums[i]();
        form.stepper(zysRiders[i].label, stepper)
            .opens(0)
            .atMost([&solution, number, stepper] {
                return onStepGrid(stepper, solution.policy(number).lifeCover());
            })
            .into(zysPolicy(number).riderSums[i]);
    }
}

void addPolicy(Form& form, ZysSolution& solution, int number) {
    const PolicyPanels& panels = policyPanels[number - 1];
    // All five tabs are built at once, and this condition decides which of them are offered for
    // the chosen number of policies.
    form.tab("Policy " + plainText(number), [&solution, number] { return number <= solution.count; });
    addTerms(form, panels, number);
    addCommutation(form, solution, panels.commutationAge(), number);
    addRiders(form, solution, panels, number);
}

}  // namespace

void zysPage(Form& form) {
    form.info("Disclaimer", ZYS_DisclaimerPop_MC_1298(), disclaimer);
    form.info("Terms", ZYS_TermsPop_MC_1299(), terms);
    // A policy's tab has nine rows, so they stand closer than usual.
    form.layOut(form.card().rect, [&form, closer = slotsApart(61)](int index) {
        return form.currentTab() == 0 ? usualSlot(index) : closer(index);
    });

    auto& solution = form.cache<ZysSolution>();
    // This tab must be added first and the policies after it in order, because addCommutation()
    // compares the tab's index with the policy's number.
    form.tab("All policies");
    addCommonRows(form, solution);
    for (int number = 1; number <= zys::mostPolicies; ++number) addPolicy(form, solution, number);
    form.sell([&solution] { return solution.quote(); });
}

}  // namespace kavozel
