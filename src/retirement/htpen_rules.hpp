#pragma once

#include <string_view>

#include "retirement/families.hpp"
#include "widgets/option_table.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
inline constexpr const char* deferredAnnuityGA1 = "Deferred Life Annuity (GA-I) with ROP";
inline constexpr const char* deferredAnnuityGA2 = "Deferred Life Annuity (GA-II) with ROP";
}  // namespace kavozel

// The rules of the Halmoor pension.
namespace kavozel::htpen {

// The first life's age slider spans so many years up from the youngest age.
inline constexpr int youngest = 40;
inline constexpr int ageSpan = 40;
inline constexpr int oldest = youngest + ageSpan;
inline constexpr int youngestSecond = 45;
inline constexpr int oldestSecond = 85;
// From this age an annuity may start at once; a younger life can only defer it.
inline constexpr int youngestImmediate = 45;
// Of annual premiums, under limited and regular pay.
inline constexpr int shortestPayingTerm = 5;
inline constexpr int longestPayingTerm = 15;

struct AnnuityType {
    std::string_view text;
    bool immediate;
    bool returnsPremiums;  // on death; on two lives, on the second
    bool additions;        // to what death returns, for each year of the deferment
};
inline constexpr AnnuityType types[] = {{immediateAnnuity, true, false, false},
                                        {returningAnnuity, true, true, false},
                                        {deferredAnnuityGA1, false, true, false},
                                        {deferredAnnuityGA2, false, true, true}};

// Before any choice, the plain immediate annuity.
constexpr const AnnuityType& typeOf(std::string_view text) {
    return rowOrFirst(types, text, &AnnuityType::text);
}

// Under annual premiums the deferment ends so many years after the last one.
struct PayOption {
    std::string_view text;
    bool once;
    int shortestWait;
    int longestWait;
};
inline constexpr PayOption payOptions[] = {
    {singlePay, true, 0, 0}, {limitedPay, false, 1, 5}, {regularPay, false, 0, 0}};

// Null before any choice.
constexpr const PayOption* payOptionOf(std::string_view text) {
    return rowFor(payOptions, text, &PayOption::text);
}

}  // namespace kavozel::htpen
