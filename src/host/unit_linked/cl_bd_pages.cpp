/*
 * Builds the pages of two unit-linked plans through one shared function, to which each passes its
 * wording, its list of premium-paying terms and its policy term. The adviser picks how to pay, and
 * the policy term is then stored by the page and shown as a plain reading.
 */
#include "host/kit/wording.hpp"
#include "host/unit_linked/fund_tab.hpp"
#include "host/unit_linked/pages.hpp"
#include "host/unit_linked/policy.hpp"
#include "unit_linked/plans.hpp"
#include "widgets/pay_option.hpp"

namespace kavozel {
namespace {

// The policy term of these two plans is not the adviser's to choose.
void fixedTermPage(Form& form, Info keyFeatures, std::string terms, Choice picker, Quantity policyTerm) {
    // The term is called, not copied as a number, so that a function is worked out afresh each
    // time. Both payment operations share this step, so a switch in either direction stores the
    // policy term again, and a single payment also sets the paying term.
    const auto fitTerms = [policyTerm = std::move(policyTerm)] {
        if (paysOnce()) storeSinglePay(MyGlobals.CL_PPT);
        MyGlobals.PolicyTerm = policyTerm();
    };
    form.on(Operation::CL_SinglePay_Select, fitTerms);
    form.on(Operation::CL_LimitedPay_Select, fitTerms);

    beginUnitLinkedPlan(
        form, std::move(keyFeatures),
        {{"Terms", "Entry ages are " + fromTo(ulip::youngestAdult, ulip::oldest) + ". " + std::move(terms)}},
        adultAgeSlider());
    form.choice("Payment option", PopUpPremPayOpt_CL_BD_MC_979()).opens(limitedPay);
    // A single payment leaves no paying term to choose, so the list is covered while paysOnce()
    // holds.
    form.choice("Premium-paying term", std::move(picker)).opens("10 Pay").coveredBy("", paysOnce);
    form.term("Policy term", "PolicyTerm_txt", [] { return MyGlobals.PolicyTerm; });
    addPremiumAndMultiple(form);
    addFundTabAndSell(form);
}

}  // namespace

void clPage(Form& form) {
    // This policy runs up to a fixed age, so its term is a function of the customer's age: a
    // customer one year older gets a term one year shorter. bdPage() passes a fixed number of
    // years in the same place.
    fixedTermPage(form, CL_KeyFeaturesPop_MC_978(),
                  "The policy lasts " + upToAge(ulip::lastMaturityAge) + ". Premiums are paid once, or for " +
                      listOf(ulip::corvalisTerms) + " years.",
                  PopUp_CL_PPT_SP_LP_mc_980(), [] { return ulip::lastMaturityAge - MyGlobals.CurrentAge; });
}

void bdPage(Form& form) {
    fixedTermPage(form, BD_KeyFeaturesPop_MC_984(),
                  "The policy lasts " + years(ulip::brisoldeTerm) + ". Premiums are paid once, or for " +
                      listOf(ulip::brisoldeTerms) + " years.",
                  PopUp_BD_PPT_SP_LP_mc_985(), ulip::brisoldeTerm);
}

}  // namespace kavozel
