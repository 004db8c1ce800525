/*
 * Builds the controls with which a user picks how many years premiums are paid, one function for
 * each product. Most return a Choice of fixed terms, the others a Slider; some add a callback that
 * rates the sale again by the term in MyGlobals.PPT2. Each control takes its name from __func__,
 * so renaming a function renames its control as well.
 */
#include "eligibility/other_pickers.hpp"

#include "eligibility/term_picker.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// The label is the same for every product, but the years behind it are not: 10 unless the caller
// says otherwise, as QD does with 12.
Option regularPay(const std::string& prefix, std::string handler, int years = 10) {
    return termOption(prefix + "PPT_Reg_MC", std::move(handler), "Regular Pay", years);
}

// Reads the globals when a slider is built, so MinPPT and MaxPPT must be set before that.
Range hostBounds() { return between(MyGlobals.MinPPT, MyGlobals.MaxPPT); }

}  // namespace

Choice EC_DLV_PPT_mc_1339() {
    const Option till60 = termOption("DLVPPT_TA60Pay_MC", "TA60PayClick", payTill60, [] {
        // Worked out when the option asks for it, not when the picker is built, so it follows the
        // current age. At 30 it gives 60 - 30 = 30 years; at 10 the difference is 50 and the limit
        // of 45 applies.
        return smaller(longestTill60, payTillAge - MyGlobals.CurrentAge);
    });
    return termPicker(__func__, {payFor(5, "DLV"), payFor(10, "DLV"), payFor(12, "DLV"), till60,
                                 regularPay("DLV", "RegPayClick"), singlePay("DLV")});
}

Choice EC_QD_PPT_mc_1349() {
    return termPicker(__func__, {payFor(5), payFor(10), payFor(12), regularPay("", "RegClick", 12)});
}

Choice EC_HMW_PPT_mc_1369() { return termPicker(__func__, {payFor(5), payFor(10)}); }

Choice EC_QNP_PPT_mc_1340() {
    return termPicker(__func__, {payFor(5, "TovraPlus"), payFor(10, "TovraPlus"), payFor(12, "TovraPlus"),
                                 regularPay("TovraPlus", "RegClick")});
}

Choice EC_QN_PPT_mc_1341() {
    return termPicker(__func__, {payFor(5, "Tovra"), payFor(10, "Tovra"), payFor(12, "Tovra")});
}

Choice EC_eXW_PPT_mc_1338() {
    return termPicker(
        __func__, {payFor(5, "eXW"), payFor(10, "eXW"), regularPay("eXW", "RegPayClick"), singlePay("eXW")});
}

Choice EC_CV_PPT_mc_1361() {
    return termPicker(__func__, {payFor(5), payFor(6), payFor(7), payFor(8), payFor(9), payFor(10),
                                 payFor(11), payFor12To40(), singlePay()});
}

Choice EC_CL_PPT_mc_1362() { return termPicker(__func__, {payFor(7), payFor(10), payFor(15), payFor(20)}); }

Choice EC_BT_PPT_mc_1364() { return termPicker(__func__, {payFor(5), payFor(7), payFor(20), singlePay()}); }

Choice EC_BD_PPT_mc_1363() { return termPicker(__func__, {payFor(7), payFor(10), singlePay()}); }

Choice EC_TRN_PPT_mc_1368() {
    // The rating follows the term: a PPT2 of 7 is below 8 and rates Low at 25 percent, while 10
    // rates Medium at 100.
    return termPicker(__func__, {payFor(7), payFor(10)}, [](HostScreen& host) {
        rate(host, MyGlobals.PPT2 < higherRatingFrom ? lowRating : mediumRating);
    });
}

Choice EC_Kinetra_PPT_mc_1381() {
    return termPicker(__func__, {payFor(5), payFor(10), payFor(11), payFor(12),
                                 termOption("PPT_12Plus_Pay_MC", "Pay12Plus_Click", "12+ Pay", 12)});
}

Choice EC_GLM_PPT_mc_1360() {
    Choice choice{.name = __func__,
                  .text = "PPT_txt",
                  .value = MyGlobals.GLM_TypePlan,
                  .options = {{"GLM_ILA_MC", "GLM_ILAClick", "Immediate Life Annuity"},
                              {"GLM_Return_MC", "GLM_ReturnClick", "Immediate Life Annuity with ROP"},
                              {"GLM_Deferred_MC", "GLM_DeferredClick",
                               "Deferred Life Annuity with ROP 1-10 yrs", "Deferred Life Annuity with ROP"}}};
    // All three plans are annuities bought with one premium, so they share one action.
    for (Option& option : choice.options) option.action = showSinglePremiumHint;
    return choice;
}

Slider EC_HTPen_PPT_mc_1353() {
    return termSlider(__func__, between(5, 12), [](HostScreen& host) {
        showRating(host, MyGlobals.PPT2 >= higherRatingFrom ? highRating : Rating{"Low", 0});
    });
}

Slider EC_RaptaSliderPPT_MC_1345() {
    Slider slider = termSlider(__func__, hostBounds());
    // Keeps a copy of the usual format before replacing it. Calling slider.format from inside the
    // new one would recurse without end. At 13 the text is "13+ Pay"; other terms go to the usual
    // format.
    slider.format = [usual = slider.format](double years) {
        return years == raptaTerms.longest ? plainText(years) + "+ Pay" : usual(years);
    };
    return slider;
}

Slider EC_DLVSliderPPT_MC_1366() {
    return termSlider(__func__, hostBounds(), [](HostScreen& host) {
        // Without bounds the term is not a number, and passes neither test.
        if (MyGlobals.PPT2 < higherRatingFrom) showRating(host, lowRating);
        if (MyGlobals.PPT2 >= higherRatingFrom) showRating(host, mediumRating);
    });
}

Slider EC_KVTSliderPPT_MC_1343() {
    return termSlider(__func__, hostBounds(), [](HostScreen& host) {
        // A long name outside the list, such as that of the income option, leaves the rating as it
        // was.
        for (const char* name : kvtRatedHigh) {
            if (MyGlobals.ProductNameL == name) showRating(host, highRating);
        }
    });
}

}  // namespace kavozel
