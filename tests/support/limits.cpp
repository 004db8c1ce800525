#include "support/limits.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

namespace kavozel {

Limit::Work slideTo(std::string label) {
    return [label](Adviser& adviser, double value) { adviser.slide(label, value); };
}

Limit::Work stepTo(std::string label) {
    return [label](Adviser& adviser, double value) {
        constexpr int mostTaps = 2000;
        for (int taps = 0; taps < mostTaps; ++taps) {
            const std::string before = adviser.valueShown(label);
            const double now = std::stod(before);
            if (now == value) return;
            adviser.step(label, now < value ? 1 : -1);
            if (adviser.valueShown(label) == before) return;
        }
    };
}

Limit::Reading shownValue(std::string label) {
    return [label](Adviser& adviser) { return adviser.valueShown(label); };
}

Limit::Reading offers(std::string label, std::string option) {
    return [label, option](Adviser& adviser) -> std::string {
        if (!adviser.row(label)) return notOffered;
        const auto options = adviser.options(label);
        return std::ranges::find(options, option) != options.end() ? offered : notOffered;
    };
}

Limit::Reading message() {
    return [](Adviser& adviser) { return adviser.text("errorMsg_txt"); };
}

Limit::Reading resultLine(std::string label) {
    return [label](Adviser& adviser) { return adviser.line(label); };
}

Limit stopsAt(Limit limit) {
    if (!limit.work) {
        limit.work = [label = limit.row](Adviser& adviser, double value) {
            if (dynamic_cast<StepperRow*>(adviser.row(label))) return stepTo(label)(adviser, value);
            adviser.slide(label, value);
        };
    }
    limit.read = shownValue(limit.row);
    limit.atInside = limit.atOutside = plainText(limit.inside);
    return limit;
}

Limit offeredUpTo(Limit limit, std::string option) {
    if (!limit.work) limit.work = slideTo("Entry age");
    limit.read = offers(limit.row, std::move(option));
    limit.atInside = offered;
    limit.atOutside = notOffered;
    return limit;
}

std::string popupText(Adviser& adviser, std::string_view caption) {
    adviser.click(buttonName(caption));
    std::string text;
    // Every page of a paged pop-up, not only the one on show.
    adviser.app().page().openPopup()->panel()->visit([&](Element& element) {
        if (!element.text.empty()) text += element.text + " ";
    });
    adviser.app().page().openPopup()->close();
    return text;
}

namespace {

std::string readAt(const Limit& limit, double value) {
    Adviser adviser(limit.page, limit.channel);
    if (limit.setting) limit.setting(adviser);
    limit.work(adviser, value);
    return limit.read(adviser);
}

}  // namespace

void check(const Limit& limit) {
    SCOPED_TRACE(limit.page + ": " + limit.rule);
    EXPECT_EQ(readAt(limit, limit.inside), limit.atInside) << "just inside, at " << limit.inside;
    EXPECT_EQ(readAt(limit, limit.outside), limit.atOutside) << "just outside, at " << limit.outside;
    if (limit.wording.empty()) return;
    // Wording may speak of the policy on screen, so it is read where the limit applies.
    Adviser adviser(limit.page, limit.channel);
    if (limit.setting) limit.setting(adviser);
    EXPECT_NE(popupText(adviser, limit.wordingIn).find(limit.wording), std::string::npos)
        << limit.wordingIn << " do not say \"" << limit.wording << "\"";
}

void PrintTo(const Limit& limit, std::ostream* out) { *out << limit.page << ": " << limit.rule; }

std::string caseName(const Limit& limit, std::size_t index) {
    std::string name;
    for (const char each : limit.page + " " + limit.rule) {
        if (std::isalnum(static_cast<unsigned char>(each))) name += each;
    }
    return name + std::to_string(index);
}

}  // namespace kavozel
