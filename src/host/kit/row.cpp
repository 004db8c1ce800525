#include "host/kit/row.hpp"

#include "display/tape.hpp"
#include "host/kit/form.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {

Row::Row(Form& form, Phrase label)
    : form_(form),
      group_(form.rowLayer().add()),
      control_(group_.add()),
      label_(std::move(label)),
      labelText_(group_.add({}, theme::body)),
      unitText_(group_.add({}, theme::small)) {}

void Row::keeps(Tape& tape) { tape(kept_); }

Row& Row::opens(Value opening) {
    opening_ = std::move(opening);
    return *this;
}

Row& Row::when(Condition offered) {
    conditions_.push_back(std::move(offered));
    return *this;
}

Row& Row::coveredBy(const std::string& name, Condition covered) {
    covered_ = std::move(covered);
    // Where one cover lies over several rows, the first of them carries its name.
    const bool first = !name.empty() && !form_.root().find(name);
    cover_ = &group_.add({}, theme::cover, "Does not apply").named(first ? name : "");
    cover_->solid = true;
    return *this;
}

Row& Row::inPanel(const std::string& name) {
    panel_ = &form_.state(name);
    return *this;
}

Row& Row::unit(Phrase words) {
    unit_ = std::move(words);
    return *this;
}

Row& Row::aside(const std::string& field) {
    aside_ = &form_.field(field);
    return *this;
}

Row& Row::tip(Popup& popup) {
    smallCaption_ = "i";
    addSmallButton("About" + buttonName(label()), targetSize, theme::tipButton).onClick("Click", [&popup] {
        popup.open();
    });
    return *this;
}

Row& Row::button(const std::string& name, Phrase caption, std::function<void()> action) {
    smallCaption_ = std::move(caption);
    addSmallButton(name, 84, theme::smallButton).onClick("Click", std::move(action));
    return *this;
}

Row& Row::into(FieldRef field) {
    into_ = field;
    return *this;
}

Element& Row::addSmallButton(std::string name, double width, const Style& style) {
    smallButton_ = &addButton(group_, std::move(name), {0, 0, width, targetSize}, "", style);
    return *smallButton_;
}

void Row::claim(Element& field, const Rect& rect, const Style& style) const {
    field.rect = rect;
    field.style = &style;
    field.visible = live_;
}

void Row::decide() {
    offered_ = std::ranges::all_of(conditions_, [](const Condition& holds) { return holds(); });
    live_ = offered_ && !(covered_ && covered_());
    if (live_ && kept_.resting && resumed_) wishFor(resumed_());
    kept_.resting = !live_;
}

void Row::arrange(const Slot& slot) {
    labelText_.text = label();
    labelText_.rect = slot.label;
    if (smallButton_) {
        smallButton_->rect.x = slot.label.right() - smallButton_->rect.width;
        smallButton_->rect.y = slot.label.y;
        smallButton_->text = smallCaption_().text();
        labelText_.rect.width -= smallButton_->rect.width + 6;
    }
    control_.visible = unitText_.visible = live_;
    if (cover_) cover_->rect = slot.control;
    const Rect words = arrangeControl(slot);
    unitText_.text = aside_ ? "" : unitWords();
    unitText_.rect = words;
    if (aside_) claim(*aside_, words, theme::small);
}

}  // namespace kavozel
