#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace kavozel {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The nearest whole number, with halves going up: 12.5 gives 13 and -2.5 gives -2.
double nearest(double value);

// The same as an int, for ages and terms; not-a-number gives 0.
int whole(double value);

// Bounds, with not-a-number going one way or the other, as every comparison with it is false.
// smaller and larger give not-a-number if either side is, unlike std::min and std::max, which go by the
// order of the sides. They are the rules "the smaller of a and b", "v, raised to the floor if lower" and
// "v, cut to the ceiling if higher": a v that is not a number is neither lower nor higher.
// atLeast is the rule "v if it is the floor or more, otherwise the floor": a v that is not a number gives
// the floor.
//
// Each use that input can reach with not-a-number is pinned by a row of tests/record/bounds_test.cpp. With
// not-a-number on the first side only, smaller gives what std::min gives and larger what std::max gives, so
// there it is std::fmin, std::fmax or atLeast that a row tells apart. The other uses cannot meet one:
// - They read an age, term or amount that a row higher on the page holds, and settling gives a row whose
//   value is not a number its opening value before the rows below it replay: host/shell/income_goal_page,
//   human_life_value_page; host/unit_linked/cv_bt_pages (the longest term); host/group_loan/group_loan_page;
//   host/retirement/wli_page, htrr_page, htpen_page, glm_page; host/health/wqs_page;
//   host/protection/recommendation_page, qnp_page, dlvs_page (the longest term), kvt_page, qd_page,
//   addl_rider; host/savings/qln_page, participating_plan, hts_page, lqm_page; host/kit/picked_rider (the
//   rider's largest sum, from the life cover, and the proposer's oldest age, from the paying term).
// - host/kit/stepper_row: its wish falls back to its opening amount, and its most is a fixed amount or one
//   that the page works out from the rows above it.
// - They work in whole numbers: host/protection/dlv_page (PT_Max is an integer field, which stores
//   not-a-number as 0), dlvs_page's paying-term drag (a slider with fixed ends), host/group_loan/loan_quote
//   (a premium priced on whole ages and terms).
// - They meet one while a page settles, and the rows below work the same bound again from numbers before
//   anything reads it: host/combinations/zys_page and host/unit_linked/cv_bt_pages (the pay option tells the
//   terms before the paying term below it has set them), host/savings/special_date_rows (the month checks
//   the day before the day's own row stores it).
// - host/riders/riders: Rider_PTMax is unset until the first pricing, and can be cleared; but a rider term
//   that would follow the policy term there is the longest term or more, and pricing, this time or the
//   next, brings it to the longest all the same.
double smaller(double a, double b);
double larger(double a, double b);
double atLeast(double value, double floor);

// The empty text reads as 0, and a text that is no number as not-a-number.
double toNumber(std::string_view text);

// "2500000", "12.5", "NaN": no grouping and no exponent.
std::string plainText(double value);

// "3.0"
std::string withDecimals(double value, int decimals);

// "05", "12"
std::string twoDigits(double value);

// Whole rupees as "1,00,00,000", and "–" for not-a-number.
std::string lakhGrouped(double value);

}  // namespace kavozel
