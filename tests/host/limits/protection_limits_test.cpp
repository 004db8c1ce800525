/*
 * Checks the limits of the protection plans on their pages, nearly all of it as tables of Limit
 * rows. A row names its page, a setting that prepares the other inputs, a work function that moves
 * the input under test to the inside and then the outside value, and a reading that is compared
 * with the expected texts. The functions before each table build settings, works and readings that
 * several rows share; they return lambdas that capture by value, because they run long after the
 * table is built. The tables do nothing until the instantiations at the end hand them to the
 * shared Limits suite.
 */
#include <gtest/gtest.h>

#include "support/limits.hpp"

namespace kavozel {
namespace {

// The term plan's own slider ends at 50; a button beside it takes the later ages.
Limit::Work qnAge() {
    return [](Adviser& adviser, double age) {
        // The test is strict, so 50 itself is still reached on the plain slider while 51 needs the
        // button. Without the click, ages such as 65 and 70 would be out of the slider's reach.
        if (age > 50) adviser.click("AgeBand_BTN");
        adviser.slide("Entry age", age);
    };
}

// Takes the choices as a list of pairs and not as a map, because they are made in the order
// written. The row for Option 2 relies on this to pick the plan option ahead of the paying term.
Limit::Setting qnAt(double age, std::vector<std::pair<std::string, std::string>> choices = {}) {
    return [age, choices](Adviser& adviser) {
        // The age goes first, since it decides what is offered afterwards: "Pay till Age 60" is
        // there up to 50 and "10 Pay" up to 65. qnAge() returns a function, which is called
        // straight away so that the button for later ages is handled here too.
        qnAge()(adviser, age);
        for (const auto& [row, option] : choices) adviser.choose(row, option);
    };
}

Limit::Work qnAddlAt() {
    return [](Adviser& adviser, double age) {
        qnAge()(adviser, age);
        // The rider is chosen once the age is in place, so that at 66 the choice meets the refusal
        // the row expects, and at 65 it brings no message.
        adviser.choose("Rider", "ADDL ##");
    };
}

// The years in which the illustration shows a rider premium.
std::string riderPremiumYears(Adviser& adviser) {
    // Counts the years with a premium above 0 in the illustration of the current quote. A policy
    // of 31 years whose rider is paid for 30 of them gives "30 years", however long the column is.
    for (const Column& column : adviser.quote().illustration().columns) {
        if (column.title == "Rider premium")
            return plainText(std::ranges::count_if(column.values, [](double each) { return each > 0; })) +
                   " years";
    }
    // Reached when the illustration has no such column. A column of zeros gives "0 years" instead,
    // so the two cases can be told apart in a failure.
    return "none";
}

// The settings put the other inputs where the row's own limit decides. Cover to age 85 leaves 85 -
// 18 = 67 years at 18 and 45 at 40, while Option 2 stops at 50 even at 18. Paying until 60 from 46
// takes 14 years, yet cover lasts at least 15. Under Option 3 both ages are allowed and the term
// follows them: 55 years at 30, 45 at 40. The rider of someone entering at 40 ends after 30 years,
// so a policy of 31 is accepted, shows the notice and still has 30 years of rider premiums.
const Limit qn[] = {
    stopsAt({.page = "QN",
             .rule = "youngest entry age 18",
             .row = "Entry age",
             .work = qnAge(),
             .inside = 18,
             .outside = 17,
             .wording = "Entry ages are 18 to 70"}),
    stopsAt({.page = "QN",
             .rule = "oldest entry age 70",
             .row = "Entry age",
             .work = qnAge(),
             .inside = 70,
             .outside = 71,
             .wording = "Entry ages are 18 to 70"}),
    offeredUpTo({.page = "QN",
                 .rule = "options 3 and 4 up to age 65",
                 .row = "Plan option",
                 .work = qnAge(),
                 .inside = 65,
                 .outside = 66,
                 .wording = "Options 3 and 4 are for entry ages up to 65"},
                "Option 3"),
    offeredUpTo({.page = "QN",
                 .rule = "paying till 60 up to age 50",
                 .row = "Premium-paying term",
                 .work = qnAge(),
                 .inside = 50,
                 .outside = 51,
                 .wording = "The choice narrows after ages 50 and 65"},
                "Pay till Age 60"),
    offeredUpTo({.page = "QN",
                 .rule = "10 Pay up to age 65",
                 .row = "Premium-paying term",
                 .work = qnAge(),
                 .inside = 65,
                 .outside = 66,
                 .wording = "The choice narrows after ages 50 and 65"},
                "10 Pay"),
    stopsAt({.page = "QN",
             .rule = "longest policy term 67",
             .row = "Policy term",
             .setting = qnAt(18, {{"Premium-paying term", "5 Pay"}}),
             .inside = 67,
             .outside = 68,
             .wording = "From 10 to 67 years",
             .wordingIn = "FAQ"}),
    stopsAt({.page = "QN",
             .rule = "cover not beyond age 85",
             .row = "Policy term",
             .setting = qnAt(40, {{"Premium-paying term", "12 Pay"}}),
             .inside = 45,
             .outside = 46,
             .wording = "cover can last up to age 85"}),
    stopsAt({.page = "QN",
             .rule = "Option 2 paid throughout lasts at most 50 years",
             .row = "Policy term",
             .setting = qnAt(18, {{"Plan option", "Option 2"}, {"Premium-paying term", "Regular"}}),
             .inside = 50,
             .outside = 51}),
    stopsAt(
        {.page = "QN",
         .rule = "paying till 60 lasts at least 15 years",
         .row = "Policy term",
         .setting = qnAt(46, {{"Premium-paying term", "Pay till Age 60"}}),
         .inside = 15,
         .outside = 14,
         .wording = "It lasts at least 15 years when premiums are paid for 10 or 12 years or until age 60",
         .wordingIn = "FAQ"}),
    stopsAt({.page = "QN",
             .rule = "shortest policy term 10",
             .row = "Policy term",
             .setting = qnAt(30, {{"Premium-paying term", "5 Pay"}}),
             .inside = 10,
             .outside = 9,
             .wording = "From 10 to 67 years",
             .wordingIn = "FAQ"}),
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
    stopsAt({.page = "QN",
             .rule = "smallest sum assured 50 lakh",
             .row = "Sum assured",
             .inside = 5000000,
             .outside = 4900000,
             .wording = "A sum assured of ₹ 50 lakh or more"}),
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
    {.page = "QN",
     .rule = "accidental rider paid only while it covers",
     .setting = qnAt(40, {{"Premium-paying term", "Regular"}, {"Rider", "ADDL ##"}}),
     .work = slideTo("Policy term"),
     .inside = 30,
     .outside = 31,
     .read = riderPremiumYears,
     .atInside = "30 years",
     .atOutside = "30 years"},
};

// The age is set before the paying term because the choice shrinks with it: "12 Pay" is offered at
// 65 but not at 66. term is the text of an option, not a number of years.
Limit::Setting qnpAt(double age, std::string term) {
    return [age, term](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Premium-paying term", term);
    };
}

// One slider reaches all the ages on this page, so unlike qnAddlAt this needs no button. The rider
// again follows the age, as the refusal at 66 depends on both.
Limit::Work qnpAddlAt() {
    return [](Adviser& adviser, double age) {
        adviser.slide("Entry age", age);
        adviser.choose("Rider", "ADDL ##");
    };
}

// The value worked here is the policy term, so the entry age has to come from the setting of the
// row: 45 on QNP, 40 on eXW. The rider is chosen before the term moves, so the notice is read for
// a policy that has the rider.
Limit::Work addlWithPolicyTerm() {
    return [](Adviser& adviser, double term) {
        adviser.choose("Rider", "ADDL ##");
        adviser.slide("Policy term", term);
    };
}

// Entry at 18 leaves 67 years to age 85, so the stop at 40 there is the plan's own; entry at 50
// leaves 85 - 50 = 35 and the age decides. Paying for 12 years raises the shortest term from 10 to
// 15. A rider bought at 45 reaches age 70 after 25 years: at 25 there is no notice, at 26 there
// is. The policy may outlast the rider, so that row compares the notice and not the term. The row
// for 10 and 12 Pay looks for "12 Pay" alone.
const Limit qnp[] = {
    stopsAt({.page = "QNP",
             .rule = "youngest entry age 18",
             .row = "Entry age",
             .inside = 18,
             .outside = 17,
             .wording = "Entry ages are 18 to 70"}),
    stopsAt({.page = "QNP",
             .rule = "oldest entry age 70",
             .row = "Entry age",
             .inside = 70,
             .outside = 71,
             .wording = "Entry ages are 18 to 70"}),
    offeredUpTo({.page = "QNP",
                 .rule = "10 and 12 Pay up to age 65",
                 .row = "Premium-paying term",
                 .inside = 65,
                 .outside = 66,
                 .wording = "After age 65, for 5 years or throughout"},
                "12 Pay"),
    stopsAt({.page = "QNP",
             .rule = "longest policy term 40",
             .row = "Policy term",
             .setting = qnpAt(18, "5 Pay"),
             .inside = 40,
             .outside = 41,
             .wording = "cover can last for up to 40 years"}),
    stopsAt({.page = "QNP",
             .rule = "cover not beyond age 85",
             .row = "Policy term",
             .setting = qnpAt(50, "Regular"),
             .inside = 35,
             .outside = 36,
             .wording = "but not beyond age 85"}),
    stopsAt({.page = "QNP",
             .rule = "shortest policy term 10",
             .row = "Policy term",
             .setting = qnpAt(30, "Regular"),
             .inside = 10,
             .outside = 9,
             .wording = "From 10 to 40 years",
             .wordingIn = "FAQ"}),
    stopsAt({.page = "QNP",
             .rule = "paying 12 years lasts at least 15",
             .row = "Policy term",
             .setting = qnpAt(30, "12 Pay"),
             .inside = 15,
             .outside = 14,
             .wording = "It lasts at least 15 years",
             .wordingIn = "FAQ"}),
    stopsAt({.page = "QNP",
             .rule = "smallest sum assured 50 lakh",
             .row = "Sum assured",
             .inside = 5000000,
             .outside = 4900000,
             .wording = "A sum assured of ₹ 50 lakh or more"}),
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

// Entry ages in the rows that use this stay well under 55, the last at which the income option is
// offered. start is text because the age at which income begins is picked from a list, while the
// entry age is slid.
Limit::Setting kvtIncomeAt(double age, std::string start) {
    return [age, start](Adviser& adviser) {
        adviser.choose("Plan option", "Life Income Option");
        adviser.slide("Entry age", age);
        // The start of the income sets the shortest policy term. From 65, an entrant of 30 waits
        // 35 years and is then paid for at least 5, which makes 40. From 55 that sum would be 25 +
        // 5 = 30, but the floor stays at 35, as the row on the early income expects.
        adviser.choose("Income starts at age", start);
    };
}

// Serves the tables of several plans, whose pages share the row "Entry age". Without choices it
// would set the age alone.
Limit::Setting at(double age, std::vector<std::pair<std::string, std::string>> choices = {}) {
    return [age, choices](Adviser& adviser) {
        adviser.slide("Entry age", age);
        // The choices are made in the order listed. The auto loan row names the loan cover first,
        // then the loan type and the way of paying, so that each choice is made under the one
        // before it.
        for (const auto& [row, option] : choices) adviser.choose(row, option);
    };
}

// Works the entry age and then pays until 60.
Limit::Work payUntil60At() {
    // The age has to be worked here although the setting has already set it to 18, because the
    // number of years under test follows from it: 60 - 20 = 40 and 60 - 44 = 16 are the exact
    // ends. At 19 the sum gives 41 and is held at 40; at 45 it gives 15 and is raised to 16.
    return [](Adviser& adviser, double age) {
        adviser.slide("Entry age", age);
        // This is the wording of the KVT page; the rows for QN, DLV and KVT_WholeLife have "Pay
        // till Age 60", so the texts cannot be swapped between pages.
        adviser.choose("Premium-paying term", "Pay til 60");
    };
}

// Reads the text beside a row and not its value. For "Pay til 60" the chosen option does not tell
// the years, which stand beside it as "40 years"; for "10 Pay" nothing is expected there.
Limit::Reading unitOf(std::string label) {
    return [label](Adviser& adviser) { return adviser.unitShown(label); };
}

// Entry at 30 leaves 70 years to age 100, so the stop at 60 is the plan's own, while entry at 45
// leaves 55. After 65 cover ends at 85, which gives 85 - 68 = 17 years. Under the loan cover the
// type of loan sets the longest term, 30 years for a home loan and 10 for an auto loan. The yearly
// rise is worked in per cent but read back as a fraction, so 15 is expected as "0.15". The row
// about other paying terms ignores the value it is given.
const Limit kvt[] = {
    stopsAt({.page = "KVT",
             .rule = "youngest entry age 18",
             .row = "Entry age",
             .inside = 18,
             .outside = 17,
             .wording = "Entry ages are 18 to 70"}),
    stopsAt({.page = "KVT",
             .rule = "oldest entry age 70",
             .row = "Entry age",
             .inside = 70,
             .outside = 71,
             .wording = "Entry ages are 18 to 70"}),
    offeredUpTo({.page = "KVT",
                 .rule = "every paying term up to age 65",
                 .row = "Premium-paying term",
                 .inside = 65,
                 .outside = 66,
                 .wording = "After 65, pay for 5 years or throughout"},
                "15 Pay"),
    stopsAt({.page = "KVT",
             .rule = "longest policy term 60",
             .row = "Policy term",
             .setting = at(30, {{"Premium-paying term", "5 Pay"}}),
             .inside = 60,
             .outside = 61}),
    stopsAt({.page = "KVT",
             .rule = "cover to age 100",
             .row = "Policy term",
             .setting = at(45, {{"Premium-paying term", "Single Pay"}}),
             .inside = 55,
             .outside = 56,
             .wording = "can last to age 100"}),
    stopsAt({.page = "KVT",
             .rule = "after 65 cover to age 85",
             .row = "Policy term",
             .setting = at(68, {{"Premium-paying term", "5 Pay"}}),
             .inside = 17,
             .outside = 18,
             .wording = "for cover to age 85"}),
    offeredUpTo({.page = "KVT",
                 .rule = "income option up to age 55",
                 .row = "Plan option",
                 .inside = 55,
                 .outside = 56,
                 .wording = "For entry ages up to 55"},
                "Life Income Option"),
    offeredUpTo({.page = "KVT",
                 .rule = "loan cover up to age 65",
                 .row = "Plan option",
                 .inside = 65,
                 .outside = 66,
                 .wording = "For entry ages up to 65"},
                "Credit Protect Option"),
    stopsAt({.page = "KVT",
             .rule = "home loan up to 30 years",
             .row = "Policy term",
             .setting = at(30, {{"Plan option", "Credit Protect Option"}, {"Payment option", "Regular Pay"}}),
             .inside = 30,
             .outside = 31,
             .wording = "home loan of up to 30 years at 8.5%"}),
    {.page = "KVT",
     .rule = "auto loan up to 10 years",
     .setting = at(30, {{"Plan option", "Credit Protect Option"},
                        {"Loan type", "Auto Loan"},
                        {"Payment option", "Regular Pay"}}),
     .work = slideTo("Policy term"),
     .inside = 10,
     .outside = 11,
     .read = shownValue("Policy term"),
     .atInside = "10",
     .atOutside = "10",
     .wording = "auto loan of up to 10 years at 9.5%"},
    stopsAt({.page = "KVT",
             .rule = "loan cover at least 5 years",
             .row = "Policy term",
             .setting = at(30, {{"Plan option", "Credit Protect Option"}, {"Payment option", "Regular Pay"}}),
             .inside = 5,
             .outside = 4}),
    stopsAt({.page = "KVT",
             .rule = "income paid at least 5 years",
             .row = "Policy term",
             .setting = kvtIncomeAt(30, "65"),
             .inside = 40,
             .outside = 39}),
    stopsAt({.page = "KVT",
             .rule = "an early income keeps the paying term's floor",
             .row = "Policy term",
             .setting = kvtIncomeAt(30, "55"),
             .inside = 35,
             .outside = 34}),
    stopsAt({.page = "KVT",
             .rule = "the income rises by at most 15% a year",
             .row = "Yearly rise in income",
             .setting = kvtIncomeAt(30, "60"),
             .inside = 15,
             .outside = 16,
             .atInside = "0.15",
             .wording = "Each year it grows by 1% to 15% of the first payment"}),
    stopsAt({.page = "KVT",
             .rule = "the income rises by at least 1% a year",
             .row = "Yearly rise in income",
             .setting = kvtIncomeAt(30, "60"),
             .inside = 1,
             .outside = 0,
             .atInside = "0.01",
             .wording = "Each year it grows by 1% to 15% of the first payment"}),
    // Paying until 60 means 60 less the entry age in years, but never fewer than 16 nor more than 40.
    {.page = "KVT",
     .rule = "paying until 60 takes at most 40 years",
     .setting = kvtIncomeAt(18, "65"),
     .work = payUntil60At(),
     .inside = 20,
     .outside = 19,
     .read = unitOf("Premium-paying term"),
     .atInside = "40 years",
     .atOutside = "40 years"},
    {.page = "KVT",
     .rule = "paying until 60 takes at least 16 years",
     .setting = kvtIncomeAt(18, "65"),
     .work = payUntil60At(),
     .inside = 44,
     .outside = 45,
     .read = unitOf("Premium-paying term"),
     .atInside = "16 years",
     .atOutside = "16 years"},
    {.page = "KVT",
     .rule = "no other paying term shows its years beside it",
     .setting = kvtIncomeAt(30, "65"),
     .work = [](Adviser& adviser, double) { adviser.choose("Premium-paying term", "10 Pay"); },
     .read = unitOf("Premium-paying term"),
     .atInside = ""},
    stopsAt({.page = "KVT_Wellness",
             .rule = "oldest entry age 70",
             .row = "Entry age",
             .inside = 70,
             .outside = 71,
             .wording = "Entry ages are 18 to 70"}),
    offeredUpTo({.page = "KVT_Wellness",
                 .rule = "every paying term up to age 65",
                 .row = "Premium-paying term",
                 .inside = 65,
                 .outside = 66,
                 .wording = "After 65, pay for 5 years or throughout"},
                "12 Pay"),
    stopsAt({.page = "KVT_Wellness",
             .rule = "limited pay up to 50 years",
             .row = "Policy term",
             .setting = at(30, {{"Premium-paying term", "5 Pay"}}),
             .inside = 50,
             .outside = 51,
             .wording = "for a term of up to 50 years"}),
    stopsAt({.page = "KVT_Wellness",
             .rule = "regular pay up to 40 years",
             .row = "Policy term",
             .setting = at(30, {{"Premium-paying term", "Regular Pay"}}),
             .inside = 40,
             .outside = 41,
             .wording = "or once or throughout for up to 40"}),
    stopsAt({.page = "KVT_WholeLife",
             .rule = "oldest entry age 70",
             .row = "Entry age",
             .inside = 70,
             .outside = 71,
             .wording = "At entry ages 18 to 70"}),
    offeredUpTo({.page = "KVT_WholeLife",
                 .rule = "whole life up to age 55",
                 .row = "Premium-paying term",
                 .inside = 55,
                 .outside = 56,
                 .wording = "At entry ages up to 55, paying until age 60 buys cover up to age 100"},
                "Pay till Age 60"),
    stopsAt({.page = "KVT_WholeLife",
             .rule = "regular pay to age 85 and 50 years",
             .row = "Policy term",
             .setting = at(18, {{"Premium-paying term", "Regular Pay"}}),
             .inside = 50,
             .outside = 51,
             .wording = "for cover up to age 85"}),
    stopsAt({.page = "KVT_POS",
             .rule = "oldest entry age 55",
             .row = "Entry age",
             .inside = 55,
             .outside = 56,
             .wording = "Entry ages are 18 to 55"}),
    stopsAt({.page = "KVT_POS",
             .rule = "cover ends by age 65",
             .row = "Policy term",
             .setting = at(30, {{"Premium-paying term", "5 Pay"}}),
             .inside = 35,
             .outside = 36,
             .wording = "ends by age 65"}),
    stopsAt({.page = "KVT_POS",
             .rule = "cover up to 40 years",
             .row = "Policy term",
             .setting = at(18, {{"Premium-paying term", "5 Pay"}}),
             .inside = 40,
             .outside = 41,
             .wording = "Cover lasts 10 to 40 years"}),
    {.page = "KVT_POS",
     .rule = "10 premiums buy at least 15 years",
     .setting = [](Adviser& adviser) { adviser.choose("Premium-paying term", "10 Pay"); },
     .work = slideTo("Entry age"),
     .inside = 50,
     .outside = 52,
     .read = shownValue("Policy term"),
     .atInside = "15",
     .atOutside = "15",
     .wording = "but 10 or 12 premiums always buy at least 15 years"},
    stopsAt({.page = "KVT",
             .rule = "smallest sum assured 50 lakh",
             .row = "Sum assured",
             .inside = 5000000,
             .outside = 4900000,
             .wording = "pays a sum assured of ₹ 50 lakh or more"}),
};

// Without this way of paying, the paying term is a choice between names such as "12 Pay" and
// "Regular Pay". Choosing it first lets the rows slide the term to any number from 5 to 40.
Limit::Setting ownTermAt(double age) {
    return [age](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Way of paying", "Any number of years");
    };
}

// Regular pay at 18 stops at 50 years although 85 - 18 = 67 are left; 12 Pay at 40 runs into age
// 85 after 45. Paying until 60 from 50 takes 10 years, yet cover must last 15. For a lower limit
// the outside value is the smaller one, as in 15 and 14. Regular pay and paying until 60 end at
// different ages, 50 and 55, so each has a row that looks for its own option.
const Limit dlv[] = {
    stopsAt({.page = "DLV",
             .rule = "youngest entry age 18",
             .row = "Entry age",
             .inside = 18,
             .outside = 17,
             .wording = "Entry ages are 18 to 65"}),
    stopsAt({.page = "DLV",
             .rule = "oldest entry age 65",
             .row = "Entry age",
             .inside = 65,
             .outside = 66,
             .wording = "Entry ages are 18 to 65"}),
    offeredUpTo({.page = "DLV",
                 .rule = "regular pay up to age 50",
                 .row = "Premium-paying term",
                 .inside = 50,
                 .outside = 51,
                 .wording = "for those up to 50 throughout the term"},
                "Regular Pay"),
    offeredUpTo({.page = "DLV",
                 .rule = "paying until 60 up to age 55",
                 .row = "Premium-paying term",
                 .inside = 55,
                 .outside = 56,
                 .wording = "For entry ages up to 55 you can also pay until age 60"},
                "Pay till Age 60"),
    stopsAt({.page = "DLV",
             .rule = "regular pay for at most 50 years",
             .row = "Policy term",
             .setting = at(18, {{"Premium-paying term", "Regular Pay"}}),
             .inside = 50,
             .outside = 51,
             .wording = "for no more than 50 years",
             .wordingIn = "FAQ"}),
    stopsAt({.page = "DLV",
             .rule = "cover up to age 85",
             .row = "Policy term",
             .setting = at(40, {{"Premium-paying term", "12 Pay"}}),
             .inside = 45,
             .outside = 46,
             .wording = "cover can last up to age 85"}),
    stopsAt({.page = "DLV",
             .rule = "paying until 60 lasts at least 15 years",
             .row = "Policy term",
             .setting = at(50, {{"Premium-paying term", "Pay till Age 60"}}),
             .inside = 15,
             .outside = 14}),
    stopsAt({.page = "DLV",
             .rule = "an own paying term of at most 40 years",
             .row = "Premium-paying term",
             .setting = ownTermAt(18),
             .inside = 40,
             .outside = 41,
             .wording = "any term from 5 to 40 years"}),
    stopsAt({.page = "DLV",
             .rule = "an own paying term of at least 5 years",
             .row = "Premium-paying term",
             .setting = ownTermAt(18),
             .inside = 5,
             .outside = 4,
             .wording = "any term from 5 to 40 years"}),
    {.page = "DLV",
     .rule = "cover outlasts an own paying term",
     .setting =
         [](Adviser& adviser) {
             ownTermAt(30)(adviser);
             // The floor of the policy term follows from this figure, so it is fixed before that
             // slider is worked: 20 years of premiums need 21 of cover, and asking for 20 leaves
             // 21 on show.
             adviser.slide("Premium-paying term", 20);
         },
     .work = slideTo("Policy term"),
     .inside = 21,
     .outside = 20,
     .read = shownValue("Policy term"),
     .atInside = "21",
     .atOutside = "21",
     .wording = "Cover then lasts at least a year longer than the premiums"},
};

// Each row of the table below but the one on entry age needs all three inputs, so they are plain
// parameters here. The payment option comes last; with "Limited Pay" the paying term can then be
// slid.
Limit::Setting dlvsAt(double age, std::string option, std::string payment) {
    return [age, option, payment](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Plan option", option);
        adviser.choose("Payment option", payment);
    };
}

// The two rows at 18 with regular pay differ only in the plan option, which shows that getting
// premiums back lowers the longest term from 50 to 40 years. Entry at 50 leaves 85 - 50 = 35,
// below both, so there the age decides. The row on the shortest term enters at 30, where neither
// the age nor a paying term interferes with the floor of 10. Limited pay has two ends, 5 and 15,
// and both are tried from the same setting.
const Limit dlvs[] = {
    stopsAt({.page = "DLVS",
             .rule = "oldest entry age 65",
             .row = "Entry age",
             .inside = 65,
             .outside = 66,
             .wording = "Entry ages are 18 to 65"}),
    stopsAt({.page = "DLVS",
             .rule = "plain cover up to 50 years",
             .row = "Policy term",
             .setting = dlvsAt(18, "Life Anchor (NROP)", "Regular Pay"),
             .inside = 50,
             .outside = 51,
             .wording = "from 10 to 50 years"}),
    stopsAt({.page = "DLVS",
             .rule = "premiums back up to 40 years",
             .row = "Policy term",
             .setting = dlvsAt(18, "Life Anchor (ROP)", "Regular Pay"),
             .inside = 40,
             .outside = 41,
             .wording = "which is then 40 years at most"}),
    stopsAt({.page = "DLVS",
             .rule = "cover not beyond age 85",
             .row = "Policy term",
             .setting = dlvsAt(50, "Life Anchor (NROP)", "Regular Pay"),
             .inside = 35,
             .outside = 36,
             .wording = "but not beyond age 85"}),
    stopsAt({.page = "DLVS",
             .rule = "shortest policy term 10",
             .row = "Policy term",
             .setting = dlvsAt(30, "Life Anchor (NROP)", "Regular Pay"),
             .inside = 10,
             .outside = 9,
             .wording = "from 10 to 50 years"}),
    stopsAt({.page = "DLVS",
             .rule = "limited pay for at most 15 years",
             .row = "Premium-paying term",
             .setting = dlvsAt(30, "Life Anchor (NROP)", "Limited Pay"),
             .inside = 15,
             .outside = 16,
             .wording = "for 5 to 15 years"}),
    stopsAt({.page = "DLVS",
             .rule = "limited pay for at least 5 years",
             .row = "Premium-paying term",
             .setting = dlvsAt(30, "Life Anchor (NROP)", "Limited Pay"),
             .inside = 5,
             .outside = 4,
             .wording = "for 5 to 15 years"}),
    {.page = "DLVS",
     .rule = "cover outlasts limited pay",
     .setting =
         [](Adviser& adviser) {
             dlvsAt(30, "Life Anchor (NROP)", "Limited Pay")(adviser);
             // With 12 years of premiums the shortest cover is 12 + 1 = 13, above the general
             // floor of 10. A paying term of 9 or less would not tell the two floors apart.
             adviser.slide("Premium-paying term", 12);
         },
     .work = slideTo("Policy term"),
     .inside = 13,
     .outside = 12,
     .read = shownValue("Policy term"),
     .atInside = "13",
     .atOutside = "13",
     .wording = "cover lasts at least a year longer than the premiums"},
};

// Cover may go on to age 100 here, so at 18 the stop at 40 years is the plan's own. The age limit
// shows only for entrants over 60, since 100 - 60 is still 40; the row therefore enters at 65, the
// oldest age allowed, which leaves 35. Paying for 10 years raises the shortest term from 10 to 15.
// The rider ends at 70, which an entrant of 40 reaches after 30 years, and a policy of 31 years
// brings up the notice.
const Limit exw[] = {
    stopsAt({.page = "eXW",
             .rule = "oldest entry age 65",
             .row = "Entry age",
             .inside = 65,
             .outside = 66,
             .wording = "Entry ages are 18 to 65"}),
    stopsAt({.page = "eXW",
             .rule = "shortest policy term 10",
             .row = "Policy term",
             .setting = at(18, {{"Premium-paying term", "Regular Pay"}}),
             .inside = 10,
             .outside = 9,
             .wording = "From 10 to 40 years",
             .wordingIn = "FAQ"}),
    stopsAt({.page = "eXW",
             .rule = "longest policy term 40",
             .row = "Policy term",
             .setting = at(18, {{"Premium-paying term", "Regular Pay"}}),
             .inside = 40,
             .outside = 41,
             .wording = "cover can last for up to 40 years"}),
    stopsAt({.page = "eXW",
             .rule = "cover not beyond age 100",
             .row = "Policy term",
             .setting = at(65, {{"Premium-paying term", "5 Pay"}}),
             .inside = 35,
             .outside = 36,
             .wording = "but not beyond age 100"}),
    stopsAt({.page = "eXW",
             .rule = "paying 10 years lasts at least 15",
             .row = "Policy term",
             .setting = at(30, {{"Premium-paying term", "10 Pay"}}),
             .inside = 15,
             .outside = 14,
             .wording = "It lasts at least 15 years",
             .wordingIn = "FAQ"}),
    {.page = "eXW",
     .rule = "accidental rider covers up to age 70",
     .setting = at(40, {{"Premium-paying term", "Regular Pay"}}),
     .work = addlWithPolicyTerm(),
     .inside = 30,
     .outside = 31,
     .read = [](Adviser& adviser) { return adviser.text("ADDL_70yrMax_txt"); },
     .atInside = "",
     .atOutside = "Rider cover ends at age 70, before the policy does.",
     .wording = "up to age 70"},
};

// "Single Pay" is used where only the length of cover matters, as it sets no paying term for the
// cover to outlast. "Limited Pay" needs a paying term chosen after it.
Limit::Setting hmwAt(double age, std::string payment) {
    return [age, payment](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Payment option", payment);
    };
}

// The same setting gives two results by channel: the longest term is 20 years by default and 40
// through the bank. The row on age 70 needs the bank as well. Entry at 45 leaves 70 - 45 = 25
// years, and the default channel would already stop at 20, so the age limit would never be met.
// Limited pay for 10 years needs 11 of cover, well above the floor of 5.
const Limit hmw[] = {
    stopsAt({.page = "HMW",
             .rule = "oldest entry age 60",
             .row = "Entry age",
             .inside = 60,
             .outside = 61,
             .wording = "Entry ages are 18 to 60"}),
    stopsAt({.page = "HMW",
             .rule = "20 years through the agency",
             .row = "Policy term",
             .setting = hmwAt(30, "Single Pay"),
             .inside = 20,
             .outside = 21,
             .wording = "here it is 20 years"}),
    stopsAt({.page = "HMW",
             .rule = "40 years through a bank",
             .row = "Policy term",
             .setting = hmwAt(30, "Single Pay"),
             .inside = 40,
             .outside = 41,
             .wording = "here it is 40 years",
             .channel = "Calder Bank"}),
    stopsAt({.page = "HMW",
             .rule = "cover up to age 70",
             .row = "Policy term",
             .setting = hmwAt(45, "Single Pay"),
             .inside = 25,
             .outside = 26,
             .wording = "cover can last up to age 70",
             .channel = "Calder Bank"}),
    stopsAt({.page = "HMW",
             .rule = "shortest policy term 5",
             .row = "Policy term",
             .setting = hmwAt(30, "Single Pay"),
             .inside = 5,
             .outside = 4,
             .wording = "From 5 years"}),
    {.page = "HMW",
     .rule = "cover outlasts limited pay",
     .setting =
         [](Adviser& adviser) {
             hmwAt(30, "Limited Pay")(adviser);
             // The paying term is an option in a list on this page, so it is chosen by its text
             // and not slid as on DLVS.
             adviser.choose("Premium-paying term", "10");
         },
     .work = slideTo("Policy term"),
     .inside = 11,
     .outside = 10,
     .read = shownValue("Policy term"),
     .atInside = "11",
     .atOutside = "11",
     .wording = "cover lasts at least a year longer than the premiums"},
};

// The package decides which riders have a result line: the rows below read the accident cover
// under Package 1, and critical illness and hospital care under Package 2.
Limit::Setting qdPackage(std::string package) {
    return [package](Adviser& adviser) { adviser.choose("Rider package", package); };
}

// The rows for QD are of two kinds. Where a benefit is a share of the sum assured, both values are
// allowed and the results differ: half of 1 crore is 50 lakh and half of 1.2 crore is 60 lakh,
// while a twentieth gives 5 and 6 lakh. Where a benefit is capped, the results are the same: half
// of 2.01 crore would be 1,00,50,000, but 1,00,00,000 is shown. The policy term has just two
// options, so its row lists them and has no edge to work.
const Limit longPlans[] = {
    stopsAt({.page = "BHQ",
             .rule = "oldest entry age 55",
             .row = "Entry age",
             .inside = 55,
             .outside = 56,
             .wording = "Entry ages are 18 to 55"}),
    stopsAt({.page = "BHQ",
             .rule = "youngest entry age 18",
             .row = "Entry age",
             .inside = 18,
             .outside = 17,
             .wording = "Entry ages are 18 to 55"}),
    stopsAt({.page = "BHQP",
             .rule = "oldest entry age 55",
             .row = "Entry age",
             .inside = 55,
             .outside = 56,
             .wording = "Entry ages are 18 to 55"}),
    stopsAt({.page = "BHQP",
             .rule = "least premium 50 lakh",
             .row = "Annual premium",
             .inside = 5000000,
             .outside = 4900000,
             .wording = "An annual premium of ₹ 50 lakh to ₹ 1 crore"}),
    stopsAt({.page = "BHQP",
             .rule = "largest premium 1 crore",
             .row = "Annual premium",
             .inside = 10000000,
             .outside = 10100000,
             .wording = "An annual premium of ₹ 50 lakh to ₹ 1 crore"}),
    stopsAt({.page = "QD",
             .rule = "oldest entry age 60",
             .row = "Entry age",
             .inside = 60,
             .outside = 61,
             .wording = "Entry ages are 18 to 60"}),
    offersJust({.page = "QD", .row = "Policy term", .wording = "for 30 or 40 years"}, {"30", "40"}),
    {.page = "QD",
     .rule = "accident cover half the life cover",
     .setting = qdPackage("Rider Package 1"),
     .work = stepTo("Sum assured"),
     .inside = 10000000,
     .outside = 12000000,
     .read = resultLine("Accidental death"),
     .atInside = "₹ 50,00,000",
     .atOutside = "₹ 60,00,000"},
    {.page = "QD",
     .rule = "accident cover up to 1 crore",
     .setting = qdPackage("Rider Package 1"),
     .work = stepTo("Sum assured"),
     .inside = 20000000,
     .outside = 20100000,
     .read = resultLine("Accidental death"),
     .atInside = "₹ 1,00,00,000",
     .atOutside = "₹ 1,00,00,000"},
    {.page = "QD",
     .rule = "critical illness up to 25 lakh",
     .setting = qdPackage("Rider Package 2"),
     .work = stepTo("Sum assured"),
     .inside = 25000000,
     .outside = 25100000,
     .read = resultLine("Critical illness"),
     .atInside = "₹ 25,00,000",
     .atOutside = "₹ 25,00,000"},
    {.page = "QD",
     .rule = "hospital care a twentieth of the life cover",
     .setting = qdPackage("Rider Package 2"),
     .work = stepTo("Sum assured"),
     .inside = 10000000,
     .outside = 12000000,
     .read = resultLine("Hospital care"),
     .atInside = "₹ 5,00,000",
     .atOutside = "₹ 6,00,000"},
};

// With regular pay, premiums last as long as the cover, so the rows meet the limits of the cover
// on the paying term slider.
Limit::Setting regularAt(double age) {
    return [age](Adviser& adviser) {
        // At 18 there are 75 - 18 = 57 years left and the plan's 40 decides; at 45 only 30 are
        // left and the age does.
        adviser.slide("Entry age", age);
        adviser.choose("Payment option", "Regular Pay");
    };
}

Limit::Work limitedFor() {
    return [](Adviser& adviser, double years) {
        adviser.choose("Payment option", "Limited Pay");
        // The years arrive as a number but are picked from a list, so they are turned into the
        // option's text, 12 into "12". Only numbers on that list can be worked this way.
        adviser.choose("Premium-paying term", plainText(years));
    };
}

// For limited pay both values are allowed: 12 years buy 12 + 1 = 13, while 5 would buy 6 and are
// raised to the least cover of 10. The package rows have nothing to work, since the channel alone
// decides what is offered. Their work does nothing, their two values are 0 and both expectations
// are the same. They look for the smallest package, which is there by default and gone through the
// bank, so one row without the other would not show the difference.
const Limit rapidProtect[] = {
    stopsAt({.page = "Rapt",
             .rule = "oldest entry age 45",
             .row = "Entry age",
             .inside = 45,
             .outside = 46,
             .wording = "Entry ages are 18 to 45"}),
    stopsAt({.page = "Rapt",
             .rule = "regular pay up to 40 years",
             .row = "Premium-paying term",
             .setting = regularAt(18),
             .inside = 40,
             .outside = 41,
             .wording = "from 10 to 40 years"}),
    stopsAt({.page = "Rapt",
             .rule = "regular pay for at least 10 years",
             .row = "Premium-paying term",
             .setting = regularAt(18),
             .inside = 10,
             .outside = 9,
             .wording = "from 10 to 40 years"}),
    stopsAt({.page = "Rapt",
             .rule = "cover not beyond age 75",
             .row = "Premium-paying term",
             .setting = regularAt(45),
             .inside = 30,
             .outside = 31,
             .wording = "but not beyond age 75"}),
    {.page = "Rapt",
     .rule = "limited pay buys a year more, and at least 10",
     .work = limitedFor(),
     .inside = 12,
     .outside = 5,
     .read = [](Adviser& adviser) { return adviser.text("PolicyTerm_txt"); },
     .atInside = "13",
     .atOutside = "10",
     .wording = "Paying for 5, 10 or 12 years buys 10, 11 or 13"},
    {.page = "Rapt",
     .rule = "three packages",
     .work = [](Adviser&, double) {},
     .inside = 0,
     .outside = 0,
     .read = offers("Package", "25,00,000"),
     .atInside = offered,
     .atOutside = offered,
     .wording = "₹ 25 lakh, ₹ 50 lakh or ₹ 70 lakh. Calder Bank offers the larger two."},
    {.page = "Rapt",
     .rule = "the bank offers the larger two",
     .work = [](Adviser&, double) {},
     .inside = 0,
     .outside = 0,
     .read = offers("Package", "25,00,000"),
     .atInside = notOffered,
     .atOutside = notOffered,
     .channel = "Calder Bank"},
};

// The rows here give no wording, so they rest on the behaviour of the sliders alone. Entry at 18
// leaves 85 - 18 = 67 years, the longest term there is, and entry at 40 leaves 45. The package row
// reads whether its premium line has any text, not the amount, so a change of rates does not
// disturb it. Its edge of 45 is the oldest entry age in the table for Rapt above, and the two have
// to change together.
const Limit recommendation[] = {
    stopsAt({.page = "Recommendation",
             .rule = "oldest entry age 65",
             .row = "Entry age",
             .inside = 65,
             .outside = 66}),
    stopsAt({.page = "Recommendation",
             .rule = "longest policy term 67",
             .row = "Policy term",
             .setting = at(18, {{"Premium-paying term", "5 Pay"}}),
             .inside = 67,
             .outside = 68}),
    stopsAt({.page = "Recommendation",
             .rule = "cover not beyond age 85",
             .row = "Policy term",
             .setting = at(40, {{"Premium-paying term", "5 Pay"}}),
             .inside = 45,
             .outside = 46}),
    stopsAt({.page = "Recommendation",
             .rule = "smallest sum assured 25 lakh",
             .row = "Sum assured",
             .inside = 2500000,
             .outside = 2400000}),
    {.page = "Recommendation",
     .rule = "the package up to the package's oldest age",
     .work = slideTo("Entry age"),
     .inside = 45,
     .outside = 46,
     .read = [](Adviser& adviser) { return adviser.line("Package premium").empty() ? "none" : "shown"; },
     .atInside = "shown",
     .atOutside = "none"},
};

// Shared by the setting that clicks this button and the row that checks where it is offered, so
// both mean the same one.
constexpr const char* toRiders = "GoTo_KelvaTovraSup04_BTN";

// The default of "10 Pay" matters to the row on how long a rider pays: the rider pays for 10 years
// while it covers 10, and for 9 once its own term is cut to 9.
Limit::Setting ridersAt(double age, std::string term = "10 Pay") {
    return [age, term](Adviser& adviser) {
        adviser.slide("Entry age", age);
        adviser.choose("Premium-paying term", term);
        // A policy of 25 years gives the rows their ceilings. For an entrant of 30 the policy ends
        // first, so a rider stops at 25. For one of 60 the rider stops at 75 - 60 = 15, well
        // before the policy would end it.
        adviser.slide("Policy term", 25);
        // The click comes last, because the steps before it work the plan's own page and those
        // after it the rider page.
        adviser.click(toRiders);
    };
}

Limit::Setting withLumpSum(double age) {
    return [age](Adviser& adviser) {
        ridersAt(age)(adviser);
        // The lump sum is stepped up after the rider page is open, so that there is a rider whose
        // term can be worked and read.
        adviser.step("Lump sum", 2);
    };
}

Limit::Reading riderTerms(std::string rider) {
    return [rider](Adviser& adviser) {
        // The two terms of a rider stand together only in this pop-up, so the reading opens it
        // first. The rider's name is part of the path: "TTI" reads
        // Riders_DetPopup_mc.TTI_PPTPT_txt.
        adviser.click("TermRiderDetails_BTN");
        return adviser.text("Riders_DetPopup_mc." + rider + "_PPTPT_txt");
    };
}

Limit::Reading linkOffered(std::string link) {
    // The return type is spelled out so that both ways out give a std::string.
    return [link](Adviser& adviser) -> std::string {
        // Goes by presence among the page's controls and does not click, since at 66 the button is
        // expected to be missing and the row needs an answer, not a failed click.
        for (Element* control : adviser.controls()) {
            if (control->name == link) return offered;
        }
        return notOffered;
    };
}

Limit::Setting withPartners() {
    return [](Adviser& adviser) {
        ridersAt(30)(adviser);
        // The tab belongs to the rider page, which ridersAt has opened in the step before.
        adviser.click("TabPartnerCover_BTN");
        // An income is entered before the partners' ages are worked, so the limits of 45 and 90
        // are met with the cover in use.
        adviser.step("Partners' yearly income", 2);
    };
}

// The riders of the rider page, on the plan that offers all of them.
const Limit riders[] = {
    {.page = "KVT",
     .rule = "riders up to entry age 65",
     .work = slideTo("Entry age"),
     .inside = 65,
     .outside = 66,
     .read = linkOffered(toRiders),
     .atInside = offered,
     .atOutside = notOffered,
     .wording =
         "At entry ages 18 to 65, riders add cover for death, accidents, critical illness and hospital "
         "care, up to age 75"},
    {.page = "KVT",
     .rule = "a rider pays no longer than it covers",
     .setting = withLumpSum(30),
     .work = slideTo("Rider term"),
     .inside = 10,
     .outside = 9,
     .read = riderTerms("TTI"),
     .atInside = "PPT 10 / PT 10",
     .atOutside = "PPT 9 / PT 9"},
    {.page = "KVT",
     .rule = "a rider covers up to age 75",
     .setting = withLumpSum(60),
     .work = slideTo("Rider term"),
     .inside = 15,
     .outside = 16,
     .read = shownValue("Rider term"),
     .atInside = "PT 15 years",
     .atOutside = "PT 15 years"},
    {.page = "KVT",
     .rule = "a rider lasts no longer than the policy",
     .setting = withLumpSum(30),
     .work = slideTo("Rider term"),
     .inside = 25,
     .outside = 26,
     .read = shownValue("Rider term"),
     .atInside = "PT 25 years",
     .atOutside = "PT 25 years"},
    {.page = "KVT",
     .rule = "a rider lasts at least 5 years",
     .setting = withLumpSum(30),
     .work = slideTo("Rider term"),
     .inside = 5,
     .outside = 4,
     .read = shownValue("Rider term"),
     .atInside = "PT 5 years",
     .atOutside = "PT 5 years"},
    {.page = "KVT",
     .rule = "an income for up to 10 years",
     .setting =
         [](Adviser& adviser) {
             ridersAt(30)(adviser);
             // One step of yearly income comes first, so that the income term has an income to
             // apply to.
             adviser.step("Yearly income", 1);
         },
     .work = slideTo("Income term"),
     .inside = 10,
     .outside = 11,
     .read = shownValue("Income term"),
     .atInside = "10 years",
     .atOutside = "10 years"},
    {.page = "KVT",
     .rule = "hospital care up to 40 lakh",
     .setting =
         [](Adviser& adviser) {
             ridersAt(30)(adviser);
             // The rider has to be chosen before the lump sum is worked, since the ceiling of 40
             // lakh is the one for this rider.
             adviser.choose("Rider", "Bedwell Benefit (KRB)");
         },
     .work = stepTo("Lump sum"),
     .inside = 4000000,
     .outside = 4100000,
     .read = shownValue("Lump sum"),
     .atInside = "4000000",
     .atOutside = "4000000"},
    stopsAt({.page = "KVT",
             .rule = "partners up to age 90",
             .row = "First partner's age",
             .setting = withPartners(),
             .inside = 90,
             .outside = 91}),
    stopsAt({.page = "KVT",
             .rule = "partners from age 45",
             .row = "Second partner's age",
             .setting = withPartners(),
             .inside = 45,
             .outside = 44}),
};

// A table runs only if it has a line here, so a new one needs its own. The first argument starts
// the names of its tests and named supplies the rest, which GoogleTest requires to be unique
// within a table.
INSTANTIATE_TEST_SUITE_P(Qn, Limits, testing::ValuesIn(qn), named);
INSTANTIATE_TEST_SUITE_P(Qnp, Limits, testing::ValuesIn(qnp), named);
// This table spans four pages, KVT and three variants, so each row has to name its page. On
// KVT_POS cover ends by age 65: entry at 30 leaves 35 years, and entry at 18 leaves 47, more than
// the plan's 40. Ten premiums buy at least 15 years, which is just what 50 leaves; at 52 only 13
// would be left, yet 15 are still expected.
INSTANTIATE_TEST_SUITE_P(Kvt, Limits, testing::ValuesIn(kvt), named);
INSTANTIATE_TEST_SUITE_P(Dlv, Limits, testing::ValuesIn(dlv), named);
INSTANTIATE_TEST_SUITE_P(Dlvs, Limits, testing::ValuesIn(dlvs), named);
INSTANTIATE_TEST_SUITE_P(Exw, Limits, testing::ValuesIn(exw), named);
INSTANTIATE_TEST_SUITE_P(Hmw, Limits, testing::ValuesIn(hmw), named);
INSTANTIATE_TEST_SUITE_P(LongPlans, Limits, testing::ValuesIn(longPlans), named);
INSTANTIATE_TEST_SUITE_P(RapidProtect, Limits, testing::ValuesIn(rapidProtect), named);
INSTANTIATE_TEST_SUITE_P(Recommendation, Limits, testing::ValuesIn(recommendation), named);
INSTANTIATE_TEST_SUITE_P(Riders, Limits, testing::ValuesIn(riders), named);

}  // namespace
}  // namespace kavozel
