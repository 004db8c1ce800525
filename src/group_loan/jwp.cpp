/*
 * Builds the widgets of the group loan plan: its menu, choices, sliders, sum stepper and
 * information panels. They share state through MyGlobals and take their limits from jwp_rules.hpp.
 * Choosing a relation sets the opening shares of both borrowers, and the relation then decides
 * whether moving one share also moves the other. The loan term in turn bounds the policy term, and
 * moving the first borrower's age puts both terms back to the shortest.
 */
#include "group_loan/jwp.hpp"

#include "display/clock.hpp"
#include "group_loan/jwp_rules.hpp"
#include "record/my_globals.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

using jwp::shortestTerm;

// A borrower's share of the loan, in percent.
struct Share {
    const char* text;
    // References into MyGlobals, so copies of a Share still write to the same record fields, and
    // set can be const.
    Real& value;
    Real& thumbX;
    Real& most;

    void set(double percent) const {
        value = percent;
        // Places the thumb in proportion to the percentage: 50 of a `most` of 100 is half the
        // track. `most` must not be zero, and the track length is the default Slider's, so a share
        // slider with a track of its own would need another formula.
        thumbX = Slider().track * percent / most;
    }
};

Share firstShare() {
    return {"JW_PriLoanShare_txt", MyGlobals.JW_PriLoanShare, MyGlobals.JW_PriLoanShareThumbX,
            MyGlobals.PriLS_Max};
}

Share secondShare() {
    return {"JW_SecLoanShare_txt", MyGlobals.JW_SecLoanShare, MyGlobals.JW_SecLoanShareThumbX,
            MyGlobals.PriLS2LI_Max};
}

Action startSharesAt(int percent) {
    return [percent](HostScreen&) {
        for (const Share& share : {firstShare(), secondShare()}) {
            // Must come before set, which divides by `most`. With both limits at 100, "Spouse"
            // opens the two thumbs at the end of the track and "Other than Spouse" opens them in
            // the middle.
            share.most = jwp::wholeLoan;
            share.set(percent);
        }
    };
}

Slider shareSlider(std::string name, const Share& own, const Share& partner) {
    return {.name = std::move(name),
            .range = between(0, own.most),
            .text = own.text,
            .value = own.value,
            .thumbX = own.thumbX,
            .onMove = [partner](HostScreen& host, Drag drag) {
                // The relation is looked up on each move, so a changed choice takes effect at
                // once. When tied, moving one share to 70 sets the other to 30; otherwise the
                // partner's share stays put.
                if (!jwp::sharesTied(MyGlobals.JW_Relation.text())) return;
                partner.set(jwp::wholeLoan - drag.value);
                host.write(partner.text, partner.value);
            }};
}

// The names given here are the ones borrowerAge looks up on each move, so they must change
// together.
void drawAgeAndYear(Element& slider) {
    const double left = slider.rect.width - 4;
    slider.add({left, 0, 50, targetSize}, theme::sliderValue).named("Age_txt");
    slider.add({left + 56, 7, 50, 16}, theme::small, "born");
    slider.add({left + 56, 22, 50, 16}, theme::small).named("Year_txt");
}

Slider borrowerAge(std::string name, Value& age, FieldRef thumbX, Real& birthYear,
                   void (*afterwards)() = nullptr) {
    return {.name = std::move(name),
            .range = between(jwp::youngest, jwp::oldest),
            .value = age,
            .thumbX = thumbX,
            .onMove =
                [&birthYear, afterwards, thisYear = currentYear()](HostScreen&, Drag drag) {
                    drag.slider.child("Age_txt").text = plainText(drag.value);
                    birthYear = thisYear - drag.value;
                    drag.slider.child("Year_txt").text = plainText(birthYear);
                    if (afterwards) afterwards();
                },
            .artwork = drawAgeAndYear};
}

// Thumb position 0 is the start of the track and so matches shortestTerm, the low end of both term
// ranges; value and thumb have to be reset together to agree.
void setTermsBack() {
    MyGlobals.JW_LoanTerm = MyGlobals.JW_PolicyTerm = shortestTerm;
    MyGlobals.JW_LoanTermThumbX = MyGlobals.JW_PolicyTermThumbX = 0;
}

Option relationOption(const char* stem, const jwp::Relation& relation) {
    return optionNamed(stem, std::string(relation.text), startSharesAt(relation.openingShare));
}

Option benefitOption(const jwp::Benefit& benefit) {
    // Zero illnesses adds no suffix: the stems are DeathBenefit, DeathBenefitCI7 and
    // DeathBenefitCI10.
    const std::string stem = "DeathBenefit" + (benefit.illnesses ? "CI" + plainText(benefit.illnesses) : "");
    return optionNamed(stem, std::string(benefit.text));
}

