#include "host/routes.hpp"

#include "host/savings/guaranteed_pages.hpp"

namespace kavozel {

Routes savingsRoutes() {
    return {
        {"LQM", "Master04", "Velquor", "A guaranteed income, during the term or from maturity.", lqmPage},
        {"AMB", "Master04", "Ambrette", "A guaranteed income for 10 or 15 years.", ambPage},
        {"TDWL", "Master04", "Tidewell", "A guaranteed income for twice as long as you pay.", tdwlPage},
        {"STMK", "Master04", "Steadmark", "A guaranteed lump sum, or a regular income.", stmkPage},
        {"Tessel", "Master04", "Tessel", "Small regular savings towards a guaranteed sum.", tesselPage},
        {"HT", "Master04", "Halvane", "A guaranteed income for the 10 years after the term.", halvanePage},
        {"LQM_POS", "POS", "Velquor", "A guaranteed income on fixed terms, for ages 3 to 50.", lqmPosPage},
        {"STMK_POS", "POS", "Steadmark", "A guaranteed lump sum on fixed terms, up to age 60.", stmkPosPage},
    };
}

}  // namespace kavozel
