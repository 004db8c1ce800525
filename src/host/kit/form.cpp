/*
 * Runs a page of input rows and, where pricing is set, its result. Each settling notices which
 * rows the input changed, replays the rows from the top down, fills in the messages, prices, and
 * only then places rows and messages, since each step relies on what the ones before it wrote.
 * Rows and panels share the named elements on the field layer, while messages that outlast a
 * settling are held by line in kept_.
 */
#include "host/kit/form.hpp"

#include <cmath>
#include <utility>

#include "host/kit/wording.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {

namespace {

constexpr double cardMargin = 24;
constexpr double footGap = 20;

// The line count is an estimate: text about 1,000 wide on a card 824 wide has 776 to run in, so it
// counts as 2 lines and is given a height of 38.
double footnoteHeight(const std::string& text, const Rect& card) {
    const double lines = std::ceil(roughWidth(text, theme::small.size) / (card.width - 2 * cardMargin));
    return 18 * lines + 2;
}

// One or two lines fit the usual height; a longer message grows upwards.
double noticeHeight(const std::string& text, double width) {
    const Style& notice = theme::notice;
    double lines = 0;
    // Each piece between breaks wraps by itself and counts for at least one line, so an empty
    // piece still takes its place. After the last piece no break is found: substr runs to the end
    // of the text, and start becomes npos, which ends the loop.
    for (std::size_t start = 0; start != std::string::npos;) {
        const std::size_t lineBreak = text.find("<br>", start);
        const std::string_view line = std::string_view(text).substr(start, lineBreak - start);
        lines += std::max(1.0, std::ceil(roughWidth(line, notice.size) / (width - 2 * notice.padding)));
        start = lineBreak == std::string::npos ? lineBreak : lineBreak + 4;
    }
    return std::max(48.0, std::ceil(lines * notice.size * lineSpacing) + 12);
}

bool onShow(const Element& footnote) { return footnote.visible && !footnote.text.empty(); }

}  // namespace

Slot slotAt(double y) {
    return {{48, y, 198, targetSize}, controlRect.moved(0, y - controlRect.y), {730, y, 110, targetSize}};
}

Slot usualSlot(int index) { return slotsApart(68)(index); }

std::function<Slot(int)> slotsApart(double pitch) {
    // Place 0 lies at controlRect.y itself; at a pitch of 68, place 2 lies 136 below it.
    return [pitch](int index) { return slotAt(controlRect.y + pitch * index); };
}

Form::Form(Navigator& navigator, const Route& route, Page* beneath)
    : Page(navigator, route, beneath), slots_(usualSlot) {
    card_ = &body().add({bodyRect.x, bodyRect.y, 824, bodyRect.height}, theme::card);
    rowLayer_ = &body().add();
    fieldLayer_ = &body().add();
    // Lowest of the messages, where it stays clear of the rows.
    messageLines_.push_back(&faultLine());
    messageLine("errorMsg_txt");
}

SliderRow& Form::slider(Phrase label, Slider panel) {
    return slider(std::move(label), std::vector<Variant<Slider>>{{std::move(panel)}});
}

SliderRow& Form::slider(Phrase label, const std::vector<Variant<Slider>>& variants) {
    return add(std::make_unique<SliderRow>(*this, std::move(label), variants));
}

StepperRow& Form::stepper(Phrase label, Stepper panel) {
    return stepper(std::move(label), std::vector<Variant<Stepper>>{{std::move(panel)}});
}

StepperRow& Form::stepper(Phrase label, const std::vector<Variant<Stepper>>& variants) {
    return add(std::make_unique<StepperRow>(*this, std::move(label), variants));
}

ChoiceRow& Form::choice(Phrase label, Choice panel) {
    return choice(std::move(label), std::vector<Variant<Choice>>{{std::move(panel)}});
}

ChoiceRow& Form::choice(Phrase label, const std::vector<Variant<Choice>>& variants) {
    return add(std::make_unique<ChoiceRow>(*this, std::move(label), variants));
}

Row& Form::readout(Phrase label, const std::string& field, Phrase text) {
    return add(std::make_unique<ReadoutRow>(*this, std::move(label), field, std::move(text)));
}

