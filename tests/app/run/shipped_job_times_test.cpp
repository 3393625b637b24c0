// The job time of every shipped milling and turning example, as the
// simulation's clock adds it up while it draws, against the figure worked
// from the example's own moves as the run queued them (arcs as the short
// steps they are cut into): each one's length, the straight line between
// its ends, over its feed (per minute; on a lathe per revolution at the
// spindle speed the program set) or over the machine's rapid rate, and
// every dwell. (The clock used to add the travel of the three axes, up to
// half as long again on a diagonal, and counted no dwell.)
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlType;

struct ShippedExample {
    ControlType control;
    const char* file;  // under CncFiles
    bool inch;
    bool lathe;
};

struct ExampleJobFigure {
    double seconds = 0;
    int moves = 0;
    std::string speeds;  // the spindle speeds met, for a failure's message
};

HeadlessRunOptions ShippedExampleOptions(const ShippedExample& example) {
    HeadlessRunOptions options;
    options.Control = example.control;
    options.Metric = !example.inch;
    return options;
}

bool LoadExampleForJobTime(HeadlessRun& run, const ShippedExample& example) {
    if (run.LoadInstallation({TRUNOVO_DATA, "", example.inch}) != "") return false;
    return run.LoadProgramFile(std::string(TRUNOVO_DATA) + "/CncFiles/" + example.file);
}

double JobStepLength(const shared::Point3& a, const shared::Point3& b) {
    const double dx = a.X - b.X, dy = a.Y - b.Y, dz = a.Z - b.Z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// The spindle's speed (rev/min) under constant surface speed on a step
// from radius x0 to x1 (the shipped lathes' work datum lies on the axis
// and their tools hold no X offset, so a step's X is the tip's radius):
// the speed at the step's middle diameter, the two radii added, which is
// the step's mean time per revolution where no limit holds it; no faster
// than the limit. Metres per minute on millimetres, feet on inches.
double SurfaceSpeedAtStep(double surface, double x0, double x1, bool inch, double limit) {
    const double diameter = std::fabs(x0 + x1);
    const double speed = surface * (inch ? 12.0 : 1000.0) / (3.14159265358979 * diameter);
    return diameter > 0 && speed < limit ? speed : limit;
}

// The sum over the steps the run's moves were cut into, in the order the
// consumer took them, from where the tool stood at cycle start; a feed
// per revolution at the speed the last spindle word set, or under
// constant surface speed at the speed of the step's diameter.
ExampleJobFigure JobFigureFromSteps(const HeadlessRun& run, const ShippedExample& example, shared::Point3 at,
                                    double speedLimit) {
    ExampleJobFigure figure;
    const double rapid = run.State.RapidRate;
    double speed = 0, surface = 0;
    bool css = false;
    const std::vector<std::string>& lines = run.Output;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        if (line == "CSS ON" || line == "CSS OFF") {
            // Coming on, the S in force is the surface speed.
            if (line == "CSS ON" && !css) surface = speed;
            css = line == "CSS ON";
            continue;
        }
        if (line == "MAX SPINDLE SPEED" && i + 1 < lines.size()) {
            speedLimit = std::strtod(lines[i + 1].c_str(), nullptr);
            continue;
        }
        if (line == "NEW SPINDLE SPEED" && i + 1 < lines.size()) {
            (css ? surface : speed) = std::strtod(lines[i + 1].c_str(), nullptr);
            figure.speeds += (css ? " surface " : " ") + lines[i + 1];
            continue;
        }
        if (line == "DWELL" && i + 1 < lines.size()) {
            const double seconds = std::strtod(lines[i + 1].c_str(), nullptr);
            if (seconds > 0) figure.seconds += seconds;
            continue;
        }
        if (line.empty() || (line[0] != '*' && line[0] != '!')) continue;
        const bool isRapid = line[0] == '!';
        const std::size_t x = line.find('X');
        shared::Point3 to;
        int number = 0;
        float feed = 0;
        if (x == std::string::npos ||
            std::sscanf(line.c_str() + x, "X%fY%fZ%fL%dF%f", &to.X, &to.Y, &to.Z, &number, &feed) != 5)
            continue;
        const double length = JobStepLength(at, to);
        const double revs =
            css ? SurfaceSpeedAtStep(surface, at.X, to.X, example.inch, speedLimit) : speed;
        const double rate = isRapid ? rapid : example.lathe ? feed * revs : feed;
        if (length > 0 && rate > 0) figure.seconds += length / rate * 60.0;
        at = to;
        ++figure.moves;
    }
    return figure;
}

