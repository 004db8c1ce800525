/*
 * Builds the widgets of a plan whose bonus can be tied to a special day and month, and the dialog
 * for tax and interest rates. The pay option decides how the rest behaves: it shows or hides a
 * part of the page, and under regular pay the paying-term slider drives the policy term. The rate
 * dialog checks both entries, stores them in MyGlobals and jumps to the illustration.
 */
#include "savings/qln.hpp"

#include "record/my_globals.hpp"
#include "savings/qln_rules.hpp"
#include "savings/special_date.hpp"
#include "widgets/artwork.hpp"
#include "widgets/pay_option.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {
namespace {

// Only the pointer is kept, so notice must be a literal or live as long as the action. Both bonus
// types write this field, so the later choice replaces what the earlier one left there.
Action notes(const char* notice) {
    return [notice](HostScreen& host) { host.write("DCB_Text", notice); };
}

// Both ends count as valid, and a NaN fails the comparisons, so it is refused too.
bool isPercentage(double rate) { return rate >= 0 && rate <= 100; }

// The click handler keeps pointers and a reference to elements of the panel, so these must stay at
// their addresses while later ones are added and for as long as the button can be clicked.
void setUpRateEntry(Element& panel, HostScreen& host) {
    const double width = panel.rect.width - 2 * dialogMargin;
    const auto addRate = [&](double y, const char* label, const char* name, int opening) {
        constexpr double fieldWidth = 140;
        panel.add({dialogMargin, y, width - fieldWidth, targetSize}, theme::body, label);
        Element& entry = addEntry(panel, name, {dialogMargin + width - fieldWidth, y, fieldWidth, targetSize},
                                  "0123456789.", 10);
        entry.text = plainText(opening);
        return &entry;
    };
    const Element* tax = addRate(dialogTop, "Tax on bonuses and interest, %", "TaxRate_txt", openingTaxRate);
    const Element* interest = addRate(dialogTop + 56, "Interest on bonuses deposited, % a year",
                                      "InterestRate_txt", openingInterestRate);
    Element& message =
        panel.add({dialogMargin, dialogTop + 112, width, targetSize}, theme::notice).named("Message_txt");
    message.visible = false;

    const Rect button{dialogMargin, dialogTop + 168, width, 52};
    addButton(panel, "Submit_BTN", button, "View illustration", theme::primaryButton)
        .onClick("SubmitClick", [&host, &message, tax, interest] {
            const double taxRate = toNumber(tax->text);
            const double interestRate = toNumber(interest->text);
            const bool refused = !isPercentage(taxRate) || !isPercentage(interestRate);
            message.visible = refused;
            message.text = refused ? "Enter each rate as a number from 0 to 100." : "";
            // Leaving here keeps both stored rates as they were: with 30 and 150 entered, neither
            // is taken over.
            if (refused) return;
            MyGlobals.Tax_Sec_37 = taxRate;
            MyGlobals.Interest_Rate = interestRate;
            host.hide("Int_Tax_Amt_Change_mc");
            host.jump("QLN07BI2");
        });
}

}  // namespace

Choice PopUpPremPayOpt_QLN_MC_837() {
    Choice choice = payOptionChoice(
        __func__,
        {Operation::QLN_SinglePay_Select, Operation::QLN_LimitedPay_Select, Operation::QLN_RegularPay_Select},
        MyGlobals.QLN_PPT);
    for (Option& option : choice.options) {
        // The wrapper holds the action it replaces. Showing or hiding comes first, so it goes by
        // PlanOption as it stands before select runs.
        option.action = [select = option.action](HostScreen& host) {
            host.show("Hide_SA_I_SA_II_mc", MyGlobals.PlanOption != singlePay);
            select(host);
        };
    }
    return choice;
}

Choice QLN_PopUpOptions_mc_841() {
    return {.name = __func__,
            .text = "WhichOption_txt",
            .value = MyGlobals.QLN_Bonus_Option,
            .options = {{"Option1_MC", "Option1Click", "Cash Bonus"},
                        {"Option2_MC", "Option2Click", "Accumulated Cash Bonus"}}};
}

// Code that tests CashBonus_Type must look for Discounted, not for the DCB on the button.
Choice QLN_PopUp_CashBonus_Type_mc_842() {
    return {.name = __func__,
            .text = "CashBonus_Type_txt",
            .value = MyGlobals.CashBonus_Type,
            .options = {
                {.button = "Option1_MC", .handler = "Option1Click", .shown = "Original", .action = notes("")},
                {.button = "Option2_MC",
                 .handler = "Option2Click",
                 .shown = "DCB",
                 .stored = "Discounted",
                 .label = "Discounted cash bonus (DCB)",
                 .action = notes("In case your special date under DCB option is before policy issuance date "
                                 "then revised special date will be next day of policy issuance date.")}}};
}

Slider SliderPPTQLN_mc_838() {
    Slider slider = payingTermSlider(__func__, [](HostScreen& host, Drag drag) {
        // Only regular pay ties the policy term to the paying term: dragged to 12, it restarts the
        // policy term at 12.
        if (MyGlobals.PlanOption == regularPay) restartPolicyTerm(host, drag.value);
    });
    slider.range = between(MyGlobals.PPT_Min, MyGlobals.PPT_Max);
    return slider;
}

Slider SliderQLN_DD_mc_843() { return specialDaySlider(__func__, Operation::check_Val_SP_Date_QLN); }

Slider SliderQLN_MM_mc_844() { return specialMonthSlider(__func__, Operation::check_Val_SP_Date_QLN); }

Stepper Stepper_QLN_Premium_MC_840() {
    return {.name = __func__, .text = "PLM_Premium_txt", .step = 10000, .floor = qln::leastPremium};
}

Dialog Int_Tax_Amt_Change_mc_852() {
    return {
        .name = __func__, .title = "Tax and interest", .width = 560, .height = 336, .setup = setUpRateEntry};
}

// The close button has a PLM name and the pages have ORS names, so a renaming there reaches this
// panel too.
Info QLN_DisclaimerPop_MC_846() {
    return {__func__, "PLM_DiscClose_MC", numberedPages("ORS_Disc", "Disc", 4)};
}

Info QLN_KeyFeaturesPop_MC_835() { return {__func__, "PLM_KeyClose_MC"}; }

Info QLN_TermsPop_MC_847() { return {__func__, "PLM_TermsClose_MC"}; }

Info QLN_PopUp_mc_50() { return {__func__, "Close_MC"}; }

}  // namespace kavozel
