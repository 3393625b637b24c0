// A panel's program page on its record with fixed cells (w 8, h 13): the
// page in AUTO, the edit cursor's bar, the N and O labels, the cursor
// reset, the copy out with what surrounds it and the lesson's copy in.
#include "panels/fanuc/panel_window_fixture.h"

namespace trunovo::fanuc::testing {
namespace {

using Lines = std::vector<std::string>;

// n block lines without N words.
Lines PlainBlocks(int n) { return Lines(static_cast<std::size_t>(n), "G01 X10. ;"); }

TEST(ProgramPage, InAutoThePageFollowsTheBlockWithTheCursorOnItsRow) {
    PanelWindowFixture f(Panel::Fanuc21iM);
    PanelWindowState& s = f.Model.State();
    s.ProgramList = PlainBlocks(40);
    s.WordColumn = 5;
    // Outside AUTO the page stays where it is.
    f.Model.ShowProgramPage(23);
    EXPECT_EQ(s.PageTop, 0);
    EXPECT_EQ(s.ScreenRow, 1);
    EXPECT_EQ(s.WordColumn, 5);

    f.Keys.SelectedModeKey = ModeKey::Auto;
    f.Model.ShowProgramPage(23);
    EXPECT_EQ(s.PageTop, 22);
    EXPECT_EQ(s.ScreenRow, 2);
    EXPECT_EQ(s.WordColumn, 1);
    EXPECT_EQ(s.LinesPerPage, 11);
    // The bar 1 pixel right of the program area (left 13, top 18) and on
    // the last two pixels of row 2.
    EXPECT_TRUE(s.EditCursorPlaced);
    EXPECT_EQ(s.EditCursorLeft, 14);
    EXPECT_EQ(s.EditCursorTop, 18 + 2 * 13 - 2);
    // Block 0 starts the first page; a block before it too.
    f.Model.ShowProgramPage(0);
    EXPECT_EQ(s.PageTop, 0);
    EXPECT_EQ(s.ScreenRow, 1);
    f.Model.ShowProgramPage(-1);
    EXPECT_EQ(s.PageTop, 0);
}

TEST(ProgramPage, TheCursorBarStandsUnderTheCurrentWordsFirstCharacter) {
    PanelWindowFixture f(Panel::Fanuc0M);
    PanelWindowState& s = f.Model.State();
    s.ProgramList = {"O0001 ;", "G01 X10. ;", "M3"};
    s.ScreenRow = 2;
    // Column 1: 1 pixel right of the program area (left 10, top 13).
    f.Model.PlaceEditCursor(1);
    EXPECT_EQ(s.EditCursorLeft, 11);
    EXPECT_EQ(s.EditCursorTop, 13 * 3 - 1);
    // Column 5: four cells right of it.
    s.WordColumn = 5;
    f.Model.PlaceEditCursor(1);
    EXPECT_EQ(s.EditCursorLeft, 10 + 4 * 8);
    // A line shorter than the column puts it under its last character.
    f.Model.PlaceEditCursor(2);
    EXPECT_EQ(s.EditCursorLeft, 10 + 8);
    // A block outside the list leaves it.
    f.Model.PlaceEditCursor(3);
    f.Model.PlaceEditCursor(-1);
    EXPECT_EQ(s.EditCursorLeft, 10 + 8);
}

TEST(ProgramPage, TheBlockLabelIsTheNWordOrTheLinesIndexInFourDigits) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelWindowFixture f(panel);
        PanelWindowState& s = f.Model.State();
        s.ProgramList = PlainBlocks(1300);
        s.ProgramList[35] = "N35 G01 X10. ;";
        s.ProgramList[36] = "G01 X10. (N99) ;";
        const std::pair<int, const char*> labels[] = {
            {0, "N0000"}, {9, "N0009"}, {150, "N0150"}, {1234, "N1234"}, {35, "N35"}, {36, "N0036"}};
        for (const auto& [line, label] : labels) {
            f.Model.ShowBlockNumber(line);
            EXPECT_EQ(s.BlockNumber, label) << line;
        }
        // Past the list nothing changes; before it only the 0M shows line 0.
        f.Model.ShowBlockNumber(1300);
        EXPECT_EQ(s.BlockNumber, "N0036");
        f.Model.ShowBlockNumber(-1);
        EXPECT_EQ(s.BlockNumber, panel == Panel::Fanuc0M ? "N0000" : "N0036");
    }
}