Row& Form::term(Phrase label, const std::string& field, Phrase years) {
    // The unit reads the field whenever it is asked for, so it follows a number that a panel
    // writes later.
    return readout(std::move(label), field, std::move(years)).unit([this, field] {
        return yearsAfter(number(field));
    });
}

Row& Form::button(Phrase label, std::string name, Phrase caption, std::function<void()> action) {
    return add(std::make_unique<ButtonRow>(*this, std::move(label), std::move(name), std::move(caption),
                                           std::move(action)));
}

Row& Form::rule(std::function<void()> step) { return add(std::make_unique<RuleRow>(*this, std::move(step))); }

void Form::append(std::unique_ptr<Row> row) {
    // A row joins the tab added last and takes on that tab's condition, so a tab that is not
    // offered takes its rows with it.
    if (tabs_) {
        row->tab_ = tabs_->count() - 1;
        row->when([this, tab = row->tab_] { return tabs_->offered(tab); });
    }
    rows_.push_back(std::move(row));
}

void Form::tab(const std::string& caption, Condition offered) {
    // The tab row passes through append() while tabs_ is still null, so it is tied to no tab
    // itself.
    if (!tabs_) tabs_ = &add(std::make_unique<TabRow>(*this));
    tabs_->add(caption, std::move(offered));
}

// A path such as "Panel.Amount" gives an element named Amount inside the state element Panel; only
// the first dot splits it. An element made here joins fields_, which arrangeRows() hides until a
// row claims it. One that state() made first is returned as it is and stays out of that list.
Element& Form::field(const std::string& path) {
    if (Element* known = fieldLayer_->find(path)) return *known;
    const std::size_t dot = path.find('.');
    Element& holder = dot == std::string::npos ? *fieldLayer_ : state(path.substr(0, dot));
    return *fields_.emplace_back(&holder.add().named(path.substr(dot + 1)));
}

Element& Form::state(const std::string& name) {
    Element* known = fieldLayer_->find(name);
    return known ? *known : fieldLayer_->add().named(name);
}

void Form::messageLine(const std::string& name) {
    if (!fieldLayer_->find(name)) messageLines_.push_back(&state(name));
}

Row& Form::warn(const std::string& line, Condition holds, Phrase text) {
    messageLine(line);
    // The text is asked for at each replay, so it can quote figures that have just changed.
    return rule([this, line, text = std::move(text)] { write(line, text().text()); }).when(std::move(holds));
}

void Form::clearMessages() {
    for (Element* line : messageLines_) line->text.clear();
}

void Form::leave(const std::string& line, std::string text) {
    // Operations run again while the form settles. Without this test, each replay would renew a
    // message whose input is long past.
    if (!settling_) announce(line, std::move(text));
}

// The first message of an input clears what earlier inputs left on every line, and later ones add
// to it. Two different texts on one line are joined by a space, and words already there are not
// added again. Setting leftByInput_ also tells the next settling to keep the messages although a
// row has changed.
void Form::announce(const std::string& line, std::string text) {
    // The moves of the drag that left the messages add to them.
    if (!std::exchange(leftByInput_, true) && !leftInDrag_) kept_.left.clear();
    std::string& left = kept_.left[line];
    if (left.find(text) == std::string::npos) left += (left.empty() ? "" : " ") + text;
}

bool Form::says(const std::string& line, const std::string& text) const {
    const auto left = kept_.left.find(line);
    // An empty text would be found in any string, so it is ruled out first.
    return !text.empty() && left != kept_.left.end() && left->second.find(text) != std::string::npos;
}

void Form::reword(const std::string& line, const std::string& text, const std::string& now) {
    // Once this test passes, the lookup and the find below must succeed. Without it, the lookup
    // would add an empty entry and replace() would throw on npos.
    if (!says(line, text)) return;
    std::string& left = kept_.left[line];
    left.replace(left.find(text), text.size(), now);
}

void Form::footnote(const std::string& name) {
    Element& line = state(name);
    if (std::ranges::find(footnotes_, &line) == footnotes_.end()) footnotes_.push_back(&line);
}

