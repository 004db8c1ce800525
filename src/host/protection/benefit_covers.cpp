#include "host/protection/benefit_covers.hpp"

#include "host/kit/wording.hpp"
#include "host/protection/term_plan.hpp"
#include "host/riders/rider_pricing.hpp"
#include "protection/rapid_protect.hpp"
#include "protection/rapid_protect_rules.hpp"

namespace kavozel {

Riders BenefitCovers::on(const Cover& cover) const {
    Riders riders;
    Cover rider = riderTerms(cover, lastRiderAge);
    const auto add = [&](const char* label, basis::ClaimRate rate, double sum) {
        if (sum <= 0) return;
        rider.sum = sum;
        riders.add(riderPremium(rate, rider), rider.payingTerm);
        riders.lines.push_back({label, rupees(sum)});
    };
    add("Accidental death", basis::accidentalDeath, accidentalDeath);
    add("Accidental disability", basis::disability, disability);
    add("Critical illness", basis::criticalIllness, criticalIllness);
    add("Hospital care", basis::hospitalCare, hospitalCare);
    return riders;
}

Quote rapidProtectQuote() {
    Cover life = termCover(MyGlobals.KVT_SumAssured);
    if (MyGlobals.PlanOption == regularPay) {
        life.payingTerm = life.policyTerm = std::min(life.policyTerm, longestRapidProtectTerm());
    } else {
        life.policyTerm = rapidProtectTerm(life.payingTerm);
    }
    const BenefitCovers covers{MyGlobals.ADB_SumAssured, MyGlobals.ATPD_SumAssured, MyGlobals.VX_SumAssured,
                               MyGlobals.KRB_SumAssured};
    return coverQuote(price(life), covers.on(life));
}

int longestRapidProtectTerm() {
    return std::min(rapid_protect::longestRegularTerm, lastRiderAge - whole(MyGlobals.CurrentAge));
}

}  // namespace kavozel
