#include "host/riders/riders.hpp"

#include "host/kit/wording.hpp"
#include "host/riders/rider_articles.hpp"
#include "host/riders/rider_pricing.hpp"
#include "riders/waiver.hpp"

namespace kavozel {
namespace {

// A cover that runs as long as it may goes on doing so when the policy term changes.
void followPolicyTerm(const Sale& base) {
    const int longest = longestRiderTerm(base);
    for (const RiderKind& kind : riderKinds()) {
        for (const RiderPart* part : {&kind.own, &kind.partners}) {
            if (part->policyTerm.get() >= smaller(MyGlobals.Rider_PTMax, longest))
                part->policyTerm.set(longest);
        }
    }
    MyGlobals.Rider_PTMax = longest;
}

// What the riders' panels know the plan by: its family's code, which all its forms share.
std::string productOf(const Page& plan) {
    const std::string& label = plan.route().label;
    return label.substr(0, label.find('_'));
}

}  // namespace

void offerRiders(Form& form, Condition offered) {
    MyGlobals.WhichProduct = productOf(form);
    MyGlobals.Wellness_YN = "No";
    for (const RiderKind& kind : riderKinds()) {
        const RiderAmounts& amounts = kind.amounts;
        for (const FieldRef amount : {amounts.lumpSum, amounts.income, amounts.partnerIncome}) amount.set(0);
        amounts.incomeTerm.set(5);
        amounts.firstPartnerAge.set(65);
        amounts.secondPartnerAge.set(60);
        kind.waiver.flag.set("No");
    }
    form.link("Riders", riderPageLabel).when([offered = std::move(offered)] {
        return ridersAllowed() && (!offered || offered());
    });
}

// Entering a plan forgets the product of the one before.
bool offeredRiders(const Page& plan) { return MyGlobals.WhichProduct == productOf(plan); }

Riders ridersOn(const Sale& base) {
    followPolicyTerm(base);
    Riders riders;
    int count = 0;
    for (const RiderKind& kind : riderKinds()) {
        priceOwnCover(kind, base);
        pricePartnerCover(kind, base);
        priceWaiver(kind, base);
        for (const RiderPart* part : {&kind.own, &kind.partners, &kind.waiver}) {
            if (part->taken()) riders.add(part->premium.get(), whole(part->payingTerm.get()));
        }
        if (premiumOf(kind) > 0) ++count;
        // A rider that pays its own sum on death adds it to the plan's life cover while it lasts.
        if (kind.addsToLifeCover() && kind.own.taken())
            riders.addDeathCover(kind.own.sum.get(), whole(kind.own.policyTerm.get()));
    }
    riders.withWhat = "the term rider";
    MyGlobals.TotalRiderPremium = riders.premium();
    if (count > 0) riders.lines = {{"Riders taken", plainText(count)}};
    riders.benefits = benefitsOfTakenRiders();
    if (riders.deathCover() > 0) riders.benefits.insert(0, "On death includes what the term rider pays. ");
    return riders;
}

Section ridersFeature() {
    std::vector<std::string> covers;
    for (const RiderKind& kind : riderKinds()) {
        if (std::ranges::find(covers, kind.words.covers) == covers.end()) covers.push_back(kind.words.covers);
    }
    const RiderLimits ages = entryAgesOfAll();
    return {"Riders", "At entry ages " + fromTo(ages.youngest, ages.oldest) + ", riders add cover for " +
                          listOf(covers, "and") + ", up to " + ageText(lastRiderAge) + "."};
}

}  // namespace kavozel
