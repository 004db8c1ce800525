#pragma once

#include "host/kit/form.hpp"
#include "pricing/cover.hpp"
#include "widgets/pay_option.hpp"

// What the pages of the plain term plans have in common.
namespace kavozel {

inline constexpr double openingCover = 10000000;
inline constexpr int openingPolicyTerm = 25;

// A level cover of this sum, for the age and the shared terms in the record.
Cover termCover(double sum);

// The terms of a rider on this cover that ends at an age, or with the policy if that is sooner.
Cover riderTerms(Cover cover, int lastAge);
// Says that it ends sooner, if it does.
std::string riderEndNotice(double policyTerm, int lastAge);

// Under regular pay the paying term follows the policy term, whose row stands above this.
void followPolicyTerm(Form& form, Condition regular);

// Holds the paying term at one year, and shows it.
Row& addSinglePayTerm(Form& form);

// A plan with an input of its own for each way of paying.
struct PayInputs {
    Choice option;
    PayOperations operations;
    Choice limited;
    Condition limitedFits;  // asked once a limited term has been applied
    // What is said of a limited term that no longer fits, and of the one that took its place.
    std::function<std::string(const Option&, const Option&)> limitedGone;
    Slider regular;
    int shortestRegular;
    Quantity longestRegular;
    std::string unitField;  // where the payment option writes the unit, if it does
};

// Adds the payment option and, below it, the paying term in the form that the option selects.
void addPayInputs(Form& form, const PayInputs& inputs);

// A header button for a life-cover pop-up, with the terms of the policy and its rider beside their sums.
void addLifeCoverPopup(Form& form, Dialog dialog, Condition hasRider);

// Below the rider's row: the notice that it ends before the policy does.
void warnOfRiderEnd(Form& form, Condition hasRider);

// Wording that several term plans share.
Section levelCoverFeature(const std::string& entryAges, const std::string& lasts);
Section longPlanPayingFeature();
Section whatTermCoverPays();
// "30 or 40 years", the terms of the long plans.
std::string longPolicyTermsText();

}  // namespace kavozel
