/*
 * Builds the widgets of a plan whose cover runs to a chosen age. Choosing that age fixes the
 * policy term, and choosing a paying term fixes how old the proposer may be. The cover-age and
 * rider popups share ADDL_70yrMax_txt: each looks at the other's stored choice, so the warning can
 * appear whichever of the two is made last.
 */
#include "savings/osk.hpp"

#include "record/my_globals.hpp"
#include "savings/osk_rules.hpp"
#include "savings/term_pair.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

const std::string riderEndsEarly =
    "ADDL rider coverage is available only up to age " + plainText(osk::lastAccidentAge);

// The policy term is worked out on the click from the age then held: cover to 85, chosen at 40,
// gives 45 years.
Option coverAge(const std::string& stem, int age, Action warn) {
    return {.button = stem + "_MC",
            .handler = stem + "Click",
            .shown = plainText(age) + " Years",
            .stored = age,
            .action = [age, warn = std::move(warn)](HostScreen& host) {
                MyGlobals.OSK_PT = age - MyGlobals.CurrentAge;
                host.write("OSK_PolicyTerm_txt", MyGlobals.OSK_PT);
                warn(host);
            }};
}

Option payingTerm(int years) {
    const std::string stem = "OSK_PPT_" + plainText(years) + "Pay";
    return {.button = stem + "_MC",
            .handler = stem + "Click",
            .shown = plainText(years) + " Pay",
            .stored = years,
            .action = [years](HostScreen&) {
                // The longer the premiums run, the younger the proposer must be at the start: 6, 8
                // and 15 years give limits of 59, 57 and 50. The limit is stored before the age is
                // reset.
                MyGlobals.ProposerMaxAge = osk::proposerAgeWhenPaid - years;
                resetProposerAge();
            }};
}

}  // namespace

Choice PopUpOSK_CoverAge_mc_1314() {
    const auto warn = [](HostScreen& host) {
        if (MyGlobals.RiderWhich == accidentalRider) host.write("ADDL_70yrMax_txt", riderEndsEarly);
    };
    return {.name = __func__,
            .marks = true,
            .text = "OSK_CoverAge_txt",
            .value = MyGlobals.OSK_CoverAge,
            .options = {coverAge("OSK_CoverAge01", osk::coverAges[0], clears({"ADDL_70yrMax_txt"})),
                        coverAge("OSK_CoverAge02", osk::coverAges[1], warn)}};
}

Choice PopUpOSK_PPT_mc_1315() {
    return {.name = __func__,
            .marks = true,
            .text = "OSK_PPT_txt",
            .value = MyGlobals.OSK_PPT,
            .options = {payingTerm(osk::payingTerms[0]), payingTerm(osk::payingTerms[1]),
                        payingTerm(osk::payingTerms[2])}};
}

Choice PopUpOSK_Rider_mc_1313() {
    const RiderPickPopup pick{.name = __func__, .addlTitle = bracketedAddlTitle};
    const Action clearAll = clears({"errorMsg_txt", "TermRiderAgeMsg_txt", "ADDL_70yrMax_txt"});
    // The comparison is strict, so cover that ends exactly at the rider's last age brings no
    // warning.
    const auto warn = [](HostScreen& host) {
        host.write("TermRiderAgeMsg_txt", "");
        host.write("ADDL_70yrMax_txt", MyGlobals.OSK_CoverAge > osk::lastAccidentAge ? riderEndsEarly : "");
    };
    return pick.offering({pick.wopp(clearAll), pick.addl(warn), pick.none(clearAll)});
}

Stepper SliderOSK_Budget_mc_1311() {
    return {
        .name = __func__, .text = "OSK_PremuimBudget", .step = osk::premiumStep, .floor = osk::leastPremium};
}

// Step and floor are equal, so steps up from the floor stay on multiples of 100000.
Stepper SliderOSK_SumAssured_mc_1307() {
    return {.name = __func__, .text = "OSK_SumAssured_txt", .step = osk::leastSum, .floor = osk::leastSum};
}

Info OSK_DisclaimerPop_MC_1318() {
    return {__func__, "OSK_DiscClose_MC", numberedPages("OSK_Disc", "Disc", 3)};
}

Info OSK_KeyFeaturesPop_MC_150() { return {__func__, "OSK_KeyClose_MC"}; }

Info OSK_TermsPop_MC_1319() { return {__func__, "OSK_TermsClose_MC"}; }

}  // namespace kavozel
