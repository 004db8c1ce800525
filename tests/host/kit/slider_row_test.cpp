#include <gtest/gtest.h>

#include "support/one_form.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

// A value with no unit beside it has the slot to itself, up to where the card's padding begins.
TEST(SliderRow, AValueAloneKeepsOutOfTheCardsPadding) {
    OneForm page([](Form& form) {
        form.field("Term_txt");
        Slider term{.name = "Term_mc", .range = between(5, 30), .text = "Term_txt", .value = MyGlobals.PPT2};
        form.slider("Term", term).opens(25).unit("");
    });
    EXPECT_EQ(page.form().element("Term_txt").text, "25");
    EXPECT_EQ(blemish(page.form()), "");
}

}  // namespace
}  // namespace kavozel
