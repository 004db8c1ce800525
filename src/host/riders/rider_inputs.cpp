/*
 * Looks up the panels and operations that the rider page uses for a rider. The table holds
 * functions, not panels, so a panel is made only when a caller calls its function. KRB has no
 * income or partner entries, and those pointers stay null, so a caller has to check them first.
 */
#include "host/riders/rider_inputs.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include "riders/rider_inputs.hpp"

namespace kavozel {

const RiderInputs& inputsOf(RiderCode code) {
    // Static, so the table is built on the first call and lives on to the end of the program; the
    // reference returned below points into it.
    static const auto inputs = std::to_array<std::pair<RiderCode, RiderInputs>>({
        {RiderCode::TTI,
         {.lumpSum = Stepper_Rider_LS_TTI_MC_257,
          .income = Stepper_Rider_Inc_TTI_MC_260,
          .sized = Operation::CalTTI2_SA_Premium,
          .partnerIncome = Stepper_Rider_Inc_PC_TTI_MC_261,
          .partnersSized = Operation::CalTTI_PC_SA_Premium,
          .about = Rider_Info_TTI_mc_248}},
        {RiderCode::ADB,
         {.lumpSum = Stepper_Rider_LS_ADB_MC_263,
          .income = Stepper_Rider_Inc_ADB_MC_264,
          .sized = Operation::CalADB_SA_Premium,
          .partnerIncome = Stepper_Rider_Inc_PC_ADB_MC_265,
          .partnersSized = Operation::CalADB_PC_SA_Premium,
          .about = Rider_Info_ADB_mc_245}},
        {RiderCode::ATPD,
         {.lumpSum = Stepper_Rider_LS_ATPD_MC_269,
          .income = Stepper_Rider_Inc_ATPD_MC_270,
          .sized = Operation::CalATPD_SA_Premium,
          .partnerIncome = Stepper_Rider_Inc_PC_ATPD_MC_271,
          .partnersSized = Operation::CalATPD_PC_SA_Premium,
          .about = Rider_Info_ATPD_mc_243}},
        {RiderCode::VXR,
         {.lumpSum = Stepper_Rider_LS_XVR_MC_272,
          .income = Stepper_Rider_Inc_VXR_MC_273,
          .sized = Operation::CalVXR_SA_Premium,
          .partnerIncome = Stepper_Rider_Inc_PC_VXR_MC_274,
          .partnersSized = Operation::CalVXR_PC_SA_Premium,
          .about = Rider_Info_VXR_mc_246}},
        {RiderCode::KRB,
         {.lumpSum = Stepper_Rider_LS_KRB_MC_275,
          .sized = Operation::CalKRB_SA_Premium,
          .about = Rider_Info_KRB_mc_247}},
    });
    const auto found = std::ranges::find(inputs, code, &std::pair<RiderCode, RiderInputs>::first);
    // The rider page asks for the tooltip of every rider kind, so a kind without a row here stops
    // the page from being built.
    if (found == inputs.end()) throw std::logic_error("a rider without panels on the rider page");
    return found->second;
}

}  // namespace kavozel
