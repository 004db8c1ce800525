#include "host/kit/choice_row.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

#include "host/kit/form.hpp"
#include "host/kit/wording.hpp"
#include "record/my_globals.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// "IncomeAge_mc.IncomeAge_txt" gives "IncomeAge".
std::string stemOf(const std::string& path) {
    const std::string field = path.substr(path.rfind('.') + 1);
    return field.substr(0, field.rfind('_'));
}

// Another list may carry an option under its own name, by its button.
bool sameOption(const Option& one, const Option& other) {
    return one.storedValue().sameAs(other.storedValue()) || one.button == other.button;
}

}  // namespace

ChoiceRow::ChoiceRow(Form& form, Phrase label, const std::vector<Variant<Choice>>& variants)
    : RowOf(form, std::move(label)) {
    for (const auto& [choice, when] : variants) {
        form.field(choice.text);
        if (!choice.messageField.empty()) form.messageLine(choice.messageField);
        Popup& popup = form.place([&form, choice = choice] { return create(choice, form); },
                                  {.dims = false, .list = true});
        auto* list = static_cast<ChoicePopup*>(popup.panel());
        list->onChoice = [this](const Option& option, bool accepted) { heard(option, accepted); };
        variants_.push_back({list, when});
        popups_[list] = &popup;
    }
    list_ = variants_.front().panel;
    box_ = &addButton(control_, "Choose" + stemOf(choice().text) + "_BTN", {}, "", theme::select);
    box_->onClick("Click", [this] { popups_[list_]->open(); });
    drawIcon(box_->add({0, 0, targetSize, targetSize}, theme::small), Icon::down);
}

ChoiceRow& ChoiceRow::offers(std::function<bool(const Option&)> suits) {
    suits_ = [earlier = suits_, suits = std::move(suits)](const Option& option) {
        return (!earlier || earlier(option)) && suits(option);
    };
    return *this;
}

ChoiceRow& ChoiceRow::provided(Condition holds) {
    return offers([holds = std::move(holds)](const Option&) { return holds(); });
}

ChoiceRow& ChoiceRow::optional(std::string prompt) {
    prompt_ = std::move(prompt);
    return *this;
}

ChoiceRow& ChoiceRow::resumesAt(Phrase option) {
    resumed_ = std::move(option);
    return *this;
}

ChoiceRow& ChoiceRow::inRupees() {
    rupeeSign_ = &box_->add({}, theme::choiceValue, "₹");
    return *this;
}

ChoiceRow& ChoiceRow::wide() {
    wide_ = true;
    return *this;
}

ChoiceRow& ChoiceRow::saysWhenDropped(std::string line,
                                      std::function<std::string(const Option&, const Option&)> words) {
    form_.messageLine(line);
    dropLine_ = std::move(line);
    dropWords_ = std::move(words);
    return *this;
}

ChoiceRow& ChoiceRow::saysWhenPicked(std::string line, std::function<std::string(const Option&)> words) {
    form_.messageLine(line);
    pickLine_ = std::move(line);
    pickWords_ = std::move(words);
    return *this;
}

ChoiceRow& ChoiceRow::nothingIs(std::string option) {
    nothing_ = std::move(option);
    return *this;
}

ChoiceRow& ChoiceRow::carriesOn(std::function<bool(const Option& was, const Option& option)> same) {
    same_ = std::move(same);
    return *this;
}

void ChoiceRow::keeps(Tape& tape) {
    Row::keeps(tape);
    tape(kept_);
    keepVariant(tape, list_, variants_);
    // Options of the list in use.
    for (const Option** option : {&chosen_, &refused_, &onShow_})
        tape.place(*option, choice().options, [](const Option& each) { return &each; });
    // The notice of a drop names options of whichever lists they came from.
    for (const Option** option : {&gone_, &took_}) keepOptionOfAnyList(tape, *option);
}

void ChoiceRow::keepOptionOfAnyList(Tape& tape, const Option*& option) const {
    std::size_t list = 0;
    std::size_t place = 0;
    for (; list < variants_.size(); ++list) {
        const std::vector<Option>& options = variants_[list].panel->description().options;
        place = static_cast<std::size_t>(
            std::ranges::find(options, option, [](const Option& each) { return &each; }) - options.begin());
        if (place < options.size()) break;
    }
    tape(list)(place);
    if (tape.givesBack())
        option = list < variants_.size() ? &variants_[list].panel->description().options[place] : nullptr;
}

