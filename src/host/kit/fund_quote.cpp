/*
 * Prices a fund with its riders by projecting it at each assumed rate. The quote carries the final
 * values and a function that draws up the year-by-year illustration on demand; a fund that runs
 * out at one of the rates gets an obstacle in place of both.
 */
#include "host/kit/fund_quote.hpp"

#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

Illustration fundIllustration(const Fund& fund, const Riders& riders, const std::string& caption) {
    Flows premiums;
    addPremium(premiums, fund.premium, fund.payingTerm);
    // Brings the premiums to one entry for each policy year, so a term of 10 gives 10 entries even
    // if premiums are paid for only 5.
    premiums.resize(fund.policyTerm);

    Illustration shown{caption, {}, fund.lives.age(), premiumColumns(premiums, riders)};
    for (const AssumedRate& assumed : assumedRates) {
        const Projection projection = project(fund, assumed.rate);
        shown.figures.push_back({projection.finalValue(), assumed.note(), assumed.tone});
        shown.columns.push_back(
            {"On death", yearly(projection.flows, &Year::onDeath), assumed.heading(), assumed.tone});
        shown.columns.push_back({"Fund value", projection.values, assumed.heading(), assumed.tone});
        shown.curves.push_back({"Fund at " + percent(assumed.rate), projection.values, assumed.tone});
    }
    shown.curves.push_back(premiumsPaid(premiums, riders));
    shown.footnote = assumedRatesFootnote();
    return shown;
}

}  // namespace

Quote fundQuote(const Fund& fund, const Riders& riders) {
    // A premium of 50,000 paid for 5 years gives 250,000, to which the riders' own premiums over
    // all their years are added.
    const double allPremiums = fund.premium * fund.payingTerm + total(riders.flows, &Year::premium);
    Quote quote{.caption = "Fund value after " + years(fund.policyTerm),
                .lines = {{premiumCaption(fund.payingTerm), rupees(fund.premium + riders.premium())}},
                .sale = {fund.premium, fund.payingTerm, fund.policyTerm}};
    if (riders.premium() > 0) quote.lines.push_back({"Of it, rider premium", rupees(riders.premium())});
    quote.lines.insert(quote.lines.end(), riders.lines.begin(), riders.lines.end());
    quote.lines.push_back({"Total premiums", rupees(allPremiums)});
    quote.lines.push_back({"Life cover", rupees(fund.cover)});
    quote.lines.push_back({"Matures at", ageText(fund.lives.age() + fund.policyTerm)});
    quote.lines.push_back({"Fund charge", percent(fund.charge) + " a year"});

    for (const AssumedRate& assumed : assumedRates) {
        const Projection projection = project(fund, assumed.rate);
        if (projection.runsOutIn > 0) {
            // An earlier rate may already have added its figure, so the list is emptied. Returning
            // here also leaves the illustration unset, which is how Form::sell() knows to disable
            // the button that leads to it.
            quote.figures.clear();
            quote.obstacle = "At " + percent(assumed.rate) + " a year the fund runs out in year " +
                             plainText(projection.runsOutIn) +
                             ". It needs a higher premium, less cover or a shorter term.";
            return quote;
        }
        quote.figures.push_back(
            {projection.finalValue(), assumed.note() + ",<br>not guaranteed", assumed.tone});
    }
    // Everything is captured by copy, because the function is called after the arguments and this
    // local quote are gone.
    quote.illustration = [fund, riders, caption = quote.caption] {
        return fundIllustration(fund, riders, caption);
    };
    return quote;
}

}  // namespace kavozel
