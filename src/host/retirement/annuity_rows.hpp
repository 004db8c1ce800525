#pragma once

#include "host/kit/form.hpp"
#include "pricing/annuity.hpp"
#include "retirement/annuity_rules.hpp"

// The rows, wording and pricing that the annuity plans share.
namespace kavozel {

// Until the first life reaches the last age at which an annuity may start.
double yearsLeftToDefer();

void addFirstAge(Form& form, Slider age);
void addSecondAge(Form& form, Slider age, Condition covered);
// The coverage and, covered for a single life, the second life's age. Returns the coverage's row.
const ChoiceRow& addCoverage(Form& form, Choice coverage, Slider secondAge);
// The frequency, the direction, and the price or the annuity. `paidYearly` is for a plan that also takes
// annual premiums in place of a price.
void addAmounts(Form& form, Choice frequency, const Condition& paidYearly = {});

// The lives on the page. An income on two lasts as long as either does.
Lives annuitants(bool joint);

// Prices an annuity at the frequency and amount of the rows above.
Quote annuityResult(Annuity annuity);

Section livesFeature(const std::string& ages);
Section frequencyFeature();

}  // namespace kavozel