void ChoiceRow::heard(const Option& option, bool accepted) {
    popups_[list_]->close();
    refused_ = accepted ? nullptr : &option;
    if (!accepted) return;
    pickedNow_ = &option != onShow_ ? &option : nullptr;
    picked_ |= pickedNow_ != nullptr;
    chosen_ = &option;
    kept_.wish = option.shown();
    kept_.wishedButton = option.button;
    // What the list wrote is this option, which the row holds already, and not a text to look up.
    remember();
}

bool ChoiceRow::notice() {
    const bool picked = std::exchange(picked_, false);
    const Element& field = form_.element(choice().text);
    if (field.text != kept_.seenText && owns(field)) {
        wishFor(field.text);
    } else if (!kept_.seenStored.sameAs(choice().value.get())) {
        wishFor(choice().value.get());
    } else {
        return picked;
    }
    return true;
}

void ChoiceRow::wishFor(const Value& option) {
    kept_.wish = option;
    chosen_ = onShow_ = nullptr;
    kept_.wishedButton.clear();
}

// The options in the order in which the adviser would want them: the one chosen, its like in this
// variant, the opening one, and then any.
std::vector<const Option*> ChoiceRow::candidates() const {
    std::vector<const Option*> order;
    const auto prefer = [&](const auto& wanted) {
        for (const Option& option : choice().options) {
            if (!option.withheld && !option.inert && wanted(option)) order.push_back(&option);
        }
    };
    const auto named = [](const Value& name) {
        return [text = name.text()](const Option& option) {
            return option.shown().text() == text || option.storedValue().text() == text ||
                   option.button == text;
        };
    };
    prefer([this](const Option& option) { return &option == chosen_; });
    if (kept_.wish) prefer(named(*kept_.wish));
    prefer([this](const Option& option) { return option.button == kept_.wishedButton; });
    if (same_ && onShow_) prefer([this](const Option& option) { return same_(*onShow_, option); });
    prefer(named(opening_));
    if (prompt_.empty()) prefer([](const Option&) { return true; });
    return order;
}

bool ChoiceRow::tryOut(const Option& option) { return list_->choose(option) && (!suits_ || suits_(option)); }

void ChoiceRow::offerWhatSuits() {
    const Record before = MyGlobals;
    for (const Option& option : choice().options) {
        // An option that its guard refuses stays on offer, so that the adviser learns why.
        list_->button(option).visible =
            !option.withheld && (option.inert || option.refused() || tryOut(option));
        MyGlobals = before;
    }
    form_.clearMessages();
}

void ChoiceRow::replay() {
    if (ChoicePopup* list = fitting(variants_); list != list_) {
        popups_[list_]->close();
        list_ = list;
        chosen_ = refused_ = nullptr;
    }
    if (popups_[list_]->isOpen() && suits_) offerWhatSuits();
    // The option on show that its own refusal now turns away is taken off, and its refusal says why.
    if (chosen_ && chosen_->refused() && chosen_ == onShow_ && !choice().messageField.empty()) {
        dropped_ = chosen_;
        droppedByRefusal_ = true;
    }
    if (!chosen_ || chosen_->refused() || !tryOut(*chosen_)) {
        for (const Option* candidate : candidates()) {
            if (candidate->refused()) continue;
            chosen_ = candidate;
            if (tryOut(*candidate)) break;
        }
    }
    // Every list marks the option on show, whether or not its panel marks a click.
    list_->mark(chosen_);
    if (!chosen_) return form_.write(choice().text, "");
    kept_.wish = chosen_->shown();
    kept_.wishedButton = chosen_->button;
    if (into_) into_.set(chosen_->storedValue());
    if (dropWords_ && onShow_ && !droppedByRefusal_ && !sameAs(*onShow_, *chosen_)) dropped_ = onShow_;
}

bool ChoiceRow::sameAs(const Option& was, const Option& option) const {
    return sameOption(was, option) || (same_ && same_(was, option));
}

