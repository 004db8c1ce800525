#pragma once

#include "host/kit/form.hpp"
#include "host/kit/policy_quotes.hpp"

// What the pages of all KVT's forms share: their last rows, and the policy that the record describes.
namespace kavozel {

bool kvtPaysIncome();
bool kvtCoversLoan();

// Below a term option set that leaves PlanOption alone: takes it from the term that was chosen.
Row& addKvtPayOptionRule(Form& form);
SliderRow& addKvtPolicyTerm(Form& form);
void addKvtSumAssured(Form& form);

CoverPolicy kvtPolicy();
Sale saleOf(const CoverPolicy& policy);
Quote kvtQuote(Riders (*ridersFor)(const Sale&));

Section kvtLifeOptionsFeature();
// What the pick of a plan option tells the customer, on the policy as it now stands; or nothing.
std::string kvtPlanOptionPicked(const Option& option);

}  // namespace kavozel
