#include "fault_net.hpp"

#include <malloc.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "host/routes.hpp"
#include "support/adviser.hpp"
#include "widgets/slider.hpp"
#include "widgets/stepper.hpp"

namespace kavozel {
namespace {

constexpr double frame = 1000.0 / 120;

double heapInUse() { return static_cast<double>(mallinfo2().uordblks) / 1e6; }

double millisecondsOf(const std::function<void()>& input) {
    const auto start = std::chrono::steady_clock::now();
    input();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::vector<std::string> slidersOf(Adviser& adviser) {
    std::vector<std::string> sliders;
    for (Element* control : adviser.controls())
        if (dynamic_cast<DragSlider*>(control)) sliders.push_back(control->path() + ".thumb");
    return sliders;
}

// One drag of a thumb over so many distinct positions, swept back and forth over `span` units about
// where it stands, so that it never reaches an end of a long track.
void sweep(Adviser& adviser, const std::string& thumb, int positions, long double span) {
    const Point at = Robot::grip(adviser.find(thumb));
    adviser.down(at);
    for (int move = 1; move <= positions; ++move) {
        const long double phase = std::fmod(move * 4.0L / 997, 4.0L);
        const long double across = span / 2 * (phase < 2 ? phase - 1 : 3 - phase);
        adviser.move({at.x + across + move * 1e-6L, at.y});
    }
    adviser.up(at);
}

// So many drags, each pressed where the thumb stands and taken over so many new positions, to one side and
// then the other by turns.
void drags(Adviser& adviser, const std::string& thumb, int count, int positions) {
    for (int drag = 0; drag < count; ++drag) {
        const Point at = Robot::grip(adviser.find(thumb));
        adviser.down(at);
        for (int move = 1; move <= positions; ++move)
            adviser.move({at.x + (drag % 2 ? -move : move) + drag * 1e-4L, at.y});
        adviser.up(at);
    }
}

// Work on one plan, and the input that meets the fault afterwards: a refused key, which costs nothing of
// itself, or, for a fault during a gesture, the gesture's next frame.
struct Work {
    std::string what;
    std::string page;
    std::function<void(Adviser&)> work;
    bool duringGesture = false;
    // What the work starts from, which the heap that the work adds leaves out.
    std::function<void(Adviser&)> prepare = [](Adviser&) {};
};

// The fund allocation over an illustration over its plan, as drive can open them.
void allocateOverTheIllustration(Adviser& adviser) {
    adviser.app().open("Illustration");
    adviser.app().open("FundAllocation");
}

void holdTheFirstHoldStepper(Adviser& adviser, int frames) {
    Element* add = nullptr;
    adviser.app().page().root().visit([&add](Element& element) {
        if (!add && element.name == "Add_MC" && dynamic_cast<HoldStepper*>(element.parent())) add = &element;
    });
    if (!add) return (void)std::printf("no hold stepper\n");
    adviser.down(Robot::grip(*add));
    adviser.frames(frames);
}

const Work works[] = {
    {"DLV, one drag over 10,000 positions back and forth over 200 units", "DLV",
     [](Adviser& adviser) { sweep(adviser, "SliderAge_mc.thumb", 10000, 200); }},
    {"DLV, 300 drags from where the thumb stands over 150 new positions", "DLV",
     [](Adviser& adviser) { drags(adviser, "SliderAge_mc.thumb", 300, 150); }},
    {"STMK, the age end to end, then 20,000 positions of another slider", "STMK",
     [](Adviser& adviser) {
         const std::vector<std::string> sliders = slidersOf(adviser);
         const Point at = Robot::grip(adviser.find(sliders.at(0)));
         adviser.down(at);
         for (const long double across : {-900.0L, 900.0L, -900.0L, 0.0L})
             adviser.move({at.x + across, at.y});
         adviser.up(at);
         sweep(adviser, sliders.at(1), 20000, 120);
     }},
    {"KVT's rider page, 9,000 clicks of the rider steppers", "KVT",
     [](Adviser& adviser) {
         for (int click = 0; click < 3000; ++click) {
             adviser.step("Lump sum", 1);
             adviser.step("Yearly income", 1);
             adviser.step(click % 2 ? "Lump sum" : "Yearly income", -1);
         }
     },
     false, [](Adviser& adviser) { adviser.click("GoTo_KelvaTovraSup04_BTN"); }},
    {"EC00, 6,000 premiums written with a leading zero", "EC00",
     [](Adviser& adviser) {
         for (int premium = 0; premium < 6000; ++premium)
             adviser.type("Premium_txt", "0" + std::to_string(12300 + premium));
     }},
    {"ORS, a stepper held 6,000 frames, the fault during the hold", "ORS",
     [](Adviser& adviser) { holdTheFirstHoldStepper(adviser, 6000); }, true},
    {"ZYS, a stepper held 3,000 frames, the fault during the hold", "ZYS",
     [](Adviser& adviser) { holdTheFirstHoldStepper(adviser, 3000); }, true},
    {"CV's fund allocation over its illustration, 300 drags over 150 new positions", "CV",
     [](Adviser& adviser) { drags(adviser, "SliderFund09_mc.thumb", 300, 150); }, false,
     allocateOverTheIllustration},
    {"CV's fund allocation over its illustration, one drag over 10,000 positions", "CV",
     [](Adviser& adviser) { sweep(adviser, "SliderFund09_mc.thumb", 10000, 200); }, false,
     allocateOverTheIllustration},
};

// The first fault after the work, less the same input without one: a put-back can make the next fault
// cheap, so only the first counts.
double firstFault(Adviser& adviser, const std::function<void()>& input) {
    adviser.app().net().catchFaults();
    const double plain = millisecondsOf(input);
    adviser.app().net().force(FaultNet::Trial::input);
    const double faulted = millisecondsOf(input);
    if (adviser.app().net().takeFault().empty()) std::printf("the forced fault did not happen\n");
    return faulted - plain;
}

// A refused key, which costs nothing of itself; or during a gesture its next frame.
double firstFault(Adviser& adviser, bool duringGesture) {
    return firstFault(adviser, [&adviser, duringGesture] {
        duringGesture ? adviser.frames(1) : adviser.stage().key(Key::home);
    });
}

bool report(const std::string& what, double measured, double limit) {
    std::printf("%-78s %7.3f  (at most %.2f)%s\n", what.c_str(), measured, limit,
                measured <= limit ? "" : "  MISSED");
    return measured <= limit;
}

// The worst fault at 30 points spread over one budget window after the work, each in a run of its own:
// between two new starts, the work kept for a put-back grows from nothing to its most.
double worstOverAWindow(const Work& work) {
    const auto afterTheWork = [&work](
                                  const std::function<void(Adviser&, const std::function<void()>&)>& then) {
        Adviser adviser(work.page);
        work.prepare(adviser);
        work.work(adviser);
        const Point at = Robot::grip(adviser.find("SliderAge_mc.thumb"));
        adviser.down(at);
        int move = 0;
        then(adviser, [&] { adviser.move({at.x + std::fmod(++move * 0.37L, 150.0L) + move * 1e-6L, at.y}); });
    };
    const auto newStartsAfter = [](Adviser& adviser, const std::function<void()>& move) {
        int moves = 1;
        for (move(); adviser.app().net().inputsKept() != 0; move()) ++moves;
        return moves;
    };
    int window = 0;
    afterTheWork([&](Adviser& adviser, const std::function<void()>& move) {
        newStartsAfter(adviser, move);
        window = newStartsAfter(adviser, move);
    });
    double worst = 0;
    for (int point = 0; point < 30; ++point) {
        afterTheWork([&](Adviser& adviser, const std::function<void()>& move) {
            newStartsAfter(adviser, move);
            for (int each = 0; each < window * point / 30; ++each) move();
            worst = std::max(worst, firstFault(adviser, move));
        });
    }
    std::printf("a window of %d moves\n", window);
    return worst;
}

}  // namespace

bool measureFaultNet() {
    bool met = true;
    for (const Work& work : works) {
        Adviser adviser(work.page);
        work.prepare(adviser);
        const double heapBefore = heapInUse();
        work.work(adviser);
        const double grown = heapInUse() - heapBefore;
        met &= report(work.what + ": heap, MB more", grown, 1);
        met &= report(work.what + ": the first fault, less a plain input, in ms",
                      firstFault(adviser, work.duringGesture), work.duringGesture ? frame : frame / 2);
    }
    met &= report(std::string(works[0].what) + ": the worst of 30 faults over a window, in ms",
                  worstOverAWindow(works[0]), frame);

    // One drag of each slider of each plan, short of its ends.
    double worst = 0;
    std::string where;
    for (const Route& route : allRoutes()) {
        if (!route.form || route.extends) continue;
        Adviser adviser(route.label);
        for (const std::string& slider : slidersOf(adviser)) {
            Adviser dragging(route.label);
            sweep(dragging, slider, 3000, 60);
            const double took = firstFault(dragging, false);
            if (took > worst) std::tie(worst, where) = std::pair{took, route.label + " " + slider};
        }
    }
    return report("the worst first fault after a drag of any slider (" + where + "), in ms", worst,
                  frame / 2) &&
           met;
}

}  // namespace kavozel
