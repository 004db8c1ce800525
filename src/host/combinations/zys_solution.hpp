#pragma once

#include <optional>

#include "combinations/zys_policy.hpp"
#include "host/kit/policy_quotes.hpp"

namespace kavozel {

struct ZysRider {
    const char* label;
    basis::ClaimRate rate;
};

// In the order of a policy's rider sums.
inline constexpr ZysRider zysRiders[] = {{"Accidental death cover", basis::accidentalDeath},
                                         {"Disability cover", basis::disability},
                                         {"Critical illness cover", basis::criticalIllness},
                                         {"Hospital care cover", basis::hospitalCare}};

// The prices of the income solution's policies. Each is worked out again only when its inputs change.
class ZysSolution {
public:
    // Policies beyond this number count for nothing.
    int count = 0;

    const SavingsPolicy& policy(int number) { return priced(number).policy; }
    Quote quote();

private:
    struct Inputs {
        int age;
        int payingTerm;
        int policyTerm;
        int incomeTerm;
        double premium;
        std::array<double, std::size(zysRiders)> riderSums;

        bool operator==(const Inputs&) const = default;
    };

    struct Priced {
        Inputs inputs;
        SavingsPolicy policy;
        double riderPremium;
    };

    static Inputs inputsOf(const ZysPolicy& fields);
    const Priced& priced(int number);

    std::array<std::optional<Priced>, zys::mostPolicies> prices_;
};

}  // namespace kavozel
