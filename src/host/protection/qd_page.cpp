#include "host/kit/articles.hpp"
#include "host/kit/wording.hpp"
#include "host/protection/benefit_covers.hpp"
#include "host/protection/pages.hpp"
#include "host/protection/term_plan.hpp"
#include "host/riders/rider_pricing.hpp"
#include "protection/dlvs.hpp"
#include "protection/qd.hpp"
#include "widgets/rider_pick.hpp"

namespace kavozel {
namespace {

// A rider's sum is a share of the life cover, up to a limit.
struct RiderSize {
    double share;
    double most;

    double sum() const { return nearest(smaller(share * MyGlobals.QD_SumAssured, most)); }
    std::string text() const { return percent(share) + " of the life cover, up to " + inWords(most); }
};
constexpr RiderSize accident{0.5, 10000000};
constexpr RiderSize illness{0.1, 2500000};
constexpr RiderSize hospital{0.05, 1000000};

bool hasPackage() { return MyGlobals.RiderWhich != noRider; }

BenefitCovers packageCovers() {
    if (!hasPackage()) return {};
    if (MyGlobals.RiderWhich == accidentPackage) return {accident.sum(), accident.sum()};
    return {accident.sum(), accident.sum(), illness.sum(), hospital.sum()};
}

Article keyFeatures() {
    return {"Key features",
            {levelCoverFeature("18 to 60", "for 30 or 40 years"),
             longPlanPayingFeature(),
             {"Rider packages",
              "Package 1 covers accidental death and disability. Package 2 adds critical illness and "
              "hospital care. Both last as long as the life cover, but not beyond " +
                  ageText(lastRiderAge) + "."}}};
}

Article knowMore() {
    return {"The riders in the packages",
            {{"Accidental death (ADB)", "Pays a further " + accident.text() + "."},
             {"Accidental total and permanent disability (ATPD)", "Pays " + accident.text() + "."},
             {"Critical illness (VX)", "In package 2 only. Pays " + illness.text() + "."},
             {"Hospital care (KRB)", "In package 2 only. Pays " + hospital.text() + "."}}};
}

Quote result() {
    const Cover cover = termCover(MyGlobals.QD_SumAssured);
    const BenefitCovers covers = packageCovers();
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
