/*
 * Prices the family health plan in steps that depend on each other. familyQuote prices the cash
 * benefits of each insured member, stores their total in MyGlobals as the base premium, sizes the
 * disability covers from it, and only then prices the riders. Each member's terms, sums and
 * premiums collect in a MemberPolicy, and the finished list also feeds the illustration. family()
 * supplies the inputs, with the proposer always first.
 */
#include "host/health/mv_family.hpp"

#include "health/mv.hpp"
#include "host/health/health_illustration.hpp"
#include "host/kit/wording.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// One member's part of the policy. It ends early for somebody who reaches the last age first.
struct MemberPolicy {
    // Not owned. It points into the static list of family(), so it stays valid in the copies that
    // the illustration keeps.
    const Member* member;
    int age;
    int payingTerm;
    int policyTerm;
    double cashSum;
    double surgicalSum;
    double illnessSum;
    double disabilitySum = 0;  // once the plan's base premium sizes it
    double basePremium = 0;
    double riderPremium = 0;

    // The namespace has to be spelled out, because inside this struct riderPremium names the field
    // and hides the function.
    double cost(basis::ClaimRate rate, double sum) const {
        return kavozel::riderPremium(rate, sum, age, payingTerm, policyTerm);
    }
};

MemberPolicy basePolicy(const Member& member) {
    const int age = whole(member.age.value.get());
    // A member's cover stops at the last cover age even if the policy runs on. With 12 years left
    // to that age and a policy of 20 years, the term is 12, and the paying term below is cut to 12
    // as well, so that nobody pays after their cover has ended.
    const int term = std::min(whole(MyGlobals.PolicyTerm), mv::lastCoverAge - age);
    MemberPolicy policy{.member = &member,
                        .age = age,
                        .payingTerm = std::min(whole(MyGlobals.PPT2), term),
                        .policyTerm = term,
                        .cashSum = member.cashSum,
                        .surgicalSum = member.surgicalSum.mirror.get(),
                        .illnessSum = member.illnessSum.mirror.get()};
    // The three benefits are rounded together, once for each member, so the base premiums of the
    // members add up to the family's without a rounding difference.
    policy.basePremium = nearest(policy.cost(basis::hospitalCare, policy.cashSum) +
                                 policy.cost(basis::surgery, policy.surgicalSum) +
                                 policy.cost(basis::criticalIllness, policy.illnessSum));
    return policy;
}

void sizeDisabilityCovers() {
    // The proposer's cover is a multiple of the family's base premium, up to a ceiling. A multiple
    // of 100 and a premium of 12,000 give 1,200,000, or the ceiling if that is lower.
    // MyGlobals.Premium must hold the new premium before this runs.
    MyGlobals.ATPD_SumAssured = MyGlobals.ATPD_SA_Self =
        smaller(MyGlobals.ATPD_SA_Multi * MyGlobals.Premium, mv::largestAtpdSum);
    for (const Relative& relative : relatives()) {
        // Takes back a choice that no longer applies, for example after a change of age.
        // priceRiders can then go by the choice alone.
        if (!relative.mayHaveAtpd()) relative.atpd = "No";
        relative.atpdSum = relative.insured == "Yes" && relative.mayHaveAtpd() ? relativesAtpdSum() : 0;
    }
}

// Prices the member's riders, and keeps the disability cover that they hold for the illustration.
void priceRiders(MemberPolicy& policy) {
    // No relative means the proposer, who has both riders without a choice. A relative has only
    // the riders chosen for them, and without the disability rider their disabilitySum stays 0.
    const Relative* relative = policy.member->relative;
    double premium = 0;
    if (!relative || relative->atpd == "Yes") {
        policy.disabilitySum = relative ? relative->atpdSum : MyGlobals.ATPD_SumAssured;
        premium += policy.cost(basis::disability, policy.disabilitySum);
    }
    if (!relative || relative->opd == "Yes") premium += policy.cost(basis::outPatient, outPatientAllowance());
    policy.riderPremium = nearest(premium);
}

Illustration familyIllustration(const Quote& head, const std::vector<MemberPolicy>& policies) {
    Flows base;
    Riders riders;
    for (const MemberPolicy& policy : policies) {
        addPremium(base, policy.basePremium, policy.payingTerm);
        riders.add(policy.riderPremium, policy.payingTerm);
    }
    const MemberPolicy& proposer = policies.front();
    // Adds up one kind of cover over the family for each year. With sums of 100 for 20 years and
    // 50 for 12, the result is 150 in the first 12 years and 100 in the last 8.
    const auto inForce = [&](double MemberPolicy::*sum) {
        std::vector<double> sums(proposer.policyTerm);
        for (const MemberPolicy& policy : policies) {
            for (int year = 0; year < policy.policyTerm; ++year) sums[year] += policy.*sum;
        }
        return sums;
    };
    Illustration shown = healthIllustration(head, proposer.age, base, riders,
                                            {{"Hospital cash", inForce(&MemberPolicy::cashSum)},
                                             {"Surgery", inForce(&MemberPolicy::surgicalSum)},
                                             {"Critical illness", inForce(&MemberPolicy::illnessSum)},
                                             {"Disability", inForce(&MemberPolicy::disabilitySum)}});
    // Added to the footnote that healthIllustration has already written, hence the space at the
    // start.
    shown.footnote += " Out-patient care pays up to " + rupees(outPatientAllowance()) +
                      " a year to each member who has it.<br>The ages are the proposer's, the amounts the "
                      "family's.";
    return shown;
}

}  // namespace

