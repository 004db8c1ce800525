/*
 * Puts riders into words: a tooltip article on one rider, and the sentences of the illustration on
 * what the taken riders pay. The article takes its largest amounts from the pricing functions and
 * the base sale, so it follows the plan's life cover. benefitsOfTakenRiders gathers the taken sums
 * and partner incomes by the age at which they end and hands each group to benefitsUpTo.
 */
#include "host/riders/rider_articles.hpp"

#include <map>

#include "host/kit/wording.hpp"
#include "host/riders/rider_pricing.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// Payments, by the age at which their cover ends.
using PaymentsByAge = std::map<double, std::vector<std::string>>;

double lastAgeOf(const RiderPart& part) { return MyGlobals.CurrentAge + part.policyTerm.get(); }

// Said only of a rider whose entry ages are narrower than the others'.
std::string ownEntryAges(const RiderKind& kind) {
    const RiderLimits all = entryAgesOfAll();
    // entryAgesOfAll gives the widest span, so a rider that reaches both of its ends adds no
    // sentence.
    if (kind.limits.youngest == all.youngest && kind.limits.oldest == all.oldest) return "";
    return " It is for entry ages " + fromTo(kind.limits.youngest, kind.limits.oldest) + ".";
}

}  // namespace

Article aboutRider(const RiderKind& kind, const Sale& base) {
    const std::string& claim = kind.words.claim;
    // The clause lands in the middle of a sentence, hence the commas at both ends; without an
    // income it is empty and the sentence closes up.
    const std::string income = kind.paysIncome()
                                   ? ", a yearly income of up to " + inWords(largestIncome(kind.code, base)) +
                                         " for up to " + years(longestRiderIncomeTerm) + ", or both,"
                                   : "";
    Article article{
        MyGlobals.Wellness_YN == "Yes" ? kind.wellnessTitle : kind.title,
        {{"What it pays", "A lump sum of up to " + inWords(largestLumpSum(kind.code, base)) + income +
                              " if the life assured " + claim +
                              " within the rider's term. That term ends with the policy's, and by " +
                              ageText(lastRiderAge) + ". The largest amounts go by the plan's life cover." +
                              ownEntryAges(kind)}}};
    if (kind.coversPartners()) {
        article.sections.push_back(
            {"Partner cover",
             "After the same event, a yearly income to two partners for as long as either of them lives. Its "
             "sum assured is what that income is worth after a claim in the first year."});
    }
    if (kind.waives()) {
        article.sections.push_back(
            {"Waiver of premium",
             "If the proposer, who pays the premiums, " + claim +
                 ", the remaining base premiums are waived. A single premium leaves nothing to waive."});
    }
    return article;
}

std::string paymentOn(RiderCode code, double sum) {
    return inWords(sum) + " on " + riderKind(code).words.event;
}

std::string benefitsUpTo(double age, const std::vector<std::string>& payments, const std::string& subject) {
    return "Up to " + ageText(age) + ", " + subject + " " + listOf(payments, "and") + ". ";
}

// Parts that end at the same age share a sentence, and the map puts the earliest age first: sums
// ending at 70, 60 and 60 give one sentence up to 60 and then one up to 70. With nothing taken the
// text is empty.
std::string benefitsOfTakenRiders() {
    PaymentsByAge sums;
    PaymentsByAge incomes;
    std::vector<std::string> waivers;
    for (const RiderKind& kind : riderKinds()) {
        if (kind.own.taken()) sums[lastAgeOf(kind.own)].push_back(paymentOn(kind.code, kind.own.sum.get()));
        // The partner part's own sum is the worth of the income, so the yearly amount is read from
        // amounts instead.
        if (kind.partners.taken())
            incomes[lastAgeOf(kind.partners)].push_back(
                paymentOn(kind.code, kind.amounts.partnerIncome.get()));
        if (kind.waiver.taken()) waivers.push_back("on " + kind.words.event);
    }
    std::string text;
    for (const auto& [age, payments] : sums) text += benefitsUpTo(age, payments);
    for (const auto& [age, payments] : incomes)
        text += benefitsUpTo(age, payments, "the partners get a yearly");
    if (!waivers.empty()) text += "Base premiums are waived " + listOf(waivers, "and") + ".";
    return text;
}

}  // namespace kavozel
