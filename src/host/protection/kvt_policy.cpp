/*
 * Turns the fields of MyGlobals into a priced KVT policy and its quote, and adds the form rows
 * that fill some of those fields. kvtQuote brings the parts together: it prices the record through
 * kvtPolicy, hands the resulting Sale to the caller's rider function, then appends lines for
 * income and for falling cover. The plan option's text is looked up afresh at each use, so pricing
 * and wording follow the present pick.
 */
#include "host/protection/kvt_policy.hpp"

#include "host/kit/wording.hpp"
#include "pricing/cover_with_income.hpp"
#include "protection/kvt.hpp"
#include "protection/kvt_rules.hpp"
#include "protection/term_plan_panels.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

// An empty result means that the cover is tied to no loan, because the plan option covers none or
// the loan type's text finds no entry. The interest has two cases only: a type not marked as home
// takes the car loan's.
std::optional<Loan> loanOf(int term) {
    if (!kvtCoversLoan()) return std::nullopt;
    const kvt::LoanType* type = kvt::loanType(MyGlobals.KVT_LoanType.text());
    if (!type) return std::nullopt;
    return Loan{term, type->home ? basis::homeLoanInterest : basis::carLoanInterest};
}

}  // namespace

bool kvtPaysIncome() { return kvt::planOption(MyGlobals.KVT_PlanOption.text()).paysIncome; }
bool kvtCoversLoan() { return kvt::planOption(MyGlobals.KVT_PlanOption.text()).coversLoan; }

Row& addKvtPayOptionRule(Form& form) {
    return form.rule([&form] {
        const bool regular = kvt::paysThroughout(form.element("PPT_txt").text);
        // A paying term of 1 is tested first, so it counts as single pay whatever PPT_txt reads.
        // The text then parts regular from limited pay.
        MyGlobals.PlanOption = MyGlobals.PPT2 == 1 ? singlePay : regular ? regularPay : limitedPay;
    });
}

SliderRow& addKvtPolicyTerm(Form& form) {
    SliderRow& row = form.slider("Policy term", hostPolicyTermSlider("SliderKVTPolicyTerm_mc"))
                         .opens(25)
                         .inPanel("KVTPolicyTerm_mc");
    form.rule([] {
        MyGlobals.PT = MyGlobals.PolicyTerm;
        // Under regular pay premiums last as long as the cover, so a policy term of 30 also makes
        // PPT2 30. Under the other two ways PPT2 keeps the term set elsewhere.
        if (MyGlobals.PlanOption == regularPay) MyGlobals.PPT2 = MyGlobals.PolicyTerm;
    });
    return row;
}

void addKvtSumAssured(Form& form) {
    form.stepper("Sum assured", Stepper_KVTSumAssured_MC_411())
        .opens(10000000)
        .into(MyGlobals.KVT_SumAssured);
    // The stepper keeps the sum in its text alone, but the riders and the income are limited by the record's.
    form.on(Operation::KVT_SA_Chk, [&form] { MyGlobals.KVT_SumAssured = form.number("SumAssured_txt"); });
}

CoverPolicy kvtPolicy() {
    const Cover cover{.lives = whole(MyGlobals.CurrentAge),
                      .payingTerm = whole(MyGlobals.PPT2),
                      .policyTerm = whole(MyGlobals.PolicyTerm),
                      .sum = MyGlobals.KVT_SumAssured,
                      .returnsPremiums = kvt::planOption(MyGlobals.KVT_PlanOption.text()).returnsPremiums,
                      .fallsWith = loanOf(whole(MyGlobals.PolicyTerm))};
    // The income fields are read only when the plan option pays income, so values left over from
    // another option can't reach the price.
    if (!kvtPaysIncome()) return price(cover);
    return price(cover, {whole(MyGlobals.IncomeStartAge), MyGlobals.KVT_AnnIncome, MyGlobals.IncomeRate});
}

Sale saleOf(const CoverPolicy& policy) {
    return {policy.premium, policy.terms.payingTerm, policy.terms.policyTerm, policy.terms.sum};
}

// The policy is priced once, and both the riders and the added lines rest on that one result.
// ridersFor is a plain function pointer, so a lambda that captures anything can't be passed.
Quote kvtQuote(Riders (*ridersFor)(const Sale&)) {
    const CoverPolicy policy = kvtPolicy();
    Quote quote = coverQuote(policy, ridersFor(saleOf(policy)));
    if (kvtPaysIncome()) {
        quote.lines.push_back(
            {"Income from " + ageText(MyGlobals.IncomeStartAge), rupees(MyGlobals.KVT_AnnIncome)});
        quote.lines.push_back({"Total income", rupees(total(policy.flows, &Year::onSurvival))});
    }
    // fallsWith is set only for a policy tied to a loan. back() needs at least one year in flows.
    if (policy.terms.fallsWith)
        quote.lines.push_back({"Cover in the last year", rupees(policy.flows.back().onDeath)});
    return quote;
}

// The "th" after the surrender year is fixed text: it suits a number such as 15, but 21 or 22
// would need another ending.
Section kvtLifeOptionsFeature() {
    return {
        "Life and Life Plus",
        "The Life Option pays a sum assured of " + inWords(smallestTermCover) +
            " or more on death within the policy term. The "
            "Life Plus Option also returns the base premiums at the end of the term, or on surrender from "
            "the " +
            plainText(kvt::premiumsBackOnSurrenderFrom) +
            "th policy year. Its figures are for a policy that is kept to the end."};
}

std::string kvtPlanOptionPicked(const Option& option) {
    // The option handed in is looked up, not the one in the record, so the message doesn't depend
    // on the record having been updated already.
    if (!kvt::planOption(option.storedValue().text()).returnsPremiums) return "";
    // A shorter policy ends before a surrender could give them back.
    if (MyGlobals.PolicyTerm < kvt::premiumsBackOnSurrenderFrom)
        return "Now get 100% of premiums back at the end of the policy term, after " +
               years(MyGlobals.PolicyTerm) + ".";
    return "Now get 100% of premiums back, on surrender anytime from " +
           plainText(kvt::premiumsBackOnSurrenderFrom) + "th policy year";
}

}  // namespace kavozel
