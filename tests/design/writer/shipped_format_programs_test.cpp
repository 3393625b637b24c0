// Programs written through the installation's own CNC formats: a standard
// milling part (billet picture, tool, a closed profile cut in two passes
// with an arc in it, a circular pocket and two drilled points), a standard
// turning part (an outer profile with fast traverses and a thread item) and
// a standard punch part (punch, a line, an arc and round holes), written by
// Create Full Program and checked line by line against the machine kind's
// shipped syntax rules. One milling program is worked out in full by hand
// from its format's templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "app/editor/syntax_check.h"
#include "design/writer/turning_drawing.h"
#include "design/writer/writer_fixture.h"
#include "shared/text/syntax_checker.h"

namespace trunovo::design {
namespace {

struct FormatCase {
    const char* units;  // "Metric" or "Inches"
    const char* kind;   // "Milling", "Turning" or "Punch and Nibble"
    const char* format;
};

std::string CaseName(const ::testing::TestParamInfo<FormatCase>& info) {
    std::string name = std::string(info.param.units) + "_" + info.param.format;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

struct ShippedFormatProgram : WriterFixture, ::testing::WithParamInterface<FormatCase> {
    // The format folder of the installation, chosen as the design window
    // chooses it.
    void UseFormat(const FormatCase& c) {
        Config.MetricUnits = std::string(c.units) == "Metric" ? 1 : 0;
        if (std::string(c.kind) == "Punch and Nibble") Punch();
        if (std::string(c.kind) == "Turning") Turning();
        Setup.State().Formats.CncFormatFolder =
            std::string(TRUNOVO_DATA) + "\\CncFormat\\" + c.units + "\\" + c.kind + "\\" + c.format + "\\";
        Setup.Templates().ResetTemplateList();
        // Inch drawings are the metric part at a 25th of its size.
        Scale = Config.MetricUnits ? 1.0f : 0.04f;
    }
    shared::Point2 At(float x, float y) const { return {x * Scale, y * Scale}; }
    int Picked(int n) {
        Pick(n);
        return n;
    }
    int Traverse(float x1, float y1, float x2, float y2) {
        AddTraverse(Model, At(x1, y1), At(x2, y2));
        return Picked(Model.EntityCount());
    }
    // An anticlockwise quarter arc about (cx, cy) from angle a1 to a2.
    int QuarterArc(float cx, float cy, float r, float a1, float a2) {
        const float rad = 3.14159265f / 180;
        const int n = Item(geom_type::AnticlockwiseArc, type_name::AnticlockwiseArc,
                           (cx + r * std::cos(a1 * rad)) * Scale, (cy + r * std::sin(a1 * rad)) * Scale,
                           (cx + r * std::cos(a2 * rad)) * Scale, (cy + r * std::sin(a2 * rad)) * Scale);
        TGeom& g = Model.Geom(n);
        g.CentreX = cx * Scale;
        g.CentreY = cy * Scale;
        g.Radius = r * Scale;
        g.StartAngle = a1 * rad;
        g.EndAngle = a2 * rad;
        g.CentreLetters = {FixedText<kLetterWidth>("I"), FixedText<kLetterWidth>("J"), FixedText<kLetterWidth>("K")};
        return Picked(n);
    }

    // The billet picture 100 by 80 by 20; milling tool 1 drawn 10 wide,
    // cutting from 0 to -4 in passes of 2 at 200 along and 100 down,
    // retracting to 2; the pocket about (80, 25) of radius 8, holes at
    // (80, 60) and (90, 60), then the profile from (10, 10) round to it,
    // with the corner at (60, 50) rounded anticlockwise by a radius of 10.
    void DrawMillingPart() {
        const int billet = Item(geom_type::BilletItem, type_name::Billet, 0, 0, 100 * Scale, 80 * Scale);
        Model.Geom(billet).EndDepth = -20 * Scale;
        const int tool = Picked(Tool("1", 0, -4 * Scale, -2 * Scale));
        TGeom& t = Model.Geom(tool);
        t.StartX = 150 * Scale;
        t.EndX = 160 * Scale;
        t.FeedXY = 200 * Scale;
        t.FeedZ = 100 * Scale;
        t.SpindleText = "1500";
        t.Retract = 2 * Scale;
        AddCircularPocket(Model, 80 * Scale, 25 * Scale, 88 * Scale, 25 * Scale);
        Picked(Model.EntityCount());
        for (const float x : {80.0f, 90.0f}) {
            AddPoint(Model, x * Scale, 60 * Scale, x * Scale, 60 * Scale);
            Picked(Model.EntityCount());
        }
        Traverse(10, 10, 60, 10);
        Traverse(60, 10, 60, 40);
        QuarterArc(50, 40, 10, 0, 90);
        Traverse(50, 50, 10, 50);
        Traverse(10, 50, 10, 10);
        StoreToolpath();
    }
    // The sheet 100 by 80, a round punch 10 across as tool 1; a line along
    // the sheet, a quarter arc on from it and two round holes.
    void DrawPunchPart() {
        Item(geom_type::BilletItem, type_name::Billet, 0, 0, 100 * Scale, 80 * Scale);
        const int punch = Picked(Item(geom_type::PunchTool, type_name::ToolChange, 150 * Scale, 0, 160 * Scale,
                                      10 * Scale));
        Model.Geom(punch).ToolNumber = "1";
        Model.Geom(punch).BitmapFile = "ROUNDPUNCH#1.bmp";
        for (const float x : {30.0f, 50.0f}) {
            AddPoint(Model, x * Scale, 40 * Scale, x * Scale, 40 * Scale);
            Picked(Model.EntityCount());
        }
        Traverse(10, 10, 60, 10);
        QuarterArc(60, 20, 10, 270, 360);
        StoreToolpath();
    }
    // The bar's outer profile for tool 1 (roughing tool, 1200 rpm, 0.2 a
    // revolution): a rapid approach to Z2 on radius 10, Z-20, a clockwise
    // radius 5 up to radius 15 at Z-25, on to Z-40 and clear; then the
    // thread item, a fast traverse of its own name from a clear start at
    // Z5 radius 6 to its end at Z-18 on the root radius 4.54, pitch 1.5.
    void DrawTurningPart() {
        const float s = Scale;
        const auto item = [&](int type, std::string_view name, float z1, float x1, float z2, float x2) {
            const int n = AddTurningItem(Model, type, name, z1 * s, x1 * s, z2 * s, x2 * s);
            Model.Geom(n).FeedXY = 0.2f * s;
            return Picked(n);
        };
        const int tool = item(geom_type::ExternalTurnTool, type_name::ToolChange, 60, 0, 76, 20);
        Model.Geom(tool).ToolNumber = "1";
        Model.Geom(tool).BitmapFile = "Turning Tools\\ROUGHING.bmp";
        Model.Geom(tool).SpindleText = "1200";
        Model.Geom(tool).FeedXY = 0.2f * s;
        item(geom_type::FastTraverse, type_name::FastTraverse, 5, 30, 2, 10);
        item(geom_type::LinearTraverse, type_name::LinearTraverse, 2, 10, -20, 10);
        const int radius = item(geom_type::ClockwiseArc, type_name::ClockwiseArc, -20, 10, -25, 15);
        Model.Geom(radius).Radius = 5 * s;
        Model.Geom(radius).CentreX = -25 * s;
        Model.Geom(radius).CentreY = 10 * s;
        item(geom_type::LinearTraverse, type_name::LinearTraverse, -25, 15, -40, 15);
        item(geom_type::FastTraverse, type_name::FastTraverse, -40, 15, -40, 30);
        item(geom_type::FastTraverse, type_name::FastTraverse, -40, 30, 5, 6);
        const int thread = item(geom_type::FastTraverse, "Thread Cutting", 5, 6, -18, 4.54f);
        Model.Geom(thread).Pitch = 1.5f * s;
        Model.Geom(thread).ThreadDepth = 0.92f * s;
        Model.Geom(thread).ThreadFirstPassDepth = 0.3f * s;
        item(geom_type::FastTraverse, type_name::FastTraverse, 5, 6, 50, 50);
        StoreToolpath();
    }
    void StoreToolpath() {
        Model.Paths.ToolPathedit = "Part";
        Setup.Toolpaths().CreateToolpathClick();
    }

    // The written program's first line that breaks the kind's shipped
    // rules, with the rule's text; nothing when every line passes.
    std::string SyntaxFault(const char* kind) {
        const std::string folder = std::string(TRUNOVO_DATA) + "\\SyntaxChecker\\" + kind + "\\";
        shared::SyntaxCheckerState rules;
        shared::FillSyntaxCheckerList(rules, folder);
        shared::LoadSyntaxCheckerConfig(rules.SynTaxList.empty() ? "" : rules.SynTaxList.front(), rules, folder);
        EXPECT_GT(rules.GcodeCfgCount(), 0) << folder;
        shared::RecordingMessenger conversions;
        app::SyntaxChecker checker(rules, MachineType.Tools, Control, Table, conversions,
                                   {/*UseNblocks=*/true, "%", '.'});
        const auto fault = checker.CheckLines(Simulator.Editor);
        if (!fault) return {};
        return Simulator.Editor[static_cast<std::size_t>(*fault)] + ": " + checker.SyntaxErrorText;
    }

    float Scale = 1;
};

TEST_P(ShippedFormatProgram, TheStandardPartIsWrittenWholeAndPassesItsKindsSyntaxCheck) {
    const FormatCase& c = GetParam();
    UseFormat(c);
    const std::string kind = c.kind;
    if (kind == "Punch and Nibble") DrawPunchPart();
    if (kind == "Turning") DrawTurningPart();
    if (kind == "Milling") DrawMillingPart();
    Writer.WriteAllClick();
    EXPECT_TRUE(Messages.Texts.empty()) << ::testing::PrintToString(Messages.Texts);
    ASSERT_GT(Simulator.Editor.size(), 8u);
    EXPECT_EQ(SyntaxFault(c.kind), "");
}

INSTANTIATE_TEST_SUITE_P(Milling, ShippedFormatProgram,
                         ::testing::Values(FormatCase{"Metric", "Milling", "Fanuc 0M"},
                                           FormatCase{"Inches", "Milling", "Fanuc 0M"},
                                           FormatCase{"Metric", "Milling", "Fanuc 21i-M"},
                                           FormatCase{"Inches", "Milling", "Fanuc 21i-M"},
                                           FormatCase{"Metric", "Milling", "Heidenhain ISO"},
                                           FormatCase{"Inches", "Milling", "Heidenhain ISO"},
                                           FormatCase{"Metric", "Milling", "Siemens 802D Mill"},
                                           FormatCase{"Inches", "Milling", "Siemens 802D Mill"}),
                         CaseName);
const FormatCase kTurningFormats[] = {
    {"Metric", "Turning", "Fanuc 0T"},          {"Inches", "Turning", "Fanuc 0T"},
    {"Metric", "Turning", "Fanuc 21i-T"},       {"Inches", "Turning", "Fanuc 21i-T"},
    {"Metric", "Turning", "EmcoTurn 242"},      {"Inches", "Turning", "EmcoTurn 242"},
    {"Metric", "Turning", "Siemens 802D Turn"}, {"Inches", "Turning", "Siemens 802D Turn"},
};
INSTANTIATE_TEST_SUITE_P(Turning, ShippedFormatProgram, ::testing::ValuesIn(kTurningFormats), CaseName);
INSTANTIATE_TEST_SUITE_P(Punch, ShippedFormatProgram,
                         ::testing::Values(FormatCase{"Metric", "Punch and Nibble", "Euromac"},
                                           FormatCase{"Inches", "Punch and Nibble", "Euromac"},
                                           FormatCase{"Metric", "Punch and Nibble", "Gravik"},
                                           FormatCase{"Inches", "Punch and Nibble", "Gravik"}),
                         CaseName);

using FanucProgram = ShippedFormatProgram;

// Worked out from the templates of the metric Fanuc 0M: the header's
// settings (blocks from 10 in tens, three decimals without trailing
// zeros), the billet and tool definitions, the tool change, the single
// blocks (the pocket plunges at the tool's Z feed and goes round from its
// start point at angle 0; each hole is a G81 whose Z feed is unchanged),
// then the profile: its first pass plunges and writes the feed once, the
// motion word only where the kind of move changes; the second pass starts
// with the feeds unchanged. The profile is closed: no return to its start.
TEST_F(FanucProgram, TheMetricFanuc0MProgramOfTheStandardPartReadsAsItsTemplatesSay) {
    UseFormat({"Metric", "Milling", "Fanuc 0M"});
    DrawMillingPart();
    Writer.WriteAllClick();
    EXPECT_EQ(Simulator.Editor,
              (ProgramLines{"%",
                            "O1000",
                            "(DRAWING New Part)",
                            "N10 G21 G17 G40 G49 G80 G90",
                            "(BILLET X100. Y80. Z20.)",
                            "(TOOL 1 RADIUS 5.)",
                            "N20 G91 G28 Z0",
                            "N30 G90 T1 M06",
                            "N40 S1500 M03",
                            "N50 G00 X80. Y25.",
                            "N60 G43 Z2. H1",
                            "N70 G01 Z-4. F100.",
                            "N80 G01 X88. Y25. F200.",
                            "N90 G03 X88. Y25. I-8. J0.",
                            "N100 G01 X80. Y25.",
                            "N110 G00 Z2.",
                            "N120 G81 X80. Y60. Z-4. R2.",
                            "N130 G80",
                            "N140 G81 X90. Y60. Z-4. R2.",
                            "N150 G80",
                            "N160 G00 X10. Y10.",
                            "N170 G43 Z2. H1",
                            "N180 G01 Z-2. F100.",
                            "N190 X60. Y10. F200.",
                            "N200 X60. Y40.",
                            "N210 G03 X50. Y50. I-10. J0.",
                            "N220 G01 X10. Y50.",
                            "N230 X10. Y10.",
                            "N240 G01 Z-4.",
                            "N250 X60. Y10.",
                            "N260 X60. Y40.",
                            "N270 G03 X50. Y50. I-10. J0.",
                            "N280 G01 X10. Y50.",
                            "N290 X10. Y10.",
                            "N300 G00 Z50",
                            "N310 G91 G28 Z0 M05",
                            "N320 G90",
                            "N330 M30",
                            "%"}));
}

// Worked out from the templates of the metric Fanuc 0T: no tool or billet
// definitions on a lathe, the tool and its offset as two digits each, the
// rapid to the start of the path's first item ("First Profile Start"), then
// the path move by move, X as a diameter: the motion word wherever the kind
// of move changes (the first move too), the feed once; the thread item
// approaches its clear start, cuts with the G92 cycle at the pitch and
// comes back to it.
TEST_F(FanucProgram, TheMetricFanuc0TProgramOfTheStandardPartReadsAsItsTemplatesSay) {
    UseFormat({"Metric", "Turning", "Fanuc 0T"});
    DrawTurningPart();
    Writer.WriteAllClick();
    EXPECT_EQ(Simulator.Editor, (ProgramLines{"%",
                                              "O1000",
                                              "(DRAWING New Part)",
                                              "N10 G21 G40 G99",
                                              "N20 G28 U0 W0",
                                              "N30 T0101",
                                              "N40 G97 S1200 M03",
                                              "N50 G00 X60. Z5.",
                                              "N60 X20. Z2.",
                                              "N70 G01 X20. Z-20. F0.2",
                                              "N80 G02 X30. Z-25. R5.",
                                              "N90 G01 X30. Z-40.",
                                              "N100 G00 X60. Z-40.",
                                              "N110 X12. Z5.",
                                              "N120 G00 X12. Z5.",
                                              "N130 G92 X9.08 Z-18. F1.5",
                                              "N140 G00 X12. Z5.",
                                              "N150 X100. Z50.",
                                              "N160 G28 U0 W0 M05",
                                              "N170 M30",
                                              "%"}));
}

// A converted lathe program's thread cycle, as the run's trace draws it: a
// rectangle named "G76 Repeat Threading" from the clear start (Z5, radius
// 10) to the thread's end (Z-25 on radius 9), its direction in the feed
// and the run's pitch 1.5; tool 1 at 800 rpm, a rapid to the start before
// it and a retract after it.
void DrawConvertedThread(ShippedFormatProgram& f) {
    const float s = f.Scale;
    DesignModel& m = f.Model;
    const int tool = AddTurningItem(m, geom_type::ExternalTurnTool, type_name::ToolChange, 60 * s, 0, 76 * s, 20 * s);
    m.Geom(tool).ToolNumber = "1";
    m.Geom(tool).BitmapFile = "Turning Tools\\THREADING.bmp";
    m.Geom(tool).SpindleText = "800";
    f.Pick(tool);
    f.Pick(AddTurningItem(m, geom_type::FastTraverse, type_name::FastTraverse, 30 * s, 30 * s, 5 * s, 10 * s));
    const int cycle = AddTurningItem(m, geom_type::Rectangle, "G76 Repeat Threading", 5 * s, 10 * s, -25 * s, 9 * s);
    m.Geom(cycle).FeedXY = 1;
    m.Geom(cycle).Pitch = 1.5f * s;
    f.Pick(cycle);
    f.Pick(AddTurningItem(m, geom_type::FastTraverse, type_name::FastTraverse, 5 * s, 10 * s, 50 * s, 50 * s));
    f.StoreToolpath();
}

// Every shipped lathe format has the cycle's template: written without a
// message, and the program passes the lathe's syntax check.
using ConvertedThreadProgram = ShippedFormatProgram;

TEST_P(ConvertedThreadProgram, IsWrittenByTheCyclesOwnTemplate) {
    const FormatCase& c = GetParam();
    UseFormat(c);
    DrawConvertedThread(*this);
    Writer.WriteAllClick();
    EXPECT_TRUE(Messages.Texts.empty()) << ::testing::PrintToString(Messages.Texts);
    EXPECT_EQ(SyntaxFault(c.kind), "");
}

INSTANTIATE_TEST_SUITE_P(Turning, ConvertedThreadProgram, ::testing::ValuesIn(kTurningFormats), CaseName);

// The metric Fanuc 0T approaches the cycle's start, cuts with G92 to its
// end at the pitch (X as diameters: 20 and 18) and comes back, as for a
// thread item.
TEST_F(FanucProgram, TheMetricFanuc0TCutsAConvertedThreadCycleWithG92) {
    UseFormat({"Metric", "Turning", "Fanuc 0T"});
    DrawConvertedThread(*this);
    Writer.WriteAllClick();
    const ProgramLines& p = Simulator.Editor;
    const auto g92 =
        std::find_if(p.begin(), p.end(), [](const std::string& l) { return l.find("G92") != std::string::npos; });
    ASSERT_NE(g92, p.end());
    ASSERT_NE(g92, p.begin());
    ASSERT_NE(g92 + 1, p.end());
    const auto body = [](const std::string& line) { return line.substr(line.find(' ') + 1); };
    EXPECT_EQ(body(*(g92 - 1)), "G00 X20. Z5.");
    EXPECT_EQ(body(*g92), "G92 X18. Z-25. F1.5");
    EXPECT_EQ(body(*(g92 + 1)), "G00 X20. Z5.");
}

// A face and a diameter from the centre of the bar's end (Z0, X0) with an
// external tool: every shipped lathe format first rapids to (Z0, X0), so the
// face is cut from the centre out rather than fed across the bar from
// wherever the tool stood.
TEST_P(ShippedFormatProgram, ALatheProfileIsApproachedAtRapidBeforeItsFirstCut) {
    const FormatCase& c = GetParam();
    if (std::string(c.kind) != "Turning") GTEST_SKIP() << "lathe formats only";
    UseFormat(c);
    const auto item = [&](int type, std::string_view name, float z1, float x1, float z2, float x2) {
        return Picked(AddTurningItem(Model, type, name, z1 * Scale, x1 * Scale, z2 * Scale, x2 * Scale));
    };
    const int tool = item(geom_type::ExternalTurnTool, type_name::ToolChange, 60, 0, 76, 20);
    Model.Geom(tool).ToolNumber = "1";
    Model.Geom(tool).SpindleText = "1200";
    item(geom_type::LinearTraverse, type_name::LinearTraverse, 0, 0, 0, 20);
    item(geom_type::LinearTraverse, type_name::LinearTraverse, 0, 20, -30, 20);
    StoreToolpath();
    Writer.WriteAllClick();
    const ProgramLines& p = Simulator.Editor;
    const auto cut =
        std::find_if(p.begin(), p.end(), [](const std::string& l) { return l.find("G01") != std::string::npos; });
    ASSERT_NE(cut, p.end());
    ASSERT_NE(cut, p.begin());
    // The block before the first cut is the rapid to the face's start: on
    // the axis (diameter 0) at Z0.
    const std::string& approach = *(cut - 1);
    EXPECT_NE(approach.find("G00"), std::string::npos) << approach;
    EXPECT_NE(approach.find("X0"), std::string::npos) << approach;
    EXPECT_NE(approach.find("Z0"), std::string::npos) << approach;
    EXPECT_TRUE(Messages.Texts.empty()) << ::testing::PrintToString(Messages.Texts);
    EXPECT_EQ(SyntaxFault(c.kind), "");
}

// Three holes in a row with the Euromac format and no billet picture in the
// drawing: the strikes are measured from the far edge of the machine's
// sheet (200 wide): y 20 is struck at 200 - 20 = 180. Without any billet
// width nothing is struck, and one message says what is missing.
TEST_F(FanucProgram, EuromacStrikesWithoutABilletPictureAreMeasuredFromTheMachinesSheet) {
    UseFormat({"Metric", "Punch and Nibble", "Euromac"});
    const auto draw = [&] {
        Model.Entities.Clear();
        const int punch = Picked(Item(geom_type::PunchTool, type_name::ToolChange, 150, 0, 160, 10));
        Model.Geom(punch).ToolNumber = "1";
        Model.Geom(punch).BitmapFile = "ROUNDPUNCH#1.bmp";
        for (const float x : {20.0f, 40.0f, 60.0f}) {
            AddPoint(Model, x, 20, x, 20);
            Picked(Model.EntityCount());
        }
        StoreToolpath();
    };
    const auto strikes = [&] {
        ProgramLines found;
        for (const std::string& line : Simulator.Editor)
            if (line.rfind("COLPO", 0) == 0) found.push_back(line);
        return found;
    };
    MachineType.Settings.EditBilletWidth = "200";
    draw();
    Writer.WriteAllClick();
    EXPECT_EQ(strikes(), (ProgramLines{"COLPO X20.000 Y180.000 C0.00", "COLPO X40.000 Y180.000 C0.00",
                                       "COLPO X60.000 Y180.000 C0.00"}));
    EXPECT_TRUE(Messages.Texts.empty()) << ::testing::PrintToString(Messages.Texts);

    MachineType.Settings.EditBilletWidth = "0";
    Table.RaduvaVoridova[762] = "Nothing is struck: the billet has no width";
    Model.Paths.Clear();
    Simulator.Editor.clear();
    draw();
    Writer.WriteAllClick();
    EXPECT_TRUE(strikes().empty()) << ::testing::PrintToString(Simulator.Editor);
    EXPECT_EQ(Messages.Texts, (std::vector<std::string>{"Nothing is struck: the billet has no width"}));
}

}  // namespace
}  // namespace trunovo::design
