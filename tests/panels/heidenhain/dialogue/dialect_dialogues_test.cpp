// The Heidenhain 145 and 355 dialogues against the 155 they are built on,
// key by key through the dispatcher: the 145's new rows shown between the
// rows around them, its two-coordinate L, its
// waiting final prompt and END there, the bare M, the first coordinates
// that never end a block, RND, STOP by hand, no CALL PGM; the feed prompt
// with the feed that stands; the 355's compensation by key; the MDI end;
// the graphics menu's NO ENT; the 145's cycle differences; BLK FORM
// without a line number; the 145's EXT and directory; the 355's tapping
// name and EXT folder. Expected cells are worked out by hand from the entry
// rules (a committed signed value: mark, letter, sign, the number in 8 with
// 3 decimals; an unsigned F or M: letter and the digits as typed).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/heidenhain/dialogue_rig.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/text/heidenhain_line_class.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using Words = std::vector<std::string>;
const ControlType h145 = ControlType::Heidenhain145;
const ControlType h155 = ControlType::HeidenHain155;
const ControlType h355 = ControlType::HeidenHain355;

const char* const kComplete = "BLOCK COMPLETE";
const char* const kFeed500 = "FEED RATE F ? 500.0";

struct DialectRig : DialogueRig {
    explicit DialectRig(ControlType dialect, Lamp mode = Lamp::LedEdit) : DialogueRig(mode, dialect) {
        FeedRate = 500.0f;
    }
    // The line the display was last asked to show.
    int LastShownLine() const {
        for (auto it = Around.Calls.rbegin(); it != Around.Calls.rend(); ++it)
            if (it->rfind("ShowCurrentLine ", 0) == 0) return std::stoi(it->substr(16));
        return -1;
    }
    // A block of the kind open at the step, as its earlier keys leave it:
    // the key that led there raised the furthest step to it.
    void OpenAt(int kind, int step) {
        Panel.DialogueKind = kind;
        Panel.DialogueOpen = true;
        Panel.DialogueStep = step;
        State.HighestStep = step;
    }
};

// --- the 145's path blocks ------------------------------------------------------------------

TEST(Dialogue145, EachNewRowIsShownBetweenTheRowsAroundIt) {
    // Rows 0 and 1 hold blocks and the current row is 0: a new block goes
    // into a new row 1 (the old row 1 moves to 2). The 145 enters it on its
    // edit lines with rows 0 and 2 around, whichever key opens it; BLK
    // FORM's second row goes into row 2 after its first.
    struct Case {
        const char* Keys;
        std::vector<int> Rows;
    };
    const Case cases[] = {
        {"LinearButton", {1}},
        {"CCbutton", {1}},
        {"xbutton", {1}},
        {"SpeedButton16 ButtonZ155 ButtonEnt155 0 ButtonEnt155 0 ButtonEnt155 0 ButtonEnt155", {1, 2}},
    };
    for (const Case& c : cases) {
        for (const ControlType dialect : {h145, h155}) {
            SCOPED_TRACE(std::string(c.Keys) + (dialect == h145 ? " 145" : " 155"));
            DialectRig t(dialect);
            t.Keyin(c.Keys);
            EXPECT_EQ(t.Screen.RowsEnteredBetween, dialect == h145 ? c.Rows : std::vector<int>{});
        }
    }
}

TEST(Dialogue145, AnLBlockHasTwoCoordinatesAndWaitsAtItsFinalPrompt) {
    DialectRig t(h145);
    t.Keyin("LinearButton xbutton 1 0 ButtonEnt ybutton 2 0 ButtonEnt");
    EXPECT_EQ(t.Cell(2), " X+  10.000");
    EXPECT_EQ(t.Cell(3), " Y+  20.000");
    // No third coordinate: on to the compensation with its placeholder.
    EXPECT_EQ(t.Panel.DialogueStep, 3);
    EXPECT_EQ(t.Cell(7), "R");
    EXPECT_EQ(t.Screen.Prompt(), "RADIUS COMP.: RL/RR/NO COMP. ?");
    t.Keyin("ButtonEnt");
    EXPECT_EQ(t.Cell(7), "R0");
    EXPECT_EQ(t.Screen.Prompt(), kFeed500);
    t.Keyin("1 0 0 ButtonEnt");
    EXPECT_EQ(t.Screen.Prompt(), "MISCELLANEOUS FUNCTION M ?");
    t.Keyin("3 ButtonEnt");
    // The block waits in the buffer: the row it goes into is still empty.
    EXPECT_EQ(t.Screen.Prompt(), kComplete);
    EXPECT_TRUE(t.Panel.DialogueOpen);
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(1));
    EXPECT_FALSE(t.Refused());
    // Any next key stores it.
    t.Keyin("5");
    EXPECT_EQ(t.Words(1), (Words{"L", " X+  10.000", " Y+  20.000", "", "", "", "R0", "F100", "M3"}));
    EXPECT_EQ(t.RowCell(2, 2), "X+1");
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

