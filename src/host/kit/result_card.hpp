#pragma once

#include "display/element.hpp"
#include "host/kit/quote.hpp"

namespace kavozel {

// The live result, on the right of a form.
class ResultCard : public Element {
public:
    ResultCard();

    void show(const Quote& quote);
    // The button at its foot, hidden until the form gives it somewhere to lead.
    Element& way() { return *way_; }

private:
    struct LineParts {
        Element* rule;
        Element* label;
        Element* text;
    };

    Element* caption_;
    Element* figures_;
    Element* obstacle_;
    std::vector<LineParts> lines_;
    std::vector<std::pair<Element*, Element*>> headings_;  // a rule and a label
    Element* way_;
};

// The most lines, under no heading, that the card spaces so that a long label may take two.
std::size_t linesWithRoomToWrap();

// One large figure or two side by side, each over its note. The first is named Result_txt.
Element& addFigures(Element& parent, const Rect& rect);
void showFigures(Element& figures, const std::vector<Figure>& values);

}  // namespace kavozel
