#include "combinations/zys_policy.hpp"

namespace kavozel {

// The policies' names differ in nothing but their number.
#define POLICY(n)                                                                                       \
    {                                                                                                   \
        .payOption = MyGlobals.PremPayOpt##n, .payingTerm = MyGlobals.PPT_P##n,                         \
        .policyTerm = MyGlobals.PT_P##n, .shortestTerm = MyGlobals.PTMin_P##n,                          \
        .longestTerm = MyGlobals.PTMax_P##n, .incomeTerm = MyGlobals.IncomeTerm_P##n,                   \
        .longestIncome = MyGlobals.IncomeTermMax_P##n, .commutationAge = MyGlobals.CommutationAge_P##n, \
        .commutationMonth = MyGlobals.CommutationMth_P##n,                                              \
        .commutationValue = MyGlobals.CommutationValue_P##n,                                            \
        .riderSums = {MyGlobals.ADB_SumAssured_P##n, MyGlobals.ATPD_SumAssured_P##n,                    \
                      MyGlobals.VXR_SumAssured_P##n, MyGlobals.KRB_SumAssured_P##n},                    \
        .limitedChosen = Operation::LimitedPay_Select_P##n,                                             \
        .regularChosen = Operation::RegularPay_Select_P##n, .termsChanged = Operation::PT_IT_Cal_P##n,  \
        .commute = Operation::ZYS_Commutation_P##n                                                      \
    }

const ZysPolicy& zysPolicy(int number) {
    static const ZysPolicy policies[zys::mostPolicies] = {POLICY(1), POLICY(2), POLICY(3), POLICY(4),
                                                          POLICY(5)};
    return policies[number - 1];
}

}  // namespace kavozel