TEST(Dialogue145, EndAtTheFinalPromptStoresTheBlockOnce) {
    struct Case {
        const char* name;
        const char* keys;
        Words row;
    };
    const Case cases[] = {
        // END's own commit reaches the store step: no defaults after it.
        {"L", "LinearButton xbutton 1 0 ButtonEnt ybutton 2 0 ButtonEnt ButtonEnt 1 0 0 ButtonEnt 3 ButtonEnt",
         {"L", " X+  10.000", " Y+  20.000", "", "", "", "R0", "F100", "M3"}},
        // CYCL CALL commits nothing first: its default M, then the store.
        {"CYCL CALL", "ButtonCyclCall ButtonNoEnt", {"CYCL CALL ", "", "", "", "", "", "", "", "M"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialectRig t(h145);
        t.Keyin(c.keys);
        ASSERT_EQ(t.Screen.Prompt(), kComplete);
        ASSERT_TRUE(t.Grid.IsEmptyCrtRow(1));
        t.Keyin("EndButton");
        EXPECT_EQ(t.Words(1), c.row);
        EXPECT_EQ(t.RowCell(2, 2), "X+1");
        EXPECT_TRUE(t.Grid.IsEmptyCrtRow(3));
        EXPECT_FALSE(t.Panel.DialogueOpen);
        EXPECT_FALSE(t.Refused());
    }
}

TEST(Dialogue145, TheFirstCoordinateNeverEndsTheBlockOnThe155Keypad) {
    struct Case {
        const char* name;
        ControlType dialect;
        const char* keys;
        int step;  // after the first value and the 155 keypad's ENT
        bool axisFirst;
        bool open;
    };
    const Case cases[] = {
        {"L 145", h145, "LinearButton 1 0 ButtonEnt155", 2, false, true},
        {"CC 145", h145, "CCbutton 1 0 ButtonEnt155", 2, false, true},
        {"C 145", h145, "CButton 1 0 ButtonEnt155", 2, false, true},
        {"CP 145", h145, "ButtonP CButton 1 0 ButtonEnt155", 2, false, true},
        {"CR 145", h145, "Cr 1 0 ButtonEnt155", 2, false, true},
        // The 155 ends an L there, and wants an axis first for C.
        {"L 155", h155, "ButtonL155 1 0 ButtonEnt155", -1, false, false},
        {"C 155", h155, "ButtonC155 1 0 ButtonEnt155", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialectRig t(c.dialect);
        t.Keyin(c.keys);
        EXPECT_EQ(t.Panel.DialogueStep, c.step);
        EXPECT_EQ(t.Around.Has("Plain AXIS FIRST"), c.axisFirst);
        EXPECT_EQ(t.Panel.DialogueOpen, c.open);
        EXPECT_FALSE(t.Refused());
        if (c.open) EXPECT_TRUE(t.Grid.IsEmptyCrtRow(1));
    }
}

TEST(Dialogue145, TheStandardEntOnAnEmptyMFieldPutsABareM) {
    struct Case {
        const char* name;
        const char* keys;  // up to the M field
        int storeStep;
        Words row;
    };
    const Case cases[] = {
        {"L", "LinearButton xbutton 1 ButtonEnt ybutton 2 ButtonEnt ButtonNoEnt ButtonNoEnt", 6,
         {"L", " X+   1.000", " Y+   2.000", "", "", "", "R", "F", "M"}},
        {"C", "CButton xbutton 1 ButtonEnt ybutton 2 ButtonEnt ButtonNoEnt ButtonNoEnt ButtonNoEnt", 7,
         {"C", " X+   1.000", " Y+   2.000", "", "", "DR", "R", "F", "M"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialectRig t(h145);
        t.Keyin(c.keys);
        ASSERT_EQ(t.Screen.Prompt(), "MISCELLANEOUS FUNCTION M ?");
        t.Keyin("ButtonEnt");
        EXPECT_EQ(t.Cell(9), "M");
        EXPECT_EQ(t.Panel.DialogueStep, c.storeStep);
        EXPECT_EQ(t.Screen.Prompt(), kComplete);
        EXPECT_FALSE(t.Refused());
        t.Keyin("ButtonEnt");
        EXPECT_EQ(t.Words(1), c.row);

        // The 155 keypad's ENT takes no empty M.
        DialectRig k(h145);
        k.Keyin(c.keys);
        k.Keyin("ButtonEnt155");
        EXPECT_TRUE(k.Refused());
        EXPECT_TRUE(k.Panel.DialogueOpen);
    }
}

TEST(Dialogue145, RndAsksForNothingAfterItsRadiusButWaits) {
    DialectRig t(h145);
    t.Keyin("RndButton 5 ButtonEnt");
    EXPECT_EQ(t.Screen.Prompt(), kComplete);
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(1));
    t.Keyin("ButtonEnt");
    EXPECT_EQ(t.Words(1), (Words{"RND", "R   5.000", "", "", "", "", "", "", ""}));
}

TEST(Dialogue145, StopTypedByHandEndsAsTheBlockToRunWhicheverKeyCommitsItsM) {
    struct Case {
        const char* keys;
        const char* text;
    };
    for (const Case c : {Case{"3 0 ButtonEnt", "M30"}, Case{"3 0 ButtonEnt155", "M30"}, Case{"ButtonNoEnt", "M"},
                         Case{"ButtonNoEnt155", "M"}}) {
        SCOPED_TRACE(c.keys);
        DialectRig t(h145, Lamp::LedManual);
        t.Keyin("ButtonStop");
        t.Keyin(c.keys);
        EXPECT_EQ(t.Grid.State().MdiBlockText, c.text);
        EXPECT_EQ(t.Screen.Prompt(), kComplete);
        EXPECT_FALSE(t.Panel.DialogueOpen);
        // No key after it can copy it over the program.
        t.Keyin("ButtonEnt");
        EXPECT_EQ(t.Words(0), (Words{"L", "X+0", "", "", "", "", "", "", ""}));
        EXPECT_EQ(t.Words(1), (Words{"L", "X+1", "", "", "", "", "", "", ""}));
        EXPECT_TRUE(t.Grid.IsEmptyCrtRow(2));
    }
}

TEST(Dialogue145, CallPgmHasNoSteps) {
    DialectRig t(h145);
    t.Keyin("PgmCallbutton 1 ButtonEnt");
    EXPECT_EQ(t.Panel.DialogueKind, shared::kLineCallPgm);
    EXPECT_EQ(t.Panel.DialogueStep, 0);
    EXPECT_EQ(t.Cell(1), "");
    EXPECT_FALSE(t.Around.Has("Message 225"));
    EXPECT_EQ(t.Panel.LcdPanel, "");
}

// --- both dialects ------------------------------------------------------------------------

TEST(DialectDialogues, TheFeedPromptShowsTheFeedWhicheverWayTheCompensationIsLeft) {
    struct Kind {
        const char* name;
        int kind;
        int step145;
        int step355;
    };
    const Kind kinds[] = {
        {"L", shared::kLineStraight, 3, 4},          {"C", shared::kLineCircle, 4, 4},
        {"L X", shared::kLineSingleAxisX, 2, 2},     {"MDI", shared::kDialogueMdiBlock, 4, 4},
        {"LP", shared::kLinePolarLine, 3, 3},        {"CTP", shared::kLinePolarTangent, 3, 3},
        {"CP", shared::kLinePolarCircle, 4, 4},      {"CR", shared::kLineCircleRadius, 5, 5},
        {"CT", shared::kLineTangentArc, 3, 3},
    };
    for (const ControlType dialect : {h145, h355}) {
        for (const Kind& k : kinds) {
            for (const char* key : {"ButtonEnt155", "ButtonNoEnt155", "ButtonRightArrow155"}) {
                SCOPED_TRACE(std::string(dialect == h145 ? "145 " : "355 ") + k.name + " " + key);
                DialectRig t(dialect);
                const int step = dialect == h145 ? k.step145 : k.step355;
                t.OpenAt(k.kind, step);
                t.Keyin(key);
                EXPECT_EQ(t.Screen.Prompt(), kFeed500);
                EXPECT_EQ(t.Panel.DialogueStep, step + 1);
                EXPECT_EQ(t.Cell(8), "F");
            }
        }
    }
    // The 155 shows the prompt alone there.
    DialectRig t(h155);
    t.OpenAt(shared::kLineStraight, 4);
    t.Keyin("ButtonEnt155");
    EXPECT_EQ(t.Screen.Prompt(), "FEED RATE F ? ");
}

TEST(DialectDialogues, TheMdiBlockEndsOnEntOrNoEntOfEitherKeypadAndEndTakesTheSame) {
    struct Case {
        const char* keys;
        const char* text;
    };
    for (const ControlType dialect : {h145, h355}) {
        for (const Case c : {Case{"3 ButtonEnt", " X+  10.000R0FM3"}, Case{"3 ButtonEnt155", " X+  10.000R0FM3"},
                             Case{"ButtonNoEnt", " X+  10.000R0FM"}, Case{"ButtonNoEnt155", " X+  10.000R0FM"}}) {
            SCOPED_TRACE(std::string(dialect == h145 ? "145 " : "355 ") + c.keys);
            DialectRig t(dialect, Lamp::LedMdi);
            t.Keyin("xbutton 1 0 ButtonEnt155 ButtonEnt155 ButtonNoEnt");
            ASSERT_EQ(t.Screen.Prompt(), "MISCELLANEOUS FUNCTION M ?");
            t.Keyin(c.keys);
            EXPECT_EQ(t.Grid.State().MdiBlockText, c.text);
            EXPECT_FALSE(t.Panel.DialogueOpen);
            t.Keyin("EndButton");
            EXPECT_EQ(t.Grid.State().MdiBlockText, c.text);
            EXPECT_FALSE(t.Refused());
        }
    }
}

class GraphicsRecorder final : public GraphicsScreen {
public:
    std::vector<std::string> Calls;
    void MenuSelected() override { Calls.push_back("Selected"); }
    void HideGraphicsScreen() override { Calls.push_back("Hide"); }
    void StopGraphicsRun() override { Calls.push_back("Stop"); }
};

TEST(DialectDialogues, NoEntOnTheGraphicsMenuLeavesTheScreenWithoutEndingTheRun) {
    struct Case {
        const char* name;
        ControlType dialect;
        std::vector<std::string> calls;
        bool closed;  // the graphics screen's own close: run ended, new billet
    };
    const Case cases[] = {{"145", h145, {"Hide"}, false}, {"355", h355, {"Hide"}, false}, {"155", h155, {"Stop"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialectRig t(c.dialect, Lamp::LedRun);
        GraphicsRecorder screen;
        t.Around.Screen = &screen;
        t.GraphicsMenu = true;
        t.Panel.DialogueKind = -1;
        t.Panel.DialogueStep = 1;
        t.Screen.ShowPrompt("PROMPT");
        t.Keyin("ButtonNoEnt155");
        EXPECT_EQ(screen.Calls, c.calls);
        EXPECT_EQ(t.Around.Has("CloseHeidenhainGraphics"), c.closed);
        if (c.closed) continue;
        EXPECT_FALSE(t.GraphicsMenu);
        EXPECT_EQ(t.Panel.DialogueKind, -1);
        EXPECT_EQ(t.Panel.DialogueStep, 1);
        EXPECT_EQ(t.Screen.Prompt(), "PROMPT");
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
    // Step 2 starts the menu again on the 155 and 355, not on the 145.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("step 2 ") + c.name);
        DialectRig t(c.dialect, Lamp::LedRun);
        GraphicsRecorder screen;
        t.Around.Screen = &screen;
        t.GraphicsMenu = true;
        t.Panel.DialogueStep = 2;
        t.Keyin("ButtonEnt155");
        const bool restarts = c.dialect != h145;
        EXPECT_EQ(t.Panel.DialogueStep, restarts ? 1 : 2);
        EXPECT_EQ(screen.Calls, restarts ? std::vector<std::string>{"Selected"} : std::vector<std::string>{});
    }
}

TEST(DialectDialogues, BlkFormShowsNoLineNumberAndTakesTheSecondXAsX) {
    for (const ControlType dialect : {h145, h355, h155}) {
        SCOPED_TRACE(dialect == h145 ? "145" : dialect == h355 ? "355" : "155");
        const bool numberless = dialect != h155;
        DialectRig t(dialect);
        t.Keyin("SpeedButton16");
        EXPECT_EQ(t.Cell(0), numberless ? "" : " 1");
        t.Keyin("ButtonZ155 ButtonEnt155 0 ButtonEnt155 0 ButtonEnt155 0 ButtonEnt155");
        // The first row stored, the second opened after it.
        ASSERT_EQ(t.RowCell(1, 1), "BLK FORM 0.1");
        EXPECT_EQ(t.Cell(1), "BLK FORM 0.2");
        EXPECT_EQ(t.Cell(0), numberless ? "" : " 2");
        ASSERT_EQ(t.Panel.DialogueStep, 5);
        // An axis key after the second corner's X: the 155 takes it as the
        // next letter and goes on, the others keep to X, Y.
        t.Keyin("1 0 0 ButtonZ155");
        EXPECT_EQ(t.Panel.DialogueStep, numberless ? 5 : 6);
        if (numberless) {
            t.Keyin("ButtonEnt155");
            EXPECT_EQ(t.Panel.DialogueStep, 6);
        }
        EXPECT_EQ(t.Cell(3), " X+ 100.000");
        EXPECT_EQ(t.Cell(7), numberless ? "Y" : "Z");
    }
}

// --- the 145's cycles ---------------------------------------------------------------------

TEST(Dialogue145Cycles, TheDisplayShowsTheRowJustWritten) {
    for (const ControlType dialect : {h145, h155}) {
        SCOPED_TRACE(dialect == h145 ? "145" : "155");
        DialectRig t(dialect);
        t.Keyin("ButtonCyclDef");
        t.State.CycleNumber = 7;
        t.Keyin("ButtonEnt");
        // The name row went into the new row 1.
        ASSERT_EQ(t.RowCell(1, 1), "CYCL DEF 7.0");
        EXPECT_EQ(t.LastShownLine(), dialect == h145 ? 1 : 2);
        t.Keyin("xbutton 5 ButtonEnt");
        ASSERT_EQ(t.RowCell(2, 1), "CYCL DEF 7.1");
        EXPECT_EQ(t.LastShownLine(), dialect == h145 ? 2 : 3);
        // The 145 shows the rows below its edit lines numbered as they
        // stand once the row being entered (2, then 3) is in: from 3, then
        // from 4, not again from the entered row's number.
        const std::vector<int> numbered = dialect == h145 ? std::vector<int>{3, 4} : std::vector<int>{};
        EXPECT_EQ(t.Screen.LinesBelowEntryNumberedFrom, numbered);
    }
}

TEST(Dialogue145Cycles, TheLastRowWaitsForTheNextKey) {
    // Set-up clearance, depth, pecking depth and its feed, the two sides,
    // then the last row.
    const std::string pocketRows =
        "2 ButtonEnt 1 0 ButtonEnt 5 ButtonEnt 8 0 ButtonEnt xbutton 5 0 ButtonEnt ybutton 4 0 ButtonEnt ";
    struct Case {
        const char* name;
        int cycle;
        std::string keys;
        int lastRow;
        Words waiting;  // the program row while the prompt waits
        Words stored;
    };
    const Case cases[] = {
        // Slot milling asks for the direction after the feed, as the
        // pocket does.
        {"slot", 3, pocketRows + "1 0 0 ButtonEnt", 7, {"CYCL DEF 3.6", "", "F", "", "", "", "", "", ""},
         {"CYCL DEF 3.6", "", "F100", "DR", "", "", "", "", ""}},
        {"pocket", 4, pocketRows + "1 0 0 ButtonEnt", 7, {"CYCL DEF 4.6", "", "F", "", "", "", "", "", ""},
         {"CYCL DEF 4.6", "", "F100", "DR", "", "", "", "", ""}},
        {"dwell", 9, "2 ButtonEnt", 2, {"CYCL DEF 9.1", "", "", "", "", "", "", "", ""},
         {"CYCL DEF 9.1", "DWELL TIME", "2", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialectRig t(h145);
        t.Around.Texts[90] = "DWELL TIME";
        t.Keyin("ButtonCyclDef");
        t.State.CycleNumber = c.cycle;
        t.Keyin("ButtonEnt");
        t.Keyin(c.keys);
        if (c.cycle != 9) {
            // The direction, skipped.
            EXPECT_EQ(t.Screen.Prompt(), "Message 33");
            EXPECT_EQ(t.Cell(4), "DR");
            t.Keyin("ButtonNoEnt");
        }
        EXPECT_EQ(t.Screen.Prompt(), kComplete);
        EXPECT_TRUE(t.Panel.DialogueOpen);
        EXPECT_EQ(t.Words(c.lastRow), c.waiting);
        EXPECT_FALSE(t.Refused());
        t.Keyin("ButtonEnt");
        EXPECT_EQ(t.Words(c.lastRow), c.stored);
        EXPECT_EQ(t.RowCell(c.lastRow + 1, 2), "X+1");
        EXPECT_FALSE(t.Panel.DialogueOpen);
    }
    // The 155 stores the dwell row with its value at once.
    DialectRig t(h155);
    t.Around.Texts[90] = "DWELL TIME";
    t.Keyin("ButtonCyclDef");
    t.State.CycleNumber = 9;
    t.Keyin("ButtonEnt 2 ButtonEnt");
    EXPECT_EQ(t.Words(2), (Words{"CYCL DEF 9.1", "DWELL TIME", "2", "", "", "", "", "", ""}));
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

TEST(Dialogue145Cycles, TappingsFeedRowWaitsLikeTheOthers) {
    DialectRig t(h145);
    t.Keyin("ButtonCyclDef");
    t.State.CycleNumber = 2;
    t.Keyin("ButtonEnt 2 ButtonEnt 1 0 ButtonEnt 1 ButtonEnt 5 0 ButtonEnt");
    ASSERT_EQ(t.RowCell(5, 1), "CYCL DEF 2.4");
    EXPECT_EQ(t.Screen.Prompt(), kComplete);
    EXPECT_EQ(t.RowCell(5, 3), "");
    t.Keyin("ButtonEnt");
    EXPECT_EQ(t.RowCell(5, 3), "F50");
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

TEST(Dialogue145Cycles, TheMirrorImageRowIsStoredBetweenTheBlocksAtTheNextKey) {
    DialectRig t(h145);
    t.Keyin("ButtonCyclDef");
    t.State.CycleNumber = 8;
    t.Keyin("ButtonEnt ButtonX155 ButtonY155 ButtonEnt155");
    EXPECT_EQ(t.Screen.Prompt(), kComplete);
    EXPECT_TRUE(t.Around.Has("Highlight 0"));
    EXPECT_EQ(t.RowCell(1, 1), "CYCL DEF 8.0");
    EXPECT_EQ(t.RowCell(2, 2), "X+1");
    t.Keyin("ButtonEnt155");
    EXPECT_EQ(t.Words(2), (Words{"CYCL DEF 8.1", " X Y", "", "", "", "", "", "", ""}));
    EXPECT_EQ(t.Words(3), (Words{"L", "X+1", "", "", "", "", "", "", ""}));
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

// --- the 145's EXT and directory ----------------------------------------------------------

TEST(Dialogue145Programs, ExtLaysTheEditorsProgramOutFromRowOneAndSavesNothing) {
    DialectRig t(h145);
    t.Around.Confirms = true;
    t.Around.Editor = {"TOOL DEF 1 L+0 R+5", "L X+10 Y+20 R0 F100 M3"};
    t.Keyin("ButtonExt ButtonEnt");
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(0));
    EXPECT_EQ(t.RowCell(1, 1), "TOOL DEF ");
    EXPECT_EQ(t.RowCell(2, 1), "L");
    EXPECT_EQ(t.RowCell(2, 3), "Y+  20.000");
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(3));
    EXPECT_EQ(t.CurrentLine, 0);
    EXPECT_EQ(t.LastShownLine(), 0);
    // No header asked for, nothing written.
    EXPECT_FALSE(t.Around.Has("Plain Message 60"));
    for (const std::string& call : t.Around.Calls) {
        EXPECT_EQ(call.rfind("SaveEditorText", 0), std::string::npos) << call;
        EXPECT_EQ(call.rfind("SaveMachineSettings", 0), std::string::npos) << call;
    }
    EXPECT_FALSE(t.Panel.DialogueOpen);
}

struct Directory145Rig : DialectRig {
    ::trunovo::testing::TempFolder Students;
    explicit Directory145Rig() : DialectRig(h145) {
        Around.CncDir = Students.Path();
        Around.Folder = "\\Heid145\\";
        Around.Texts[77] = "PROGRAM NUMBER ?";
        Around.Texts[78] = "DELETE PROGRAM ?";
        Around.Texts[79] = "PROGRAM DIRECTORY";
        Around.Texts[118] = "UNIT OF MEASURE ?";
        Students.WriteBytes("Heid145/10.HEI", "1 L X+10 R0 F100 M3\r\n");
        Students.WriteBytes("Heid145/10.set", "BILLET\r\n");
        // The hidden file list points where the panel's set-up left it.
        Screen.SetFileListFolder(Folder());
        Panel.Prompt1 = "EDIT";
    }
    std::string Folder() const { return platform::JoinPath(Students.Path(), "\\Heid145\\"); }
    bool Exists(const std::string& relative) const { return platform::FileExists(Students.File(relative)); }
    void ExpectClosed() {
        EXPECT_EQ(Panel.DialogueKind, -1);
        EXPECT_EQ(Panel.DialogueStep, -1);
        EXPECT_EQ(Panel.Prompt1, "EDIT");
        EXPECT_EQ(Panel.LcdPanel, "");
    }
};

TEST(Dialogue145Programs, ANewNumberAsksForItsUnitAndIsWrittenAsTwoRows) {
    struct Case {
        const char* key;
        const char* units;
    };
    for (const Case c : {Case{"ButtonEnt155", "MM"}, Case{"ButtonNoEnt155", "INCH"}}) {
        SCOPED_TRACE(c.units);
        Directory145Rig t;
        t.Keyin("PgmNrButton");
        t.Dialogue.LcdPanelChange("12");
        t.Keyin("ButtonEnt155");
        EXPECT_EQ(t.Screen.Prompt(), "UNIT OF MEASURE ?");
        EXPECT_EQ(t.Panel.DialogueStep, 1);
        EXPECT_EQ(t.Panel.LcdPanel, "12");
        t.Keyin(c.key);
        const std::string u = c.units;
        EXPECT_EQ(t.Words(0), (Words{"BEGIN PGM ", "12", u, "", "", "", "", "", ""}));
        EXPECT_EQ(t.Words(1), (Words{"END PGM", "12", u, "", "", "", "", "", ""}));
        EXPECT_TRUE(t.Grid.IsEmptyCrtRow(2));
        EXPECT_EQ(platform::ReadTextLines(t.Students.File("Heid145/12.HEI")),
                  (std::vector<std::string>{"0 BEGIN PGM  12 " + u, "1 END PGM 12 " + u}));
        const std::string base = platform::RealPath(platform::JoinPath(t.Folder(), "12"));
        EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + base));
        EXPECT_TRUE(t.Around.Has("WriteToolingFile " + base));
        EXPECT_EQ(t.ProgramNumber, "12");
        EXPECT_EQ(t.CurrentLine, 0);
        t.ExpectClosed();
    }
    // Confirmed with the entry emptied, nothing is made.
    Directory145Rig t;
    t.Keyin("PgmNrButton");
    t.Dialogue.LcdPanelChange("12");
    t.Keyin("ButtonEnt155 CEbutton ButtonEnt155");
    EXPECT_FALSE(t.Exists("Heid145/12.HEI"));
    EXPECT_EQ(t.RowCell(0, 1), "L");
    t.ExpectClosed();
}

TEST(Dialogue145Programs, TheHighlightedProgramLoadsFromRowZero) {
    Directory145Rig t;
    t.Keyin("PgmNrButton ButtonEnt155");
    EXPECT_TRUE(t.Around.Has("LoadDemoCnc " + platform::RealPath(platform::JoinPath(t.Folder(), "10.HEI"))));
    EXPECT_EQ(t.RowCell(0, 1), "L");
    EXPECT_EQ(t.RowCell(0, 2), "X+  10.000");
    EXPECT_TRUE(t.Grid.IsEmptyCrtRow(1));
    t.ExpectClosed();
}

TEST(Dialogue145Programs, DeleteModeDeletesAndListsAgainUntilNoEnt) {
    Directory145Rig t;
    t.State.DirectoryDeleteMode = true;
    t.Programs.PgmNrButtonClick(K::ButtonClPgm155);
    ASSERT_EQ(t.Screen.Prompt(), "DELETE PROGRAM ?");
    t.Keyin("ButtonEnt155");
    EXPECT_FALSE(t.Exists("Heid145/10.HEI"));
    EXPECT_FALSE(t.Exists("Heid145/10.set"));
    EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueProgramDirectory);
    EXPECT_EQ(t.Screen.Prompt(), "DELETE PROGRAM ?");
    EXPECT_TRUE(t.State.DirectoryDeleteMode);
    t.Keyin("ButtonNoEnt155");
    EXPECT_FALSE(t.State.DirectoryDeleteMode);
    t.ExpectClosed();
}

TEST(Dialogue145Programs, TheDirectoryIgnoresEndDigitsAndTheStandardKeysAndClosesOnNoEntOrDel) {
    for (const char* key : {"EndButton", "7", "ButtonEnt", "ButtonNoEnt"}) {
        SCOPED_TRACE(key);
        Directory145Rig t;
        t.Keyin("PgmNrButton");
        t.Dialogue.LcdPanelChange("3");
        t.Keyin(key);
        EXPECT_EQ(t.Panel.DialogueKind, shared::kDialogueProgramDirectory);
        EXPECT_EQ(t.Panel.DialogueStep, 0);
        EXPECT_EQ(t.Panel.LcdPanel, "3");
        EXPECT_FALSE(t.Refused());
    }
    for (const char* key : {"ButtonNoEnt155", "ButtonDel155"}) {
        SCOPED_TRACE(key);
        Directory145Rig t;
        t.Keyin("PgmNrButton");
        t.Keyin(key);
        t.ExpectClosed();
        EXPECT_TRUE(t.Exists("Heid145/10.HEI"));
    }
}

// --- the 355 ----------------------------------------------------------------------------------

TEST(Dialogue355, TheCompensationIsTheKeyPressedWhateverTheLamps) {
    struct Case {
        const char* name;
        int kind;
        int step;
        Lamp lit;  // a compensation lamp lit before the key
        const char* key;
        const char* word;
    };
    const Case cases[] = {
        {"L RR", shared::kLineStraight, 4, Lamp::LedRleft155, "ButtonRRight155", "RR"},
        {"L RL", shared::kLineStraight, 4, Lamp::LedRright155, "ButtonRleft155", "RL"},
        {"L ENT over RR", shared::kLineStraight, 4, Lamp::LedRright155, "ButtonEnt155", "R0"},
        {"L NO ENT over RL", shared::kLineStraight, 4, Lamp::LedRleft155, "ButtonNoEnt155", "R"},
        {"CR RR", shared::kLineCircleRadius, 5, Lamp::LedRleft155, "ButtonRRight155", "RR"},
        {"MDI RR", shared::kDialogueMdiBlock, 4, Lamp::LedRleft155, "ButtonRRight155", "R+"},
        {"MDI RL", shared::kDialogueMdiBlock, 4, Lamp::LedRright155, "ButtonRleft155", "R-"},
        {"L Z RL", shared::kLineSingleAxisZ, 2, Lamp::LedRright155, "ButtonRleft155", "R-"},
        // Any other key moves on and leaves the placeholder.
        {"standard ENT", shared::kLineStraight, 4, Lamp::LedRright155, "ButtonEnt", "R"},
        {"digit", shared::kLineStraight, 4, Lamp::LedRright155, "7", "R"},
        {"right arrow", shared::kLineStraight, 4, Lamp::LedRright155, "ButtonRightArrow155", "R"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialectRig t(h355);
        t.Lamps.Set(c.lit, true);
        t.OpenAt(c.kind, c.step);
        t.Cell(7) = "R";
        t.Keyin(c.key);
        EXPECT_EQ(t.Cell(7), c.word);
        EXPECT_EQ(t.Panel.DialogueStep, c.step + 1);
        EXPECT_EQ(t.Screen.Prompt(), kFeed500);
        EXPECT_FALSE(t.Refused());
    }
    // The 155 reads the lamps.
    DialectRig t(h155);
    t.Lamps.Set(Lamp::LedRright155, true);
    t.OpenAt(shared::kLineStraight, 4);
    t.Keyin("ButtonEnt155");
    EXPECT_EQ(t.Cell(7), "RR");
}

TEST(Dialogue355, AnLBlockKeyedThroughTakesRrFromItsKey) {
    DialectRig t(h355);
    t.Keyin("ButtonL155 ButtonX155 1 0 ButtonY155 2 0 ButtonEnt155 ButtonRRight155 ButtonNoEnt155 ButtonEnt155");
    EXPECT_EQ(t.Screen.Prompt(), "MISCELLANEOUS FUNCTION M ?");
    t.Keyin("3 ButtonEnt155");
    EXPECT_EQ(t.Words(1), (Words{"L", " X+  10.000", " Y+  20.000", "", "", "", "RR", "F", "M3"}));
}

TEST(Dialogue355, TappingsNameRowCarriesItsOwnText) {
    for (const ControlType dialect : {h355, h155}) {
        SCOPED_TRACE(dialect == h355 ? "355" : "155");
        DialectRig t(dialect);
        t.Around.Texts[45] = "TAPPING WITH FLOATING HOLDER";
        t.Around.Texts[84] = "TAPPING";
        t.Keyin("ButtonCycleDef155");
        t.State.CycleNumber = 2;
        t.Keyin("ButtonEnt155");
        EXPECT_EQ(t.RowCell(1, 1), "CYCL DEF 2.0");
        EXPECT_EQ(t.RowCell(1, 2), dialect == h355 ? "TAPPING" : "TAPPING WITH");
        EXPECT_EQ(t.RowCell(1, 3), " FLOATING HOLDER");
        // The rows after it as in the 155.
        EXPECT_EQ(t.Cell(1), "CYCL DEF 2.1");
    }
}

TEST(Dialogue355, ExtSavesUnderTheDataFolderAsItStandsWithItsSettings) {
    ::trunovo::testing::TempFolder before, after;
    before.WriteBytes("Heid355/.keep", "");
    after.WriteBytes("Heid355/.keep", "");
    DialectRig t(h355);
    t.Around.Folder = "\\Heid355\\";
    t.Around.Confirms = true;
    t.Around.CncDir = before.Path();
    t.Around.Editor = {"0 BEGIN PGM 20 MM", "1 L X+1 R0 F100 M3", "2 END PGM 20 MM"};
    // The data folder changed after the panel was shown.
    t.Around.CncDir = after.Path();
    t.Keyin("ButtonExt155 ButtonEnt155");
    const std::string folder = platform::JoinPath(after.Path(), "\\Heid355\\");
    EXPECT_TRUE(platform::FileExists(platform::RealPath(platform::JoinPath(folder, "20.HEI"))));
    EXPECT_FALSE(platform::FileExists(platform::RealPath(platform::JoinPath(before.Path(), "\\Heid355\\20.HEI"))));
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + platform::RealPath(platform::JoinPath(folder, "20"))));
    EXPECT_TRUE(t.Around.Has("SaveMachineSettings " + platform::RealPath(platform::JoinPath(folder, "Memory"))));
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
