/*
 * Builds the form of the family health plan. mvPage places the tooltips first because the rows
 * refer to them, then adds a tab for the plan and one for each member of family(), and last hands
 * familyQuote to the form. The rows use the same Member objects that the pricing reads, so an
 * input needs no copying between them.
 */
#include "health/mv.hpp"
#include "host/health/mv_family.hpp"
#include "host/health/mv_information.hpp"
#include "host/health/pages.hpp"
#include "host/kit/wording.hpp"
#include "pricing/basis.hpp"
#include "widgets/artwork.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

// The pop-up leaves it to the page to keep the pointer from what cannot be changed.
Popup& placeMemberCovers(Form& form) {
    // The proposer's riders are fixed at yes, in line with priceRiders, which charges the proposer
    // for both. The relatives start with none.
    MyGlobals.ATPD_Select_Self = MyGlobals.OPD_Select_Self = "Yes";
    for (const Relative& relative : relatives()) relative.atpd = relative.opd = "No";
    Popup& popup = form.place(PopUp_Select_FF_FamMem_mc_573());
    popup.onOpen = [](Element& panel) {
        for (const Relative& relative : relatives()) panel.child(relative.cover()).solid = true;
        // Children with this name ending react to the pointer only if they take clicks.
        for (const auto& child : panel.children()) {
            if (child->name.ends_with("_Select_mc")) child->enabled = child->takes == Takes::click;
        }
    };
    return popup;
}

// The options' names alone would not tell them apart.
Choice outPatientOptions() {
    Choice choice = PopUp_MV_OPD_Option_mc_540();
    // The pointer moves one allowance on for each option, so the table needs an entry for every
    // option, in the same order.
    const double* allowance = basis::outPatientAllowances;
    for (Option& option : choice.options)
        option.label = option.shown().text() + ": pays up to " + rupees(*allowance++) + " a year";
    return choice;
}

void addPlanTab(Form& form, const FamilyTips& tips) {
    // A payment option is always chosen here, so every move writes these two, and the row can show them.
    Slider payingTerm = MVHealth_SliderPPT_LP_MC_537();
    payingTerm.text = "PPT_txt";
    payingTerm.value = MyGlobals.PPT2;
    // The slider's name is captured by value because payingTerm is local to this function. The
    // form is captured by reference and must outlive the handler.
    form.on(Operation::reset_MV_PPT_PT, [&form, slider = instanceName(payingTerm.name)] {
        form.resetThumb(slider);
        MyGlobals.PPTThumbX = 0;
    });
    form.field("CurrentAge_txt");
    MyGlobals.ATPD_SA_Multi_Min = mv::leastAtpdMultiple;
    MyGlobals.ATPD_SA_Multi_Max = mv::largestAtpdMultiple;

    const Member& proposer = family().front();
    form.tab("Plan");
    form.slider("Proposer's age", proposer.age).opens(customerAge(proposer.openingAge));
    form.choice("Payment option", PopUpPremPayOpt_MV_MC_538()).opens(regularPay);
    form.slider("Premium-paying term", payingTerm).opens(30);
    form.term("Policy term", "PolicyTerm_txt");
    form.slider("Disability cover, in base premiums", MVHealth_Slider_ATPD_SAMulti_MC_539())
        .opens(100)
        .unit("times");
    form.choice("Out-patient option", outPatientOptions()).tip(tips.diagnostics).unit([] {
        return "up to " + rupees(outPatientAllowance());
    });
    // The popup is placed once, while the tab is built. A press of the button only opens it.
    form.button("Disability and out-patient riders", "MemberCovers_BTN", "Choose for each member",
                [&popup = placeMemberCovers(form)] { popup.open(); });
}

void addMemberTab(Form& form, const Member& member, const FamilyTips& tips) {
    // Hides a row while the member is not insured. It returns the row itself by reference, so
    // further settings can be chained to it. The member is also held by reference, which works
    // because the list of family() is static.
    const auto ifInsured = [&member](auto& row) -> auto& {
        return row.coveredBy("", [&member] { return !member.insured(); });
    };
    form.tab(member.label());
    // The proposer has no relative, so this tab leaves out the choice to insure and the age, which
    // is on the plan tab.
    if (const Relative* relative = member.relative) {
        form.choice("Insured", choiceOf(relative->stem + "_Select_txt", relative->insured, {"Yes", "No"}))
            .opens("No");
        ifInsured(form.slider("Age", member.age)).opens(member.openingAge);
    }
    ifInsured(form.stepper("Hospital cash", member.dailyCash)).opens(2000).unit([&member] {
        return rupees(member.dailyCash.mirror.get()) + " a day";
    });
    ifInsured(form.choice("Days a year", member.days))
        .opens(30)
        .tip(tips.hospitalRestoration)
        .unit([&member] { return "up to " + inWords(member.cashSum); });
    // Keeps the yearly sum that basePolicy prices in step with its two inputs: 2,000 a day for 30
    // days gives 60,000.
    form.on(member.sizeCashSum,
            [&member] { member.cashSum = member.dailyCash.mirror.get() * member.days.value.get(); });
    ifInsured(form.stepper("Surgery", member.surgicalSum)).opens(300000).tip(tips.surgicalRestoration);
    ifInsured(form.stepper("Critical illness", member.illnessSum)).opens(1000000).tip(tips.survivalPeriod);
}

}  // namespace

void mvPage(Form& form) {
    const FamilyTips tips = addFamilyInformation(form);
    addPlanTab(form, tips);
    for (const Member& member : family()) addMemberTab(form, member, tips);
    form.sell(familyQuote);
}

}  // namespace kavozel
