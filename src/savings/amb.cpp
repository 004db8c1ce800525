/*
 * Describes the age slider, term and income choices, rider sum stepper and info panel of one
 * savings plan. The plan offers two pairs of paying and policy term, and two pop-ups offer the
 * same pairs, one by paying term and one by horizon. Each option carries a refusal that checks the
 * age, and for the horizon also the rider, and returns the message to show or an empty string
 * where the pair is allowed.
 */
#include "savings/amb.hpp"

#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/rider_pick.hpp"
#include "widgets/term_rider_rules.hpp"

namespace kavozel {
namespace {

using Refusal = std::function<std::string()>;

std::string age() { return MyGlobals.CurrentAge.text(); }
bool tooYoungForShortPair() { return MyGlobals.CurrentAge < amb::youngestForShortPair; }
bool withAddl() { return MyGlobals.RiderWhich == accidentalRider; }

// Names the long pair, as that is the one left to an age below youngestForShortPair.
std::string shortPairRefusal() {
    return tooYoungForShortPair()
               ? "For Age " + age() + " years, you can select only<br>" + amb::longPair.text()
               : "";
}

// Refuses ages above oldestForLongPair up to and including amb::oldest, which is where the age
// slider ends.
std::string longPairRefusal() {
    const bool refused = MyGlobals.CurrentAge > amb::oldestForLongPair && MyGlobals.CurrentAge <= amb::oldest;
    return refused ? "For Age " + age() + " you can select only<br>" + amb::shortPair.text() : "";
}

// The accident rider's limit is tested first and has its own message; the age limit of the pair
// itself applies with or without that rider.
std::string shortHorizonRefusal() {
    if (withAddl() && MyGlobals.CurrentAge > amb::oldestWithAccidentRiderOnShortPair)
        return "ADDL Rider is not allowed for Age " + age() + " years and<br>" +
               plainText(amb::shortPair.paying) + " Pay " + plainText(amb::shortPair.policy) + " Years Term";
    return tooYoungForShortPair()
               ? amb::shortPair.text() + ", Term option not allowed for Age " + age() + " years"
               : "";
}

// Here the pair's own limit goes first: an age that is too high for the long pair gets that
// message even with the accident rider chosen. The rider's lower and upper ages count only once
// the pair is allowed.
std::string longHorizonRefusal() {
    if (std::string refusal = longPairRefusal(); !refusal.empty()) return refusal;
    const bool refused = withAddl() && (MyGlobals.CurrentAge < amb::youngestWithAccidentRider ||
                                        MyGlobals.CurrentAge > amb::oldestWithAccidentRiderOnLongPair);
    return refused ? "ADDL Rider is not allowed for Age " + age() + " and<br>" + amb::longPair.text() : "";
}

// A pair whose button is named after one of its terms, which also goes into a text field and `stored`.
Option pairOption(TermPair pair, int years, const char* text, FieldRef stored, Refusal refusal) {
    // Captures by copy, because the action runs when the option is picked, long after this call.
    // It clears any earlier refusal from the message field and sets PPT from the pair even when
    // the button is named after the policy term; resetProposerAge() comes last, once the new PPT
    // is in the record.
    Option option = optionNamed(yearStem(years), pair.text(), [=](HostScreen& host) {
        host.write("AgeRange_Text", "");
        host.write(text, years);
        stored.set(years);
        MyGlobals.PPT = pair.paying;
        resetProposerAge();
    });
    option.refusal = std::move(refusal);
    return option;
}

// Passes no field of its own to store in, as the shared action already puts the paying term into
// PPT.
Option byPayingTerm(TermPair pair, Refusal refusal) {
    return pairOption(pair, pair.paying, "PPT_txt", {}, std::move(refusal));
}

// Writes the policy term to the screen and to Horizon, while PPT still takes the pair's paying
// term.
Option byHorizon(TermPair pair, Refusal refusal) {
    return pairOption(pair, pair.policy, "Horizon_txt", MyGlobals.Horizon, std::move(refusal));
}

Option incomePeriod(int years) {
    Option option = optionNamed(yearStem(years), years);
    // Only the label gets the word "years"; the option itself is made from the bare number.
    option.label = plainText(years) + " years";
    return option;
}

// Both income pop-ups are tied to MyGlobals.IP, so they set the same choice and differ just in
// name and text field.
Choice incomePeriods(std::string name, std::string text) {
    return {.name = std::move(name),
            .marks = true,
            .text = std::move(text),
            .value = MyGlobals.IP,
            .options = {incomePeriod(amb::shorterIncome), incomePeriod(amb::longerIncome)}};
}

}  // namespace

Slider SliderInsuredAgeAMB_mc_603() { return entryAgeSlider(__func__, amb::youngest, amb::oldest); }

Choice PopUpPaymentTermOpt_mc_658() {
    return {.name = __func__,
            .marks = true,
            .text = "PPTDisplay_txt",
            .messageField = "AgeRange_Text",
            .options = {byPayingTerm(amb::shortPair, shortPairRefusal),
                        byPayingTerm(amb::longPair, longPairRefusal)}};
}

Choice PopUpHorizonOpt2_mc_622() {
    return {.name = __func__,
            .marks = true,
            .text = "HorizonDisplay_txt",
            .messageField = "AgeRange_Text",
            .options = {byHorizon(amb::shortPair, shortHorizonRefusal),
                        byHorizon(amb::longPair, longHorizonRefusal)}};
}

Choice IncomeTerm_mc_627() { return incomePeriods(__func__, "IncomeTerm_txt"); }

Choice GoalLove_PopUpHorizonOpt2_mc_659() { return incomePeriods(__func__, "IP_txt"); }

// The ceiling comes from the record's TermRider_SAMax, while the step and floor are fixed by the
// term rider's rules.
Stepper Stepper_TermRiderSumAssured2_MC_631() {
    return {.name = __func__,
            .text = "Rider_SumAssured_txt",
            .step = term_rider::sumStep,
            .floor = term_rider::leastSum,
            .ceiling = MyGlobals.TermRider_SAMax};
}

Info AMB_KeyFeaturesPop_MC_140() { return {__func__, "AMB_KeyClose_MC"}; }

}  // namespace kavozel
