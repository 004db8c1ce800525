#include <gtest/gtest.h>

#include "host/kit/wording.hpp"
#include "support/adviser.hpp"

namespace kavozel {
namespace {

// Texts that the host writes of its own, as the customer reads them, after the adviser's picks.
TEST(Wording, TheHostWritesWhatTheAdviserPicked) {
    struct Said {
        const char* channel;  // as picked from the list
        const char* element;
        const char* text;
    };
    // The chip names the channel as the list did, where the record stores another value.
    const Said cases[] = {{"Grandmoor Bank of India", "Channel_chip", "Channel: Grandmoor Bank of India"},
                          {"ZAR", "Channel_chip", "Channel: ZAR"},
                          {"Harwick Union Bank", "Channel_chip", "Channel: Harwick Union Bank"},
                          {"Agency", "Channel_chip", "Channel: Agency"}};
    for (const Said& said : cases) {
        Adviser adviser("Home", "");
        adviser.choose("Your selling channel", said.channel);
        adviser.click("GoTo_Master02_BTN");
        EXPECT_EQ(adviser.text(said.element), said.text) << said.channel;
    }
}

// A text that states a table's terms lists whatever the table holds.
TEST(Wording, ListsATableOfTerms) {
    constexpr int usual[] = {5, 10, 12};
    constexpr int changed[] = {5, 11};
    constexpr int one[] = {12};
    EXPECT_EQ(listOf(usual), "5, 10 or 12");
    EXPECT_EQ(listOf(changed), "5 or 11");
    EXPECT_EQ(listOf(one), "12");
    EXPECT_EQ(listOf(usual, "and"), "5, 10 and 12");
}

}  // namespace
}  // namespace kavozel
