/*
 * Sets up the page of a pension savings plan whose policy term ends when the income starts.
 * Coverage and policy option must agree on the number of lives, and the older life limits the
 * terms. The terms depend on each other in order: the paying term comes first, then the start of
 * the income, then how long a stepped income can run. result() prices the savings phase and adds
 * either the yearly rise or the annuity that the lump sum would buy.
 */
#include "host/kit/annuity_quote.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"
#include "host/retirement/annuity_rows.hpp"
#include "host/retirement/pages.hpp"
#include "retirement/htrr.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

bool joint() { return MyGlobals.HTRR_Coverage == jointLife; }
// Null for an unknown option. The two helpers below then answer false, so no capital is returned
// and single pay stays on offer.
const htrr::PolicyOption* policyOption() { return htrr::policyOptionOf(MyGlobals.HTRR_PolicyOption.text()); }
bool returnsCapital() { return policyOption() && policyOption()->returnsCapital; }
bool withoutSinglePay() { return policyOption() && !policyOption()->offersSinglePay; }
bool stepped() { return MyGlobals.HTRR_PlanOption == steppedPension; }
bool paidOnce() { return MyGlobals.HTRR_PremPayOption == singlePay; }
bool paidThroughout() { return MyGlobals.HTRR_PremPayOption == regularPay; }

double olderAge() {
    // The second age counts for joint cover alone; a leftover value must not shorten the terms of
    // one life.
    return joint() ? larger(MyGlobals.CurrentAge, MyGlobals.SecondaryAge) : double{MyGlobals.CurrentAge};
}

void setTermBounds() {
    // With lives of 50 and 58 and a last start age of 75, say, this is 17. If the income starts a
    // year after the last premium, premiums can then run for 16.
    const double longest = htrr::lastStartAge - olderAge();
    // The income starts when the policy term ends, which may be a year after the last premium.
    const double latestPaying = longest - htrr::yearsAfterPaying(MyGlobals.HTRR_PremPayOption.text());
    MyGlobals.MinPPT = htrr::shortestPayingTerm;
    // The paying-term slider raises this to the year after the last premium; paid once, it stays.
    MyGlobals.IncomeStartMin = htrr::shortestSinglePayTerm;
    // Payment throughout is bounded by age alone, while limited pay also has the plan's own
    // longest term.
    MyGlobals.MaxPPT = paidThroughout() ? latestPaying : smaller(htrr::longestLimitedTerm, latestPaying);
    MyGlobals.IncomeStartMax = longest;
}

void setIncomeBounds() {
    MyGlobals.IncomeTermMin = htrr::shortestIncome;
    // PT must be set before this runs, since the income begins after it. If the older life is 60,
    // PT is 10 and income must end by 100, 30 years remain, subject to the plan's longest income.
    MyGlobals.IncomeTermMax = smaller(htrr::longestIncome, htrr::lastIncomeAge - olderAge() - MyGlobals.PT);
}

Article keyFeatures() {
    return {
        "Key features",
        {{"Saving for retirement",
          "Entry ages are " + fromTo(htrr::youngest, htrr::oldest) + ". Premiums are paid once, for " +
              fromTo(htrr::shortestPayingTerm, htrr::longestLimitedTerm) +
              " years or throughout. A single premium is paid at least " +
              years(htrr::shortestSinglePayTerm) +
              " before the income starts. Life cover lasts until the income starts, by " +
              ageText(htrr::lastStartAge) + "."},
         {"A lump sum or a stepped pension",
          "The lump sum buys an annuity for life, shown here at today's rates. The stepped pension is paid "
          "for " +
              fromTo(htrr::shortestIncome, htrr::longestIncome) + " years, ends by " +
              ageText(htrr::lastIncomeAge) + ", and rises each year by " + percent(basis::pensionStep) +
              " of the first payment. " + incomeAfterTermOnDeath()},
         {"Solo and Duo",
          "Solo Pension is on one life. Duo Pension is on two: its cover is paid on the first death, and its "
          "annuity lasts until the second. The age limits apply to the older life."},
         {duoPensionPlus,
          "As Duo Pension, but it also gives capital back: the premiums with the last stepped payment, or "
          "the annuity's price on the second death. It has no single pay."}}};
}

// What the lump sum would buy, on today's basis, for lives that much older.
double annuityBought(double lumpSum) {
    const int age = whole(MyGlobals.CurrentAge + MyGlobals.PT);
    // The annuity runs until the second death, unlike the savings cover in result(), which pays on
    // the first. Both lives age by the policy term: 50 and 46 become 65 and 61 after 15 years.
    const Lives lives =
        joint() ? Lives::lastSurvivor(age, whole(MyGlobals.SecondaryAge + MyGlobals.PT)) : age;
    return annuityFromPremium({.lives = lives, .returnsPrice = returnsCapital()}, lumpSum).income;
}

