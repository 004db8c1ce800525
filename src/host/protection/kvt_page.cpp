// The plain and the wellness form of KVT, which have the income option and lead to the rider page.
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/kvt_policy.hpp"
#include "host/protection/pages.hpp"
#include "host/riders/riders.hpp"
#include "protection/kvt.hpp"
#include "protection/kvt_rules.hpp"
#include "protection/kvt_terms.hpp"
#include "protection/term_plan_panels.hpp"
#include "riders/rider_block.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

using namespace kvt;

// Relies on incomeStartAges standing in ascending order, since it takes the last entry as the
// latest.
constexpr int latestIncomeStart = incomeStartAges.back();

std::vector<std::string> limitedTerms() {
    std::vector<std::string> terms;
    for (const LimitedTerm term : everyLimitedTerm) terms.push_back(plainText(term.paying));
    return terms;
}

Section incomeFeature() {
    std::vector<std::string> starts;
    for (const int age : incomeStartAges) starts.push_back(plainText(age));
    // The rises are kept as whole percentages, while percent takes a fraction, so 5 is divided to
    // 0.05 before it is shown.
    return {"Life Income Option",
            "For entry ages up to " + plainText(lastIncomeAge) + ". Beside the cover, a yearly income from " +
                "age " + listOf(starts) +
                " to the end of the term, once all premiums are paid. Each year it grows by " +
                percent(leastIncomeRise / 100.0) + " to " + percent(mostIncomeRise / 100.0) +
                " of the first payment. " + incomeDuringTermOnDeath()};
}

// The text on ages falls into two parts at lastUsualAge, as the lists of paying terms do: below it
// the full choice, above it five-year or regular pay only.
Article keyFeatures() {
    return {"Key features",
            {kvtLifeOptionsFeature(),
             incomeFeature(),
             {"Credit Protect Option",
              "For entry ages up to " + plainText(lastUsualAge) +
                  ". The cover falls with a home loan of up to " + years(homeLoan.longestTerm) + " at " +
                  percent(basis::homeLoanInterest) + ", or an auto loan of up to " +
                  years(autoLoan.longestTerm) + " at " + percent(basis::carLoanInterest) + "."},
             {"Ages and terms", "Entry ages are " + fromTo(youngest, oldest) + ". Up to " +
                                    plainText(lastUsualAge) + ", pay once, for " + listOf(limitedTerms()) +
                                    " years or throughout, for cover that can last to " +
                                    ageText(wholeLifeAge) + ". After " + plainText(lastUsualAge) +
                                    ", pay for " + years(fiveYearPay.term) + " or throughout, for cover to " +
                                    ageText(laterCoverEnd) + "."},
             ridersFeature()}};
}

Article wellnessFeatures() {
    return {
        "Key features",
        {kvtLifeOptionsFeature(),
         incomeFeature(),
         {"Ages and terms",
          "Entry ages are " + fromTo(youngest, oldest) + ". Up to " + plainText(lastUsualAge) + ", pay for " +
              listOf(limitedPayingTerms) + " years for a term of up to " + years(longestLimitedPayTerm) +
              ", or once or throughout for up to " + plainText(longestRegularPayTerm) + ". After " +
              plainText(lastUsualAge) + ", pay for " + years(fiveYearPay.term) +
              " or throughout, for cover to " + ageText(laterCoverEnd) + "."},
         ridersFeature(),
         {"Wellness", "The riders are the wellness ones. The sample basis prices them like the others."}}};
}

void fillComparison(Element& panel) {
    // The riders' flows are added to a copy of the base policy's, so the panel shows what the
    // customer pays in total. The first two years are read by position, so the flows must cover at
    // least two.
    const CoverPolicy policy = kvtPolicy();
    Flows flows = policy.flows;
    addFlows(flows, ridersOn(saleOf(policy)).flows);
    // Zero is shown as a word, for instance in the second year when only one premium is due.
    const auto write = [&panel](const char* field, double amount) {
        panel.child(field).text = amount > 0 ? lakhGrouped(amount) : "None";
    };
    write("Premium_FY_txt", flows[0].premium);
    write("Premium_SY_txt", flows[1].premium);
    // Payments on survival count as income only under the income option. Without it the amount
    // passed is 0, which reads as no income.
    write("Total_Income_txt", kvtPaysIncome() ? total(flows, &Year::onSurvival) : 0);
}

