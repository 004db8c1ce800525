/*
 * Gives the term-plan pages their shared inputs, rider limits and wording. The inputs and the
 * pricing meet in the MyGlobals record: rows and rules keep the paying term in step with the way
 * of paying, and termCover reads the terms back from there. Rider terms are derived from that
 * cover, for the life-cover pop-up and for the notice that a rider ends early.
 */
#include "host/protection/term_plan.hpp"

#include "host/kit/wording.hpp"
#include "host/riders/rider_pricing.hpp"
#include "protection/long_term_panels.hpp"
#include "protection/term_plan_panels.hpp"

namespace kavozel {
namespace {

constexpr const char* payingTermLabel = "Premium-paying term";

std::string termsText(const Cover& cover) {
    return plainText(cover.payingTerm) + " and " + years(cover.policyTerm);
}

}  // namespace

Cover termCover(double sum) {
    return {whole(MyGlobals.CurrentAge), whole(MyGlobals.PPT2), whole(MyGlobals.PolicyTerm), sum};
}

// The cover is a copy, so the policy's own terms stay as they are. The age must be below lastAge
// for a term to be left.
Cover riderTerms(Cover cover, int lastAge) {
    cover.policyTerm = std::min(cover.policyTerm, lastAge - cover.lives.age());
    // Uses the policy term as just shortened, so this line must come second. At age 50 with a last
    // age of 70, 25 paying years and 30 of cover become 20 and 20.
    cover.payingTerm = std::min(cover.payingTerm, cover.policyTerm);
    return cover;
}

std::string riderEndNotice(double policyTerm, int lastAge) {
    // Ending exactly at lastAge is not early: from age 40 with a last age of 70, 30 years give no
    // notice and 31 do.
    if (MyGlobals.CurrentAge + policyTerm <= lastAge) return "";
    return "Rider cover ends at " + ageText(lastAge) + ", before the policy does.";
}

void followPolicyTerm(Form& form, Condition regular) {
    form.rule([] { MyGlobals.PPT2 = MyGlobals.PolicyTerm; }).when(std::move(regular));
}

Row& addSinglePayTerm(Form& form) {
    Row& row = form.term(payingTermLabel, "PPT_txt", 1);
    // Stores what the row shows, for as long as the row is in use.
    form.rule([&row] {
        // The caller adds the row's conditions after this rule is made, so the rule asks the row
        // itself. Without the test it would force one year under the other ways of paying too.
        if (row.live()) MyGlobals.PPT2 = 1;
    });
    return row;
}

void addPayInputs(Form& form, const PayInputs& inputs) {
    form.choice("Payment option", inputs.option).opens(limitedPay);
    Row& single = addSinglePayTerm(form);
    ChoiceRow& limited = form.choice(payingTermLabel, inputs.limited).opens(10).unit("years");
    if (inputs.limitedFits) limited.provided(inputs.limitedFits);
    if (inputs.limitedGone) limited.saysWhenDropped("errorMsg_txt", inputs.limitedGone);
    Row& regular = form.slider(payingTermLabel, inputs.regular).opens(openingPolicyTerm);

    // The form keeps this pointer because the handlers and conditions below use it after this
    // function has returned. It starts at the limited row, to match the option's opening value.
    Row*& selected = form.keep<Row*>(&limited);
    for (Row* row : std::initializer_list<Row*>{&single, &limited, &regular}) {
        row->when([&selected, row] { return selected == row; });
        if (!inputs.unitField.empty()) row->aside(inputs.unitField);
    }
    form.on(inputs.operations.single, [&] { selected = &single; });
    form.on(inputs.operations.limited, [&] { selected = &limited; });
    form.on(inputs.operations.regular,
            [&, shortest = inputs.shortestRegular, longest = inputs.longestRegular] {
                // The longest term is asked for at each selection, so it follows what has changed
                // since the page was built.
                selected = &regular;
                MyGlobals.MinPPT = shortest;
                MyGlobals.MaxPPT = longest();
            });
}

void addLifeCoverPopup(Form& form, Dialog dialog, Condition hasRider) {
    Popup& popup = form.place(std::move(dialog));
    popup.onOpen = [hasRider = std::move(hasRider)](Element& panel) {
        // The sum is 0 because just the terms are read from this cover.
        const Cover base = termCover(0);
        panel.child("PPTPT_txt").text = termsText(base);
        panel.child("RiderPPTPT_txt").text =
            hasRider() ? termsText(riderTerms(base, lastRiderAge)) : "No rider";
    };
    form.header("Life cover", popup);
}

void warnOfRiderEnd(Form& form, Condition hasRider) {
    form.warn("errorMsg_txt", std::move(hasRider),
              [] { return riderEndNotice(MyGlobals.PolicyTerm, lastRiderAge); });
}

Section levelCoverFeature(const std::string& entryAges, const std::string& lasts) {
    return {"Level life cover", "A sum assured of " + inWords(smallestTermCover) +
                                    " or more, paid on death within the policy term. Entry ages are " +
                                    entryAges + ", and cover can last " + lasts + "."};
}

Section longPlanPayingFeature() {
    return {"Paying", "For " + listOf(limitedPayingTerms) +
                          " years, or throughout the term. Nothing is paid back at the end."};
}

std::string longPolicyTermsText() {
    return plainText(shorterLongTerm) + " or " + plainText(longerLongTerm) + " years";
}

Section whatTermCoverPays() {
    return {"What does the plan pay?", "The sum assured, if the life assured dies within the policy term."};
}

}  // namespace kavozel
