// EXT on the Heidenhain 155 panel with an editor program longer than the
// grid: the grid takes rows 0 to 999 and says how many lines it left out,
// while the editor keeps the whole program and nothing is saved under the
// program's number (the cut copy used to replace the editor's program and
// be written over the number's file). A program that fits is saved whole.
// What the student reads first is what the read truly did: the lines left
// out (and, where the read would store, that nothing was stored), never
// "read into the control" over it; a program that fits is said read in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using Lines = std::vector<std::string>;

struct CutExtRig : DialogueRig {
    ::trunovo::testing::TempFolder Students;

    explicit CutExtRig(shared::ControlType dialect = shared::ControlType::HeidenHain155)
        : DialogueRig(Lamp::LedEdit, dialect) {
        Around.CncDir = Students.Path();
        Around.Confirms = true;
        Around.Texts[818] = "ROWS NOT TAKEN:";
        Around.Texts[819] = "NOT STORED";
        Around.Texts[213] = "READ IN";
        Students.WriteBytes("Heid155/.keep", "");
    }
    // The boxes shown, in order.
    Lines Boxes() const {
        Lines boxes;
        for (const std::string& call : Around.Calls)
            if (call.rfind("Paused ", 0) == 0 || call.rfind("Plain ", 0) == 0) boxes.push_back(call);
        return boxes;
    }
    std::string File(const std::string& name) const {
        return platform::RealPath(platform::JoinPath(Students.Path(), "\\Heid155\\" + name));
    }
    // BEGIN PGM 12, `moves` moves, END PGM 12: moves + 2 lines.
    static Lines Program(int moves) {
        Lines lines = {"0 BEGIN PGM 12 MM"};
        for (int k = 1; k <= moves; ++k) lines.push_back(std::to_string(k) + " L X+" + std::to_string(k % 7) + " R0 F100");
        lines.push_back(std::to_string(moves + 1) + " END PGM 12 MM");
        return lines;
    }
};

TEST(ExtCutProgram, AProgramLongerThanTheGridStaysWholeInTheEditorAndIsNotSaved) {
    CutExtRig t;
    // 1 200 lines: rows 0 to 999 taken, 200 left out.
    const Lines program = CutExtRig::Program(1198);
    t.Around.Editor = program;
    t.Keyin("ButtonExt155 ButtonEnt155");
    EXPECT_TRUE(t.Around.Has("Paused ROWS NOT TAKEN: 200"));
    EXPECT_TRUE(t.Around.Has("Paused NOT STORED"));
    EXPECT_EQ(t.Grid.LinesNotTaken(), 200);
    EXPECT_EQ(t.Around.Editor, program);
    EXPECT_FALSE(platform::FileExists(t.File("12.HEI")));
    EXPECT_FALSE(t.Panel.DialogueOpen);

    // 1 000 lines fit: the grid's copy goes to the editor and is saved.
    CutExtRig f;
    f.Around.Editor = CutExtRig::Program(998);
    f.Keyin("ButtonExt155 ButtonEnt155");
    EXPECT_EQ(f.Grid.LinesNotTaken(), 0);
    EXPECT_FALSE(f.Around.Has("Paused NOT STORED"));
    ASSERT_TRUE(platform::FileExists(f.File("12.HEI")));
    const Lines saved = platform::ReadTextLines(f.File("12.HEI")).value_or(Lines{});
    ASSERT_EQ(saved.size(), 1000u);
    EXPECT_EQ(saved.back(), "999 END PGM 12 MM");
}

TEST(ExtCutProgram, TheBoxesSayWhatTheReadDidAndTheFirstSaysItTrue) {
    // The 145's program has no frame and its rows start at 1: 1 200 lines
    // leave 201 out; the others' 1 200 lines leave 200.
    Lines long145;
    for (int k = 1; k <= 1200; ++k) long145.push_back(std::to_string(k) + " L X+" + std::to_string(k % 7) + " R0 F100");
    const Lines short145(long145.begin(), long145.begin() + 10);
    struct Case {
        const char* Name;
        shared::ControlType Dialect;
        Lines Program;
        Lines Boxes;
    };
    const Case cases[] = {
        {"155, too long", shared::ControlType::HeidenHain155, CutExtRig::Program(1198),
         {"Paused ROWS NOT TAKEN: 200", "Paused NOT STORED"}},
        {"355, too long", shared::ControlType::HeidenHain355, CutExtRig::Program(1198),
         {"Paused ROWS NOT TAKEN: 200", "Paused NOT STORED"}},
        {"145, too long", shared::ControlType::Heidenhain145, long145, {"Paused ROWS NOT TAKEN: 201"}},
        {"155, fits", shared::ControlType::HeidenHain155, CutExtRig::Program(10), {"Paused READ IN"}},
        {"145, fits", shared::ControlType::Heidenhain145, short145, {"Paused READ IN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        CutExtRig t(c.Dialect);
        t.Around.Editor = c.Program;
        t.Keyin(c.Dialect == shared::ControlType::Heidenhain145 ? "ButtonExt ButtonEnt" : "ButtonExt155 ButtonEnt155");
        EXPECT_EQ(t.Boxes(), c.Boxes);
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
}

// The panel switched off hands its program back to the editor the set-up
// emptied: a program longer than the grid comes back whole, its rows
// followed by the lines that found no row (the cut copy used to replace it
// without a word).
TEST(ExtCutProgram, ThePanelSwitchedOffHandsAProgramLongerThanTheGridBackWhole) {
    CutExtRig t;
    const Lines program = CutExtRig::Program(1198);
    t.Around.Editor = program;
    t.Grid.RebuildProgramGrid();
    ASSERT_EQ(t.Grid.LinesNotTaken(), 200);
    t.Around.Editor.clear();
    t.Grid.KeepProgramInEditor();
    // 1 200 lines: rows 0 to 999 from the grid, then lines 1000 to 1199 as
    // they were read, the last "1199 END PGM 12 MM".
    ASSERT_EQ(t.Around.Editor.size(), 1200u);
    const Lines rows = t.Grid.ProgramLines();
    ASSERT_EQ(rows.size(), 1000u);
    EXPECT_EQ(Lines(t.Around.Editor.begin(), t.Around.Editor.begin() + 1000), rows);
    EXPECT_EQ(Lines(t.Around.Editor.begin() + 1000, t.Around.Editor.end()), Lines(program.begin() + 1000, program.end()));
    EXPECT_EQ(t.Around.Editor.back(), "1199 END PGM 12 MM");

    // A program that fits comes back as its rows alone.
    CutExtRig f;
    f.Around.Editor = CutExtRig::Program(10);
    f.Grid.RebuildProgramGrid();
    f.Around.Editor.clear();
    f.Grid.KeepProgramInEditor();
    EXPECT_EQ(f.Around.Editor, f.Grid.ProgramLines());
    EXPECT_EQ(f.Around.Editor.size(), 12u);
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
