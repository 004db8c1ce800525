// Seeded rough handling of every page in every channel, with the page's promise checked after each
// input. A failure prints its steps as a script for the drive tool. WALK_STEPS and WALK_SEED vary it.
#include <gtest/gtest.h>

#include <random>

#include "host/routes.hpp"
#include "shell/channel.hpp"
#include "support/adviser.hpp"
#include "support/promise.hpp"

namespace kavozel {
namespace {

// An unset variable gives the default. Text that does not start with a number makes std::stoul
// throw.
unsigned fromEnvironment(const char* name, unsigned otherwise) {
    const char* text = std::getenv(name);
    return text ? static_cast<unsigned>(std::stoul(text)) : otherwise;
}

// Each input is written to the script before it is carried out, so the script of a failed walk
// ends with the input that broke the page. A fault travels as an exception from check() to run(),
// which returns it with the script. The route is held by reference and must outlive the walk.
class Walk {
public:
    Walk(const Route& route, const std::string& channel, unsigned seed)
        : route_(route), adviser_("Home", channel.c_str()), random_(seed) {
        script_ = "[\"start\"]\n[\"set\", {\"ChannelName\": \"" + channel + "\"}]\n";
        open();
    }

    // Returns the first fault, with the steps that led to it.
    std::string run(unsigned steps) {
        try {
            for (unsigned count = 0; count < steps; ++count) step();
        } catch (const std::exception& fault) {
            // The brackets join the script to the line break first, since two plain character
            // pointers cannot be added.
            return fault.what() + ("\n" + script_);
        }
        return "";
    }

private:
    // Gives 0 to limit - 1, so the limit must be above zero. The same seed repeats the same walk.
    int below(int limit) { return static_cast<int>(random_() % limit); }
    // Ranges from -60 to 1339 across and from -50 to 849 down, so some points have negative
    // coordinates. The braces fix the order of the two draws, x before y.
    Point anywhere() { return {below(1400) - 60.0L, below(900) - 50.0L}; }

    void step() {
        // The walk may follow a link to another plan and is then brought back. A page that lies on
        // another must belong to the plan that it was opened from, so there a mismatch is a fault.
        if (&adviser_.app().page().plan().route() != &route_) {
            if (adviser_.app().page().beneath()) throw std::runtime_error("the page belongs to another plan");
            open();
        }
        const std::vector<Element*> controls = adviser_.controls();
        Element& control = *controls[below(static_cast<int>(controls.size()))];
        // Copied, as the grip is, before the first pointer event: an input can replace the page
        // that the control belongs to.
        const Takes takes = control.takes;
        // One roll picks the rare cases: below 8 the press lands anywhere, 8 jumps to a fresh
        // page, 9 never lets go, and 90 or more waits up to 39 frames. A roll of 12 presses the
        // control but lets go elsewhere.
        const int roll = below(100);
        const Point start = roll < 8 ? anywhere() : Robot::grip(control);
        pointer("down", start);
        if (takes == Takes::drag) {
            // Counts down to zero, so a drag makes one to three moves.
            for (int moves = below(3); moves >= 0; --moves)
                pointer("move", {start.x + below(900) - 450, anywhere().y});
        }
        frames(roll >= 90 ? below(40) : 1);
        if (roll == 8) open();  // a jump while the pointer is held
        if (roll != 9) pointer("up", takes == Takes::drag || roll < 14 ? anywhere() : start);
        if (takes == Takes::type) keys();
    }

    void pointer(const std::string& kind, Point at) {
        const std::string place =
            plainText(static_cast<double>(at.x)) + ", " + plainText(static_cast<double>(at.y));
        script_ += R"(["pointer", ")" + kind + "\", " + place + "]\n";
        kind == "down" ? adviser_.down(at) : kind == "move" ? adviser_.move(at) : adviser_.up(at);
        check(kind == "up");
    }

    void frames(int count) {
        script_ += "[\"frames\", " + plainText(count) + "]\n";
        adviser_.frames(count);
    }

    void keys() {
        const Element* field = adviser_.stage().focus();
        if (!field) return;
        std::string text;
        // Up to 13 characters, mostly digits, with a few that do not belong in a plain number. The
        // string holds 17 characters, the limit of the draw.
        for (int length = below(14); length > 0; --length) text += "0123456789012.x- "[below(17)];
        script_ += R"(["type", ")" + field->path() + "\", \"" + text + "\"]\n";
        adviser_.type(field->path(), text);
        adviser_.stage().key(static_cast<Key>(below(8)));
        check(true);
    }

    void open() {
        script_ += R"(["open", ")" + route_.label + "\"]\n";
        adviser_.app().open(route_.label);
        check(true);
    }

    // The promise is checked after every pointer event, but the looks only where the caller asks;
    // a pointer event asks on release.
    void check(bool looks) {
        std::string fault = brokenPromise(adviser_.app());
        if (fault.empty() && looks) fault = blemish(adviser_.app());
        if (!fault.empty()) throw std::runtime_error(fault);
    }

    const Route& route_;
    Adviser adviser_;
    std::mt19937 random_;
    std::string script_;
};

class RandomWalk : public testing::TestWithParam<int> {};

TEST_P(RandomWalk, KeepsEveryPageTrue) {
    const std::string channel = PopUpChannel_mc_6().options.at(GetParam()).storedValue().text();
    unsigned seed = 10000 * fromEnvironment("WALK_SEED", 1) + 100 * GetParam();
    for (const Route& route : allRoutes()) {
        // Counts skipped routes too, so a route keeps its seed when the pages wanted change. With
        // WALK_SEED 1 and channel 3, the first route has seed 10301.
        ++seed;
        if (route.extends || !route.form || !pageWanted(route.label)) continue;
        const std::string fault = Walk(route, channel, seed).run(fromEnvironment("WALK_STEPS", 40));
        if (!fault.empty()) ADD_FAILURE() << route.label << ", seed " << seed << ": " << fault;
    }
}

INSTANTIATE_TEST_SUITE_P(Channels, RandomWalk, testing::Range(0, 13));

}  // namespace
}  // namespace kavozel
