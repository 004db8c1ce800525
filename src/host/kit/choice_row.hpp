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
    // that took its place, which are asked once every row has settled; empty words say nothing. Where the
    // option's own refusal took it away, that refusal says why on the list's message line, in place of
    // these words; nothing is said where another list carries the option on.
    ChoiceRow& saysWhenDropped(std::string line,
                               std::function<std::string(const Option&, const Option&)> words);
    // Where the adviser picks another option, it says so on this line until the adviser's next change, in
    // these words about the option, which are asked once every row has settled; empty words say nothing.
    ChoiceRow& saysWhenPicked(std::string line, std::function<std::string(const Option&)> words);
    // Its option that stands for nothing taken: where settling takes another away, as an age that the
    // option's own refusal turns away, the notice says that it has been taken off.
    ChoiceRow& nothingIs(std::string option);
    // Where another list takes the place of this one, it goes on with an option that is the same as the
    // one on show under another name, as this says.
    ChoiceRow& carriesOn(std::function<bool(const Option& was, const Option& option)> same);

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
    std::string dropNotice() const;
    bool sameAs(const Option& was, const Option& option) const;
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
    const Option* refused_ = nullptr;  // the option whose pick this input refused
    bool wide_ = false;
    std::string dropLine_;
    std::function<std::string(const Option&, const Option&)> dropWords_;
    const Option* onShow_ = nullptr;  // as the last settling left it
    // While the notice of a drop stands: the option gone and the one that took its place.
    const Option* gone_ = nullptr;
    const Option* took_ = nullptr;
    struct Kept {
        // The line and the words of the notice of a drop, and whether the refusal of the option gone gave
        // them.
        std::string saidOn;
        std::string said;
        bool goneByRefusal = false;
        // The wish outlasts a change of variant, so it is held by text and button.
        std::optional<Value> wish;
        std::string wishedButton;
        std::string seenText;
        Value seenStored;
    } kept_;
    // Within one input and its settling only: whether the adviser picked another option, and which; the
    // option on show that the settling took away, and whether its own refusal turned it away.
    bool picked_ = false;
    const Option* pickedNow_ = nullptr;
    const Option* dropped_ = nullptr;
    bool droppedByRefusal_ = false;
    // As the page is built: a pick's own notice, the option that stands for none, and which options of
    // two lists are one.
    std::string pickLine_;
    std::function<std::string(const Option&)> pickWords_;
    std::string nothing_;
    std::function<bool(const Option&, const Option&)> same_;
};

// A choice of the host's own between a few texts, which it shows in `text` and stores in `value`.
Choice choiceOf(const std::string& text, FieldRef value, const std::vector<std::string>& options);

}  // namespace kavozel
