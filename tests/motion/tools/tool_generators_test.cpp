// The turning tool generators against a fake design window: the questions
// and their fallbacks, the default names, the geometry of each tool, the
// files written (checked against designs worked out by hand), and the ways
// a generator ends without writing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>

#include "motion/tools/tool_generators.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "shared/messages/caption_store.h"
#include "shared/text/text_clean.h"
#include "shared/tooling/tool_design.h"
#include "support/temp_folder.h"
#include "motion/tools/fake_tool_design_window.h"

namespace trunovo::motion {
namespace {

using Answers = std::vector<std::optional<std::string>>;

// Slack for rounding in sines and square roots. A float near 8 is spaced about 1e-6 apart, so 1e-4
// lets a computed point round freely while a point that is really misplaced still fails.
constexpr float kNear = 1e-4f;

// The order of the fields matters: Install is filled from Dir and Window takes the address of
// Graphics, so both sources have to be declared first. Generators comes after the objects it is
// given and is therefore destroyed before them.
struct ToolGenerators : ::testing::Test {
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    shared::MessageTable Messages;
    shared::RecordingMessenger Shown;
    GraphicsState Graphics;
    FakeToolDesignWindow Window{&Graphics};
    std::string Install = Dir.Path();
    std::unique_ptr<TurningToolGenerators> Generators;
    int ToolsChanged = 0;

