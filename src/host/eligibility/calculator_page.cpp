/*
 * Estimates points from a product's premium, its rider premiums and its premium-paying term, with
 * or without the product's factor. The product and term rows leave their choices in MyGlobals, and
 * the form's rules clear or arrange the notes and the category to match the kind of estimate.
 * Pricing then calls estimate(), which builds the quote and also writes the sum into a panel at
 * the foot of the result.
 */
#include "host/eligibility/notes.hpp"
#include "host/eligibility/pages.hpp"
#include "host/eligibility/premium_rows.hpp"
#include "host/eligibility/product_row.hpp"
#include "host/eligibility/term_rows.hpp"
#include "host/kit/form.hpp"
#include "host/kit/wording.hpp"
#include "widgets/artwork.hpp"

namespace kavozel {
namespace {

// The sum that gives the points, at the foot of the result.
class Working {
public:
    explicit Working(Form& form)
        : well_(form.body().add({892, 696, 340, 60}, theme::well)),
          sum_(well_.add({12, 6, 316, 22}, theme::smallRight)),
          points_(well_.add({12, 28, 316, 26}, theme::amount).named("ECPoints_txt")) {}

    void hide() const { well_.visible = false; }

    // An empty sum hides the panel, yet the points are still stored, so show("", 0) also resets
    // MyGlobals.ECPoints.
    void show(const std::string& sum, double points) const {
        well_.visible = !sum.empty();
        sum_.text = sum + " =";
        points_.text = lakhGrouped(points);
        MyGlobals.ECPoints = points;
    }

private:
    // This must stay the first member: members are initialised in the order of declaration, and
    // the other two elements are added to this one.
    Element& well_;
    Element& sum_;
    Element& points_;
};

void clearRating(Form& form) {
    form.write("Category_txt", "");
    MyGlobals.Category = "";
    // NaN, unlike 0, cannot be taken for a real rating, since 0 stands for a term that earns no
    // points.
    MyGlobals.EC_Factor = notANumber;
}

Line termLine() {
    if (isAnnuityWithTypes()) return {"Annuity", MyGlobals.GLM_TypePlan.text()};
    // A term that runs to age 60 is shown as its number of years; otherwise the picker's own text
    // is used.
    return {"Premium-paying term", paysTill60() ? years(MyGlobals.PPT2) : MyGlobals.EC_PPT.text()};
}

std::string premiumLabel() { return premiumCaption(whole(MyGlobals.PPT2)); }

Quote estimate(bool weighted, double riders, const Working& working) {
    const double premium = MyGlobals.Premium;
    // Without weighting the factor is 100 percent, so one formula serves both kinds of estimate.
    const double factor = weighted ? MyGlobals.EC_Factor : 100.0;
    const std::string multiplierText = percent(MyGlobals.PPT_Multi / 100);
    Quote quote{.caption = weighted ? "EC estimate" : "EP estimate",
                .lines = {{premiumLabel(), rupees(premium)},
                          {"Rider premiums", rupees(riders)},
                          termLine(),
                          {"Term multiplier", multiplierText}},
                .sale = {premium}};
    std::string sum = "(" + lakhGrouped(premium) + " + " + lakhGrouped(riders) + ") × " + multiplierText;
    if (weighted) {
        quote.lines.push_back({"EC factor", percent(factor / 100)});
        sum += " × " + percent(factor / 100);
    }
    // Without a base premium there is nothing to estimate, even if rider premiums are saved. The
    // quote then carries an obstacle in place of a figure.
    if (premium == 0) {
        quote.obstacle = "Enter the premium.";
        working.show("", 0);
        return quote;
    }
    // Multiplier and factor are both percentages, hence the division by 100 twice. A premium of
    // 100,000 with riders of 5,000, a multiplier of 50 and a factor of 80 gives 42,000 points;
    // without the factor it gives 52,500.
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
    // The rules below capture this by value. A copy holds the same references, so all copies act
    // on the same elements.
    const ProductNotes notes(form);
    // The rider row is made early because the product row's callback has to clear it, but it is
    // added to the form only after the premium. The reference stays valid, since moving the
    // pointer does not move the row.
    auto riders = std::make_unique<RiderPremiumRow>(form);
    RiderPremiumRow& riderRow = *riders;

    form.choice("Estimate", choiceOf("Estimate_txt", kind, {"EC estimate", "EP estimate"}));
    form.rule([&form, notes] {
        notes.clear();
        clearRating(form);
    });
    // Rider premiums and product forms belong to the product they were filled in for, so the
    // callback drops both.
    auto products = std::make_unique<ProductRow>(form, forEC, [&riderRow] {
        riderRow.clear();
        forgetProductForms();
    });
    const ProductRow& productRow = *products;
    form.add(std::move(products));
    addTermRows(form);
    // The pickers rate a term and remark on it, which only the EC estimate has a use for.
    form.rule([&form, notes] {
            notes.clear();
            clearRating(form);
            notes.explainInitials(MyGlobals.ProductNameL.text());
        })
        .when(std::not_fn(forEC));
    form.readout("Category", "Category_txt").when(forEC);
    form.rule([&form, notes, &productRow, &riderRow] {
        MyGlobals.Category = form.element("Category_txt").text;
        // While the product row is leaving, its remarks are cleared before the notes are laid out.
        if (productRow.leaving()) notes.clear();
        notes.arrange(riderRow.value() > 0);
    });
    form.add(std::make_unique<PremiumRow>(form, premiumLabel)).opens(100000);
    form.add(std::move(riders));

    // The panel is made only after the price function is registered, so the optional starts empty.
    // The price function dereferences it and must not run before emplace() below.
    auto& working = form.hold<std::optional<Working>>();
    form.price([forEC, &productRow, &riderRow, &working] {
        Quote quote = estimate(forEC(), riderRow.value(), *working);
        if (productRow.leaving()) working->hide();
        return quote;
    });
    // After the result card, so that it lies on top.
    working.emplace(form);
    form.footnote("Estimates_txt");
    form.write("Estimates_txt",
               "The EC estimate weights the premiums by the premium-paying term and by the product's factor; "
               "the EP estimate weights them by the premium-paying term alone.");
}

}  // namespace kavozel
