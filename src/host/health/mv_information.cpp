/*
 * Supplies the explanatory texts of the family health plan and places their panels.
 * addFamilyInformation adds the key features and the disclaimer to the header, then creates the
 * tooltips. It returns those that belong to rows as references, so that the rows can be tied to
 * them when they are built later.
 */
#include "host/health/mv_information.hpp"

#include <algorithm>

#include "health/mv.hpp"
#include "health/mv_member_covers.hpp"
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "pricing/basis.hpp"

namespace kavozel {
namespace {

// Takes the day counts from the table of the rules, so the sentence lists whatever that table
// holds.
std::string daysText() {
    std::vector<std::string> days;
    for (const int each : mv::cashDays) days.push_back(plainText(each));
    return listOf(days);
}

// The limits are read from the plan's rules and the allowances from the pricing basis, so the text
// keeps up with both. Children are described by the first age that is too old: an oldest age of 17
// would read as under 18. The smallest and largest allowances are searched for, so the options
// need not be in order of size.
Article keyFeatures() {
    return {
        "Key features",
        {{"One policy for the family",
          "For a proposer and a spouse of " + fromTo(mv::youngestAdult, mv::oldestAdult) +
              ", and up to three children under " + plainText(mv::oldestChild + 1) + ". It lasts " +
              years(mv::shortestPolicyTerm) + " or more, and no member's cover or premium goes on beyond " +
              ageText(mv::lastCoverAge) + "."},
         {"Three cash benefits for each member",
          rupees(mv::dailyCash.floor) + " to " + rupees(mv::dailyCash.ceiling) +
              " for each day in hospital, for up to " + daysText() + " days a year; " +
              inWords(mv::surgicalSum.floor) + " to " + inWords(mv::surgicalSum.ceiling) +
              " on surgery; and " + inWords(mv::illnessSum.floor) + " to " + inWords(mv::illnessSum.ceiling) +
              " on a critical illness."},
         {"Accidental total and permanent disability (ATPD)",
          "The proposer is covered for " + fromTo(mv::leastAtpdMultiple, mv::largestAtpdMultiple) +
              " times the family's base premium. The spouse, and children from " +
              ageText(mv::youngestWithAtpd) + ", can be covered for " + plainText(mv::relativesAtpdMultiple) +
              " times that premium, or " + inWords(mv::leastRelativesAtpdSum) +
              " if that is more. No cover is above " + inWords(mv::largestAtpdSum) + "."},
         {"Out-patient care (OPD)",
          "A yearly allowance of " + rupees(std::ranges::min(basis::outPatientAllowances)) + " to " +
              rupees(std::ranges::max(basis::outPatientAllowances)) +
              ", by the option, for the proposer and each other member who takes it."},
         {"Paying", "For " + years(mv::payOptions[0].shortestTerm) + " or more, or throughout the term."}}};
}

// Nothing here rests on an assumed return, so the last page speaks of claims instead.
Article healthDisclaimer() {
    // A local article, so replacing a section here leaves the general disclaimer as it is for
    // other pages.
    Article article = disclaimer();
    // The section is picked by position. The general disclaimer must keep at least four sections,
    // with the one about returns in fourth place, or this would replace the wrong text.
    article.sections[3] = {
        "Health claims",
        "Each benefit is priced from a sample yearly claim rate, which rises with age for all but "
        "disability. "
        "The figures allow for no waiting period or exclusion, and the premium is taken to stay the same."};
    return article;
}

}  // namespace

// The page owns the popups, and the result only refers to them. It can be used as long as the page
// keeps them where they are.
FamilyTips addFamilyInformation(Page& page) {
    page.info("Key features", MV_KeyFeaturesPop_MC_513(), keyFeatures);
    page.info("Disclaimer", MV_DisclaimerPop_MC_581(), healthDisclaimer);

    // The return type is written out because a lambda would otherwise return a copy of the popup
    // instead of the one on the page. The inner function captures the title and body as bare
    // pointers, to be read whenever the article is built, so only texts that last, such as string
    // literals, may be passed in.
    const auto tip = [&page](Info panel, const char* title, const char* body) -> Popup& {
        return page.place(std::move(panel), [=] { return Article{title, {{"", body}}}; });
    };
    // No row is about treatment overseas, so its tooltip opens from the header.
    page.header("Treatment overseas",
                tip(ToolTip_MV_Overseas_mc_546(), "Treatment overseas",
                    "The benefits are fixed sums in rupees. They are the same wherever the treatment is, and "
                    "whatever it costs, so the figures include no extra premium for it."));
    // The order must be that of the fields in FamilyTips. All four have the same type, so two
    // tooltips in the wrong order would still compile and would explain each other's rows.
    return {tip(ToolTip_MV_Diagnostic_mc_548(), "Diagnostic tests",
                "Tests and consultations outside hospital are paid from the out-patient allowance. The "
                "option sets how much each member who takes it can claim in a year."),
            tip(ToolTip_MV_RB_Hospi_mc_544(), "Restoration of hospital cash",
                "The daily cash is paid for up to the chosen number of days in a policy year. The days are "
                "restored in full when the next policy year starts."),
            tip(ToolTip_MV_RB_Surgi_mc_545(), "Restoration of the surgical sum",
                "The surgical sum assured is the most that is paid for one member in a policy year. It is "
                "restored in full when the next policy year starts."),
            tip(ToolTip_MV_SurvivalPer_mc_547(), "Survival period",
                "A survival period is the time for which a member must live after a diagnosis before the "
                "benefit is paid. These figures assume none.")};
}

}  // namespace kavozel
