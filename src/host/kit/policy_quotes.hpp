#pragma once

#include "host/kit/quote.hpp"
#include "pricing/cover.hpp"
#include "pricing/savings.hpp"

// The results and illustrations of the policy shapes that many plans share.
namespace kavozel {

// What a plan's riders add to it: their premiums, and what they pay on any death, year by year.
struct Riders {
    Flows flows;
    std::vector<Line> lines;
    std::string benefits;           // what they pay, in the words of the illustration
    std::string name = "Rider";     // heads their premium's column, as "Rider premium"
    std::string baseName = "Base";  // and the plan's own, beside it
    // What pays on death beside the plan, as the card names the two covers together: "With riders".
    std::string withWhat = "riders";

    void add(double premium, int payingTerm);
    // A lump sum on death in each of the first `years`, beside the plan's own cover.
    void addDeathCover(double sum, int years);
    double premium() const { return flows.empty() ? 0 : flows.front().premium; }
    double deathCover() const { return flows.empty() ? 0 : flows.front().onDeath; }
};

// The amount that the adviser did not enter.
enum class Headline { premium, cover };

Quote coverQuote(const CoverPolicy& policy, const Riders& riders, Headline headline = Headline::premium);
// For a plan that offers no riders, and so has no premium to split.
Quote coverQuote(const CoverPolicy& policy);

struct SavingsView {
    bool fromGoal = false;  // the adviser entered the benefit, so the premium is the headline
    bool accumulatesBonus = false;
    Riders riders;
};

Quote savingsQuote(const SavingsPolicy& policy, const SavingsView& view = {});

// What a survivor gets beyond the guarantee in each year, if the money earns an assumed rate.
struct Upside {
    std::string name;
    std::function<std::vector<double>(double rate)> paidAt;  // none where all is guaranteed
};

// The years of a policy that pays out to a survivor, under the caption and figures of its quote.
Illustration payoutIllustration(const Quote& quote, int age, const Flows& flows, const Riders& riders,
                                const Upside& upside = {});

// The building blocks of an illustration.
std::vector<double> yearly(const Flows& flows, double Year::*flow);
std::vector<double> runningTotal(std::vector<double> values);
std::vector<Column> premiumColumns(const Flows& flows, const Riders& riders = {});
Curve premiumsPaid(Flows flows, const Riders& riders = {});

// The two illustration rates, which always go together.
struct AssumedRate {
    double rate;
    Tone tone;

    std::string note() const;     // "at 4% a year"
    std::string heading() const;  // "At 4%, not guaranteed"
};
inline constexpr AssumedRate assumedRates[] = {{basis::lowRate, Tone::blue}, {basis::highRate, Tone::green}};
std::string assumedRatesFootnote();

}  // namespace kavozel
