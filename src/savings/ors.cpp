/*
 * Builds the popups, sliders and panels of a plan sold in fixed pairs of paying and policy term.
 * The horizon sets and the term sets run over the same lists of pairs and differ in button names,
 * text and year field. A choice in either goes through storesTerms, which puts both terms into
 * MyGlobals and resets the proposer's age. Widgets take their names from __func__, so renaming a
 * function renames its widget.
 */
#include "savings/ors.hpp"

#include "display/clock.hpp"
#include "record/my_globals.hpp"
#include "savings/ors_rules.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

// Each pair has a button in the horizon sets and one in the term sets.
struct Buttons {
    const char* horizon;
    const char* term;
};

// The paying term alone would not tell the buttons apart: 5/15 and 5/20 share it, so the second
// takes an A. The last line also catches an unlisted pair, so a new pair needs a test of its own
// above it.
Buttons buttonsOf(TermPair pair) {
    const auto is = [pair](TermPair other) {
        return other.paying == pair.paying && other.policy == pair.policy;
    };
    if (is(ors::pay5For15)) return {"Yr6", "Yr5"};
    if (is(ors::pay5For20)) return {"Yr6A", "Yr5A"};
    if (is(ors::pay6For15)) return {"Yr7", "Yr6"};
    if (is(ors::pay8For18)) return {"Yr9", "Yr8"};
    return {"Yr13", "Yr12"};
}

using Offers = std::span<const TermPair>;

// The year is read when the set is built, not on the click: built in 2030, a paying term of 5
// writes 2030 + 5 + 1 = 2036.
Action storesTerms(TermPair terms, const char* yearField, Action then) {
    return [terms, yearField, then = std::move(then), year = currentYear()](HostScreen& host) {
        MyGlobals.PPT = terms.paying;
        MyGlobals.PolicyTerm = terms.policy;
        resetProposerAge();
        host.write(yearField, year + terms.paying + 1);
        // By default termSet passes an empty action, hence the test.
        if (then) then(host);
    };
}

Choice horizonSet(std::string name, Offers offers) {
    Choice choice{.name = std::move(name), .marks = true, .text = "Horizon_txt"};
    for (const TermPair terms : offers) {
        const auto storeHorizon = [terms](HostScreen&) { MyGlobals.Horizon = terms.paying; };
        choice.options.push_back(optionNamed(buttonsOf(terms).horizon, orsHorizonText(terms),
                                             storesTerms(terms, horizonYearField, storeHorizon)));
    }
    return choice;
}

// Every option gets its own copy of then, as storesTerms takes it by value.
Choice termSet(std::string name, Offers offers, const Action& then = {}) {
    Choice choice{.name = std::move(name), .marks = true, .text = "PolicyTerm_txt"};
    for (const TermPair terms : offers) {
        choice.options.push_back(
            optionNamed(buttonsOf(terms).term, terms.text(), storesTerms(terms, orsTermYearField, then)));
    }
    return choice;
}

}  // namespace

std::string orsHorizonText(TermPair terms) {
    return plainText(terms.paying + 1) + " Years, " + terms.shortText();
}

Slider SliderInsuredAgeORS_mc_795() { return entryAgeSlider(__func__, MyGlobals.Min_Age, ors::oldest); }

Slider ORS_SliderProposerAge_mc_801() {
    return proposerAgeSlider(__func__, spanning(18, MyGlobals.ProposerMaxAge));
}

Stepper SliderAnnualiserORS_mc_813() {
    return {.name = __func__,
            .holds = true,
            .text = "Annualiser_Premium_txt",
            .step = 1000,
            .floor = ors::leastPremium};
}

Choice PopUpHorizonORS2_mc_798() { return horizonSet(__func__, ors::everyPair); }

Choice PopUpHorizonORS3_mc_799() { return horizonSet(__func__, ors::infantPairs); }

Choice PopUpHorizonORS_mc_800() { return horizonSet(__func__, ors::laterPairs); }

Choice PopUpPolicyTermORS2_mc_817() { return termSet(__func__, ors::everyPair, clears({"ErrorMsg_Text"})); }

Choice PopUpPolicyTermORS3_mc_818() { return termSet(__func__, ors::infantPairs, clears({"ErrorMsg_Text"})); }

Choice PopUpPolicyTermORS_mc_819() { return termSet(__func__, ors::laterPairs); }

// The addl choice leaves ErrorMsg_Text alone, the field named for the pick's messages; the other
// two clear it together with the age message.
Choice PopUpRiderTermORS_MC_814() {
    const RiderPickPopup pick{
        .name = __func__, .messageField = "ErrorMsg_Text", .addlTitle = bracketedAddlTitle};
    const Action clearBoth = clears({"ErrorMsg_Text", "TermRiderAgeMsg_txt"});
    return pick.offering(
        {pick.wopp(clearBoth), pick.addl(clears({"TermRiderAgeMsg_txt"})), pick.none(clearBoth)});
}

Info ORS_DisclaimerPop_MC_808() {
    return {__func__, "ORS_DiscClose_MC", numberedPages("ORS_Disc", "Disc", 4)};
}

Info ORS_KeyFeaturesPop_MC_142() { return {__func__, "ORS_KeyClose_MC"}; }

Info ORS_TermsPop_MC_810() { return {__func__, "ORS_TermsClose_MC"}; }

}  // namespace kavozel
