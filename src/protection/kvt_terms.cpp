/*
 * Builds the paying-term choices of one term plan and computes its policy-term limits. A choice
 * starts from a TermOptionSet, which names the record fields and host items to update, and then
 * offers TermOptions that hold a paying term and, where needed, its shortest and longest policy
 * term. Limits are passed as functions because they depend on age, sales variant or PPT2, which
 * can change after the panel is built. Where a limit reads PPT2, the paying term has to be stored
 * first.
 */
#include "protection/kvt_terms.hpp"

#include "protection/kvt_rules.hpp"
#include "protection/term_option_set.hpp"
#include "protection/term_plan_panels.hpp"
#include "record/my_globals.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

using namespace kvt;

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

TermOption payFor(const LevelTerm& term, std::optional<Quantity> longest) {
    return payFor(term.term, term.policyTerm, std::move(longest));
}

TermOption regular(Quantity longest) {
    return {"KVTPPT_Reg_MC", "RegPayClick", regularPay, 10, 10, std::move(longest), regularPay};
}

TermOption single(Quantity longest) {
    return {"KVTPPT_Single_MC", "SingPayClick", singlePay, 1, 10, std::move(longest), singlePay};
}

// With neither sales variant set, the bound stays as it is.
Quantity longestBySalesVariant(Quantity whenAtPointOfSale) {
    // The variant is read at each call, not when the option is built, and the stated return type
    // lets the two returns differ in type.
    return [whenAtPointOfSale = std::move(whenAtPointOfSale)]() -> double {
        if (MyGlobals.KVT_POP_NonPOS == awayFromPointOfSale)
            return yearsTo(wholeLifeAge, longestLimitedPayTerm)();
        return MyGlobals.KVT_POP_NonPOS == atPointOfSale ? whenAtPointOfSale() : MyGlobals.PT_Max;
    };
}

// Age fixes the term here, 100 - 40 = 60 years at age 40, so the panel for picking one is hidden.
void coverWholeLife(HostScreen& host) {
    MyGlobals.PolicyTerm = wholeLifeAge - MyGlobals.CurrentAge;
    host.write("PolicyTerm_txt", MyGlobals.PolicyTerm);
    setWholeLife(host, true);
    host.hide("KVTPolicyTerm_mc");
}

}  // namespace

double longestKvtPosTerm() { return yearsTo(posCoverEnd, longestPosTerm)(); }

double shortestKvtIncomeTerm() {
    const int latestStart = incomeStartAges.back();
    // The cover has to reach the last income start age and outlast the premiums. Age 40 with 8
    // paying years gives the largest of 10, 25 and 9, so 25; age 55 with 10 paying years gives the
    // largest of 10, 10 and 11, so 11.
    return larger(larger(shortestTerm, latestStart - MyGlobals.CurrentAge), MyGlobals.PPT2 + 1);
}

double longestKvtIncomeTerm() { return wholeLifeAge - MyGlobals.CurrentAge; }

Choice PopUpKVTAge65PPT_mc_428() {
    const Quantity longest = yearsTo(wholeLifeAge, longestLimitedPayTerm);
    const Quantity longestRegular = yearsTo(wholeLifeAge, longestRegularPayTerm);
    return kvtSet(__func__, true)
        .offering({payFor(fiveYearPay, longest), payFor(tenYearPay, longest), payFor(twelveYearPay, longest),
                   regular(longestRegular), single(longestRegular)});
}

Choice PopUpKVTAge70PPT_mc_429() {
    TermOptionSet set = kvtSet(__func__, true);
    set.clearsMessage = false;
    const Quantity longest = yearsTo(laterCoverEnd, longestRegularPayTerm);
    // These entries are spelt out because their button names lack the prefix that payFor() and
    // regular() use, and regular pay is stored as "Regular", a text that paysThroughout() accepts
    // too.
    return set.offering(
        {{"PPT_5Pay_MC", "Pay5Click", fiveYearPay.text, fiveYearPay.term, fiveYearPay.policyTerm, longest},
         {"PPT_Reg_MC", "RegularClick", std::string(laterRegularPay), 10, 10, longest}});
}

