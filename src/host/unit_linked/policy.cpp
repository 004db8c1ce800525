/*
 * Builds what the unit-linked plans' pages share, and prices the policy that their controls leave
 * in MyGlobals. A page starts with the header and the age, and adds the premium and the multiple,
 * whose limits follow the age and the way of paying. The quote then reads the record, stores the
 * life cover in it, and dresses the general fund quote with the plan's own lines and footnote.
 */
#include "host/unit_linked/policy.hpp"

#include <cmath>

#include "host/kit/articles.hpp"
#include "host/kit/fund_quote.hpp"
#include "host/kit/wording.hpp"
#include "host/unit_linked/pages.hpp"
#include "unit_linked/plans.hpp"
#include "widgets/age_slider.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

// Only the upper limit falls with age, and lastAgeOfFullCover itself still has the higher one.
void setMultipleRange() {
    const ulip::Multiples& multiples = paysOnce() ? ulip::singleMultiples : ulip::annualMultiples;
    MyGlobals.DBMultiple_Min = multiples.least;
    MyGlobals.DBMultiple_Max =
        MyGlobals.CurrentAge <= ulip::lastAgeOfFullCover ? multiples.most : multiples.mostWhenOlder;
}

std::vector<Section> sharedFeatures() {
    return {{"Life cover",
             "Death pays the larger of the life cover and the fund. The cost of the cover is taken from the "
             "fund each year. The cover is " +
                 fromTo(ulip::annualMultiples.least, ulip::annualMultiples.most) + " annual premiums, or " +
                 fromTo(ulip::singleMultiples.least, ulip::singleMultiples.most) +
                 " times a single premium. Above " + ageText(ulip::lastAgeOfFullCover) + " the most is " +
                 plainText(ulip::annualMultiples.mostWhenOlder) + " annual premiums, or " +
                 plainText(ulip::singleMultiples.mostWhenOlder) + " times a single one."},
            {"Funds", "Each premium, less " + percent(basis::savingsExpenses) +
                          " for expenses, goes into one of eleven funds or is spread over fifteen. Each fund "
                          "takes a yearly charge, and its value is not guaranteed."}};
}

// The pop-up has three pages, and what is said of the assumed returns must be one of them.
Article fundDisclaimer() {
    // The swap brings the fourth section into third place, within the three pages, so disclaimer()
    // must give at least four.
    Article article = disclaimer();
    std::swap(article.sections[2], article.sections[3]);
    return article;
}

}  // namespace

void beginUnitLinkedPlan(Form& form, Info keyFeatures, std::vector<Section> ownFeatures, Slider age) {
    // The shared sections follow the plan's own, and must be in before the lambda below copies the
    // list.
    for (Section& section : sharedFeatures()) ownFeatures.push_back(std::move(section));
    form.link("Fund allocation", allocationLabel);
    form.info("Key features", std::move(keyFeatures), [ownFeatures] {
        return Article{"Key features", ownFeatures};
    });
    form.info("Disclaimer", DisclaimerPop_CL_MC_981(), fundDisclaimer);

    MyGlobals.Max_Age = ulip::oldest;
    form.tab("Policy");
    form.slider("Entry age", std::move(age)).opens(customerAge());
}

Slider adultAgeSlider() { return hostAgeSlider(ulip::youngestAdult, MyGlobals.Max_Age); }

// Goes by the chosen option's text, so a PPT2 of 1 is not what makes it true.
bool paysOnce() { return MyGlobals.PlanOption == singlePay; }

// The premium's caption and the quote read the number, so it is set along with the text.
void storeSinglePay(Value& termText) {
    termText = singlePay;
    MyGlobals.PPT2 = 1;
}

void addPremiumAndMultiple(Form& form) {
    form.stepper([] { return premiumCaption(whole(MyGlobals.PPT2)); }, Stepper_CV_Premium_MC_975())
        .opens(100000)
        .into(MyGlobals.Premium);
    // The limits depend on choices made on the page, so a rule works them out instead of the
    // slider being built with them.
    form.rule(setMultipleRange);
    form.slider("Death-benefit multiple", DB_Multiple_MC_973()).opens(10).unit("times");
}

Quote unitLinkedQuote(double charge, const std::string& funds) {
    // Only CV has a sum assured of its own.
    const double multiple = nearest(MyGlobals.DBMultiple * MyGlobals.Premium);
    // fmax passes over a NaN, which is what CV_SA holds where the plan has no sum assured of its
    // own. A multiple of 10 on 100000 gives a cover of 1000000, and a CV_SA of 1200000 would raise
    // it to that.
    MyGlobals.ULIP_BSA = std::fmax(multiple, MyGlobals.CV_SA);
    Quote quote = fundQuote({.lives = whole(MyGlobals.CurrentAge),
                             .payingTerm = whole(MyGlobals.PPT2),
                             .policyTerm = whole(MyGlobals.PolicyTerm),
                             .premium = MyGlobals.Premium,
                             .cover = MyGlobals.ULIP_BSA,
                             .charge = charge});
    if (!std::isnan(MyGlobals.CV_SA)) {
        // The two amounts go just above the life cover, which is the larger of them. Without a
        // line of that label they would go at the end.
        const auto cover = std::ranges::find(quote.lines, "Life cover", &Line::label);
        // The multiple as its slider writes it, to one decimal.
        quote.lines.insert(cover,
                           {{withDecimals(MyGlobals.DBMultiple, 1) + " times the premium", rupees(multiple)},
                            {"Sum assured", rupees(MyGlobals.CV_SA)}});
    }
    if (quote.illustration) {
        // The old function is moved into the wrapper before the assignment, so the wrapper calls
        // that and not itself. The sentence is built now, so `funds` need not outlive this call.
        quote.illustration = [illustrated = std::move(quote.illustration),
                              invested = "Invested " + funds + ", at a fund charge of " + percent(charge) +
                                         " a year. "] {
            Illustration shown = illustrated();
            shown.footnote.insert(0, invested);
            return shown;
        };
    }
    return quote;
}

}  // namespace kavozel
