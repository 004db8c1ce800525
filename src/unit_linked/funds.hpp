#pragma once

#include <span>

#include "widgets/choice.hpp"
#include "widgets/slider.hpp"

namespace kavozel {

struct ListedFund {
    std::string_view name;
    std::string_view code;
    double charge;  // a year, as a fraction
};

// In the order of the list, which is also that of the host's table of returns.
std::span<const ListedFund> listedFunds();

Choice PopUp_FundList_mc_501();

Slider SliderFund01_mc_478();
Slider SliderFund02_mc_479();
Slider SliderFund03_mc_480();
Slider SliderFund04_mc_481();
Slider SliderFund05_mc_482();
Slider SliderFund06_mc_483();
Slider SliderFund07_mc_484();
Slider SliderFund08_mc_485();
Slider SliderFund09_mc_486();
Slider SliderFund10_mc_487();
Slider SliderFund11_mc_488();
Slider SliderFund12_mc_477();
Slider SliderFund13_mc_476();
Slider SliderFund14_mc_475();
Slider SliderFund15_mc_474();

}  // namespace kavozel