Choice PopUpKVTPPT_mc_427() {
    const Quantity longest = yearsTo(wholeLifeAge, longestTerm);
    std::vector<TermOption> options;
    for (const LimitedTerm term : everyLimitedTerm)
        options.push_back(payFor(term.paying, term.shortestPolicy, longest));
    options.push_back(regular(longest));
    options.push_back(single(longest));
    return kvtSet(__func__, false).offering(options);
}

Choice PopUpKVT_POS_mc_430() {
    // At age 55 the years to 65 are 10, below the 15 that paying for 10 years needs; the floor
    // raises the limit to 15 so that it doesn't fall under that minimum.
    const Quantity atLeast15 =
        longestBySalesVariant([] { return larger(longestKvtPosTerm(), shortestPosTermPaying10); });
    return kvtSet(__func__, false)
        .offering({payFor(fiveYearPay, longestBySalesVariant(longestKvtPosTerm)),
                   payFor(tenYearPay, atLeast15), payFor(twelveYearPay, atLeast15)});
}

Choice PopUpKVT_PPT_mc_410() {
    TermOptionSet set = kvtSet(__func__, true);
    set.wholeLifeState = true;
    set.panel = "KVTPolicyTerm_mc";
    // Empties the reference to PlanOption that kvtSet filled in, so this set has no such field to
    // store into.
    set.planOption = {};
    const TermOption till60{.button = "KVTPPT_TA60Pay_MC",
                            .handler = "TA60PayClick",
                            .text = "Pay till Age 60",
                            .term = yearsTo(payUntilAge),
                            .extra = coverWholeLife};
    const Quantity longestLimited = yearsTo(laterCoverEnd, longestTenOrTwelvePayTerm);
    // The limits given here end at age 85. From age 18 up at most 67 years are left, so the caps
    // of 70 and 67 cut nothing, while the cap of 50 counts below age 35, where more than 50 years
    // are left.
    return set.offering({payFor(fiveYearPay, yearsTo(laterCoverEnd, longestFivePayTerm)),
                         payFor(tenYearPay, longestLimited), payFor(twelveYearPay, longestLimited), till60,
                         regular(yearsTo(laterCoverEnd, longestLimitedPayTerm)),
                         resettingRider(single(yearsTo(laterCoverEnd, longestLimitedPayTerm)))});
}

Choice PopUpKVTIncomePPT_mc_422() {
    const TermOptionSet set{.name = __func__, .marks = false, .term = MyGlobals.PPT2};
    std::vector<TermOption> options;
    for (const int years : shortIncomePayingTerms) {
        const std::string digits = plainText(years);
        options.push_back({"KVTPPT_" + digits + "Pay_MC", "Pay" + digits + "Click", digits, years});
    }
    return set.offering(options);
}

Choice PopUpKVTIncome2PPT_mc_423() {
    const TermOptionSet set{.name = __func__,
                            .marks = false,
                            .storedText = MyGlobals.KVT_PPT2,
                            .term = MyGlobals.PPT2,
                            .policyTerm = MyGlobals.PolicyTerm,
                            .policyTermText = "PolicyTerm_txt"};
    std::vector<TermOption> options;
    // The limits are passed uncalled, since the shortest one depends on the paying term in PPT2,
    // which this very pick changes.
    for (int years = shortestIncomePayingTerm; years <= longestIncomePayingTerm; ++years)
        options.push_back(payFor(years, shortestKvtIncomeTerm, longestKvtIncomeTerm));
    options.push_back({"KVTPPT_Til60Pay_MC", "PayTil60Click", "Pay til 60",
                       [] {
                           // The years to 60 are kept between 16 and 40: age 30 pays for 30 years,
                           // age 18 has 42 left and pays for 40, and from age 44 on the result is
                           // 16.
                           return larger(fewestIncomePremiumsUntilAge,
                                         yearsTo(payUntilAge, mostIncomePremiumsUntilAge)());
                       },
                       yearsTo(incomeStartAges.back()),
                       [] { return larger(shortestIncomeTermUntilAge, longestKvtIncomeTerm()); }});
    return set.offering(options);
}

}  // namespace kavozel
