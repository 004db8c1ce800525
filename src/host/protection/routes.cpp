#include "host/routes.hpp"

#include "host/protection/pages.hpp"

namespace kavozel {

Routes protectionRoutes() {
    return {
        {"QN", "Master03", "Tovra term plan", "Level life cover for a chosen term or up to age 85.", qnPage},
        {"QNP", "Master03", "Tovra Plus term plan",
         "Life cover for up to 40 years, with or without the premiums back.", qnpPage},
        {"KVT", "Master03", "KVT Life & Life Plus",
         "Life cover, plain or with premiums returned, with an income, or for a loan.", kvtPage},
        {"KVT_Wellness", "Master03", "Zestara wellness term plan",
         "Life cover or cover with an income, and the wellness riders.", kvtWellnessPage},
        {"KVT_WholeLife", "Master03", "KVT Life & Life Plus (HL)",
         "For entry ages up to 55, paying until age 60 buys cover up to age 100.", kvtWholeLifePage},
        {"KVT_POS", "POS", "KVT Life & Life Plus",
         "Life cover for entry ages up to 55, with accident and health riders.", kvtPosPage},
        {"HMW", "Master03", "Nimbe Orlin Poma", "Life cover for short or long terms that end by age 70.",
         hmwPage},
        {"DLV", "Master03", "Durrant Apex", "Life cover up to age 85, paid for over as many years as suit.",
         dlvPage},
        {"DLVS", "Master03", "Life Anchor term plan",
         "Single, limited or regular pay, with or without the premiums back.", dlvsPage},
        {"eXW", "Master03", "Long-life term plan",
         "Life cover for up to 40 years that can last until age 100.", exwPage},
        {"QD", "Master03", "Velde Tovrak", "Life cover for 30 or 40 years, with a choice of rider packages.",
         qdPage},
        {"BHQ", "Master03", "Quenby Shield", "The premium for a chosen cover over 30 or 40 years.", bhqPage},
        {"BHQP", "Master03", "Quenby Shield by premium",
         "The cover that a large premium buys for 30 or 40 years.", bhqpPage},
        {"Rapt", "Master03", "KVT Trinket (Rapid Protect)",
         "Life, accident, illness and hospital cover in one package.", rapidProtectPage},
        {.label = "Recommendation",
         .parent = "ProtectionNeed",
         .title = "Recommendation",
         .form = recommendationPage,
         .inherits = MyGlobals.Protection_GAP},
    };
}

}  // namespace kavozel
