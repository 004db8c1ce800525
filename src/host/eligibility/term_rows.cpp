/*
 * Adds the rows that take the premium-paying term and shows the one that suits the product in
 * MyGlobals.ProductNameS: a list, a slider, a plain readout or the annuity types. The conditions
 * read the record each time they are asked, so a new product or variant changes the rows without
 * building them again. The operations bound here clear the term or start it afresh. Rules stand
 * among the rows because their place in the order matters.
 */
#include "host/eligibility/term_rows.hpp"

#include "eligibility/other_pickers.hpp"
#include "eligibility/savings_pickers.hpp"
#include "eligibility/term_picker.hpp"
#include "host/kit/form.hpp"
#include "widgets/age_slider.hpp"

namespace kavozel {
namespace {

constexpr int shortestTerm = 5;
constexpr int youngest = 18;
// Leaves at least the shortest term to pay: were payTillAge 60, the oldest entry age would be 55.
constexpr int oldestToPayTill60 = payTillAge - shortestTerm;

template <class... Codes>
Condition product(Codes... codes) {
    // True if the product is any one of the codes: product("QD", "BHQ") holds for either. The
    // codes are kept as pointers, so they should be literals.
    return [=] { return ((MyGlobals.ProductNameS == codes) || ...); };
}

Condition inForm(const char* code, const Value& field, const char* form) {
    // The field is held by reference, so that a variant chosen later is seen; a copy would stay as
    // it was when the rows were added.
    return [code, &field, form] { return MyGlobals.ProductNameS == code && field == form; };
}

// A product with no picker of its own borrows that of its nearest kin; its code comes second.
std::vector<Variant<Choice>> termLists() {
    // With STMK and "Endowment" two entries fit, the Endowment list and the plain STMK one. The
    // narrower ones stand first, and "Standard" fits the plain one alone.
    return {{EC_LQM_PPT_mc_1346(), product("LQM")},
            {EC_STMK_End_PPT_mc_1352(), inForm("STMK", MyGlobals.EC_STMK_Opt, "Endowment")},
            {EC_STMK_Inc_PPT_mc_1354(), inForm("STMK", MyGlobals.EC_STMK_Opt, "Income")},
            {EC_STMK_WOL_PPT_mc_1355(), inForm("STMK", MyGlobals.EC_STMK_Opt, "Whole life")},
            {EC_STMK_PPT_mc_1342(), product("STMK")},
            {EC_TDWL_PPT_mc_1358(), product("TDWL")},
            {EC_HT_PPT_mc_1356(), product("HT")},
            {EC_HTS_DefI_PPT_mc_1367(), product("HTS_DefI", "HTS_EarlyI", "HTS_Online_NROP")},
            {EC_AMB_PPT_mc_1359(), product("AMB")},
            {EC_ORS_PPT_mc_1348(), product("ORS")},
            {EC_RTY_PPT_mc_1350(), product("RTY")},
            {EC_OSK_PPT_mc_1351(), product("OSK")},
            {EC_QD_PPT_mc_1349(), product("QD", "BHQ")},
            {EC_HMW_PPT_mc_1369(), product("HMW")},
            {EC_DLV_PPT_mc_1339(), inForm("DLV", MyGlobals.Product_Variant, "Fixed premium-paying terms")},
            {EC_QN_PPT_mc_1341(), product("QN")},
            {EC_QNP_PPT_mc_1340(), product("QNP")},
            {EC_eXW_PPT_mc_1338(), product("eXW")},
            {EC_CV_PPT_mc_1361(), product("CV")},
            {EC_CL_PPT_mc_1362(), product("CL")},
            {EC_BT_PPT_mc_1364(), product("BT")},
            {EC_BD_PPT_mc_1363(), product("BD")},
            {EC_iLQM_PPT_mc_1380(), product("iLQM")},
            {EC_TRN_PPT_mc_1368(), product("TRN")},
            {EC_Kinetra_PPT_mc_1381(), product("Kinetra_ROP_NROP", "Kinetra_NROP", "Kinetra_ROP")}};
}

std::vector<Variant<Slider>> termSliders() {
    // DLV stands here for its flexible variant and among the lists for its fixed one. No product
    // and variant fits both tables, which keeps the two term rows from showing together; a new
    // code belongs in one of them only.
    return {
        {EC_HTP_PPT_mc_1357(), product("HTP", "HTPOnLine")},
        {EC_HTS_PPT_mc_1370(), product("HTS", "HTS_NROP", "HTRR", "HTRR_Online")},
        {EC_QLN_RP_PPT_mc_1365(), product("QLN")},
        {EC_PLM_PPT_mc_1347(), product("PLM")},
        {EC_KVTSliderPPT_MC_1343(), product("KVT")},
        {EC_RaptaSliderPPT_MC_1345(), product("Rapta")},
        {EC_DLVSliderPPT_MC_1366(), inForm("DLV", MyGlobals.Product_Variant, "Flexible premium-paying term")},
        {EC_HTPen_PPT_mc_1353(), product("HTPen")}};
}

template <class Panel>
Condition anyFits(const std::vector<Variant<Panel>>& variants) {
    // Copies the conditions, because the result outlives the vector that it is made from.
    std::vector<Condition> conditions;
    for (const auto& variant : variants) conditions.push_back(variant.when);
    return [conditions] {
        return std::ranges::any_of(conditions, [](const Condition& fits) { return fits(); });
    };
}

void boundTerm() {
    // A product without slider terms leaves both bounds as they were.
    if (const SliderTerms* terms = sliderTermsOf(MyGlobals.ProductNameS.text())) {
        MyGlobals.MinPPT = terms->shortest;
        MyGlobals.MaxPPT = terms->longest;
    }
}

void bindResets(Form& form, const Condition& preset) {
    const auto clearTerm = [&form] {
        writeTerm(form, "", notANumber);
        MyGlobals.PPT_Multi = notANumber;
    };
    form.on(Operation::resetPPT, clearTerm);
    // Unlike resetPPT, which clears whatever the product, this leaves a preset term standing.
    // `preset` and clearTerm are copied in, since the handlers outlive this call.
    form.on(Operation::resetPPT_EP, [preset, clearTerm] {
        if (!preset()) clearTerm();
    });
    // Starts the estimate from the product's shortest term. That of the annuities is preset, but comes
    // without its multiplier.
    form.on(Operation::EP_Original_Base, [&form, preset] {
        if (preset()) {
            MyGlobals.PPT_Multi = singlePayMultiplier;
        } else {
            // Writes the term as both text and number, here 5.
            writeTerm(form, payFor(shortestTerm).shown().text(), shortestTerm);
        }
    });
}

}  // namespace

void addTermRows(Form& form) {
    const Condition fixedTerm = product("FNW", "ELR", "NimPen", "NimPenNonNPS", "NimPenNPS");
    // The annuity with types counts as preset as well, but has its own row below, so fixedTerm
    // alone decides on the readout.
    bindResets(form, [fixedTerm] { return fixedTerm() || isAnnuityWithTypes(); });

    // These texts must match the ones that termLists() tests, letter for letter.
    form.choice("Plan variant", choiceOf("EC_STMK_Opt_txt", MyGlobals.EC_STMK_Opt,
                                         {"Standard", "Endowment", "Income", "Whole life"}))
        .when(product("STMK"));
    form.choice("Plan variant", choiceOf("EC_DLV_Opt_txt", MyGlobals.Product_Variant,
                                         {"Fixed premium-paying terms", "Flexible premium-paying term"}))
        .when(product("DLV"));

    const std::vector<Variant<Choice>> lists = termLists();
    const std::vector<Variant<Slider>> sliders = termSliders();
    // The last rule keeps a reference to this row, so it must live as long as the form's rules.
    const ChoiceRow& list = form.choice("Premium-paying term", lists).opens("10 Pay").when(anyFits(lists));
    // Stands above the slider so that the bounds are the product's own before that row is reached.
    form.rule(boundTerm);
    form.slider("Premium-paying term", sliders).opens(10).unit("").when(anyFits(sliders));
    form.readout("Premium-paying term", "PPT_txt").when(fixedTerm);
    form.choice("Annuity type", EC_GLM_PPT_mc_1360()).when(isAnnuityWithTypes).inPanel("TypeOfAnnuity_mc");
    form.slider("Entry age", hostAgeSlider(youngest, oldestToPayTill60))
        .opens(customerAge())
        .when(paysTill60);
    // The age stands below the term that asks for it, so that term is applied once more.
    form.rule([&form, &list] { list.chosen()->action(form); }).when(paysTill60);
}

// Clears all three whichever product is in hand, so that a variant chosen earlier does not come
// back with its product.
void forgetProductForms() { MyGlobals.EC_STMK_Opt = MyGlobals.Product_Variant = MyGlobals.GLM_TypePlan = ""; }

// Decides both whether the annuity row shows and whether a reset may touch the term.
bool isAnnuityWithTypes() { return MyGlobals.ProductNameS == "GLM"; }

// Looks at the chosen term and not at the product, so any list that sets EC_PPT to payTill60
// brings up the age slider.
bool paysTill60() { return MyGlobals.EC_PPT == payTill60; }

}  // namespace kavozel
