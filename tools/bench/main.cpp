// Measures the speed that the program promises, in limits that do not move with the machine: the work of a
// drag move or of opening a page against the time of one frame at 120 Hz, and start-up and memory against a
// plain Qt form in the same run. Needs an empty X screen.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QGuiApplication>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "fault_net.hpp"
#include "launch.hpp"
#include "support/adviser.hpp"
#include "window/painter.hpp"

namespace kavozel {
namespace {

struct Subject {
    std::string page;
    std::string slider;
    std::function<void(Adviser&)> prepare = [](Adviser&) {};
};

void insureFamily(Adviser& adviser) {
    for (const char* relative : {"Spouse", "Child 1", "Child 2", "Child 3"}) {
        adviser.click("Tab" + buttonName(relative));
        adviser.choose("Insured", "Yes");
    }
    adviser.click("TabPlan_BTN");
}

// So that dragging the first fund keeps bringing the total to 100% and away again.
void spreadFunds(Adviser& adviser) { adviser.drag("SliderFund02_mc", 220); }

const Subject subjects[] = {
    {"QN", "SliderInsuredAgeQN_QN_mc"},
    {"FundAllocation", "SliderFund01_mc", spreadFunds},
    {"ZYS", "SliderAge_mc", [](Adviser& adviser) { adviser.choose("Number of policies", "5 Policies"); }},
    {"MV", "SliderProposerAge_Medova_mc", insureFamily},
};

// A page in front of a screen that is repainted as the window's is.
class Desk {
public:
    explicit Desk(const Subject& subject) : adviser(subject.page) {
        subject.prepare(adviser);
        repaintChanges();
    }

    void repaintAll() { paint(sceneOf(adviser.stage().page()), {canvas}); }
    void repaintChanges() {
        const Scene scene = sceneOf(adviser.stage().page());
        paint(scene, damage_.since(scene));
    }
    // So that the texts to come must be laid out, as they must the first time round.
    void forgetTexts() { painter_.typesetter().forget(); }

    Adviser adviser;

private:
    void paint(const Scene& scene, const std::vector<Rect>& areas) {
        QPainter painter(&screen_);
        for (const Rect& area : areas)
            painter_.paint(painter, scene, Painter::pixelsOf(area, {}) & screen_.rect());
    }

    QImage screen_{1280, 800, QImage::Format_RGB32};
    Painter painter_;
    Damage damage_;
};

void wholeRepaint(benchmark::State& state, const Subject& subject) {
    Desk desk(subject);
    while (state.KeepRunning()) desk.repaintAll();
}

// Sweeps the track in long strides, so that every move brings new figures.
void dragMove(benchmark::State& state, const Subject& subject, bool repaints) {
    constexpr int strides = 20;
    Desk desk(subject);
    desk.adviser.drag(subject.slider, 0);
    const Point start = Robot::grip(desk.adviser.find(subject.slider));
    desk.adviser.down(start);
    for (int move = 0; state.KeepRunning(); ++move) {
        const int stride = strides - std::abs(move % (2 * strides) - strides);
        if (repaints && move % strides == 0) {
            state.PauseTiming();
            desk.forgetTexts();
            desk.repaintAll();
            state.ResumeTiming();
        }
        desk.adviser.move({start.x + 440.0L * stride / strides, start.y});
        if (repaints) desk.repaintChanges();
    }
}

// Never the same place twice, so that the fault net keeps every move and starts afresh from time to time.
void dragOverNewPlaces(benchmark::State& state, const Subject& subject) {
    Desk desk(subject);
    const Point start = Robot::grip(desk.adviser.find(subject.slider));
    desk.adviser.down(start);
    for (long move = 0; state.KeepRunning(); ++move)
        desk.adviser.move({start.x - 220 + std::fmod(move * 0.731L, 440.0L) + move * 1e-9L, start.y});
}

void openPage(benchmark::State& state, const Subject& subject) {
    Desk desk(subject);
    while (state.KeepRunning()) {
        state.PauseTiming();
        desk.adviser.app().open("Master02");
        desk.forgetTexts();
        desk.repaintChanges();
        state.ResumeTiming();
        desk.adviser.app().open(subject.page);
        desk.repaintChanges();
    }
}

// Keeps the best time of each benchmark: a busy machine only ever adds to it.
class Times : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            double& best = of.try_emplace(run.run_name.function_name, run.GetAdjustedCPUTime()).first->second;
            best = std::min(best, run.GetAdjustedCPUTime());
        }
    }
    std::map<std::string, double> of;
};