void ChoiceRow::remark() {
    // Worded once every row has replayed, so that the words can say what the rows below became too; and
    // worded afresh while they stand, as the later moves of a drag move those rows on.
    if (gone_ && !form_.says(kept_.saidOn, kept_.said)) gone_ = took_ = nullptr;
    // Where no other option is allowed either, the one on show stays, and nothing is said of a drop.
    if (const Option* dropped = std::exchange(dropped_, nullptr); dropped && chosen_ && dropped != chosen_) {
        gone_ = dropped;
        took_ = chosen_;
        kept_.goneByRefusal = droppedByRefusal_;
        kept_.saidOn = kept_.goneByRefusal ? choice().messageField : dropLine_;
        kept_.said = dropNotice();
        form_.announce(kept_.saidOn, kept_.said);
    } else if (gone_) {
        std::string words = dropNotice();
        form_.reword(kept_.saidOn, std::exchange(kept_.said, words), words);
    }
    droppedByRefusal_ = false;
    // A refused pick says why, as long as the notices that an input leaves last.
    if (const Option* refused = std::exchange(refused_, nullptr); refused && refused->refused())
        form_.announce(choice().messageField, refused->refusal());
    if (const Option* picked = std::exchange(pickedNow_, nullptr); picked && picked == chosen_ && pickWords_)
        form_.announce(pickLine_, pickWords_(*picked));
}

std::string ChoiceRow::dropNotice() const {
    if (!kept_.goneByRefusal) return dropWords_(*gone_, *took_);
    std::string because = gone_->refusal();
    const std::string now = took_->shown().text();
    const bool nothing = !nothing_.empty() && now == nothing_;
    // Back where the option is allowed, later in the drag that took it away, the reason no longer holds.
    if (because.empty()) {
        if (nothing) return gone_->labelText() + " has been taken off. Choose it again to keep it.";
        because = gone_->shown().text() + " has been taken off";
    }
    // A refusal may break its line, or end as a sentence; the notice runs on.
    for (std::size_t at = because.find("<br>"); at != std::string::npos; at = because.find("<br>"))
        because.replace(at, 4, " ");
    if (because.ends_with('.')) because.pop_back();
    if (nothing) return because + ", so it has been taken off.";
    std::string what = label();
    std::ranges::transform(what, what.begin(), [](unsigned char c) { return std::tolower(c); });
    return takenAway(because, what, now);
}

Rect ChoiceRow::arrangeControl(const Slot& slot) {
    Rect& box = box_->rect = slot.control;
    // As far in from the card's right as the labels stand from its left.
    const Rect& card = form_.card().rect;
    if (wide_) box.width = card.right() - (slot.label.x - card.x) - box.x;
    box_->text = chosen_ ? "" : prompt_;
    box_->children().front()->rect.x = box.width - targetSize - 2;
    Rect shown{box.x + 15, box.y, box.width - 15 - targetSize, box.height};
    if (rupeeSign_) {
        constexpr double signWidth = 13;
        rupeeSign_->rect = {shown.x - box.x, 0, signWidth, box.height};
        rupeeSign_->visible = chosen_ != nullptr;
        shown.x += signWidth;
        shown.width -= signWidth;
    }
    Element& field = form_.element(choice().text);
    claim(field, shown, theme::choiceValue);
    if (live() && chosen_) field.text = kept_.wish->text();

    if (popups_[list_]->isOpen()) {
        Rect& list = list_->rect;
        list.x = box.x;
        list.width = box.width;
        list_->arrange();
        const bool fitsBelow = box.bottom() + 4 + list.height <= canvas.bottom() - 8;
        list.y = fitsBelow ? box.bottom() + 4 : box.y - 4 - list.height;
    }
    return wide_ ? Rect{box.right(), box.y, 0, box.height} : slot.aside;
}

void ChoiceRow::remember() {
    kept_.seenText = form_.element(choice().text).text;
    kept_.seenStored = choice().value.get();
    onShow_ = live() ? chosen_ : nullptr;
}

Choice choiceOf(const std::string& text, FieldRef value, const std::vector<std::string>& options) {
    Choice choice{.placedAs = stemOf(text) + "_List_MC", .marks = true, .text = text, .value = value};
    for (const std::string& option : options) choice.options.push_back({buttonName(option), "Click", option});
    return choice;
}

}  // namespace kavozel
