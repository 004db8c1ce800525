#include "savings/ors.hpp"

#include "display/clock.hpp"
#include "record/my_globals.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

// The plan is sold only in these pairs. Each has a button in the horizon sets and one in the term sets.
struct Offer {
    TermPair terms;
    const char* horizonButton;
    const char* termButton;
};

constexpr Offer pay5For15{{5, 15}, "Yr6", "Yr5"};
constexpr Offer pay5For20{{5, 20}, "Yr6A", "Yr5A"};
constexpr Offer pay6For15{{6, 15}, "Yr7", "Yr6"};
constexpr Offer pay8For18{{8, 18}, "Yr9", "Yr8"};
constexpr Offer pay12For25{{12, 25}, "Yr13", "Yr12"};

using Offers = std::initializer_list<Offer>;
constexpr Offers fivePairs = {pay5For15, pay5For20, pay6For15, pay8For18, pay12For25};
constexpr Offers threePairs = {pay5For20, pay8For18, pay12For25};
constexpr Offers twoPairs = {pay8For18, pay12For25};

Action storesTerms(TermPair terms, const char* yearField, Action then) {
    return [terms, yearField, then = std::move(then), year = currentYear()](HostScreen& host) {
        MyGlobals.PPT = terms.paying;
        MyGlobals.PolicyTerm = terms.policy;
        resetProposerAge();
        host.write(yearField, year + terms.paying + 1);
        if (then) then(host);
    };
}

Choice horizonSet(std::string name, Offers offers) {
    Choice choice{.name = std::move(name), .marks = true, .text = "Horizon_txt"};
    for (const Offer& offer : offers) {
        const TermPair terms = offer.terms;
        const auto storeHorizon = [terms](HostScreen&) { MyGlobals.Horizon = terms.paying; };
        choice.options.push_back(optionNamed(offer.horizonButton, orsHorizonText(terms),
                                             storesTerms(terms, horizonYearField, storeHorizon)));
    }
    return choice;
}

Choice termSet(std::string name, Offers offers, const Action& then = {}) {
    Choice choice{.name = std::move(name), .marks = true, .text = "PolicyTerm_txt"};
    for (const Offer& offer : offers) {
        choice.options.push_back(optionNamed(offer.termButton, offer.terms.text(),
                                             storesTerms(offer.terms, orsTermYearField, then)));
    }
    return choice;
}

}  // namespace

std::string orsHorizonText(TermPair terms) {
    return plainText(terms.paying + 1) + " Years, " + terms.shortText();
}

Slider SliderInsuredAgeORS_mc_795() { return entryAgeSlider(__func__, MyGlobals.Min_Age, 60); }

Slider ORS_SliderProposerAge_mc_801() {
    return proposerAgeSlider(__func__, spanning(18, MyGlobals.ProposerMaxAge));
}

Stepper SliderAnnualiserORS_mc_813() {
    return {.name = __func__,
            .holds = true,
            .text = "Annualiser_Premium_txt",
            .step = 1000,
            .floor = leastOrsPremium};
}

Choice PopUpHorizonORS2_mc_798() { return horizonSet(__func__, fivePairs); }

Choice PopUpHorizonORS3_mc_799() { return horizonSet(__func__, threePairs); }

Choice PopUpHorizonORS_mc_800() { return horizonSet(__func__, twoPairs); }

Choice PopUpPolicyTermORS2_mc_817() { return termSet(__func__, fivePairs, clears({"ErrorMsg_Text"})); }

Choice PopUpPolicyTermORS3_mc_818() { return termSet(__func__, threePairs, clears({"ErrorMsg_Text"})); }

Choice PopUpPolicyTermORS_mc_819() { return termSet(__func__, twoPairs); }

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
