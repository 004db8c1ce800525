#pragma once

#include "host/kit/row.hpp"

namespace kavozel {

// A box that shows the present choice, and opens the list of options below itself.
class ChoiceRow : public RowOf<ChoiceRow> {
public:
    ChoiceRow(Form& form, Phrase label, const std::vector<Variant<Choice>>& variants);

    // An option is offered only if this holds once the option has been applied.
    ChoiceRow& offers(std::function<bool(const Option&)> suits);
    ChoiceRow& provided(Condition holds);
    // Nothing is chosen until the adviser chooses.
    ChoiceRow& optional(std::string prompt);
    // Its option each time it comes on offer later, to go on where another row left off.
    ChoiceRow& resumesAt(Phrase option);
    // Its options are amounts, written in plain digits: the box puts "₹" before the one shown.
    ChoiceRow& inRupees();
    // Its box, and so its list, runs on over the room beside it, which it has no unit to fill, so that an
    // option too long for the usual box is shown whole in the body's type.
    ChoiceRow& wide();
    // Where settling takes away the option on show, because the rows above no longer allow it, it says
    // so on this line until the adviser's next change, in these words about the option gone and the one
    // that took its place, which are asked once every row has settled; empty words say nothing. It says
    // nothing where the option's own refusal says why, nor where another list carries the option on, by its
    // stored value or its button.
    ChoiceRow& saysWhenDropped(std::string line,
                               std::function<std::string(const Option&, const Option&)> words);

    double value() const override {
        return chosen_ ? static_cast<double>(chosen_->storedValue()) : notANumber;
    }
    const Choice& choice() const { return list_->description(); }
    const Option* chosen() const { return chosen_; }
    const Element& box() const { return *box_; }

    void keeps(Tape& tape) override;

private:
    bool notice() override;
    void wishFor(const Value& option) override;
    void keepOptionOfAnyList(Tape& tape, const Option*& option) const;
    void replay() override;
    void remark() override;
    Rect arrangeControl(const Slot& slot) override;
    void remember() override;

    void heard(const Option& option, bool accepted);
    std::vector<const Option*> candidates() const;
    bool tryOut(const Option& option);
    void offerWhatSuits();

    std::function<bool(const Option&)> suits_;
    std::string prompt_;
    std::vector<Variant<ChoicePopup*>> variants_;
    std::map<const ChoicePopup*, Popup*> popups_;
    ChoicePopup* list_;
    Element* box_;
    Element* rupeeSign_ = nullptr;
    const Option* chosen_ = nullptr;
    const Option* refused_ = nullptr;
    bool wide_ = false;
    std::string dropLine_;
    std::function<std::string(const Option&, const Option&)> dropWords_;
    const Option* onShow_ = nullptr;  // as the last settling left it
    // While the notice of a drop stands: the option gone, the one that took its place, and the words.
    const Option* gone_ = nullptr;
    const Option* took_ = nullptr;
    struct Kept {
        std::string said;  // the words of the notice of a drop
        // The wish outlasts a change of variant, so it is held by text and button.
        std::optional<Value> wish;
        std::string wishedButton;
        std::string seenText;
        Value seenStored;
    } kept_;
    // Within one input and its settling only: whether the adviser picked another option, and the option on
    // show that the settling took away.
    bool picked_ = false;
    const Option* dropped_ = nullptr;
};

// A choice of the host's own between a few texts, which it shows in `text` and stores in `value`.
Choice choiceOf(const std::string& text, FieldRef value, const std::vector<std::string>& options);

}  // namespace kavozel
