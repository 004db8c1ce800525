/*
 * Clicks and drags through the product menus, the term pickers and the rider premium entry, and
 * checks the names, terms, ratings and calls that come of it. The menu and picker tests walk
 * tables with a fresh host for each case, and usually compare one string that joins six results.
 * The rider tests go through a save instead, since that is where the premiums are checked and
 * summed.
 */
#include <gtest/gtest.h>

#include "headless/blank_host.hpp"
#include "headless/lookup.hpp"

namespace kavozel {
namespace {

using Texts = std::vector<std::string>;

// Label, years, multiplier, shown category, stored category and factor.
std::string outputs(BlankHost& host) {
    // A number that was never set reads NaN and a text that was never set reads empty, so the
    // string also shows what a button leaves alone.
    return host.text("PPT_txt") + "|" + plainText(MyGlobals.PPT2) + "|" + plainText(MyGlobals.PPT_Multi) +
           "|" + host.text("Category_txt") + "|" + MyGlobals.Category.text() + "|" +
           plainText(MyGlobals.EC_Factor);
}

TEST(ProductMenus, EntriesRatePresetAndCallInTheirOrder) {
    constexpr const char* ec = "PopUpECProducts_Menu2_mc_1371";
    constexpr const char* ep = "PopUpEPProducts_Menu_mc_1382";
    // Entries differ in how much they preset: HT_MC leaves the term unset, FNW_MC gives 12 years,
    // and HTPen_MC shows Low but stores no category.
    const struct {
        const char *menu, *tab, *entry, *names, *outputs;
        Texts calls;
    } cases[] = {
        {ec,
         "NonPAR_MC",
         "HT_MC",
         "HT Halvane",
         "|NaN|NaN|Low|Low|75",
         {"resetPPT", "hideECProdPop, hidden"}},
        {ec,
         "Protection_MC",
         "KVT_L_LP_NWL_MC",
         "KVT KVT Life & Life Plus NHL",
         "|NaN|NaN|High|High|200",
         {"resetPPT"}},
        {ec, "Combo_MC", "FNW_MC", "FNW Fenwick Combo", "12 Pay|12|36|High|High|175", {}},
        {ec, "Pension_MC", "HTPen_MC", "HTPen Halmoor", "|NaN|NaN|Low||0", {"resetPPT"}},
        {ep,
         "Protection_MC",
         "Rapto_MC",
         "Rapta KVT Trinket (Rapid Protect)",
         "|NaN|NaN|||NaN",
         {"resetPPT_EP"}},
        {ep,
         "Pension_MC",
         "NimPenNSP_MC",
         "NimPenNPS Nimbe Pension Annuity (NPS)",
         "Single Pay|1|NaN|||NaN",
         {"resetPPT_EP", "EP_Original_Base"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.entry);
        BlankHost host;
        // The menu is compared by address, which holds because the cases store the pointers ec and
        // ep themselves.
        const Element& placed = host.element(each.menu == ec ? "PopUpECProducts_mc" : "PopUpEPProducts_mc");
        host.place(each.menu);
        host.click(each.tab);
        // The tab makes a call of its own, so the calls of the entry are gathered apart below.
        EXPECT_EQ(host.calls, Texts{each.menu == ec ? "hideECProdPop" : "hideECProdPopEP"});
        Texts calls;
        host.onCall = [&](const std::string& name, auto&&) {
            // Notes whether the pop-up was already hidden at each call: HT_MC calls resetPPT while
            // it still shows and hideECProdPop once it is hidden.
            calls.push_back(name + (placed.visible ? "" : ", hidden"));
        };
        host.click(each.entry);
        EXPECT_EQ(MyGlobals.ProductNameS.text() + " " + MyGlobals.ProductNameL.text(), each.names);
        EXPECT_EQ(outputs(host), each.outputs);
        EXPECT_EQ(calls, each.calls);
        EXPECT_FALSE(placed.visible);
    }
}

// Every entry of the EC menu, with the category it shows and the factor it stores.
TEST(ProductMenus, EveryECEntryRatesItsProduct) {
    const struct {
        const char *tab, *entry, *rating;
    } entries[] = {
        {"NonPAR_MC", "LQM_MC", "High 200"},
        {"NonPAR_MC", "HTP_MC", "Medium 125"},
        {"NonPAR_MC", "STMK_MC", "Low 25"},
        {"NonPAR_MC", "TDWL_MC", "Low 25"},
        {"NonPAR_MC", "HT_MC", "Low 75"},
        {"NonPAR_MC", "HTS_MC", "Medium 100"},
        {"NonPAR_MC", "HTS_DefI_MC", "Medium 100"},
        {"NonPAR_MC", "AMB_MC", "Low 25"},
        {"PAR_MC", "QLN_MC", "Low 25"},
        {"PAR_MC", "PLM_MC", "Medium 100"},
        {"PAR_MC", "ORS_MC", "Medium 100"},
        {"PAR_MC", "RTY_MC", "Medium 100"},
        {"PAR_MC", "OSK_MC", "Low 25"},
        {"Protection_MC", "QD_MC", "Low 25"},
        {"Protection_MC", "BHQ_MC", "Low 25"},
        {"Protection_MC", "KVT_L_LP_NWL_MC", "High 200"},
        {"Protection_MC", "KVT_L_LP_WL_MC", "High 200"},
        {"Protection_MC", "KVT_IncOpt_MC", "High 200"},
        {"Protection_MC", "KVT_CredProt_MC", "High 200"},
        {"Protection_MC", "Rapto_MC", "High 200"},
        {"Protection_MC", "HMW_MC", "High 200"},
        {"Protection_MC", "DLV_MC", "Low 25"},
        {"ULIP_MC", "CV_MC", "Low 25"},
        {"ULIP_MC", "CL_MC", "Low 25"},
        {"ULIP_MC", "BT_MC", "Low 25"},
        {"ULIP_MC", "BD_MC", "Low 25"},
        {"Combo_MC", "FNW_MC", "High 175"},
        {"Combo_MC", "TRN_MC", "Low 25"},
        {"Combo_MC", "ELR_MC", "Medium 100"},
        {"Pension_MC", "HTPen_MC", "Low 0"},
        {"Pension_MC", "NimPen_MC", "Medium 100"},
        {"Pension_MC", "GLM_MC", "High 175"},
    };
    for (const auto& each : entries) {
        BlankHost host;
        host.place("PopUpECProducts_Menu2_mc_1371");
        host.click(each.tab);
        host.click(each.entry);
        EXPECT_EQ(host.text("Category_txt") + " " + plainText(MyGlobals.EC_Factor), each.rating)
            << each.entry;
        // All but the pension plan store the category they show.
        const std::string stored = std::string(each.entry) == "HTPen_MC" ? "" : host.text("Category_txt");
        EXPECT_EQ(MyGlobals.Category.text(), stored) << each.entry;
    }
}

TEST(TermPickers, ButtonsStoreTheirTermAndRating) {
    // The third output is three times the years, up to 36: 8 gives 24, and 15 gives 36, not 45.
    // The single pay of EC_STMK_WOL_PPT_mc_1355 departs from this with 2, and the deferred annuity
    // has no years and so no multiplier.
    const struct {
        const char *picker, *button, *outputs;
        // Only the two single-pay buttons here reset the rider total.
        bool clearsRiders = false;
    } cases[] = {
        {"EC_ORS_PPT_mc_1348", "Yr8_MC", "8 Pay|8|24|Medium||100"},
        {"EC_HT_PPT_mc_1356", "PPT_7Pay_MC", "7 Pay|7|21|Low|Low|25"},
        {"EC_HT_PPT_mc_1356", "PPT_8Pay_MC", "8 Pay|8|24|Medium|Medium|100"},
        {"EC_OSK_PPT_mc_1351", "PPT_15Pay_MC", "15 Pay|15|36|||NaN"},
        {"EC_STMK_End_PPT_mc_1352", "PPT_10Pay_MC", "10 Pay|10|30|Medium|Medium|125"},
        {"EC_STMK_End_PPT_mc_1352", "PPT_Single_MC", "Single Pay|1|3|Medium|Medium|100", true},
        {"EC_STMK_WOL_PPT_mc_1355", "PPT_Single_MC", "Single Pay|1|2|Medium|Medium|100", true},
        {"EC_QD_PPT_mc_1349", "PPT_Reg_MC", "Regular Pay|12|36|||NaN"},
        {"EC_DLV_PPT_mc_1339", "DLVPPT_TA60Pay_MC", "Pay till Age 60|45|36|||NaN"},
        {"EC_GLM_PPT_mc_1360", "GLM_Deferred_MC", "Deferred Life Annuity with ROP 1-10 yrs|NaN|NaN|||NaN"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.picker);
        BlankHost host;
        // Starts above 0, so that a reset shows and so does its absence.
        MyGlobals.TotalRiderPrem = 500;
        host.place(each.picker);
        host.click(each.button);
        EXPECT_EQ(outputs(host), each.outputs);
        EXPECT_EQ(MyGlobals.TotalRiderPrem, each.clearsRiders ? 0 : 500);
    }
}

TEST(TermPickers, SlidersRateByTermOrProduct) {
    // The two EC_HTPen rows stand on both sides of an edge: 157 gives 7 years, Low and 0, and 158
    // gives 8 years, High and 200. The two EC_KVT rows share position and term, and only the
    // product name decides whether a rating is given.
    const struct {
        const char* picker;
        double x;
        const char* outputs;
        const char* product = "";
    } cases[] = {
        {"EC_HTP_PPT_mc_1357", 220, "9 Pay|9|27|||125"},
        {"EC_HTPen_PPT_mc_1353", 157, "7 Pay|7|21|Low||0"},
        {"EC_HTPen_PPT_mc_1353", 158, "8 Pay|8|24|High||200"},
        {"EC_RaptaSliderPPT_MC_1345", 440, "13+ Pay|13|36|||NaN"},
        {"EC_DLVSliderPPT_MC_1366", 165, "8 Pay|8|24|Medium||100"},
        {"EC_KVTSliderPPT_MC_1343", 0, "5 Pay|5|15|High||200", "KVT Credit Protect"},
        {"EC_KVTSliderPPT_MC_1343", 0, "5 Pay|5|15|||NaN", "KVT Income Option"},
    };
    for (const auto& each : cases) {
        BlankHost host;
        // These bounds come back as the 5 years at position 0 and the "13+ Pay" at 440.
        MyGlobals.MinPPT = 5;
        MyGlobals.MaxPPT = 13;
        MyGlobals.ProductNameL = each.product;
        host.place(each.picker);
        host.drag(each.x);
        EXPECT_EQ(outputs(host), each.outputs) << each.picker;
        // The stored term is the text of the label, not the bare number of years.
        EXPECT_EQ(MyGlobals.EC_PPT.text(), host.text("PPT_txt"));
    }
}

TEST(RiderPremiumEntry, APremiumThatWasNeverSetIsEmptyAndCountsAsNone) {
    BlankHost host;
    // The one premium that is set, so a total of 7 shows that the rest add nothing.
    MyGlobals.TTI_Prem = 7;
    host.place("TotalRiderPrem_MC_1336");
    EXPECT_EQ(host.own("WOP_txt").text, "");
    host.click("EC_Save_mc");
    // Saving turns the unset premium into a stored 0.
    EXPECT_EQ(MyGlobals.WOP_Prem, 0);
    EXPECT_EQ(host.text("TotalRiderPrem_txt"), "7");
}

TEST(RiderPremiumEntry, SaveRefusesTheFirstPremiumBelowItsMinimum) {
    // In the order of the checks, since the loop below expects the refusals in turn.
    const struct {
        std::string field;
        int minimum;
        std::string subject;
    } riders[] = {{"ADB", 45, "Accidental Death Benefit Premium"},
                  {"ATPD", 27, "Accidental Total Permanent Disability Benefit"},
                  {"VXR", 184, "Solvane Plus Benefit"},
                  {"KRB", 72, "Bedwell Benefit"}};
    BlankHost host;
    const std::string entry = host.place("TotalRiderPrem_MC_1336").name + ".";
    for (const auto& rider : riders)
        host.robot.type(entry + rider.field + "_txt", plainText(rider.minimum - 1));
    // All four start 1 below their minimum. Each save names the first that is still too low;
    // raising it to the minimum itself is enough to let the next save reach the following one.
    for (const auto& rider : riders) {
        host.click("EC_Save_mc");
        EXPECT_EQ(host.own("errorMsg_txt").text,
                  rider.subject + " cannot be less than " + plainText(rider.minimum));
        // A refused premium is stored all the same, but the total stays empty.
        EXPECT_TRUE(fieldNamed(rider.field + "_Prem").get().sameAs(rider.minimum - 1));
        EXPECT_EQ(host.text("TotalRiderPrem_txt"), "");
        // Has to count as the plain minimum: "0x45" read as hexadecimal would add 69 instead of
        // 45.
        host.robot.type(entry + rider.field + "_txt", "0x" + plainText(rider.minimum));
    }
    // Nine characters are kept, so this counts as 100000000. With 45 + 27 + 184 + 72 = 328 the
    // total is 100000328.
    host.robot.type(entry + "WOP_txt", "1000000009");
    host.click("EC_Save_mc");
    EXPECT_EQ(host.own("errorMsg_txt").text, "");
    EXPECT_EQ(host.text("TotalRiderPrem_txt"), "100000328");
    EXPECT_FALSE(host.element("TotalRiderPrem_MC").visible);
}

}  // namespace
}  // namespace kavozel
