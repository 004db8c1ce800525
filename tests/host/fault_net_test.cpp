// A fault costs the input in which it happened, and nothing more: the page is put back exactly as a run
// without that input would have left it, where a fault also ends any press, as if the pointer had been
// lifted just before it.
#include <gtest/gtest.h>

#include <set>

#include "support/adviser.hpp"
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

}  // namespace
}  // namespace kavozel
