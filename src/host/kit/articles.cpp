/*
 * Supplies the texts that the plans share: the disclaimer, the terms, the common questions and two
 * sentences on income after a death. Each call builds its text afresh. The rates quoted come from
 * the pricing basis, while the rest is fixed wording that has to be changed by hand when the
 * pricing rules change.
 */
#include "host/kit/articles.hpp"

#include "host/kit/wording.hpp"
#include "pricing/basis.hpp"

namespace kavozel {

// The interest and the two assumed returns follow the basis constants. That premiums fall at the
// start of a year and benefits at its end is plain text, and the terms and the questions repeat
// the part about premiums.
Article disclaimer() {
    return {
        "Disclaimer",
        {{"Indicative figures",
          "Every figure here is indicative and is worked out on a sample basis, not from the insurer's own "
          "rates. It shows how ages, terms and amounts affect a policy. It is not a quotation or an offer of "
          "insurance."},
         {"The sample basis",
          "One textbook life table is used for everybody, with interest at " + percent(basis::interest) +
              " a year and a share of each premium set aside for expenses. Premiums are paid at the start of "
              "a policy year, and benefits at its end."},
         {"What is left out",
          "The figures take no account of health, habits, occupation, taxes or discounts. A real policy may "
          "cost more or less, and its own document decides what it pays."},
         {"Guaranteed and not guaranteed",
          "An amount marked as guaranteed is fixed when the policy starts, provided that every premium is "
          "paid. Amounts at " +
              percent(basis::lowRate) + " and " + percent(basis::highRate) +
              " rest on those assumed returns, which are neither limits nor promises."},
         {"Policies taken together",
          "Where a solution is made of several policies, each is priced on its own, and the result shows "
          "their sum."}}};
}

// Says that nothing entered is kept, which holds only as long as the program saves no input.
Article termsOfUse() {
    return {
        "Terms",
        {{"What this is",
          "An illustration on a sample basis. It is not a quotation, and it puts no cover in place."},
         {"What it assumes",
          "That the ages and amounts entered are right, and that every premium is paid at the start of the "
          "policy year in which it is due."},
         {"What is kept", "Nothing. What you enter lasts only until the program is closed."}}};
}

// Takes its own copy of the list and adds to its end, so the plan's questions come first: three of
// them give eight sections, and an empty list leaves the five shared ones.
Article questions(std::vector<Section> own) {
    own.insert(
        own.end(),
        {{"Is this a quotation?",
          "No. The figures are indicative and come from a sample basis, not from the insurer's own rates."},
         {"When are premiums paid?",
          "At the start of each policy year, for as long as the premium-paying term lasts."},
         {"Why does age matter?",
          "The chance of a claim rises with age, so the same cover costs more the later it starts."},
         {"Do health and habits count?",
          "Not in these figures: the sample basis uses one life table for everybody."},
         {"Are taxes included?", "No. All amounts are shown before any tax."}});
    // The move is needed to avoid a copy, since a parameter placed inside a braced result is not
    // moved by itself.
    return {"Frequently asked questions", std::move(own)};
}

// With a policy term of 10 years and an income from year 5 to year 20, a death in year 8 falls
// under this sentence, and one in year 12 under the next.
std::string incomeDuringTermOnDeath() {
    return "A death within the policy term ends the income, and the life cover is paid instead.";
}

std::string incomeAfterTermOnDeath() {
    return "Once the policy term has ended, the income is paid to its end even if the life assured dies.";
}

}  // namespace kavozel
