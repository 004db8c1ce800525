/*
 * Describes the choice between single, limited and regular pay as a Choice, for a ChoicePopup to
 * run.
 */
#include "widgets/pay_option.hpp"

#include "record/my_globals.hpp"

namespace kavozel {

Choice payOptionChoice(std::string name, PayOperations operations, FieldRef copy, Action then) {
    const auto option = [&](const std::string& stem, const char* text, Operation operation) {
        // The action outlives this call, so it captures copies; text is copied as a pointer and
        // must point to lasting characters. choose has already set PlanOption, so both fields are
        // current when the operation runs.
        return Option{.button = stem + "_MC",
                      .handler = stem + "Click",
                      .shown = text,
                      .action = [=](HostScreen& host) {
                          copy.set(text);
                          host.call(operation);
                          if (then) then(host);
                      }};
    };
    return {.name = std::move(name),
            .text = "PremPayOpt_txt",
            .value = MyGlobals.PlanOption,
            .options = {option("Single", singlePay, operations.single),
                        option("Limited", limitedPay, operations.limited),
                        option("Regular", regularPay, operations.regular)}};
}

}  // namespace kavozel
