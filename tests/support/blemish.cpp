#include <QRegularExpression>
#include <algorithm>
#include <cctype>
#include <set>

#include "headless/offscreen.hpp"
#include "host/kit/form.hpp"
#include "support/promise.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

bool unfitToRead(const std::string& text) {
    // A nought reads "None".
    for (const char* sign : {"NaN", "Infinity", "_", "e+", "₹ –", "₹ -", "₹ 0"}) {
        if (text.find(sign) != std::string::npos) return true;
    }
    for (std::size_t at = 0; (at = text.find('-', at)) != std::string::npos; ++at) {
        if ((at == 0 || text[at - 1] == ' ') && std::isdigit(static_cast<unsigned char>(text[at + 1])))
            return true;
    }
    return false;
}

// The term for which premiums are paid is the premium-paying term, in every label, line and feature.
bool namesTheTermOtherwise(const std::string& text) {
    if (text == "Pay for") return true;
    for (const std::string_view name : {"paying term", "Paying term"}) {
        for (std::size_t at = 0; (at = text.find(name, at)) != std::string::npos; at += name.size()) {
            const std::string before = text.substr(0, at);
            if (!before.ends_with("premium-") && !before.ends_with("Premium-")) return true;
        }
    }
    return false;
}

// A notice is never smaller than the body type, and a slider's value and the labels of a result's lines
// stand in their own type, so that none is smaller than its neighbours.
std::string smallType(const Shape& shape, double size) {
    const Style& style = *shape.style;
    if (style.fill == theme::colour::noticeGround && size < theme::body.size) return "a notice in small type";
    if (&style == &theme::sliderValue && size < style.size) return "a slider's value in small type";
    const bool resultLabel = (&style == &theme::muted || &style == &theme::mutedWrapped) &&
                             dynamic_cast<const ResultCard*>(shape.element->parent());
    if (resultLabel && size < theme::muted.size) return "a result's label in small type";
    return "";
}

// A slider's value is its figure, as "25"; the words that go with it, as "years" or "Pay", stand after it in
// the unit's type, as they do on every slider.
bool wordsInFigure(const Shape& shape) {
    const auto has = [&shape](int (*kind)(int)) {
        return std::ranges::any_of(shape.element->text, [kind](unsigned char c) { return kind(c) != 0; });
    };
    return shape.style == &theme::sliderValue && has(std::isdigit) && has(std::isalpha);
}

// A tile's title stands in the heading's size, on two lines if it must, and clear of the arrow at its right.
std::string blemishOfTileTitle(const Shape& shape, const Setting& setting, const Rect& extent) {
    const Element* tile = shape.element->parent();
    const bool title = shape.style == &theme::heading || shape.style == &theme::wrappedHeading;
    if (!title || !tile || tile->style != &theme::tile) return "";
    if (setting.size < theme::heading.size) return "a tile's title in small type";
    for (const auto& arrow : tile->children()) {
        if (arrow->style == &theme::accentInk && arrow->canvasRect().x - extent.right() < 10)
            return "a tile's title against its arrow";
    }
    return "";
}

// Nothing stands in the margin around the canvas but the bar across its top.
constexpr Rect bar{0, 0, canvas.width, 64};
constexpr Rect inner = canvas.grown(-24);

bool inMargin(const Rect& rect) { return !bar.contains(rect) && !inner.contains(rect); }

