/*
 * Checks how a block loses its comment and how label lines are gathered into the index kept in the
 * run state. Stripping depends on the text and the selected control alone. The index is built from
 * the program loaded in a headless run, so a program is loaded before each build. The control
 * decides which brackets hide a colon: N20 (A:B) X is a label line under the Siemens control, but
 * not under the default one.
 */
#include "interpreter/reader/program_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"

namespace trunovo::interpreter {
namespace {

using shared::ControlSelection;
using shared::ControlType;

TEST(StripComment, CutsAtTheControlsFirstCommentCharacter) {
    struct Case {
        const char* text;
        const char* siemens;
        const char* others;
    };
    const Case cases[] = {
        {"N10 G01 X5 ;feed", "N10 G01 X5 ", "N10 G01 X5 "},
        {"G00 X1 (rapid) Y2", "G00 X1 (rapid) Y2", "G00 X1 "},
        {"MARK1: G1 {note}", "MARK1: G1 ", "MARK1: G1 {note}"},
        {"A]B", "A", "A"},
        {"X1 [R1=2]", "X1 ", "X1 "},
        {")", ")", ""},
        {"(only a comment)", "(only a comment)", ""},
        {"", "", ""},
        {"  X1  ", "  X1  ", "  X1  "},  // blanks before the comment stay
    };
    ControlSelection siemens;
    siemens.Checked = ControlType::Siemens802DMill;
    ControlSelection fanuc;
    fanuc.Checked = ControlType::FanucMill1;
    const ControlSelection none;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StripComment(c.text, siemens), c.siemens);
        EXPECT_EQ(StripComment(c.text, fanuc), c.others);
        EXPECT_EQ(StripComment(c.text, none), c.others);
    }
    // The bytes run down from 255, so 255 - 93 = 162 of them stand before ']'. The braces, 125 and
    // 123, come earlier but do not cut on this control.
    std::string binary;
    for (int b = 255; b >= 0; --b) binary.push_back(static_cast<char>(b));
    EXPECT_EQ(StripComment(binary, fanuc).size(), static_cast<std::size_t>(255 - ']'));  // the first mark met
}

TEST(IndexLabelLines, LabelLinesOfTheEditorWithTheirCleanedTexts) {
    HeadlessRunOptions options;
    options.Control = ControlType::Siemens802DMill;
    HeadlessRun run(options);
    run.LoadProgram({"G0 X0", "MARK1: G1 X5 ; end", "; ZZ: only a comment", "N20 (A:B) X", "LBL 2 : (x)",
                     "", "{C:D}"});
    IndexLabelLines(run.Context);
    const LabelIndexTable& index = run.State.LabelIndex;
    EXPECT_EQ(index.LabelCount, 3);
    EXPECT_EQ(index.LabelLines, (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(index.LabelTexts, (std::vector<std::string>{"", "MARK1:G1X5", "N20(A:B) X", "LBL2:(x)"}));

    // A rebuild starts over.
    run.LoadProgram({"ONE:"});
    IndexLabelLines(run.Context);
    EXPECT_EQ(run.State.LabelIndex.LabelCount, 1);
    EXPECT_EQ(run.State.LabelIndex.LabelLines, (std::vector<int>{0, 0}));
}

TEST(IndexLabelLines, OtherControlsTakeParenthesesAsComments) {
    HeadlessRun run;  // Fanuc 0M
    run.LoadProgram({"N20 (A:B) X", "N30 X1 : Y"});
    IndexLabelLines(run.Context);
    EXPECT_EQ(run.State.LabelIndex.LabelCount, 1);
    EXPECT_EQ(run.State.LabelIndex.LabelLines.back(), 1);
}

}  // namespace
}  // namespace trunovo::interpreter