bool report(const std::string& what, double measured, double limit) {
    std::printf("%-58s %6.3f  (at most %.2f)%s\n", what.c_str(), measured, limit,
                measured <= limit ? "" : "  MISSED");
    return measured <= limit;
}

// A frame at 120 Hz, in milliseconds. A drag move, priced and repainted, must take at most a sixteenth of
// it, its pricing alone a fortieth, and the opening of a page a half, whatever a whole repaint costs.
constexpr double frame = 1000.0 / 120;

bool measurePages() {
    for (const Subject& subject : subjects) {
        benchmark::RegisterBenchmark((subject.page + "/repaint").c_str(), wholeRepaint, subject);
        benchmark::RegisterBenchmark((subject.page + "/move").c_str(), dragMove, subject, true);
        benchmark::RegisterBenchmark((subject.page + "/settle").c_str(), dragMove, subject, false);
        benchmark::RegisterBenchmark((subject.page + "/new").c_str(), dragOverNewPlaces, subject);
        benchmark::RegisterBenchmark((subject.page + "/open").c_str(), openPage, subject);
    }
    Times times;
    benchmark::RunSpecifiedBenchmarks(&times);
    bool met = true;
    for (const Subject& subject : subjects) {
        const auto milliseconds = [&](const char* name) { return times.of[subject.page + name] / 1e6; };
        std::printf("%s: a whole repaint takes %.2f ms\n", subject.page.c_str(), milliseconds("/repaint"));
        met &= report(subject.page + ": drag move, priced and repainted, in ms", milliseconds("/move"),
                      frame / 16);
        met &= report(subject.page + ": the same without repainting, in ms", milliseconds("/settle"),
                      frame / 40);
        met &= report(subject.page + ": and over places never passed before, in ms", milliseconds("/new"),
                      frame / 40);
        met &= report(subject.page + ": opening the page, in ms", milliseconds("/open"), frame / 2);
    }
    return met;
}

bool measureMemory() {
    Desk desk(subjects[0]);
    const auto heapAfter = [&desk](int changes) {
        const Routes& routes = desk.adviser.app().routes();
        for (int change = 0; change < changes; ++change) {
            const Route& route = routes[change % routes.size()];
            // A page that extends a plan opens only over a plan that has something to show on it.
            if (route.extends && !desk.adviser.app().page().quote().illustration) continue;
            desk.adviser.app().open(route.label);
            desk.repaintChanges();
        }
        desk.adviser.app().open("Home");
        desk.forgetTexts();
        return static_cast<double>(mallinfo2().uordblks);
    };
    const double warm = heapAfter(500);
    return report("heap after 10000 more page changes, against before", heapAfter(10000) / warm, 1.02);
}

bool measureStart() {
    const QString folder = QGuiApplication::applicationDirPath();
    const std::vector<Launch> launches = measureLaunches({folder + "/plain_form", folder + "/kavozel"});
    const Launch& plain = launches[0];
    const Launch& ours = launches[1];
    std::printf("first picture %.3f s and %.1f MB; a plain form %.3f s and %.1f MB\n", ours.secondsToPicture,
                ours.peakMegabytes, plain.secondsToPicture, plain.peakMegabytes);
    bool met = report("time to the first picture, against a plain form",
                      ours.secondsToPicture / plain.secondsToPicture, 1.25);
    met &= report("peak memory, against a plain form", ours.peakMegabytes / plain.peakMegabytes, 1.25);
    return report("share of a processor while idle", ours.idleProcessorShare, 0.01) && met;
}

}  // namespace
}  // namespace kavozel

int main(int argc, char** argv) {
    QGuiApplication::setDesktopSettingsAware(false);
    const QGuiApplication qt(argc, argv);
    benchmark::Initialize(&argc, argv);
    const bool pagesMet = kavozel::measurePages();
    const bool memoryMet = kavozel::measureMemory();
    const bool netMet = kavozel::measureFaultNet();
    return kavozel::measureStart() && pagesMet && memoryMet && netMet ? 0 : 1;
}
