/*
 * Builds three pop-ups for underwriting answers: education, income and occupation. Each ties its
 * pick to a text field and a MyGlobals field. Plain options come straight from answer; income goes
 * through incomeBracket, which starts from the same option and adds a separate stored text and a
 * bracket number.
 */
#include "shell/underwriting.hpp"

#include "record/my_globals.hpp"

namespace kavozel {
namespace {

// One code yields both names: "GR" gives GR_MC and GR_Click. Respelling a code therefore changes
// the button and the handler, which is why spellings such as TWELTH matter.
Option answer(const std::string& code, const char* text) { return {code + "_MC", code + "_Click", text}; }

// The box shows the words that the adviser picked; the record keeps the bracket's own text.
Option incomeBracket(const std::string& code, const char* stored, const char* words, int bracket) {
    Option option = answer(code, words);
    option.stored = stored;
    // The number is captured by value, since the action outlives this call.
    option.action = [bracket](HostScreen&) { MyGlobals.Income_Brac_UW = bracket; };
    return option;
}

}  // namespace

Choice UnderWr_Edu_Pop_mc_178() {
    return {.name = __func__,
            .text = "Education_UW_txt",
            .value = MyGlobals.Education_UW,
            .options = {
                answer("PGR", "Post Graduate"),
                answer("GR", "Graduate"),
                answer("DIPLOMA", "Diploma"),
                answer("Vocational", "Vocational / IT"),
                answer("TWELTH", "12th"),
                answer("TENTH", "10th"),
                answer("ILL", "Illiterate"),
                answer("OTHERS", "Others"),
            }};
}

// The bracket number counts position, not lakh: L5 is bracket 4. A lower bound belongs to its own
// bracket, so exactly 3 lakh falls in L3, because L2 stops below 3.
Choice UnderWr_Inc_Pop_mc_181() {
    return {.name = __func__,
            .text = "Income_UW_txt",
            .value = MyGlobals.Income_UW,
            .options = {
                incomeBracket("L1", "1 Lac to < 2 Lac", "1 to 2 lakh", 1),
                incomeBracket("L2", "2 Lac to < 3 Lac", "2 to 3 lakh", 2),
                incomeBracket("L3", "3 Lac to < 5 Lac", "3 to 5 lakh", 3),
                incomeBracket("L5", "5 Lac to < 7.5 Lac", "5 to 7.5 lakh", 4),
                incomeBracket("L7", "7.5 Lac to <10 Lac", "7.5 to 10 lakh", 5),
                incomeBracket("L10", "Self 10 Lac to < 15 Lac", "10 to 15 lakh", 6),
                incomeBracket("L15", "15 Lac to < 25 Lac", "15 to 25 lakh", 7),
                incomeBracket("L25", ">= 25 Lac", "From 25 lakh", 8),
            }};
}

Choice UnderWr_Occ_Pop_mc_180() {
    return {.name = __func__,
            .text = "Occupation_UW_txt",
            .value = MyGlobals.Occupation_UW,
            .options = {
                answer("Sal", "Salaried"),
                answer("Agri", "Agriculture"),
                answer("HWife", "Housewife"),
                answer("Ret", "Retired"),
                answer("Std", "Student"),
                answer("SEmp", "Self Employed"),
                answer("BusOw", "Business Owner"),
                answer("Oth", "Others"),
            }};
}

}  // namespace kavozel
