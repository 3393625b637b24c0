// The turning tool generators in the whole program, started on a copy of
// the installation: on a lathe in supervisor mode "&Tool Options" > "Add
// External Grooving Tool" draws the tool in the design window as worked
// out by hand, and writes its picture and design into the installation's
// turning tools; taken from the tool window as the current tool, the new
// grooving tool cuts a groove when jogged into the bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "app/editor/program_widgets.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/tooling_parts.h"
#include "motion/ui/cnc_display.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "design/model/design_model.h"
#include "shared/tooling/tool_design.h"

#include <cmath>

namespace trunovo::app {

using services::kModeJog;
namespace {

struct ToolGeneratorsProgram : StartedProgramTest {
    motion::TCncDisplay& Library() { return Program->Tooling().LibraryWindow(); }
    std::string ToolFile(const std::string& name) const { return Dir.File("Turning Tools/" + name); }

    void StartLatheAsSupervisor() {
        Program->Config().SupervisorMode = true;
        Choose("FanucTurn1");
        QCoreApplication::processEvents();
        Trigger("SelectTools1");
        Boxes.Clear();
    }
    // The answers of the external grooving tool of the hand-checked case:
    // tip 8 long and 3 wide, shank 10 by 50, nose 0.2, tip on the minus-X
    // side, and the name.
    // What the program told the user (the questions aside).
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const auto& shown : Boxes.History())
            if (shown.kind != platform::ScriptedResponder::Shown::Kind::Input) told.push_back(shown.text);
        return told;
    }
    void AnswerGroove(const std::string& name) {
        for (const char* a : {"8", "3", "10", "50", "0.2", "N"}) Boxes.QueueText(std::string(a));
        Boxes.QueueText(name);
    }
};

struct HandCheckedCase {
    const char* folder;
    motion::TurningToolKind kind;
};

std::string CaseFile(const char* folder, const char* file) {
    return std::string(TRUNOVO_TEST_DATA) + "/motion/cases/tool_generators/" + folder + "/" + file;
}

TEST_F(ToolGeneratorsProgram, EachToolIsDrawnInTheDesignWindowAsWorkedOutByHand) {
    StartLatheAsSupervisor();
    ASSERT_TRUE(Library().ToolOptions1()->isEnabled());
    const float scale = Program->Graphics().GraphicsScale;
    const HandCheckedCase cases[] = {
        {"external_grooving", motion::TurningToolKind::ExternalGrooving},
        {"internal_threading", motion::TurningToolKind::InternalThreading},
        {"external_profile", motion::TurningToolKind::ExternalProfile},
        {"external_lefthand", motion::TurningToolKind::ExternalLefthand},
    };
    for (const HandCheckedCase& k : cases) {
        const auto answers = platform::ReadTextLines(CaseFile(k.folder, "answers.txt"));
        const auto expected = platform::ReadTextLines(CaseFile(k.folder, "expected.dsg"));
        ASSERT_TRUE(answers && expected) << k.folder;
        for (const std::string& a : *answers) Boxes.QueueText(a);
        Boxes.QueueText(std::string(k.folder));
        QAction* item = Library().GeneratorItem(k.kind);
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_FLOAT_EQ(Program->Graphics().GraphicsScale, scale) << k.folder;

        // The tip outline: the lines and roundings of layer "Tip", in
        // drawing order, are the records of the design worked out by hand.
        const design::DesignModel& m = Program->Design();
        std::vector<const design::TGeom*> tip;
        const design::TGeom* square = nullptr;
        int pictures = 0;
        for (int n = 1; n <= m.EntityCount(); ++n) {
            const design::TGeom& g = m.Geom(n);
            if (g.Erased) continue;
            const int type = g.GeomType;
            if (g.Layer.Text() == "Tip" && (type == 0 || type == 2 || type == 3)) tip.push_back(&g);
            if (type == design::geom_type::BilletSquare && !square) square = &g;
            if (type == design::geom_type::MiscItem) ++pictures;
        }
        const shared::ToolDesign want = shared::ParseToolDesign(*expected);
        ASSERT_EQ(tip.size(), want.Records.size()) << k.folder;
        for (std::size_t i = 0; i < tip.size(); ++i) {
            const shared::DesignRecord& r = want.Records[i];
            const int type = r.Kind == shared::DesignElement::Line    ? 0
                             : r.Kind == shared::DesignElement::CwArc ? 2
                                                                      : 3;
            const std::string at = std::string(k.folder) + " " + std::to_string(i);
            EXPECT_EQ(tip[i]->GeomType, type) << at;
            EXPECT_NEAR(tip[i]->StartX, r.Start.X, 0.0015f) << at;
            EXPECT_NEAR(tip[i]->StartY, r.Start.Y, 0.0015f) << at;
            EXPECT_NEAR(tip[i]->EndX, r.End.X, 0.0015f) << at;
            EXPECT_NEAR(tip[i]->EndY, r.End.Y, 0.0015f) << at;
        }
        // The billet square gives the design's sizes and shifts (the datum
        // at the origin).
        ASSERT_NE(square, nullptr) << k.folder;
        EXPECT_NEAR(std::fabs(square->EndX - square->StartX), want.Length, 0.0015f) << k.folder;
        EXPECT_NEAR(std::fabs(square->EndY - square->StartY), want.Width, 0.0015f) << k.folder;
        EXPECT_NEAR(-square->StartX, want.ShiftX, 0.0015f) << k.folder;
        EXPECT_NEAR(square->StartY, want.ShiftY, 0.0015f) << k.folder;
        // Tip and shank pictures (and the screw's on an insert); the
        // picker back at its first group.
        EXPECT_EQ(pictures, k.kind == motion::TurningToolKind::ExternalProfile ||
                                    k.kind == motion::TurningToolKind::ExternalLefthand
                                ? 3
                                : 2)
            << k.folder;
        EXPECT_EQ(m.BitMapGroup, design::bitmap_group::Billet);
        for (const char* layer : {"Shank", "Tip", "Screw", "BilletRect"})
            EXPECT_GE(m.ListOfLayers.IndexOf(layer), 0) << layer;
    }
}

