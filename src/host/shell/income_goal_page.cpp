/*
 * Finds what to save each year for an income that starts later. The age limits the years of
 * saving, and the controls store both terms and the income in MyGlobals. result() brings the
 * income to a yearly amount, prices a policy from that benefit and stores the sum that has to be
 * built up by the end of the saving years.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/shell/pages.hpp"
#include "pricing/savings.hpp"
#include "shell/needs.hpp"

namespace kavozel {
namespace {

constexpr int lastSavingAge = 70;
constexpr int longestTerm = 30;

// Saving ends by 70 and lasts 30 years at most: a customer of 50 may save for 20 years, while one
// of 30 is held to 30 instead of 40. The age row stops at 55, which leaves 15 years, so the upper
// end stays above the slider's lower end of 5.
double longestSaving() { return smaller(lastSavingAge - MyGlobals.CurrentAge, longestTerm); }

// The upper end is a Quantity, so it can be a plain number, as for the years of income, or a
// function, as for the years of saving, where the limit depends on the age.
Slider yearsSlider(std::string name, std::string text, FieldRef value, Quantity longest) {
    return {.placedAs = std::move(name),
            .range = between(5, std::move(longest)),
            .text = std::move(text),
            .value = value};
}

Quote result() {
    const int saving = whole(MyGlobals.PaymentTerm);
    const int drawing = whole(MyGlobals.IncomeTerm);
    const int age = whole(MyGlobals.CurrentAge);
    // The income entered is per month or per year, but the policy is priced on a yearly amount:
    // 40000 a month becomes 480000.
    const double income = MyGlobals.RegIncome * (MyGlobals.Income_Annual_Mth == "Monthly" ? 12 : 1);
    // The income begins in the year after the last payment. With 15 years of saving that is year
    // 16, shown as age 56 for a customer of 40.
    const SavingsPolicy policy =
        savingsFromBenefit({age, saving, saving, {.firstYear = saving + 1, .years = drawing}}, income);
    MyGlobals.TotalSacingsReq = nearest(commutedValue(policy, saving));
    return {.caption = "To save each year",
            .figures = {{policy.premium, "for " + years(saving)}},
            .lines = {{"Yearly income", rupees(income)},
                      {"First paid at", ageText(age + saving + 1)},
                      {"Sum to build up", rupees(MyGlobals.TotalSacingsReq)},
                      {"Saved in all", rupees(policy.premium * saving)},
                      {"Received in all", rupees(income * drawing)}}};
}

}  // namespace

void incomeGoalPage(Form& form) {
    form.info("Terms", TermsPop_MC_654(), termsOfUse);

    addNeedsAge(form, 55);
    form.choice("Income frequency",
                choiceOf("IncomeMode_txt", MyGlobals.Income_Annual_Mth, {"Monthly", "Annual"}));
    // The label is a function because it names the frequency chosen in the row above.
    form.stepper([] { return MyGlobals.Income_Annual_Mth.text() + " income wanted"; },
                 GAPStepper_RegIncome_MC_611())
        .opens(40000)
        .into(MyGlobals.RegIncome);
    form.slider("Years of saving",
                yearsSlider("SliderSaving_mc", "PaymentTerm_txt", MyGlobals.PaymentTerm, longestSaving))
        .opens(15);
    form.slider("Years of income",
                yearsSlider("SliderIncomeTerm_mc", "IncomeTerm_txt", MyGlobals.IncomeTerm, longestTerm))
        .opens(20);

    form.price(result);
    form.leadsTo("See the savings plans", "Master04");
}

}  // namespace kavozel