void addSummaries(Form& form) {
    Popup& split = form.place(KVT_LifeCover_Split_mc_267());
    // The pop-up gives the term rider the base plan's terms, but the adviser can choose shorter ones.
    split.onOpen = [](Element& panel) {
        // The search result is used directly, so riderKinds must hold a kind that adds to the life
        // cover.
        const RiderPart& rider = std::ranges::find_if(riderKinds(), &RiderKind::addsToLifeCover)->own;
        panel.child("RiderPPTPT_txt").text = rider.taken() ? rider.terms() : "Not taken";
    };
    form.header("Life cover", split);
    Popup& comparison = form.place(Diff_Premium_mc_439());
    // Filled on opening and not when the form is built, so the figures match the inputs at that
    // moment.
    comparison.onOpen = fillComparison;
    form.header("Premiums", comparison);
}

// The term is held to the shorter of the loan's longest term and the years left until
// laterCoverEnd. If the loan allows 30 years but only 25 are left, PT_Max is 25. While no loan
// type is chosen the lookup gives null, and the home loan's limit stands in.
void boundByLoan() {
    MyGlobals.PT_Min = shortestLoanTerm;
    const LoanType* loan = loanType(MyGlobals.KVT_LoanType.text());
    MyGlobals.PT_Max =
        smaller(loan ? loan->longestTerm : homeLoan.longestTerm, laterCoverEnd - MyGlobals.CurrentAge);
}

// The inputs here appear only while the plan option covers a loan. They replace the plan's usual
// list of paying terms, which addPayingTerm shows under the opposite condition.
void addLoanTerms(Form& form) {
    form.choice("Loan type", PopUpKVT_LoanType_MC_426())
        .opens(std::string(homeLoan.stored))
        .when(kvtCoversLoan);
    form.warn("errorMsg_txt", kvtCoversLoan, "Until a loan type is chosen, the cover stays level.")
        .when(is(MyGlobals.KVT_LoanType, "Select..."));
    form.choice("Payment option", PopUpPremPayOpt_KVT_VX_MC_424()).opens(limitedPay).when(kvtCoversLoan);
    form.slider("Premium-paying term", KVTSliderPPT_MC_413())
        .opens(10)
        .when(kvtCoversLoan)
        .when(is(MyGlobals.PlanOption, limitedPay));

    form.on(Operation::KVT_VX_RegularPay_Select, boundByLoan);
    // Single pay has no slider for the paying term, so its one year is set here.
    form.on(Operation::KVT_VX_SinglePay_Select, [] {
        boundByLoan();
        MyGlobals.PPT2 = 1;
    });
    // The loan's bounds come first, because the longest paying term is derived from PT_Max. With a
    // PT_Max of 20, premiums can be paid for 5 to 19 years, which leaves at least one year of
    // cover after the last of them.
    form.on(Operation::KVT_VX_LimitedPay_Select, [] {
        boundByLoan();
        MyGlobals.MinPPT = 5;
        MyGlobals.MaxPPT = MyGlobals.PT_Max - 1;
    });
}

// The limit itself still counts: an entry age of 45 with 15 years of premiums is paid up by 60 but
// not by 59.
bool paidUpBy(double age) { return MyGlobals.CurrentAge + MyGlobals.PPT2 <= age; }

bool paysShortIncomeTerm() { return kvtPaysIncome() && MyGlobals.CurrentAge > lastAgeForAllIncomeTerms; }

// The name comes from the table of plan options, so notices use the stored wording. The table must
// hold an option that pays income.
std::string incomeOption() {
    return std::string(std::ranges::find_if(planOptions, &PlanOption::paysIncome)->stored);
}

// The income and the loan cover are for the younger ages. The loan's own paying term gives way to the
// plan's list, and either way the policy term becomes the plan's own.
std::string planOptionGone(const Option& gone, const Option& now) {
    // An option that pays no income is taken to be the loan cover. This decides both the age limit
    // given as the reason and whether the paying term is named as changed.
    const bool income = planOption(gone.storedValue().text()).paysIncome;
    std::vector<Now> changes{{"plan option", now.shown().text()}};
    if (!income) changes.push_back({"premium-paying term", MyGlobals.KVT_PPT.text()});
    changes.push_back({"policy term", years(MyGlobals.PolicyTerm)});
    return takenAway(
        gone.shown().text() + " is for entry ages up to " + plainText(income ? lastIncomeAge : lastUsualAge),
        changes);
}

// Whether the option is this list's own, by its button and its words, which some lists share in part.
bool ownOption(const Choice& list, const Option& option) {
    return std::ranges::any_of(list.options, [&option](const Option& each) {
        return each.button == option.button && each.shown().text() == option.shown().text();
    });
}

// The income's list shortens one name, which a notice gives in full, as the other lists do.
std::string termName(const Option& option) {
    // Built once and kept, as it serves only for comparison. The option with the shortened name is
    // recognised by standing last in the list, so a new entry after it would break this.
    static const Choice incomeTerms = PopUpKVTIncome2PPT_mc_423();
    return ownOption(incomeTerms, option) && option.button == incomeTerms.options.back().button
               ? "Pay till Age " + plainText(payUntilAge)
               : option.shown().text();
}

