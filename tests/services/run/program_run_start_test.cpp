// The line a run starts at: the current line, or the top of the program
// where the current line stands after the last line holding text or on a
// Heidenhain program's closing END PGM line.
#include "services/run/program_run_start.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/text/run_lines.h"
#include "support/counting_editor_lines.h"

namespace trunovo::services {
namespace {

using Lines = std::vector<std::string>;

TEST(RunStartLine, KeepsTheCurrentLineUnlessItStandsPastTheLastBlock) {
    struct Case {
        const char* what;
        Lines lines;
        int current;
        int start;
    };
    const Case cases[] = {
        {"a block", {"G00 X0", "G01 X1", "M30"}, 1, 1},
        {"the last block", {"G00 X0", "M30"}, 1, 1},
        {"blank lines after the last block", {"G00 X0", "M30", "", " \t"}, 3, 0},
        {"a blank line between blocks", {"G00 X0", "", "M30"}, 1, 1},
        {"past the end", {"G00 X0", "M30"}, 5, 0},
        {"no block at all", {"", "  ", ""}, 1, 0},
        {"an empty program", {}, 0, 0},
        {"before the top", {"G00 X0"}, -1, -1},
        {"before the top of a blank program", {"", ""}, -1, 0},
        {"the closing END PGM", {"0 BEGIN PGM 12 MM", "1 L X+10 R0 F100", "2 END PGM 12 MM", ""}, 2, 0},
        {"a line before the closing END PGM", {"0 BEGIN PGM 12 MM", "1 L X+10 R0 F100", "2 END PGM 12 MM"}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(RunStartLine(c.lines, c.current), c.start);
    }
}

TEST(RunStartLine, AMillionBlankLinesAreWalkedInTurnNotSearchedOneByOne) {
    testing::CountingEditorLines editor;
    editor.SetLines(Lines(1000000, ""));
    shared::RunLines run;
    run.ReadFrom(&editor);
    EXPECT_EQ(RunStartLine(run, 0), 0);
    EXPECT_EQ(RunStartLine(run, 999999), 0);
    EXPECT_LE(editor.Searched, 2);
}

}  // namespace
}  // namespace trunovo::services
