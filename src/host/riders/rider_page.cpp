#include "host/riders/rider_page.hpp"

#include "host/kit/wording.hpp"
#include "host/riders/rider_articles.hpp"
#include "host/riders/rider_pricing.hpp"
#include "host/riders/rider_rows.hpp"
#include "host/riders/riders.hpp"
#include "riders/rider_details.hpp"
#include "riders/rider_inputs.hpp"
#include "riders/waiver.hpp"
#include "widgets/artwork.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

using enum RiderCode;

void addTooltips(Form& form, const Sale& base) {
    const std::pair<RiderCode, Info> tooltips[] = {{TTI, Rider_Info_TTI_mc_248()},
                                                   {ADB, Rider_Info_ADB_mc_245()},
                                                   {ATPD, Rider_Info_ATPD_mc_243()},
                                                   {VXR, Rider_Info_VXR_mc_246()},
                                                   {KRB, Rider_Info_KRB_mc_247()}};
    for (const auto& [code, tooltip] : tooltips) {
        const RiderKind& kind = riderKind(code);
        Popup& popup = form.place(tooltip, [&kind, base] { return aboutRider(kind, base); });
        form.header(buttonName("About " + kind.stem), "About this rider", [&popup] { popup.open(); })
            .when(editing(code));
    }
}

// On the term plan, a note over the detail table adds the term rider to the life cover. Closing the table
// hides it.
void showWholeCover(Element& note, const Element& table, const Sale& base) {
    const RiderPart& rider = riderKind(TTI).own;
    note.visible = MyGlobals.WhichProduct == "KVT" && rider.taken();
    if (!note.visible) return;
    note.rect = {table.rect.x + dialogMargin, table.rect.y + dialogTop - 8, 500, 36};
    note.text = "With the term rider, the life cover is " + rupees(base.lifeCover + rider.sum.get()) + ".";
}

void addDetails(Form& form, const Sale& base) {
    Element& note = form.root().add({}, theme::notice).named("TermRider_mc");
    note.visible = false;
    Popup& withoutTerm = form.place(Riders_DetPopup_mc_281());
    Popup& withTerm = form.place(Riders_TTI_DetPopup_mc_668());
    // This table lists hospital care for the wellness form alone, but its totals count it on any.
    withTerm.onOpen = [&form, &note, base](Element& table) {
        fillRiderLine(table, form, "KRB", riderKind(KRB).own);
        showWholeCover(note, table, base);
    };
    const Condition termTaken = [] { return premiumOf(riderKind(TTI)) > 0; };
    form.header("Rider details", withoutTerm).when(std::not_fn(termTaken));
    form.header("TermRiderDetails_BTN", "Rider details", [&withTerm] { withTerm.open(); }).when(termTaken);
}

bool anyWaiver() {
    return std::ranges::any_of(riderKinds(), [](const RiderKind& kind) { return kind.waiver.taken(); });
}

void addWaivers(Form& form, const Sale& base) {
    // What the pop-up reads, whichever fields the plan keeps its terms in.
    MyGlobals.PPT2 = base.payingTerm;
    MyGlobals.PT = base.policyTerm;
    MyGlobals.PlanOption = base.payingTerm == 1                ? singlePay
                           : base.payingTerm < base.policyTerm ? limitedPay
                                                               : regularPay;
    MyGlobals.ProposerMaxAge = oldestForRiders;

    form.tab("Waiver of premium", [base] { return base.payingTerm > 1; });
    form.choice("On death or terminal illness",
                choiceOf("TermWaiver_txt", MyGlobals.TTI_WOP_Sel, {"No", "Yes"}))
        .opens(MyGlobals.TTI_WOP_Sel);
    Popup& popup = form.place(WOP_YN_PopUp_mc_415());
    const auto caption = [] {
        return "Disability: " + MyGlobals.ATPD_WOP_Sel.text() + " · Critical illness: " +
               (illnessWaiverLocked() ? "Not available" : MyGlobals.VXR_WOP_Sel.text());
    };
    form.button("On disability or critical illness", "Waivers_BTN", caption, [&popup] { popup.open(); });
    form.slider("Proposer's age", RiderSliderProposerAge_mc_216())
        .opens(anyWaiver() ? Value(MyGlobals.ProposerAge) : MyGlobals.CurrentAge)
        .when(anyWaiver);
}

std::string coverOf(const RiderPart& part) {
    if (!part.taken()) return "None";
    return inWords(part.sum.get()) + " to " + ageText(MyGlobals.CurrentAge + part.policyTerm.get());
}

// A rider's line holds its own and its partner cover, and the waivers stand on a line of their own, so
// that no line adds a waiver to a rider unsaid and the lines still add up to the headline.
Quote result(const Sale& base, bool sizingPartners) {
    const double riders = ridersOn(base).premium();
    Quote quote{.caption = premiumCaption(base.payingTerm) + " with riders",
                .figures = {{nearest(base.premium) + riders,
                             base.payingTerm == 1 ? paidFor(1) : "in the first year"}},
                .lines = {{"Base premium", rupees(base.premium)}}};
    double waivers = 0;
    int waiversTaken = 0;
    for (const RiderKind& kind : riderKinds()) {
        quote.lines.push_back({titleOf(kind), rupees(premiumOf(kind.own) + premiumOf(kind.partners))});
        waivers += premiumOf(kind.waiver);
        if (kind.waiver.taken()) ++waiversTaken;
        // The cover in sizing follows its rider's line: the partner cover on its tab, else the rider's own.
        // One at a time leaves the card room for the waivers, in lines tall enough for a long title.
        if (&kind != &edited()) continue;
        quote.lines.push_back(sizingPartners ? Line{"Its partner cover", coverOf(kind.partners)}
                                             : Line{"Its cover", coverOf(kind.own)});
    }
    if (waiversTaken > 0)
        quote.lines.push_back(
            {waiversTaken == 1 ? "Waiver of premium" : "Waivers of premium", rupees(waivers)});
    return quote;
}

}  // namespace

void riderPage(Form& form) {
    const Page& plan = form.plan();
    const Sale base = plan.quote().sale;
    addTooltips(form, base);
    addDetails(form, base);
    addRiderRows(form, base);
    addWaivers(form, base);
    form.warn("errorMsg_txt", std::not_fn(ridersAllowed),
              "Riders are for entry ages " + plainText(youngestForRiders) + " to " +
                  plainText(oldestForRiders) + ".");
    form.price([&form, base] { return result(base, sizingPartners(form)); });
    form.leadsTo("Back to the plan", plan.route().label);
}

}  // namespace kavozel