TEST(ProgramPage, TheNameIsTheLastOLineOfThePageAndThe21iPassOverTheMdiProgram) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelWindowFixture f(panel);
        f.Model.State().ProgramList = {"O0012 ;", "G00 X0 ;", "O0000 ;", "%"};
        f.Model.ShowProgramPage(0);
        EXPECT_EQ(f.Model.ProgramName(), VariantOf(panel).Series21i ? "O0012" : "O0000");
        // An O line beyond the page is not read.
        f.Model.State().ProgramList = {"G00 X0 ;", "G00 X0 ;", "G00 X0 ;", "G00 X0 ;", "G00 X0 ;",
                                       "G00 X0 ;", "G00 X0 ;", "G00 X0 ;", "G00 X0 ;", "G00 X0 ;",
                                       "G00 X0 ;", "O0077 ;"};
        f.Model.ShowProgramPage(0);
        EXPECT_EQ(f.Model.ProgramName(), VariantOf(panel).Series21i ? "O0012" : "O0000");
        // An O word without digits names nothing; on the 21i neither does a
        // number that is not a whole one.
        f.Model.State().ProgramList = {"O ;", "O12.5 ;"};
        f.Model.ShowProgramName(0);
        f.Model.ShowProgramName(1);
        EXPECT_EQ(f.Model.ProgramName(), VariantOf(panel).Series21i ? "O0012" : "O12.5");
        f.Model.ShowProgramName(7);
    }
}

TEST(ProgramPage, TheCursorResetKeepsTheCurrentLineInTheListAndStartsThePage) {
    PanelWindowFixture f(Panel::Fanuc0M);
    PanelWindowState& s = f.Model.State();
    s.ProgramList = PlainBlocks(12);
    s.PageTop = 9;
    s.ScreenRow = 3;
    s.WordColumn = 5;
    f.Around.Line = 20;
    f.Model.ResetProgramCursor();
    EXPECT_EQ(f.Around.Line, 11);
    EXPECT_EQ(s.PageTop, 0);
    EXPECT_EQ(s.ScreenRow, 1);
    EXPECT_EQ(s.WordColumn, 1);
    EXPECT_EQ(s.EditCursorLeft, 11);
    EXPECT_EQ(s.EditCursorTop, 13 * 2 - 1);
    f.Around.Line = 4;
    f.Model.ResetProgramCursor();
    EXPECT_EQ(f.Around.Line, 4);
    s.ProgramList.clear();
    f.Model.ResetProgramCursor();
    EXPECT_EQ(f.Around.Line, 0);

    // The 21i in MDI go back to the MDI program's first line.
    PanelWindowFixture mdi(Panel::Fanuc21iT);
    mdi.Model.State().ProgramList = PlainBlocks(5);
    mdi.Keys.SelectedModeKey = ModeKey::Mdi;
    mdi.Around.Line = 3;
    mdi.Model.ResetProgramCursor();
    EXPECT_EQ(mdi.Around.Line, 0);
}

