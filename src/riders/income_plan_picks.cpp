/*
 * Builds two rider choices from a shared RiderPickPopup, which makes the options, while the code
 * here decides which message fields picking each option clears.
 */
#include "riders/income_plan_picks.hpp"

#include "widgets/rider_pick.hpp"

namespace kavozel {

Choice PopUpRiderADDL_WOPP_MC_1197() {
    const RiderPickPopup pick{.name = __func__, .addlTitle = bracketedAddlTitle};
    const Action clear = clears({"errorMsg_txt"});
    return pick.offering({pick.wopp(clear), pick.addl(clear), pick.none(clear)});
}

Choice PopUpRiderNoTerm_MC_617() {
    const RiderPickPopup pick{
        .name = __func__, .messageField = "ErrorMsg_Text", .addlTitle = bracketedAddlTitle};
    const Action clearBoth = clears({"ErrorMsg_Text", "TermRiderAgeMsg_txt"});
    // This option clears one message field and leaves ErrorMsg_Text as it stands; the others clear
    // both.
    Option addl = pick.addl(clears({"TermRiderAgeMsg_txt"}));
    addl.withheld = true;
    return pick.offering({pick.wopp(clearBoth), addl, pick.none(clearBoth)});
}

}  // namespace kavozel
