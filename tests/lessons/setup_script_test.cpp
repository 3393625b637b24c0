// Set-up scripts: their questions asked in input boxes and the answers put
// into the billet edits and the tool rows; the tool size answers of each
// machine kind.
#include <gtest/gtest.h>

#include "lesson_fixture.h"
#include "lessons/setup_script.h"
#include "lessons/wizard_step.h"

namespace trunovo::lessons {
namespace {

using Lines = std::vector<std::string>;

const Lines kSetupScript = {
    "[STARTCOMMAND]",
    "?[BILLETX] )Billet length(=",
    "?[BILLETY] )Billet width(=200",
    "?[BILLETZ] )Billet depth(=",
    "?[T1TYPE] )Tool 1 type(=endmill",
    "?[T1] )Tool 1 diameter(=",
};

TEST(SetupScript, MillingAnswersDefaultsAndCancelFillTheBilletAndToolOne) {
    testing::LessonFixture f;
    f.Lesson.Script = kSetupScript;
    f.Boxes.QueueText(std::string());   // length answered with nothing
    f.Boxes.QueueText(std::nullopt);    // width cancelled: the line's default
    f.Boxes.QueueText(std::nullopt);    // depth cancelled, no default
    f.Boxes.QueueText(std::string("slotdrill"));
    f.Boxes.QueueText(std::string("12"));
    LessonContext c = f.Context();
    EnterDataButtonClick(c);

    EXPECT_EQ(f.Settings.EditBilletLength, "150");
    EXPECT_EQ(f.Settings.EditBilletWidth, "200");
    EXPECT_EQ(f.Settings.EditBilletDepth, "3");
    EXPECT_EQ(f.Tools.Cell(1, 1), "SLOTDRILL");
    EXPECT_EQ(f.Tools.Cell(1, 2), "6.000");
    EXPECT_EQ(f.Tools.Cell(1, 3), "12");
    EXPECT_EQ(f.Tools.Cell(1, 4), "0.00");
    // Each box: caption 630, the line's message, the default after "=".
    const auto& asked = f.Boxes.History();
    ASSERT_EQ(asked.size(), 5u);
    EXPECT_EQ(asked[1].caption, f.Messages.Text(630));
    EXPECT_EQ(asked[1].text, "Billet width");
    EXPECT_EQ(f.Neighbours.Calls, (Lines{"add tool 1", "lesson directives 6"}));
    // A set-up script writes no program and shows no memo.
    EXPECT_TRUE(f.Program().empty());
    EXPECT_FALSE(f.Lesson.MemoVisible);
}

TEST(SetupScript, TurningTakesTheLatheEditsAndAddsTypedTools) {
    testing::LessonFixture f;
    f.Config.TurningMode = 1;
    f.Control.Checked = shared::ControlType::FanucTurn1;
    f.Lesson.Script = {"[STARTCOMMAND]", "[CLEARTOOLS]", "?[BILLETX] )Diameter(=", "?[BILLETY] )Width(=",
                       "?[BILLETZ] )Length(=", "?[T2TYPE] )Type(=", "?[T2] )Size(="};
    for (int i = 0; i < 5; ++i) f.Boxes.QueueText(std::nullopt);
    f.Settings.EditBilletWidth = "77";
    LessonContext c = f.Context();
    EnterDataButtonClick(c);
    EXPECT_EQ(f.Settings.EditBilletWidth, "50");
    EXPECT_EQ(f.Settings.EditBilletLength, "30");
    EXPECT_EQ(f.Tools.Cell(2, 4), "5.000");  // half of the default 10
    EXPECT_EQ(f.Neighbours.Calls, (Lines{"clear tools", "add tool 2", "add tool 2", "lesson directives 7"}));
}

TEST(SetupScript, ToolSizeAnswersOfEachMachineKind) {
    struct Case {
        const char* name;
        shared::ControlType control;
        bool turning;
        const char* answer;
        Lines columns;  // 1 to 4; "-" for a cell left alone
    };
    const Case cases[] = {
        {"milling", shared::ControlType::FanucMill1, false, "10", {"-", "5.000", "10", "0.00"}},
        {"turning", shared::ControlType::FanucTurn1, true, "20", {"-", "-", "-", "10.000"}},
        {"round punch", shared::ControlType::CNCGravik, false, "10", {"ROUNDPUNCH#", "5.000", "10", "0.00"}},
        {"rectangular punch", shared::ControlType::CNCGravik, false, "20*10A45", {"RECTPUNCH[", "20", "10", "45"}},
        {"rectangle without angle", shared::ControlType::CNCGravik, false, "20*10", {"RECTPUNCH[", "20", "10", "0.000"}},
        {"square punch", shared::ControlType::CNCGravik, false, "8+3", {"SQUAREPUNCH!", "8", "8", "0.00"}},
        {"not a number", shared::ControlType::FanucMill1, false, "ten", {"-", "0.000", "ten", "0.00"}},
    };
    for (const Case& k : cases) {
        testing::LessonFixture f;
        f.Control.Checked = k.control;
        f.Config.TurningMode = k.turning ? 1 : 0;
        for (int column = 1; column <= 4; ++column) f.Tools.SetCell(3, column, "-");
        LessonContext c = f.Context();
        SetToolSizeFromAnswer(c, 3, k.answer);
        for (int column = 1; column <= 4; ++column)
            EXPECT_EQ(f.Tools.Cell(3, column), k.columns[static_cast<std::size_t>(column - 1)])
                << k.name << " column " << column;
        EXPECT_EQ(f.Neighbours.Calls, Lines{"add tool 3"}) << k.name;
        // Only the answer that is no number is reported.
        EXPECT_EQ(f.Messenger.Texts.size(), std::string(k.name) == "not a number" ? 1u : 0u) << k.name;
    }
}

}  // namespace
}  // namespace trunovo::lessons
