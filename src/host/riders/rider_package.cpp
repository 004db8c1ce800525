/*
 * Offers lump-sum riders on a tab of the plan and adds the chosen ones to its premium.
 * addRiderPackage builds the tab, whose controls store a group and the sums in MyGlobals;
 * riderPackageOn reads the same fields to price the riders and word their benefits.
 * coversAccidents and coversHealth decide both which steppers show and which riders are charged,
 * so the two stay in step.
 */
#include "host/riders/rider_package.hpp"

#include "host/kit/wording.hpp"
#include "host/riders/rider_articles.hpp"
#include "host/riders/rider_pricing.hpp"
#include "riders/rider_sums.hpp"

namespace kavozel {
namespace {

// These words are the options on screen and also the values that taken() compares, so both uses
// share the constants.
constexpr const char* noRiders = "No riders";
constexpr const char* accidentRiders = "Accident riders";
constexpr const char* healthRiders = "Health riders";
constexpr const char* allRiders = "Accident and health riders";

bool taken(const char* group) {
    return MyGlobals.RiderSelect_YN == "Yes" &&
           (MyGlobals.RiderPackage == group || MyGlobals.RiderPackage == allRiders);
}

bool coversAccidents() { return taken(accidentRiders); }
bool coversHealth() { return taken(healthRiders); }

std::string medicalNotice(Form& form) {
    std::vector<std::string> sums;
    // Only a sum above the limit counts. The stepper opens at exactly the limit, so the opening
    // sum brings no notice.
    if (form.number("VX_SumAssured_txt") > basis::illnessWithoutMedical)
        sums.push_back("critical illness above " + inWords(basis::illnessWithoutMedical));
    if (form.number("KRB_SumAssured_txt") > basis::hospitalCareWithoutMedical)
        sums.push_back("hospital care above " + inWords(basis::hospitalCareWithoutMedical));
    if (sums.empty()) return "";
    return "On the sample basis, a medical examination is needed for " + listOf(sums, "and") + ".";
}

}  // namespace

void addRiderPackage(Form& form, const RiderPackage& package) {
    // Holds a copy of the plan's own condition, as the tab may test it after this call has
    // returned. That condition is optional, so it is checked for being set before it is called.
    const Condition offered = [also = package.offered] { return ridersAllowed() && (!also || also()); };
    const auto select = [&state = form.state("Rider_YN_mc")](bool any) {
        MyGlobals.RiderSelect_YN = any ? "Yes" : "No";
        state.showPage(any ? 2 : 1);
    };
    const auto addSum = [&](RiderCode code, const Stepper& stepper, FieldRef sum, double opening,
                            Condition when) {
        form.stepper(riderKind(code).name, stepper)
            .opens(opening)
            .atMost(package.largestSum)
            .into(sum)
            .when(std::move(when));
    };
    const bool warns = package.warnsOfMedical;

    // The rule on the tab runs only while the tab is offered.
    form.rule([select] { select(false); });
    form.tab("Riders", offered);
    form.choice("Riders", choiceOf("RiderPackage_txt", MyGlobals.RiderPackage,
                                   {noRiders, accidentRiders, healthRiders, allRiders}));
    // Undoes the No set by the first rule once a group is chosen. With the tab not offered this
    // rule does not run and the No stands, whatever group is still stored.
    form.rule([select] { select(true); }).when(isNot(MyGlobals.RiderPackage, noRiders));
    addSum(RiderCode::ADB, Stepper_ADBRiderSumAssured_MC_324(), MyGlobals.ADB_SumAssured, 1000000,
           coversAccidents);
    addSum(RiderCode::ATPD, Stepper_ATPDRiderSumAssured_MC_325(), MyGlobals.ATPD_SumAssured, 1000000,
           coversAccidents);
    addSum(RiderCode::VXR, warns ? Stepper_VXRiderSumAssured_UR_MC_431() : Stepper_VXRiderSumAssured_MC_326(),
           MyGlobals.VX_SumAssured, basis::illnessWithoutMedical, coversHealth);
    addSum(RiderCode::KRB,
           warns ? Stepper_KRBRiderSumAssured_UR_MC_432() : Stepper_KRBRiderSumAssured_MC_327(),
           MyGlobals.KRB_SumAssured, basis::hospitalCareWithoutMedical, coversHealth);
    if (!warns) return;
    // The stepper asks for the warning at once; settling keeps it for as long as it applies.
    form.on(Operation::NML_Message, [&form] { form.write("errorMsg_txt", medicalNotice(form)); });
    form.warn("errorMsg_txt", coversHealth, [&form] { return medicalNotice(form); });
}

Riders riderPackageOn(const Sale& base) {
    const int term = longestRiderTerm(base);
    Riders riders;
    std::vector<std::string> payments;
    const auto add = [&](RiderCode code, double sum) {
        // A rider is paid for no longer than it lasts: 30 years of base premiums and a rider term
        // of 20 give 20.
        riders.add(lumpSumPremium(code, sum, base), std::min(base.payingTerm, term));
        payments.push_back(paymentOn(code, sum));
    };
    if (coversAccidents()) {
        add(RiderCode::ADB, MyGlobals.ADB_SumAssured);
        add(RiderCode::ATPD, MyGlobals.ATPD_SumAssured);
    }
    if (coversHealth()) {
        add(RiderCode::VXR, MyGlobals.VX_SumAssured);
        add(RiderCode::KRB, MyGlobals.KRB_SumAssured);
    }
    // Stored before the early return, so that dropping the last rider also renews the total.
    MyGlobals.TotalRiderPremium = riders.premium();
    if (payments.empty()) return riders;
    const double lastAge = MyGlobals.CurrentAge + term;
    riders.lines = {{"Riders until", ageText(lastAge)}};
    riders.benefits = benefitsUpTo(lastAge, payments);
    return riders;
}

// Speaks of four riders, so it has to change with the steppers above and the calls in
// riderPackageOn.
Section riderPackageFeature() {
    return {"Riders",
            "Lump sums on accidental death and disability, on critical illness and hospital care, or on all "
            "four. None may exceed the life cover. They are for entry ages up to " +
                plainText(oldestForRiders) + " and end by " + ageText(lastRiderAge) + "."};
}

}  // namespace kavozel
