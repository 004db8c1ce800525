/*
 * Builds the table of protection pages, pairing a label, a parent, a title and a short description
 * with the function that fills the page's form. Limits quoted in the descriptions come from the
 * plans' rule headers or from wording shared by the term plans, so a changed rule changes the text
 * too. The page functions are handed over, not called, so building the table sets up no form.
 */
#include "host/routes.hpp"

#include "host/kit/wording.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "protection/dlv_rules.hpp"
#include "protection/exw_rules.hpp"
#include "protection/hmw_rules.hpp"
#include "protection/kvt_rules.hpp"
#include "protection/qn_rules.hpp"
#include "protection/qnp_rules.hpp"

namespace kavozel {

// Labels tell routes apart where titles do not: KVT and KVT_POS carry the same title under
// different parents.
Routes protectionRoutes() {
    // The positional entries run label, parent, title, description, page. The last entry names its
    // members, which lets it leave the description out and set inherits. For KVT_WholeLife the
    // highest entry age is a difference that leaves room for the fewest premiums: paying until 60
    // with at least 5 premiums would, for instance, give 55.
    return {
        {"QN", "Master03", "Tovra term plan",
         "Level life cover for a chosen term or " + upToAge(qn::coverEndAge) + ".", qnPage},
        {"QNP", "Master03", "Tovra Plus term plan",
         "Life cover for up to " + years(qnp::longestTerm) + ", with or without the premiums back.", qnpPage},
        {"KVT", "Master03", "KVT Life & Life Plus",
         "Life cover, plain or with premiums returned, with an income, or for a loan.", kvtPage},
        {"KVT_Wellness", "Master03", "Zestara wellness term plan",
         "Life cover or cover with an income, and the wellness riders.", kvtWellnessPage},
        {"KVT_WholeLife", "Master03", "KVT Life & Life Plus (HL)",
         "For entry ages up to " + plainText(kvt::payUntilAge - kvt::fewestPremiumsUntilAge) +
             ", paying until " + ageText(kvt::payUntilAge) + " buys cover " + upToAge(kvt::wholeLifeAge) +
             ".",
         kvtWholeLifePage},
        {"KVT_POS", "POS", "KVT Life & Life Plus",
         "Life cover for entry ages up to " + plainText(kvt::oldestAtPointOfSale) +
             ", with accident and health riders.",
         kvtPosPage},
        {"HMW", "Master03", "Nimbe Orlin Poma",
         "Life cover for short or long terms that end by " + ageText(hmw::coverEndAge) + ".", hmwPage},
        {"DLV", "Master03", "Durrant Apex",
         "Life cover " + upToAge(dlv::coverEndAge) + ", paid for over as many years as suit.", dlvPage},
        {"DLVS", "Master03", "Life Anchor term plan",
         "Single, limited or regular pay, with or without the premiums back.", dlvsPage},
        {"eXW", "Master03", "Long-life term plan",
         "Life cover for up to " + years(exw::longestTerm) + " that can last until " +
             ageText(exw::coverEndAge) + ".",
         exwPage},
        {"QD", "Master03", "Velde Tovrak",
         "Life cover for " + longPolicyTermsText() + ", with a choice of rider packages.", qdPage},
        {"BHQ", "Master03", "Quenby Shield",
         "The premium for a chosen cover over " + longPolicyTermsText() + ".", bhqPage},
        {"BHQP", "Master03", "Quenby Shield by premium",
         "The cover that a large premium buys for " + longPolicyTermsText() + ".", bhqpPage},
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
