#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "headless/offscreen.hpp"
#include "support/notices.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

const Form& formOf(Adviser& adviser) { return dynamic_cast<const Form&>(adviser.app().page()); }

// What the rows on show hold, each by its label.
std::vector<std::string> rowsShown(Adviser& adviser) {
    std::vector<std::string> shown;
    for (const auto& row : formOf(adviser).rows()) {
        if (!row->displayed()) continue;
        const bool input = dynamic_cast<const SliderRow*>(row.get()) ||
                           dynamic_cast<const StepperRow*>(row.get()) ||
                           dynamic_cast<const ChoiceRow*>(row.get());
        shown.push_back(row->label() + ": " + (input ? adviser.valueShown(row->label()) : "") + " " +
                        std::to_string(row->value()));
    }
    return shown;
}

// One input that an adviser might make next.
struct Change {
    std::string what;
    std::function<void(Adviser&)> make;
};

// Every kind of change of every row on show: each other option of a list, a press of each of a stepper's
// buttons, an amount typed into it, and a drag of a slider to either end.
std::vector<Change> changesOn(Adviser& adviser) {
    std::vector<Change> changes;
    std::vector<std::string> fields;
    for (const auto& row : formOf(adviser).rows()) {
        if (!row->displayed() || !row->live()) continue;
        const std::string label = row->label();
        if (const auto* choice = dynamic_cast<const ChoiceRow*>(row.get())) {
            const std::string now = choice->chosen() ? choice->chosen()->shown().text() : "";
            for (const std::string& option : adviser.options(label)) {
                if (option == now) continue;
                changes.push_back({"choosing " + option + " for " + label,
                                   [label, option](Adviser& next) { next.choose(label, option); }});
            }
        } else if (const auto* stepper = dynamic_cast<const StepperRow*>(row.get())) {
            for (const int count : {1, -1}) {
                changes.push_back({"a press of " + label + (count > 0 ? " +" : " -"),
                                   [label, count](Adviser& next) { next.step(label, count); }});
            }
            const Stepper& rules = stepper->stepper();
            if (adviser.find(rules.text).takes != Takes::type) continue;
            const double least = rules.floor();
            const double amount = stepper->value() == least ? least + rules.step() : least;
            const std::string typed = std::to_string(static_cast<long long>(amount));
            changes.push_back({"typing " + typed + " for " + label,
                               [field = rules.text, typed](Adviser& next) { next.type(field, typed); }});
        } else if (const auto* slider = dynamic_cast<const SliderRow*>(row.get())) {
            if (!slider->slider().enabled) continue;
            const Slider& rules = slider->slider().description();
            for (const double end : {rules.valueAt(0), rules.valueAt(rules.track)}) {
                if (end == slider->value()) continue;
                changes.push_back({"a drag of " + label + " to " + std::to_string(end),
                                   [label, end](Adviser& next) { next.slide(label, end); }});
            }
        }
    }
    return changes;
}

// A notice that an input leaves lasts until the next input changes a row, whatever that input is.
TEST(Notices, EachGoesWithTheNextChangeOfARow) {
    for (const LeftNotice& notice : leftNotices()) {
        SCOPED_TRACE(notice.page + ", " + notice.where);
        Adviser probe(notice.page, notice.channel);
        notice.reach(probe);
        ASSERT_NE(probe.text(notice.line).find(notice.shows), std::string::npos) << probe.text(notice.line);
        EXPECT_EQ(blemish(probe.app()), "");
        const std::vector<std::string> before = rowsShown(probe);
        int changes = 0;
        for (const Change& change : changesOn(probe)) {
            Adviser adviser(notice.page, notice.channel);
            notice.reach(adviser);
            change.make(adviser);
            if (rowsShown(adviser) == before) continue;
            ++changes;
            EXPECT_EQ(adviser.text(notice.line).find(notice.shows), std::string::npos)
                << "after " << change.what << ": " << adviser.text(notice.line);
        }
        EXPECT_GT(changes, 0);
    }
}

// What each row on show holds, by its label: its value, a term by its number of years whatever its list
// calls it ("10 Pay" or "10"), or else the texts that it shows.
std::map<std::string, std::string> holdings(Adviser& adviser) {
    std::map<std::string, std::string> held;
    for (const auto& row : formOf(adviser).rows()) {
        if (!row->displayed() || row->label().empty()) continue;
        std::string& shown = held[row->label()];
        double value = row->value();
        std::smatch term;
        const auto* choice = dynamic_cast<const ChoiceRow*>(row.get());
        const std::string option = choice && choice->chosen() ? choice->chosen()->shown().text() : "";
        if (std::isnan(value) && std::regex_match(option, term, std::regex(R"((\d+) (Pay|years?))")))
            value = std::stod(term[1]);
        if (!std::isnan(value)) {
            shown = std::to_string(value);
        } else if (choice) {
            shown = option;
        } else {
            row->group().visit([&](const Element& element) {
                if (element.shown() && element.text != row->label()) shown += element.text + " ";
            });
        }
    }
    return held;
}

// Each row that the input changed besides its own, or brought on show, is named in the notice, unless it
// is one that the input itself brings.
TEST(Notices, EachSaysAllThatChanged) {
    for (const LeftNotice& notice : leftNotices()) {
        SCOPED_TRACE(notice.page + ", " + notice.where);
        Adviser adviser(notice.page, notice.channel);
        std::map<std::string, std::string> before = holdings(adviser);
        std::map<std::string, std::string> lastBefore, atNotice;
        const std::function<void()> settle = adviser.stage().afterEvent;
        adviser.stage().afterEvent = [&] {
            settle();
            if (!atNotice.empty()) return;
            if (adviser.text(notice.line).find(notice.shows) == std::string::npos) {
                before = holdings(adviser);
            } else {
                lastBefore = before;
                atNotice = holdings(adviser);
            }
        };
        notice.reach(adviser);
        ASSERT_FALSE(atNotice.empty());
        std::string said = adviser.text(notice.line);
        std::ranges::transform(said, said.begin(), [](char c) { return std::tolower(c); });
        for (const auto& [label, now] : atNotice) {
            const auto was = lastBefore.find(label);
            if ((was != lastBefore.end() && was->second == now) || label == notice.input ||
                std::ranges::count(notice.brings, label))
                continue;
            // Named by its first two words, as "the first income is now after 9 years" names "First income
            // after".
            std::string named = label.substr(0, label.find(' ', label.find(' ') + 1));
            std::ranges::transform(named, named.begin(), [](char c) { return std::tolower(c); });
            EXPECT_NE(said.find(named), std::string::npos) << label << " is now " << now << ": " << said;
        }
    }
}

// A number and its unit stay on one line, as the notice is painted and at every width that it might have.
TEST(Notices, EachKeepsANumberWithItsUnit) {
    Typesetter& typesetter = offscreenPainter().typesetter();
    for (const LeftNotice& notice : leftNotices()) {
        SCOPED_TRACE(notice.page + ", " + notice.where);
        Adviser adviser(notice.page, notice.channel);
        notice.reach(adviser);
        const Element& line = adviser.find(notice.line);
        const Rect painted = line.canvasRect();
        EXPECT_FALSE(partsNumberFromUnit(typesetter.set(line.text, *line.style, painted)));
        for (double width = 160; width < painted.width; width += 3) {
            const Setting& setting = typesetter.set(line.text, *line.style, {0, 0, width, 400});
            EXPECT_FALSE(partsNumberFromUnit(setting))
                << width << ": " << setting.lines.join(" / ").toStdString();
        }
    }
}

}  // namespace
}  // namespace kavozel
