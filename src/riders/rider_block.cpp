/*
 * Holds the one table of riders that the detail table and the waiver pop-up are drawn from. Each
 * entry ties a rider's wording and limits to its fields in MyGlobals, so callers reach the record
 * through a RiderKind without naming a field. A part left out of an entry keeps empty FieldRefs,
 * and coversPartners(), waives() and paysIncome() take that emptiness to mean that the rider lacks
 * it.
 */
#include "riders/rider_block.hpp"

#include <algorithm>

#include "record/my_globals.hpp"
#include "riders/waiver.hpp"

namespace kavozel {

std::string RiderPart::terms() const {
    return "PPT " + payingTerm.get().text() + " / PT " + policyTerm.get().text();
}

// Three outcomes, because Wellness_YN may hold neither answer. For ADB, "Yes" gives "Accidental
// Death (AD)", "No" gives "Accidental Death Benefit (ADB)" and anything else gives "Accidental
// death". The result refers into the kind passed in, so it lives only as long as that kind does.
const std::string& titleOf(const RiderKind& kind) {
    if (MyGlobals.Wellness_YN == "Yes") return kind.wellnessTitle;
    return MyGlobals.Wellness_YN == "No" ? kind.title : kind.name;
}

// Built on the first call and kept for the whole run, so pointers and references into it stay
// valid; the detail table's setup and the waiver pop-up's click handlers hold such references. The
// order of the entries is the order of the lines on screen: ATPD stands before VXR, so the waiver
// pop-up numbers them "WOP_PPTPT_txt" and "WOP_PPTPT2_txt".
std::span<const RiderKind> riderKinds() {
    Record& r = MyGlobals;
    static const auto kinds = std::to_array<RiderKind>({
        {.code = RiderCode::TTI,
         .stem = "TTI",
         .name = "Term and terminal illness",
         .title = "Term & Terminal Illness (TTI)",
         .wellnessTitle = "Term Amplia (TQ)",
         .own = {r.TTI_LumInc_Sel, r.TTI_PPT, r.TTI_PT, r.TTI_RSA, r.TTI_RP},
         .partners = {r.TTI_PC_Sel, r.TTI_PC_PPT, r.TTI_PC_PT, r.TTI_PC_RSA, r.TTI_PC_RP},
         .waiver = {r.TTI_WOP_Sel, r.TTI_PPT_PT, r.TTI_PPT_PT, {}, r.TTI_WOP_RP},
         .amounts = {r.TTI_LSAmt, r.TTI_IncAmt, r.TTI_IncTerm, r.TTI_PC_IncAmt, r.TTI_P1_Age, r.TTI_P2_Age},
         .words = {.claim = "dies or is found to be terminally ill",
                   .event = "death or terminal illness",
                   .covers = "death"},
         .limits = {.largestLumpSum = largestAccidentSum},
         .claim = RiderClaim::death},
        {.code = RiderCode::ADB,
         .stem = "ADB",
         .name = "Accidental death",
         .title = "Accidental Death Benefit (ADB)",
         .wellnessTitle = "Accidental Death (AD)",
         .own = {r.ADB_LumInc_Sel, r.ADB_PPT, r.ADB_PT, r.ADB_RSA, r.ADB_RP},
         .partners = {r.ADB_PC_Sel, r.ADB_PC_PPT, r.ADB_PC_PT, r.ADB_PC_RSA, r.ADB_PC_RP},
         .amounts = {r.ADB_LSAmt, r.ADB_IncAmt, r.ADB_IncTerm, r.ADB_PC_IncAmt, r.ADB_P1_Age, r.ADB_P2_Age},
         .words = {.claim = "dies in an accident", .event = "accidental death", .covers = "accidents"},
         .limits = {.largestLumpSum = largestAccidentSum},
         .claim = RiderClaim::accidentalDeath},
        {.code = RiderCode::ATPD,
         .stem = "ATPD",
         .name = "Accidental disability",
         .title = "Accidental Total and Permanent Disability Benefit (ATPD)",
         .wellnessTitle = "Accidental Total and Permanent Disability (ATPD)",
         .own = {r.ATPD_LumInc_Sel, r.ATPD_PPT, r.ATPD_PT, r.ATPD_RSA, r.ATPD_RP},
         .partners = {r.ATPD_PC_Sel, r.ATPD_PC_PPT, r.ATPD_PC_PT, r.ATPD_PC_RSA, r.ATPD_PC_RP},
         .waiver = {r.ATPD_WOP_Sel, r.ATPD_PPT_PT, r.ATPD_PPT_PT, {}, r.ATPD_WOP_RP},
         .amounts = {r.ATPD_LSAmt, r.ATPD_IncAmt, r.ATPD_IncTerm, r.ATPD_PC_IncAmt, r.ATPD_P1_Age,
                     r.ATPD_P2_Age},
         .words = {.claim = "is totally and permanently disabled in an accident",
                   .event = "accidental disability",
                   .covers = "accidents"},
         .limits = {.largestLumpSum = largestAccidentSum},
         .claim = RiderClaim::disability},
        {.code = RiderCode::VXR,
         .stem = "VXR",
         .name = "Critical illness",
         .title = "Solvane Plus Benefit (VXR)",
         .wellnessTitle = "Solvane Plus (ZRC)",
         .own = {r.VXR_LumInc_Sel, r.VXR_PPT, r.VXR_PT, r.VXR_RSA, r.VXR_RP},
         .partners = {r.VXR_PC_Sel, r.VXR_PC_PPT, r.VXR_PC_PT, r.VXR_PC_RSA, r.VXR_PC_RP},
         .waiver = {r.VXR_WOP_Sel, r.VXR_PPT_PT, r.VXR_PPT_PT, {}, r.VXR_WOP_RP},
         .amounts = {r.VXR_LSAmt, r.VXR_IncAmt, r.VXR_IncTerm, r.VXR_PC_IncAmt, r.VXR_P1_Age, r.VXR_P2_Age},
         .words = {.claim = "is found to have a critical illness",
                   .event = "critical illness",
                   .covers = "critical illness"},
         .limits = {.largestLumpSum = largestIllnessSum},
         .claim = RiderClaim::criticalIllness,
         .waiverLocked = illnessWaiverLocked},
        {.code = RiderCode::KRB,
         .stem = "KRB",
         .name = "Hospital care",
         .title = "Bedwell Benefit (KRB)",
         .wellnessTitle = "Bedwell",
         .own = {r.KRB_LumInc_Sel, r.KRB_PPT, r.KRB_PT, r.KRB_RSA, r.KRB_RP},
         .amounts = {r.KRB_LSAmt},
         .words = {.claim = "needs a stay in hospital",
                   .event = "a hospital stay",
                   .covers = "hospital care"},
         .limits = {.largestLumpSum = largestHospitalSum},
         .claim = RiderClaim::hospitalCare,
         .listedWithLifeCoverOnWellnessAlone = true},
    });
    return kinds;
}

// Scans the table and dereferences the result without testing for a miss, so every RiderCode needs
// an entry in riderKinds(), as the five have. The span is a temporary, but a span is a borrowed
// range, so the iterator found in it stays usable.
const RiderKind& riderKind(RiderCode code) {
    return *std::ranges::find(riderKinds(), code, &RiderKind::code);
}

}  // namespace kavozel
