// The shipped CNC formats in the whole program, on a copy of the
// installation started once for metric and once for inch units: each
// Control Type switch lists the formats of its machine kind in the design
// window, and a part drawn there is written by Write All through a format,
// passes the shipped syntax check of its kind and runs to its end in that
// kind's simulator with the tool where a hand calculation puts it: the
// standard milling part through every milling format (Fanuc also in
// inches), the lathe part through every lathe format and the punch part
// through Euromac.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/panels/check_panel.h"
#include "app/ui/editor/editor_tools.h"
#include "app/ui/editor/editor_widget.h"
#include "app/editor/finish_check.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "design/entities/entity_constructors.h"
#include "design/writer/turning_drawing.h"
#include "design/ui/design_form.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

using Names = std::vector<std::string>;

struct FormatsSuiteProgram {
    explicit FormatsSuiteProgram(bool metric) : Metric(metric) {
        copied = testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()) &&
                 (metric ? SetConfig("CNCGRAVIKMACHINE", "Euromac") : SetConfig("UNITS", "INCHES"));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        started = copied && Program->Start();
    }
    // One value of the configuration, as the set-up leaves it: the units of
    // an inch class, or the punch control's machine type (the metric suite
    // punches with the Euromac, whose label selects the Euromac decoder).
    bool SetConfig(const std::string& key, const std::string& value) {
        const std::string path = Dir.File("Pellith.Cfg");
        auto lines = platform::ReadTextLines(path);
        if (!lines) return false;
        for (std::size_t k = 0; k + 1 < lines->size(); ++k)
            if ((*lines)[k] == key) (*lines)[k + 1] = value;
        return platform::WriteTextLines(path, *lines);
    }
    const bool Metric;
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
    bool copied = false;
    bool started = false;
};

class ShippedFormatsProgram : public ::testing::Test {
protected:
    static void StartSuite(bool metric) { shared_ = new FormatsSuiteProgram(metric); }
    static void TearDownTestSuite() {
        delete shared_;
        shared_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(shared_->started);
        Boxes().Clear();
    }
    bool Metric() const { return shared_->Metric; }

