/*
 * Builds the term widgets of the savings products, either a Choice of fixed terms through
 * termPicker or a Slider over a range of years through termSlider. Choosing an option first stores
 * its years in MyGlobals.PPT2 and only then runs the product's callback, which is why rateByTerm
 * can read the new term there. Where a product passes no callback, its options leave the category
 * and the factor as they were. Widgets are named through `__func__`, so renaming one of these
 * functions also renames its widget.
 */
#include "eligibility/savings_pickers.hpp"

#include "eligibility/term_picker.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// The usual option under the two other ways of naming it.
Option horizon(int years) {
    // Label, stored years and multiplier stay those of payFor: horizon(8) still reads "8 Pay", but
    // sits on button Yr8_MC with handler Hor8Click.
    Option option = payFor(years);
    option.button = "Yr" + plainText(years) + "_MC";
    option.handler = "Hor" + plainText(years) + "Click";
    return option;
}

Option namedInFull(int years) {
    Option option = payFor(years);
    // The button keeps its usual name, so namedInFull(8) pairs PPT_8Pay_MC with PPT_8PayClick.
    option.handler = "PPT_" + plainText(years) + "PayClick";
    return option;
}

void showMediumWithCondition(HostScreen& host) {
    // showRating stores the factor but leaves MyGlobals.Category untouched, unlike rate.
    showRating(host, mediumRating);
    resetTtiCondition(host);
}

// Must run after the option's own action, because it rates whatever PPT2 holds. A single payment
// is stored as one year and tested first, so it gets mediumRating whatever `higher` is.
void rateByTerm(HostScreen& host, Rating higher) {
    const double years = MyGlobals.PPT2;
    rate(host, years == 1 ? mediumRating : years < higherRatingFrom ? lowRating : higher);
}

}  // namespace

Choice EC_ORS_PPT_mc_1348() {
    return termPicker(__func__, {horizon(8), horizon(12)}, showMediumWithCondition);
}

Choice EC_HTS_DefI_PPT_mc_1367() {
    return termPicker(__func__, {payFor(5), payFor(7), payFor(10), payFor(12)});
}

Choice EC_HT_PPT_mc_1356() {
    return termPicker(__func__, {payFor(5), payFor(7), payFor(8), payFor(10), payFor(12)},
                      [](HostScreen& host) {
                          rateByTerm(host, mediumRating);
                          resetTtiCondition(host);
                          // Overwritten separately, since resetTtiCondition changes only the
                          // element on the screen.
                          MyGlobals.HTP_TTI_Condition = "";
                      });
}

Choice EC_AMB_PPT_mc_1359() { return termPicker(__func__, {horizon(5), horizon(12)}); }

Choice EC_TDWL_PPT_mc_1358() { return termPicker(__func__, {horizon(8), horizon(12)}); }

Choice EC_STMK_PPT_mc_1342() {
    return termPicker(__func__, {payFor(5), payFor(6), payFor(10), payFor(12), singlePay()});
}

Choice EC_STMK_End_PPT_mc_1352() {
    // Unlike every other single premium, this one counts for more, so the hint, which says 2%, is not shown.
    const Option single =
        followedBy(termOption("PPT_Single_MC", "SingPayClick", "Single Pay", 1, endowmentSinglePayMultiplier),
                   clearRiderPremiums);
    return termPicker(__func__, {payFor(5), payFor(6), payFor(10), payFor(12), single},
                      [](HostScreen& host) { rateByTerm(host, raisedMediumRating); });
}

Choice EC_STMK_Inc_PPT_mc_1354() {
    return termPicker(__func__, {payFor(6), payFor(7), payFor(8), payFor(9), payFor(10), payFor(12)},
                      [](HostScreen& host) {
                          // The rating here does not depend on the term, so PPT2 is not consulted.
                          rate(host, lowRating);
                          resetTtiCondition(host);
                      });
}

Choice EC_STMK_WOL_PPT_mc_1355() {
    return termPicker(
        __func__,
        {singlePay(), payFor(5), payFor(6), payFor(8), payFor(9), payFor(10), payFor(11), payFor(12)},
        [](HostScreen& host) { rateByTerm(host, mediumRating); });
}

Choice EC_RTY_PPT_mc_1350() {
    return termPicker(__func__, {namedInFull(8), namedInFull(10), namedInFull(12)});
}

Choice EC_OSK_PPT_mc_1351() {
    return termPicker(__func__, {namedInFull(6), namedInFull(8), namedInFull(15)});
}

Choice EC_LQM_PPT_mc_1346() { return termPicker(__func__, {payFor(7), payFor(10), payFor(12)}); }

Choice EC_iLQM_PPT_mc_1380() {
    // payFor12To40 stands in place of payFor(12) and cannot be listed beside it, as both use the
    // button PPT_12Pay_MC and the handler Pay12Click.
    return termPicker(__func__, {payFor(5), payFor(6), payFor(7), payFor(8), payFor(9), payFor(10),
                                 payFor(11), payFor12To40()});
}

Slider EC_HTP_PPT_mc_1357() {
    // Runs on each move and sets the factor alone; the category is neither shown nor stored.
    return termSlider(__func__, between(5, 12),
                      [](HostScreen&) { MyGlobals.EC_Factor = raisedMediumRating.factor; });
}

Slider EC_HTS_PPT_mc_1370() { return termSlider(__func__, between(5, 12)); }

Slider EC_QLN_RP_PPT_mc_1365() { return termSlider(__func__, between(10, 30)); }

Slider EC_PLM_PPT_mc_1347() { return termSlider(__func__, between(5, 15), showMediumWithCondition); }

}  // namespace kavozel
