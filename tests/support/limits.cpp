/*
 * Builds limit cases and runs them against the screen. The shorthands fill in a Limit's work,
 * reading and expected texts, limitsOf and offersOf turn table rows into such cases, and the test
 * passes each one to check. There readAt opens a new adviser for each reading and runs setting,
 * work and read in that order, so the outside value is not reached from the inside one. `read`
 * must be set by then, as calling an empty std::function throws.
 */
#include "support/limits.hpp"

#include <cctype>
#include <ostream>

namespace kavozel {

Limit::Work slideTo(std::string label) {
    return [label](Adviser& adviser, double value) { adviser.slide(label, value); };
}

Limit::Work stepTo(std::string label) {
    return [label](Adviser& adviser, double value) {
        // Bounds the loop for a target that lies between two steps: with a step of 5, a target of
        // 13 would go from 10 to 15 and back for ever. Running out of taps reports nothing here;
        // the reading that follows shows where the row ended.
        constexpr int mostTaps = 2000;
        for (int taps = 0; taps < mostTaps; ++taps) {
            const std::string before = adviser.valueShown(label);
            const double now = std::stod(before);
            if (now == value) return;
            adviser.step(label, now < value ? 1 : -1);
            // A figure that a tap leaves unchanged means the row is at its end, which is how a
            // case pushed beyond its limit finishes.
            if (adviser.valueShown(label) == before) return;
        }
    };
}

Limit::Reading shownValue(std::string label) {
    return [label](Adviser& adviser) { return adviser.valueShown(label); };
}

Limit::Reading offers(std::string label, std::string option) {
    return [label, option](Adviser& adviser) -> std::string {
        // A row that is not there counts as not offering the option, so its options are not asked
        // for.
        if (!adviser.row(label)) return notOffered;
        const auto options = adviser.options(label);
        return std::ranges::find(options, option) != options.end() ? offered : notOffered;
    };
}

namespace {

std::string joined(const std::vector<std::string>& options) {
    std::string text;
    for (const std::string& each : options) text += (text.empty() ? "" : " | ") + each;
    return text;
}

}  // namespace

Limit::Reading optionsOffered(std::string label) {
    return [label](Adviser& adviser) { return joined(adviser.options(label)); };
}

Limit::Reading message() {
    return [](Adviser& adviser) { return adviser.text("errorMsg_txt"); };
}

Limit::Reading resultLine(std::string label) {
    return [label](Adviser& adviser) { return adviser.line(label); };
}

Limit stopsAt(Limit limit) {
    if (!limit.work) {
        // The row's kind is known only once a page is open, so the choice between steps and a
        // slide is made when the work runs.
        limit.work = [label = limit.row](Adviser& adviser, double value) {
            if (dynamic_cast<StepperRow*>(adviser.row(label))) return stepTo(label)(adviser, value);
            adviser.slide(label, value);
        };
    }
    if (limit.rule.empty()) limit.rule = limit.row + " stops at " + plainText(limit.inside);
    limit.read = shownValue(limit.row);
    if (limit.atInside.empty()) limit.atInside = plainText(limit.inside);
    // Pushed beyond, the row must still show the inside figure: with 65 inside and 66 outside,
    // both readings expect the text for 65.
    limit.atOutside = limit.atInside;
    return limit;
}

Limit fixedAt(Limit limit) {
    // Replaces a work that was given. It is set before stopsAt, which fills in only an empty work
    // or rule. The slide has to throw, and the figure is then read as usual.
    limit.work = [label = limit.row](Adviser& adviser, double value) {
        EXPECT_ANY_THROW(adviser.slide(label, value)) << label << " moves";
    };
    if (limit.rule.empty()) limit.rule = limit.row + " is fixed at " + plainText(limit.inside);
    return stopsAt(std::move(limit));
}

Limit offeredUpTo(Limit limit, std::string option) {
    if (!limit.work) limit.work = slideTo("Entry age");
    limit.read = offers(limit.row, std::move(option));
    limit.atInside = offered;
    limit.atOutside = notOffered;
    return limit;
}

Limit offersJust(Limit limit, const std::vector<std::string>& options) {
    if (limit.rule.empty()) limit.rule = limit.row + " offers " + joined(options);
    limit.read = optionsOffered(limit.row);
    limit.atInside = joined(options);
    // With no outside value, check reads the page once. The joined texts are compared, so the
    // order of the options counts.
    limit.outside.reset();
    return limit;
}

Edge fixed(Edge edge) {
    edge.fixed = true;
    return edge;
}

std::vector<Limit> limitsOf(std::initializer_list<Edge> edges) {
    std::vector<Limit> limits;
    for (const Edge& each : edges) {
        const Limit limit{.page = each.page,
                          .row = each.row,
                          .setting = each.setting,
                          .inside = each.edge,
                          .outside = each.beyond,
                          .atInside = each.shown,
                          .wording = each.wording,
                          .wordingIn = each.wordingIn,
                          .channel = each.channel};
        limits.push_back(each.fixed ? fixedAt(limit) : stopsAt(limit));
    }
    return limits;
}

std::vector<Limit> offersOf(std::initializer_list<Offer> offers) {
    std::vector<Limit> limits;
    for (const Offer& each : offers) {
        limits.push_back(offersJust({.page = each.page,
                                     .row = each.row,
                                     .setting = each.setting,
                                     .wording = each.wording,
                                     .channel = each.channel},
                                    each.options));
    }
    return limits;
}

std::string popupText(Adviser& adviser, std::string_view caption) {
    adviser.click(buttonName(caption));
    std::string text;
    std::string close;
    // Every page of a paged pop-up, not only the one on show.
    adviser.app().page().openPopup()->panel()->visit([&](Element& element) {
        // The space after each text lets a wording that runs across neighbouring elements still be
        // found.
        if (!element.text.empty()) text += element.text + " ";
        // The path is only noted here and clicked after the visit, so the page does not change
        // during the walk. The last match wins.
        if (element.name.ends_with("Close_MC")) close = element.path();
    });
    // Closed as the adviser closes it, where it has a button for that, so that the page is left as a tap
    // would leave it.
    if (close.empty()) {
        adviser.app().page().openPopup()->close();
    } else {
        adviser.click(close);
    }
    return text;
}

std::string keyFeaturesOf(const std::string& page) {
    Adviser adviser(page);
    return popupText(adviser);
}

namespace {

std::string readAt(const Limit& limit, double value) {
    Adviser adviser(limit.page, limit.channel);
    if (limit.setting) limit.setting(adviser);
    if (limit.work) limit.work(adviser, value);
    return limit.read(adviser);
}

}  // namespace

void check(const Limit& limit) {
    SCOPED_TRACE(limit.page + ": " + limit.rule);
    EXPECT_EQ(readAt(limit, limit.inside), limit.atInside) << "just inside, at " << limit.inside;
    if (limit.outside) {
        EXPECT_EQ(readAt(limit, *limit.outside), limit.atOutside) << "just outside, at " << *limit.outside;
    }
    if (limit.wording.empty()) return;
    // Wording may speak of the policy on screen, so it is read where the limit applies.
    Adviser adviser(limit.page, limit.channel);
    if (limit.setting) limit.setting(adviser);
    EXPECT_NE(popupText(adviser, limit.wordingIn).find(limit.wording), std::string::npos)
        << limit.wordingIn << " do not say \"" << limit.wording << "\"";
}

TEST_P(Limits, HoldOnScreenAndInTheWording) { check(GetParam()); }

void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.page << ": " << limit.rule; }

std::string caseName(const Limit& limit, std::size_t index) {
    std::string name;
    for (const char each : limit.page + " " + limit.rule) {
        // gtest does not accept spaces or punctuation in a case name. The cast is needed because
        // isalnum is undefined for negative char values, which bytes outside ASCII can have.
        if (std::isalnum(static_cast<unsigned char>(each))) name += each;
    }
    // The index keeps names apart when two rules reduce to the same letters. Page "QN" with rule
    // "Entry age stops at 65" at index 3 gives QNEntryagestopsat653.
    return name + std::to_string(index);
}

std::string named(const testing::TestParamInfo<Limit>& info) { return caseName(info.param, info.index); }

}  // namespace kavozel
