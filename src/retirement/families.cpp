/*
 * Builds the choices, sliders and steppers that several retirement plans share, leaving names,
 * texts and limits to the caller. The frequency, second age and deferment are bound here to fixed
 * fields of MyGlobals, so plans that use these builders share those values. Coverage takes its
 * field from the caller instead.
 */
#include "retirement/families.hpp"

#include "record/my_globals.hpp"

namespace kavozel {

// The cover lies over the second life's inputs, so joint life hides it and single life shows it.
// The prefix only forms the option names, as in "GroupLoan_Joint".
Choice coverageChoice(std::string name, std::string text, FieldRef value, const std::string& prefix) {
    return {.name = std::move(name),
            .marks = true,
            .text = std::move(text),
            .value = value,
            .options = {optionNamed(prefix + "Joint", jointLife,
                                    [](HostScreen& host) { host.hide(secondLifeCover); }),
                        optionNamed(prefix + "Single", singleLife,
                                    [](HostScreen& host) { host.show(secondLifeCover); })}};
}

Choice frequencyChoice(std::string name, const std::string& suffix) {
    Choice choice{.name = std::move(name),
                  .marks = true,
                  .text = "AnnuityFrequency_txt",
                  .value = MyGlobals.AnnuityFrequency};
    for (const Frequency& frequency : {annually, halfYearly, quarterly, monthly}) {
        // The action keeps its own copy of the frequency, because it runs long after the loop's
        // list is gone.
        choice.options.push_back(
            optionNamed(frequency.stem, frequency.word + suffix, [frequency](HostScreen&) {
                // The number of payments and its factor belong together and must change together:
                // Quarterly sets 4 and 0.97.
                MyGlobals.AnnFreq = frequency.payments;
                MyGlobals.AnnFreqPercent = frequency.factor;
            }));
        // The record keeps the bare word, so "Half Yearly in arrears" on the screen is still
        // stored as "Half Yearly".
        choice.options.back().stored = frequency.word;
    }
    return choice;
}

// Either end may be a constant or a field of the record, as the plans need.
Slider secondAgeSlider(std::string name, Quantity youngest, Quantity oldest, std::string text) {
    return {.name = std::move(name),
            .range = between(std::move(youngest), std::move(oldest)),
            .text = std::move(text),
            .value = MyGlobals.SecondaryAge,
            .thumbX = MyGlobals.SecondaryAgeThumbX};
}

Slider defermentSlider(std::string name, Range range, std::string text) {
    return {.name = std::move(name),
            .range = std::move(range),
            .text = std::move(text),
            .value = MyGlobals.Deferment,
            .thumbX = MyGlobals.DefermentThumbX};
}

Stepper thousandsStepper(std::string name, std::string text, int floor) {
    return {.name = std::move(name), .holds = true, .text = std::move(text), .step = 1000, .floor = floor};
}

}  // namespace kavozel