TEST(ProgramPage, OutputStartFromThe0PanelsKeyAsksReportsAndSwitchesTheLayouts) {
    const Lines list{"O0001 ;", "G01 X1.0000 Y2.0000 Z3.0000 I4.0000 J5", ".0 ;", "M30 ;"};
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        PanelWindowFixture f(panel);
        f.Model.State().ProgramList = list;
        f.Editor.SetLines({"EDITOR"});
        f.Editor.SetCaret(5);

        // "No" keeps the editor.
        f.Around.Yes = false;
        EXPECT_TRUE(f.Model.ProgramKeyClick(panel == Panel::Fanuc0M ? "OutptStart" : "OutPtStart"));
        EXPECT_EQ(f.Around.Calls, Lines{"confirm 208"});
        EXPECT_EQ(f.Editor.Lines(), Lines{"EDITOR"});
        EXPECT_EQ(f.Keys.HelpContext, 6260);

        f.Around.Yes = true;
        f.Around.Calls.clear();
        f.Model.OutPtStartClick(true);
        EXPECT_EQ(f.Around.Calls, (Lines{"confirm 208", "single edit", "message 214", "full screen"}));
        EXPECT_EQ(f.Editor.Lines(), (Lines{"O0001 ", "G01 X1.0000 Y2.0000 Z3.0000 I4.0000 J5.0 ", "M30 "}));
        EXPECT_EQ(f.Editor.Caret(), 0);

        // Any other caller gets the bare join; the 0T's editor keeps a line
        // for each display line.
        f.Around.Calls.clear();
        f.Editor.SetLines({});
        f.Model.OutPtStartClick(false);
        EXPECT_TRUE(f.Around.Calls.empty());
        if (panel == Panel::Fanuc0T)
            EXPECT_EQ(f.Editor.Lines(), (Lines{"O0001 ", "", "G01 X1.0000 Y2.0000 Z3.0000 I4.0000 J5.0 ", "M30 "}));
        else
            EXPECT_EQ(f.Editor.Lines(), (Lines{"O0001 ", "G01 X1.0000 Y2.0000 Z3.0000 I4.0000 J5.0 ", "M30 "}));

        // Nothing at all while a program runs.
        f.Around.Running = true;
        f.Editor.SetLines({"RUNNING"});
        f.Model.OutPtStartClick(true);
        f.Model.OutPtStartClick(false);
        EXPECT_EQ(f.Editor.Lines(), Lines{"RUNNING"});
        EXPECT_TRUE(f.Around.Calls.empty());
    }
}

TEST(ProgramPage, The21iCopyOutIsTheBareJoinAndCopyPanelToEditorReportsAndRedraws) {
    PanelWindowFixture f(Panel::Fanuc21iM);
    f.Model.State().ProgramList = {"O0042 ;", "G00 X0 ;", "%"};
    EXPECT_FALSE(f.Model.ProgramKeyClick("OutPtStart"));
    // A Cycle Start that resumes a run leaves the editor alone.
    f.Editor.SetLines({"RUNNING"});
    f.Around.Running = true;
    f.Model.OutPtStartClick(false);
    EXPECT_EQ(f.Editor.Lines(), Lines{"RUNNING"});
    f.Around.Running = false;
    f.Model.OutPtStartClick(false);
    EXPECT_EQ(f.Editor.Lines(), (Lines{"O0042 ", "G00 X0 ", "%"}));
    EXPECT_TRUE(f.Around.Calls.empty());

    f.Editor.SetLines({});
    f.Model.CopyPanelToEditor();
    EXPECT_EQ(f.Around.Calls, (Lines{"single edit", "message 214", "full screen"}));
    EXPECT_EQ(f.Editor.Lines(), (Lines{"O0042 ", "G00 X0 ", "%"}));
    // The page drawn again names the program.
    EXPECT_EQ(f.Model.ProgramName(), "O0042");
}

TEST(ProgramPage, TheLessonsCopyInFillsTheListAndALoadedListShowsFromItsStart) {
    PanelWindowFixture f(Panel::Fanuc0T);
    f.Editor.SetLines({"O0005", "G00X20.Z2.", "(ROUGH)", "M30"});
    f.Around.Line = 2;
    f.Model.CopyEditorToPanel();
    EXPECT_EQ(f.Model.ProgramList(), (Lines{"O0005 ;", "G00 X20. Z2. ;", "(ROUGH)", "M30 ;"}));
    EXPECT_EQ(f.Editor.Lines(), (Lines{"O0005", "G00 X20. Z2.", "(ROUGH)", "M30"}));
    EXPECT_EQ(f.Around.Line, 2);

    f.Model.State().PageTop = 11;
    f.Model.LoadProgramList({"O0009 ;", "M30 ;"});
    EXPECT_EQ(f.Model.ProgramList(), (Lines{"O0009 ;", "M30 ;"}));
    EXPECT_EQ(f.Model.State().PageTop, 0);
    EXPECT_EQ(f.Model.ProgramName(), "O0009");
}

}  // namespace
}  // namespace trunovo::fanuc::testing
