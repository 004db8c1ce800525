#include "health/mv.hpp"
#include "host/health/mv_family.hpp"
#include "host/health/pages.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "widgets/artwork.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

Article keyFeatures() {
    return {"Key features",
            {{"One policy for the family",
              "For a proposer and a spouse of 18 to 65, and up to three children under 18. It lasts 30 years "
              "or more, and no member's cover or premium goes on beyond " +
                  ageText(lastHealthCoverAge) + "."},
             {"Three cash benefits for each member",
              "₹ 500 to ₹ 20,000 for each day in hospital, for up to 15, 30, 45 or 60 days a year; ₹ 1 lakh "
              "to ₹ 10 lakh on surgery; and ₹ 1 lakh to ₹ 2.5 crore on a critical illness."},
             {"Accidental total and permanent disability (ATPD)",
              "The proposer is covered for 50 to 200 base premiums. The spouse, and children from " +
                  ageText(youngestWithAtpd) +
                  ", can be covered for five, and at least ₹ 1 lakh. No cover is more than " +
                  inWords(largestAtpdSum) + "."},
             {"Out-patient care (OPD)",
              "A yearly allowance of ₹ 2,500 to ₹ 20,000, by the option, for the proposer and each other "
              "member who takes it."},
             {"Paying", "For 5 years or more, or throughout the term."}}};
}

struct Tips {
    Popup& diagnostics;
    Popup& hospitalRestoration;
    Popup& overseas;
    Popup& surgicalRestoration;
    Popup& survivalPeriod;
};

Tips placeTips(Form& form) {
    const auto tip = [&form](Info panel, const char* title, const char* body) -> Popup& {
        return form.place(std::move(panel), [=] { return Article{title, {{"", body}}}; });
    };
    return {tip(ToolTip_MV_Diagnostic_mc_548(), "Diagnostic tests",
                "Tests and consultations outside hospital are paid from the out-patient allowance. The "
                "option sets how much each member who takes it can claim in a year."),
            tip(ToolTip_MV_RB_Hospi_mc_544(), "Restoration of hospital cash",
                "The daily cash is paid for up to the chosen number of days in a policy year. The days are "
                "restored in full when the next policy year starts."),
            tip(ToolTip_MV_Overseas_mc_546(), "Treatment overseas",
                "The benefits are fixed sums in rupees. They are the same wherever the treatment is, and "
                "whatever it costs, so the figures include no extra premium for it."),
            tip(ToolTip_MV_RB_Surgi_mc_545(), "Restoration of the surgical sum",
                "The surgical sum assured is the most that is paid for one member in a policy year. It is "
                "restored in full when the next policy year starts."),
            tip(ToolTip_MV_SurvivalPer_mc_547(), "Survival period",
                "A survival period is the time for which a member must live after a diagnosis before the "
                "benefit is paid. These figures assume none.")};
}

// The pop-up leaves it to the page to keep the pointer from what cannot be changed.
Popup& placeMemberCovers(Form& form) {
    MyGlobals.ATPD_Select_Self = MyGlobals.OPD_Select_Self = "Yes";
    for (const Relative& relative : relatives()) relative.atpd = relative.opd = "No";
    Popup& popup = form.place(PopUp_Select_FF_FamMem_mc_573());
    popup.onOpen = [](Element& panel) {
        for (const Relative& relative : relatives()) panel.child(relative.cover()).solid = true;
        for (const auto& child : panel.children()) {
            if (child->name.ends_with("_Select_mc")) child->enabled = child->takes == Takes::click;
        }
    };
    return popup;
}

void addPlanTab(Form& form, const Tips& tips) {
    // A payment option is always chosen here, so every move writes these two, and the row can show them.
    Slider payingTerm = MVHealth_SliderPPT_LP_MC_537();
    payingTerm.text = "PPT_txt";
    payingTerm.value = MyGlobals.PPT2;
    form.on(Operation::reset_MV_PPT_PT, [&form, slider = instanceName(payingTerm.name)] {
        form.resetThumb(slider);
        MyGlobals.PPTThumbX = 0;
    });
    form.field("CurrentAge_txt");
    MyGlobals.ATPD_SA_Multi_Min = 50;
    MyGlobals.ATPD_SA_Multi_Max = 200;

    const Member& proposer = family().front();
    form.tab("Plan");
    form.slider("Proposer's age", proposer.age).opens(customerAge(proposer.openingAge));
    form.choice("Payment option", PopUpPremPayOpt_MV_MC_538()).opens(regularPay);
    form.slider("Premium-paying term", payingTerm).opens(30);
    form.readout("Policy term, in years", "PolicyTerm_txt");
    form.slider("Disability cover (ATPD), in base premiums", MVHealth_Slider_ATPD_SAMulti_MC_539())
        .opens(100)
        .unit("times");
    form.choice("Out-patient option", PopUp_MV_OPD_Option_mc_540()).tip(tips.diagnostics);
    form.button("ATPD and OPD", "MemberCovers_BTN", "Choose for each member",
                [&popup = placeMemberCovers(form)] { popup.open(); });
}

void addMemberTab(Form& form, const Member& member, const Tips& tips) {
    const Condition insured = [&member] { return member.insured(); };
    form.tab(member.label());
    if (const Relative* relative = member.relative) {
        form.choice("Insured", choiceOf(relative->stem + "_Select_txt", relative->insured, {"Yes", "No"}))
            .opens("No");
        form.slider("Age", member.age).opens(member.openingAge).when(insured);
        form.rule([&member] { member.age.value.set(""); }).when(std::not_fn(insured));
    }
    form.stepper("Hospital cash a day", member.dailyCash).opens(2000).tip(tips.overseas).when(insured);
    form.choice("Days a year", member.days)
        .opens(30)
        .tip(tips.hospitalRestoration)
        .when(insured)
        .unit([&member] { return "up to " + inWords(member.cashSum); });
    form.on(member.sizeCashSum,
            [&member] { member.cashSum = member.dailyCash.mirror.get() * member.days.value.get(); });
    form.stepper("Surgery", member.surgicalSum).opens(300000).tip(tips.surgicalRestoration).when(insured);
    form.stepper("Critical illness", member.illnessSum).opens(1000000).tip(tips.survivalPeriod).when(insured);
}

}  // namespace

void mvPage(Form& form) {
    form.info("Key features", MV_KeyFeaturesPop_MC_513(), keyFeatures);
    form.info("Disclaimer", MV_DisclaimerPop_MC_581(), disclaimer);
    const Tips tips = placeTips(form);
    addPlanTab(form, tips);
    for (const Member& member : family()) addMemberTab(form, member, tips);
    form.sell(familyQuote);
}

}  // namespace kavozel