// The later ages pay for five years or throughout, and the income has paying terms of its own. The lists
// that the two options came from give the reason, which so stays the same for the rest of a drag.
std::string payingTermGone(const Option& gone, const Option& now) {
    static const Choice laterTerms = PopUpKVTAge70PPT_mc_429();
    static const Choice shortIncomeTerms = PopUpKVTIncomePPT_mc_422();
    static const Choice incomeTerms = PopUpKVTIncome2PPT_mc_423();
    // This reason stands if no case below applies: the lost term belonged to the income option,
    // which is no longer chosen. The cases go by the list the new option came from, so their order
    // matters where lists share an option.
    std::string because = termName(gone) + " is for the " + incomeOption();
    if (ownOption(laterTerms, now)) {
        because = "After " + ageText(lastUsualAge) + ", premiums are paid for " + years(fiveYearPay.term) +
                  " or throughout";
    } else if (ownOption(shortIncomeTerms, now)) {
        because = "After " + ageText(lastAgeForAllIncomeTerms) + ", premiums for the " + incomeOption() +
                  " are paid for " + listOf(shortIncomePayingTerms) + " years";
        // Paid up later, the income may have to start later too.
        return takenAway(because, {{"premium-paying term", years(now.shown())},
                                   {"income", "starts at " + ageText(MyGlobals.IncomeStartAge)}});
    } else if (kvtPaysIncome() && ownOption(incomeTerms, gone) && ownOption(incomeTerms, now)) {
        // Both options come from the same list, so the list has not changed and the limit on the
        // paid-up age has removed the term. If at least 10 premiums are due and the latest start
        // is 65, an entry age of 56 would pay until 66, a year too late.
        because = termName(gone) + " takes at least " + years(fewestIncomePremiumsUntilAge) +
                  " of premiums, which must end by " + ageText(latestIncomeStart);
    } else if (kvtPaysIncome() && ownOption(incomeTerms, now)) {
        // Here the old term came from another list, so the reason is the income option's own range
        // of terms.
        because = "Under the " + incomeOption() + ", premiums are paid for " +
                  fromTo(shortestIncomePayingTerm, longestIncomePayingTerm) + " years, or until " +
                  ageText(payUntilAge);
        // Paid throughout, the policy term was the paying term, and now it is the income's own.
        return takenAway(
            because, {{"premium-paying term", termName(now)}, {"policy term", years(MyGlobals.PolicyTerm)}});
    }
    return takenAway(because, "premium-paying term", termName(now));
}

// The later ages' list names regular pay in its own way.
bool bothPayThroughout(const Option& was, const Option& option) {
    // Compares what the stored values mean and not the values themselves, so regular pay stays
    // chosen when the customer's age moves the form from one list to the other.
    return paysThroughout(was.storedValue().text()) && paysThroughout(option.storedValue().text());
}

void addPayingTerm(Form& form, const Choice& usualSet) {
    const Condition shortSet = paysShortIncomeTerm;
    // The lists go from the narrowest condition to none at all. The short income list has to stand
    // before the longer one, because whenever its condition holds, the condition of the longer one
    // holds too. Whatever the list, the income option also needs premiums to end by the latest
    // income start.
    form.choice("Premium-paying term", {{PopUpKVTIncomePPT_mc_422(), shortSet},
                                        {PopUpKVTIncome2PPT_mc_423(), kvtPaysIncome},
                                        {usualSet, ageUpTo(lastUsualAge)},
                                        {PopUpKVTAge70PPT_mc_429()}})
        .opens("KVTPPT_10Pay_MC")
        .unit([shortSet]() -> std::string {
            // This list shows bare numbers, so the unit has to be given beside them.
            if (shortSet()) return "years";
            // Its floor and cap can make it end before or after 60.
            return kvtPaysIncome() && MyGlobals.KVT_PPT2 == "Pay til 60" ? years(MyGlobals.PPT2) : "";
        })
        .provided([] { return !kvtPaysIncome() || paidUpBy(latestIncomeStart); })
        .saysWhenDropped("errorMsg_txt", payingTermGone)
        .carriesOn(bothPayThroughout)
        .when(std::not_fn(kvtCoversLoan));
    // Switched off for the loan cover, whose payment operations set the paying term and the bounds
    // themselves.
    addKvtPayOptionRule(form).when(std::not_fn(kvtCoversLoan));
    // The short list needs its stored text and bounds set here. A PPT2 of 10 is stored as "10
    // Pay", the form in which KVT_PPT2 is kept, and the policy term is held to what the income
    // allows.
    form.rule([] {
            MyGlobals.KVT_PPT2 = plainText(MyGlobals.PPT2) + " Pay";
            MyGlobals.PT_Min = shortestKvtIncomeTerm();
            MyGlobals.PT_Max = longestKvtIncomeTerm();
        })
        .when(shortSet);
}

