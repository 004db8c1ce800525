/*
 * Builds information pop-ups in two steps: the constructors lay out the frame, and fill supplies
 * the wording later. Both kinds share InfoPanel, which draws the card, the empty title and the
 * close control. The plain kind joins all sections into one text and fits its height to it; the
 * paged kind has a fixed height and gives each page button a heading and a body of its own.
 */
#include "widgets/info.hpp"

#include <cmath>
#include <stdexcept>

#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr double plainWidth = 760;
constexpr double pagedWidth = 960;
constexpr double buttonWidth = 340;
constexpr double buttonPitch = 52;

// Takes the Info because it runs before the panel exists. Three pages need only 156, so the
// minimum of 260 holds and gives 368; six need 312 and give 420.
double pagedHeight(const Info& info) {
    return dialogTop + std::max(260.0, buttonPitch * static_cast<double>(info.pages.size())) + 24;
}

// Splits at each "<br>" and counts every piece as at least one line, so the blank piece in
// "a<br><br>b" makes three. The factor 0.92 trims the generous guess of roughWidth.
double roughLines(std::string_view text, double width) {
    const std::size_t lineBreak = text.find("<br>");
    const double lines =
        std::max(1.0, std::ceil(0.92 * roughWidth(text.substr(0, lineBreak), theme::prose.size) / width));
    return lineBreak == std::string_view::npos ? lines
                                               : lines + roughLines(text.substr(lineBreak + 4), width);
}

}  // namespace

std::vector<PageButton> numberedPages(const std::string& buttonStem, const std::string& labelStem,
                                      int count) {
    std::vector<PageButton> pages;
    for (int number = 1; number <= count; ++number) {
        const std::string digits = twoDigits(number);
        pages.push_back({buttonStem + digits + "_BTN", buttonStem + digits + "Click", labelStem + digits});
    }
    return pages;
}

void wireClose(Element& dialog, const std::string& control, HostScreen& host, const std::string& hides) {
    // "HLV_Exit_MC" gives the handler HLV_ExitClick; only CloseBtn_MC departs from this pattern.
    const std::string stem = control == "CloseBtn_MC" ? "Close" : control.substr(0, control.rfind('_'));
    addCloseButton(dialog, control).onClick(stem + "Click", [&host, hides] { host.hide(hides); });
}

InfoPanel::InfoPanel(const Info& info, HostScreen& host, double width, double height) {
    className = info.name;
    name = info.hides.empty() ? instanceName(className) : info.hides;
    title_ = &drawDialog(*this, width, height, "");
    wireClose(*this, info.close, host, name);
    // Runs before the derived constructor adds its text, so artwork finds just the title and the
    // close control.
    if (info.artwork) info.artwork(*this);
}

InfoPopup::InfoPopup(const Info& info, HostScreen& host) : InfoPanel(info, host, plainWidth, 240) {
    body_ = &add({dialogMargin, dialogTop, plainWidth - 2 * dialogMargin, 120}, theme::prose);
}

void InfoPopup::fill(const Article& article) {
    title_->text = article.title;
    // Empties the element's text and binds to it, so the loop writes straight into the body and a
    // second fill starts afresh.
    std::string& text = body_->text = "";
    for (const Section& section : article.sections) {
        if (!text.empty()) text += "<br><br>";
        if (!section.heading.empty()) text += "<b>" + section.heading + "</b><br>";
        text += section.body;
    }
    // Caps the body so that the card, with its 24 below, stays at least 72 shorter than the
    // canvas.
    const double tallest = canvas.height - dialogTop - 3 * dialogMargin;
    body_->rect.height =
        std::min(tallest, roughLines(text, body_->rect.width) * theme::prose.size * paragraphSpacing + 8);
    rect.height = body_->rect.bottom() + 24;
    // Centred again, because drawDialog centred the provisional height.
    rect.y = std::round((canvas.height - rect.height) / 2);
}

PagedInfoPopup::PagedInfoPopup(const Info& info, HostScreen& host)
    : InfoPanel(info, host, pagedWidth, pagedHeight(info)) {
    const double left = buttonWidth + 2 * dialogMargin;
    const double width = pagedWidth - left - dialogMargin;
    const double height = rect.height - dialogTop - dialogMargin;
    add({left - 24, dialogTop, 1, height}, theme::rule);
    for (const PageButton& page : info.pages) {
        pageLabels.push_back(page.label);
        // The size after the push, so pages count from 1.
        const int number = static_cast<int>(pageLabels.size());
        const Rect where{dialogMargin - 8, dialogTop + (number - 1) * buttonPitch, buttonWidth,
                         buttonPitch - 4};
        Element& button = addButton(*this, page.button, where, plainText(number), theme::option);
        // Copies onShow, since info may be gone by the time of a click. The page is turned first,
        // so onShow finds it showing.
        button.onClick(page.handler, [this, number, onShow = page.onShow] {
            turnTo(number);
            if (onShow) onShow(*this);
        });
        leaves_.push_back(
            {&button, &add({left, dialogTop, width, targetSize}, theme::heading).onlyOnPage(number),
             &add({left, dialogTop + 52, width, height - 52}, theme::prose).onlyOnPage(number)});
    }
    turnTo(1);
}

void PagedInfoPopup::fill(const Article& article) {
    // Checked before anything is written, so a failure leaves the old wording. Surplus sections
    // are ignored.
    if (article.sections.size() < leaves_.size()) throw std::logic_error("too few sections for " + className);
    title_->text = article.title;
    for (std::size_t i = 0; i < leaves_.size(); ++i) {
        leaves_[i].button->text = leaves_[i].heading->text = article.sections[i].heading;
        leaves_[i].body->text = article.sections[i].body;
    }
}

void PagedInfoPopup::turnTo(int number) {
    // Must precede the loop, which tells the chosen button by its body's visibility.
    showPage(number);
    for (const Leaf& leaf : leaves_)
        leaf.button->style = leaf.body->visible ? &theme::chosenOption : &theme::option;
}

std::unique_ptr<InfoPanel> create(const Info& info, HostScreen& host) {
    if (info.pages.empty()) return std::make_unique<InfoPopup>(info, host);
    return std::make_unique<PagedInfoPopup>(info, host);
}

}  // namespace kavozel
