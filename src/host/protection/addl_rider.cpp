/*
 * Adds the accidental rider's rows to a term plan's form, binds the operations behind them, and
 * prices the rider for a cover. All of it turns on MyGlobals.RiderWhich, read through taken(). The
 * stepper puts the sum in MyGlobals.ADDL_RSA, and addlRiderOn prices it from there, so the form
 * and the quote meet only in the record.
 */
#include "host/protection/addl_rider.hpp"

#include "host/kit/wording.hpp"
#include "host/protection/term_plan.hpp"
#include "widgets/accidental_rider_rules.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

constexpr int lastAge = addl::lastAgeOnTermPlans;
constexpr double openingSum = 1000000;

bool taken() { return MyGlobals.RiderWhich == accidentalRider; }

}  // namespace

void addAddlRider(Form& form, const AddlRider& rider) {
    form.messageLine("ADDL_70yrMax_txt");
    form.footnote("RiderFull_txt");
    ChoiceRow& pick = form.choice("Rider", rider.pick).opens(noRider).nothingIs(noRider).inPanel("Rider_MC");
    if (rider.paysOnce) {
        // Fails only when the plan is paid once and the rider is taken, so single pay without the
        // rider passes. The condition is copied into the lambda, which may run after the rider
        // argument is gone.
        pick.provided([paysOnce = rider.paysOnce] { return !(paysOnce() && taken()); });
        form.warn("ADDL_70yrMax_txt", rider.paysOnce, "The rider is not offered with single pay.");
    }
    form.stepper("Rider sum assured", rider.amount)
        .opens(openingSum)
        .atMost(rider.ceiling)
        .into(MyGlobals.ADDL_RSA)
        .when(taken);

    // The base sum or the rider's own largest sum, whichever is less, is cut to a sum that the
    // steps can reach. With a floor of 100,000 and a step of 50,000, a base sum of 1,230,000
    // within the rider's limit sets the ceiling to 1,200,000.
    form.on(rider.operations.size, [rider] {
        rider.ceiling.set(onStepGrid(rider.amount, smaller(rider.baseSum(), addl::largestSum)));
    });
    form.on(rider.operations.select, [&state = form.state("Rider_YN_mc")] {
        MyGlobals.RiderSelect_YN = taken() ? "Yes" : "No";
        state.showPage(taken() ? 2 : 1);
    });
    form.on(rider.operations.checkAge, [&form, term = rider.policyTerm] {
        // Writing an empty text clears the notice once the rider is no longer taken.
        form.write("ADDL_70yrMax_txt", taken() ? riderEndNotice(term(), lastAge) : "");
    });
    form.on(rider.drop, [&form] {
        // Must come before RiderWhich is reset below, or taken() would be false and the customer
        // would not be told.
        if (taken())
            form.leave(
                "ADDL_70yrMax_txt",
                "The change to the policy has removed the accidental rider. Choose it again to keep it.");
        MyGlobals.RiderWhich = noRider;
        form.write("RiderWhich_txt", noRider);
    });
}

Riders addlRiderOn(const Cover& cover) {
    Riders riders;
    if (taken()) {
        // riderTerms starts from the base cover, so the rider's own sum has to be put in before
        // pricing.
        Cover rider = riderTerms(cover, lastAge);
        rider.sum = MyGlobals.ADDL_RSA;
        riders.add(riderPremium(basis::accidentalRider, rider), rider.payingTerm);
        riders.lines = {{"Accident cover", rupees(MyGlobals.ADDL_RSA)}};
    }
    // Set without the rider too, so that the premium of an earlier choice does not stay in the
    // record.
    MyGlobals.ADDL_RP = riders.premium();
    return riders;
}

// Ages and sums come from the constants that the form and the pricing use, so the text follows a
// change to them.
Section addlRiderFeature() {
    return {"Accidental rider", "For entry ages " + fromTo(addl::youngest, addl::oldest) +
                                    ". It pays a further sum on accidental death or dismemberment up to " +
                                    ageText(lastAge) + ", of no more than the life cover or " +
                                    inWords(addl::largestSum) + "."};
}

}  // namespace kavozel
