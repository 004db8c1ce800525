#pragma once

#include "widgets/choice.hpp"

namespace kavozel {

// What RiderWhich holds.
inline constexpr const char* accidentalRider = "ADDL ##";
inline constexpr const char* waiverRider = "WOPP **";
inline constexpr const char* noRider = "No Rider";
inline constexpr const char* termIncomeRider = "Term Rider - Income";
inline constexpr const char* termLumpSumRider = "Term Rider - Lumpsum";

// The accidental rider's full title, for the footnote, in its two forms.
inline constexpr const char* spacedAddlTitle =
    "## Kavo Zel Life Insurance Accidental Death and Dismemberment (Long Scale) (ADDL) Rider UIN : "
    "904Q516V03";
inline constexpr const char* bracketedAddlTitle =
    "## Kavo Zel Life Insurance Accidental Death and Dismemberment (Long Scale) (ADDL) Rider "
    "(UIN:904Q516V03)";

// The refusal for a customer outside the accidental rider's ages of 18 to 65, or the empty text.
std::string addlAgeRefusal();

inline constexpr int lastTermRiderAge = 75;
bool termRiderTaken();
// Writes the warning that a term rider ends before a policy of this term does, if that is so.
void warnOfTermRider(HostScreen& host, double policyTerm);

// The family of pop-ups that add one rider to a plan, or none. A member sets what is peculiar to
// it, then lists the options that it offers, each with whatever follows the family's own steps.
struct RiderPickPopup {
    std::string name;
    std::string messageField = "errorMsg_txt";
    std::string footnoteField = "RiderFull_txt";
    std::string addlTitle = spacedAddlTitle;

    Option addl(Action then = {}) const;
    Option wopp(Action then = {}) const;
    Option none(Action then = {}) const;
    Choice offering(std::vector<Option> options) const;
};

// Empties message fields.
Action clears(std::vector<std::string> fields);

}  // namespace kavozel