Choice marked(std::string name, std::string text, Value& value, std::vector<Option> options) {
    return {.name = std::move(name),
            .marks = true,
            .text = std::move(text),
            .value = value,
            .options = std::move(options)};
}

}  // namespace

Menu KavoZel_MenuJWP_MC_1027() {
    return {.name = __func__,
            .placedAs = "KavoZel_PopMenuJWP_MC",
            .entries = {{"Home_MC", "HomeClick", "", "Home", "JWT02"},
                        {"JWP_Protection_MC", "JWP_ProtectionClick", "ProtectSolution_Menu_MC", "Protection",
                         "JWT02"},
                        {"LogOut_MC", "LogOutClick", "", "Log out", "Home"}}};
}

Choice PopUpJWCoverage_MC_1044() {
    return marked(__func__, "JW_Coverage_txt", MyGlobals.JW_Coverage,
                  {optionNamed("GroupLoan_Joint", std::string(jwp::jointLife),
                               [](HostScreen& host) { host.hide("Dummy_MC"); }),
                   optionNamed("GroupLoan_Single", std::string(jwp::singleLife),
                               [](HostScreen& host) { host.show("Dummy_MC"); })});
}

Choice PopUpJWRelation_MC_1043() {
    return marked(__func__, "JW_Relation_txt", MyGlobals.JW_Relation,
                  {relationOption("GroupLoan_Spouse", jwp::relations[0]),
                   relationOption("GroupLoan_Other", jwp::relations[1])});
}

Choice PopUpJWTypePlan_MC_1042() {
    return marked(__func__, "JW_TypePlan_txt", MyGlobals.JW_TypePlan,
                  {optionNamed("JW_HL", "Home Loan"), optionNamed("JW_HE", "Home Equity"),
                   optionNamed("JW_BL", "Business Loan"), optionNamed("JW_PL", "Personal Loan"),
                   optionNamed("JW_4W", "4 Wheeler"), optionNamed("JW_2W", "2 Wheeler")});
}

Choice PopUpJW_PlanBenefit_MC_1057() {
    std::vector<Option> options;
    // Follows the order of jwp::benefits, and a row added there gets an option without a change
    // here.
    for (const jwp::Benefit& benefit : jwp::benefits) options.push_back(benefitOption(benefit));
    return marked(__func__, "JW_PlanBenefit_txt", MyGlobals.JW_PlanBenefit, std::move(options));
}

Slider SliderInsuredAgeJWP_mc_1031() {
    return borrowerAge(__func__, MyGlobals.CurrentAge, MyGlobals.CurrentAgeThumbX, MyGlobals.Cli_YY,
                       setTermsBack);
}

Slider SliderInsuredAgeJWP2LI_mc_1045() {
    return borrowerAge(__func__, MyGlobals.CurrentAge2LI, MyGlobals.CurrentAge2LIThumbX, MyGlobals.Cli2LI_YY);
}

Slider SliderGroupLoanPriShare_MC_1047() { return shareSlider(__func__, firstShare(), secondShare()); }

Slider SliderGroupLoanSecShare_MC_1056() { return shareSlider(__func__, secondShare(), firstShare()); }

Slider SliderGroupLoanTerm_MC_1054() {
    return {.name = __func__,
            .range = between(shortestTerm, MyGlobals.JW_MAX_PT),
            .text = "JW_LoanTerm_txt",
            .value = MyGlobals.JW_LoanTerm,
            .thumbX = MyGlobals.JW_LoanTermThumbX};
}

Slider SliderGroupPolicyTerm_MC_1055() {
    return {.name = __func__,
            .range = between(shortestTerm, MyGlobals.JW_LoanTerm),
            .text = "JW_PolicyTerm_txt",
            .value = MyGlobals.JW_PolicyTerm,
            .thumbX = MyGlobals.JW_PolicyTermThumbX};
}

Stepper Stepper_JWSumAssured_MC_1051() {
    // Step and floor are both 10000, so the first step up from the least sum gives 20000. No
    // ceiling is set here.
    return {.name = __func__, .text = "JW_SumAssured_txt", .step = 10000, .floor = jwp::leastSum};
}

Info JWP_DisclaimerPop_MC_1062() {
    return {__func__, "JWP_DiscClose_MC", numberedPages("JWP_Disc", "Disc", 3)};
}

Info JWP_KeyFeaturesPop_MC_1029() { return {__func__, "JWP_KeyClose_MC"}; }

Info JWP_TermsPop_MC_1067() { return {__func__, "JWP_TermsClose_MC"}; }

}  // namespace kavozel
