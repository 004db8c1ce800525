#pragma once

#include "widgets/choice.hpp"
#include "widgets/info.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

// What the panels of the retirement plans have in common.
namespace kavozel {

inline constexpr const char* singleLife = "Single Life";
inline constexpr const char* jointLife = "Joint Life";

inline constexpr const char* immediateAnnuity = "Immediate Life Annuity";
inline constexpr const char* returningAnnuity = "Immediate Life Annuity with ROP";

// The host's covers over inputs that do not apply.
inline constexpr const char* secondLifeCover = "Secondary_Dummy_MC";
inline constexpr const char* defermentCover = "Deferment_Dummy_MC";

struct Frequency {
    const char* stem;
    const char* word;
    int payments;
    double factor;
};
inline constexpr Frequency annually{"Annuity_Annual", "Annually", 1, 1};
inline constexpr Frequency halfYearly{"Annuity_Half", "Half Yearly", 2, 0.98};
inline constexpr Frequency quarterly{"Annuity_Qtr", "Quarterly", 4, 0.97};
inline constexpr Frequency monthly{"Annuity_Month", "Monthly", 12, 0.96};

// Joint or single life, which uncovers or covers the second life's inputs.
Choice coverageChoice(std::string name, std::string text, FieldRef value,
                      const std::string& prefix = "GroupLoan_");

// The four frequencies, each shown with a suffix.
Choice frequencyChoice(std::string name, const std::string& suffix);

Slider secondAgeSlider(std::string name, Quantity youngest, Quantity oldest, std::string text);
Slider defermentSlider(std::string name, Range range, std::string text);

// A hold stepper that goes by thousands.
Stepper thousandsStepper(std::string name, std::string text, int floor);

}  // namespace kavozel