    TrunovoProgram& Program() { return *shared_->Program; }
    platform::ScriptedResponder& Boxes() { return shared_->Boxes; }
    design::DesignForm& Form() { return Program().DesignWindow().Form(); }
    design::DesignModel& Model() { return Program().Design(); }
    void Choose(const char* item) {
        QAction* action = Program().Window().MenuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    Names ListedFormats() {
        Names names;
        auto* list = Form().Control<QListWidget>("ListOfCnctypes");
        for (int row = 0; list && row < list->count(); ++row) names.push_back(list->item(row)->text().toStdString());
        return names;
    }
    void ChooseFormat(const char* format) {
        auto* list = Form().Control<QListWidget>("ListOfCnctypes");
        const auto found = list->findItems(QString::fromLatin1(format), Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << format;
        list->setCurrentItem(found.front());
        list->itemClicked(found.front());
        ASSERT_EQ(Program().DesignWindow().Setup().State().Formats.CNCtype, format);
    }
    void Click(const char* button) {
        auto* b = Form().Control<QPushButton>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    int Last() { return Model().EntityCount(); }
    // A drawn item of the type in the XY plane, as the drawing tools leave it.
    int Item(int type, std::string_view name, float x1, float y1, float x2, float y2) {
        const int n = Model().Entities.AddGeom();
        design::TGeom& g = Model().Geom(n);
        g.GeomType = static_cast<std::uint16_t>(type);
        g.StartX = x1;
        g.StartY = y1;
        g.EndX = x2;
        g.EndY = y2;
        g.TypeName = name;
        g.Drawn = 1;
        g.AxisLetters = {design::FixedText<design::kLetterWidth>("X"), design::FixedText<design::kLetterWidth>("Y"),
                         design::FixedText<design::kLetterWidth>("Z")};
        return n;
    }
    void Pick(int n) {
        Model().Geom(n).Selected = 1;
        Model().ToolpathList.Add(n);
    }

    // The standard part, metric or at a 25th of its size in inches: the
    // billet square 100 by 80 by 20, the slot drill 1 drawn 10 wide, cutting
    // from 0 to -4 in passes of 2 and retracting to 2; a circular pocket of
    // radius 8 about (80, 25), holes at (80, 60) and (90, 60), and the
    // closed outline (10, 10)-(60, 50), all in one tool path.
    void DrawStandardPart() {
        const float s = Metric() ? 1.0f : 0.04f;
        const auto text = [](float v) { return std::to_string(v); };
        shared::CuttingData& cutting = Program().CuttingValues();
        cutting.ToolNumberEdit = "1";
        cutting.StartDepthEdit = "0";
        cutting.EndDepthEdit = text(-4 * s);
        cutting.CutDepthEdit = text(-2 * s);
        cutting.RetractEdit = text(2 * s);
        cutting.FeedRateEdit = text(200 * s);
        cutting.FeedRateZEdit = text(100 * s);
        cutting.SpindleSpeedEdit = "1500";
        Program().DrawingFiles().ResetDrawing();
        design::AddBilletSquare(Model(), 0, 0, 100 * s, 80 * s);
        Model().Geom(Last()).EndDepth = -20 * s;
        // The billet picture the shipped drawing templates hold, whose size
        // the formats that define the billet write.
        Model().Geom(Item(design::geom_type::BilletItem, design::type_name::Billet, 0, 0, 100 * s, 80 * s)).EndDepth =
            -20 * s;
        Model().ToolpathList.Clear();
        Model().BitMapGroup = design::bitmap_group::MillingTool;
        Model().Dialogs.MillingToolFile = "Milling Tools\\SLOTDRILL1.bmp";
        design::AddBitmapItem(Model(), 150 * s, 0, 160 * s, 10 * s);
        Pick(Last());
        design::AddCircularPocket(Model(), 80 * s, 25 * s, 88 * s, 25 * s);
        Pick(Last());
        for (const float x : {80.0f, 90.0f}) {
            design::AddPoint(Model(), x * s, 60 * s, x * s, 60 * s);
            Pick(Last());
        }
        const float corners[][2] = {{10, 10}, {60, 10}, {60, 50}, {10, 50}, {10, 10}};
        for (int k = 0; k < 4; ++k) {
            design::AddTraverse(Model(), {corners[k][0] * s, corners[k][1] * s},
                                {corners[k + 1][0] * s, corners[k + 1][1] * s});
            Pick(Last());
        }
        auto* name = Form().Control<QLineEdit>("ToolPathedit");
        name->setText(QStringLiteral("Part"));
        Click("CreateToolpath");
    }

    // The check panel's syntax check of the editor's program: its text.
    std::string SyntaxCheck() {
        EditorTools& tools = Program().Tools();
        QTest::mouseClick(tools.SyntaxButton(), Qt::LeftButton);
        QTest::mouseClick(tools.CheckPanelWindow().CheckButton(), Qt::LeftButton);
        // A check goes on in slices of so many milliseconds between the
        // window's events; on a loaded machine a short program takes more
        // than one.
        FinishCheck(tools);
        const std::string result = tools.CheckPanelWindow().SyntaxEdit()->text().toStdString();
        QTest::mouseClick(tools.CheckPanelWindow().SynTaxExit(), Qt::LeftButton);
        return result;
    }
    // AUTO, Cycle Start, and the simulation's ticks until the run ends. A
    // machine with manual tooling stops the run at each tool change for the
    // student to load the tool; Cycle Start goes on (up to `toolLoads`
    // times).
    void RunToEnd(int toolLoads = 0) {
        app::Click(Program(), "AutoButton");
        app::Click(Program(), "go");
        platform::Timer& timer = Program().Simulation().MachineTimer();
        for (int stop = 0; stop <= toolLoads; ++stop) {
            if (stop > 0) {
                if (!Program().App().ProgramRunning) break;
                app::Click(Program(), "go");
            }
            for (int tick = 0; tick < 400000 && timer.Enabled(); ++tick) timer.Tick();
        }
    }

    void ListsTheShippedFormatsOfEachKind() {
        const Names milling{"Fanuc 0M", "Fanuc 21i-M", "Heidenhain ISO", "Siemens 802D Mill"};
        const Names turning{"EmcoTurn 242", "Fanuc 0T", "Fanuc 21i-T", "Siemens 802D Turn"};
        const Names punch{"Euromac", "Gravik"};
        Choose("DesignOptions");
        const struct {
            const char* control;
            const Names& formats;
        } cases[] = {{"FanucMill1", milling},      {"FanucTurn1", turning}, {"Fanuc21iM", milling},
                     {"CNCGravik", punch},         {"Fanuc21iT", turning},  {"HeidenHainISO1", milling},
                     {"EmcoTurn242", turning},     {"Siemens802DMill", milling}, {"Siemens802DTurn", turning},
                     {"FanucMill1", milling}};
        for (const auto& c : cases) {
            Choose(c.control);
            EXPECT_EQ(ListedFormats(), c.formats) << c.control;
        }
    }

    // The tool path written by Write All for the format of the control,
    // passed through the check panel's syntax check and run to its end:
    // status message 58, no box on the way.
    Names WriteCheckAndRun(const char* control, const char* format, const std::function<void()>& draw,
                           int toolLoads = 0) {
        Boxes().Clear();
        Choose(control);
        Choose("DesignOptions");
        ChooseFormat(format);
        draw();
        Program().Window().Editor()->SetLines({"old program"});
        Click("WriteAll");
        // The part has served its purpose once written: the next switch
        // clears it without asking to store it.
        Program().DrawingFiles().MarkDrawingKept();
        const Names program = Program().Window().Editor()->Lines();
        EXPECT_GT(program.size(), 10u);
        EXPECT_TRUE(Boxes().Texts().empty()) << ::testing::PrintToString(Boxes().Texts());

        EXPECT_EQ(SyntaxCheck(), "No errors found") << ::testing::PrintToString(program);
        RunToEnd(toolLoads);
        const interpreter::InterpreterState& s = Program().Interpreter();
        EXPECT_FALSE(Program().App().ProgramRunning);
        EXPECT_EQ(s.RunStatusText, Program().Messages().Text(58)) << ::testing::PrintToString(program);
        EXPECT_TRUE(Boxes().Texts().empty()) << ::testing::PrintToString(Boxes().Texts())
                                             << ::testing::PrintToString(program);
        return program;
    }

    // The standard part written for a milling format, checked and run.
    void WritesChecksAndRunsTheStandardPart(const char* control, const char* format, const char* firstBlock) {
        SCOPED_TRACE(format);
        const Names program = WriteCheckAndRun(control, format, [this] { DrawStandardPart(); });
        if (firstBlock) {
            ASSERT_GT(program.size(), 3u);
            EXPECT_EQ(program[3], firstBlock);
        }
        // The last cut ends where the outline started; the end of the
        // program takes Z up and leaves X and Y there.
        const interpreter::InterpreterState& s = Program().Interpreter();
        const float at = Metric() ? 10.0f : 0.4f;
        EXPECT_NEAR(s.ToolPosition.X - s.WorkDatum.X, at, 1e-3f);
        EXPECT_NEAR(s.ToolPosition.Y - s.WorkDatum.Y, at, 1e-3f);
    }

    // The lathe part, metric: tool 1 (the roughing tool, 1200 rpm, 0.2 a
    // revolution); a rapid approach to Z2 on radius 10, Z-20, a clockwise
    // radius 5 up to radius 15 at Z-25, on to Z-40 and clear to radius 30;
    // back to Z5 radius 6, the thread (a fast traverse of its own name) to
    // Z-18 on the root radius 4.54 at a pitch of 1.5, and away to Z50
    // radius 50. The drawing's x is Z along the bar, its y the radius.
    void DrawTurningPart() {
        Program().DrawingFiles().ResetDrawing();
        Model().ToolpathList.Clear();
        const auto item = [&](int type, std::string_view name, float z1, float x1, float z2, float x2) {
            const int n = design::AddTurningItem(Model(), type, name, z1, x1, z2, x2);
            Model().Geom(n).FeedXY = 0.2f;
            Pick(n);
            return n;
        };
        const int tool = item(design::geom_type::ExternalTurnTool, design::type_name::ToolChange, 60, 0, 76, 20);
        Model().Geom(tool).ToolNumber = "1";
        Model().Geom(tool).BitmapFile = "Turning Tools\\ROUGHING.bmp";
        Model().Geom(tool).SpindleText = "1200";
        item(design::geom_type::FastTraverse, design::type_name::FastTraverse, 5, 30, 2, 10);
        item(design::geom_type::LinearTraverse, design::type_name::LinearTraverse, 2, 10, -20, 10);
        const int radius = item(design::geom_type::ClockwiseArc, design::type_name::ClockwiseArc, -20, 10, -25, 15);
        Model().Geom(radius).Radius = 5;
        Model().Geom(radius).CentreX = -25;
        Model().Geom(radius).CentreY = 10;
        item(design::geom_type::LinearTraverse, design::type_name::LinearTraverse, -25, 15, -40, 15);
        item(design::geom_type::FastTraverse, design::type_name::FastTraverse, -40, 15, -40, 30);
        item(design::geom_type::FastTraverse, design::type_name::FastTraverse, -40, 30, 5, 6);
        const int thread = item(design::geom_type::FastTraverse, "Thread Cutting", 5, 6, -18, 4.54f);
        Model().Geom(thread).Pitch = 1.5f;
        Model().Geom(thread).ThreadDepth = 0.92f;
        Model().Geom(thread).ThreadFirstPassDepth = 0.3f;
        item(design::geom_type::FastTraverse, design::type_name::FastTraverse, 5, 6, 50, 50);
        auto* name = Form().Control<QLineEdit>("ToolPathedit");
        name->setText(QStringLiteral("Part"));
        Click("CreateToolpath");
    }

    // The punch part, metric: the sheet 100 by 80, a round punch 10
    // across as tool 1; two round holes at (30, 40) and (50, 40), a line
    // along the sheet from (10, 10) to (60, 10) and an anticlockwise
    // quarter arc about (60, 20) on from it to (70, 20).
    void DrawPunchPart() {
        Program().DrawingFiles().ResetDrawing();
        Model().ToolpathList.Clear();
        const auto item = [&](int type, std::string_view name, float x1, float y1, float x2, float y2) {
            return Item(type, name, x1, y1, x2, y2);
        };
        // A sheet 2 thick.
        Model().Geom(Item(design::geom_type::BilletItem, design::type_name::Billet, 0, 0, 100, 80)).EndDepth = -2;
        const int punch = item(design::geom_type::PunchTool, design::type_name::ToolChange, 150, 0, 160, 10);
        Model().Geom(punch).ToolNumber = "1";
        Model().Geom(punch).BitmapFile = "ROUND#1.bmp";
        Pick(punch);
        for (const float x : {30.0f, 50.0f}) {
            design::AddPoint(Model(), x, 40, x, 40);
            Pick(Last());
        }
        design::AddTraverse(Model(), {10, 10}, {60, 10});
        Pick(Last());
        const int arc = item(design::geom_type::AnticlockwiseArc, design::type_name::AnticlockwiseArc, 60, 10, 70, 20);
        design::TGeom& g = Model().Geom(arc);
        g.CentreX = 60;
        g.CentreY = 20;
        g.Radius = 10;
        g.StartAngle = 3 * 3.14159265f / 2;
        g.EndAngle = 2 * 3.14159265f;
        g.CentreLetters = {design::FixedText<design::kLetterWidth>("I"), design::FixedText<design::kLetterWidth>("J"),
                           design::FixedText<design::kLetterWidth>("K")};
        Pick(arc);
        auto* name = Form().Control<QLineEdit>("ToolPathedit");
        name->setText(QStringLiteral("Part"));
        Click("CreateToolpath");
    }

    static FormatsSuiteProgram* shared_;
};

FormatsSuiteProgram* ShippedFormatsProgram::shared_ = nullptr;

struct MetricShippedFormats : ShippedFormatsProgram {
    static void SetUpTestSuite() { StartSuite(true); }
};
struct InchShippedFormats : ShippedFormatsProgram {
    static void SetUpTestSuite() { StartSuite(false); }
};

TEST_F(MetricShippedFormats, EachControlTypeSwitchListsTheFormatsOfItsKind) { ListsTheShippedFormatsOfEachKind(); }
TEST_F(InchShippedFormats, EachControlTypeSwitchListsTheFormatsOfItsKind) { ListsTheShippedFormatsOfEachKind(); }

TEST_F(MetricShippedFormats, TheFanucFormatsProgramsOfTheStandardPartPassTheCheckAndRunToTheEnd) {
    WritesChecksAndRunsTheStandardPart("FanucMill1", "Fanuc 0M", "N10 G21 G17 G40 G49 G80 G90");
    WritesChecksAndRunsTheStandardPart("Fanuc21iM", "Fanuc 21i-M", "N10 G21 G17 G40 G49 G80 G90");
}
TEST_F(InchShippedFormats, TheFanucFormatsProgramsOfTheStandardPartPassTheCheckAndRunToTheEnd) {
    WritesChecksAndRunsTheStandardPart("FanucMill1", "Fanuc 0M", "N10 G20 G17 G40 G49 G80 G90");
    WritesChecksAndRunsTheStandardPart("Fanuc21iM", "Fanuc 21i-M", "N10 G20 G17 G40 G49 G80 G90");
}

TEST_F(MetricShippedFormats, TheHeidenhainIsoAndSiemensMillProgramsOfTheStandardPartPassTheCheckAndRunToTheEnd) {
    WritesChecksAndRunsTheStandardPart("HeidenHainISO1", "Heidenhain ISO", nullptr);
    WritesChecksAndRunsTheStandardPart("Siemens802DMill", "Siemens 802D Mill", nullptr);
}

// The lathe part through each lathe format, in the lathe's simulator. The
// Fanuc formats end with G28 U0 W0, the return to the reference position:
// X at half the X travel, Z at the Z travel less the bar's length (the
// machine sets its tool offsets itself). Emco and Siemens end with a rapid
// to X100 Z50: radius 50 (X is a diameter), Z 50.
TEST_F(MetricShippedFormats, TheLatheFormatsProgramsOfTheLathePartPassTheCheckAndRunToTheEnd) {
    const struct {
        const char* Control;
        const char* Format;
        bool ToReference;
    } cases[] = {{"FanucTurn1", "Fanuc 0T", true},
                 {"Fanuc21iT", "Fanuc 21i-T", true},
                 {"EmcoTurn242", "EmcoTurn 242", false},
                 {"Siemens802DTurn", "Siemens 802D Turn", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Format);
        WriteCheckAndRun(c.Control, c.Format, [this] { DrawTurningPart(); });
        const interpreter::InterpreterState& s = Program().Interpreter();
        const shared::Point3& travel = Program().Host().Values().TravelRanges;
        ASSERT_TRUE(Program().Host().Settings().AutoToolOffsets);
        const float x = c.ToReference ? travel.X / 2 : 50;
        const float z = c.ToReference ? travel.Z - Program().Host().Switches().BilletZSize : 50;
        EXPECT_NEAR(s.ToolPosition.X - s.WorkDatum.X, x, 1e-3f);
        EXPECT_NEAR(s.ToolPosition.Z - s.WorkDatum.Z, z, 1e-3f);
    }
}

// The punch part through the Euromac format with the Euromac machine type
// (the punch control's label selects the Euromac decoder). Its one tool
// change waits for the tool to be loaded by hand. Euromac strikes are
// measured from the sheet's far edge: the last strike, at the quarter
// arc's end (70, 20), is written and struck at X70 Y(80 - 20).
TEST_F(MetricShippedFormats, TheEuromacProgramOfThePunchPartPassesTheCheckAndRunsToTheEnd) {
    const Names program = WriteCheckAndRun("CNCGravik", "Euromac", [this] { DrawPunchPart(); }, 1);
    ASSERT_GE(program.size(), 3u);
    EXPECT_EQ(program[program.size() - 2], "COLPO X70.000 Y60.000 C0.00");
    const interpreter::InterpreterState& s = Program().Interpreter();
    EXPECT_EQ(s.PunchEuromacDialect, 1);
    EXPECT_NEAR(s.ToolPosition.X - s.WorkDatum.X - s.DatumShift.X, 70, 1e-3f);
    EXPECT_NEAR(s.ToolPosition.Y - s.WorkDatum.Y - s.DatumShift.Y, 60, 1e-3f);
}

}  // namespace
}  // namespace trunovo::app