Quote result() {
    const int age = whole(MyGlobals.CurrentAge);
    Savings terms{.lives = joint() ? Lives::firstDeath(age, whole(MyGlobals.SecondaryAge)) : age,
                  .payingTerm = whole(MyGlobals.PPT),
                  .policyTerm = whole(MyGlobals.PT)};
    if (stepped()) {
        // Income begins in the year after the policy term: with PT at 15, in year 16.
        terms.income = {terms.policyTerm + 1, whole(MyGlobals.IncomeTerm), basis::pensionStep};
        // Capital goes back through the savings policy here. For a lump sum it is annuityBought()
        // that takes returnsCapital() into account, as a return of the annuity's price.
        terms.premiumsReturned = returnsCapital() ? 1 : 0;
    } else {
        terms.maturity = 1;
    }
    const SavingsPolicy policy = savingsFromPremium(terms, MyGlobals.Premium);
    Quote quote = savingsQuote(policy);
    if (stepped()) quote.caption = "Guaranteed yearly income, rising from";
    const Line beside = stepped()
                            ? Line{"Rises each year by", rupees(policy.rise())}
                            : Line{"Buys a yearly annuity of", rupees(annuityBought(policy.maturitySum()))};
    // Puts these two lines ahead of those that savingsQuote has already written, so they are read
    // first.
    quote.lines.insert(quote.lines.begin(),
                       {beside, {"Income runs from", agesAfter(terms.lives, terms.policyTerm)}});
    return quote;
}

// A policy option on the other number of lives, and single pay, which one of them does not have.
std::string policyOptionGone(const Option& gone, const Option& now) {
    // Looks up the option that was dropped, since the sentence explains why that one no longer
    // fits. Its stored text must be in the option table, as the result is dereferenced.
    const bool twoLives = htrr::policyOptionOf(gone.storedValue().text())->coverage == jointLife;
    return takenAway(gone.shown().text() + " is on " + (twoLives ? "two lives" : "one life"), "policy option",
                     now.shown().text());
}

// The dropped option needs no name here: single pay is the one a policy option can lack.
std::string payOptionGone(const Option&, const Option& now) {
    return takenAway(MyGlobals.HTRR_PolicyOption.text() + " has no single pay", "payment option",
                     now.shown().text());
}

// The coverage and the policy option imply each other, and whichever was chosen last prevails.
void addLives(Form& form) {
    addFirstAge(form, SliderHTRR_Age_mc_1127());
    const ChoiceRow& coverage = addCoverage(form, PopUpHTRRCoverage_MC_1129(), SliderHTRR_2ndAge_mc_1128());
    form.choice("Policy option", PopUpHTRR_Option_MC_1126())
        .provided([&form, &coverage] {
            // While a pop-up is open the test passes, so a policy option for the other number of
            // lives can be picked. Otherwise HTRR_Coverage must equal the coverage row's own
            // choice. After a change from one life to two, a one-life option therefore fails and
            // policyOptionGone reports it.
            const bool choosing = form.openPopup() != nullptr;
            return choosing || MyGlobals.HTRR_Coverage.sameAs(coverage.chosen()->storedValue());
        })
        .saysWhenDropped("errorMsg_txt", policyOptionGone);
}

void addTerms(Form& form) {
    // This element's visibility links the plan option to the income-term slider: the first handler
    // below shows or hides it, and the slider's condition reads it.
    const Element& incomeTerm = form.state("IncomeTerm_MC");
    form.on(Operation::PlanOpt_Show_Hide, [&form] { form.show("IncomeTerm_MC", stepped()); });
    form.on(Operation::HTRR_PPT_PT_MinMax, setTermBounds);
    form.on(Operation::genIncomeTerm_HTRR, setIncomeBounds);
    form.field("PolicyTerm_txt");

    form.choice("Payment option",
                {{PopUpPremPayOpt_3_HTRR_MC_1139(), withoutSinglePay}, {PopUpPremPayOpt_1_2_HTRR_MC_1135()}})
        .opens(limitedPay)
        .saysWhenDropped("errorMsg_txt", payOptionGone);
    form.slider("Premium-paying term", SliderPPT_HTRR_MC_1136())
        .opens(10)
        .when(std::not_fn(paidOnce))
        .inPanel("PPT_MC");
    // With the slider out of use, the rule supplies the single year that result() and the premium
    // caption read from PPT.
    form.rule([] { MyGlobals.PPT = 1; }).when(paidOnce);
    // When premiums run up to the start of the income, the start cannot lie later than the paying
    // term. This narrows the wider limit from setTermBounds.
    form.rule([] { MyGlobals.IncomeStartMax = MyGlobals.PPT; }).when(paidThroughout);
    form.slider("Income starts after", SliderIncomeStart_HTRR_MC_1137()).opens(15);
    // Follows the slider for the start of the income, so PolicyTerm and the field show the term as
    // it stands after that choice.
    form.rule([&form] { form.write("PolicyTerm_txt", MyGlobals.PolicyTerm = MyGlobals.PT); });
    form.slider("Income term", SliderIncomeTerm_HTRR_MC_1138()).opens(20).when([&incomeTerm] {
        return incomeTerm.visible;
    });
}

}  // namespace

void htrrPage(Form& form) {
    form.info("Key features", HTRR_KeyFeaturesPop_MC_1125(), keyFeatures);
    form.info("Disclaimer", HTRR_DisclaimerPop_MC_1143(), disclaimer);
    MyGlobals.CurrentAge = customerAge(45);
    MyGlobals.SecondaryMaxAge = MyGlobals.AgeMax = htrr::oldest;

    form.tab("Lives and options");
    addLives(form);
    form.choice("Plan option", PopUpPlanOpt_HTRR_MC_1133());

    form.tab("Terms and premium");
    addTerms(form);
    // The caption is a function, so it is worked out from the current paying term and does not
    // stay as it was when the page was built.
    form.stepper([] { return premiumCaption(whole(MyGlobals.PPT)); }, SliderHTRR_AP_mc_1140()).opens(100000);
    form.sell(result);
}

}  // namespace kavozel
