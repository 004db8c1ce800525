#include "host/eligibility/pages.hpp"
#include "host/eligibility/premium_rows.hpp"
#include "host/eligibility/product_row.hpp"
#include "host/eligibility/term_rows.hpp"
#include "host/kit/form.hpp"
#include "host/kit/wording.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// What the menus and pickers have to say, at the foot of the form.
class Notes {
public:
    explicit Notes(Form& form)
        : hint_(form.state("SinglePremMsg_txt")),
          riders_(form.state("EC_Rider_Condition_mc")),
          termRider_(form.state("EC_HTP_TTI_Condition_mc")),
          card_(form.card().rect) {
        riders_.text = "Rider premiums count towards the points only once they are saved.";
        termRider_.text = "A term and terminal-illness rider counts at the same rate as the base premium.";
    }

    void clear() const {
        hint_.text.clear();
        riders_.visible = termRider_.visible = false;
    }

    void arrange() const {
        hint_.visible = !hint_.text.empty();
        Rect place{card_.x + 24, card_.bottom() - 68, card_.width - 48, 48};
        for (Element* note : {&hint_, &termRider_, &riders_}) {
            note->style = &theme::notice;
            note->rect = place;
            if (note->visible) place.y -= place.height + 6;
        }
    }

private:
    Element& hint_;
    Element& riders_;
    Element& termRider_;
    Rect card_;
};

// The sum that gives the points, at the foot of the result.
class Working {
public:
    explicit Working(Form& form)
        : well_(form.body().add({892, 696, 340, 60}, theme::well)),
          sum_(well_.add({12, 6, 316, 22}, theme::smallRight)),
          points_(well_.add({12, 28, 316, 26}, theme::amount).named("ECPoints_txt")) {}

    void show(const std::string& sum, double points) const {
        well_.visible = !sum.empty();
        sum_.text = sum + " =";
        points_.text = lakhGrouped(points);
        MyGlobals.ECPoints = points;
    }

private:
    Element& well_;
    Element& sum_;
    Element& points_;
};

void clearRating(Form& form) {
    form.write("Category_txt", "");
    MyGlobals.Category = "";
    MyGlobals.EC_Factor = notANumber;
}

Line termLine() {
    if (isAnnuityWithTypes()) return {"Annuity", MyGlobals.GLM_TypePlan.text()};
    return {"Paying term", paysTill60() ? years(MyGlobals.PPT2) : MyGlobals.EC_PPT.text()};
}

std::string premiumLabel() { return premiumCaption(whole(MyGlobals.PPT2)); }

Quote estimate(bool weighted, double riders, const Working& working) {
    const double premium = MyGlobals.Premium;
    const double factor = weighted ? MyGlobals.EC_Factor : 100.0;
    const std::string multiplierText = percent(MyGlobals.PPT_Multi / 100);
    Quote quote{.caption = weighted ? "EC estimate" : "EP estimate",
                .lines = {{premiumLabel(), rupeesOrNone(premium)},
                          {"Rider premiums", rupeesOrNone(riders)},
                          termLine(),
                          {"Term multiplier", multiplierText}}};
    std::string sum = "(" + lakhGrouped(premium) + " + " + lakhGrouped(riders) + ") × " + multiplierText;
    if (weighted) {
        quote.lines.push_back({"EC factor", percent(factor / 100)});
        sum += " × " + percent(factor / 100);
    }
    if (premium == 0) {
        quote.obstacle = "Enter the premium.";
        working.show("", 0);
        return quote;
    }
    const double points = nearest((premium + riders) * MyGlobals.PPT_Multi * factor / 10000);
    quote.figures = {
        {.amount = points, .note = factor > 0 ? "points" : "points: this term earns none", .rupees = false}};
    working.show(sum, points);
    return quote;
}

}  // namespace

void calculatorPage(Form& form) {
    Value& kind = form.keep<Value>();
    const Condition forEC = is(kind, "EC estimate");
    const Notes notes(form);
    auto riders = std::make_unique<RiderPremiumRow>(form);
    RiderPremiumRow& riderRow = *riders;

    form.choice("Estimate", choiceOf("Estimate_txt", kind, {"EC estimate", "EP estimate"}));
    const auto clearRemarks = [&form, notes] {
        notes.clear();
        clearRating(form);
    };
    form.rule(clearRemarks);
    form.add(std::make_unique<ProductRow>(form, forEC, [&riderRow] {
        riderRow.clear();
        forgetProductForms();
    }));
    addTermRows(form);
    // The pickers rate a term and remark on it whatever the estimate, but only the EC estimate has a use for
    // that.
    form.rule(clearRemarks).when(std::not_fn(forEC));
    form.readout("Category", "Category_txt").when(forEC);
    form.rule([&form, notes] {
        MyGlobals.Category = form.element("Category_txt").text;
        notes.arrange();
    });
    form.add(std::make_unique<PremiumRow>(form, premiumLabel)).opens(100000);
    form.add(std::move(riders));

    auto& working = form.keep<std::optional<Working>>();
    form.price([forEC, &riderRow, &working] { return estimate(forEC(), riderRow.value(), *working); });
    working.emplace(form);
}

}  // namespace kavozel