// Not here: the punch examples, whose clock times strikes.
TEST(ShippedJobTimes, AreTheSumOfTheirMovesOverTheirFeeds) {
    const ShippedExample examples[] = {
        {ControlType::FanucMill1, "Fanuc0M/Profile and holes.fnm", false, false},
        {ControlType::Fanuc21iM, "Fanuc21iM/Chamfered frame.fnm", false, false},
        {ControlType::FanucTurn1, "Fanuc0T/Shaft.fnl", false, true},
        {ControlType::FanucTurn1, "Fanuc0T/Rough and finish.fnl", false, true},
        {ControlType::FanucTurn1, "Fanuc0T/Groove and thread.fnl", false, true},
        {ControlType::FanucTurn1, "Inches/Fanuc0T/Shaft.fnl", true, true},
        {ControlType::FanucTurn1, "Inches/Fanuc0T/Rough and finish.fnl", true, true},
        {ControlType::FanucTurn1, "Inches/Fanuc0T/Groove and thread.fnl", true, true},
        {ControlType::Fanuc21iT, "Fanuc21iT/Flange.fnl", false, true},
        {ControlType::Fanuc21iT, "Inches/Fanuc21iT/Flange.fnl", true, true},
        // Finished at a constant surface speed.
        {ControlType::EmcoTurn242, "EmcoTurn 242/Pin.cnc", false, true},
        {ControlType::Siemens802DTurn, "Siemens 802D Turn/Knob.cnc", false, true},
        {ControlType::Siemens802DMill, "Siemens 802D Mill/Example.cnc", false, false},
        {ControlType::Siemens802DMill, "Siemens 802D Mill/Drilling.cnc", false, false},
        {ControlType::Siemens802DMill, "Siemens 802D Mill/Pockets.cnc", false, false},
        {ControlType::Siemens802DMill, "Siemens 802D Mill/Spigots.cnc", false, false},
        {ControlType::Siemens802DMill, "Siemens 802D Mill/Contour.cnc", false, false},
        {ControlType::Heidenhain145, "Heid145/Example.hei", false, false},
        {ControlType::Heidenhain145, "Heid145/Pockets.hei", false, false},
        {ControlType::HeidenHain155, "Heid155/Example.hei", false, false},
        {ControlType::HeidenHain155, "Heid155/Pockets.hei", false, false},
        {ControlType::HeidenHain355, "Heid355/Example.hei", false, false},
        {ControlType::HeidenHain355, "Heid355/Pockets.hei", false, false},
        {ControlType::Heidenhain145, "Inches/Heid145/Example.hei", true, false},
        {ControlType::HeidenHain155, "Inches/Heid155/Pockets.hei", true, false},
        {ControlType::HeidenHain355, "Inches/Heid355/Example.hei", true, false},
        {ControlType::HeidenHainISO1, "HeidIS0/Example.iso", false, false},
        {ControlType::HeidenHainISO1, "Inches/HeidIS0/Example.iso", true, false},
    };
    for (const ShippedExample& example : examples) {
        SCOPED_TRACE(example.file);
        HeadlessRun run(ShippedExampleOptions(example));
        ASSERT_TRUE(LoadExampleForJobTime(run, example));
        const shared::Point3 start = run.State.ToolPosition;
        const double speedLimit = run.Machine.Values.MaxSpindleSpeed;
        EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
        if (example.lathe) EXPECT_EQ(run.State.WorkDatum.X, 0.0f);
        const ExampleJobFigure figure = JobFigureFromSteps(run, example, start, speedLimit);
        ASSERT_GT(figure.moves, 0);
        ASSERT_GT(figure.seconds, 0);
        EXPECT_NEAR(run.Sim.JobSeconds, figure.seconds, 0.05 * figure.seconds)
            << figure.moves << " steps, speeds" << figure.speeds;
    }
}

// The inch "Groove and thread" is its metric twin's job in inches: the
// same boxes, grooves and thread (its words the millimetre ones turned to
// inches and rounded: 1.2 in for 30 mm, pecks of 0.04 in for 1 mm, a
// thread 0.051 in high cut 0.016 then 0.004 at a time for 1.3, 0.4 and
// 0.1 mm), so its job takes as long. The metric job by hand is 172.5 s
// (worked in the Fanuc 0T program's own test): the roughing boxes 39.3 s,
// the relief's pecks 24 s, the face groove's 36.6 s, the thread's 16
// passes 24 s, the rapids 48.6 s. The inch twin's grooving feed, 0.003
// in (0.0762 mm) a revolution for 0.08 mm, makes its relief 5 % slower,
// some 1.2 s: within 5 % of the same figure. (It took 88 s: pecks and
// retracts under 0.1 in made no steps, a column was cut twice, and the
// thread was a different one, 16 to the inch, cut in 7 passes.)
TEST(ShippedJobTimes, TheInchGrooveAndThreadIsItsMetricTwinsJob) {
    constexpr double kMetricHandSeconds = 172.5;
    for (const ShippedExample& example :
         {ShippedExample{ControlType::FanucTurn1, "Fanuc0T/Groove and thread.fnl", false, true},
          ShippedExample{ControlType::FanucTurn1, "Inches/Fanuc0T/Groove and thread.fnl", true, true}}) {
        SCOPED_TRACE(example.file);
        HeadlessRun run(ShippedExampleOptions(example));
        ASSERT_TRUE(LoadExampleForJobTime(run, example));
        EXPECT_EQ(run.RunToEnd(), RunEnd::Normal);
        EXPECT_NEAR(run.Sim.JobSeconds, kMetricHandSeconds, 0.05 * kMetricHandSeconds);
    }
}

}  // namespace
}  // namespace trunovo::interpreter
