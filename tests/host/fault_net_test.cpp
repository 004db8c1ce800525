// A fault costs the input in which it happened, and nothing more: the page is put back exactly as a run
// without that input would have left it, where a fault also ends any press, as if the pointer had been
// lifted just before it.
#include <gtest/gtest.h>

#include <set>

#include <random>

#include "host/routes.hpp"
#include "support/adviser.hpp"
#include "support/promise.hpp"
#include "support/seen.hpp"

namespace kavozel {
namespace {

using Act = std::function<void(Adviser&)>;

// Where an element would take the pointer now; nowhere if it is not on the page or out of reach, as it
// can be after an input that faulted. Both runs are in the same state, so they go nowhere alike.
Point gripOf(Adviser& adviser, const std::string& path) {
    try {
        Element& element = adviser.find(path);
        return adviser.takes(element) == Takes::nothing ? nowhere : Robot::grip(element);
    } catch (const std::runtime_error&) {
        return nowhere;
    }
}

// One input of the adviser's, each through the stage as the window hands it over.
Act pressOn(std::string path) {
    return [path](Adviser& adviser) { adviser.down(gripOf(adviser, path)); };
}
Act pressAt(Point at) {
    return [at](Adviser& adviser) { adviser.down(at); };
}
Act moveTo(Point at) {
    return [at](Adviser& adviser) { adviser.move(at); };
}
Act releaseAt(Point at) {
    return [at](Adviser& adviser) { adviser.up(at); };
}
Act lift() {
    return [](Adviser& adviser) { adviser.release(); };
}
Act releaseOn(std::string path) {
    return [path](Adviser& adviser) { adviser.up(gripOf(adviser, path)); };
}
Act typeKey(char key) {
    return [key](Adviser& adviser) { adviser.stage().type({&key, 1}); };
}
Act press(Key key) {
    return [key](Adviser& adviser) { adviser.stage().key(key); };
}
Act frame() {
    return [](Adviser& adviser) { adviser.stage().frame(); };
}
Act open(std::string label) {
    return [label](Adviser& adviser) { adviser.app().open(label); };
}
Act store(Value otp) {
    return [otp](Adviser& adviser) {
        adviser.app().input([&adviser, otp] {
            MyGlobals.OTP = otp;
            adviser.app().settle();
        });
    };
}

struct Case {
    std::string name;
    std::string page;
    std::function<std::vector<Act>(Adviser&)> acts;  // worked out on the page as it opens
    std::set<std::size_t> faults;                    // the inputs that fault
};

std::vector<Act> dragOf(Adviser& adviser, const std::string& slider) {
    const Point at = Robot::grip(adviser.find(slider));
    std::vector<Act> acts = {pressOn(slider + ".thumb"), moveTo({at.x + 40, at.y})};
    for (int step = 1; step <= 7; ++step) acts.push_back(moveTo({at.x + 40 + 17 * step, at.y + step}));
    acts.push_back(releaseAt({at.x + 160, at.y}));
    acts.push_back(moveTo({at.x + 10, at.y + 90}));
    acts.push_back(pressOn(slider + ".thumb"));
    acts.push_back(moveTo({at.x - 30, at.y}));
    acts.push_back(lift());
    return acts;
}

std::vector<Act> typing(Adviser&) {
    std::vector<Act> acts = {pressOn("Premium_txt"), lift()};
    for (int erase = 0; erase < 6; ++erase) acts.push_back(press(Key::backspace));
    for (const char key : std::string("25x0000000")) acts.push_back(typeKey(key));
    for (const Key key : {Key::left, Key::left, Key::backspace}) acts.push_back(press(key));
    acts.push_back(typeKey('7'));
    return acts;
}

std::vector<Act> riderChoice(Adviser&) {
    const std::string opener = "ChooseRiderWhich_BTN";
    const std::string option = "QN_PopUpRider_mc.RegIn_ADDL_MC";
    return {pressOn(opener),   releaseOn(opener), pressOn(option),   releaseOn(option), pressOn(option),
            releaseOn(option), pressOn(opener),   releaseOn(opener), pressOn(opener),   releaseOn(opener)};
}

std::vector<Act> pageChanges(Adviser& adviser) {
    const Point add = Robot::grip(adviser.find("Stepper_TovraSumAssured01_MC.Add_MC"));
    return {pressOn("GoTo_Illustration_BTN"),
            lift(),
            pressOn("Back_BTN"),
            lift(),
            pressOn("GoTo_Illustration_BTN"),
            lift(),
            pressOn("Back_BTN"),
            lift(),
            pressAt(add),
            frame(),
            releaseAt(add),
            open("Illustration"),
            open("HLV"),
            store(1234),
            open("QN"),
            store(99)};
}

const Case cases[] = {
    {"a fault mid-drag, the hand going on, and a fault after it is lifted",
     "HLV",
     [](Adviser& adviser) { return dragOf(adviser, "SliderAge_mc"); },
     {1, 10}},
    {"the same on the protection need",
     "ProtectionNeed",
     [](Adviser& adviser) { return dragOf(adviser, "SliderAge_mc"); },
     {1, 10}},
    {"the same on the income goal, with the press that starts the second drag",
     "IncomeGoal",
     [](Adviser& adviser) { return dragOf(adviser, "SliderAge_mc"); },
     {1, 10, 11}},
    {"two faults in a row mid-drag",
     "QN",
     [](Adviser& adviser) { return dragOf(adviser, "SliderInsuredAgeQN_QN_mc"); },
     {2, 3}},
    {"three faults in a row mid-drag, and at the release",
     "QN",
     [](Adviser& adviser) { return dragOf(adviser, "SliderInsuredAgeQN_QN_mc"); },
     {4, 5, 6, 9}},
    {"mid-typing", "EC00", typing, {9}},
    {"twice in a row mid-typing, and at a key that moves the caret", "EC00", typing, {10, 11, 17}},
    {"a key that is refused, and the last key", "EC00", typing, {10, 19}},
    {"on the press and the release of a choice in a pop-up", "QN", riderChoice, {2, 3, 7}},
    {"on a page change, a hold and a store", "QN", pageChanges, {1, 5, 9, 11, 12, 13}},
    {"on the way back, on the release of a hold and on a new plan", "QN", pageChanges, {3, 7, 10, 14, 15}},
};

class FaultNet : public testing::TestWithParam<Case> {};

TEST_P(FaultNet, PutsBackWhatARunWithoutTheFaultingInputsShows) {
    const Case& trial = GetParam();
    std::vector<std::vector<std::string>> faulting;
    {
        Adviser adviser(trial.page);
        adviser.app().catchFaults();
        const std::vector<Act> acts = trial.acts(adviser);
        for (std::size_t step = 0; step < acts.size(); ++step) {
            const bool faults = trial.faults.contains(step);
            if (faults) adviser.app().force(App::Trial::input);
            ASSERT_NO_THROW(acts[step](adviser)) << "input " << step;
            const std::string fault = adviser.app().takeFault();
            EXPECT_EQ(fault.empty(), !faults) << "input " << step << ": " << fault;
            EXPECT_EQ(&adviser.stage().page(), &adviser.app().page().root());
            faulting.push_back(seen(adviser.app()));
        }
    }
    Adviser adviser(trial.page);
    const std::vector<Act> acts = trial.acts(adviser);
    for (std::size_t step = 0; step < acts.size(); ++step) {
        if (trial.faults.contains(step)) {
            adviser.stage().letGo();
        } else {
            ASSERT_NO_THROW(acts[step](adviser)) << "input " << step;
        }
        ASSERT_EQ(faulting[step], seen(adviser.app())) << "after input " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, FaultNet, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char letter : info.param.name)
                                 if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                             return name;
                         });

// The record and the page on show, but not the pointer, which a fallback leaves where it was.
std::vector<std::string> pageAndRecord(App& app) {
    std::vector<std::string> lines = seen(app);
    std::erase_if(lines, [](const std::string& line) { return line.starts_with("pointer "); });
    for (std::string& line : lines) {
        if (line.ends_with(" over")) line.resize(line.size() - 5);
    }
    return lines;
}

// Whether the page on show is the one that the app holds, with this notice.
void expectShown(Adviser& adviser, const std::string& label, const char* notice) {
    EXPECT_EQ(&adviser.stage().page(), &adviser.app().page().root());
    EXPECT_EQ(adviser.page(), label);
    EXPECT_FALSE(adviser.stage().held());
    EXPECT_TRUE(adviser.shown("Fault_txt"));
    EXPECT_EQ(adviser.text("Fault_txt"), notice);
}

TEST(FaultNet, WhereThePageCannotBePutBackFallsBackToThePlanAsEnteredThenHomeThenTheFrame) {
    Adviser adviser("QN");
    adviser.app().catchFaults();
    const std::vector<std::string> entered = pageAndRecord(adviser.app());
    const auto changeAndFault = [&adviser](int recoveryFaults) {
        adviser.slide("Entry age", 47);
        adviser.press("SliderInsuredAgeQN_QN_mc.thumb");
        adviser.app().force(App::Trial::input);
        for (int fault = 0; fault < recoveryFaults; ++fault) adviser.app().force(App::Trial::recovery);
        adviser.move({400, 180});
        EXPECT_NE(adviser.app().takeFault(), "");
    };

    // A fault that recurs in every put-back, twice over.
    for (int twice = 0; twice < 2; ++twice) {
        changeAndFault(1);
        expectShown(adviser, "QN", App::planNotice);
        std::vector<std::string> now = pageAndRecord(adviser.app());
        std::erase(now, "Fault_txt");
        EXPECT_EQ(now, entered);
    }

    // And one in the plan as it was entered.
    changeAndFault(2);
    expectShown(adviser, "Home", App::homeNotice);
    EXPECT_EQ(MyGlobals.ChannelName.text(), "Agency");
    adviser.app().open("QN");
    adviser.slide("Entry age", 40);
    EXPECT_EQ(MyGlobals.CurrentAge, 40);

    // And one in Home too: the frame alone, which still leads on.
    changeAndFault(3);
    expectShown(adviser, "Home", App::frameNotice);
    adviser.app().open("QN");
    adviser.slide("Entry age", 41);
    EXPECT_EQ(MyGlobals.CurrentAge, 41);
    EXPECT_FALSE(adviser.shown("Fault_txt"));
}

TEST(FaultNet, KeepsNoMoreForInputThatChangesNothing) {
    Adviser adviser("EC00");
    const std::size_t opened = adviser.app().inputsKept();
    for (int move = 0; move < 500; ++move) adviser.move({100.0L + move, 300});
    EXPECT_EQ(adviser.app().inputsKept(), opened) << "moves that nobody heard";
    adviser.type("Premium_txt", "123456789");
    const std::size_t typed = adviser.app().inputsKept();
    for (const char* text : {"987654321000", "55555555555555555", "123456789123"})
        adviser.type("Premium_txt", text);
    EXPECT_EQ(adviser.app().inputsKept(), typed) << "a field typed full again, and keys that it refused";
    adviser.stage().key(Key::home);
    adviser.stage().key(Key::end);
    EXPECT_EQ(adviser.app().inputsKept(), typed) << "a caret that went and came back";
}

// Fails every operation that a panel calls while a page with this label is on top.
struct FaultsOn {
    FaultsOn(App& app, std::string label) {
        Page::observer = [&app, label](Operation operation) {
            if (app.page().route().label == label) throw std::logic_error(std::string(nameOf(operation)));
        };
    }
    FaultsOn(const FaultsOn&) = delete;
    ~FaultsOn() { Page::observer = nullptr; }
};

TEST(FaultNet, AFaultWhileAPageIsBuiltLeavesThePageBefore) {
    Adviser adviser("QN");
    adviser.app().catchFaults();
    adviser.slide("Entry age", 52);
    const std::vector<std::string> before = seen(adviser.app());
    {
        const FaultsOn building(adviser.app(), "CV");
        adviser.app().open("CV");
        EXPECT_NE(adviser.app().takeFault(), "");
    }
    expectShown(adviser, "QN", App::faultNotice);
    EXPECT_EQ(seen(adviser.app()), before);

    // Where the page faults in every build, its own put-back faults too, and so does the plan as entered.
    {
        const FaultsOn building(adviser.app(), "QN");
        adviser.app().force(App::Trial::input);
        adviser.press("SliderInsuredAgeQN_QN_mc.thumb");
        EXPECT_NE(adviser.app().takeFault(), "");
    }
    expectShown(adviser, "Home", App::homeNotice);
}

TEST(FaultNet, FiveFaultsInARowLeaveEveryNeedsPageUsable) {
    for (const char* page : {"HLV", "ProtectionNeed", "IncomeGoal"}) {
        Adviser adviser(page);
        adviser.app().catchFaults();
        const Point at = Robot::grip(adviser.find("SliderAge_mc"));
        adviser.down(at);
        for (int fault = 1; fault <= 5; ++fault) {
            adviser.app().force(App::Trial::input);
            adviser.move({at.x + 30 * fault, at.y});
            EXPECT_NE(adviser.app().takeFault(), "") << page;
        }
        adviser.up(at);
        const double age = MyGlobals.CurrentAge;
        adviser.slide("Age today", age + 5);
        EXPECT_EQ(MyGlobals.CurrentAge, age + 5) << page;
        EXPECT_FALSE(adviser.shown("Fault_txt")) << page;
    }
}

// The lines that only one of two pictures has, or the empty text.
std::string differences(const std::vector<std::string>& one, const std::vector<std::string>& other) {
    std::string found;
    const auto missing = [&found](const auto& from, const auto& to, const char* mark) {
        for (const std::string& line : from) {
            if (std::ranges::find(to, line) == to.end()) found += std::string(mark) + " " + line + "\n";
        }
    };
    missing(one, other, "-");
    missing(other, one, "+");
    return found;
}

// Where the lines of the page begin, after those of the record and the pointer.
std::vector<std::string>::iterator afterThePointer(std::vector<std::string>& lines) {
    return std::ranges::find_if(lines, [](const std::string& line) { return line.starts_with("pointer "); }) +
           1;
}

// Rough handling of every page, with a fault in about one input in eight, against the same inputs without
// the faulting ones: after every input the two must show and hold the same.
class FaultWalk {
public:
    FaultWalk(const Route& route, unsigned seed) : route_(route), random_(seed) {}

