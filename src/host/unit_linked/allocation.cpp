/*
 * Keeps the funds of an allocation with their sliders and charges, and prices the policy that the
 * shares describe. The shares are read live from the sliders' values, while their sum is kept in
 * Fund_Total. totalAllocation() has to run before allocationQuote(), which trusts that stored sum
 * and does not add up the shares again.
 */
#include "host/unit_linked/allocation.hpp"

#include <cmath>

#include "host/kit/wording.hpp"
#include "host/unit_linked/policy.hpp"
#include "pricing/basis.hpp"
#include "unit_linked/funds.hpp"

namespace kavozel {
namespace {

AllocatedFund allocated(Slider slider) {
    // The fund's name is the part of the slider's text name before the first underscore, or the
    // whole of it if there is none. It is copied out before the slider is moved into the result.
    const std::string name = slider.text.substr(0, slider.text.find('_'));
    return {name, std::move(slider), basis::chargeOf(name)};
}

}  // namespace

// fmax() passes over NaN, so a share that was never set counts as 0, and so does a negative one.
double AllocatedFund::share() const { return std::fmax(0.0, slider.value.get()); }

const std::vector<AllocatedFund>& allocatedFunds() {
    // Built on the first call and constant afterwards, so pointers and references to a fund stay
    // valid.
    static const auto all = [] {
        std::vector<AllocatedFund> funds;
        for (const auto slider :
             {SliderFund01_mc_478, SliderFund02_mc_479, SliderFund03_mc_480, SliderFund04_mc_481,
              SliderFund05_mc_482, SliderFund06_mc_483, SliderFund07_mc_484, SliderFund08_mc_485,
              SliderFund09_mc_486, SliderFund10_mc_487, SliderFund11_mc_488, SliderFund12_mc_477,
              SliderFund13_mc_476, SliderFund14_mc_475, SliderFund15_mc_474})
            funds.push_back(allocated(slider()));
        return funds;
    }();
    return all;
}

void totalAllocation() {
    double total = 0;
    for (const AllocatedFund& fund : allocatedFunds()) total += fund.share();
    MyGlobals.Fund_Total = total;
}

Quote allocationQuote() {
    const double excess = MyGlobals.Fund_Total - 100;
    // Any difference from 100 blocks the quote: 95 reports 5% missing and 104 reports 4% over. The
    // premium is still passed on with the sale.
    if (excess != 0) {
        return {.caption = "Fund value",
                .obstacle = "The allocation adds up to " + percent(MyGlobals.Fund_Total / 100) + ": " +
                            percent(std::abs(excess) / 100) + (excess < 0 ? " is missing." : " is over."),
                .sale = {MyGlobals.Premium}};
    }
    double charge = 0;
    std::vector<std::string> shares;
    for (const AllocatedFund& fund : allocatedFunds()) {
        // Each charge counts by its fund's share: 60% at 0.01 and 40% at 0.02 make 0.014.
        charge += fund.share() / 100 * fund.charge;
        if (fund.share() > 0) shares.push_back(percent(fund.share() / 100) + " in " + fund.name);
    }
    MyGlobals.FMC = charge;
    return unitLinkedQuote(charge, listOf(shares, "and"));
}

}  // namespace kavozel
