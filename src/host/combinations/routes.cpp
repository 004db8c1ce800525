/*
 * Lists the combinations on offer, each with its code, the screen name, a title, a one-sentence
 * description and the function that builds its page. The functions are only stored here, so making
 * the table builds no page. The last entry takes its closing age from elr::lastIncomeAge, so that
 * text follows the constant, while the other descriptions are fixed.
 */
#include "host/routes.hpp"

#include "combinations/elr.hpp"
#include "host/combinations/pages.hpp"
#include "host/kit/wording.hpp"

namespace kavozel {

Routes combinationRoutes() {
    return {
        {"ZYS", "ComboMain", "Income solution", "Two to five income policies, each with terms of its own.",
         zysPage},
        {"WVS", "ComboMain", "Income and capital combo",
         "A guaranteed income, and the whole budget paid back.", wvsPage},
        {"TRN", "ComboMain", "Tarrant Combo", "Growth in a fund, and the whole budget paid back.", trnPage},
        {"FNW", "ComboMain", "Fenwick Combo",
         "An income and a lump sum with bonuses, for a child or an adult.", fnwPage},
        {"PXS", "ComboMain", "Guarantee and growth combo",
         "Five premiums, shared between a guarantee and a fund.", pxsPage},
        {"JKS", "ComboMain", "Income and cover combo", "A long guaranteed income, with term cover beside it.",
         jksPage},
        {"ELR", "ComboMain", "Ellery Combo",
         "Two policies that take turns to pay one income " + upToAge(elr::lastIncomeAge) + ".", elrPage},
    };
}

}  // namespace kavozel
