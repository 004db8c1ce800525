#pragma once

#include <string_view>

// The rules by which the calculator weights a sale: the term multiplier, the products' ratings, and the
// terms that the pickers take where the page bounds them.
namespace kavozel {

// Term multipliers, in percent: so much for each year of premiums, up to the full multiplier.
inline constexpr int multiplierPerYear = 3;
inline constexpr int singlePayMultiplier = 2;
// Steadmark's endowment counts a single premium for more.
inline constexpr int endowmentSinglePayMultiplier = 3;
inline constexpr int fullMultiplier = 36;

struct Rating {
    const char* category;
    int factor;  // in percent
};

inline constexpr Rating lowRating{"Low", 25};
inline constexpr Rating mediumRating{"Medium", 100};
inline constexpr Rating highRating{"High", 200};
// HTP, and Steadmark's endowment from the longer paying terms, rate medium at a higher factor.
inline constexpr Rating raisedMediumRating{"Medium", 125};

// The pickers that rate by the term rate it higher from this many years of premiums.
inline constexpr int higherRatingFrom = 8;

// Paying till age 60 pays for the years until then, but no longer than this.
inline constexpr const char* payTill60 = "Pay till Age 60";
inline constexpr int payTillAge = 60;
inline constexpr int longestTill60 = 45;

// The long names of the KVT variants that the menus store, and that the KVT slider rates high.
inline constexpr const char* kvtNonWholeLife = "KVT Life & Life Plus NHL";
inline constexpr const char* kvtWholeLife = "KVT Life & Life Plus HL";
inline constexpr const char* kvtCreditProtect = "KVT Credit Protect";
inline constexpr const char* kvtRatedHigh[] = {kvtNonWholeLife, kvtWholeLife, kvtCreditProtect};

// The term sliders whose ends the page sets, by product code. Rapta's last term stands for it and longer.
struct SliderTerms {
    std::string_view code;
    int shortest;
    int longest;
};
inline constexpr SliderTerms raptaTerms{"Rapta", 5, 13};
inline constexpr SliderTerms boundedSliders[] = {raptaTerms, {"DLV", 5, 30}, {"KVT", 5, 30}};

// Null for a product whose slider has ends of its own.
constexpr const SliderTerms* sliderTermsOf(std::string_view code) {
    for (const SliderTerms& terms : boundedSliders) {
        if (terms.code == code) return &terms;
    }
    return nullptr;
}

}  // namespace kavozel
