/*
 * Offers a list of funds and a set of sliders for fund shares. Picking from the list stores the
 * fund's charge, copies its returns and those of its benchmark from the host's table into
 * MyGlobals and onto the screen, and then calls a host operation on the result. The sliders work
 * apart from the list: each is tied to its own MyGlobals field and calls addTotalPR when moved.
 */
#include "unit_linked/funds.hpp"

#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// The order must match the host's table: entry n, counted from 0, has its returns in row 2n + 1
// and its benchmark in the row after. Reordering the entries would show one fund's returns under
// another's name.
constexpr ListedFund funds[] = {
    {"Cedar", "QCE", 0.012},  {"Birch", "QBI", 0.012},  {"Maple", "QMA", 0.012}, {"Alder", "QAL", 0.012},
    {"Hazel", "QHZ", 0.012},  {"Rowan", "QRW", 0.012},  {"Larch", "QLR", 0.012}, {"Aspen", "QASP", 0.008},
    {"Holly", "QHO", 0.0065}, {"Spruce", "QSP", 0.011}, {"Willow", "QWI", 0.01},
};

// A cell that the table lacks counts as an empty one.
Value cell(const HostScreen& host, std::size_t row, std::size_t column) {
    const FundTable& table = host.ILP_FundPer135_array;
    // The row is tested before table[row] is touched, so a short or empty table is not read past
    // its end.
    return row < table.size() && column < table[row].size() ? table[row][column] : Value();
}

void copyReturns(HostScreen& host, std::size_t fundRow) {
    const auto copy = [&host](std::size_t row, std::size_t column, Real& field, std::string_view text) {
        // The text is made from the field just stored, so screen and record agree.
        field = cell(host, row, column);
        host.write(text, plainText(field) + "%");
    };
    copy(fundRow, 1, MyGlobals.Return_Year1, "Return_Year1_txt");
    copy(fundRow, 2, MyGlobals.Return_Year3, "Return_Year3_txt");
    copy(fundRow, 3, MyGlobals.Return_Year5, "Return_Year5_txt");
    // Needs the three copies above to have run; returns of 8, 11 and 9 give 11. The benchmark
    // plays no part.
    MyGlobals.Fund_RateMax =
        larger(larger(MyGlobals.Return_Year1, MyGlobals.Return_Year3), MyGlobals.Return_Year5);

    const std::size_t benchmarkRow = fundRow + 1;
    host.write("Index_Name_txt", cell(host, benchmarkRow, 0));
    copy(benchmarkRow, 1, MyGlobals.Index_Year1, "Index_Year1_txt");
    copy(benchmarkRow, 2, MyGlobals.Index_Year3, "Index_Year3_txt");
    copy(benchmarkRow, 3, MyGlobals.Index_Year5, "Index_Year5_txt");
}

Slider share(std::string name, std::string text, Real& field) {
    return {.name = std::move(name),
            .range = between(0, 100),
            .text = std::move(text),
            .value = field,
            .onMove = [](HostScreen& host, Drag) { host.call(Operation::addTotalPR); }};
}

}  // namespace

std::span<const ListedFund> listedFunds() { return funds; }

Choice PopUp_FundList_mc_501() {
    Choice choice{.name = __func__, .text = "Fund_txt", .value = MyGlobals.Fund_ShortName};
    for (const ListedFund& fund : funds) {
        const std::string code(fund.code);
        // The row is worked out before push_back lengthens the list: the first fund gets row 1,
        // and Willow, the eleventh, gets 21. The reference to fund stays valid because the array
        // lasts as long as the program.
        const auto action = [&fund, row = 2 * choice.options.size() + 1](HostScreen& host) {
            MyGlobals.FMC = fund.charge;
            copyReturns(host, row);
            // Called last, so that the new charge and returns are already in MyGlobals.
            host.call(Operation::Cal_FundVal_new_MV);
        };
        choice.options.push_back({.button = code + "_MC",
                                  .handler = code + "_Click",
                                  .shown = "Fund " + std::string(fund.name),
                                  .stored = code,
                                  .action = action});
    }
    return choice;
}

Slider SliderFund01_mc_478() { return share(__func__, "Birch_Fund_txt", MyGlobals.Birch_Fund); }
Slider SliderFund02_mc_479() { return share(__func__, "Cedar_Fund_txt", MyGlobals.Cedar_Fund); }
Slider SliderFund03_mc_480() { return share(__func__, "Holly_Fund_txt", MyGlobals.Holly_Fund); }
Slider SliderFund04_mc_481() { return share(__func__, "Spruce_Fund_txt", MyGlobals.Spruce_Fund); }
Slider SliderFund05_mc_482() { return share(__func__, "Willow_fund_txt", MyGlobals.Willow_fund); }
Slider SliderFund06_mc_483() { return share(__func__, "Aspen_Fund_txt", MyGlobals.Aspen_Fund); }
Slider SliderFund07_mc_484() { return share(__func__, "Maple_Fund_txt", MyGlobals.Maple_Fund); }
Slider SliderFund08_mc_485() { return share(__func__, "Rowan_Fund_txt", MyGlobals.Rowan_Fund); }
Slider SliderFund09_mc_486() { return share(__func__, "Larch_Fund_txt", MyGlobals.Larch_Fund); }
Slider SliderFund10_mc_487() { return share(__func__, "Hazel_Fund_txt", MyGlobals.Hazel_Fund); }
Slider SliderFund11_mc_488() { return share(__func__, "Alder_Fund_txt", MyGlobals.Alder_Fund); }
// This slider and the three after it are for funds that the list above does not offer.
Slider SliderFund12_mc_477() { return share(__func__, "Juniper_Fund_txt", MyGlobals.Juniper_Fund); }
Slider SliderFund13_mc_476() { return share(__func__, "Poplar_Fund_txt", MyGlobals.Poplar_Fund); }
Slider SliderFund14_mc_475() { return share(__func__, "Hornbeam_Fund_txt", MyGlobals.Hornbeam_Fund); }
Slider SliderFund15_mc_474() { return share(__func__, "Laurel_Fund_txt", MyGlobals.Laurel_Fund); }

}  // namespace kavozel