TEST_F(ToolGeneratorsProgram, AGeneratedToolIsWrittenIntoTheTurningToolsAndOffered) {
    StartLatheAsSupervisor();
    const int offered = Library().ToolList()->count();
    AnswerGroove("Groove Three");
    Library().GeneratorItem(motion::TurningToolKind::ExternalGrooving)->trigger();
    EXPECT_TRUE(Told().empty());
    EXPECT_TRUE(platform::FileExists(ToolFile("Groove Three.bmp")));
    // The design written is the one worked out by hand for these answers.
    const auto written = platform::ReadTextLines(ToolFile("Groove Three.dsg"));
    const auto expected = platform::ReadTextLines(CaseFile("external_grooving", "expected.dsg"));
    ASSERT_TRUE(written && expected);
    ASSERT_FALSE(written->empty());
    EXPECT_EQ(written->front(), "DESIGN SIZE MM EXT TURN");
    const shared::ToolDesign got = shared::ParseToolDesign(*written);
    const shared::ToolDesign want = shared::ParseToolDesign(*expected);
    EXPECT_NEAR(got.Length, want.Length, 0.0015f);
    EXPECT_NEAR(got.Width, want.Width, 0.0015f);
    EXPECT_NEAR(got.ShiftX, want.ShiftX, 0.0015f);
    EXPECT_NEAR(got.ShiftY, want.ShiftY, 0.0015f);
    ASSERT_EQ(got.Records.size(), want.Records.size());
    for (std::size_t i = 0; i < got.Records.size(); ++i) {
        EXPECT_EQ(got.Records[i].Kind, want.Records[i].Kind) << i;
        EXPECT_NEAR(got.Records[i].Start.X, want.Records[i].Start.X, 0.0015f) << i;
        EXPECT_NEAR(got.Records[i].Start.Y, want.Records[i].Start.Y, 0.0015f) << i;
        EXPECT_NEAR(got.Records[i].End.X, want.Records[i].End.X, 0.0015f) << i;
        EXPECT_NEAR(got.Records[i].End.Y, want.Records[i].End.Y, 0.0015f) << i;
    }
    // The tool window offers the new tool.
    EXPECT_EQ(Library().ToolList()->count(), offered + 1);
    EXPECT_FALSE(Library().ToolList()->findItems(QStringLiteral("Groove Three"), Qt::MatchContains).isEmpty());
}

