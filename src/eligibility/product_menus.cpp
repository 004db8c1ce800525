/*
 * Builds the two product menus, for the EC and the EP estimate, as catalogues of grouped products.
 * Each row names a button stem, which productEntry turns into a product with the action to run
 * when it is picked. An EC action rates the sale, resets or presets the term and then hides the
 * menu; an EP action resets the EP term and hides its own menu, with no rating. An unknown stem
 * throws while the catalogue is being built, not when a button is clicked.
 */
#include "eligibility/product_menus.hpp"

#include "eligibility/products.hpp"
#include "eligibility/term_picker.hpp"
#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// The names under which the actions hide their menu; the catalogues below carry the same
// constants, so the two cannot drift apart.
constexpr const char* ecMenu = "PopUpECProducts_mc";
constexpr const char* epMenu = "PopUpEPProducts_mc";

void resetTerm(HostScreen& host) { host.call(Operation::resetPPT); }

// Captures the pointer, not the text, so the hint must outlive the action; string literals and
// constants do.
Action resetWithHint(const char* hint) {
    return [hint](HostScreen& host) {
        resetTerm(host);
        host.write("SinglePremMsg_txt", hint);
    };
}

// Takes the place of resetTerm for products with one fixed term, which have nothing left to pick.
// The label is kept as a pointer and must outlive the action.
Action preset(const char* label, int years, int multiplier) {
    return [=](HostScreen& host) {
        writeTerm(host, label, years);
        MyGlobals.PPT_Multi = multiplier;
    };
}

// Calls the action that preset returns at once, so the term and multiplier are in place before the
// hint and the annuity types appear.
void presetAnnuity(HostScreen& host) {
    preset("Immediate Life Annuity", 1, singlePayMultiplier)(host);
    showSinglePremiumHint(host);
    host.show("TypeOfAnnuity_mc");
}

// What one row of the EC menu does when picked. The defaults suit a plain product: its term is
// reset, no rider condition is shown, and the rating goes through rate rather than showRating.
struct RatedEntry {
    const char* stem;
    Rating rating;
    Action term = resetTerm;
    bool riderCondition = false;
    bool storesCategory = true;
};

// Spells out resetTerm only to reach the flag after it.
RatedEntry withCondition(const char* stem, Rating rating) { return {stem, rating, resetTerm, true}; }

// Each action holds copies of its row and of last, because the list of rows is gone by the time a
// button is clicked. The rating comes before the term step, and last runs after the menu is
// hidden; it is empty for most groups, hence the test.
std::vector<Product> ecEntries(const std::vector<RatedEntry>& rows, const Action& last = {}) {
    std::vector<Product> entries;
    for (const RatedEntry& row : rows) {
        entries.push_back(productEntry(row.stem, [row, last](HostScreen& host) {
            row.storesCategory ? rate(host, row.rating) : showRating(host, row.rating);
            row.term(host);
            host.hide(ecMenu);
            if (row.riderCondition) showCondition(host, "EC_Rider_Condition_mc");
            if (last) last(host);
        }));
    }
    return entries;
}

// The action needs nothing from the stem, so the same one serves each row.
std::vector<Product> epEntries(std::initializer_list<const char*> stems) {
    std::vector<Product> entries;
    for (const char* stem : stems) {
        entries.push_back(productEntry(stem, [](HostScreen& host) {
            host.call(Operation::resetPPT_EP);
            host.hide(epMenu);
        }));
    }
    return entries;
}

// For products that also run EP_Original_Base after the reset. A preset term is written before
// both operations; with null, as for the Kinetra rows, no term is written.
Product onOriginalBase(const char* stem, const char* presetTerm = nullptr) {
    return productEntry(stem, [presetTerm](HostScreen& host) {
        if (presetTerm) writeTerm(host, presetTerm, 1);
        host.call(Operation::resetPPT_EP);
        host.call(Operation::EP_Original_Base);
        host.hide(epMenu);
    });
}

}  // namespace

