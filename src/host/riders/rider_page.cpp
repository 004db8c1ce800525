#include "host/riders/rider_page.hpp"

#include "host/kit/wording.hpp"
#include "host/riders/rider_articles.hpp"
#include "host/riders/rider_inputs.hpp"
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

void addTooltips(Form& form, const Sale& base) {
    for (const RiderKind& kind : riderKinds()) {
        Popup& popup =
            form.place(inputsOf(kind.code).about(), [&kind, base] { return aboutRider(kind, base); });
        form.header(buttonName("About " + kind.stem), "About this rider", [&popup] { popup.open(); })
            .when(editing(kind.code));
    }
}

bool addsToLifeCoverAndTaken(const RiderKind& kind) { return kind.addsToLifeCover() && kind.own.taken(); }

// On the term plan, a note over the detail table adds the cover of its term riders to the life cover.
// Closing the table hides it.
void showWholeCover(Element& note, const Element& table, const Sale& base) {
    note.visible = hidesLifeCoverNote() && std::ranges::any_of(riderKinds(), addsToLifeCoverAndTaken);
    if (!note.visible) return;
    double cover = base.lifeCover;
    for (const RiderKind& kind : riderKinds()) {
        if (addsToLifeCoverAndTaken(kind)) cover += kind.own.sum.get();
    }
    note.rect = {table.rect.x + dialogMargin, table.rect.y + dialogTop - 8, 500, 36};
    note.text = "With the term rider, the life cover is " + rupees(cover) + ".";
}

void addDetails(Form& form, const Sale& base) {
    Element& note = form.root().add({}, theme::notice).named(lifeCoverNote);
    note.visible = false;
    Popup& withoutTerm = form.place(Riders_DetPopup_mc_281());
    Popup& withTerm = form.place(Riders_TTI_DetPopup_mc_668());
    // That table leaves out some riders on all but the wellness form, but its totals count them on any.
    withTerm.onOpen = [&form, &note, base](Element& table) {
        for (const RiderKind& kind : riderKinds()) {
            if (kind.listedWithLifeCoverOnWellnessAlone) fillRiderLine(table, form, kind.stem, kind.own);
        }
        showWholeCover(note, table, base);
    };
    const Condition termTaken = [] {
        return std::ranges::any_of(riderKinds(), [](const RiderKind& kind) {
            return kind.addsToLifeCover() && premiumOf(kind) > 0;
        });
    };
    form.header("Rider details", withoutTerm).when(std::not_fn(termTaken));
    form.header("TermRiderDetails_BTN", "Rider details", [&withTerm] { withTerm.open(); }).when(termTaken);
}

// As many waivers of the pop-up as its row has room to name.
constexpr std::size_t namedOnRow = 2;

std::vector<const RiderKind*> waiversInPopup() {
    std::vector<const RiderKind*> kinds;
    for (const RiderKind& kind : riderKinds()) {
        if (kind.waivesInPopup()) kinds.push_back(&kind);
    }
    return kinds;
}

std::string popupWaiversLabel() {
    const std::vector<const RiderKind*> kinds = waiversInPopup();
    if (kinds.size() > namedOnRow) return "On any other claim";
    std::vector<std::string> events;
    for (const RiderKind* kind : kinds) events.push_back(kind->words.event);
    return "On " + listOf(events, "or");
}

// Each by name and state while the row has room for them; past that, how many are taken.
std::string popupWaiverStates() {
    const std::vector<const RiderKind*> kinds = waiversInPopup();
    if (kinds.size() > namedOnRow) {
        const auto taken =
            std::ranges::count_if(kinds, [](const RiderKind* kind) { return kind->waiver.taken(); });
        return plainText(static_cast<double>(taken)) + " of " + plainText(static_cast<double>(kinds.size())) +
               " taken";
    }
    std::string states;
    for (const RiderKind* kind : kinds) {
        const bool locked = kind->waiverLocked && kind->waiverLocked();
        states += (states.empty() ? "" : " · ") + kind->name + ": " +
                  (locked ? "Not available" : kind->waiver.flag.get().text());
    }
    return states;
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
    for (const RiderKind& kind : riderKinds()) {
        if (!kind.waives() || kind.waivesInPopup()) continue;
        form.choice("On " + kind.words.event,
                    choiceOf(kind.stem + "_Waiver_txt", kind.waiver.flag, {"No", "Yes"}))
            .opens(kind.waiver.flag.get());
    }
    Popup& popup = form.place(WOP_YN_PopUp_mc_415());
    form.button(popupWaiversLabel(), "Waivers_BTN", popupWaiverStates, [&popup] { popup.open(); });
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
        waivers += premiumOf(kind.waiver);
        if (kind.waiver.taken()) ++waiversTaken;
    }
    // Each rider has a line while the card has room for them all, in lines tall enough for a long title;
    // past that, each that is taken and the one in sizing, and by its short name where they leave the lines
    // too low for a long title.
    const std::size_t others = 2 + (waiversTaken > 0 ? 1 : 0);  // the base premium, the cover in sizing
    const bool roomForAll = others + riderKinds().size() <= linesWithRoomToWrap();
    std::vector<const RiderKind*> shown;
    for (const RiderKind& kind : riderKinds()) {
        if (roomForAll || premiumOf(kind.own) + premiumOf(kind.partners) > 0 || &kind == &edited())
            shown.push_back(&kind);
    }
    const bool shortNames = others + shown.size() > linesWithRoomToWrap();
    for (const RiderKind* kind : shown) {
        quote.lines.push_back({shortNames ? kind->name : titleOf(*kind),
                               rupees(premiumOf(kind->own) + premiumOf(kind->partners))});
        // The cover in sizing follows its rider's line: the partner cover on its tab, else the rider's own.
        // One at a time leaves the card room for the waivers.
        if (kind != &edited()) continue;
        quote.lines.push_back(sizingPartners ? Line{"Its partner cover", coverOf(kind->partners)}
                                             : Line{"Its cover", coverOf(kind->own)});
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
    const RiderLimits ages = entryAgesOfAll();
    form.warn("errorMsg_txt", std::not_fn(ridersAllowed),
              "Riders are for entry ages " + fromTo(ages.youngest, ages.oldest) + ".");
    form.price([&form, base] { return result(base, sizingPartners(form)); });
    form.leadsTo("Back to the plan", plan.route().label);
}

}  // namespace kavozel
