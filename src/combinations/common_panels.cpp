#include "combinations/common_panels.hpp"

#include "combinations/combination_rules.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

std::vector<PageButton> disclaimerPages(int count) { return numberedPages("Combo_Disc", "ComboDisc", count); }

}  // namespace

Stepper budgetStepper(std::string name, int floor) {
    return {.name = std::move(name),
            .holds = true,
            .text = "PremiumBudget_txt",
            .step = combos::budgetStep,
            .floor = floor};
}

Info savingsDisclaimer(std::string name, std::string hides) {
    return {std::move(name), "Combo_SavingsDiscClose_MC", disclaimerPages(4), std::move(hides)};
}

Info referencedDisclaimer(std::string name, std::string reference) {
    constexpr int lastPage = 5;
    const auto addReference = [reference = std::move(reference)](Element& panel) {
        constexpr double width = 400;
        const Rect foot{panel.rect.width - dialogMargin - width, panel.rect.height - 44, width, 20};
        panel.add(foot, theme::smallRight, reference).named(referenceField).onlyOnPage(lastPage);
    };
    return {.name = std::move(name),
            .close = "Combo_DiscClose_MC",
            .pages = disclaimerPages(lastPage),
            .artwork = addReference};
}

}  // namespace kavozel
