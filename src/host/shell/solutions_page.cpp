/*
 * Builds the solutions page from three separate blocks: tiles for the plan categories, tiles for
 * the needs analysis, and a card of underwriting questions. Captions come from the main menu and
 * from the routes, so a change there shows up here. Once built, the category tiles are shown,
 * enabled and moved by a rule that asks the menu's gate, while the needs tiles stay where they
 * were placed.
 */
#include "host/kit/tiles.hpp"
#include "host/shell/pages.hpp"
#include "shell/underwriting.hpp"

namespace kavozel {
namespace {

constexpr Rect categoryArea{bodyRect.x, bodyRect.y, 824, 440};
constexpr Rect needsArea{bodyRect.x, 636, 824, 140};
constexpr Rect questionCard{868, bodyRect.y, 388, bodyRect.height};

// The keys also decide which menu entries become tiles: an entry whose page is not listed here is
// skipped. The eight texts match the two by four grid, so a ninth tile would need a larger one.
const std::map<std::string, std::string> blurbs = {
    {"Master03", "Life cover for the family, from plain term plans to cover with riders."},
    {"Master04", "Guaranteed, participating and unit-linked plans for a goal or an income."},
    {"GLM01", "Annuities and pensions, on one life or two."},
    {"Medova", "Cover for hospital stays, surgery and critical illness."},
    {"POS", "The simpler forms of plans that are sold over the counter."},
    {"ComboMain", "Several policies that work together under one budget."},
    {"OtherSolutions", "Cover for the borrowers of a loan."},
    {"EC00", "The points that a sale earns towards your eligibility."},
};

// The tiles are the main menu's own entries, so one gate serves both.
void addCategories(Form& form) {
    const Menu menu = KavoZel_Menu_MC_57();
    std::vector<MenuEntry> entries;
    std::vector<Tile> texts;
    // Entries and texts grow together, so an index means the same tile in both, and in the
    // elements made from them.
    for (const MenuEntry& entry : menu.entries) {
        if (!blurbs.contains(entry.page)) continue;
        entries.push_back(entry);
        texts.push_back({entry.caption, blurbs.at(entry.page)});
    }
    const std::vector<Element*> added = addTiles(form.body(), categoryArea, 2, 4, texts);
    std::vector<std::pair<MenuEntry, Element*>> tiles;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].store) added[i]->onClick("Store", entries[i].store);
        tiles.emplace_back(entries[i], &form.leadTo(*added[i], entries[i].page));
    }
    // The rule runs after this function has returned, so it holds its own copies of the list and
    // of the gate, not references to locals. The tiles themselves are held by pointer and must
    // outlive the rule.
    form.rule([tiles, gate = menu.gate] {
        int index = 0;
        for (const auto& [entry, tile] : tiles) {
            // A removed entry disappears, while one that is neither removed nor open stays visible
            // but disabled.
            tile->visible = gate(entry) != Access::removed;
            tile->enabled = gate(entry) == Access::open;
            // The index advances for visible tiles alone, so that a hidden one leaves no gap: if
            // the second is removed, the third takes its cell and the rest move up.
            if (tile->visible) tile->rect = gridCell(categoryArea, 2, 4, index++);
        }
    });
}

void addNeedsAnalysis(Form& form) {
    form.body().add({needsArea.x, needsArea.y - 38, needsArea.width, 28}, theme::heading, "Needs analysis");
    const std::vector<std::string> labels = {"HLV", "ProtectionNeed", "IncomeGoal"};
    std::vector<Tile> texts;
    for (const std::string& label : labels) {
        // The label has to name a registered route, since the tile takes both its texts from
        // there.
        const Route& route = form.navigator().route(label);
        texts.push_back({route.title, route.blurb});
    }
    const std::vector<Element*> tiles = addTiles(form.body(), needsArea, 3, 1, texts);
    for (std::size_t i = 0; i < labels.size(); ++i) form.leadTo(*tiles[i], labels[i]);
}

void addUnderwriting(Form& form) {
    constexpr Rect first{questionCard.x + 24, questionCard.y + 156, questionCard.width - 48, targetSize};
    form.layOut(questionCard, [first](int index) {
        // The questions stand 100 apart, each with its label 40 above the box, so the third box is
        // 200 below the first.
        const Rect box = first.moved(0, 100 * index);
        return Slot{box.moved(0, -40), box, {}};
    });
    form.body().add({first.x, questionCard.y + 16, first.width, 28}, theme::heading, "About the customer");
    form.body().add({first.x, questionCard.y + 48, first.width, 48}, theme::blurb,
                    "The underwriting questions. The answers do not change the sample figures.");
    form.choice("Highest education", UnderWr_Edu_Pop_mc_178())
        .opens(MyGlobals.Education_UW)
        .optional("Not answered");
    form.choice("Occupation", UnderWr_Occ_Pop_mc_180())
        .opens(MyGlobals.Occupation_UW)
        .optional("Not answered");
    form.choice("Annual income", UnderWr_Inc_Pop_mc_181())
        .opens(MyGlobals.Income_UW)
        .optional("Not answered");
}

}  // namespace

void solutionsPage(Form& form) {
    addCategories(form);
    addNeedsAnalysis(form);
    addUnderwriting(form);
}

}  // namespace kavozel