// Texts and controls on one layer, the page or its open pop-up, must keep clear of each other.
std::string blemishOfLayer(const Scene& scene, const Element& layer, const Element* card) {
    // A slider's value keeps clear of the padding at the sides of its card, as every row's parts do.
    const Rect padded = card ? card->canvasRect().grown(-24) : canvas;
    const auto inPadding = [&padded](const Rect& text) {
        return text.x < padded.x || text.right() > padded.right();
    };
    std::vector<std::pair<const Element*, Rect>> inked;
    for (const Shape& shape : scene) {
        const Element& element = *shape.element;
        if (!element.within(layer)) continue;
        if ((shape.fill || shape.style->border) && inMargin(shape.rect))
            return (element.path().empty() ? "a surface" : element.path()) + " is in the margin";
        if (element.text.empty() || !shape.style->ink) continue;
        if (unfitToRead(element.text)) return "unfit to read: " + element.text;
        if (namesTheTermOtherwise(element.text)) return "not the premium-paying term: " + element.text;
        const Setting& setting = offscreenPainter().typesetter().set(element.text, *shape.style, shape.rect);
        const Rect extent = setting.extent.moved(shape.rect.x, shape.rect.y).grown(-1);
        if (!setting.fits || !canvas.contains(extent)) return "cut off: " + element.text;
        if (inMargin(extent)) return "in the margin: " + element.text;
        if (const std::string small = smallType(shape, setting.size); !small.empty())
            return small + ": " + element.text;
        if (const std::string tile = blemishOfTileTitle(shape, setting, extent); !tile.empty())
            return tile + ": " + element.text;
        if (partsNumberFromUnit(setting)) return "a number apart from its unit: " + element.text;
        if (wordsInFigure(shape)) return "a slider's value with words in its figure: " + element.text;
        if (shape.style == &theme::sliderValue && padded.overlaps(shape.rect) && inPadding(extent))
            return "a slider's value in the padding: " + element.text;
        for (const auto& [other, place] : inked) {
            if (place.overlaps(extent)) return "\"" + element.text + "\" overlaps \"" + other->text + "\"";
        }
        inked.emplace_back(&element, extent);
    }
    return "";
}

// A result's label goes on two lines only where one would crowd its figure, taken as wide as the card
// reckons it, since the card lays its lines out by a rough measure of their texts.
std::string blemishOfResultLines(const Scene& scene) {
    Typesetter& typesetter = offscreenPainter().typesetter();
    for (const Shape& label : scene) {
        const bool resultLabel = (label.style == &theme::muted || label.style == &theme::mutedWrapped) &&
                                 dynamic_cast<const ResultCard*>(label.element->parent());
        if (!resultLabel || label.element->text.empty()) continue;
        const std::string& text = label.element->text;
        if (typesetter.set(text, *label.style, label.rect).extent.height <
            1.5 * label.style->size * lineSpacing)
            continue;
        const double oneLine = typesetter.set(text, theme::muted, {0, 0, canvas.width, 40}).extent.width;
        for (const Shape& figure : scene) {
            const bool beside = figure.style == &theme::amount &&
                                figure.element->parent() == label.element->parent() &&
                                figure.rect.y < label.rect.bottom() && figure.rect.bottom() > label.rect.y;
            const double room =
                figure.rect.right() - roughWidth(figure.element->text, theme::amount.size) - 6 - label.rect.x;
            if (beside && oneLine <= room)
                return "a result's label on two lines where one has the room: " + text;
        }
    }
    return "";
}

std::string blemishOfControls(Element& layer, const Element* card) {
    std::string found;
    std::vector<std::pair<const Element*, Rect>> controls;
    layer.visit([&](const Element& element) {
        if (element.takes == Takes::nothing || !element.shown()) return;
        const Rect rect = element.canvasRect();
        if (element.name.empty()) found = "a control has no name";
        if (rect.width < targetSize || rect.height < targetSize)
            found = element.path() + " is too small to hit";
        if (!canvas.contains(rect) || (card && !card->canvasRect().contains(rect)))
            found = element.path() + " is out of its card";
        if (inMargin(rect)) found = element.path() + " is in the margin";
        for (const auto& [other, place] : controls) {
            if (place.overlaps(rect)) found = element.path() + " overlaps " + other->path();
        }
        controls.emplace_back(&element, rect);
    });
    return found;
}

