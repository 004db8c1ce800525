#include "riders/rider_block.hpp"

#include "record/my_globals.hpp"

namespace kavozel {

std::string RiderPart::terms() const {
    return "PPT " + payingTerm.get().text() + " / PT " + policyTerm.get().text();
}

const std::string& titleOf(const RiderKind& kind) {
    if (MyGlobals.Wellness_YN == "Yes") return kind.wellnessTitle;
    return MyGlobals.Wellness_YN == "No" ? kind.title : kind.name;
}

const std::array<RiderKind, 5>& riderKinds() {
    Record& r = MyGlobals;
    static const std::array<RiderKind, 5> kinds{{
        {RiderCode::TTI,
         "TTI",
         "Term and terminal illness",
         "Term & Terminal Illness (TTI)",
         "Term Amplia (TQ)",
         {r.TTI_LumInc_Sel, r.TTI_PPT, r.TTI_PT, r.TTI_RSA, r.TTI_RP},
         {r.TTI_PC_Sel, r.TTI_PC_PPT, r.TTI_PC_PT, r.TTI_PC_RSA, r.TTI_PC_RP},
         {r.TTI_WOP_Sel, r.TTI_PPT_PT, r.TTI_PPT_PT, {}, r.TTI_WOP_RP},
         {r.TTI_LSAmt, r.TTI_IncAmt, r.TTI_IncTerm, r.TTI_PC_IncAmt, r.TTI_P1_Age, r.TTI_P2_Age}},
        {RiderCode::ADB,
         "ADB",
         "Accidental death",
         "Accidental Death Benefit (ADB)",
         "Accidental Death (AD)",
         {r.ADB_LumInc_Sel, r.ADB_PPT, r.ADB_PT, r.ADB_RSA, r.ADB_RP},
         {r.ADB_PC_Sel, r.ADB_PC_PPT, r.ADB_PC_PT, r.ADB_PC_RSA, r.ADB_PC_RP},
         {},
         {r.ADB_LSAmt, r.ADB_IncAmt, r.ADB_IncTerm, r.ADB_PC_IncAmt, r.ADB_P1_Age, r.ADB_P2_Age}},
        {RiderCode::ATPD,
         "ATPD",
         "Accidental disability",
         "Accidental Total and Permanent Disability Benefit (ATPD)",
         "Accidental Total and Permanent Disability (ATPD)",
         {r.ATPD_LumInc_Sel, r.ATPD_PPT, r.ATPD_PT, r.ATPD_RSA, r.ATPD_RP},
         {r.ATPD_PC_Sel, r.ATPD_PC_PPT, r.ATPD_PC_PT, r.ATPD_PC_RSA, r.ATPD_PC_RP},
         {r.ATPD_WOP_Sel, r.ATPD_PPT_PT, r.ATPD_PPT_PT, {}, r.ATPD_WOP_RP},
         {r.ATPD_LSAmt, r.ATPD_IncAmt, r.ATPD_IncTerm, r.ATPD_PC_IncAmt, r.ATPD_P1_Age, r.ATPD_P2_Age}},
        {RiderCode::VXR,
         "VXR",
         "Critical illness",
         "Solvane Plus Benefit (VXR)",
         "Solvane Plus (ZRC)",
         {r.VXR_LumInc_Sel, r.VXR_PPT, r.VXR_PT, r.VXR_RSA, r.VXR_RP},
         {r.VXR_PC_Sel, r.VXR_PC_PPT, r.VXR_PC_PT, r.VXR_PC_RSA, r.VXR_PC_RP},
         {r.VXR_WOP_Sel, r.VXR_PPT_PT, r.VXR_PPT_PT, {}, r.VXR_WOP_RP},
         {r.VXR_LSAmt, r.VXR_IncAmt, r.VXR_IncTerm, r.VXR_PC_IncAmt, r.VXR_P1_Age, r.VXR_P2_Age}},
        {RiderCode::KRB,
         "KRB",
         "Hospital care",
         "Bedwell Benefit (KRB)",
         "Bedwell",
         {r.KRB_LumInc_Sel, r.KRB_PPT, r.KRB_PT, r.KRB_RSA, r.KRB_RP},
         {},
         {},
         {r.KRB_LSAmt}},
    }};
    return kinds;
}

}  // namespace kavozel
