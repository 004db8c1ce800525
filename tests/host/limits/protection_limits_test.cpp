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

Limit::Setting qnpAt(double age, std::string term) {
    return [age, term](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Premium-paying term", term);
    };
}

Limit::Work qnpAddlAt() {
    return [](Adviser& adviser, double age) {
        adviser.slide("Entry age", age);
        adviser.choose("Rider", "ADDL ##");
    };
}

Limit::Work addlWithPolicyTerm() {
    return [](Adviser& adviser, double term) {
        adviser.choose("Rider", "ADDL ##");
        adviser.slide("Policy term", term);
    };
}

const Limit qnp[] = {
    {.page = "QNP",
     .rule = "youngest entry age 18",
     .work = slideTo("Entry age"),
     .inside = 18,
     .outside = 17,
     .read = shownValue("Entry age"),
     .atInside = "18",
     .atOutside = "18",
     .wording = "Entry ages are 18 to 70"},
    {.page = "QNP",
     .rule = "oldest entry age 70",
     .work = slideTo("Entry age"),
     .inside = 70,
     .outside = 71,
     .read = shownValue("Entry age"),
     .atInside = "70",
     .atOutside = "70",
     .wording = "Entry ages are 18 to 70"},
    {.page = "QNP",
     .rule = "10 and 12 Pay up to age 65",
     .work = slideTo("Entry age"),
     .inside = 65,
     .outside = 66,
     .read = offers("Premium-paying term", "12 Pay"),
     .atInside = offered,
     .atOutside = notOffered,
     .wording = "After age 65, for 5 years or throughout"},
    {.page = "QNP",
     .rule = "longest policy term 40",
     .setting = qnpAt(18, "5 Pay"),
     .work = slideTo("Policy term"),
     .inside = 40,
     .outside = 41,
     .read = shownValue("Policy term"),
     .atInside = "40",
     .atOutside = "40",
     .wording = "cover can last for up to 40 years"},
    {.page = "QNP",
     .rule = "cover not beyond age 85",
     .setting = qnpAt(50, "Regular"),
     .work = slideTo("Policy term"),
     .inside = 35,
     .outside = 36,
     .read = shownValue("Policy term"),
     .atInside = "35",
     .atOutside = "35",
     .wording = "but not beyond age 85"},
    {.page = "QNP",
     .rule = "shortest policy term 10",
     .setting = qnpAt(30, "Regular"),
     .work = slideTo("Policy term"),
     .inside = 10,
     .outside = 9,
     .read = shownValue("Policy term"),
     .atInside = "10",
     .atOutside = "10",
     .wording = "From 10 to 40 years",
     .wordingIn = "FAQ"},
    {.page = "QNP",
     .rule = "paying 12 years lasts at least 15",
     .setting = qnpAt(30, "12 Pay"),
     .work = slideTo("Policy term"),
     .inside = 15,
     .outside = 14,
     .read = shownValue("Policy term"),
     .atInside = "15",
     .atOutside = "15",
     .wording = "It lasts at least 15 years",
     .wordingIn = "FAQ"},
    {.page = "QNP",
     .rule = "smallest sum assured 50 lakh",
     .work = stepTo("Sum assured"),
     .inside = 5000000,
     .outside = 4900000,
     .read = shownValue("Sum assured"),
     .atInside = "5000000",
     .atOutside = "5000000",
     .wording = "A sum assured of ₹ 50 lakh or more"},
    {.page = "QNP",
     .rule = "accidental rider up to entry age 65",
     .work = qnpAddlAt(),
     .inside = 65,
     .outside = 66,
     .read = message(),
     .atInside = "",
     .atOutside = "ADDL Rider is not allowed for age 66",
     .wording = "For entry ages 18 to 65"},
    {.page = "QNP",
     .rule = "accidental rider covers up to age 70",
     .setting = qnpAt(45, "Regular"),
     .work = addlWithPolicyTerm(),
     .inside = 25,
     .outside = 26,
     .read = [](Adviser& adviser) { return adviser.text("ADDL_70yrMax_txt"); },
     .atInside = "",
     .atOutside = "Rider cover ends at age 70, before the policy does.",
     .wording = "up to age 70"},
};

Limit::Setting kvtIncomeAt(double age, std::string start) {
    return [age, start](Adviser& adviser) {
        adviser.choose("Plan option", "Life Income Option");
        adviser.slide("Entry age", age);
        adviser.choose("Income starts at age", start);
    };
}

const Limit kvt[] = {
    {.page = "KVT",
     .rule = "income paid at least 5 years",
     .setting = kvtIncomeAt(30, "65"),
     .work = slideTo("Policy term"),
     .inside = 40,
     .outside = 39,
     .read = shownValue("Policy term"),
     .atInside = "40",
     .atOutside = "40"},
    {.page = "KVT",
     .rule = "an early income keeps the paying term's floor",
     .setting = kvtIncomeAt(30, "55"),
     .work = slideTo("Policy term"),
     .inside = 35,
     .outside = 34,
     .read = shownValue("Policy term"),
     .atInside = "35",
     .atOutside = "35"},
};

// The rider's premiums stop with its cover, however long the plan's premiums run.
const Limit riders[] = {
    {.page = "KVT",
     .rule = "a rider pays no longer than it covers",
     .setting =
         [](Adviser& adviser) {
             adviser.choose("Premium-paying term", "10 Pay");
             adviser.click("GoTo_KelvaTovraSup04_BTN");
             adviser.step("Lump sum", 2);
         },
     .work = slideTo("Rider term"),
     .inside = 10,
     .outside = 9,
     .read =
         [](Adviser& adviser) {
             adviser.click("TermRiderDetails_BTN");
             return adviser.text("Riders_DetPopup_mc.TTI_PPTPT_txt");
         },
     .atInside = "PPT 10 / PT 10",
     .atOutside = "PPT 9 / PT 9"},
};

class ProtectionLimits : public testing::TestWithParam<Limit> {};

TEST_P(ProtectionLimits, HoldOnScreenAndInTheWording) { check(GetParam()); }

const auto named = [](const auto& info) { return caseName(info.param, info.index); };
INSTANTIATE_TEST_SUITE_P(Qn, ProtectionLimits, testing::ValuesIn(qn), named);
INSTANTIATE_TEST_SUITE_P(Qnp, ProtectionLimits, testing::ValuesIn(qnp), named);
INSTANTIATE_TEST_SUITE_P(Kvt, ProtectionLimits, testing::ValuesIn(kvt), named);
INSTANTIATE_TEST_SUITE_P(Riders, ProtectionLimits, testing::ValuesIn(riders), named);

}  // namespace
}  // namespace kavozel