void Form::price(std::function<Quote()> pricing) {
    // The card is made here, so leadsTo() can only follow this form of price(); the other one
    // makes no card and leaves result_ as it was.
    result_ = &body().adopt(std::make_unique<ResultCard>());
    price(std::move(pricing), [this](const Quote& quote) { result_->show(quote); });
}

void Form::price(std::function<Quote()> pricing, std::function<void(const Quote&)> show) {
    pricing_ = std::move(pricing);
    showQuote_ = std::move(show);
}

void Form::leadsTo(std::string caption, const std::string& label) {
    Element& way = leadTo(result_->way(), label);
    way.text = std::move(caption);
    way.visible = true;
}

void Form::sell(std::function<Quote()> pricing) {
    // This must come first: it makes the card that leadsTo() writes on, and it sets the showQuote_
    // that is replaced below.
    price(std::move(pricing));
    leadsTo("View illustration", "Illustration");
    // Only a policy with something to illustrate leads to its illustration.
    showQuote_ = [this](const Quote& quote) {
        result_->show(quote);
        result_->way().enabled = quote.illustration != nullptr;
    };
}

void Form::layOut(const Rect& card, std::function<Slot(int)> slots) {
    card_->rect = card;
    slots_ = std::move(slots);
}

void Form::settle() {
    settling_ = true;
    bool changed = false;
    // The first settling has no earlier one to compare with, so it counts no change. After that,
    // notice() stands first in the test so that it runs for every row, even once a change is
    // found. The row whose drag left the messages does not count, or its next move would clear
    // them.
    if (std::exchange(opened_, true)) {
        for (const auto& row : rows_) changed |= row->notice() && row.get() != leftInDrag_;
    }
    if (changed && !leftByInput_) kept_.left.clear();
    replay();
    // What the replay wrote takes precedence; a message left by an input only fills a line that is
    // still empty.
    for (const auto& [name, text] : kept_.left) {
        if (Element& line = element(name); line.text.empty()) line.text = text;
    }
    // Set after the replay, which clears this line along with the other message lines.
    faultLine().text = fault();
    // Pricing waits for the replay, which brings the values of the rows within their bounds.
    if (pricing_) {
        quote_ = pricing_();
        storePremium();
        showQuote_(quote_);
    }
    arrangeRows();
    // The height of a message depends on its text, so messages are placed once the texts are
    // final.
    arrangeMessages();
    // This settling becomes the one that notice() compares with next time.
    for (const auto& row : rows_) row->remember();
    // If a row is held when an input leaves messages, that row is followed until it is let go, and
    // its further moves add to the messages.
    if (leftByInput_) {
        const auto held = std::ranges::find_if(rows_, [](const auto& row) { return row->held(); });
        leftInDrag_ = held == rows_.end() ? nullptr : held->get();
    } else if (leftInDrag_ && !leftInDrag_->held()) {
        leftInDrag_ = nullptr;
    }
    leftByInput_ = false;
    settling_ = false;
    Page::settle();
}

void Form::keeps(Tape& tape) {
    Page::keeps(tape);
    for (const auto& row : rows_) {
        tape.section([&] { return route().label + ", the row \"" + row->label() + "\""; });
        row->keeps(tape);
    }
    tape.section([this] { return route().label + ", the form"; });
    tape(kept_);
    // Kept as a place among the rows, since an address would mean nothing to a page built again.
    tape.place(leftInDrag_, rows_, [](const auto& row) -> const Row* { return row.get(); });
}

void Form::givenBack() {
    for (const auto& row : rows_) row->givenBack();
    Page::givenBack();
}

void Form::keepPlace(Tape& tape, Row*& row) {
    tape.place(row, rows_, [](const auto& each) { return each.get(); });
}

void Form::tellFault(std::string text) {
    Page::tellFault(std::move(text));
    // The new text may change the height of its line, and the lines above must move at once rather
    // than at the next settling.
    arrangeMessages();
}

// With no obstacle, a premium that is not a number leaves the last stored one in place.
void Form::storePremium() const {
    // Where something stands in the way, the sale holds only a premium that the adviser entered.
    if (!quote_.obstacle.empty()) {
        MyGlobals.Premium = quote_.sale.premium;
    } else if (!std::isnan(quote_.sale.premium)) {
        MyGlobals.Premium = nearest(quote_.sale.premium);
    }
}

