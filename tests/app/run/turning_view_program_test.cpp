// The lathe's turning view in the whole program: with Fanuc 0T chosen the
// main window draws the bar; increment jogs of the main window's jog keys
// bring the tool into it and the machine timer's ticks cut a step that
// Image4 shows; the shipped example turns its stepped shaft; a spindle
// start repaints the chuck gradients and the turned part.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/run/program_slice_view.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::kModeJog;
namespace {

struct StartedLathe {
    StartedLathe() {
        started = copied && program.Start();
        if (started) program.Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
        // The window's pending events are handled, as the event loop does
        // long before a student starts a run; the wait at a run's end
        // would handle them otherwise.
        QCoreApplication::processEvents();
        boxes.Clear();
    }

    const motion::DisplayState& Display() { return program.Display().Display; }
    const QImage& Image4() { return Display().Image4.Image(); }
    // Image4's pixel at record k of the profile, `rows` pixels off the
    // bar's centre line towards the tool (front cutting: below it).
    QRgb AtRecord(int k, int rows) {
        const motion::ScreenBox& bar = Display().BilletRect;
        const double zoom = Display().ZoomScale;
        const int x = bar.Left + bar.Width - static_cast<int>(std::lround(k * zoom));
        const int y = bar.Top + bar.Height / 2 + rows;
        return Image4().pixel(x, y) & 0xFFFFFFu;
    }
    // Ticks the machine timer while it runs, at most n times.
    void Ticks(int n) {
        platform::Timer& timer = program.Simulation().MachineTimer();
        for (int tick = 0; tick < n && timer.Enabled(); ++tick) timer.Tick();
    }
    void Jog(const char* key) { JogOnce(program, key); }

