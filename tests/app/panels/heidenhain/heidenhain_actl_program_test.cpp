// The ACTL read-out of the Heidenhain panel in the whole program: through a
// single-block run of the control's memory program from the parked tool,
// after every block, the read-out (the small program-layout fields while
// SINGLE BLOCK is lit, the large position display in MANUAL) shows where
// the simulation's tool stands, in the program's datum, on the 155 and on
// the ISO panel.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app/editor/program_widgets.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"

namespace trunovo::app {
namespace {

// "+ 300,000" or "-  12,500" as a number; an empty field reads as no
// number at all.
float ActlNumber(const std::string& text) {
    std::string number;
    for (const char c : text)
        if (c != ' ') number += c == ',' ? '.' : c;
    char* end = nullptr;
    const float value = std::strtof(number.c_str(), &end);
    return number.empty() || *end != '\0' ? std::nanf("") : value;
}

// A coordinate the tool keeps from where it was parked.
constexpr float kStays = 1e30f;

// Runs the program one Cycle Start at a time and after each compares the
// read-out with the simulation's tool and with the hand-calculated point.
template <class Fixture>
class ActlRun : public Fixture {
protected:
    using Fixture::Form;
    using Fixture::Press;
    using Fixture::Program;

    // The simulation's tool (where it is drawn), in the program's datum.
    shared::Point3 ToolInProgram() {
        const interpreter::InterpreterState& s = Program->Interpreter();
        const shared::Point3& at = Program->Display().Display.ShownPosition;
        return {at.X - s.WorkDatum.X - s.DatumShift.X, at.Y - s.WorkDatum.Y - s.DatumShift.Y,
                at.Z - s.WorkDatum.Z - s.DatumShift.Z};
    }
    // The program layout's read-out: X and Y on CrtLine2, Z on Crtline3.
    shared::Point3 SmallReadout() {
        return {ActlNumber(Form().Field("DatumZedit")->text().toStdString()),
                ActlNumber(Form().Field("YposEDit")->text().toStdString()),
                ActlNumber(Form().Field("ZposEdit")->text().toStdString())};
    }
    // The large position display: a sign label and the magnitude.
    float LargeAxis(const char* sign, const char* value) {
        return ActlNumber(Form().Line(sign)->text().toStdString() + Form().Line(value)->text().toStdString());
    }
    shared::Point3 LargeReadout() {
        return {LargeAxis("LabelXSign", "X_axes155"), LargeAxis("LabelYSign", "Y_axes155"),
                LargeAxis("LabelZsign", "Z_Axes155")};
    }
    static void ExpectNear(const shared::Point3& shown, const shared::Point3& at, const std::string& what) {
        EXPECT_NEAR(shown.X, at.X, 2e-3) << what;
        EXPECT_NEAR(shown.Y, at.Y, 2e-3) << what;
        EXPECT_NEAR(shown.Z, at.Z, 2e-3) << what;
    }

    // Cycle Start, then the machine's ticks until the run stops at the
    // next block (or has ended).
    void CycleStart() {
        Click(*Program, "go");
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int tick = 0; tick < 100000 && timer.Enabled() && timer.Tick();) ++tick;
    }

    // SINGLE BLOCK, then a Cycle Start for each point: the run stops at
    // the first step of the next block that moves, so the tool stands at
    // the end of the move before it.
    void RunSingleBlocks(const char* singleBlockKey, const std::vector<shared::Point3>& stops) {
        const shared::Point3 parked = ToolInProgram();
        Press(singleBlockKey);
        ExpectNear(SmallReadout(), parked, "before the run");
        for (std::size_t start = 0; start < stops.size(); ++start) {
            CycleStart();
            const std::string what = "after Cycle Start " + std::to_string(start + 1);
            const shared::Point3& e = stops[start];
            const shared::Point3 expected = {e.X == kStays ? parked.X : e.X, e.Y == kStays ? parked.Y : e.Y,
                                             e.Z == kStays ? parked.Z : e.Z};
            ExpectNear(ToolInProgram(), expected, what + " (tool)");
            ExpectNear(SmallReadout(), expected, what + " (ACTL)");
            if (this->HasFailure()) return;
        }
    }
    // MANUAL: the large display shows the same point.
    void ExpectManualShows(const char* manualKey) {
        Press(manualKey);
        ExpectNear(LargeReadout(), ToolInProgram(), "in MANUAL");
    }
};

// Where the tool stands after each Cycle Start of the memory program (the
// same part on the 155 and the ISO panel), by hand: the first start runs
// the rows that move nothing (BEGIN, the blank, TOOL DEF, TOOL CALL) and
// stops at "L Z+5" with the tool still parked; then Z+5 over the parked
// point, X10 Y10, Z-2, X90, Y70, X10, Y10, and Z+5 again as the run ends.
const std::vector<shared::Point3> kMemoryProgramStops = {
    {kStays, kStays, kStays}, {kStays, kStays, 5}, {10, 10, 5}, {10, 10, -2}, {90, 10, -2},
    {90, 70, -2},             {10, 70, -2},        {10, 10, -2}, {10, 10, 5},
};

class Actl155 : public ActlRun<testing::Heidenhain155PanelFixture> {};

TEST_F(Actl155, TheReadoutFollowsTheToolThroughASingleBlockRunFromTheParkedTool) {
    RunSingleBlocks("ButtonSingleBlock155", kMemoryProgramStops);
    ExpectManualShows("ButtonManual155");
}

class ActlIso : public ActlRun<testing::HeidenhainIsoPanelProgram> {};

TEST_F(ActlIso, TheReadoutFollowsTheToolThroughASingleBlockRunFromTheParkedTool) {
    RunSingleBlocks("ButtonSingleBlock155", kMemoryProgramStops);
    ExpectManualShows("ButtonManual155");
}

}  // namespace
}  // namespace trunovo::app
