/*
 * Lists the savings pages the host can open, each row tying a label to the function that builds
 * the page. The plan rows also carry a second name, Master04 or POS, a title and a one-sentence
 * description. Where a description quotes an age or a period from a rule constant, a change to
 * that rule changes the text too. Titles repeat, as with LQM and LQM_POS, so only the label tells
 * such rows apart.
 */
#include "host/routes.hpp"

#include "host/kit/wording.hpp"
#include "host/savings/pages.hpp"
#include "savings/amb_rules.hpp"
#include "savings/halvane_rules.hpp"
#include "savings/htp_rules.hpp"
#include "savings/lqm_rules.hpp"
#include "savings/osk_rules.hpp"
#include "savings/stmk_rules.hpp"

namespace kavozel {

Routes savingsRoutes() {
    // The after-tax row names its fields because it skips some of them and sets extends. That
    // function ignores the page it is given and returns "QLN", so the text has to match the label
    // of the QLN row. The illustration reads its policy from the globals which that page fills.
    return {
        {"LQM", "Master04", "Velquor", "A guaranteed income, during the term or from maturity.", lqmPage},
        {"HTP", "Master04", "Halvenor",
         "A guaranteed income for " + fromTo(htp::shortestIncome, htp::longestIncome) +
             " years after the term.",
         htpPage},
        {"AMB", "Master04", "Ambrette",
         "A guaranteed income for " + plainText(amb::shorterIncome) + " or " + years(amb::longerIncome) + ".",
         ambPage},
        {"TDWL", "Master04", "Tidewell", "A guaranteed income for twice as long as you pay.", tdwlPage},
        {"STMK", "Master04", "Steadmark", "A guaranteed lump sum, or a regular income.", stmkPage},
        {"Tessel", "Master04", "Tessel", "Small regular savings towards a guaranteed sum.", tesselPage},
        {"HT", "Master04", "Halvane",
         "A guaranteed income for the " + years(halvane::incomeYears) + " after the term.", halvanePage},
        {"HTS", "Master04", "Halsteen", "A guaranteed income that can start in the first year.", htsPage},
        {"OSK", "Master04", "Oskirin Amber",
         "An income and cash bonuses " + upToAge(osk::coverAges[0]) + " or " + plainText(osk::coverAges[1]) +
             ".",
         oskPage},
        {"ORS", "Master04", "Orsilla", "An income once premiums end, with a final bonus.", orsPage},
        {"PLM", "Master04", "Pellmar", "A maturity sum, with bonuses paid out or accumulated.", plmPage},
        {"QLN", "Master04", "Quillon", "A maturity sum, with bonuses on a date you choose.", qlnPage},
        {.label = "QLN07BI2",
         .title = "Illustration after tax",
         .page = qlnAfterTaxPage,
         .extends = [](const Page*) { return "QLN"; }},
        {"LQM_POS", "POS", "Velquor",
         "A guaranteed income on fixed terms, for ages " +
             fromTo(lqm::youngestAtCounter, lqm::oldestAtCounter) + ".",
         lqmPosPage},
        {"STMK_POS", "POS", "Steadmark",
         "A guaranteed lump sum on fixed terms, " + upToAge(stmk::oldestAtCounter) + ".", stmkPosPage},
    };
}

}  // namespace kavozel
