// The INPUT key's program store: which part of the main editor's program
// a 0 panel and a 21i panel read into their lists, and the store on a
// panel with the program's RESET between: the program file of its O
// number, the settings beside it, the report and the billet of the 0
// panels, and the cases that store nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <string>
#include <vector>

#include "panels/fanuc/panel_keys_fixture.h"
#include "panels/fanuc/programs/program_directory.h"
#include "panels/fanuc/programs/program_store.h"
#include "platform/paths.h"
#include "support/temp_folder.h"

namespace trunovo::fanuc {
namespace {

using Lines = std::vector<std::string>;
using testing::PanelKeysFixture;

// The example: a lone "%" before and after an O-numbered program.
const Lines kPercentFramedProgram = {"%", "O1234", "G01X10.Y-5.F100", "%"};

TEST(FanucProgramStore, TheStoredPartRunsFromTheOLineOrAPercentLineToTheNextPercentLine) {
    struct Case {
        const char* Name;
        Lines Editor;
        bool Series21i;
        Lines List;
        // The editor as the reading leaves it.
        Lines EditorAfter;
    };
    const Case cases[] = {
        // A lone "%" normalises to nothing: the first opens nothing, the
        // last is stored as an empty block (" ;" on the 21i, which then
        // closes the list with "%").
        {"21i, lone percent lines", kPercentFramedProgram, true,
         {"O1234 ;", "G01 X10. Y-5. F100 ;", " ;", "%"}, {"", "O1234", "G01 X10. Y-5. F100", ""}},
        {"0, lone percent lines", kPercentFramedProgram, false,
         {"O1234 ;", "G01 X10. Y-5. F100 ;", ""}, {"", "O1234", "G01 X10. Y-5. F100", ""}},
        // A "%" with more on its line opens the part and the next one ends
        // it: the lines after it are neither stored nor respaced.
        {"21i, percent lines with text", {"%100", "O55", "X1", "% 200", "Y2Z3"}, true,
         {"O55 ;", "X1 ;", "%"}, {"%100", "O55", "X1", "%200", "Y2Z3"}},
        {"0, percent lines with text", {"%100", "O55", "X1", "% 200", "Y2Z3"}, false,
         {"O55 ;", "X1 ;"}, {"%100", "O55", "X1", "%200", "Y2Z3"}},
        // Without an O line the program is stored as O0000.
        {"21i, no O line", {"%A", "X1", "%B"}, true, {"O0000", "X1 ;", "%"}, {"% A", "X1", "% B"}},
        {"0, no O line", {"%A", "X1", "%B"}, false, {"O0000 ;", "X1 ;"}, {"% A", "X1", "% B"}},
        // Lines before the O line are respaced but not stored; the 0 panels
        // leave a comment line as typed in the editor, the 21i respace it.
        {"0, comment line", {"G00X1", "O7", "G00X1(CUT  HERE)"}, false,
         {"O7 ;", "G00 X1(CUT  HERE)"}, {"G00 X1", "O7", "G00X1(CUT  HERE)"}},
        {"21i, comment line", {"G00X1", "O7", "G00X1(CUT  HERE)"}, true,
         {"O7 ;", "G00 X1(CUT  HERE)", "%"}, {"G00 X1", "O7", "G00 X1(CUT  HERE)"}},
        // A block longer than the screen is split after 38 characters; the
        // first "%" line after the O line is a block of the program, and
        // the 21i close the list with "%" all the same.
        {"21i, long block", {"O9", "N10G01X100.Y200.Z-5.F1000.S2000M03T01", "%1"}, true,
         {"O9 ;", "N10 G01 X100. Y200. Z-5. F1000. S2000 ", "M03 T01 ;", "%1 ;", "%"},
         {"O9", "N10 G01 X100. Y200. Z-5. F1000. S2000 M03 T01", "%1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const StoredProgram stored = ReadStoredProgram(c.Editor, c.Series21i);
        EXPECT_TRUE(stored.Found);
        EXPECT_EQ(stored.List, c.List);
        EXPECT_EQ(stored.EditorLines, c.EditorAfter);
        EXPECT_EQ(stored.EditorRewritten, c.EditorAfter != c.Editor);
    }
    // Without an O line or a "%" line with more on it there is nothing to
    // store, whatever the lines are.
    for (const bool series21i : {false, true}) {
        EXPECT_FALSE(ReadStoredProgram({"G00X1", "%", "", "G01Y2"}, series21i).Found);
        EXPECT_FALSE(ReadStoredProgram({}, series21i).Found);
    }
}

const char* StoreFolderOf(Panel panel) {
    switch (panel) {
        case Panel::Fanuc0M: return "\\Fanuc0M\\";
        case Panel::Fanuc0T: return "\\Fanuc0T\\";
        case Panel::Fanuc21iM: return "\\Fanuc21iM\\";
        case Panel::Fanuc21iT: break;
    }
    return "\\Fanuc21iT\\";
}

// The panels with the program's keys, in EDIT on the program page, the
// data folder a fresh folder with the four control folders in it.
struct StorePanels {
    StorePanels() {
        for (const Panel panel : kAllPanels) {
            f.Parts(panel).Around.Students = Dir.Path();
            f.Parts(panel).Around.Control = StoreFolderOf(panel);
            f.Record(panel).SelectedModeKey = ModeKey::Edit;
            QDir().mkpath(QString::fromStdString(platform::RealPath(Folder(panel))));
            PanelWindowState& s = f.Screen(panel);
            s.DataFolder = Dir.Path();
            s.DirectoryListed = false;
        }
    }
    std::string FileText(Panel panel, const std::string& name) const {
        QFile file(QString::fromStdString(platform::RealPath(platform::JoinPath(Folder(panel), name))));
        if (!file.open(QIODevice::ReadOnly)) return "(not there)";
        return file.readAll().toStdString();
    }
    bool OnDisk(Panel panel, const std::string& name) const {
        return QFileInfo::exists(QString::fromStdString(platform::RealPath(platform::JoinPath(Folder(panel), name))));
    }
    std::string Folder(Panel panel) const { return platform::JoinPath(Dir.Path(), StoreFolderOf(panel)); }

    ::trunovo::testing::TempFolder Dir;
    PanelKeysFixture f;
};

TEST(FanucProgramStore, A21iStoreWritesTheListUnderItsNumberWithTheSettingsAndNoReport) {
    StorePanels p;
    const Panel panel = Panel::Fanuc21iM;
    auto& around = p.f.Parts(panel).Around;
    p.f.Parts(panel).Editor.SetLines(kPercentFramedProgram);
    around.Line = 5;
    p.f.Model(panel).InputButtonClick();

    const Lines list = {"O1234 ;", "G01 X10. Y-5. F100 ;", " ;", "%"};
    EXPECT_EQ(p.f.Model(panel).ProgramList(), list);
    EXPECT_EQ(p.FileText(panel, "O1234.FNM"), "O1234 ;\r\nG01 X10. Y-5. F100 ;\r\n ;\r\n%\r\n");
    // RESET put the cursor on the first line and named the program.
    EXPECT_EQ(p.f.Model(panel).ProgramName(), "O1234");
    EXPECT_EQ(around.Line, 0);
    // One question, the settings under the program's name; no report, no
    // layout change, no billet.
    EXPECT_EQ(around.Calls, (Lines{"confirm 207", "settings " + platform::JoinPath(p.Folder(panel), "O1234")}));
    EXPECT_EQ(p.f.Parts(panel).Editor.Lines(), (Lines{"", "O1234", "G01 X10. Y-5. F100", ""}));
    // The 21i-M sets no help context of its own for INPUT.
    EXPECT_NE(p.f.Record(panel).HelpContext, kHelpInputKey);
}

TEST(FanucProgramStore, A0StoreReportsLaysOutAndTakesTheOpenedProgramsBilletUnderTheNewName) {
    StorePanels p;
    const Panel panel = Panel::Fanuc0M;
    auto& around = p.f.Parts(panel).Around;
    shared::PlainEditorLines& editor = p.f.Parts(panel).Editor;
    editor.SetLines(kPercentFramedProgram);
    editor.SetCaret(12);
    around.Line = 3;
    around.Opened = "/part/Bracket.fnm";
    p.f.Model(panel).InputButtonClick();

    EXPECT_EQ(p.FileText(panel, "O1234.FNM"), "O1234 ;\r\nG01 X10. Y-5. F100 ;\r\n\r\n");
    EXPECT_EQ(p.f.Model(panel).ProgramName(), "O1234");
    const std::string settings = platform::JoinPath(p.Folder(panel), "O1234");
    EXPECT_EQ(around.Calls, (Lines{"confirm 207", "full screen", "message 213", "billet /part/Bracket.fnm",
                                   "tooling /part/Bracket.fnm", "settings " + settings, "new billet"}));
    EXPECT_EQ(around.Line, 0);
    EXPECT_EQ(editor.Caret(), 0);
    // RESET was a step of the store: the help stays INPUT's.
    EXPECT_EQ(p.f.Record(panel).HelpContext, kHelpInputKey);

    // With no program opened the settings in force go beside the program.
    around.Calls.clear();
    around.Opened.clear();
    editor.SetLines({"O77", "G00X1"});
    p.f.Model(panel).InputButtonClick();
    EXPECT_EQ(p.FileText(panel, "O77.FNM"), "O77 ;\r\nG00 X1 ;\r\n");
    EXPECT_EQ(around.Calls, (Lines{"confirm 207", "full screen", "message 213",
                                   "settings " + platform::JoinPath(p.Folder(panel), "O77"), "new billet"}));
}

TEST(FanucProgramStore, NothingIsStoredWithoutAProgramOrWithoutAnAnswerOfYes) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        StorePanels p;
        auto& around = p.f.Parts(panel).Around;
        shared::PlainEditorLines& editor = p.f.Parts(panel).Editor;
        const Lines kept = {"O0000 ;", "G00 X1. ;"};
        p.f.Model(panel).LoadProgramList(kept);
        p.f.Screen(panel).DirectoryListed = false;
        const std::string name = p.f.Model(panel).ProgramName();

        // No O line and no "%" line: 449, and the list, the editor and the
        // folder stay as they were (no bare O0000 over a stored O0000).
        editor.SetLines({"G00X1", "%"});
        around.Calls.clear();
        p.f.Model(panel).InputButtonClick();
        EXPECT_EQ(around.Calls, (Lines{"confirm 207", "message 449"}));
        EXPECT_EQ(p.f.Model(panel).ProgramList(), kept);
        EXPECT_EQ(editor.Lines(), (Lines{"G00X1", "%"}));
        EXPECT_FALSE(p.OnDisk(panel, "O0000" + std::string(VariantOf(panel).ProgramExtension)));

        // "No" to 207: nothing (the 21i then asks 208; "no" again).
        editor.SetLines({"O5", "X1"});
        around.Calls.clear();
        around.Answers = {false, false};
        p.f.Model(panel).InputButtonClick();
        const Lines asked = VariantOf(panel).Series21i ? Lines{"confirm 207", "confirm 208"} : Lines{"confirm 207"};
        EXPECT_EQ(around.Calls, asked);
        EXPECT_EQ(p.f.Model(panel).ProgramList(), kept);
        EXPECT_EQ(editor.Lines(), (Lines{"O5", "X1"}));
        EXPECT_EQ(p.f.Model(panel).ProgramName(), name);

        // The 0 panels' INPUT rests while a program runs.
        if (!VariantOf(panel).Series21i) {
            around.Calls.clear();
            p.f.SetRunning(true);
            p.f.Model(panel).InputButtonClick();
            EXPECT_TRUE(around.Calls.empty());
            EXPECT_EQ(p.f.Model(panel).ProgramList(), kept);
            p.f.SetRunning(false);
        }
    }
}

TEST(FanucProgramStore, The21iAnswerNoThenYesCopiesThePanelsProgramIntoTheEditor) {
    StorePanels p;
    const Panel panel = Panel::Fanuc21iT;
    auto& around = p.f.Parts(panel).Around;
    p.f.Model(panel).LoadProgramList({"O0042 ;", "G00 X1. ;", "%"});
    p.f.Parts(panel).Editor.SetLines({"O9", "Z5"});
    around.Calls.clear();
    around.Answers = {false, true};
    p.f.Model(panel).InputButtonClick();
    EXPECT_EQ(p.f.Parts(panel).Editor.Lines(), (Lines{"O0042 ", "G00 X1. ", "%"}));
    EXPECT_EQ(around.Calls, (Lines{"confirm 207", "confirm 208", "single edit", "message 214", "full screen"}));
    EXPECT_FALSE(p.OnDisk(panel, "O9.FNL"));
    EXPECT_EQ(p.f.Record(panel).HelpContext, kHelpInputKey);
}

TEST(FanucProgramStore, AProgramThatCannotBeWrittenIsReportedWithItsPathAndNeverAsStored) {
    struct Case {
        const char* Name;
        Panel Id;
        // Makes the program file unwritable in the folder.
        void (*Spoil)(StorePanels& p, Panel panel);
        std::string ProgramName;
    };
    const Case cases[] = {
        // The tests run as root, for whom no folder is read-only: a folder
        // in the program file's place, and a control folder that is not
        // there, refuse the write all the same.
        {"folder in the file's place", Panel::Fanuc0M,
         [](StorePanels& p, Panel panel) {
             QDir().mkpath(QString::fromStdString(platform::RealPath(platform::JoinPath(p.Folder(panel), "O1234.FNM"))));
         },
         "O1234"},
        {"no control folder", Panel::Fanuc21iM,
         [](StorePanels& p, Panel panel) { p.f.Parts(panel).Around.Control = "\\Missing21iM\\"; }, "O1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StorePanels p;
        c.Spoil(p, c.Id);
        auto& around = p.f.Parts(c.Id).Around;
        p.f.Parts(c.Id).Editor.SetLines(kPercentFramedProgram);
        around.Opened = "/part/Bracket.fnm";
        p.f.Model(c.Id).InputButtonClick();
        const std::string path = platform::RealPath(
            platform::JoinPath(platform::JoinPath(p.Dir.Path(), around.Control), c.ProgramName + VariantOf(c.Id).ProgramExtension));
        const Lines expected = VariantOf(c.Id).Series21i
                                   ? Lines{"confirm 207", "message 732  " + path}
                                   : Lines{"confirm 207", "message 732  " + path, "full screen"};
        EXPECT_EQ(around.Calls, expected);
    }
}

}  // namespace
}  // namespace trunovo::fanuc