    void SetUp() override {
        shared::CaptionStore captions;
        // A fatal failure here makes gtest skip the test body, so no test goes on to compare texts
        // from a table that was not loaded.
        ASSERT_TRUE(Messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg"));
        Messages.BuildMessageTable(true, captions);
        // The part pictures have to exist before a generator runs, because Generate stops with a
        // message when one is missing. Their content is not looked at by these tests, so two bytes
        // will do.
        for (const char* part : {"Groove Shank.bmp", "Groove Shank1.bmp", "Groove Tip.bmp", "Screw.bmp"})
            Dir.WriteBytes(std::string("Turning Tools/Tool Parts/") + part, "BM");
        // The generators work on the fixture's own window, boxes and messenger. A test can
        // therefore queue answers or change a result after this point and read the outcome from
        // the same objects.
        Generators = std::make_unique<TurningToolGenerators>(
            ToolGeneratorContext{Window, Boxes, Messages, Shown, Graphics, Install});
        Generators->OnToolsChanged = [this] { ++ToolsChanged; };
    }

    // Queues one answer for each coming text box, in the order of the questions; an empty optional
    // stands for Cancel. The number of answers has to match the number of questions, or a leftover
    // is taken by the next box that opens.
    void Answer(const Answers& answers) {
        for (const auto& a : answers) Boxes.QueueText(a);
    }
    std::string ToolFile(const std::string& name) const { return Dir.File("Turning Tools/" + name); }
    // Picks the text questions out of the history and leaves out other boxes, such as the yes/no
    // question about replacing a tool. The history runs since the last Boxes.Clear(), so a test
    // that loops over tools clears it first.
    std::vector<std::string> Prompts() const {
        std::vector<std::string> out;
        for (const auto& s : Boxes.History())
            if (s.kind == platform::ScriptedResponder::Shown::Kind::Input) out.push_back(s.text);
        return out;
    }
    // The tip outline's entities of the built drawing.
    std::vector<ToolDrawingEntity> Tip(TurningToolKind kind, const ToolAnswers& a) {
        // Each build starts from an empty drawing, so a test can build several tools in turn and
        // the entity numbers in TipOutline belong to the tool just built.
        Window.ResetDrawing();
        Window.Calls.clear();
        const BuiltTool built = BuildToolDrawing(kind, a, {"shank", "bar", "tip", "screw"}, Window);
        std::vector<ToolDrawingEntity> tip;
        // The outline is a list of entity numbers, looked up after the build has finished. The
        // entities therefore show their final place, after rounding, moving and mirroring, and the
        // copies stay valid when the next call resets the drawing.
        for (int n : built.TipOutline) tip.push_back(Window.Entity(n));
        return tip;
    }
};

// Both checks are non-fatal, so a misplaced point reports its X and its Y in one run.
void ExpectPoint(shared::Point2 p, float x, float y, const std::string& what) {
    EXPECT_NEAR(p.X, x, kNear) << what;
    EXPECT_NEAR(p.Y, y, kNear) << what;
}

// Compares the prompts by message number, then the values that result when each shown default is
// accepted. The profile tool asks for one included angle where the left-hand tool asks for two:
// 70° gives 90 + 35 = 125 for the first edge and 90 - 35 = 55 for the second.
TEST_F(ToolGenerators, TheQuestionsOfEachToolInTheirOrderAndTheShownDefaults) {
    // Nothing queued: every box is answered with the default it shows.
    struct Case {
        TurningToolKind kind;
        std::vector<int> prompts;
        ToolAnswers expected;
    };
    const int side = kMsgTipSide;
    const Case cases[] = {
        {TurningToolKind::ExternalProfile,
         {704, 707, 709, 710, 711, 712},
         // 70° included: the first edge at 35° past the upright.
         {8, 8, 125, 55, 60, 10, 50, 2, 0.2f, true}},
        {TurningToolKind::ExternalLefthand, {704, 705, 707, 708, 709, 710, 711, 712}, {8, 8, 85, 30, 60, 10, 50, 2, 0.2f, true}},
        {TurningToolKind::InternalGrooving, {704, 705, 709, 710, 712, side}, {8, 3, 85, 30, 60, 10, 50, 2, 0.2f, true}},
        {TurningToolKind::ExternalThreading, {704, 705, 716, 709, 710, 712}, {8, 3, 85, 30, 60, 10, 50, 2, 0.2f, true}},
    };
    for (const Case& k : cases) {
        // Without this the prompts of the tools before would still be in the history and the
        // comparison below would fail from the second tool on.
        Boxes.Clear();
        const auto a = Generators->AskToolQuestions(k.kind);
        ASSERT_TRUE(a);
        std::vector<std::string> expected;
        // The expected texts come from the message table itself, so a change of wording does not
        // break the test, but a question left out, added or moved does.
        for (int p : k.prompts) expected.push_back(Messages.Text(p));
        EXPECT_EQ(Prompts(), expected);
        const ToolAnswers& e = k.expected;
        EXPECT_FLOAT_EQ(a->FirstLength, e.FirstLength);
        EXPECT_FLOAT_EQ(a->SecondLength, e.SecondLength);
        // Grooving and threading tools are asked for no edge angles. Their rows carry 85 and 30
        // merely to fill the places in the table, and those two values are not compared.
        if (IsInsertTool(k.kind)) {
            EXPECT_FLOAT_EQ(a->FirstAngle, e.FirstAngle);
            EXPECT_FLOAT_EQ(a->SecondAngle, e.SecondAngle);
        }
        EXPECT_FLOAT_EQ(a->ThreadAngle, e.ThreadAngle);
        EXPECT_FLOAT_EQ(a->ShankWidth, e.ShankWidth);
        EXPECT_FLOAT_EQ(a->ShankLength, e.ShankLength);
        EXPECT_FLOAT_EQ(a->NoseRadius, e.NoseRadius);
        // Tools that never ask for the side are expected to carry true here as well.
        EXPECT_EQ(a->MinusXSide, e.MinusXSide);
    }
    // The captions: the generator's, and their own for the side and the
    // thread angle.
    for (const auto& s : Boxes.History()) {
        const int caption = s.text == Messages.Text(kMsgThreadAngle) ? kMsgThreadAngleCaption
                            : s.text == Messages.Text(kMsgTipSide)   ? kMsgTipSideCaption
                                                                     : kMsgToolGeneratorCaption;
        EXPECT_EQ(s.caption, Messages.Text(caption)) << s.text;
    }
}

// A box shows a default, but text that cannot be read as a number takes a separate fallback. For
// the left-hand tool the two differ at the shank alone: 10 and 50 are shown, 12 and 60 are the
// fallbacks. The other values are the same either way, so those two lines are the ones that tell
// the cases apart.
TEST_F(ToolGenerators, TextThatIsNoNumberTakesTheFallbackNotTheShownDefault) {
    // Eight answers for the eight questions: two lengths, two angles, shank width, shank length,
    // screw size and nose radius. The empty text is one of the cases.
    Answer({"abc", "x", "?", "", "abc", "abc", "abc", "abc"});
    const auto hand = Generators->AskToolQuestions(TurningToolKind::ExternalLefthand);
    ASSERT_TRUE(hand);
    EXPECT_FLOAT_EQ(hand->FirstLength, 8);
    EXPECT_FLOAT_EQ(hand->SecondLength, 8);
    EXPECT_FLOAT_EQ(hand->FirstAngle, 85);
    EXPECT_FLOAT_EQ(hand->SecondAngle, 30);
    EXPECT_FLOAT_EQ(hand->ShankWidth, 12);   // shown "10"
    EXPECT_FLOAT_EQ(hand->ShankLength, 60);  // shown "50"
    EXPECT_FLOAT_EQ(hand->ScrewSize, 2);
    EXPECT_FLOAT_EQ(hand->NoseRadius, 0.2f);

    // The profile tool's angle: 125° for the edge, not half of anything.
    Answer({"abc", "abc", "abc", "abc", "abc", "abc"});
    const auto profile = Generators->AskToolQuestions(TurningToolKind::InternalProfile);
    ASSERT_TRUE(profile);
    EXPECT_FLOAT_EQ(profile->FirstAngle, 125);
    EXPECT_FLOAT_EQ(profile->SecondAngle, 55);

    // A grooving tool: the tip width falls back to 3; any side but "n"
    // puts the tip on the plus-X side, and so does Cancel.
    Answer({"abc", "abc", "abc", "abc", "abc", "Y"});
    const auto groove = Generators->AskToolQuestions(TurningToolKind::ExternalGrooving);
    ASSERT_TRUE(groove);
    EXPECT_FLOAT_EQ(groove->SecondLength, 3);
    EXPECT_FALSE(groove->MinusXSide);
    // Cancel counts as an answer at the side question, which is why the five sizes before it still
    // come back as a result. In the cancel test further down it ends the left-hand generator at
    // each box.
    Answer({"4", "2", "12", "40", "0.4", std::nullopt});
    const auto cancelledSide = Generators->AskToolQuestions(TurningToolKind::ExternalGrooving);
    ASSERT_TRUE(cancelledSide);
    EXPECT_FALSE(cancelledSide->MinusXSide);
    // The same sizes as before, so the letter alone accounts for the change of side.
    Answer({"4", "2", "12", "40", "0.4", "n"});
    EXPECT_TRUE(Generators->AskToolQuestions(TurningToolKind::ExternalGrooving)->MinusXSide);

    // A size of 0 or less makes no tool and falls back the same way; a
    // thread angle that cannot make a point takes 60°.
    Answer({"0", "-3", "1e99", "0", "-1", "-0.3"});
    const auto nothing = Generators->AskToolQuestions(TurningToolKind::ExternalThreading);
    ASSERT_TRUE(nothing);
    EXPECT_FLOAT_EQ(nothing->FirstLength, 8);
    EXPECT_FLOAT_EQ(nothing->SecondLength, 3);
    EXPECT_FLOAT_EQ(nothing->ThreadAngle, 60);
    EXPECT_FLOAT_EQ(nothing->ShankWidth, 12);
    EXPECT_FLOAT_EQ(nothing->ShankLength, 60);
    EXPECT_FLOAT_EQ(nothing->NoseRadius, 0.3f);
}

// The name of a grooving tool carries its tip width with two decimals and an underscore for the
// decimal point; the other kinds ignore the width. 12.345f is stored as about 12.3450003, a little
// above the half, so it rounds up to 12_35.
TEST_F(ToolGenerators, DefaultNames) {
    struct Case {
        TurningToolKind kind;
        float width;
        std::string expected;
    };
    const Case cases[] = {
        {TurningToolKind::ExternalGrooving, 3, Messages.Text(717) + " 3_00mm"},
        {TurningToolKind::InternalGrooving, 2.5f, Messages.Text(718) + " 2_50mm"},
        {TurningToolKind::ExternalGrooving, 12.345f, Messages.Text(717) + " 12_35mm"},
        {TurningToolKind::ExternalThreading, 3, Messages.Text(719)},
        {TurningToolKind::InternalThreading, 3, Messages.Text(720)},
        {TurningToolKind::InternalLefthand, 8, Messages.Text(721)},
        {TurningToolKind::ExternalRighthand, 8, Messages.Text(722)},
        {TurningToolKind::ExternalLefthand, 8, Messages.Text(723)},
        {TurningToolKind::ExternalProfile, 8, Messages.Text(724)},
        {TurningToolKind::InternalProfile, 8, Messages.Text(725)},
    };
    for (const Case& k : cases) EXPECT_EQ(DefaultToolName(k.kind, k.width, Messages), k.expected);
    // Both sides of the loop above read the same table, so it would also pass if the table had no
    // words for these numbers. One literal text shows that it has them.
    EXPECT_EQ(Messages.Text(717), "External Groove");
}

// The tip is 3 wide, so each flank runs 1.5 sideways, and half the thread angle is 30°, which puts
// the top of a flank at 1.5 × 1.732 = 2.598.
TEST_F(ToolGenerators, AThreadingToolsFlanksMeetAtTheThreadAngle) {
    ToolAnswers a;
    a.FirstLength = 8;
    a.SecondLength = 3;
    a.ThreadAngle = 60;
    // The returned outline is not needed here. The call is made for Window.DrawnLines, which holds
    // the lines as they were first drawn, before the point is rounded and the tip moved.
    Tip(TurningToolKind::ExternalThreading, a);
    // Before the point is rounded: h = 1.5·cot 30° = 2.598.
    ASSERT_GE(Window.DrawnLines.size(), 5u);
    // The lines run round the tip from the point: left flank, left side, far end, right side,
    // right flank. Index 2 is therefore the far end at the full length of 8, and index 4 starts
    // where the right side stops.
    ExpectPoint(Window.DrawnLines[0].Start, 0, 0, "point");
    ExpectPoint(Window.DrawnLines[0].End, -1.5f, 2.598076f, "left flank");
    ExpectPoint(Window.DrawnLines[4].Start, 1.5f, 2.598076f, "right flank");
    ExpectPoint(Window.DrawnLines[2].Start, -1.5f, 8, "far end");

    // Rounded with 0.2 and moved so the rounding's lowest point is on
    // Y = 0: the centre 0.2/sin 30° = 0.4 above the point, moved down 0.2.
    const std::vector<ToolDrawingEntity> tip = Tip(TurningToolKind::ExternalThreading, a);
    // The rounding is the last entity of the outline, since it closes the gap between the right
    // flank and the left one.
    const ToolDrawingEntity& rounding = tip.back();
    EXPECT_EQ(rounding.Type, kToolClockwiseArcEntity);
    ExpectPoint(rounding.Centre, 0, 0.2f, "rounding centre");
    EXPECT_FLOAT_EQ(rounding.Radius, 0.2f);
    // The move shifts the whole tip and not just the rounding: 2.598076 - 0.2 = 2.398076.
    ExpectPoint(tip[1].Start, -1.5f, 2.398076f, "left flank after the move");
}

// The cutting point is the origin. A tip 3 wide and 8 long reaches from it to -3 or +3 in X,
// depending on the side, and to +8 in Y for an external tool or -8 for an internal one.
TEST_F(ToolGenerators, AGroovingTipSitsOnTheChosenSideOfTheCuttingPoint) {
    struct Case {
        TurningToolKind kind;
        bool minusX;
        float minX, maxX, minY, maxY;
    };
    const Case cases[] = {
        {TurningToolKind::ExternalGrooving, true, -3, 0, 0, 8},
        {TurningToolKind::ExternalGrooving, false, 0, 3, 0, 8},
        {TurningToolKind::InternalGrooving, true, -3, 0, -8, 0},
        {TurningToolKind::InternalGrooving, false, 0, 3, -8, 0},
    };
    for (const Case& k : cases) {
        ToolAnswers a;
        a.FirstLength = 8;
        a.SecondLength = 3;
        a.MinusXSide = k.minusX;
        // The limits start inside out, so the first point replaces all four of them.
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (const ToolDrawingEntity& e : Tip(k.kind, a)) {
            // End points are enough to find the extent: a corner rounding lies between its two
            // ends and does not reach beyond the edges it joins.
            for (shared::Point2 p : {e.Start, e.End}) {
                minX = std::fmin(minX, p.X);
                maxX = std::fmax(maxX, p.X);
                minY = std::fmin(minY, p.Y);
                maxY = std::fmax(maxY, p.Y);
            }
        }
        EXPECT_NEAR(minX, k.minX, kNear) << k.minusX;
        EXPECT_NEAR(maxX, k.maxX, kNear) << k.minusX;
        EXPECT_NEAR(minY, k.minY, kNear) << k.minusX;
        EXPECT_NEAR(maxY, k.maxY, kNear) << k.minusX;
    }
}

// With a first edge at 85° the nose centre lies one radius from both axes, at (0.2, 0.2). The
// right-hand tool turns the sign of X and the internal one the sign of Y. At 125° the centre stays
// on X = 0, because the edge itself reaches further left than the nose.
TEST_F(ToolGenerators, AnInsertsNoseTouchesTheCuttingPointAfterTheMove) {
    // The nose rounding (radius 0.2) ends with its lowest point on Y = 0
    // and, unless the first edge leans back past the upright, its leftmost
    // point on X = 0; the variants are mirrored after the move.
    struct Case {
        TurningToolKind kind;
        float firstAngle, secondAngle;
        float cx, cy;
    };
    const Case cases[] = {
        {TurningToolKind::ExternalProfile, 125, 55, 0, 0.2f},
        {TurningToolKind::InternalProfile, 125, 55, 0, -0.2f},
        {TurningToolKind::ExternalLefthand, 85, 30, 0.2f, 0.2f},
        {TurningToolKind::ExternalRighthand, 85, 30, -0.2f, 0.2f},
        {TurningToolKind::InternalLefthand, 85, 30, 0.2f, -0.2f},
    };
    for (const Case& k : cases) {
        ToolAnswers a;
        a.FirstAngle = k.firstAngle;
        a.SecondAngle = k.secondAngle;
        const std::vector<ToolDrawingEntity> tip = Tip(k.kind, a);
        // Has to be fatal, since the nose is read by its index and a shorter outline would be read
        // past its end.
        ASSERT_EQ(tip.size(), 8u);
        // The rounding after the line into the cutting point is the nose.
        ExpectPoint(tip[1].Centre, k.cx, k.cy, "nose");
    }
}

// Compares entity by entity, so it also requires that both tools list their outline in the same
// order. X stays as it is and Y changes its sign.
TEST_F(ToolGenerators, InternalToolsAreTheExternalOnesMirroredInY) {
    const std::pair<TurningToolKind, TurningToolKind> pairs[] = {
        {TurningToolKind::ExternalGrooving, TurningToolKind::InternalGrooving},
        {TurningToolKind::ExternalThreading, TurningToolKind::InternalThreading},
        {TurningToolKind::ExternalProfile, TurningToolKind::InternalProfile},
        {TurningToolKind::ExternalLefthand, TurningToolKind::InternalLefthand},
    };
    for (const auto& [external, internal] : pairs) {
        ToolAnswers a;
        // For these tools the second length is the width of the tip; insert tools keep the default
        // length.
        if (IsGroovingTool(external) || IsThreadingTool(external)) a.SecondLength = 3;
        if (external == TurningToolKind::ExternalProfile) {
            a.FirstAngle = 125;
            a.SecondAngle = 55;
        }
        const std::vector<ToolDrawingEntity> outside = Tip(external, a);
        const std::vector<ToolDrawingEntity> inside = Tip(internal, a);
        // The loop indexes both outlines with the same counter, so their sizes have to agree
        // first.
        ASSERT_EQ(outside.size(), inside.size());
        for (std::size_t i = 0; i < outside.size(); ++i) {
            const std::string what = "entity " + std::to_string(i);
            ExpectPoint(inside[i].Start, outside[i].Start.X, -outside[i].Start.Y, what);
            ExpectPoint(inside[i].End, outside[i].End.X, -outside[i].End.Y, what);
            // The remaining checks are about the centre and the direction of an arc, which a line
            // does not have.
            if (outside[i].Type == kToolLineEntity) continue;
            ExpectPoint(inside[i].Centre, outside[i].Centre.X, -outside[i].Centre.Y, what);
            // A reflection turns an arc's way round.
            EXPECT_NE(inside[i].Type, outside[i].Type) << what;
        }
    }
}

// ---- Whole generators: files, goldens and the ways they end.

struct GoldenCase {
    // Serves twice: as the folder with the answers and the expected design, and as the name typed
    // for the tool, which makes the written file <folder>.dsg.
    const char* folder;
    TurningToolKind kind;
};

// One answer a line, in the order of the questions. A blank line is an empty answer and not a
// Cancel, and a file that cannot be opened gives an empty list.
std::vector<std::optional<std::string>> ReadAnswers(const std::string& path) {
    std::vector<std::optional<std::string>> answers;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        // Where line ends are not translated, a file saved with CR LF would leave the CR at the
        // end of each answer.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        answers.emplace_back(line);
    }
    return answers;
}

// Compares parsed designs field by field, so the layout of the text does not matter.
void ExpectSameDesign(const shared::ToolDesign& got, const shared::ToolDesign& want, const std::string& what) {
    // Rounding to three decimals shifts a value by up to 0.0005, so two files can differ by 0.001
    // for nearly equal numbers. The rest is room for float error.
    constexpr float kWritten = 0.0015f;  // three decimals either side
    EXPECT_EQ(got.Kind, want.Kind) << what;
    EXPECT_NEAR(got.Length, want.Length, kWritten) << what;
    EXPECT_NEAR(got.Width, want.Width, kWritten) << what;
    EXPECT_NEAR(got.Depth, want.Depth, kWritten) << what;
    EXPECT_NEAR(got.ShiftX, want.ShiftX, kWritten) << what;
    EXPECT_NEAR(got.ShiftY, want.ShiftY, kWritten) << what;
    // A fatal check leaves this function only, which is enough to keep the loop from indexing past
    // the shorter list; the calling test goes on with its next tool.
    ASSERT_EQ(got.Records.size(), want.Records.size()) << what;
    for (std::size_t i = 0; i < got.Records.size(); ++i) {
        const shared::DesignRecord& g = got.Records[i];
        const shared::DesignRecord& w = want.Records[i];
        const std::string at = what + " record " + std::to_string(i);
        EXPECT_EQ(g.Kind, w.Kind) << at;
        EXPECT_NEAR(g.Start.X, w.Start.X, kWritten) << at;
        EXPECT_NEAR(g.Start.Y, w.Start.Y, kWritten) << at;
        EXPECT_NEAR(g.End.X, w.End.X, kWritten) << at;
        EXPECT_NEAR(g.End.Y, w.End.Y, kWritten) << at;
        EXPECT_NEAR(g.Radius, w.Radius, kWritten) << at;
        EXPECT_NEAR(g.Centre.X, w.Centre.X, kWritten) << at;
        EXPECT_NEAR(g.Centre.Y, w.Centre.Y, kWritten) << at;
    }
}

// Runs the whole generator for five kinds: the answers from the file, then the name, then the
// written design against the expected one. The picture is checked for existence alone.
TEST_F(ToolGenerators, TheDesignOfEachKindMatchesItsHandCheckedFile) {
    const GoldenCase cases[] = {
        {"external_grooving", TurningToolKind::ExternalGrooving},
        {"internal_grooving", TurningToolKind::InternalGrooving},
        {"internal_threading", TurningToolKind::InternalThreading},
        {"external_profile", TurningToolKind::ExternalProfile},
        {"external_lefthand", TurningToolKind::ExternalLefthand},
    };
    for (const GoldenCase& k : cases) {
        const std::string folder = std::string(TRUNOVO_TEST_DATA) + "/motion/cases/tool_generators/" + k.folder;
        Answer(ReadAnswers(folder + "/answers.txt"));
        // The name is asked after the tool's own questions, so it has to be queued last.
        Answer({k.folder});
        ASSERT_TRUE(Generators->Generate(k.kind)) << k.folder;
        const auto written = platform::ReadTextLines(ToolFile(std::string(k.folder) + ".dsg"));
        const auto expected = platform::ReadTextLines(folder + "/expected.dsg");
        ASSERT_TRUE(written && expected) << k.folder;
        ExpectSameDesign(shared::ParseToolDesign(*written), shared::ParseToolDesign(*expected), k.folder);
        EXPECT_TRUE(platform::FileExists(ToolFile(std::string(k.folder) + ".bmp"))) << k.folder;
    }
    // The callback runs once for each tool written, and the loop writes five.
    EXPECT_EQ(ToolsChanged, 5);
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(ToolGenerators, AGeneratorRunsInTheFrameOfTheDesignWindow) {
    // An unusual scale, so that the check at the end can tell a restored value from one that was
    // merely reset.
    Graphics.GraphicsScale = 2.5f;
    // Length 8, tip width 3, shank 10 by 50, nose radius 0.2, the side, and then the name.
    Answer({"8", "3", "10", "50", "0.2", "N", "Groove"});
    ASSERT_TRUE(Generators->Generate(TurningToolKind::InternalGrooving));
    // Reset first, Save Bitmap then the design, the picker back last; the
    // graphics scale that Save Bitmap changed is back.
    const std::vector<std::string>& c = Window.Calls;
    ASSERT_GE(c.size(), 4u);
    EXPECT_EQ(c[0], "ResetProgramState");
    EXPECT_EQ(c[1], "ResetDrawing");
    EXPECT_EQ(c[2], "ClearFilletMode");
    const std::string picture = ToolFile("Groove.bmp");
    const auto save = std::find(c.begin(), c.end(), "SaveBitmap " + picture);
    const auto write = std::find(c.begin(), c.end(), "WriteTurnToolDesign " + ToolFile("Groove.dsg"));
    ASSERT_NE(save, c.end());
    ASSERT_NE(write, c.end());
    // Both iterators point into the same list of calls, so the smaller one is the earlier call.
    EXPECT_LT(save, write);
    EXPECT_EQ(c.back(), "FinishToolDrawing");
    EXPECT_EQ(Window.LastHeader, ToolDesignHeader::InternalGroove);
    EXPECT_FLOAT_EQ(Graphics.GraphicsScale, 2.5f);
    EXPECT_EQ(Window.Layers, (std::vector<std::string>{"Shank", "Tip", "Screw", "BilletRect"}));
    // The part pictures as "Misc" items; tip and shank outlines filled.
    std::vector<std::string> pictures;
    // The order of the list matters as well: the tip picture is placed before the shank, and the
    // internal tool takes Groove Shank1.
    for (const auto& item : Window.Items)
        if (item.What == FakeToolDesignWindow::Kind::Picture) pictures.push_back(platform::RealPath(item.Picture));
    EXPECT_EQ(pictures, (std::vector<std::string>{Dir.File("Turning Tools/Tool Parts/Groove Tip.bmp"),
                                                  Dir.File("Turning Tools/Tool Parts/Groove Shank1.bmp")}));
    EXPECT_EQ(Window.Filled.size(), 2u);
}

// Each pass answers cancelAt boxes and cancels the next. Pass 0 cancels the first question and
// pass 8 the name, when the whole tool has been described already.
TEST_F(ToolGenerators, CancelAtAnyQuestionWritesNothingAndLeavesTheDrawingCleared) {
    // The external left-hand tool asks eight questions, then the name.
    for (int cancelAt = 0; cancelAt <= 8; ++cancelAt) {
        Boxes.Clear();
        // The first call is checked below, and without this it would be the one left over from the
        // first pass.
        Window.Calls.clear();
        Graphics.GraphicsScale = 3;
        for (int i = 0; i < cancelAt; ++i) Boxes.QueueText("5");
        Boxes.QueueText(std::nullopt);
        EXPECT_FALSE(Generators->Generate(TurningToolKind::ExternalLefthand)) << cancelAt;
        // One prompt more than was answered: nothing further is asked after a Cancel.
        EXPECT_EQ(static_cast<int>(Prompts().size()), cancelAt + 1);
        EXPECT_EQ(Window.Calls.front(), "ResetProgramState");
        EXPECT_EQ(Window.EntityCount(), 0) << cancelAt;
        EXPECT_FLOAT_EQ(Graphics.GraphicsScale, 3);
    }
    // The Tool Parts folder lies in here too, and the listing is expected not to count it.
    EXPECT_TRUE(platform::ListFolder(Dir.File("Turning Tools"), "*.*").empty());
    EXPECT_EQ(ToolsChanged, 0);
}

// The names are an empty one, three that would lead into another folder, and one with a control
// character. Each is refused with a message that repeats the name.
TEST_F(ToolGenerators, BadNamesAreRefusedAndAnExistingToolIsReplacedOnlyWhenConfirmed) {
    for (const char* name : {"", "../Tool", "sub/Tool", "a\\b", "tab\there"}) {
        Shown.Texts.clear();
        // Six empty answers are enough for a usable threading tool, as the successful run at the
        // end of this test shows. The refusals are therefore due to the name.
        Answer({"", "", "", "", "", "", name});
        EXPECT_FALSE(Generators->Generate(TurningToolKind::ExternalThreading)) << name;
        ASSERT_EQ(Shown.Texts.size(), 1u) << name;
        EXPECT_EQ(Shown.Texts[0], Messages.Text(kMsgUnusableToolName) + " " + name);
    }
    EXPECT_TRUE(platform::ListFolder(Dir.File("Turning Tools"), "*.*").empty());
    // The loop would also pass if the table had no text for this message, since both sides look it
    // up the same way.
    EXPECT_NE(Messages.Text(kMsgUnusableToolName), "#746");

    // An existing tool, named in another letter case: kept on "no",
    // replaced on "yes".
    Dir.WriteBytes("Turning Tools/THREAD.dsg", "old\r\n");
    Answer({"", "", "", "", "", "", "Thread"});
    Boxes.QueueYesNo(false);
    EXPECT_FALSE(Generators->Generate(TurningToolKind::ExternalThreading));
    // After a "no" nothing more is asked, so the question about replacing is still the last box in
    // the history. It names the tool as it was typed, not as the file on disk is spelled.
    EXPECT_EQ(Boxes.History().back().text, shared::TextWithName(Messages.Text(kMsgReplaceTool), "Thread"));
    EXPECT_EQ(Dir.ReadBytes("Turning Tools/THREAD.dsg"), "old\r\n");
    Answer({"", "", "", "", "", "", "Thread"});
    Boxes.QueueYesNo(true);
    EXPECT_TRUE(Generators->Generate(TurningToolKind::ExternalThreading));
    EXPECT_NE(Dir.ReadBytes("Turning Tools/THREAD.dsg"), "old\r\n");
    // One file is left, under its old spelling. On a file system that tells letter cases apart,
    // writing Thread.dsg would have left two designs that differ only in case.
    EXPECT_EQ(platform::ListFolder(Dir.File("Turning Tools"), "*.dsg"), std::vector<std::string>{"THREAD.dsg"});
}

// Lets the picture or the design fail in turn. The picture is saved before the design, so when the
// design fails a picture is already on disk and has to be removed again.
TEST_F(ToolGenerators, AFailedWriteIsReportedNeverPassedOffAsWritten) {
    struct Case {
        ToolFileResult picture, design;
        int message;
        const char* file;
    };
    const Case cases[] = {
        {ToolFileResult::NotWritten, ToolFileResult::Written, kMsgToolFileNotWritten, "Tool.bmp"},
        {ToolFileResult::Written, ToolFileResult::NotWritten, kMsgToolFileNotWritten, "Tool.dsg"},
        // The design window showed why itself: the generator adds nothing.
        {ToolFileResult::Written, ToolFileResult::NotWrittenShown, 0, "Tool.dsg"},
    };
    for (const Case& k : cases) {
        Shown.Texts.clear();
        Window.PictureResult = k.picture;
        Window.DesignResult = k.design;
        // The name can be used again in each case because no pass completes a tool, so no question
        // about replacing comes up.
        Answer({"", "", "", "", "", "", "Tool"});
        EXPECT_FALSE(Generators->Generate(TurningToolKind::ExternalThreading));
        // 0 marks the case in which no message is expected from the generator.
        if (k.message == 0) {
            EXPECT_TRUE(Shown.Texts.empty());
        } else {
            ASSERT_EQ(Shown.Texts.size(), 1u);
            EXPECT_EQ(Shown.Texts[0], Messages.Text(k.message) + " " + ToolFile(k.file));
        }
        // No picture is left behind without its design.
        EXPECT_FALSE(platform::FileExists(ToolFile("Tool.bmp")));
        // The closing call is due on failure too.
        EXPECT_EQ(Window.Calls.back(), "FinishToolDrawing");
    }
    EXPECT_EQ(ToolsChanged, 0);
}

// The profile tool needs the screw picture. Its absence has to show before the first box, so that
// nobody answers a row of questions in vain.
TEST_F(ToolGenerators, AMissingPartPictureIsReportedBeforeAnyQuestion) {
    platform::DeleteFile(Dir.File("Turning Tools/Tool Parts/Screw.bmp"));
    EXPECT_FALSE(Generators->Generate(TurningToolKind::ExternalProfile));
    EXPECT_TRUE(Prompts().empty());
    ASSERT_EQ(Shown.Texts.size(), 1u);
    // The message ends with the full path of the missing picture, so the reader can tell which
    // file to put back.
    EXPECT_EQ(Shown.Texts[0], Messages.Text(kMsgToolPartMissing) + " " +
                                  Install + "/Turning Tools/Tool Parts/Screw.bmp");
    EXPECT_EQ(Window.EntityCount(), 0);
}

}  // namespace
}  // namespace trunovo::motion
