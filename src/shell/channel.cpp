#include "shell/channel.hpp"

#include "record/my_globals.hpp"

namespace kavozel {

Choice PopUpChannel_mc_6() {
    return {.name = __func__,
            .text = "ChannelName_txt",
            .value = MyGlobals.ChannelName,
            .options = {
                {"Agency_MC", "AgencyClick", "Agency"},
                {"ZAR_MC", "ZARClick", "ZAR", "ZAR Direct"},
                {"GRB_MC", "GRBClick", "Grandmoor Bank of India", "Grandmoor Bank"},
                {"KDL_MC", "KDLClick", "Calder Bank"},
                {"NRVK_MC", "NRVKClick", "NRVK Bank"},
                {"Lomer_MC", "LomerClick", "Lomer Bank"},
                {"HarwickUnion_MC", "HarwickUnionClick", "Harwick Union Bank", "Harwick Union"},
                {"Brenna_MC", "BrennaClick", "Brenna SFB"},
                {"TerzoCap_MC", "TerzoCapClick", "Terzo Capital"},
                {"Broking_MC", "BrokingClick", "Broking"},
                {"NVB_MC", "NVBClick", "NVB Bank"},
                {"KavoCAP_MC", "KavoCAPClick", "Kavo Capital"},
                {"Employee_MC", "EmployeeClick", "Employee"},
            }};
}

}  // namespace kavozel