// A notice stands clear of the rows above it, by a little more than the gap between its lines.
std::string blemishOfNotices(const Scene& scene, Form& form) {
    constexpr double clearance = 8;
    for (const Shape& notice : scene) {
        if (notice.style != &theme::notice || notice.element->text.empty()) continue;
        const Rect room = notice.rect.grown(clearance);
        for (const Shape& part : scene) {
            if (!part.element->within(form.rowLayer()) || !(part.fill || part.style->ink)) continue;
            if (!room.overlaps(part.rect)) continue;
            const std::string& path = part.element->path();
            return "a notice crowds " + (path.empty() ? "\"" + part.element->text + "\"" : path) + ": " +
                   notice.element->text;
        }
    }
    return "";
}

// A slider whose two ends are one value offers nothing to choose.
std::string blemishOfSliders(const Form& form) {
    for (const auto& row : form.rows()) {
        const auto* slider = dynamic_cast<const SliderRow*>(row.get());
        if (!slider || !row->displayed() || !slider->slider().shown()) continue;
        const Slider& description = slider->slider().description();
        if (description.valueAt(0) == description.valueAt(description.track))
            return row->label() + " slides over one value";
    }
    return "";
}

// An open list marks the option that its row shows, and no other.
std::string blemishOfList(const Form& form, ChoicePopup& list) {
    for (const auto& row : form.rows()) {
        const auto* choice = dynamic_cast<const ChoiceRow*>(row.get());
        if (!choice || &choice->choice() != &list.description()) continue;
        for (const Option& option : list.description().options) {
            const bool marked = &list.button(option).look() == &theme::chosenOption;
            if (marked != (&option == choice->chosen()))
                return row->label() + (marked ? " marks " : " does not mark ") + option.shown().text();
        }
    }
    return "";
}

std::string sharedPath(Element& root) {
    std::set<std::string> paths;
    std::string found;
    root.visit([&](const Element& element) {
        if (!element.name.empty() && element.shown() && !paths.insert(element.path()).second)
            found = "two are named " + element.path();
    });
    return found;
}

}  // namespace

// A line that ends in a number whose unit begins the next, as "15 / Pay", or in a unit whose number does,
// as "PT / 11".
bool partsNumberFromUnit(const Setting& setting) {
    static const QRegularExpression numberEnds(QStringLiteral("\\d\\s*$"));
    static const QRegularExpression unitBegins(
        QStringLiteral("^\\s*(years?|Years?|Pay|lakh|crore|months?)\\b"));
    static const QRegularExpression unitEnds(QStringLiteral("(₹|\\bPPT|\\bPT|\\bage|\\bAge)\\s*$"));
    static const QRegularExpression numberBegins(QStringLiteral("^\\s*\\d"));
    for (qsizetype i = 1; i < setting.lines.size(); ++i) {
        const QString& above = setting.lines[i - 1];
        const QString& below = setting.lines[i];
        if ((above.contains(numberEnds) && below.contains(unitBegins)) ||
            (above.contains(unitEnds) && below.contains(numberBegins)))
            return true;
    }
    return false;
}

std::string blemish(App& app) { return blemish(app.page()); }

std::string blemish(Page& page) {
    const Popup* popup = page.openPopup();
    Element& layer = popup ? *popup->panel() : page.body();
    auto* form = dynamic_cast<Form*>(&page);
    std::string found = blemishOfLayer(sceneOf(page.root()), layer, form && !popup ? &form->card() : nullptr);
    if (found.empty() && !popup) found = blemishOfResultLines(sceneOf(page.root()));
    if (found.empty()) found = blemishOfControls(layer, popup ? &layer : nullptr);
    if (form && found.empty()) {
        found = blemishOfControls(form->rowLayer(), &form->card());
        if (found.empty()) found = blemishOfSliders(*form);
        if (found.empty() && !popup) found = blemishOfNotices(sceneOf(page.root()), *form);
        auto* list = popup ? dynamic_cast<ChoicePopup*>(popup->panel()) : nullptr;
        if (found.empty() && list) found = blemishOfList(*form, *list);
    }
    return found.empty() ? sharedPath(page.root()) : found;
}

}  // namespace kavozel
