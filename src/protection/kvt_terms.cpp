#include "protection/kvt_terms.hpp"

#include "protection/term_option_set.hpp"
#include "record/my_globals.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

TermOptionSet kvtSet(std::string name, bool marks) {
    return {.name = std::move(name),
            .marks = marks,
            .storedText = MyGlobals.KVT_PPT,
            .term = MyGlobals.PPT2,
            .policyTerm = MyGlobals.PolicyTerm,
            .policyTermText = "PolicyTerm_txt",
            .slider = "SliderKVTPolicyTerm_mc",
            .clearsMessage = true,
            .planOption = MyGlobals.PlanOption};
}

TermOption payFor(int years, std::optional<Quantity> shortest, std::optional<Quantity> longest) {
    const std::string digits = plainText(years);
    return {"KVTPPT_" + digits + "Pay_MC", "Pay" + digits + "Click", digits + " Pay", years,
            std::move(shortest),           std::move(longest),       limitedPay};
}

TermOption regular(Quantity longest) {
    return {"KVTPPT_Reg_MC", "RegPayClick", regularPay, 10, 10, std::move(longest), regularPay};
}

TermOption single(Quantity longest) {
    return {"KVTPPT_Single_MC", "SingPayClick", singlePay, 1, 10, std::move(longest), singlePay};
}

// With neither sales variant set, the bound stays as it is.
Quantity longestBySalesVariant(Quantity atPointOfSale) {
    return [atPointOfSale = std::move(atPointOfSale)]() -> double {
        if (MyGlobals.KVT_POP_NonPOS == "NonPOS") return yearsTo(100, 50)();
        return MyGlobals.KVT_POP_NonPOS == "POS" ? atPointOfSale() : MyGlobals.PT_Max;
    };
}

void coverWholeLife(HostScreen& host) {
    MyGlobals.PolicyTerm = 100 - MyGlobals.CurrentAge;
    host.write("PolicyTerm_txt", MyGlobals.PolicyTerm);
    setWholeLife(host, true);
    host.hide("KVTPolicyTerm_mc");
}

}  // namespace

double longestKvtPosTerm() { return yearsTo(65, 40)(); }

double shortestKvtIncomeTerm() { return larger(larger(10, 65 - MyGlobals.CurrentAge), MyGlobals.PPT2 + 1); }

double longestKvtIncomeTerm() { return 100 - MyGlobals.CurrentAge; }

Choice PopUpKVTAge65PPT_mc_428() {
    const Quantity longest = yearsTo(100, 50);
    return kvtSet(__func__, true)
        .offering({payFor(5, 10, longest), payFor(10, 15, longest), payFor(12, 15, longest),
                   regular(yearsTo(100, 40)), single(yearsTo(100, 40))});
}

Choice PopUpKVTAge70PPT_mc_429() {
    TermOptionSet set = kvtSet(__func__, true);
    set.clearsMessage = false;
    return set.offering({{"PPT_5Pay_MC", "Pay5Click", "5 Pay", 5, 10, yearsTo(85, 40)},
                         {"PPT_Reg_MC", "RegularClick", "Regular", 10, 10, yearsTo(85, 40)}});
}

Choice PopUpKVTPPT_mc_427() {
    const Quantity longest = yearsTo(100, 60);
    return kvtSet(__func__, false)
        .offering({payFor(5, 10, longest), payFor(7, 10, longest), payFor(10, 15, longest),
                   payFor(12, 15, longest), payFor(15, 16, longest), regular(longest), single(longest)});
}

Choice PopUpKVT_POS_mc_430() {
    const Quantity atLeast15 = longestBySalesVariant([] { return larger(longestKvtPosTerm(), 15); });
    return kvtSet(__func__, false)
        .offering({payFor(5, 10, longestBySalesVariant(longestKvtPosTerm)), payFor(10, 15, atLeast15),
                   payFor(12, 15, atLeast15)});
}

Choice PopUpKVT_PPT_mc_410() {
    TermOptionSet set = kvtSet(__func__, true);
    set.wholeLifeState = true;
    set.panel = "KVTPolicyTerm_mc";
    set.planOption = {};
    const TermOption till60{.button = "KVTPPT_TA60Pay_MC",
                            .handler = "TA60PayClick",
                            .text = "Pay till Age 60",
                            .term = yearsTo(60),
                            .extra = coverWholeLife};
    return set.offering({payFor(5, 10, yearsTo(85, 70)), payFor(10, 15, yearsTo(85, 67)),
                         payFor(12, 15, yearsTo(85, 67)), till60, regular(yearsTo(85, 50)),
                         resettingRider(single(yearsTo(85, 50)))});
}

Choice PopUpKVTIncomePPT_mc_422() {
    const TermOptionSet set{.name = __func__, .marks = false, .term = MyGlobals.PPT2};
    return set.offering(
        {{"KVTPPT_5Pay_MC", "Pay5Click", "5", 5}, {"KVTPPT_10Pay_MC", "Pay10Click", "10", 10}});
}

Choice PopUpKVTIncome2PPT_mc_423() {
    const TermOptionSet set{.name = __func__,
                            .marks = false,
                            .storedText = MyGlobals.KVT_PPT2,
                            .term = MyGlobals.PPT2,
                            .policyTerm = MyGlobals.PolicyTerm,
                            .policyTermText = "PolicyTerm_txt"};
    std::vector<TermOption> options;
    for (int years = 5; years <= 15; ++years)
        options.push_back(payFor(years, shortestKvtIncomeTerm, longestKvtIncomeTerm));
    options.push_back({"KVTPPT_Til60Pay_MC", "PayTil60Click", "Pay til 60",
                       [] { return larger(16, yearsTo(60, 40)()); }, yearsTo(65),
                       [] { return larger(21, longestKvtIncomeTerm()); }});
    return set.offering(options);
}

}  // namespace kavozel