    testing::TempFolder dir;
    bool copied = testing::CopyInstallation(TRUNOVO_DATA, dir.Path());
    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    bool started = false;
};

constexpr QRgb kWhitePixel = 0xFFFFFF;

TEST(TurningViewProgram, IncrementJogsIntoTheBarCutAStepThatImage4Shows) {
    StartedLathe lathe;
    ASSERT_TRUE(lathe.started);
    TrunovoProgram& program = lathe.program;
    ASSERT_TRUE(program.Control().Is(shared::ControlType::FanucTurn1));
    const motion::LatheProfile& profile = program.Lathe();
    const int full = program.Graphics().PlanBilletHeight;
    ASSERT_GT(profile.LastIndex(), 20);
    // The bar is drawn from the start: material on its centre line.
    EXPECT_NE(lathe.AtRecord(profile.LastIndex() / 2, 0), kWhitePixel);

    Click(program, "JogButton");
    ASSERT_EQ(program.App().MachineMode, kModeJog);
    program.ControlStrips().Strips().SelectJogStep(true, 0);
    const float step = program.ControlStrips().Jog().JogIncrement;
    ASSERT_GT(step, 0.0f);

    // Down in X until the tool's diameter is within the bar, at most a
    // few hundred steps; then along Z into it, a few steps.
    const motion::DisplayState& d = lathe.Display();
    const auto toolRow = [&] { return d.ToolScreen.Y - (d.BilletRect.Top + d.BilletRect.Height / 2); };
    for (int n = 0; n < 400 && toolRow() > d.BilletRect.Height / 3; ++n) lathe.Jog("Xminus");
    ASSERT_LE(toolRow(), d.BilletRect.Height / 3);
    EXPECT_EQ(profile.Records[3].Outer, full);  // still off the face
    const int faceX = d.BilletRect.Left + d.BilletRect.Width;
    for (int n = 0; n < 400 && d.ToolScreen.X > faceX - d.BilletRect.Width / 4; ++n) lathe.Jog("Zminus");
    ASSERT_LE(d.ToolScreen.X, faceX - d.BilletRect.Width / 4);
    EXPECT_TRUE(lathe.boxes.Texts().empty());

    // A step: the end turned down to the tool, the rest of the bar whole.
    // (Near the face: the tool's holder stands over the columns just
    // right of the tip.)
    const int cutRecord = 3;
    const int wholeRecord = profile.LastIndex() - 5;
    ASSERT_LT(profile.Records[static_cast<std::size_t>(cutRecord)].Outer, full);
    ASSERT_EQ(profile.Records[static_cast<std::size_t>(wholeRecord)].Outer, full);
    // Half-way between the turned radius and the bar's own.
    const int turned = profile.Records[static_cast<std::size_t>(cutRecord)].Outer / 2;
    const int between = static_cast<int>(std::lround((turned + full / 2) / 2.0 * d.ZoomScale));
    program.ViewParts().DrawGraphicsTimerTimer();
    EXPECT_EQ(lathe.AtRecord(cutRecord, between), kWhitePixel);
    EXPECT_NE(lathe.AtRecord(wholeRecord, between), kWhitePixel);
    EXPECT_NE(lathe.AtRecord(cutRecord, 0), kWhitePixel);
}

TEST(TurningViewProgram, TheShippedShaftIsDrawnSteppedAtItsEnd) {
    StartedLathe lathe;
    ASSERT_TRUE(lathe.started);
    TrunovoProgram& program = lathe.program;
    const auto lines = platform::ReadTextLines(
        platform::RealPath(std::string(TRUNOVO_DATA) + "/CncFiles/Fanuc0T/Shaft.fnl"));
    ASSERT_TRUE(lines.has_value());
    program.Window().Editor()->SetLines(*lines);
    Click(program, "AutoButton");
    Click(program, "go");
    ASSERT_TRUE(program.App().ProgramRunning);
    lathe.Ticks(200000);
    ASSERT_FALSE(program.App().ProgramRunning);
    EXPECT_TRUE(lathe.boxes.Texts().empty());

    // 25 mm from the face the shaft is 30 mm across, from 25 to 40 mm it
    // is 40, and beyond that the bar is whole. Record k lies k / s mm from
    // the face; row 17.5 mm off the centre line is inside the 40 mm step
    // only.
    const motion::LatheProfile& profile = program.Lathe();
    const double s = program.Graphics().GraphicsScale;
    const auto record = [&](double mm) { return static_cast<int>(std::lround(mm * s)); };
    const int between = static_cast<int>(std::lround(17.5 * s * lathe.Display().ZoomScale));
    ASSERT_LT(record(60), profile.LastIndex());
    EXPECT_EQ(lathe.AtRecord(record(12), between), kWhitePixel);
    EXPECT_NE(lathe.AtRecord(record(32), between), kWhitePixel);
    EXPECT_NE(lathe.AtRecord(record(60), between), kWhitePixel);
    const int across22 = static_cast<int>(std::lround(22.5 * s * lathe.Display().ZoomScale));
    EXPECT_EQ(lathe.AtRecord(record(32), across22), kWhitePixel);
    EXPECT_NE(lathe.AtRecord(record(60), across22), kWhitePixel);
}

TEST(TurningViewProgram, ASpindleStartRepaintsTheChuckGradientsAndTheTurnedPart) {
    StartedLathe lathe;
    ASSERT_TRUE(lathe.started);
    TrunovoProgram& program = lathe.program;
    // A turned end, so that there is a turned surface to shade.
    motion::LatheProfile& profile = program.Lathe();
    for (int k = 1; k < profile.LastIndex() / 2; ++k) {
        profile.Records[static_cast<std::size_t>(k)].Outer = program.Graphics().PlanBilletHeight / 2;
        profile.Records[static_cast<std::size_t>(k)].Changed = 1;
    }
    program.ViewParts().DrawGraphicsTimerTimer();
    const QImage gradient2 = program.SliceView().Shading().Store().Gradient2().copy();
    const QImage before = lathe.Image4().copy();
    const std::uint64_t revision = lathe.Display().Revision;

    program.Simulation().ApplySpindleOn();
    EXPECT_TRUE(program.SliceView().Shading().Store().SpinShade);
    EXPECT_NE(program.SliceView().Shading().Store().Gradient2(), gradient2);
    EXPECT_GT(lathe.Display().Revision, revision);
    // The turned end is shaded darker in the middle while it turns.
    EXPECT_NE(lathe.Image4(), before);

    program.Simulation().ApplySpindleStop();
    EXPECT_FALSE(program.SliceView().Shading().Store().SpinShade);
    EXPECT_EQ(lathe.Image4(), before);
}

}  // namespace
}  // namespace trunovo::app