TEST_F(ToolGeneratorsProgram, TheGeneratedGroovingToolCutsAGrooveWhenJoggedIntoTheBar) {
    StartLatheAsSupervisor();
    // The tool under its default name, message 717 and the width with its
    // "." written "_".
    for (const char* a : {"8", "3", "10", "50", "0.2", "N"}) Boxes.QueueText(std::string(a));
    Library().GeneratorItem(motion::TurningToolKind::ExternalGrooving)->trigger();
    ASSERT_TRUE(Told().empty());
    const std::string name = Program->Messages().Text(717) + " 3_00mm";
    EXPECT_TRUE(platform::FileExists(ToolFile(name + ".dsg")));

    // The new tool chosen in the tool window, added to the library as tool
    // 1 (an external grooving tool asks no diameter) and taken with OK.
    const auto offered = Library().ToolList()->findItems(platform::ToQt(name), Qt::MatchFixedString);
    ASSERT_EQ(offered.size(), 1);
    Library().ToolList()->setCurrentItem(offered.front());
    Boxes.QueueText(std::string("1"));
    Library().Button("AddAtool")->click();
    Library().Button("Button1")->click();
    EXPECT_TRUE(Told().empty());
    const shared::ToolingState& tools = Program->Tooling().State();
    ASSERT_FALSE(tools.ToolDesignLines.empty());
    EXPECT_EQ(tools.ToolDesignLines.front(), "DESIGN SIZE MM EXT TURN");
    EXPECT_NE(tools.LastToolDesignFile.find(name), std::string::npos);

    Click(*Program, "JogButton");
    ASSERT_EQ(Program->App().MachineMode, kModeJog);
    Program->ControlStrips().Strips().SelectJogStep(true, 0);
    ASSERT_FLOAT_EQ(Program->ControlStrips().Jog().JogIncrement, 10.0f);
    const motion::DisplayState& d = Program->Display().Display;
    const motion::LatheProfile& profile = Program->Lathe();
    const int full = Program->Graphics().PlanBilletHeight;
    const double s = Program->Graphics().GraphicsScale;
    ASSERT_GT(profile.LastIndex(), static_cast<int>(30 * s));
    // How far below the bar's centre line the tool stands, on the screen.
    const auto toolRow = [&] { return d.ToolScreen.Y - (d.BilletRect.Top + d.BilletRect.Height / 2); };
    ASSERT_GT(toolRow(), d.BilletRect.Height / 2);  // clear of the bar

    // Along Z in 10 mm steps, clear of the bar, to a third of its length
    // from the face; then down in X in 1 mm steps into it, to a third of
    // its radius.
    const int faceX = d.BilletRect.Left + d.BilletRect.Width;
    for (int n = 0; n < 400 && d.ToolScreen.X > faceX - d.BilletRect.Width / 3; ++n) JogOnce(*Program, "Zminus");
    ASSERT_LE(d.ToolScreen.X, faceX - d.BilletRect.Width / 3);
    // Nothing cut yet: the first jog starts where the set-up left the tool.
    for (int k = 0; k <= profile.LastIndex(); ++k)
        ASSERT_EQ(profile.Records[static_cast<std::size_t>(k)].Outer, full) << k;
    Program->ControlStrips().Strips().SelectJogStep(true, 2);
    ASSERT_FLOAT_EQ(Program->ControlStrips().Jog().JogIncrement, 1.0f);
    for (int n = 0; n < 400 && toolRow() > d.BilletRect.Height / 3; ++n) JogOnce(*Program, "Xminus");
    ASSERT_LE(toolRow(), d.BilletRect.Height / 3);
    EXPECT_TRUE(Told().empty());

    // A groove: the records cut are one run no wider than the tool's 3 mm
    // tip (a pixel either side for the sampling), with the whole bar on
    // both sides of it, between it and the face as well as beyond.
    int first = -1;
    int last = -1;
    for (int k = 0; k <= profile.LastIndex(); ++k) {
        if (profile.Records[static_cast<std::size_t>(k)].Outer >= full) continue;
        if (first < 0) first = k;
        last = k;
    }
    ASSERT_GE(first, 0) << "nothing was cut";
    for (int k = first; k <= last; ++k) EXPECT_LT(profile.Records[static_cast<std::size_t>(k)].Outer, full) << k;
    EXPECT_LE(last - first + 1, static_cast<int>(std::lround(3 * s)) + 2);
    EXPECT_GE(last - first + 1, static_cast<int>(std::lround(3 * s)) - 2);
    EXPECT_GT(first, static_cast<int>(std::lround(5 * s)));
    EXPECT_LT(last, profile.LastIndex() - static_cast<int>(std::lround(5 * s)));
    // Cut down to the tool's tip, which is its reference point: the
    // diameter left is twice the tool's distance from the axis.
    const int deepest = profile.Records[static_cast<std::size_t>((first + last) / 2)].Outer;
    EXPECT_NEAR(deepest, 2 * d.ToolPixelRow, 1);
    EXPECT_LT(deepest, full * 3 / 4);
}

}  // namespace
}  // namespace trunovo::app
