#pragma once

#include "display/element.hpp"

// The pieces from which panels and pages are drawn.
namespace kavozel {

enum class Icon { menu, back, forward, down, check, close, plus, minus };

// Where a row's control stands unless its page moves it.
inline constexpr Rect controlRect{272, 164, 440, targetSize};

// Stands on every screen that shows a computed figure.
inline constexpr std::string_view sampleBasisNote = "Indicative figures on a sample basis.";

// Draws an icon in the element's ink, centred on it.
Element& drawIcon(Element& element, Icon icon);

Element& addButton(Element& parent, std::string name, Rect rect, std::string label,
                   const Style& style = theme::button);
Element& addIconButton(Element& parent, std::string name, Rect rect, Icon icon,
                       const Style& style = theme::button);

// A tab looks chosen on its page 2.
Element& addTab(Element& parent, std::string name, Rect rect, std::string label);

// A switch in the middle of its rectangle. It is on on page 1, where it starts, and off on page 2.
Element& addToggle(Element& parent, std::string name, Rect rect);
inline void showToggle(Element& toggle, bool on) { toggle.showPage(on ? 1 : 2); }
inline constexpr double toggleWidth = 64;

// A field that takes up to maxLength of the given characters.
Element& addEntry(Element& parent, std::string name, Rect rect, std::string accepts, std::size_t maxLength);

// Makes a panel a titled card in the middle of the canvas. Returns the title.
Element& drawDialog(Element& panel, double width, double height, std::string title);
// The cross in a dialog's corner.
Element& addCloseButton(Element& dialog, std::string name);
inline constexpr double dialogMargin = 32;
inline constexpr double dialogTop = 84;

// A generous guess at a text's width, for layouts that have no font at hand.
double roughWidth(std::string_view text, double size);

// A class name without its closing number: the name under which a page places the panel.
std::string instanceName(std::string_view className);

}  // namespace kavozel
