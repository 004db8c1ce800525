/*
 * Prices a package of one life cover and up to four benefit covers from the sums in the record.
 * rapidProtectLife settles the terms, packageCovers reads the sums, and BenefitCovers::on prices
 * the benefits for that life. The result goes out either as a quote of its own or, through
 * rapidProtectBeside, as riders to another plan's cover.
 */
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
    std::vector<std::string> payments;
    // The covers share one rider, and so its terms; only its sum changes from call to call. A sum
    // left out adds no premium, no line and no words.
    const auto add = [&](const char* label, const char* event, basis::ClaimRate rate, double sum) {
        if (sum <= 0) return;
        rider.sum = sum;
        riders.add(riderPremium(rate, rider), rider.payingTerm);
        riders.lines.push_back({label, rupees(sum)});
        payments.push_back(inWords(sum) + " on " + event);
    };
    add("Accidental death", "accidental death", basis::accidentalDeath, accidentalDeath);
    add("Accidental disability", "accidental disability", basis::disability, disability);
    add("Critical illness", "critical illness", basis::criticalIllness, criticalIllness);
    add("Hospital care", "a stay in hospital", basis::hospitalCare, hospitalCare);
    // Named first among the payments but not priced here, which is left to the caller.
    if (lifeCoverBeside > 0) payments.insert(payments.begin(), inWords(lifeCoverBeside) + " on any death");
    if (!payments.empty()) {
        // Uses the rider's term, not the cover's: age 35 with a rider term of 20 reads "Up to age
        // 55".
        riders.benefits = "Up to " + ageText(rider.lives.age() + rider.policyTerm) +
                          ", the package also pays " + listOf(payments, "and") + ".";
    }
    return riders;
}

Cover rapidProtectLife() {
    Cover life = termCover(MyGlobals.KVT_SumAssured);
    if (MyGlobals.PlanOption == regularPay) {
        // Under regular pay both terms move together: 30 years in the record with a longest term
        // of 25 gives 25 for each. Otherwise the paying term stands and the policy term is derived
        // from it.
        life.payingTerm = life.policyTerm = std::min(life.policyTerm, longestRapidProtectTerm());
    } else {
        life.policyTerm = rapidProtectTerm(life.payingTerm);
    }
    return life;
}

BenefitCovers packageCovers() {
    // Filled by position, so the order must follow the fields of BenefitCovers. The fifth,
    // lifeCoverBeside, stays 0.
    return {MyGlobals.ADB_SumAssured, MyGlobals.ATPD_SumAssured, MyGlobals.VX_SumAssured,
            MyGlobals.KRB_SumAssured};
}

Quote rapidProtectQuote() {
    const Cover life = rapidProtectLife();
    return coverQuote(price(life), packageCovers().on(life));
}

Riders rapidProtectBeside() {
    const Cover life = rapidProtectLife();
    BenefitCovers covers = packageCovers();
    // Has to be set before on() runs, as the list of payments is written there.
    covers.lifeCoverBeside = life.sum;
    Riders riders = covers.on(life);
    riders.name = "Package";
    riders.baseName = "Term";
    riders.withWhat = "the package";
    // on() has priced the benefit covers alone, so the life cover's premium is added here.
    riders.add(price(life).premium, life.payingTerm);
    riders.addDeathCover(life.sum, life.policyTerm);
    riders.benefits.insert(0, "On death includes the package's life cover. ");
    return riders;
}

int longestRapidProtectTerm() {
    // The plan's own limit or the years left until the riders end, whichever is less.
    return std::min(rapid_protect::longestRegularTerm, lastRiderAge - whole(MyGlobals.CurrentAge));
}

}  // namespace kavozel
