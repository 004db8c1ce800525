#include "host/kit/result_card.hpp"

#include <algorithm>
#include <cmath>

#include "host/kit/wording.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

constexpr double margin = 24;
constexpr double width = 340;
constexpr double linesTop = 150;
constexpr double linesHeight = 350;
constexpr std::size_t mostLines = 10;
constexpr std::size_t mostHeadings = 3;
constexpr double headingHeight = 26;
constexpr double indent = 16;

bool startsGroup(const std::vector<Line>& lines, std::size_t i) {
    return !lines[i].group.empty() && (i == 0 || lines[i - 1].group != lines[i].group);
}

double pitchOf(std::size_t lines, std::size_t headings) {
    return std::min(52.0, std::floor((linesHeight - static_cast<double>(headings) * headingHeight) /
                                     static_cast<double>(std::max<std::size_t>(lines, 1))));
}

bool mayWrap(double pitch) { return pitch - 2 >= 2 * theme::mutedWrapped.size * lineSpacing; }

}  // namespace

std::size_t linesWithRoomToWrap() {
    std::size_t lines = mostLines;
    while (lines > 1 && !mayWrap(pitchOf(lines, 0))) --lines;
    return lines;
}

Element& addFigures(Element& parent, const Rect& rect) {
    Element& figures = parent.add(rect);
    for (const char* name : {"Result_txt", "SecondResult_txt"}) {
        figures.add().named(name);
        figures.add();
    }
    return figures;
}

void showFigures(Element& figures, const std::vector<Figure>& values) {
    const bool alone = values.size() == 1;
    const double half = figures.rect.width / 2;
    for (std::size_t i = 0; i < 2; ++i) {
        Element& amount = *figures.children()[2 * i];
        Element& note = *figures.children()[2 * i + 1];
        amount.visible = note.visible = i < values.size();
        if (!amount.visible) continue;
        const Figure& figure = values[i];
        amount.text = figure.rupees ? rupees(figure.amount) : lakhGrouped(figure.amount);
        amount.style = alone                       ? &theme::headline
                       : figure.tone == Tone::blue ? &theme::blueFigure
                                                   : &theme::figure;
        amount.rect = alone ? Rect{0, 0, 2 * half, 54} : Rect{i == 0 ? 0 : half + 4, 8, half - 6, 36};
        note.text = figure.note;
        note.style = alone ? &theme::muted : &theme::blurb;
        note.rect = {amount.rect.x, amount.rect.bottom() + 1, amount.rect.width, alone ? 24.0 : 42.0};
    }
}

ResultCard::ResultCard() {
    rect = {868, 140, 388, 636};
    style = &theme::card;
    caption_ = &add({margin, 24, width, 24}, theme::muted);
    figures_ = &addFigures(*this, {margin, 50, width, 88});
    obstacle_ = &add({margin, 60, width, 72}, theme::notice).named("Obstacle_txt");
    for (std::size_t i = 0; i < mostLines; ++i) {
        lines_.push_back({&add({}, theme::rule), &add({}, theme::muted), &add({}, theme::amount)});
    }
    for (std::size_t i = 0; i < mostHeadings; ++i)
        headings_.emplace_back(&add({}, theme::rule), &add({}, theme::smallHeading));
    add({margin, 506, width, 42}, theme::small,
        std::string(sampleBasisNote) + "<br>Not a quotation or an offer of insurance.");
    way_ = &addButton(*this, "", {margin, 564, width, 52}, "", theme::primaryButton);
    way_->visible = false;
}

void ResultCard::show(const Quote& quote) {
    caption_->text = quote.caption;
    showFigures(*figures_, quote.figures);
    obstacle_->text = quote.obstacle;
    obstacle_->visible = !quote.obstacle.empty();
    way_->enabled = quote.obstacle.empty();

    for (const LineParts& parts : lines_)
        parts.rule->visible = parts.label->visible = parts.text->visible = false;
    for (const auto& [rule, label] : headings_) rule->visible = label->visible = false;
    const std::vector<Line>& shown = quote.lines;
    std::size_t headings = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) headings += startsGroup(shown, i) ? 1 : 0;
    const double pitch = pitchOf(shown.size(), headings);
    double y = linesTop;
    std::size_t heading = 0;
    for (std::size_t i = 0; i < shown.size(); ++i, y += pitch) {
        const bool first = startsGroup(shown, i);
        if (first) {
            const auto& [rule, label] = headings_.at(heading++);
            rule->visible = label->visible = true;
            rule->rect = {margin, y, width, 1};
            label->text = shown[i].group;
            label->rect = {margin, y + 8, width, headingHeight - 8};
            y += headingHeight;
        }
        const double left = margin + (shown[i].group.empty() ? 0 : indent);
        const double room = margin + width - left;
        const auto& [rule, label, text] = lines_.at(i);
        // The heading stands over a group's first line in place of its rule.
        rule->visible = !first;
        label->visible = text->visible = true;
        label->text = shown[i].label;
        text->text = shown[i].text;
        // The two share the line in proportion to their lengths, in steps so that it seldom shifts.
        const double share = static_cast<double>(label->text.size()) /
                             static_cast<double>(label->text.size() + text->text.size());
        const double stepped = std::clamp(34 * std::round(10 * share), 102.0, room - 102);
        // Every label keeps the type of the others. Where two lines fit, one may take them, and one that
        // fits on one is centred as it would be; a label that the usual split leaves short of room takes
        // what it needs from the text, which is a figure and can shrink.
        const bool wraps = mayWrap(pitch);
        const double labelWidth = 0.9 * roughWidth(label->text, theme::muted.size);
        const bool oneLine = !wraps || labelWidth <= room - 74;
        const double needed = oneLine ? labelWidth : labelWidth / 2 + 24;
        const double split = needed > stepped - 6 ? std::clamp(needed + 6, stepped, room - 68) : stepped;
        const double top = y + std::floor(pitch / 2) - 11;
        rule->rect = {left, y, room, 1};
        label->style = wraps ? &theme::mutedWrapped : &theme::muted;
        label->rect = wraps ? Rect{left, y + 1, split - 6, pitch - 2} : Rect{left, top, split - 6, 22};
        text->rect = {left + split, top, room - split, 22};
    }
}

}  // namespace kavozel
