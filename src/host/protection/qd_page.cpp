/*
 * Builds the QD form, level life cover with an optional rider package, and prices it. The
 * package's sums are never typed in: they are derived from the sum assured whenever the quote is
 * made. hasPackage is the one test of whether a package is picked, shared by the sums, the life
 * cover popup, the readout and the warning on the riders' end.
 */
#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/benefit_covers.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "host/riders/rider_pricing.hpp"
#include "protection/dlvs.hpp"
#include "protection/qd.hpp"
#include "protection/qd_rules.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

using namespace qd;

// The cap comes before the rounding. With a share of 0.5 and a cap of 3,000,000, a life cover of
// 4,000,000 gives 2,000,000, while 10,000,000 gives 3,000,000 instead of 5,000,000.
double sumOf(const RiderSize& rider) {
    return nearest(smaller(rider.share * MyGlobals.QD_SumAssured, rider.most));
}
// Works from the same RiderSize as sumOf, so a new share or cap changes the popup's words and the
// quoted sums together.
std::string textOf(const RiderSize& rider) {
    return percent(rider.share) + " of the life cover, up to " + inWords(rider.most);
}

bool hasPackage() { return MyGlobals.RiderWhich != noRider; }

// The sums go in by position, so their order must match the members of BenefitCovers. The accident
// sum stands twice, for death and for disability. Any pick other than noRider and accidentPackage
// counts as the fuller package.
BenefitCovers packageCovers() {
    if (!hasPackage()) return {};
    if (MyGlobals.RiderWhich == accidentPackage) return {sumOf(accident), sumOf(accident)};
    return {sumOf(accident), sumOf(accident), sumOf(illness), sumOf(hospital)};
}

Article keyFeatures() {
    return {"Key features",
            {levelCoverFeature(fromTo(youngest, oldest), "for " + longPolicyTermsText()),
             longPlanPayingFeature(),
             {"Rider packages",
              "Package 1 covers accidental death and disability. Package 2 adds critical illness and "
              "hospital care. Both last as long as the life cover, but not beyond " +
                  ageText(lastRiderAge) + "."}}};
}

Article knowMore() {
    return {"The riders in the packages",
            {{"Accidental death (ADB)", "Pays a further " + textOf(accident) + "."},
             {"Accidental total and permanent disability (ATPD)", "Pays " + textOf(accident) + "."},
             {"Critical illness (VXR)", "In package 2 only. Pays " + textOf(illness) + "."},
             {"Hospital care (KRB)", "In package 2 only. Pays " + textOf(hospital) + "."}}};
}

Quote result() {
    const Cover cover = termCover(MyGlobals.QD_SumAssured);
    const BenefitCovers covers = packageCovers();
    // Written on each quote, so the total of a package that has since been dropped or changed
    // doesn't stay in the record. The same covers then go into the quote, which keeps the two in
    // step.
    MyGlobals.TTI_RSA = covers.total();
    return coverQuote(price(cover), covers.on(cover));
}

}  // namespace

void qdPage(Form& form) {
    form.info("Key features", QD_KeyFeaturesPop_MC_458(), keyFeatures);
    addLifeCoverPopup(form, QDII_LifeCoverSA_mc_473(), hasPackage);
    form.info("Disclaimer", QelvinIII_DisclaimerPop_MC_495(), disclaimer);
    form.info("Terms", QelvinTermsPop_MC_497(), termsOfUse);

    form.slider("Entry age", SliderInsuredAgeQelvik_mc_459()).opens(customerAge());
    form.choice("Policy term", PopUpQD_PT_mc_465()).unit("years");
    form.choice("Premium-paying term", PopUpQD_PPT_mc_464()).opens("10 Pay");
    form.stepper("Sum assured", Stepper_DLVSSumAssured_MC_380())
        .opens(openingCover)
        .into(MyGlobals.QD_SumAssured);
    form.choice("Rider package", Qelvin_PopUpRider_mc_466())
        .opens(noRider)
        .tip(form.place(QD_KnowMorePop_MC_461(), knowMore));
    form.readout("Riders included", "RiderWhich2_txt").when(hasPackage);
    warnOfRiderEnd(form, hasPackage);
    form.sell(result);
}

}  // namespace kavozel
