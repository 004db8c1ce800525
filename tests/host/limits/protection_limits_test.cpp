#include <gtest/gtest.h>

#include "support/limits.hpp"

namespace kavozel {
namespace {

// The term plan's own slider ends at 50; a button beside it takes the later ages.
Limit::Work qnAge() {
    return [](Adviser& adviser, double age) {
        if (age > 50) adviser.click("AgeBand_BTN");
        adviser.slide("Entry age", age);
    };
}

Limit::Setting qnAt(double age, std::vector<std::pair<std::string, std::string>> choices = {}) {
    return [age, choices](Adviser& adviser) {
        qnAge()(adviser, age);
        for (const auto& [row, option] : choices) adviser.choose(row, option);
    };
}

Limit::Work qnAddlAt() {
    return [](Adviser& adviser, double age) {
        qnAge()(adviser, age);
        adviser.choose("Rider", "ADDL ##");
    };
}

const Limit qn[] = {
    {.page = "QN",
     .rule = "youngest entry age 18",
     .work = qnAge(),
     .inside = 18,
     .outside = 17,
     .read = shownValue("Entry age"),
     .atInside = "18",
     .atOutside = "18",
     .wording = "Entry ages are 18 to 70"},
    {.page = "QN",
     .rule = "oldest entry age 70",
     .work = qnAge(),
     .inside = 70,
     .outside = 71,
     .read = shownValue("Entry age"),
     .atInside = "70",
     .atOutside = "70",
     .wording = "Entry ages are 18 to 70"},
    {.page = "QN",
     .rule = "options 3 and 4 up to age 65",
     .work = qnAge(),
     .inside = 65,
     .outside = 66,
     .read = offers("Plan option", "Option 3"),
     .atInside = offered,
     .atOutside = notOffered,
     .wording = "Options 3 and 4 are for entry ages up to 65"},
    {.page = "QN",
     .rule = "paying till 60 up to age 50",
     .work = qnAge(),
     .inside = 50,
     .outside = 51,
     .read = offers("Premium-paying term", "Pay till Age 60"),
     .atInside = offered,
     .atOutside = notOffered,
     .wording = "The choice narrows after ages 50 and 65"},
    {.page = "QN",
     .rule = "10 Pay up to age 65",
     .work = qnAge(),
     .inside = 65,
     .outside = 66,
     .read = offers("Premium-paying term", "10 Pay"),
     .atInside = offered,
     .atOutside = notOffered,
     .wording = "The choice narrows after ages 50 and 65"},
    {.page = "QN",
     .rule = "longest policy term 67",
     .setting = qnAt(18, {{"Premium-paying term", "5 Pay"}}),
     .work = slideTo("Policy term"),
     .inside = 67,
     .outside = 68,
     .read = shownValue("Policy term"),
     .atInside = "67",
     .atOutside = "67",
     .wording = "From 10 to 67 years",
     .wordingIn = "FAQ"},
    {.page = "QN",
     .rule = "cover not beyond age 85",
     .setting = qnAt(40, {{"Premium-paying term", "12 Pay"}}),
     .work = slideTo("Policy term"),
     .inside = 45,
     .outside = 46,
     .read = shownValue("Policy term"),
     .atInside = "45",
     .atOutside = "45",
     .wording = "cover can last up to age 85"},
    {.page = "QN",
     .rule = "Option 2 paid throughout lasts at most 50 years",
     .setting = qnAt(18, {{"Plan option", "Option 2"}, {"Premium-paying term", "Regular"}}),
     .work = slideTo("Policy term"),
     .inside = 50,
     .outside = 51,
     .read = shownValue("Policy term"),
     .atInside = "50",
     .atOutside = "50"},
    {.page = "QN",
     .rule = "paying till 60 lasts at least 15 years",
     .setting = qnAt(46, {{"Premium-paying term", "Pay till Age 60"}}),
     .work = slideTo("Policy term"),
     .inside = 15,
     .outside = 14,
     .read = shownValue("Policy term"),
     .atInside = "15",
     .atOutside = "15",
     .wording = "It lasts at least 15 years",
     .wordingIn = "FAQ"},
    {.page = "QN",
     .rule = "shortest policy term 10",
     .setting = qnAt(30, {{"Premium-paying term", "5 Pay"}}),
     .work = slideTo("Policy term"),
     .inside = 10,
     .outside = 9,
     .read = shownValue("Policy term"),
     .atInside = "10",
     .atOutside = "10",
     .wording = "From 10 to 67 years",
     .wordingIn = "FAQ"},
    {.page = "QN",
     .rule = "Option 3 covers until age 85",
     .setting = [](Adviser& adviser) { adviser.choose("Plan option", "Option 3"); },
     .work = qnAge(),
     .inside = 30,
     .outside = 40,
     .read = shownValue("Policy term"),
     .atInside = "55",
     .atOutside = "45",
     .wording = "Option 3 is plain cover up to age 85"},
    {.page = "QN",
     .rule = "smallest sum assured 50 lakh",
     .work = stepTo("Sum assured"),
     .inside = 5000000,
     .outside = 4900000,
     .read = shownValue("Sum assured"),
     .atInside = "5000000",
     .atOutside = "5000000",
     .wording = "A sum assured of ₹ 50 lakh or more"},
    {.page = "QN",
     .rule = "accidental rider up to entry age 65",
     .work = qnAddlAt(),
     .inside = 65,
     .outside = 66,
     .read = message(),
     .atInside = "",
     .atOutside = "ADDL Rider is not allowed for age 66",
     .wording = "For entry ages 18 to 65"},
    {.page = "QN",
     .rule = "accidental rider covers up to age 70",
     .setting = qnAt(40, {{"Premium-paying term", "Regular"}, {"Rider", "ADDL ##"}}),
     .work = slideTo("Policy term"),
     .inside = 30,
     .outside = 31,
     .read = [](Adviser& adviser) { return adviser.text("ADDL_70yrMax_txt"); },
     .atInside = "",
     .atOutside = "Rider cover ends at age 70, before the policy does.",
     .wording = "up to age 70"},
};

class ProtectionLimits : public testing::TestWithParam<Limit> {};

TEST_P(ProtectionLimits, HoldOnScreenAndInTheWording) { check(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Qn, ProtectionLimits, testing::ValuesIn(qn),
                         [](const auto& info) { return caseName(info.param, info.index); });

}  // namespace
}  // namespace kavozel
