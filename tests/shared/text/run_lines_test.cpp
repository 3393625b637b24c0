#include "shared/text/run_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace trunovo::shared {
namespace {

using Lines = std::vector<std::string>;

Lines Walked(LinesView lines, std::size_t first) {
    Lines out;
    lines.ForEachLine(first, [&out](std::string_view line) {
        out.emplace_back(line);
        return true;
    });
    return out;
}

// The same calls on lines held by the run and on lines read from an editor:
// a line replaced or lines given reach the editor where the run reads it;
// lines the editor was just given, or its lines as they stand, are taken by
// a run of its own and left where they are by a run that reads the editor.
TEST(RunLines, HeldOrReadFromTheEditorTheyAnswerAlike) {
    for (const bool readsEditor : {false, true}) {
        SCOPED_TRACE(readsEditor ? "read from the editor" : "held by the run");
        PlainEditorLines editor;
        editor.SetLines({"O0001", "G01 X10 Y5", "M30"});
        RunLines run;
        if (readsEditor) run.ReadFrom(&editor);
        run.FollowEditor(editor);
        EXPECT_EQ(run, (Lines{"O0001", "G01 X10 Y5", "M30"}));
        EXPECT_EQ(run.size(), 3u);
        EXPECT_EQ(run[1], "G01 X10 Y5");
        EXPECT_EQ(Walked(run, 1), (Lines{"G01 X10 Y5", "M30"}));
        EXPECT_TRUE(Walked(run, 3).empty());

        run.SetLine(1, "G01 X10. Y5.");
        run.SetLine(3, "past the last");
        EXPECT_EQ(run, (Lines{"O0001", "G01 X10. Y5.", "M30"}));
        EXPECT_EQ(editor.Line(1), readsEditor ? "G01 X10. Y5." : "G01 X10 Y5");

        // A called program put into the editor and then handed to the run.
        editor.SetLines({"O2000", "M99"});
        run.TakeEditorLines(editor, {"O2000", "M99"});
        EXPECT_EQ(run, (Lines{"O2000", "M99"}));

        run = Lines{"G00 X0", "M30"};
        EXPECT_EQ(run[0], "G00 X0");
        EXPECT_EQ(editor.Lines(), (readsEditor ? Lines{"G00 X0", "M30"} : Lines{"O2000", "M99"}));
        run.assign(2, "G01");
        EXPECT_EQ(run.Lines(), (Lines{"G01", "G01"}));
        run.clear();
        EXPECT_TRUE(run.empty());
        EXPECT_EQ(editor.LineCount(), readsEditor ? 0 : 2);
    }
}

// A view reads a list of lines or the run's lines alike, without a copy.
TEST(LinesView, ReadsAListOrTheRunsLines) {
    const Lines list{"N10 G00", "N20 M30"};
    RunLines run{Lines{"N10 G00", "N20 M30"}};
    for (const LinesView view : {LinesView(list), LinesView(run)}) {
        EXPECT_EQ(view.size(), 2u);
        EXPECT_EQ(view[1], "N20 M30");
        EXPECT_EQ(view[2], "");
        EXPECT_EQ(Walked(view, 0), list);
    }
    EXPECT_TRUE(LinesView(run).IsOf(run));
    EXPECT_FALSE(LinesView(list).IsOf(run));
}

}  // namespace
}  // namespace trunovo::shared
