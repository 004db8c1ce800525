#include "host/protection/benefit_covers.hpp"

#include "host/kit/wording.hpp"
#include "record/my_globals.hpp"

namespace kavozel {

Riders BenefitCovers::on(const Cover& cover) const {
    Riders riders;
    const auto add = [&](const char* label, basis::ClaimRate rate, double sum) {
        if (sum <= 0) return;
        riders.add(riderPremium(rate, sum, cover.lives.age(), cover.payingTerm, cover.policyTerm),
                   cover.payingTerm);
        riders.lines.push_back({label, rupees(sum)});
    };
    add("Accidental death", basis::accidentalDeath, accidentalDeath);
    add("Accidental disability", basis::disability, disability);
    add("Critical illness", basis::criticalIllness, criticalIllness);
    add("Hospital care", basis::hospitalCare, hospitalCare);
    return riders;
}

BenefitCovers rapidProtectCovers() {
    return {MyGlobals.ADB_SumAssured, MyGlobals.ATPD_SumAssured, MyGlobals.VX_SumAssured,
            MyGlobals.KRB_SumAssured};
}

}  // namespace kavozel