// Built once, at the first call. Later calls give the same members, so the form and the pricing
// work on the same inputs. The list keeps the addresses of the relatives, which therefore have to
// outlive it.
const std::vector<Member>& family() {
    const auto& [spouse, child1, child2, child3] = relatives();
    static const std::vector<Member> members{
        {nullptr, SliderProposerAge_Medova_mc_520(), 35, Stepper_MV_DayCover_MC_541(),
         MV_DayCover_Days_PopUp_mc_549(), Stepper_MV_OpCover_MC_542(), Stepper_MV_IllCoverR_MC_568(),
         Operation::cal_DayCover_SA, MyGlobals.DayCover_SA},
        {&spouse, SliderSpouseAge_mc_521(), 33, Stepper_MV_DayCover_Spouse_MC_560(),
         MV_DayCover_Days_PopUp_Spouse_mc_556(), Stepper_MV_OpCover_Spouse_MC_564(),
         Stepper_MV_IllCoverR_Spouse_MC_569(), Operation::cal_DayCover_SA_Spouse,
         MyGlobals.DayCover_SA_Spouse},
        {&child1, SliderChild1Age_mc_522(), 8, Stepper_MV_DayCover_Ch1_MC_561(),
         MV_DayCover_Days_PopUp_Ch1_mc_557(), Stepper_MV_OpCover_Child1_MC_565(),
         Stepper_MV_IllCoverR_Child1_MC_570(), Operation::cal_DayCover_SA_Child1,
         MyGlobals.DayCover_SA_Child1},
        {&child2, SliderChild2Age_mc_523(), 5, Stepper_MV_DayCover_Ch2_MC_562(),
         MV_DayCover_Days_PopUp_Ch2_mc_558(), Stepper_MV_OpCover_Child2_MC_566(),
         Stepper_MV_IllCoverR_Child2_MC_571(), Operation::cal_DayCover_SA_Child2,
         MyGlobals.DayCover_SA_Child2},
        {&child3, SliderChild3Age_mc_524(), 2, Stepper_MV_DayCover_Ch3_MC_563(),
         MV_DayCover_Days_PopUp_Ch3_mc_559(), Stepper_MV_OpCover_Child3_MC_567(),
         Stepper_MV_IllCoverR_Child3_MC_572(), Operation::cal_DayCover_SA_Child3,
         MyGlobals.DayCover_SA_Child3},
    };
    return members;
}

// The option number is used directly as an index, so it counts from 0 and must stay within the
// table.
double outPatientAllowance() { return basis::outPatientAllowances[whole(MyGlobals.OPD_Option_Number)]; }

Quote familyQuote() {
    std::vector<MemberPolicy> policies;
    double base = 0;
    for (const Member& member : family()) {
        // Members who are not insured get no entry, so they add neither a premium nor a line to
        // the quote.
        if (member.insured()) base += policies.emplace_back(basePolicy(member)).basePremium;
    }
    // Must come before the covers are sized, which read the premium from here.
    MyGlobals.Premium = base;
    sizeDisabilityCovers();

    // The proposer counts as insured in every case, so the list is never empty. No entry is added
    // after this, so the reference stays valid.
    const MemberPolicy& proposer = policies.front();
    Quote quote{.caption = premiumCaption(proposer.payingTerm),
                .sale = {base, proposer.payingTerm, proposer.policyTerm}};
    double riders = 0;
    double allPremiums = 0;
    for (MemberPolicy& policy : policies) {
        priceRiders(policy);
        riders += policy.riderPremium;
        const double premium = policy.basePremium + policy.riderPremium;
        // Members can stop paying at different times, so each premium is multiplied by its own
        // paying term: 10,000 for 12 years and 5,000 for 20 come to 220,000.
        allPremiums += premium * policy.payingTerm;
        // The caption gives the proposer's paying term, so only a member who pays for a shorter
        // time needs a note.
        const std::string sooner =
            policy.payingTerm < proposer.payingTerm ? ", " + paidFor(policy.payingTerm) : "";
        quote.lines.push_back(
            {policy.member->label() + sooner, rupees(premium), quote.caption + " by member"});
    }
    quote.figures = {{base + riders, paidFor(proposer.payingTerm)}};
    // The headline split a second way, in a group of its own, so that neither reads as a part of the other.
    const std::string byCover = quote.caption + " by plan and riders";
    quote.lines.insert(quote.lines.end(),
                       {{"Base premium", rupees(base), byCover},
                        {"Rider premium", rupees(riders), byCover},
                        {"Total premiums", rupees(allPremiums)},
                        {"Proposer's disability cover", rupees(MyGlobals.ATPD_SumAssured)}});
    // The copy is taken after the loop has priced the riders, so it includes the disability
    // covers.
    quote.illustration = [policies, head = Quote{quote.caption, quote.figures}] {
        return familyIllustration(head, policies);
    };
    return quote;
}

}  // namespace kavozel
