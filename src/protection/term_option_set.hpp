#pragma once

#include <optional>

#include "widgets/choice.hpp"

namespace kavozel {

// One premium-paying term, and what hangs on it.
struct TermOption {
    std::string button;
    std::string handler;
    std::string text;
    Quantity term;
    std::optional<Quantity> policyTerm;  // also PT_Min; may read the term just stored
    std::optional<Quantity> longest;     // PT_Max
    std::string planOption;
    Action extra;  // last
};

// The pop-up on which a protection plan's premium-paying term is picked. The members say what every
// option of the set writes, and where; any of them may be left out.
struct TermOptionSet {
    std::string name;
    bool marks = true;
    std::string shownText = "PPT_txt";
    FieldRef storedText;
    FieldRef term;
    FieldRef policyTerm;
    std::string policyTermText;
    std::string slider;  // goes back to its left end
    std::optional<Operation> afterBounds;
    bool wholeLifeState = false;
    std::string panel;  // is shown
    bool clearsMessage = false;
    FieldRef planOption;

    // Every step of a choice after the marking and the two texts.
    void apply(const TermOption& option, HostScreen& host) const;
    Choice offering(const std::vector<TermOption>& options) const;
};

// The years from the customer's age to an age limit, and the same with a cap.
Quantity yearsTo(int ageLimit);
Quantity yearsTo(int ageLimit, int cap);

// The same option, which last puts the rider state back to none.
TermOption resettingRider(TermOption option);

void setWholeLife(HostScreen& host, bool wholeLife);

}  // namespace kavozel
