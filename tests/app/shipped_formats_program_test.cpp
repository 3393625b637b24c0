// The shipped CNC formats in the whole program, on a copy of the
// installation started once for metric and once for inch units: each
// Control Type switch lists the formats of its machine kind in the design
// window, and the standard milling part drawn there is written through the
// Fanuc 0M and 21i-M formats by Create Full Program, passes the shipped
// syntax check and runs to its end in the simulator.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/program_widgets.h"
#include "app/ui/check_panel.h"
#include "app/ui/editor_tools.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "design/entities/entity_constructors.h"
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
        copied = testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()) && (metric || UseInches());
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        started = copied && Program->Start();
    }
    // The configuration's units, as the set-up leaves them for an inch class.
    bool UseInches() {
        const std::string path = Dir.File("Pellith.Cfg");
        auto lines = platform::ReadTextLines(path);
        if (!lines) return false;
        for (std::size_t k = 0; k + 1 < lines->size(); ++k)
            if ((*lines)[k] == "UNITS") (*lines)[k + 1] = "INCHES";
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
        const std::string result = tools.CheckPanelWindow().SyntaxEdit()->text().toStdString();
        QTest::mouseClick(tools.CheckPanelWindow().SynTaxExit(), Qt::LeftButton);
        return result;
    }
    // AUTO, Cycle Start, and the simulation's ticks until the run ends.
    void RunToEnd() {
        app::Click(Program(), "AutoButton");
        app::Click(Program(), "go");
        platform::Timer& timer = Program().Simulation().MachineTimer();
        for (int tick = 0; tick < 400000 && timer.Enabled(); ++tick) timer.Tick();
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

    // The part written for the control's format, checked and run.
    void WritesChecksAndRunsTheStandardPart(const char* control, const char* format) {
        SCOPED_TRACE(format);
        Choose(control);
        Choose("DesignOptions");
        ChooseFormat(format);
        DrawStandardPart();
        Program().Window().Editor()->SetLines({"old program"});
        Click("WriteAll");
        const Names program = Program().Window().Editor()->Lines();
        ASSERT_GT(program.size(), 30u);
        EXPECT_EQ(program[3], std::string("N10 ") + (Metric() ? "G21" : "G20") + " G17 G40 G49 G80 G90");
        EXPECT_TRUE(Boxes().Texts().empty()) << ::testing::PrintToString(Boxes().Texts());

        EXPECT_EQ(SyntaxCheck(), "No errors found");
        RunToEnd();
        const interpreter::InterpreterState& s = Program().Interpreter();
        EXPECT_FALSE(Program().App().ProgramRunning);
        EXPECT_EQ(s.RunStatusText, Program().Messages().Text(58));
        EXPECT_TRUE(Boxes().Texts().empty()) << ::testing::PrintToString(Boxes().Texts());
        // The last cut ends where the outline started; the end of the
        // program takes Z home and leaves X and Y there.
        const float at = Metric() ? 10.0f : 0.4f;
        EXPECT_NEAR(s.ToolPosition.X - s.WorkDatum.X, at, 1e-3f);
        EXPECT_NEAR(s.ToolPosition.Y - s.WorkDatum.Y, at, 1e-3f);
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
    WritesChecksAndRunsTheStandardPart("FanucMill1", "Fanuc 0M");
    WritesChecksAndRunsTheStandardPart("Fanuc21iM", "Fanuc 21i-M");
}
TEST_F(InchShippedFormats, TheFanucFormatsProgramsOfTheStandardPartPassTheCheckAndRunToTheEnd) {
    WritesChecksAndRunsTheStandardPart("FanucMill1", "Fanuc 0M");
    WritesChecksAndRunsTheStandardPart("Fanuc21iM", "Fanuc 21i-M");
}

}  // namespace
}  // namespace trunovo::app