    void run(int steps) {
        std::vector<std::vector<std::string>> faulting;
        {
            Adviser adviser(route_.label);
            adviser.app().catchFaults();
            for (int step = 0; step < steps; ++step) {
                for (Act& act : actsOn(adviser)) {
                    faults_.push_back(below(8) == 0);
                    if (faults_.back()) adviser.app().force(App::Trial::input);
                    act(adviser);
                    ASSERT_EQ(adviser.app().takeFault().empty(), !faults_.back()) << where();
                    acts_.push_back(std::move(act));
                    faulting.push_back(seen(adviser.app()));
                    // The notice moves the page's other messages up, so while it shows only the record
                    // and the pointer can be compared.
                    if (adviser.shown("Fault_txt"))
                        faulting.back().erase(afterThePointer(faulting.back()), faulting.back().end());
                }
            }
        }
        Adviser adviser(route_.label);
        for (std::size_t input = 0; input < acts_.size(); ++input) {
            faults_[input] ? adviser.stage().letGo() : acts_[input](adviser);
            std::vector<std::string> now = seen(adviser.app());
            if (faulting[input].back().starts_with("pointer ")) now.erase(afterThePointer(now), now.end());
            ASSERT_EQ(differences(faulting[input], now), "") << where() << " after input " << input;
        }
    }

private:
    int below(int limit) { return static_cast<int>(random_() % static_cast<unsigned>(limit)); }
    std::string where() const { return route_.label + ", " + std::to_string(acts_.size()) + " inputs in"; }

