#include "host/protection/term_plan.hpp"

#include "host/kit/wording.hpp"

namespace kavozel {
namespace {

constexpr const char* payingTermLabel = "Premium-paying term";

}  // namespace

Cover termCover(double sum) {
    return {whole(MyGlobals.CurrentAge), whole(MyGlobals.PPT2), whole(MyGlobals.PolicyTerm), sum};
}

void followPolicyTerm(Form& form, Condition regular) {
    form.rule([] { MyGlobals.PPT2 = MyGlobals.PolicyTerm; }).when(std::move(regular));
}

Row& addSinglePayTerm(Form& form) {
    return form.readout(payingTermLabel, "PPT_txt", [] { return MyGlobals.PPT2 = 1; }).unit("year");
}

void addPayInputs(Form& form, const PayInputs& inputs) {
    form.choice("Payment option", inputs.option).opens(limitedPay);
    Row& single = addSinglePayTerm(form);
    Row& limited = form.choice(payingTermLabel, inputs.limited).opens(10).unit("years");
    if (inputs.limitedFits) limited.provided(inputs.limitedFits);
    Row& regular = form.slider(payingTermLabel, inputs.regular).opens(openingPolicyTerm);

    Row*& selected = form.keep(&limited);
    for (Row* row : {&single, &limited, &regular}) {
        row->when([&selected, row] { return selected == row; });
        if (!inputs.unitField.empty()) row->aside(inputs.unitField);
    }
    form.on(inputs.operations.single, [&] { selected = &single; });
    form.on(inputs.operations.limited, [&] { selected = &limited; });
    form.on(inputs.operations.regular,
            [&, shortest = inputs.shortestRegular, longest = inputs.longestRegular] {
                selected = &regular;
                MyGlobals.MinPPT = shortest;
                MyGlobals.MaxPPT = longest();
            });
}

void addLifeCoverPopup(Form& form, Dialog dialog, Condition hasRider) {
    Popup& popup = form.place(std::move(dialog));
    popup.onOpen = [hasRider = std::move(hasRider)](Element& panel) {
        const std::string terms = plainText(MyGlobals.PPT2) + " and " + years(MyGlobals.PolicyTerm);
        panel.child("PPTPT_txt").text = terms;
        panel.child("RiderPPTPT_txt").text = hasRider() ? terms : "No rider";
    };
    form.header("Life cover", popup);
}

Section levelCoverFeature(const std::string& entryAges, const std::string& lasts) {
    return {"Level life cover",
            "A sum assured of ₹ 50 lakh or more, paid on death within the policy term. Entry ages are " +
                entryAges + ", and cover can last " + lasts + "."};
}

Section longPlanPayingFeature() {
    return {"Paying", "For 5, 10 or 12 years, or throughout the term. Nothing is paid back at the end."};
}

Section whatTermCoverPays() {
    return {"What does the plan pay?", "The sum assured, if the life assured dies within the policy term."};
}

}  // namespace kavozel