// Each row is decided just before its own replay, because the answer may rest on what the rows
// above have written. Where two rows write on the same line, the lower row's text stands.
void Form::replay() {
    // Many panels clear the message lines, so each row's messages are set aside from the next.
    std::vector<std::string> messages(messageLines_.size());
    for (const auto& row : rows_) {
        row->decide();
        if (!row->live_) continue;
        clearMessages();
        row->replay();
        for (std::size_t i = 0; i < messageLines_.size(); ++i) {
            if (!messageLines_[i]->text.empty()) messages[i] = messageLines_[i]->text;
        }
    }
    for (std::size_t i = 0; i < messageLines_.size(); ++i) messageLines_[i]->text = std::move(messages[i]);
    // Remarks wait until the collected messages are back on their lines; made any earlier, they
    // would be wiped by the clearing or overwritten.
    for (const auto& row : rows_) {
        if (row->live_) row->remark();
    }
}

void Form::arrangeRows() {
    // All start hidden, so a field that no displayed row claims stays out of sight.
    for (Element* each : fields_) each->visible = false;
    int index = 0;
    for (const auto& row : rows_) {
        if (row->panel_) row->panel_->visible = row->offered_;
        if (row->cover_) row->cover_->visible = row->covered_();
        // The test for a negative tab_ stands before currentTab(), which needs tabs_ and so cannot
        // be asked on a form without tabs.
        row->group_.visible =
            row->offered_ && row->slotsNeeded() > 0 && (row->tab_ < 0 || row->tab_ == currentTab());
        // A row that is not displayed uses up no place, so the rows below close up. After a first
        // row that needs 2 slots, the next one starts at place 2.
        if (!row->displayed()) continue;
        row->arrange(slots_(index));
        index += row->slotsNeeded();
    }
}

// Repeats the stacking of footnotes in arrangeMessages(), so the two must change together. One
// footnote of a single line takes 20 and a gap of 6, which puts the foot 46 above the bottom of
// the card.
double Form::foot() const {
    double foot = card_->rect.bottom() - footGap;
    for (const Element* line : footnotes_) {
        if (onShow(*line)) foot -= footnoteHeight(line->text, card_->rect) + 6;
    }
    return foot;
}

// At the foot of the card: the footnotes, and the messages above them.
void Form::arrangeMessages() {
    const Rect& card = card_->rect;
    double bottom = card.bottom() - footGap;
    // A panel may hide a footnote; the others stack up from the foot of the card.
    for (Element* line : footnotes_) {
        line->style = &theme::small;
        const double height = footnoteHeight(line->text, card);
        line->rect = {card.x + cardMargin, bottom - height, card.width - 2 * cardMargin, height};
        if (onShow(*line)) bottom -= height + 6;
    }
    // Each message keeps the notice's type, however many there are, and they stack up from there.
    for (Element* line : messageLines_) {
        line->visible = !line->text.empty();
        line->style = &theme::notice;
        const double height = noticeHeight(line->text, card.width - 2 * cardMargin);
        line->rect = {card.x + cardMargin, bottom - height, card.width - 2 * cardMargin, height};
        // Only a visible line moves the stack up. The first in the list is the fault line, so it
        // lies lowest.
        if (line->visible) bottom -= height + 6;
    }
}

double customerAge(double otherwise) {
    return MyGlobals.CurrentAge.isNumber() ? static_cast<double>(MyGlobals.CurrentAge) : otherwise;
}

Condition is(FieldRef field, std::string text) {
    return [field, text = std::move(text)] { return field.get() == text; };
}

Condition isNot(FieldRef field, std::string text) { return std::not_fn(is(field, std::move(text))); }

Condition ageUpTo(int age) {
    return [age] { return MyGlobals.CurrentAge <= age; };
}

// The name is copied into the condition, which therefore does not need the channel to outlive it.
Condition channelIs(const Channel& channel) { return is(MyGlobals.ChannelName, std::string(channel.stored)); }

}  // namespace kavozel
