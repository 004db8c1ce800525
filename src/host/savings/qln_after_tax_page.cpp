/*
 * Works out what a policyholder receives year by year once bonuses and deposit interest are taxed,
 * and draws it as an illustration. The policy and the way its bonus is paid come from the QLN
 * page's own functions, so both pages describe the same state. Each assumed rate adds two columns,
 * a curve and a figure through addAfterTax().
 */
#include "host/kit/illustration_view.hpp"
#include "host/kit/policy_quotes.hpp"
#include "host/kit/wording.hpp"
#include "host/savings/pages.hpp"

namespace kavozel {
namespace {

// Each bonus is taxed and then deposited until maturity. The deposit pays its interest out, taxed too. What
// is kept of each is paid, so it is whole rupees, and the deposit holds the bonuses as kept.
void addAfterTax(Illustration& shown, const SavingsPolicy& policy, const AssumedRate& assumed) {
    // Tax_Sec_37 is held in percent, so a rate of 20 keeps 1 - 0.2 = 0.8 of each amount.
    const double kept = 1 - MyGlobals.Tax_Sec_37 / 100;
    Column bonus{"Bonus", bonuses(policy, assumed.rate, !qlnPaysBonusOut()), assumed.heading(), assumed.tone};
    Column interest{"Interest", {}, assumed.heading(), assumed.tone};
    std::vector<double> received = yearly(policy.flows, &Year::onSurvival);
    double deposit = 0;
    for (std::size_t year = 0; year < received.size(); ++year) {
        // Interest is taken before the year's bonus goes in, so a bonus first earns in the
        // following year. Interest never joins the deposit, which is what makes it simple
        // interest. With tax at 20 and interest at 5, a bonus of 1,000 leaves 800, and a year
        // later that earns 800 * 0.05 * 0.8 = 32.
        interest.values.push_back(nearest(deposit * MyGlobals.Interest_Rate / 100 * kept));
        deposit += bonus.values[year] = nearest(bonus.values[year] * kept);
        received[year] += bonus.values[year] + interest.values[year];
    }
    shown.columns.insert(shown.columns.end(), {bonus, interest});
    shown.curves.push_back({"Received at " + percent(assumed.rate), runningTotal(received), assumed.tone});
    // Reads the last point of the curve just added, the total received by the end of the term, so
    // the curve has to go in first.
    shown.figures.push_back({shown.curves.back().values.back(), assumed.note(), assumed.tone});
}

}  // namespace

Illustration qlnAfterTax() {
    const SavingsPolicy policy = qlnPolicy();
    Illustration shown{.caption = "Received in all, after tax",
                       .age = policy.terms.lives.age(),
                       .columns = premiumColumns(policy.flows)};
    shown.columns.push_back({"At maturity", yearly(policy.flows, &Year::onSurvival), "Guaranteed"});
    for (const AssumedRate& assumed : assumedRates) addAfterTax(shown, policy, assumed);
    shown.curves.push_back(premiumsPaid(policy.flows));
    const std::string tax = percent(MyGlobals.Tax_Sec_37 / 100);
    shown.footnote = qlnPaysBonusOut()
                         ? "Each bonus is taxed at " + tax + ", then deposited until maturity at " +
                               percent(MyGlobals.Interest_Rate / 100) +
                               " simple interest, which is taxed likewise."
                         : "The accumulated bonus is taxed at " + tax +
                               ". It is paid at maturity, so it earns no deposit interest.";
    shown.footnote += " No tax is taken from the maturity sum. " + assumedRatesFootnote();
    return shown;
}

void qlnAfterTaxPage(Page& page) { drawIllustration(page, qlnAfterTax()); }

}  // namespace kavozel
