/*
 * Describes the group loan page for navigation, tying its label, parent section and texts to the
 * function that fills its form and to its menu.
 */
#include "host/routes.hpp"

#include "group_loan/jwp.hpp"
#include "host/group_loan/pages.hpp"

namespace kavozel {

Routes groupLoanRoutes() {
    return {{.label = "JWT02",
             .parent = "OtherSolutions",
             .title = "Group loan protection",
             .blurb = "Cover for one or two borrowers that falls with their loan.",
             .form = groupLoanPage,
             .menu = KavoZel_MenuJWP_MC_1027}};
}

}  // namespace kavozel
