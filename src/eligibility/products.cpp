/*
 * Turns the stem of a menu button into a full product, by looking it up in one fixed table and
 * attaching the caller's action. Both menus go through it, so a product has the same code and
 * names in each, and a new product needs its row here before a menu can list it.
 */
#include "eligibility/products.hpp"

#include <stdexcept>

#include "eligibility/ec_rules.hpp"

namespace kavozel {

// The table is built once, on the first call. A row that gives no stem is found by its code, as
// LQM is; others need their own, since four rows share the code KVT and Rapta sits on the button
// Rapto.
Product productEntry(std::string_view stem, Action action) {
    static const Product products[] = {
        {"LQM", "Velquor"},
        {"HTP", "Halvenor"},
        {"HTPOnLine", "Halvenor (Online)"},
        {"STMK", "Steadmark"},
        {"TDWL", "Tidewell"},
        {"HT", "Halvane"},
        {"HTS", "Halsteen"},
        {"HTS_DefI", "HT Summit Online (Deferred Income)"},
        {"HTS_EarlyI", "HT Summit Online (Early Income)"},
        {.code = "HTS_NROP", .shown = "HT Summit (Deferred) NROP", .handler = "HTS_NROPClick"},
        {.code = "HTS_Online_NROP",
         .shown = "HT Summit Online (Deferred) NROP",
         .handler = "HTS_Online_NROPClick"},
        {"AMB", "Ambrette"},
        {"HTRR", "Halbrook"},
        {.code = "HTRR_Online", .shown = "Halbrook Online", .handler = "HTRR_ON_Click"},
        {"QLN", "Quillon"},
        {"PLM", "Pellmar"},
        {"ORS", "Orsilla"},
        {"RTY", "Retterly"},
        {"OSK", "Oskirin Amber"},
        {"QD", "Velde Tovrak"},
        {"BHQ", "Quenby Shield"},
        {"KVT", "KVT Life & Life Plus (Non-HL)", "KVT_L_LP_NWL", kvtNonWholeLife},
        {"KVT", "KVT Life & Life Plus (HL)", "KVT_L_LP_WL", kvtWholeLife},
        {"KVT", "KVT Income Option", "KVT_IncOpt"},
        {"KVT", kvtCreditProtect, "KVT_CredProt"},
        {"Rapta", "KVT Trinket (Rapid Protect)", "Rapto"},
        {"HMW", "Nimbe Orlin Poma"},
        {"DLV", "Durrant Apex"},
        {"CV", "Corvex"},
        {"CL", "Corvalis"},
        {"BT", "Brisant"},
        {"BD", "Brisolde"},
        {"iLQM", "iLQM"},
        {"FNW", "Fenwick Combo"},
        {"TRN", "Tarrant Combo"},
        {"ELR", "Ellery Combo"},
        {"HTPen", "Halmoor"},
        {"NimPen", "Nimbe Pension Annuity"},
        {"NimPenNonNPS", "Nimbe Pension Annuity (Non-NPS)", "NimPenNonNSP"},
        {"NimPenNPS", "Nimbe Pension Annuity (NPS)", "NimPenNSP"},
        {"GLM", "Glenmoor"},
        {"Kinetra_ROP_NROP", "Kinetra ROP/NROP (Whole Life)"},
        {"Kinetra_NROP", "Kinetra NROP (Non Whole Life)"},
        {"Kinetra_ROP", "Kinetra ROP (Non Whole Life)"},
    };
    // Returns the first match, so stems have to be unique; a second row with the same stem would
    // never be reached.
    const Product* found = std::ranges::find(products, stem, &Product::buttonStem);
    // A stem missing from the table is a programming error, so it stops here instead of yielding a
    // button without a product.
    if (found == std::end(products)) throw std::logic_error("no product " + std::string(stem));
    // Works on a copy: the shared table stays without actions, and each menu can attach its own to
    // the same product.
    Product product = *found;
    product.action = std::move(action);
    return product;
}

}  // namespace kavozel
