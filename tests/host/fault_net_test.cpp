// A fault costs the input in which it happened, and nothing more: the page is put back exactly as a run
// without that input would have left it, where a fault also ends any press, as if the pointer had been
// lifted just before it.
#include <gtest/gtest.h>

#include <set>

#include <random>

#include "display/clock.hpp"
#include "host/routes.hpp"
#include "support/adviser.hpp"
#include "support/promise.hpp"
#include "support/seen.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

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
// Where the element stands now, so far to the side of its centre.
Act pressBeside(std::string path, long double across) {
    return [path, across](Adviser& adviser) {
        const Point at = Robot::grip(adviser.find(path));
        adviser.down({at.x + across, at.y});
    };
}
Act moveTo(Point at) {
    return [at](Adviser& adviser) { adviser.move(at); };
}
Act moveBeside(std::string path, long double across) {
    return [path, across](Adviser& adviser) {
        const Point at = Robot::grip(adviser.find(path));
        adviser.move({at.x + across, at.y});
    };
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

// The second drag takes the thumb at another point than the first, so that it must not be taken again
// with the first one's grip.
std::vector<Act> twoGrips(Adviser& adviser) {
    const Point at = Robot::grip(adviser.find("SliderAge_mc.thumb"));
    return {pressAt({at.x - 15, at.y}),
            moveTo({at.x + 25, at.y}),
            moveTo({at.x + 65, at.y}),
            releaseAt({at.x + 65, at.y}),
            pressBeside("SliderAge_mc.thumb", 15),
            moveTo({at.x + 70, at.y}),
            moveTo({at.x + 45, at.y}),
            releaseAt({at.x + 45, at.y}),
            moveTo({at.x, at.y + 90})};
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
    {"after two drags that took the thumb at different points", "HLV", twoGrips, {8}},
    {"mid-typing", "EC00", typing, {9}},
    {"twice in a row mid-typing, and at a key that moves the caret", "EC00", typing, {10, 11, 17}},
    {"a key that is refused, and the last key", "EC00", typing, {10, 19}},
    {"on the press and the release of a choice in a pop-up", "QN", riderChoice, {2, 3, 7}},
    {"on a page change, a hold and a store", "QN", pageChanges, {1, 5, 9, 11, 12, 13}},
    {"on the way back, on the release of a hold and on a new plan", "QN", pageChanges, {3, 7, 10, 14, 15}},
};

// How often the net tries to start afresh from the page as it stands: as it would in use, and after
// every input, so that every put-back starts from the newest point that it can.
enum class Marks { asUsual, everyInput };

void PrintTo(const Case& trial, std::ostream* out) { *out << trial.name << " on " << trial.page; }
void PrintTo(Marks marks, std::ostream* out) {
    *out << (marks == Marks::everyInput ? "marks after every input" : "marks as usual");
}

void markAsAsked(App& app, Marks marks) {
    if (marks == Marks::everyInput) app.net().markAfter(std::chrono::microseconds(0));
}

class FaultNetInputs : public testing::TestWithParam<std::tuple<Case, Marks>> {};

TEST_P(FaultNetInputs, PutsBackWhatARunWithoutTheFaultingInputsShows) {
    const auto& [trial, marks] = GetParam();
    std::vector<std::vector<std::string>> faulting;
    {
        Adviser adviser(trial.page);
        adviser.app().net().catchFaults();
        markAsAsked(adviser.app(), marks);
        const std::vector<Act> acts = trial.acts(adviser);
        for (std::size_t step = 0; step < acts.size(); ++step) {
            const bool faults = trial.faults.contains(step);
            if (faults) adviser.app().net().force(FaultNet::Trial::input);
            ASSERT_NO_THROW(acts[step](adviser)) << "input " << step;
            const std::string fault = adviser.app().net().takeFault();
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

INSTANTIATE_TEST_SUITE_P(Inputs, FaultNetInputs,
                         testing::Combine(testing::ValuesIn(cases),
                                          testing::Values(Marks::asUsual, Marks::everyInput)),
                         [](const auto& info) {
                             std::string name;
                             for (const char letter : std::get<Case>(info.param).name)
                                 if (std::isalnum(static_cast<unsigned char>(letter))) name += letter;
                             return name +
                                    (std::get<Marks>(info.param) == Marks::everyInput ? "_marked" : "");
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
    adviser.app().net().catchFaults();
    const std::vector<std::string> entered = pageAndRecord(adviser.app());
    const auto changeAndFault = [&adviser](int recoveryFaults) {
        adviser.slide("Entry age", 47);
        adviser.press("SliderInsuredAgeQN_QN_mc.thumb");
        adviser.app().net().force(FaultNet::Trial::input);
        for (int fault = 0; fault < recoveryFaults; ++fault)
            adviser.app().net().force(FaultNet::Trial::recovery);
        adviser.move({400, 180});
        EXPECT_NE(adviser.app().net().takeFault(), "");
    };

    // A fault that recurs in every put-back, twice over.
    for (int twice = 0; twice < 2; ++twice) {
        changeAndFault(1);
        expectShown(adviser, "QN", FaultNet::planNotice);
        std::vector<std::string> now = pageAndRecord(adviser.app());
        std::erase(now, "Fault_txt");
        EXPECT_EQ(now, entered);
    }

    // And one in the plan as it was entered.
    changeAndFault(2);
    expectShown(adviser, "Home", FaultNet::homeNotice);
    EXPECT_EQ(MyGlobals.ChannelName.text(), "Agency");
    adviser.app().open("QN");
    adviser.slide("Entry age", 40);
    EXPECT_EQ(MyGlobals.CurrentAge, 40);

    // And one in Home too: the frame alone, which still leads on, stays the frame until it is left, and is
    // built again as it stands, notice and all, so that the net can start afresh from it.
    changeAndFault(3);
    expectShown(adviser, "Home", FaultNet::frameNotice);
    EXPECT_EQ(unlikeBuiltAgain(adviser.app()), "");
    for (int again = 0; again < 2; ++again) {
        adviser.app().net().force(FaultNet::Trial::input);
        adviser.down({640, 400});
        EXPECT_NE(adviser.app().net().takeFault(), "");
        expectShown(adviser, "Home", FaultNet::frameNotice);
        EXPECT_EQ(unlikeBuiltAgain(adviser.app()), "");
        EXPECT_EQ(adviser.stage().page().find("ChooseChannelName_BTN"), nullptr);
    }
    adviser.app().open("QN");
    adviser.slide("Entry age", 41);
    EXPECT_EQ(MyGlobals.CurrentAge, 41);
    EXPECT_FALSE(adviser.shown("Fault_txt"));
}

// However long the adviser works, the net starts afresh from the page as it stands whenever a page built
// again would be the same, so that a fault costs the replay of the gesture under way at most.
TEST(FaultNet, StartsAfreshFromThePageAsItStands) {
    for (const char* page : {"HLV", "DLV", "QN", "ORS"}) {
        Adviser adviser(page);
        adviser.app().net().markAfter(std::chrono::microseconds(0));
        Element* slider = nullptr;
        for (Element* control : adviser.controls())
            slider = slider ? slider : dynamic_cast<DragSlider*>(control);
        ASSERT_NE(slider, nullptr) << page;
        const Point at = Robot::grip(slider->child("thumb"));
        adviser.down(at);
        for (int move = 1; move <= 40; ++move) adviser.move({at.x + 2.5L * move, at.y});
        EXPECT_EQ(adviser.app().net().inputsKept(), 0) << page << ", while the thumb is held";
        adviser.up({at.x + 100, at.y});
        EXPECT_EQ(adviser.app().net().inputsKept(), 0) << page << ", once it is let go";
    }

    Adviser adviser("EC00");
    adviser.app().net().markAfter(std::chrono::microseconds(0));
    adviser.click("RiderPremiums_BTN");
    for (const char* field : {"ADB_txt", "KRB_txt"})
        adviser.type(std::string("TotalRiderPrem_MC.") + field, "4321");
    EXPECT_EQ(adviser.app().net().inputsKept(), 0) << "typing in an open pop-up";
    // Pages that lie over a plan: its illustration, and the fund allocation with its sliders.
    Adviser illustrated("QN");
    illustrated.app().net().markAfter(std::chrono::microseconds(0));
    illustrated.slide("Entry age", 44);
    illustrated.click("GoTo_Illustration_BTN");
    EXPECT_EQ(illustrated.app().net().inputsKept(), 0) << "a plan beneath its illustration";
    Adviser allocating("CV");
    allocating.app().net().markAfter(std::chrono::microseconds(0));
    allocating.click("TabFunds_BTN");
    allocating.choose("Invest in", "An allocation over several funds");
    allocating.click("ChangeAllocation_BTN");
    ASSERT_EQ(allocating.page(), "FundAllocation");
    allocating.drag("SliderFund02_mc", 220);
    allocating.drag("SliderFund01_mc", 100);
    EXPECT_EQ(allocating.app().net().inputsKept(), 0) << "the fund allocation over its plan";

    adviser.click("TotalRiderPrem_MC.EC_Close_mc");
    adviser.choose("Estimate", "EP estimate");
    EXPECT_EQ(adviser.app().net().inputsKept(), 0) << "a value that the page keeps of its own";

    // As in use: long work on one slider leaves a short replay.
    Adviser dragging("DLV");
    const Point at = Robot::grip(dragging.find("SliderAge_mc.thumb"));
    for (int drag = 0; drag < 20; ++drag) {
        dragging.down({at.x + drag / 7.0L, at.y});
        for (int move = 1; move <= 100; ++move) dragging.move({at.x + drag / 7.0L + move * 1.37L, at.y});
        dragging.up({at.x + 150, at.y});
        dragging.drag("SliderAge_mc", 0);
    }
    EXPECT_LT(dragging.app().net().inputsKept(), 300);
}

// However long a stepper is held, a new start is made during the hold, so that a fault during it costs no
// more than its last frame.
TEST(FaultNet, StartsAfreshDuringAHold) {
    for (const char* page : {"ORS", "ZYS"}) {
        Adviser adviser(page);
        adviser.app().net().markAfter(std::chrono::microseconds(0));
        Element* stepper = nullptr;
        adviser.app().page().root().visit([&stepper](Element& element) {
            if (!stepper && dynamic_cast<HoldStepper*>(&element)) stepper = &element;
        });
        ASSERT_NE(stepper, nullptr) << page;
        adviser.down(Robot::grip(stepper->child("Add_MC")));
        adviser.frames(300);
        EXPECT_EQ(adviser.app().net().inputsKept(), 0) << page << ", while the stepper is held";
        adviser.app().net().catchFaults();
        adviser.app().net().force(FaultNet::Trial::input);
        adviser.frames(1);
        EXPECT_NE(adviser.app().net().takeFault(), "") << page;
        EXPECT_FALSE(adviser.stage().held()) << page << ": a fault ends the hold";
    }
}

// Work after which a page built again once differed from the page on show, so that the net could not
// start afresh and each fault cost the replay of all the work since: what the page keeps but a page built
// again did not give back.
TEST(FaultNet, BuildsThePageAgainExactlyAfterWorkThatOnceStoppedIt) {
    const auto everySliderEndToEnd = [](Adviser& adviser) {
        std::vector<std::string> sliders;
        for (Element* control : adviser.controls())
            if (dynamic_cast<DragSlider*>(control)) sliders.push_back(control->path());
        for (const std::string& slider : sliders) {
            const Point at = Robot::grip(adviser.find(slider + ".thumb"));
            adviser.down(at);
            for (const long double across : {-900.0L, 900.0L, -900.0L, 37.0L})
                adviser.move({at.x + across, at.y});
            adviser.up({at.x + 37, at.y});
        }
    };
    const std::vector<std::pair<const char*, Act>> cases = {
        {"AMB", everySliderEndToEnd},
        {"HMW", everySliderEndToEnd},
        {"HTPen", everySliderEndToEnd},
        {"HTS", everySliderEndToEnd},
        {"KVT", everySliderEndToEnd},
        {"KVT_Wellness", everySliderEndToEnd},
        {"KVT_WholeLife", everySliderEndToEnd},
        {"ORS", everySliderEndToEnd},
        {"STMK", everySliderEndToEnd},
        {"STMK_POS", everySliderEndToEnd},
        {"TDWL", everySliderEndToEnd},
        {"KVT",
         [](Adviser& adviser) {
             adviser.click("GoTo_KelvaTovraSup04_BTN");
             adviser.step("Lump sum", 6);
             adviser.step("Yearly income", 3);
             adviser.step("Lump sum", -2);
         }},
        {"EC00", [](Adviser& adviser) { adviser.type("Premium_txt", "0123"); }},
        {"DLV",
         [](Adviser& adviser) {
             for (int drag = 0; drag < 30; ++drag) {
                 const Point at = Robot::grip(adviser.find("SliderAge_mc.thumb"));
                 adviser.down(at);
                 adviser.move({at.x + (drag % 2 ? -40 : 40), at.y});
                 adviser.up({at.x + (drag % 2 ? -40 : 40), at.y});
             }
         }},
    };
    for (const auto& [page, work] : cases) {
        Adviser adviser(page);
        work(adviser);
        EXPECT_EQ(unlikeBuiltAgain(adviser.app()), "") << page;
    }
}

TEST(FaultNet, APageBuiltAgainReadsTheYearThatItWasBuiltIn) {
    setCurrentYear(2026);
    Adviser adviser("JWT02");
    adviser.app().net().catchFaults();
    adviser.slide("Borrower's age", 40);
    const std::vector<std::string> before = pageAndRecord(adviser.app());
    ASSERT_EQ(MyGlobals.Cli_YY, 1986);
    setCurrentYear(2027);
    adviser.app().net().force(FaultNet::Trial::input);
    adviser.slide("Borrower's age", 45);
    EXPECT_NE(adviser.app().net().takeFault(), "");
    std::vector<std::string> after = pageAndRecord(adviser.app());
    std::erase(after, "Fault_txt");
    EXPECT_EQ(after, before);
    setCurrentYear(std::nullopt);
}

TEST(FaultNet, EachFaultLeavesALineThatSaysWhereWhatAndHowThePageWasPutBack) {
    std::vector<std::string> lines;
    Adviser adviser("QN");
    adviser.app().net().catchFaults([&lines](const std::string& line) { lines.push_back(line); });
    adviser.app().net().force(FaultNet::Trial::input);
    adviser.down({640.4L, 399.6L});
    adviser.app().net().force(FaultNet::Trial::input);
    adviser.app().net().force(FaultNet::Trial::recovery);
    adviser.stage().key(Key::home);
    const std::vector<std::string> expected = {
        "QN: a press at 640, 400: a fault was forced in this input; the page was put back as it was before "
        "it",
        "QN: the key home: a fault was forced in this input; and then a fault was forced in putting the page "
        "back; the plan was put back as it was entered"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(adviser.app().net().takeFault(), expected.back());
}

TEST(FaultNet, KeepsNoMoreForInputThatChangesNothing) {
    Adviser adviser("EC00");
    // Without starting afresh, so that what is kept can be counted.
    adviser.app().net().markAfter(std::chrono::hours(1));
    const std::size_t opened = adviser.app().net().inputsKept();
    for (int move = 0; move < 500; ++move) adviser.move({100.0L + move, 300});
    EXPECT_EQ(adviser.app().net().inputsKept(), opened) << "moves that nobody heard";
    adviser.type("Premium_txt", "123456789");
    const std::size_t typed = adviser.app().net().inputsKept();
    for (const char* text : {"987654321000", "55555555555555555", "123456789123"})
        adviser.type("Premium_txt", text);
    EXPECT_EQ(adviser.app().net().inputsKept(), typed)
        << "a field typed full again, and keys that it refused";
    adviser.stage().key(Key::home);
    adviser.stage().key(Key::end);
    EXPECT_EQ(adviser.app().net().inputsKept(), typed) << "a caret that went and came back";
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
    adviser.app().net().catchFaults();
    adviser.slide("Entry age", 52);
    const std::vector<std::string> before = seen(adviser.app());
    {
        const FaultsOn building(adviser.app(), "CV");
        adviser.app().open("CV");
        EXPECT_NE(adviser.app().net().takeFault(), "");
    }
    expectShown(adviser, "QN", FaultNet::faultNotice);
    EXPECT_EQ(seen(adviser.app()), before);

    // Where the page faults in every build, its own put-back faults too, and so does the plan as entered.
    {
        const FaultsOn building(adviser.app(), "QN");
        adviser.app().net().force(FaultNet::Trial::input);
        adviser.press("SliderInsuredAgeQN_QN_mc.thumb");
        EXPECT_NE(adviser.app().net().takeFault(), "");
    }
    expectShown(adviser, "Home", FaultNet::homeNotice);
}

// Drive can open the fund allocation over an illustration over its plan, where the plan as it stands no
// longer has the quote that the illustration was built over once a share has moved: a page built unseen
// from the plan as it stands once walked below the plan, and then could not be built at all, so that the net
// never started afresh there and kept every input. Each page beneath another is built again as it was when
// the next was built over it, so the net starts afresh there as anywhere, and a fault is still put back.
TEST(FaultNet, BuildsAStackOfPagesAgainAsEachWasBuiltOverTheOneBeneath) {
    const auto overAnIllustration = [](const char* plan) {
        auto adviser = std::make_unique<Adviser>(plan);
        adviser->app().net().catchFaults();
        adviser->app().open("Illustration");
        adviser->app().open("FundAllocation");
        return adviser;
    };
    for (const char* plan : {"BD", "CV", "BT", "CL"}) {
        SCOPED_TRACE(plan);
        const auto storing = overAnIllustration(plan);
        for (int share = 1; share <= 80; ++share) storing->store("Larch_Fund", Value(share));
        EXPECT_EQ(storing->app().net().takeFault(), "");
        EXPECT_EQ(unlikeBuiltAgain(storing->app()), "");
        const std::vector<std::string> before = pageAndRecord(storing->app());
        storing->app().net().force(FaultNet::Trial::input);
        storing->store("Larch_Fund", Value(30));
        EXPECT_NE(storing->app().net().takeFault(), "");
        std::vector<std::string> after = pageAndRecord(storing->app());
        std::erase(after, "Fault_txt");
        EXPECT_EQ(after, before);

        const auto dragging = overAnIllustration(plan);
        const Point at = Robot::grip(dragging->find("SliderFund09_mc.thumb"));
        dragging->down(at);
        for (int move = 1; move <= 2000; ++move)
            dragging->move({at.x + (move % 400) / 2.0L + move * 1e-6L, at.y});
        dragging->up(at);
        EXPECT_EQ(dragging->app().net().takeFault(), "");
        EXPECT_LT(dragging->app().net().inputsKept(), 300);
        EXPECT_EQ(unlikeBuiltAgain(dragging->app()), "");
    }
}

// A fault leaves the page painted as a run without the input: a button that the pointer was over on the
// page before is not shown hovered on the page put back, where the pointer has not moved since.
TEST(FaultNet, PaintsThePagePutBackHoveredAsARunWithoutTheInput) {
    Adviser adviser("QN");
    adviser.app().net().catchFaults();
    adviser.move({46, 102});
    adviser.app().open("Illustration");
    ASSERT_FALSE(adviser.find("Back_BTN").over);
    adviser.app().net().force(FaultNet::Trial::input);
    adviser.store("CurrentAge", Value(40));
    EXPECT_NE(adviser.app().net().takeFault(), "");
    EXPECT_FALSE(adviser.find("Back_BTN").over);
}

TEST(FaultNet, FiveFaultsInARowLeaveEveryNeedsPageUsable) {
    for (const char* page : {"HLV", "ProtectionNeed", "IncomeGoal"}) {
        Adviser adviser(page);
        adviser.app().net().catchFaults();
        const Point at = Robot::grip(adviser.find("SliderAge_mc"));
        adviser.down(at);
        for (int fault = 1; fault <= 5; ++fault) {
            adviser.app().net().force(FaultNet::Trial::input);
            adviser.move({at.x + 30 * fault, at.y});
            EXPECT_NE(adviser.app().net().takeFault(), "") << page;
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

// Whether the walk faults, or shows in place of the pages on show after every input the same pages built
// again from the record and what they hold, which then take the next inputs.
enum class Walk { faulting, builtAgain };

// Rough handling of every page, with a fault in about one input in eight, against the same inputs without
// the faulting ones: after every input the two must show and hold the same. Built again instead of
// faulting, the pages must go on as those never built again: what a page keeps and leaves off its list
// shows there, where a check that reads the list cannot see it.
class FaultWalk {
public:
    FaultWalk(const Route& route, unsigned seed, Marks marks, Walk walk = Walk::faulting)
        : route_(route), random_(seed), marks_(marks), walk_(walk) {}

    void run(int steps) {
        std::vector<std::vector<std::string>> faulting;
        {
            Adviser adviser(route_.label);
            adviser.app().net().catchFaults();
            markAsAsked(adviser.app(), marks_);
            for (int step = 0; step < steps; ++step) {
                for (Act& act : actsOn(adviser)) {
                    faults_.push_back(below(8) == 0 && walk_ == Walk::faulting);
                    if (faults_.back()) adviser.app().net().force(FaultNet::Trial::input);
                    act(adviser);
                    ASSERT_EQ(adviser.app().net().takeFault().empty(), !faults_.back()) << where();
                    if (walk_ == Walk::builtAgain) {
                        ASSERT_EQ(adviser.app().net().showBuiltAgain(), "") << where();
                    } else {
                        ASSERT_EQ(unlikeBuiltAgain(adviser.app()), "") << where();
                    }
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
    Marks marks_;
    Walk walk_;
};

// The walk of each page has a seed of its own, and marks as usual or after every input by turns.
void walkPage(const Route& route, unsigned walkSeed, int steps, Walk walk = Walk::faulting) {
    const auto index = static_cast<unsigned>(&route - allRoutes().data());
    const unsigned seed = 501 + 1000 * walkSeed + index;
    FaultWalk(route, seed, (seed + seed / 1000) % 2 == 0 ? Marks::everyInput : Marks::asUsual, walk)
        .run(steps);
}

// Each step is taken twice, with a page built again after it, so the walk of each page is a tenth as long as
// WALK_STEPS says for a random walk.
void walkEveryPage(Walk walk) {
    const char* steps = std::getenv("WALK_STEPS");
    const char* walkSeed = std::getenv("WALK_SEED");
    for (const Route& route : allRoutes()) {
        if (route.extends || !route.form || !pageWanted(route.label)) continue;
        walkPage(route, walkSeed ? static_cast<unsigned>(std::stoul(walkSeed)) : 0,
                 steps ? std::stoi(steps) / 40 : 12, walk);
    }
}

TEST(FaultNet, PutsBackEveryPageExactlyUnderRoughHandling) { walkEveryPage(Walk::faulting); }

TEST(FaultNet, PutsBackEveryPageExactlyForTheInputsThatFollow) { walkEveryPage(Walk::builtAgain); }

// Picks a product from a tab of the menu that the page opens.
Act pickProduct(std::string tab, std::string product) {
    return [tab = std::move(tab), product = std::move(product)](Adviser& adviser) {
        adviser.click("ChooseProduct_BTN");
        const std::string menu = adviser.app().page().openPopup()->panel()->name + ".";
        adviser.click(menu + tab + "_MC");
        adviser.click(menu + product + "_MC");
    };
}

// What a page keeps that short walks seldom need, each in the inputs that need it: the pages are built again
// where the case says, and the inputs after must leave what they leave on pages never built again.
struct Resumed {
    std::string name;
    std::string page;
    std::vector<Act> before;
    std::vector<Act> after;
};

TEST(FaultNet, PutsBackWhatOnlyLaterInputsNeed) {
    const std::vector<Resumed> cases = {
        {"a row that was left out and goes on where another left off",
         "ORS",
         {[](Adviser& adviser) { adviser.choose("Start from", "A goal"); },
          [](Adviser& adviser) { adviser.step("Yearly income wanted", -50); }},
         {[](Adviser& adviser) { adviser.choose("Start from", "A premium"); }}},
        {"a thumb held beside its centre",
         "HLV",
         {pressBeside("SliderAge_mc.thumb", 15), moveBeside("SliderAge_mc.thumb", 60)},
         {moveBeside("SliderAge_mc.thumb", 60), lift()}},
        {"a thumb held on a term slider that is not the first of its row",
         "EC00",
         {pickProduct("NonPAR", "HTS"), pressBeside("EC_HTS_PPT_mc.thumb", 0),
          moveBeside("EC_HTS_PPT_mc.thumb", 40)},
         {moveBeside("EC_HTS_PPT_mc.thumb", 40), lift()}},
    };
    for (const Resumed& trial : cases) {
        std::vector<std::vector<std::string>> shown[2];
        for (const bool builtAgain : {false, true}) {
            Adviser adviser(trial.page);
            for (const Act& act : trial.before) act(adviser);
            if (builtAgain) {
                ASSERT_EQ(adviser.app().net().showBuiltAgain(), "") << trial.name;
            }
            for (const Act& act : trial.after) {
                act(adviser);
                shown[builtAgain].push_back(seen(adviser.app()));
            }
        }
        for (std::size_t input = 0; input < trial.after.size(); ++input)
            EXPECT_EQ(differences(shown[0][input], shown[1][input]), "") << trial.name << ", input " << input;
    }
}

// Longer walks that once found a page built again that tried for another value than the one on show, in a
// row whose elements were alike.
TEST(FaultNet, PutsBackWhatRowsTryForAndLastNoticed) {
    for (const auto& [label, walkSeed, steps] : {std::tuple{"Rapt", 4, 60}, std::tuple{"TRN", 5, 150}}) {
        SCOPED_TRACE(label);
        walkPage(*std::ranges::find(allRoutes(), label, &Route::label), walkSeed, steps);
    }
}

}  // namespace
}  // namespace kavozel
