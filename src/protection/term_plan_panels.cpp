/*
 * Holds what the term plans' panel builders share, so that steps, floors and element names are set
 * in one place. The helpers return plain descriptions that a caller may still change before use.
 * Options and sets made here come together in TermOptionSet::offering, which makes the pop-up.
 */
#include "protection/term_plan_panels.hpp"

#include "record/my_globals.hpp"
#include "widgets/term_slider.hpp"

namespace kavozel {

Stepper sumAssuredStepper(std::string name, std::string text) {
    return {.name = std::move(name), .text = std::move(text), .step = 100000, .floor = smallestTermCover};
}

Stepper addlSumStepper(std::string name, std::string text, std::optional<Quantity> ceiling) {
    return {.name = std::move(name),
            .text = std::move(text),
            .step = 10000,
            .floor = 50000,
            .ceiling = std::move(ceiling)};
}

// For the prefix TovraPlus, tenYearPay gives the button TovraPlusPPT_10Pay_MC, a paying term of 10
// and a policy term of 15. Without longest, a pick leaves PT_Max alone.
TermOption levelTermOption(const std::string& prefix, const LevelTerm& term,
                           std::optional<Quantity> longest) {
    return {prefix + "PPT_" + term.button + "_MC",
            term.handler,
            term.text,
            term.term,
            term.policyTerm,
            std::move(longest)};
}

// count must stay within the four meanings, as it indexes them directly; 2 lists plain cover and
// cover with premiums back.
Choice numberedOptions(std::string name, std::string text, FieldRef value, int count, const Action& then) {
    constexpr const char* meanings[] = {"plain cover", "cover with premiums back", "plain cover to age 85",
                                        "cover to age 85 with premiums back"};
    Choice choice{.name = std::move(name), .marks = true, .text = std::move(text), .value = value};
    for (int number = 1; number <= count; ++number) {
        const std::string digit = plainText(number);
        Option option = optionNamed("Option" + digit, "Option " + digit, then);
        option.label = "Option " + digit + ": " + meanings[number - 1];
        choice.options.push_back(std::move(option));
    }
    return choice;
}

Slider riderTermSlider(std::string name, std::string placedAs, FieldRef thumbX, FieldRef calculated) {
    Slider slider = policyTermSlider(std::move(name), std::move(placedAs));
    slider.thumbX = thumbX;
    // Takes the place of a move handler that policyTermSlider may have set. The captured FieldRef
    // is a copy but still refers to the record field itself.
    slider.onMove = [calculated](HostScreen&, Drag) { calculated.set("No"); };
    return slider;
}

// A pick on such a set also puts the whole-life state back to No. A code of X would name
// SliderXPolicyTerm_mc and XPolicyTerm_mc.
TermOptionSet boundingSet(std::string name, const std::string& code, FieldRef storedText) {
    return {.name = std::move(name),
            .storedText = storedText,
            .term = MyGlobals.PPT2,
            .policyTerm = MyGlobals.PolicyTerm,
            .policyTermText = "PolicyTerm_txt",
            .slider = "Slider" + code + "PolicyTerm_mc",
            .wholeLifeState = true,
            .panel = code + "PolicyTerm_mc",
            .clearsMessage = true};
}

}  // namespace kavozel
