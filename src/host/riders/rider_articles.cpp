#include "host/riders/rider_articles.hpp"

#include "host/kit/wording.hpp"
#include "host/riders/rider_pricing.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

std::string claimOf(RiderCode code) {
    switch (code) {
        case RiderCode::TTI: return "dies or is found to be terminally ill";
        case RiderCode::ADB: return "dies in an accident";
        case RiderCode::ATPD: return "is totally and permanently disabled in an accident";
        case RiderCode::VXR: return "is found to have a critical illness";
        case RiderCode::KRB: return "needs a stay in hospital";
    }
    return "";
}

}  // namespace

Article aboutRider(const RiderKind& kind) {
    const std::string claim = claimOf(kind.code);
    const std::string income = kind.amounts.income ? ", a yearly income for up to 10 years, or both," : "";
    Article article{
        MyGlobals.Wellness_YN == "Yes" ? kind.wellnessTitle : kind.title,
        {{"What it pays", "A lump sum of up to " + inWords(largestRiderSum(kind.code)) + income +
                              " if the life assured " + claim +
                              " within the rider's term. That term ends with the policy's, and by " +
                              ageText(lastRiderAge) + "."}}};
    if (kind.partners.flag) {
        article.sections.push_back(
            {"Partner cover",
             "After the same event, a yearly income to two partners for as long as either of them lives. Its "
             "sum assured is what that income is worth after a claim in the first year."});
    }
    if (kind.waiver.flag) {
        article.sections.push_back(
            {"Waiver of premium",
             "If the proposer, who pays the premiums, " + claim +
                 ", the remaining base premiums are waived. A single premium leaves nothing to waive."});
    }
    return article;
}

}  // namespace kavozel