Catalogue PopUpECProducts_Menu2_mc_1371() {
    // Serves twice: as the menu's own leave action and as the final step of each non-participating
    // row.
    const Action leaveProduct = calls(Operation::hideECProdPop);
    const Action wholeLifeHint = resetWithHint(wholeLifeInitials);
    // 12 years at 3 percent a year make 36, which is exactly the full multiplier.
    const Action pay12 = preset("12 Pay", 12, fullMultiplier);
    // Rows give their values in the order of RatedEntry. HTPen names its fields instead, to skip
    // the term and the condition and switch off storesCategory; its rating is thus shown through
    // showRating.
    return {__func__,
            ecMenu,
            "Products for the EC estimate",
            leaveProduct,
            {{"NonPAR", "Non-participating",
              ecEntries({{"LQM", highRating},
                         withCondition("HTP", raisedMediumRating),
                         withCondition("STMK", lowRating),
                         {"TDWL", lowRating},
                         withCondition("HT", {"Low", 75}),
                         {"HTS", mediumRating},
                         {"HTS_DefI", mediumRating},
                         {"AMB", lowRating}},
                        leaveProduct)},
             {"PAR", "Participating",
              ecEntries({withCondition("QLN", lowRating),
                         withCondition("PLM", mediumRating),
                         withCondition("ORS", mediumRating),
                         {"RTY", mediumRating},
                         {"OSK", lowRating}})},
             {"Protection", "Protection",
              ecEntries({{"QD", lowRating},
                         {"BHQ", lowRating},
                         {"KVT_L_LP_NWL", highRating, wholeLifeHint},
                         {"KVT_L_LP_WL", highRating, wholeLifeHint},
                         {"KVT_IncOpt", highRating, wholeLifeHint},
                         {"KVT_CredProt", highRating, resetWithHint("")},
                         {"Rapto", highRating},
                         {"HMW", highRating},
                         {"DLV", lowRating}})},
             {"ULIP", "Unit-linked",
              ecEntries({{"CV", lowRating}, {"CL", lowRating}, {"BT", lowRating}, {"BD", lowRating}})},
             {"Combo", "Combinations",
              ecEntries({{"FNW", {"High", 175}, pay12}, {"TRN", lowRating}, {"ELR", mediumRating, pay12}})},
             {"Pension", "Pension",
              ecEntries({{.stem = "HTPen", .rating = {"Low", 0}, .storesCategory = false},
                         {"NimPen", mediumRating, preset("Single Pay", 1, singlePayMultiplier)},
                         {"GLM", {"High", 175}, presetAnnuity}})}}};
}

Catalogue PopUpEPProducts_Menu_mc_1382() {
    // Stems are button names and may differ from product codes: NimPenNonNSP here belongs to the
    // code NimPenNonNPS. In the pension group, front() takes the single product out of its list so
    // that it can stand beside the others.
    return {__func__,
            epMenu,
            "Products for the EP estimate",
            calls(Operation::hideECProdPopEP),
            {{"NonPAR", "Non-participating",
              epEntries({"LQM", "HTP", "HTPOnLine", "STMK", "TDWL", "HT", "HTS", "HTS_DefI", "HTS_EarlyI",
                         "HTS_NROP", "HTS_Online_NROP", "AMB", "HTRR", "HTRR_Online"})},
             {"PAR", "Participating", epEntries({"QLN", "PLM", "ORS", "RTY", "OSK"})},
             {"Protection", "Protection",
              epEntries({"QD", "BHQ", "KVT_L_LP_NWL", "KVT_L_LP_WL", "KVT_IncOpt", "KVT_CredProt", "Rapto",
                         "HMW", "DLV"})},
             {"ULIP", "Unit-linked", epEntries({"CV", "CL", "BT", "BD", "iLQM"})},
             {"Pension",
              "Pension",
              {epEntries({"HTPen"}).front(), onOriginalBase("NimPenNonNSP", "Single Pay"),
               onOriginalBase("NimPenNSP", "Single Pay"), onOriginalBase("GLM", "Immediate Life Annuity")}},
             {"Health",
              "Health",
              {onOriginalBase("Kinetra_ROP_NROP"), onOriginalBase("Kinetra_NROP"),
               onOriginalBase("Kinetra_ROP")}}}};
}

}  // namespace kavozel
