#pragma once

#include "support/adviser.hpp"

namespace kavozel {

// All the text of the key features, as the adviser reads it.
inline std::string keyFeatures(Adviser& adviser) {
    adviser.click("KeyFeatures_BTN");
    std::string text;
    adviser.app().page().openPopup()->panel()->visit(
        [&text](Element& element) { text += element.text + " "; });
    return text;
}

}  // namespace kavozel
