#pragma once

#include "support/adviser.hpp"

namespace kavozel {

// All the text of the key features, or of another information pop-up, as the adviser reads it, who then
// closes it.
inline std::string keyFeatures(Adviser& adviser, std::string_view caption = "Key features") {
    adviser.click(buttonName(caption));
    std::string text;
    std::string close;
    adviser.app().page().openPopup()->panel()->visit([&](Element& element) {
        text += element.text + " ";
        if (element.name.ends_with("Close_MC")) close = element.path();
    });
    adviser.click(close);
    return text;
}

}  // namespace kavozel