void addIncomeStart(Form& form) {
    // Opens at the second start age, so incomeStartAges needs at least two entries. A start is
    // offered only once premiums are over: entering at 45 and paying for 15 years rules out 55 but
    // allows 60.
    form.choice("Income starts at age", PopUpIncomeAge_KVT_MC_420())
        .opens(incomeStartAges[1])
        .provided([] { return paidUpBy(MyGlobals.IncomeStartAge); })
        .when(kvtPaysIncome);
    // Leaves room for the shortest income after it starts. If that is 10 years, a start at 60 and
    // an entry age of 40 need a term of 30 years. The rule only raises PT_Min, so it must follow
    // the rules that set it and come before the policy term uses it.
    form.rule([] {
            MyGlobals.PT_Min =
                larger(MyGlobals.PT_Min, MyGlobals.IncomeStartAge + shortestIncome - MyGlobals.CurrentAge);
        })
        .when(kvtPaysIncome);
}

void addIncomeAmounts(Form& form) {
    // The yearly income may not exceed the sum assured, so that input has to come before this one.
    form.stepper("First yearly income", Stepper_KVTAnnIncome_MC_414())
        .opens(200000)
        .atMost(MyGlobals.KVT_SumAssured)
        .when(kvtPaysIncome);
    // IncomeRate is a fraction and the slider works in whole percentages. Rounding is needed
    // because 100 times 0.07 comes out slightly above 7 in floating point.
    form.slider("Yearly rise in income", KVTSliderIncomeRate_MC_421())
        .opens(5)
        .reads([] { return nearest(100 * MyGlobals.IncomeRate); })
        .unit([] { return "= " + percent(MyGlobals.IncomeRate); })
        .when(kvtPaysIncome);
}

// The caller gives the first list and its last age, and beyond that age the common list takes
// over. The income option has its own limit as well, so it can be dropped while the first list
// still applies.
void addAgeAndOption(Form& form, const Variant<Choice>& options) {
    form.slider("Entry age", hostAgeSlider(youngest, oldest)).opens(customerAge());
    form.choice("Plan option", {options, {PopUpKVT_PlanOption_MC_406()}})
        .provided([] { return !kvtPaysIncome() || MyGlobals.CurrentAge <= lastIncomeAge; })
        .saysWhenDropped("errorMsg_txt", planOptionGone)
        .saysWhenPicked("errorMsg_txt", kvtPlanOptionPicked);
}

// The order carries the dependencies. The paying term sets PPT2 and the bounds, the income start
// is tested against PPT2 and raises the least term, and the policy term then works within those
// bounds. The sum assured comes before the income it caps.
void addTermsAndAmounts(Form& form, const Choice& usualSet) {
    MyGlobals.KVT_POP_NonPOS = awayFromPointOfSale;
    addPayingTerm(form, usualSet);
    addIncomeStart(form);
    addKvtPolicyTerm(form);
    addKvtSumAssured(form);
    addIncomeAmounts(form);
    // The riders are passed as a function, so they are worked out with each quote and not fixed
    // when the form is built.
    form.sell([] { return kvtQuote(ridersOn); });
}

}  // namespace

void kvtPage(Form& form) {
    form.info("Key features", KVT_KeyFeaturesPop_MC_398(), keyFeatures);
    form.info("Disclaimer", KVT_DisclaimerPop_MC_442(), disclaimer);
    offerRiders(form);
    addSummaries(form);
    addAgeAndOption(form, {PopUpKVT_PlanOption_VX_MC_404(), ageUpTo(lastUsualAge)});
    // Only this form calls it, since the wellness form does not describe or set up the loan cover.
    // It comes before the common terms, which show the usual paying-term list only if no loan is
    // covered.
    addLoanTerms(form);
    addTermsAndAmounts(form, PopUpKVTPPT_mc_427());
}

void kvtWellnessPage(Form& form) {
    form.info("Key features", KVTZestaraProt_KeyFeaturesPop_MC_401(), wellnessFeatures);
    form.info("Disclaimer", KVTZestaraProt_DisclaimerPop_MC_444(), disclaimer);
    offerRiders(form);
    addSummaries(form);
    // The first list ends at lastIncomeAge here and at lastUsualAge in the plain form, whose loan
    // cover is open up to that age.
    addAgeAndOption(form, {PopUpKVT_PlanOption2_MC_405(), ageUpTo(lastIncomeAge)});
    addTermsAndAmounts(form, PopUpKVTAge65PPT_mc_428());
    MyGlobals.Wellness_YN = "Yes";
}

}  // namespace kavozel
