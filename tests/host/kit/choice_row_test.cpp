#include <gtest/gtest.h>

#include "support/one_form.hpp"

namespace kavozel {
namespace {

// A paying term that sets the whole life cover, or leaves it as it was.
Option payingTerm(const char* text, double years, std::optional<const char*> wholeLife) {
    return optionNamed(std::string(text).substr(0, 2), text, [years, wholeLife](HostScreen&) {
        MyGlobals.PPT2 = years;
        if (wholeLife) MyGlobals.Whole_Life_YN = *wholeLife;
    });
}

// As in the plans' term sets, an option leaves alone what it does not set: here single pay leaves the whole
// life cover as it was. Each option is offered by what it would make of the policy on screen, and not of
// the policy that another option, tried before it, would have made.
TEST(ChoiceRow, OffersEachOptionByThePolicyAsItStands) {
    OneForm page([](Form& form) {
        form.field("Term_txt");
        Choice terms{.name = "Terms_mc", .text = "Term_txt", .value = MyGlobals.KVT_PPT};
        terms.options = {payingTerm("Until 60", 25, "Yes"), payingTerm("Single Pay", 1, std::nullopt),
                         payingTerm("10 Pay", 10, "No")};
        // A single premium buys no whole life cover.
        form.choice("Paying term", terms).opens("10 Pay").provided([] {
            return MyGlobals.Whole_Life_YN != "Yes" || MyGlobals.PPT2 > 1;
        });
        form.price([] { return Quote{.caption = "Premium", .figures = {{MyGlobals.PPT2, ""}}}; });
    });
    EXPECT_EQ(page.offered("Paying term"), (std::vector<std::string>{"Until 60", "Single Pay", "10 Pay"}));
    page.choose("Until 60");
    EXPECT_EQ(page.offered("Paying term"), (std::vector<std::string>{"Until 60", "10 Pay"}));
}

}  // namespace
}  // namespace kavozel
