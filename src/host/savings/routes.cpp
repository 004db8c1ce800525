#include "host/routes.hpp"

#include "host/savings/pages.hpp"

namespace kavozel {

Routes savingsRoutes() {
    return {
        {"LQM", "Master04", "Velquor", "A guaranteed income, during the term or from maturity.", lqmPage},
        {"HTP", "Master04", "Halvenor", "A guaranteed income for 20 to 40 years after the term.", htpPage},
        {"AMB", "Master04", "Ambrette", "A guaranteed income for 10 or 15 years.", ambPage},
        {"TDWL", "Master04", "Tidewell", "A guaranteed income for twice as long as you pay.", tdwlPage},
        {"STMK", "Master04", "Steadmark", "A guaranteed lump sum, or a regular income.", stmkPage},
        {"Tessel", "Master04", "Tessel", "Small regular savings towards a guaranteed sum.", tesselPage},
        {"HT", "Master04", "Halvane", "A guaranteed income for the 10 years after the term.", halvanePage},
        {"HTS", "Master04", "Halsteen", "A guaranteed income that can start in the first year.", htsPage},
        {"OSK", "Master04", "Oskirin Amber", "An income and cash bonuses up to age 85 or 100.", oskPage},
        {"ORS", "Master04", "Orsilla", "An income once premiums end, with a final bonus.", orsPage},
        {"PLM", "Master04", "Pellmar", "A maturity sum, with bonuses paid out or accumulated.", plmPage},
        {"QLN", "Master04", "Quillon", "A maturity sum, with bonuses on a date you choose.", qlnPage},
        {.label = "QLN07BI2",
         .title = "Illustration after tax",
         .page = qlnAfterTaxPage,
         .extends = [](const Page*) { return "QLN"; }},
        {"LQM_POS", "POS", "Velquor", "A guaranteed income on fixed terms, for ages 3 to 50.", lqmPosPage},
        {"STMK_POS", "POS", "Steadmark", "A guaranteed lump sum on fixed terms, up to age 60.", stmkPosPage},
    };
}

}  // namespace kavozel
