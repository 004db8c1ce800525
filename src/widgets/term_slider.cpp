/*
 * Describes the sliders for the policy term and the premium-paying term, and sets the policy term
 * from outside them. The sliders take their limits from MyGlobals and write their value and thumb
 * position back there, so the helpers below work by changing the same fields.
 */
#include "widgets/term_slider.hpp"

#include "record/my_globals.hpp"

namespace kavozel {

Slider policyTermSlider(std::string name, std::string placedAs) {
    return {.name = std::move(name),
            .placedAs = std::move(placedAs),
            .range = between(MyGlobals.PT_Min, MyGlobals.PT_Max),
            .text = "PolicyTerm_txt",
            .value = MyGlobals.PolicyTerm,
            .thumbX = MyGlobals.PolicyTermThumbX};
}

Slider hostPolicyTermSlider(std::string placedAs) { return policyTermSlider("", std::move(placedAs)); }

Slider payingTermSlider(std::string name, std::function<void(HostScreen&, Drag)> onMove) {
    return {.name = std::move(name),
            .range = between(MyGlobals.MinPPT, MyGlobals.MaxPPT),
            .text = "PPT_txt",
            .value = MyGlobals.PPT2,
            .thumbX = MyGlobals.PPTThumbX,
            .onMove = std::move(onMove)};
}

void setShortestPolicyTerm(HostScreen& host, double years) {
    host.write("PolicyTerm_txt", years);
    MyGlobals.PolicyTerm = years;
    // Raises or lowers the left end of the slider's range too. The thumb is not moved.
    MyGlobals.PT_Min = years;
}

void restartPolicyTerm(HostScreen& host, double years) {
    MyGlobals.PolicyTerm = years;
    host.write("PolicyTerm_txt", years);
    // The stored position and the thumb on the page go back together, or the two would disagree.
    // PT_Min is left alone.
    MyGlobals.PolicyTermThumbX = 0;
    host.resetThumb("SliderPolicyTerm_mc");
}

}  // namespace kavozel
