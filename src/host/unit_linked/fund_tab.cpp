/*
 * Adds the funds tab to a unit-linked plan and puts the plan on sale. The premium goes into one
 * fund or is spread over several, and the rows shown depend on that switch. Both ways end in the
 * same cached quote: the fund-value operation fills it for one fund, a rule fills it for an
 * allocation, and the sale reads it. The allocation page uses the last two functions to read and
 * change the switch.
 */
#include "host/unit_linked/fund_tab.hpp"

#include "host/kit/wording.hpp"
#include "host/unit_linked/allocation.hpp"
#include "host/unit_linked/pages.hpp"
#include "host/unit_linked/past_returns.hpp"
#include "host/unit_linked/policy.hpp"
#include "pricing/basis.hpp"
#include "unit_linked/funds.hpp"

namespace kavozel {
namespace {

constexpr const char* investInText = "InvestIn_txt";
constexpr const char* oneFund = "One fund";
constexpr const char* allocation = "An allocation over several funds";

// The first few shares by name, and how many more there are.
std::string sharesInWords() {
    // At most four parts are shown, the last of them a count when there are more funds. With seven
    // funds, three are named and the fourth part becomes 7 - 4 + 1 = 4 more funds. The count is at
    // least 2, so the plural fits.
    constexpr std::size_t most = 4;
    std::vector<std::string> shares;
    for (const AllocatedFund& fund : allocatedFunds()) {
        if (fund.share() > 0) shares.push_back(fund.name + " " + percent(fund.share() / 100));
    }
    if (shares.size() > most) {
        shares[most - 1] = plainText(static_cast<double>(shares.size() - most + 1)) + " more funds";
        shares.resize(most);
    }
    return shares.empty() ? "None yet" : listOf(shares, "and");
}

// The fund list stores the chosen fund's code; its charge is the basis's.
double chosenFundCharge() {
    // A code that is not in the list falls back to the charge stored in FMC.
    const auto listed = std::ranges::find(listedFunds(), MyGlobals.Fund_ShortName.text(), &ListedFund::code);
    return listed == listedFunds().end() ? MyGlobals.FMC : basis::chargeOf(listed->name);
}

}  // namespace

void addFundTabAndSell(Form& form) {
    // The form holds both objects because the callbacks below refer to them after this function
    // has returned.
    Value& investIn = form.keep<Value>();
    Quote& quote = form.cache<Quote>();
    // The quote is replaced before the line is added, so repeated pricing does not pile up
    // "Invested in" lines.
    const auto offer = [&quote](Quote priced, std::string funds) {
        quote = std::move(priced);
        quote.lines.push_back({"Invested in", std::move(funds)});
    };

    form.tab("Funds");
    form.choice("Invest in", choiceOf(investInText, investIn, {oneFund, allocation}));

    form.ILP_FundPer135_array = sampleReturns();
    form.choice("Fund", PopUp_FundList_mc_501()).when(is(investIn, oneFund));
    form.add(std::make_unique<PastReturnsRow>(form)).when(is(investIn, oneFund));
    form.on(Operation::Cal_FundVal_new_MV, [&form, offer] {
        // The name comes from the element on the page, so this depends on the fund row keeping the
        // name "Fund_txt".
        const std::string& fund = form.element("Fund_txt").text;
        offer(unitLinkedQuote(chosenFundCharge(), "in " + fund), fund);
    });

    const Condition allocating = is(investIn, allocation);
    form.rule([offer] {
            // The total must be fresh before the quote is asked for, because allocationQuote()
            // judges the allocation by the stored sum.
            totalAllocation();
            offer(allocationQuote(), "Your allocation");
        })
        .when(allocating);
    form.readout("Shares", "Shares_txt", sharesInWords).when(allocating);
    form.readout("Total allocated", "Fund_Total_txt", [] { return percent(MyGlobals.Fund_Total / 100); })
        .when(allocating);
    form.button("", "ChangeAllocation_BTN", "Change the allocation", [&form] { form.jump(allocationLabel); })
        .when(allocating);

    form.sell([&quote] { return quote; });
}

// The switch is recognised by the text it shows, so the choice and these two functions have to use
// the same constant.
bool investsInAllocation(Page& plan) { return plan.element(investInText).text == allocation; }

void investInAllocation(Page& plan) {
    plan.write(investInText, allocation);
    plan.settle();
}

}  // namespace kavozel
