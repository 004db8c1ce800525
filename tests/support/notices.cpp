/*
 * Holds the table of cases in which changing an input leaves a message on the page, such as a
 * choice replaced by another or a rider removed. Each case names a page, a closure that brings the
 * page to that state and the text expected there. Where something is to be lost, the closure first
 * picks it and then makes the change that rules it out, so the order of its calls matters.
 * choosingThenAt builds the commonest closure, which ends on the entry age, and three helpers
 * build cases that repeat across pages.
 */
#include "support/notices.hpp"

#include <utility>

namespace kavozel {

// Returns a closure that makes the choices in the order given and then slides the entry age. No
// page is touched until it is called with an adviser, so the table can be built without one. The
// list may be empty: `choosingThenAt({}, 56)` only moves the age, and the case then rests on what
// the page holds when opened.
std::function<void(Adviser&)> choosingThenAt(std::vector<std::pair<std::string, std::string>> choices,
                                             double age) {
    return [choices = std::move(choices), age](Adviser& adviser) {
        // Order matters where one choice can decide what the next row lists: "Start from" is set
        // to "A goal" before "Horizon" is picked.
        for (const auto& [row, option] : choices) adviser.choose(row, option);
        // The age comes last so that it is the input that leaves the message.
        adviser.slide("Entry age", age);
    };
}

namespace {

// On the term plans whose sum assured the accidental rider is sized on, a new sum removes the rider.
LeftNotice sumRemovesTheRider(std::string page) {
    // The closure puts the rider on before it moves the sum, or there would be nothing to remove,
    // and one tap is enough to change the sum. The case also names a `line`, as does the
    // limited-pay case on QN, which expects the same sentence; the other cases leave `line` out.
    return {.page = std::move(page),
            .where = "a new sum assured, which removes the accidental rider",
            .reach =
                [](Adviser& adviser) {
                    adviser.choose("Rider", "ADDL ##");
                    adviser.step("Sum assured", 1);
                },
            .shows = "The change to the policy has removed the accidental rider. Choose it again to keep it.",
            .line = "ADDL_70yrMax_txt",
            .input = "Sum assured"};
}

// A pick that tells when the premiums come back.
LeftNotice lifePlusPicked(std::string page) {
    // The pick alone brings the message, at whatever age the page opens with. The text speaks of
    // the 25th policy year, so it suits a policy that runs that long; the case at age 70 further
    // down has a policy of 15 years and expects other words.
    return {.page = std::move(page),
            .where = "Life Plus, which gives the premiums back",
            .reach = [](Adviser& adviser) { adviser.choose("Plan option", "Life Plus Option"); },
            .shows = "Now get 100% of premiums back, on surrender anytime from 25th policy year",
            .input = "Plan option"};
}

// An age past the accidental rider's takes it off, as its own refusal says.
LeftNotice ageRemovesTheRider(std::string page, int age,
                              std::vector<std::pair<std::string, std::string>> choices = {}) {
    // The rider goes on after the given choices, since a change of paying term can itself remove
    // it, as the limited-pay case on QN shows. For QNP the closure picks 5 Pay, then the rider,
    // then slides to 70. `choices` is this call's own copy, so the caller's list is not changed.
    // The age is an int so that std::to_string writes "70"; a double would give "70.000000".
    choices.emplace_back("Rider", "ADDL ##");
    return {
        .page = std::move(page),
        .where = "an age outside the accidental rider's, which takes it off",
        .reach = choosingThenAt(std::move(choices), age),
        .shows = "ADDL Rider is not allowed for age " + std::to_string(age) + ", so it has been taken off."};
}

}  // namespace

// The table is a function-local static: it is built on the first call, even one made while another
// file's globals are being initialised, and later calls return the same vector. The reference
// stays valid until the program's statics are destroyed.
const std::vector<LeftNotice>& leftNotices() {
    // Why a choice now holds another option: an age, or a choice above it, no longer allows the one held.
    // Where one change takes two options away, both are said.
    static const std::vector<LeftNotice> notices = {
        {.page = "QN",
         .where = "an age past 65, which takes Option 3 and 10 Pay away",
         .reach =
             [](Adviser& adviser) {
                 // Option 3 is picked while the age still allows it. 10 Pay is not picked, yet the
                 // text says that it goes, so the case relies on the page holding 10 Pay once
                 // Option 3 is on.
                 adviser.choose("Plan option", "Option 3");
                 adviser.click("AgeBand_BTN");
                 // 66 is the first age past the limit of 65. The new term of 19 years ends at 66 +
                 // 19 = 85.
                 adviser.slide("Entry age", 66);
             },
         .shows =
             "Option 3 is for entry ages up to 65, so the plan option is now Option 1 and the policy term "
             "19 years. 10 Pay is for entry ages up to 65, so the premium-paying term is now 5 Pay."},
        {.page = "QN",
         .where = "an age past 50, which takes paying until 60 away",
         .reach =
             [](Adviser& adviser) {
                 adviser.choose("Premium-paying term", "Pay till Age 60");
                 // No slide follows: the press by itself takes the age past 50. The case names the
                 // paying term as its `input`, the row worked before the button.
                 adviser.click("AgeBand_BTN");
             },
         .shows = "Pay till Age 60 is for entry ages up to 50, so the premium-paying term is now 10 Pay.",
         .input = "Premium-paying term"},
        {.page = "QN",
         .where = "Option 3, which takes regular pay away",
         .reach =
             [](Adviser& adviser) {
                 adviser.choose("Premium-paying term", "Regular");
                 // This one pick moves both the paying term and the policy term, so the text has
                 // to name both.
                 adviser.choose("Plan option", "Option 3");
             },
         .shows =
             "Under Option 3, premiums are paid for 5, 10 or 12 years, so the premium-paying term is now "
             "10 Pay and the policy term 50 years.",
         .input = "Plan option"},
        {.page = "QNP",
         .where = "an age past 65, which takes 12 Pay away",
         .reach = choosingThenAt({{"Premium-paying term", "12 Pay"}}, 66),
         .shows = "12 Pay is for entry ages up to 65, so the premium-paying term is now 5 Pay."},
        {.page = "DLV",
         .where = "an age past 50, which takes regular pay away",
         .reach = choosingThenAt({{"Premium-paying term", "Regular Pay"}}, 51),
         .shows = "Regular Pay is for entry ages up to 50, so the premium-paying term is now 10 Pay and the "
                  "policy term 15 years."},
        {.page = "DLV",
         .where = "an age past 55, which takes paying until 60 away",
         .reach = choosingThenAt({{"Premium-paying term", "Pay till Age 60"}}, 56),
         .shows = "Pay till Age 60 is for entry ages up to 55, so the premium-paying term is now 10 Pay."},
        {.page = "KVT",
         .where = "an age past 65, which takes the income and its paying term away",
         .reach =
             choosingThenAt({{"Plan option", "Life Income Option"}, {"Premium-paying term", "10 Pay"}}, 70),
         .shows =
             "Life Income Option is for entry ages up to 55, so the plan option is now Life Option and the "
             "policy term 15 years. After age 65, premiums are paid for 5 years or throughout, so the "
             "premium-paying term is now 5 Pay."},
        {.page = "KVT",
         .where = "an age past 65, which takes the loan cover away",
         .reach = choosingThenAt({{"Plan option", "Credit Protect Option"}}, 66),
         .shows =
             "Credit Protect Option is for entry ages up to 65, so the plan option is now Life Option, the "
             "premium-paying term 5 Pay and the policy term 19 years."},
        {.page = "KVT",
         .where = "the income, which takes regular pay away",
         .reach =
             [](Adviser& adviser) {
                 // The term to be lost is held before the option that rules it out. The other way
                 // round, regular pay would already be outside the terms that the income allows.
                 adviser.choose("Premium-paying term", "Regular Pay");
                 adviser.choose("Plan option", "Life Income Option");
             },
         .shows =
             "Under the Life Income Option, premiums are paid for 5 to 15 years, or until age 60, so the "
             "premium-paying term is now 10 Pay and the policy term 30 years.",
         .input = "Plan option",
         .brings = {"Income starts at age", "First yearly income", "Yearly rise in income"}},
        {.page = "KVT",
         .where = "an age past 50 under the income, which leaves its two shortest terms",
         .reach =
             choosingThenAt({{"Plan option", "Life Income Option"}, {"Premium-paying term", "12 Pay"}}, 51),
         .shows = "After age 50, premiums for the Life Income Option are paid for 5 or 10 years, so the "
                  "premium-paying term is now 10 years and the income starts at age 65."},
        {.page = "KVT",
         .where = "an age of 50, at which paying until 60 would end after the latest income start",
         .reach =
             [](Adviser& adviser) {
                 // 49 is the last age at which paying until 60 fits: 16 years of premiums end at
                 // 49 + 16 = 65, the latest age allowed. The closure from choosingThenAt is called
                 // at once, as a first step, and not stored as the whole `reach`.
                 choosingThenAt({{"Plan option", "Life Income Option"}}, 49)(adviser);
                 // Under the income this option is listed as "Pay til 60", while the message gives
                 // its longer name, so the label picked and the text expected differ.
                 adviser.choose("Premium-paying term", "Pay til 60");
                 // One year more breaks the rule: 50 + 16 = 66, past 65.
                 adviser.slide("Entry age", 50);
             },
         .shows = "Pay till Age 60 takes at least 16 years of premiums, which must end by age 65, so the "
                  "premium-paying term is now 10 Pay."},
        // Its 10 years are the same paying term under another name, so only the plan option is said to go.
        {.page = "KVT",
         .where = "an age past 55, which takes the income away from a term of 10 years",
         .reach =
             [](Adviser& adviser) {
                 // The stop at 52 is past 50, where the income is paid for over 5 or 10 years and
                 // 10 Pay goes by the name of 10 years. It is still within the income's own limit
                 // of 55.
                 choosingThenAt({{"Plan option", "Life Income Option"}, {"Premium-paying term", "10 Pay"}},
                                52)(adviser);
                 // Going from 52 to 56 crosses the limit of 55. `never` holds "premium-paying
                 // term" because that term is the same before and after, so a message that named
                 // it would report a change that did not happen.
                 adviser.slide("Entry age", 56);
             },
         .shows =
             "Life Income Option is for entry ages up to 55, so the plan option is now Life Option and the "
             "policy term 30 years.",
         .never = "premium-paying term"},
        {.page = "KVT_WholeLife",
         .where = "an age past 55, which takes paying until 60 away",
         .reach = choosingThenAt({}, 56),
         .shows =
             "Pay till Age 60 is for entry ages up to 55, so the premium-paying term is now 5 Pay and the "
             "policy term 25 years, to age 81, in place of whole life to age 100."},
        {.page = "HMW",
         .where = "an age of 60, which leaves no room for the cover to outlast 10 years of premiums",
         .reach = choosingThenAt({{"Premium-paying term", "10"}}, 60),
         .shows =
             "Paying for 10 years needs cover beyond age 70, so the premium-paying term is now 5 years and "
             "the policy term 10 years."},
        {.page = "ORS",
         .where = "an infant's age, which takes the 15-year terms away",
         .reach = choosingThenAt({{"Paying and policy term", "PPT 6, PT 15 years"}}, 2),
         .shows =
             "PPT 6, PT 15 years is for entry ages 3 to 55, so the paying and policy term is now PPT 8, PT "
             "18 years."},
        {.page = "ORS",
         .where = "an age past 55, which takes a goal's five-year terms away",
         .reach = choosingThenAt({{"Start from", "A goal"}, {"Horizon", "6 Years, PPT 5, PT 20"}}, 56),
         .shows = "6 Years, PPT 5, PT 20 is for entry ages up to 55, so the horizon is now 9 years, the "
                  "premium-paying term 8 years and the policy term 18 years."},
        {.page = "STMK_POS",
         .where = "a child's age, which takes the shortest pair away",
         .reach = choosingThenAt({{"Paying and policy term", "PPT 5, PT 10 years"}}, 17),
         .shows =
             "PPT 5, PT 10 years is for entry ages 18 to 50, so the paying and policy term is now PPT 10, "
             "PT 20 years."},
        {.page = "STMK_POS",
         .where = "an age past 55, which takes the longest pair away",
         .reach = choosingThenAt({}, 56),
         .shows =
             "PPT 10, PT 20 years is for entry ages up to 55, so the paying and policy term is now PPT 6, "
             "PT 12 years."},
        {.page = "STMK",
         .where = "regular pay at the partner bank, which takes the shorter paying terms away",
         .reach =
             [](Adviser& adviser) {
                 adviser.choose("Premium-paying term", "5");
                 // The shorter term is held before this pick, which leaves only 10 or 12 years.
                 // The channel belongs to the case, as its `where` ties the rule to the partner
                 // bank.
                 adviser.choose("Payment option", "Regular Pay");
             },
         .shows =
             "With Regular Pay, premiums are paid for 10 or 12 years, so the premium-paying term is now 10 "
             "years.",
         .channel = "Lomer Bank",
         .input = "Payment option"},
        {.page = "LQM",
         .where = "an age at which a goal's policy would end too late",
         .reach = choosingThenAt(
             {{"Start from", "A goal"}, {"First income after", "12 Years, PPT 10, PT 21"}}, 60),
         .shows =
             "The policy must end by age 80, so the first income is now after 9 years, the premium-paying "
             "term 7 years and the policy term 15 years."},
        {.page = "LQM",
         .where = "an age at which a goal's policy from maturity would end too late",
         .reach = choosingThenAt({{"Start from", "A goal"},
                                  {"Plan option", "Income from maturity"},
                                  {"Paying and policy term", "PPT 12, PT 25 years"}},
                                 60),
         .shows = "The policy must end by age 80, so the paying and policy term is now PPT 7, PT 15 years."},
        {.page = "HTP",
         .where = "a child's age, which takes the illness cover away",
         .reach = choosingThenAt({{"Plan option", "Regular Income + Critical Illness"}}, 17),
         .shows = "Regular Income + Critical Illness is for entry ages from 18, so the plan option is now "
                  "Regular Income."},
        {.page = "HTP",
         .where = "the illness cover, which takes single pay away",
         .reach =
             [](Adviser& adviser) {
                 adviser.choose("Payment option", "Single Pay");
                 // Limited Pay comes with figures of its own, so the text gives an annual premium
                 // and its 5 years as well as the new payment option.
                 adviser.choose("Plan option", "Regular Income + Critical Illness");
             },
         .shows =
             "Regular Income + Critical Illness cannot be paid by a single premium, so the payment option "
             "is now Limited Pay and the annual premium ₹ 1,00,000, for 5 years.",
         .input = "Plan option"},
        {.page = "HTS",
         .where = "an age past 60, which takes the immediate income away",
         .reach = choosingThenAt({{"Plan variant", "Immediate Income"}}, 61),
         .shows =
             "Immediate Income is for entry ages up to 60, so the plan variant is now Deferred Income with "
             "ROP and the policy term 24 years."},
        {.page = "HTS",
         .where = "an age past 55, at which the immediate income's longer term would end too late",
         .reach = choosingThenAt({{"Plan variant", "Immediate Income"}, {"Policy term", "30"}}, 56),
         .shows = "The policy must end by age 85, so the policy term is now 25 years."},
        {.page = "HTS",
         .where = "the shortest paying term through the bank that sells only the shorter immediate term",
         .reach =
             [](Adviser& adviser) {
                 adviser.choose("Plan variant", "Immediate Income");
                 // At the opening age, 30 years must still end by 85, the bound named in the case
                 // above. Otherwise the age, and not the paying term, would take the longer term
                 // away.
                 adviser.choose("Policy term", "30");
                 // The paying term is a slider on this page, so it is slid and not chosen. At 5
                 // years this channel sells only the 25-year term.
                 adviser.slide("Premium-paying term", 5);
             },
         .shows =
             "Through NRVK Bank, paying for 5 years takes the 25-year term, so the policy term is now 25 "
             "years.",
         .channel = "NRVK Bank",
         .input = "Premium-paying term"},
        {.page = "HTRR",
         .where = "a joint life, which takes the pension on one life away",
         .reach = [](Adviser& adviser) { adviser.choose("Coverage", "Joint Life"); },
         .shows = "Solo Pension is on one life, so the policy option is now Duo Pension.",
         .input = "Coverage",
         .brings = {"Second life's age"}},
        {.page = "HTRR",
         .where = "the pension that gives capital back, which takes single pay away",
         .reach =
             [](Adviser& adviser) {
                 // The payment option and the policy option sit on different tabs, so the right
                 // tab is opened before each pick.
                 adviser.click("TabTermsAndPremium_BTN");
                 adviser.choose("Payment option", "Single Pay");
                 adviser.click("TabLivesAndOptions_BTN");
                 // This pick rules out the single pay held on the other tab, so the change shows
                 // in a row that is not on the open tab.
                 adviser.choose("Policy option", "Duo Pension Plus");
             },
         .shows = "Duo Pension Plus has no single pay, so the payment option is now Limited Pay.",
         .input = "Policy option",
         .brings = {"Coverage", "Second life's age"}},
        {.page = "STMK_WLI",
         .where = "a single life outside the agency, which takes single pay away",
         .reach =
             [](Adviser& adviser) {
                 // Joint life comes first because single pay can be held under it; under single
                 // life the terms are 5, 6 or 10 years.
                 adviser.choose("Plan option", "Whole Life Income – Joint Life");
                 adviser.choose("Premium-paying term", "Single Pay");
                 adviser.choose("Plan option", "Whole Life Income – Single Life");
             },
         .shows = "Under Whole Life Income – Single Life, premiums are paid for 5, 6 or 10 years, so the "
                  "premium-paying term is now Five Pay and the annual premium ₹ 2,00,000, for 5 years.",
         .channel = "Calder Bank",
         .input = "Plan option"},
        {.page = "CV",
         .where = "regular pay, which takes the shorter paying terms away",
         .reach = [](Adviser& adviser) { adviser.choose("Payment option", "Regular Pay"); },
         .shows = "With Regular Pay, premiums are paid throughout the policy term, of 15 or 20 years, so the "
                  "premium-paying term is now 15 Pay and the policy term 15 years.",
         .input = "Payment option"},
        {.page = "HTPen",
         .where = "an age under 45, which takes the immediate annuity away",
         .reach = choosingThenAt({{"Annuity type", "Immediate Life Annuity"}}, 44),
         .shows =
             "Immediate Life Annuity is for entry ages from 45, so the annuity type is now Deferred Life "
             "Annuity (GA-I) with ROP and the payment option Single Pay."},
        {.page = "TDWL",
         .where = "an age past 50, which takes the shortest term away",
         .reach = choosingThenAt({{"Paying and policy term", "5 years"}}, 51),
         .shows =
             "The 5-year term is for entry ages up to 50, so the paying and policy term is now 12 years."},
        {.page = "HT",
         .where = "a child's age, which takes a goal's longer pairs away",
         .reach = choosingThenAt({{"Start from", "A goal"}}, 8),
         .shows =
             "PPT 10, PT 20 is not on offer for a goal at age 8, so the paying and policy term is now PPT "
             "5, PT 11."},
        {.page = "BT",
         .where = "regular pay, which takes the shorter paying terms away",
         .reach = [](Adviser& adviser) { adviser.choose("Payment option", "Regular Pay"); },
         .shows = "With Regular Pay, premiums are paid throughout the policy term, of 15 or 20 years, so the "
                  "premium-paying term is now 15 Pay and the policy term 15 years.",
         .input = "Payment option"},
        {.page = "STMK",
         .where = "an age past 60, which takes the regular income away",
         .reach = choosingThenAt({{"Plan option", "Regular Income"}}, 61),
         .shows =
             "Regular Income is for entry ages 18 to 60, so the plan option is now Endowment, the payment "
             "option Limited Pay, the premium-paying term 10 years and the policy term 15 years."},
        // The income's list shortens the name that the other lists give in full.
        {.page = "KVT",
         .where = "an age past 55, which takes the income and its paying until 60 away",
         .reach =
             [](Adviser& adviser) {
                 // 45 is within the income's ages and leaves room for paying until 60, which by
                 // the 16-year rule fits up to 49.
                 choosingThenAt({{"Plan option", "Life Income Option"}}, 45)(adviser);
                 adviser.choose("Premium-paying term", "Pay til 60");
                 // 56 takes the income and its paying term away together. The text expected is
                 // only the fragment with the full name, and `never` holds the short one.
                 adviser.slide("Entry age", 56);
             },
         .shows = "Pay till Age 60 is for the Life Income Option",
         .never = "Pay til 60"},
        // An operation that the input runs leaves it: a term that the rider cannot follow removes it.
        {.page = "QN",
         .where = "limited pay, which removes the accidental rider",
         .reach =
             [](Adviser& adviser) {
                 adviser.choose("Rider", "ADDL ##");
                 // The sentence expected is the one that a new sum leaves in sumRemovesTheRider.
                 // Here the paying term causes it, so `input` names that row.
                 adviser.choose("Premium-paying term", "5 Pay");
             },
         .shows = "The change to the policy has removed the accidental rider. Choose it again to keep it.",
         .line = "ADDL_70yrMax_txt",
         .input = "Premium-paying term",
         .brings = {"Policy term"}},
        lifePlusPicked("KVT"),
        lifePlusPicked("KVT_Wellness"),
        lifePlusPicked("KVT_POS"),
        lifePlusPicked("KVT_WholeLife"),
        // Its 15 years end before the 25th, so the notice says when they do come back.
        {.page = "KVT",
         .where = "Life Plus at an age whose policy ends before surrender gives premiums back",
         .reach =
             [](Adviser& adviser) {
                 // The age goes first so that the policy is already short when Life Plus is
                 // picked: 15 years from age 70 end at 85, ten years short of a 25th policy year.
                 adviser.slide("Entry age", 70);
                 // `never` holds "25th" to rule out the words that lifePlusPicked expects.
                 adviser.choose("Plan option", "Life Plus Option");
             },
         .shows = "Now get 100% of premiums back at the end of the policy term, after 15 years.",
         .never = "25th",
         .input = "Plan option"},
        // A pick that the option's own rule refuses says why.
        {.page = "QN",
         .where = "the accidental rider past its ages",
         .reach =
             [](Adviser& adviser) {
                 adviser.click("AgeBand_BTN");
                 adviser.slide("Entry age", 66);
                 // The age comes first and the pick second, the reverse of ageRemovesTheRider. The
                 // rider was not on before, so the text is a refusal, and `never` holds "taken
                 // off", the ending expected when a rider already held is removed.
                 adviser.choose("Rider", "ADDL ##");
             },
         .shows = "ADDL Rider is not allowed for age 66",
         .never = "taken off",
         .input = "Rider"},
        ageRemovesTheRider("OSK", 0),
        // With a paying term that the age leaves, so that only the rider goes.
        ageRemovesTheRider("QNP", 70, {{"Premium-paying term", "5 Pay"}}),
        ageRemovesTheRider("TDWL", 6),
        sumRemovesTheRider("eXW"),
        sumRemovesTheRider("QNP"),
        sumRemovesTheRider("DLV"),
    };
    return notices;
}

}  // namespace kavozel
