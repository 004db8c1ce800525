#include "combinations/elr.hpp"

#include "combinations/common_panels.hpp"

namespace kavozel {

Info ELR_KeyFeaturesPop_MC_1242() { return {__func__, "ELR_KeyClose_MC"}; }

Info Combo_ELR_DisclaimerPop_MC_1244() { return savingsDisclaimer(__func__, "Combo_ELRDiscPop_MC"); }

}  // namespace kavozel
