/*
 * Builds the frame that pages of the host screen have in common: bar, heading, fault line, header
 * buttons, pop-ups and the table of operations that panels call. The constructor stacks the
 * layers, and the page's own code then fills them through header, info, link, place and on.
 * Handlers change state or open pop-ups, and settle turns that state into what is visible and
 * where it stands. keeps lists what has to survive when the page is built again.
 */
#include "host/kit/page.hpp"

#include <cctype>
#include <cmath>
#include <stdexcept>

#include "record/my_globals.hpp"
#include "widgets/artwork.hpp"
#include "widgets/channels.hpp"

namespace kavozel {
namespace {

// On every page: links first, then the page's own buttons, then those that most pages have.
std::ptrdiff_t rankOf(const Element& button) {
    // The place in this list is the rank, so "Terms" gives 1, while a caption that is not in it
    // gives -1 and goes before "Key features" at 0.
    constexpr std::string_view usual[] = {"Key features", "Terms", "Disclaimer", "FAQ"};
    if (button.name.starts_with("GoTo_")) return -2;
    const auto* found = std::ranges::find(usual, button.text);
    return found == std::end(usual) ? -1 : found - usual;
}

// The channel by the name that the adviser picked, not by the value that the record stores.
std::string channelChip() {
    const Channel* channel = channelStoring(MyGlobals.ChannelName.text());
    return "Channel: " + (channel ? std::string(channel->name) : MyGlobals.ChannelName.text());
}

}  // namespace

// Layers are added from the bottom up: body, fault line, the catcher of outside presses, pop-ups.
// body_ and popupLayer_ must be set before addBar, which draws on the one and places its menu in
// the other.
Page::Page(Navigator& navigator, const Route& route, Page* beneath)
    : navigator_(navigator), route_(route), beneath_(beneath), builtOn_(MyGlobals) {
    root_.rect = canvas;
    root_.style = &theme::ground;
    body_ = &root_.add();
    // Above the page's own elements, below its pop-ups.
    faultLine_ = &root_.add({bodyRect.x, bodyRect.bottom() - 68, bodyRect.width, 48}, theme::notice);
    faultLine_->named("Fault_txt").visible = false;
    outside_ = &root_.add(canvas).named("Outside_MC");
    outside_->solid = true;
    outside_->listen(Event::press, "OutsidePress", [this](const Pointer&) {
        if (Popup* open = openPopup()) open->dismiss();
    });
    popupLayer_ = &root_.add();
    addBar();
    addHeading();
}

void Page::addBar() {
    body_->add({0, 0, canvas.width, 64}, theme::bar);
    body_->add({route_.menu ? 64.0 : 24.0, 0, 400, 64}, theme::brand, "Kavo Zel Life Insurance");
    if (!route_.menu) return;
    channel_ = &body_->add({0, 16, 0, 32}, theme::chip).named("Channel_chip");
    // The click handler holds this reference while the page lives, which works because popups_ is
    // a list and adding more pop-ups moves none of them.
    Popup& menu =
        place([this] { return create(plan().route().menu(), *this); }, {.list = true, .anew = true});
    menu.recreate();
    addIconButton(*body_, "Menu_BTN", {12, 10, targetSize, targetSize}, Icon::menu, theme::barButton)
        .onClick("MenuClick", [&menu] { menu.open(); });
}

void Page::addHeading() {
    double left = bodyRect.x;
    if (!route_.parent.empty() || beneath_) {
        const Route& above = beneath_ ? beneath_->route() : navigator_.route(route_.parent);
        addIconButton(*body_, "Back_BTN", {left, 80, targetSize, targetSize}, Icon::back)
            .onClick("BackClick", [this, &above] { jump(above.label); });
        left += 58;
        const Route& planRoute = plan().route();
        // A plan without a trail of its own shows its parent's title. A page built on another adds
        // the plan's title, which gives "Parent · Plan".
        std::string trail =
            planRoute.trail.empty() ? navigator_.route(planRoute.parent).title : planRoute.trail;
        if (beneath_) trail += " · " + planRoute.title;
        body_->add({left, 77, 520, 18}, theme::small, trail);
    }
    if (route_.menu) body_->add({left, 94, 520, 32}, theme::title, route_.title);
}

Element& Page::element(std::string_view path) {
    // Variants of a pop-up can share a name; it is the open one that is meant.
    const Popup* open = openPopup();
    return open && open->panel()->name == path ? *open->panel() : root_.child(path);
}

void Page::call(Operation operation) {
    const auto bound = operations_.find(operation);
    if (bound == operations_.end()) {
        throw std::logic_error(std::string(nameOf(operation)) + " is not bound on " + route_.label);
    }
    // The observer is told before the work runs, so it hears of an operation even if the work then
    // throws.
    if (observer) observer(operation);
    bound->second();
}

void Page::settle() {
    faultLine_->text = fault_;
    faultLine_->visible = !fault_.empty();
    if (channel_) {
        channel_->text = channelChip();
        channel_->visible = !MyGlobals.ChannelName.text().empty();
        channel_->rect.width = std::round(roughWidth(channel_->text, theme::chip.size)) + 38;
        channel_->rect.x = bodyRect.right() - channel_->rect.width;
    }
    // Lays the buttons out from the right edge, last one first, and a hidden one takes no room.
    // From 1256, a last button 100 wide stands at x 1156 and an 80 wide one before it at 1068.
    double right = bodyRect.right();
    for (auto next = headerButtons_.rbegin(); next != headerButtons_.rend(); ++next) {
        Element& button = next->button;
        button.visible = !next->offered || next->offered();
        if (!button.visible) continue;
        button.rect.x = right - button.rect.width;
        right = button.rect.x - 8;
    }
    const Popup* open = openPopup();
    outside_->visible = open != nullptr;
    outside_->style = open && open->manner().dims ? &theme::shade : &theme::none;
}

void Page::keeps(Tape& tape) {
    tape.section([this] { return route_.label + ", the page"; });
    // Values go through in the order in which keep and cache registered them, so a page built
    // again must register them in the same order to get them back.
    for (const auto& kept : keptOnTape_) kept(tape);
    tape.cache(quote_);
}

void Page::givenBack() {
    root_.visit([](Element& element) { element.givenBack(); });
}

void Page::tellFault(std::string text) {
    // Set on the element at once as well, so the notice shows without waiting for settle. Later
    // runs of settle repeat it from fault_ until forgetFault empties that.
    fault_ = std::move(text);
    faultLine_->text = fault_;
    faultLine_->visible = true;
}

Popup& Page::place(Popup::Factory factory, Popup::Manner manner) {
    return popups_.emplace_back(*popupLayer_, std::move(factory), manner);
}

Popup& Page::place(Info info, Writer writer) {
    Popup& popup = place([this, info = std::move(info)] { return create(info, *this); }, {});
    popup.onOpen = [writer = std::move(writer)](Element& panel) {
        static_cast<InfoPanel&>(panel).fill(writer());
    };
    return popup;
}

Popup& Page::place(Dialog dialog, Popup::Manner manner) {
    return place([this, dialog = std::move(dialog)] { return create(dialog, *this); }, manner);
}

Popup* Page::openPopup() {
    const auto open = std::ranges::find_if(popups_, &Popup::isOpen);
    return open == popups_.end() ? nullptr : &*open;
}

HeaderButton& Page::header(const std::string& name, std::string caption, std::function<void()> action) {
    const double width = std::max(80.0, std::round(roughWidth(caption, theme::button.size)) + 26);
    Element& button = addButton(*body_, name, {0, 80, width, targetSize}, std::move(caption));
    button.onClick("Click", std::move(action));
    // Goes before the first button of a higher rank, so buttons of equal rank stay in the order
    // they were added.
    const auto later = std::ranges::find_if(
        headerButtons_, [&](const HeaderButton& other) { return rankOf(other.button) > rankOf(button); });
    return *headerButtons_.insert(later, {button});
}

HeaderButton& Page::header(std::string caption, Popup& popup) {
    const std::string name = buttonName(caption);
    return header(name, std::move(caption), [&popup] { popup.open(); });
}

HeaderButton& Page::info(std::string caption, Info info, Writer writer) {
    return header(std::move(caption), place(std::move(info), std::move(writer)));
}

HeaderButton& Page::link(std::string caption, const std::string& label) {
    HeaderButton& added = header(linkName(label), std::move(caption), [this, label] { jump(label); });
    Element& button = added.button;
    button.style = &theme::link;
    // Room for the arrow: a button 96 wide becomes 124, and the icon starts at 90.
    button.rect.width += 28;
    drawIcon(button.add({button.rect.width - 34, 0, 24, targetSize}, theme::accentInk), Icon::forward);
    return added;
}

Element& Page::leadTo(Element& control, const std::string& label) {
    return control.named(linkName(label)).onClick("Click", [this, label] { jump(label); });
}

std::string buttonName(std::string_view caption) {
    std::string name;
    bool startsWord = true;
    // Unsigned, as the character functions are undefined for negative values, which bytes beyond
    // ASCII can be as plain char. A dropped character starts a new word: "term-rider 2" gives
    // "TermRider2_BTN".
    for (const unsigned char character : caption) {
        const bool kept = std::isalnum(character) != 0;
        if (kept) name += static_cast<char>(startsWord ? std::toupper(character) : character);
        startsWord = !kept;
    }
    return name + "_BTN";
}

}  // namespace kavozel
