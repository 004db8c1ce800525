#pragma once

#include "record/host_screen.hpp"
#include "record/live.hpp"

namespace kavozel {

struct Option {
    std::string button;
    std::string handler;
    Phrase shown;
    Phrase stored;  // where it differs from what is shown
    Phrase label;   // on the button, where that differs from what is shown
    // The guard: a message refuses the choice, and the empty text lets it pass.
    std::function<std::string()> refusal;
    Action action;           // the rest of an accepted choice
    Action always;           // last, whether it was accepted or refused
    bool withheld = false;   // wired, but hidden from the start
    std::string labelField;  // a text field of the pop-up's own, which lies on the button and labels it
    std::string cover;       // a cover of its own for the button, hidden from the start
    bool inert = false;      // on show and wired, but its click does nothing

    Value storedValue() const { return stored ? stored() : shown(); }
    std::string labelText() const { return (label ? label() : shown()).text(); }
    bool refused() const { return refusal && !refusal().empty(); }
};

// An option whose button and handler are named after one stem: "Yr5" gives Yr5_MC and Yr5Click.
Option optionNamed(const std::string& stem, Phrase shown, Action action = {});

// A choice runs `before` and the option's guard, marks its button, writes text and value, each if
// given, and then runs the option's action.
struct Choice {
    std::string name;
    std::string placedAs;  // where other panels know it by another name than its instance name
    bool marks = false;
    std::string text;
    FieldRef value;
    std::string messageField;  // for refusals
    Action before;
    std::vector<Option> options;
};

// Whether the choice lists an option with this one's button, as another list of the same options does.
bool listsLike(const Choice& choice, const Option& option);

class ChoicePopup : public Element {
public:
    ChoicePopup(Choice choice, HostScreen& host);

    // Tells the page which option was clicked, once its steps have run.
    std::function<void(const Option&, bool accepted)> onChoice;

    const Choice& description() const { return choice_; }
    Element& button(const Option& option) { return child(option.button); }

    // Runs an option's steps as its click does. False if its guard refused it.
    bool choose(const Option& option);
    // Marks the button of this option as the one chosen, and no other; with none, no button.
    void mark(const Option* chosen);
    // Labels the visible buttons and closes them up, in more columns if they are many.
    void arrange();

private:
    Choice choice_;
    HostScreen& host_;
};

std::unique_ptr<ChoicePopup> create(Choice choice, HostScreen& host);

}  // namespace kavozel