    // What the adviser does with one control: a press, a few moves where it drags, a frame or more, a release
    // and, in a field, a few keys.
    std::vector<Act> actsOn(Adviser& adviser) {
        const std::vector<Element*> controls = adviser.controls();
        Element& control = *controls[below(static_cast<int>(controls.size()))];
        const Point start = Robot::grip(control);
        std::vector<Act> acts = {pressAt(start)};
        if (control.takes == Takes::drag) {
            for (int moves = below(4); moves >= 0; --moves)
                acts.push_back(moveTo({start.x + below(600) - 300, start.y + below(40)}));
        }
        for (int frames = below(3); frames > 0; --frames) acts.push_back(frame());
        acts.push_back(releaseAt(below(4) == 0 ? Point{start.x + 300, start.y} : start));
        if (control.takes == Takes::type) {
            for (int keys = below(6); keys > 0; --keys)
                acts.push_back(below(4) == 0 ? press(Key::backspace) : typeKey("0123456789x"[below(11)]));
        }
        if (below(10) == 0) acts.push_back(moveTo({below(1280) + 0.0L, below(800) + 0.0L}));
        return acts;
    }

    const Route& route_;
    std::mt19937 random_;
    std::vector<Act> acts_;
    std::vector<bool> faults_;
};

TEST(FaultNet, PutsBackEveryPageExactlyUnderRoughHandling) {
    const char* steps = std::getenv("WALK_STEPS");
    const char* walkSeed = std::getenv("WALK_SEED");
    unsigned seed = 500 + 1000 * (walkSeed ? static_cast<unsigned>(std::stoul(walkSeed)) : 0);
    for (const Route& route : allRoutes()) {
        ++seed;
        if (route.extends || !route.form || !pageWanted(route.label)) continue;
        FaultWalk(route, seed).run(steps ? std::stoi(steps) / 4 : 12);
    }
}

}  // namespace
}  // namespace kavozel
