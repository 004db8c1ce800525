/*
 * Fixes the number rules that the panels build on: how Integer and Value fields store what they
 * are given, what an untouched Record holds, and how numbers turn into text and back.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "record/my_globals.hpp"

namespace kavozel {
namespace {

TEST(Record, IntegerFieldsCutWrapAndTakeNotANumberAsZero) {
    // Fractions are cut towards zero and larger values wrap at 32 bits: 4294967301 is 2^32 + 5 and
    // is kept as 5. A plain cast from double to int is undefined outside the range of int.
    const std::pair<double, double> cases[] = {
        {219.6, 219}, {-2.9, -2}, {notANumber, 0}, {2147483648.0, -2147483648.0}, {4294967301.0, 5}};
    for (const auto& [stored, kept] : cases) {
        Integer field;
        EXPECT_EQ(field = stored, kept) << stored;
    }
}

TEST(Record, UntouchedFieldsActByTheirStartValues) {
    Record record;
    // An untouched age counts as 0 in arithmetic although its text is empty.
    EXPECT_EQ(85 - record.CurrentAge, 85);
    EXPECT_EQ(record.CurrentAge.text(), "");
    EXPECT_TRUE(std::isnan(record.PPT2));
    EXPECT_TRUE(std::isnan(larger(15, record.PPT2)));
    // Not-a-number plus 1 is still not a number, and the integer field takes it as 0.
    EXPECT_EQ(record.PT_Min = record.PPT2 + 1, 0);
}

TEST(Record, UntypedFieldsKeepTheKindThatWasStored) {
    Value field = 34;
    EXPECT_TRUE(field.isNumber());
    // A stored number does not equal the text with the same digits.
    EXPECT_FALSE(field == "34");
    field = "5 Pay";
    EXPECT_TRUE(field == "5 Pay");
    EXPECT_TRUE(std::isnan(static_cast<double>(field)));
}

TEST(Numbers, HaveAPlainAndAGroupedForm) {
    const struct {
        double value;
        const char* plain;
        const char* grouped;
    } cases[] = {{-0.0, "0", "0"},
                 {12.5, "12.5", "13"},
                 {0.07, "0.07", "0"},
                 {1000, "1000", "1,000"},
                 {1e7, "10000000", "1,00,00,000"},
                 {-123456, "-123456", "-1,23,456"},
                 {notANumber, "NaN", "–"}};
    for (const auto& each : cases) {
        EXPECT_EQ(plainText(each.value), each.plain);
        EXPECT_EQ(lakhGrouped(each.value), each.grouped);
    }
    EXPECT_EQ(plainText(1e21), "1000000000000000000000");
    // A half goes up, not away from zero as with std::round, which gives -3.
    EXPECT_EQ(nearest(-2.5), -2);
    EXPECT_EQ(toNumber("0045"), 45);
    // The whole text must be a number; strtod would accept "inf" and read 12 from "12x".
    for (const char* text : {".", "1.2.3", "inf", "12x"}) EXPECT_TRUE(std::isnan(toNumber(text))) << text;
}

}  // namespace
}  // namespace kavozel
