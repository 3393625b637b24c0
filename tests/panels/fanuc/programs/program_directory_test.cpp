// The panels' stored programs: the directory page built from the control's
// folder, PRGR between the program page and the directory, "O" + a cursor
// key loading a program by its number, DELETE of a stored program with its
// settings files, and the 21i MDI program file.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "panels/fanuc/panel_keys_fixture.h"
#include "panels/fanuc/panel_window_fixture.h"
#include "panels/fanuc/programs/program_directory.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::fanuc {
namespace {

using Lines = std::vector<std::string>;
using testing::PanelWindowFixture;

const char* ControlFolderOf(Panel panel) {
    switch (panel) {
        case Panel::Fanuc0M: return "\\Fanuc0M\\";
        case Panel::Fanuc0T: return "\\Fanuc0T\\";
        case Panel::Fanuc21iM: return "\\Fanuc21iM\\";
        case Panel::Fanuc21iT: break;
    }
    return "\\Fanuc21IT\\";
}

// The folder as the file system spells it under the data folder.
std::string FolderOnDisk(Panel panel) {
    switch (panel) {
        case Panel::Fanuc0M: return "Fanuc0M/";
        case Panel::Fanuc0T: return "Fanuc0T/";
        case Panel::Fanuc21iM: return "Fanuc21iM/";
        case Panel::Fanuc21iT: break;
    }
    return "Fanuc21iT/";
}

std::string Crlf(const Lines& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return bytes;
}

std::string Number(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "O%04d", n);
    return text;
}

// The lines without the empty ones the 0 panels keep after the current
// line.
Lines WithoutEmptyEnd(Lines lines) {
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

bool OnDisk(const ::trunovo::testing::TempFolder& dir, const std::string& relative) {
    return QFileInfo::exists(QString::fromStdString(dir.File(relative)));
}

// One panel in EDIT on the program page, its data folder a fresh folder
// with the control's folder in it.
struct StoredPrograms {
    explicit StoredPrograms(Panel panel) : Id(panel), f(panel) {
        f.Around.Students = Dir.Path();
        f.Around.Control = ControlFolderOf(panel);
        f.Keys.SelectedModeKey = ModeKey::Edit;
        QDir().mkpath(QString::fromStdString(Dir.File(FolderOnDisk(panel))));
        State().DataFolder = Dir.Path();
        State().DirectoryListed = false;
        f.Model.PointFanucList(f.Model.ProgramFolder());
    }
    PanelWindowState& State() { return f.Model.State(); }
    void Store(const std::string& fileName, const Lines& lines) {
        Dir.WriteBytes(FolderOnDisk(Id) + fileName, Crlf(lines));
    }
    std::string Path(const std::string& fileName) const { return Dir.File(FolderOnDisk(Id) + fileName); }
    std::string Extension() const { return VariantOf(Id).ProgramExtension; }

    ::trunovo::testing::TempFolder Dir;
    Panel Id;
    PanelWindowFixture f;
};

TEST(FanucProgramDirectory, ThePageCountsTheStoredProgramsAndListsSixNamesALine) {
    struct Case {
        const char* Name;
        Panel Id;
        std::vector<std::string> Files;
        Lines Names;
        std::string Free;
    };
    std::vector<std::string> thirteen;
    for (int n = 1; n <= 13; ++n) thirteen.push_back(Number(n) + ".FNM");
    std::vector<std::string> eightyFive;
    for (int n = 1; n <= 85; ++n) eightyFive.push_back(Number(n) + ".FNL");
    const Case cases[] = {
        {"thirteen programs", Panel::Fanuc0M, thirteen,
         {"O0001 O0002 O0003 O0004 O0005 O0006", "O0007 O0008 O0009 O0010 O0011 O0012", "O0013"}, "66"},
        // Only names starting with O count, in either case; other
        // controls' programs are not this folder's.
        {"o77 and P1", Panel::Fanuc0T, {"o77.fnl", "P1.FNL", "O1.FNL", "O5.FNM", "Memory.Clt"}, {"O1 o77"}, "77"},
        // Nothing refuses a program past the 79th: the count goes below 0.
        {"85 programs", Panel::Fanuc21iT, eightyFive, {}, "-6"},
        // One program under two spellings is one program.
        {"mixed case", Panel::Fanuc21iM, {"O0002.FNM", "O0002.fnm", "O0001.Fnm"}, {"O0001 O0002"}, "77"},
        // The 21i MDI program is neither listed nor counted; on the 0
        // panels O0000 is a program like any other.
        {"21i MDI program", Panel::Fanuc21iT, {"O0000.FNL", "O0001.FNL"}, {"O0001"}, "78"},
        {"0M O0000", Panel::Fanuc0M, {"O0000.FNM", "O0001.FNM"}, {"O0000 O0001"}, "77"},
        {"empty folder", Panel::Fanuc0M, {}, {}, "79"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        StoredPrograms p(c.Id);
        for (const std::string& file : c.Files) p.Store(file, {"O1 ;"});
        p.f.Model.PRGRButtonClick();
        const PanelWindowState& s = p.State();
        ASSERT_TRUE(s.DirectoryListed);
        EXPECT_FALSE(s.EditCursorShown);
        ASSERT_GE(s.DirectoryPage.size(), 4u);
        const Lines head(s.DirectoryPage.begin(), s.DirectoryPage.begin() + 4);
        EXPECT_EQ(head, (Lines{" ", "LOAD PROGRAM MAXIMUM NO OF FILES 79", "NO OF FREE PROGRAMS  " + c.Free, " "}));
        if (c.Files.size() == 85) {
            // 85 names: fourteen lines of six and one of one.
            ASSERT_EQ(s.DirectoryPage.size(), 4u + 15u);
            EXPECT_EQ(s.DirectoryPage[4], "O0001 O0002 O0003 O0004 O0005 O0006");
            EXPECT_EQ(s.DirectoryPage.back(), "O0085");
        } else {
            EXPECT_EQ(Lines(s.DirectoryPage.begin() + 4, s.DirectoryPage.end()), c.Names);
        }
    }
}

TEST(FanucProgramDirectory, EachShowingReadsTheFolderAsItStandsNow) {
    StoredPrograms p(Panel::Fanuc0M);
    p.Store("O0001.FNM", {"O0001 ;"});
    p.f.Model.PRGRButtonClick();
    EXPECT_EQ(p.State().DirectoryPage.back(), "O0001");
    p.Store("O0002.FNM", {"O0002 ;"});
    // PRGR alternates in EDIT: the program page, then the directory anew.
    p.f.Model.PRGRButtonClick();
    EXPECT_FALSE(p.State().DirectoryListed);
    EXPECT_TRUE(p.State().EditCursorShown);
    p.f.Model.PRGRButtonClick();
    EXPECT_EQ(p.State().DirectoryPage[2], "NO OF FREE PROGRAMS  77");
    EXPECT_EQ(p.State().DirectoryPage.back(), "O0001 O0002");
}

TEST(FanucProgramDirectory, OnlyThe0TStartsWithItsDirectoryFlagSet) {
    for (const Panel panel : kAllPanels) {
        PanelWindowFixture f(panel);
        EXPECT_EQ(f.Model.State().DirectoryListed, panel == Panel::Fanuc0T) << VariantOf(panel).Caption;
    }
}

TEST(FanucProgramDirectory, The0PanelsPrgrShowsTheProgramPageFirstComingFromAnotherScreen) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        StoredPrograms p(panel);
        PanelWindowState& s = p.State();
        // From the position page in EDIT: program page, then directory.
        s.Page = ScreenPage::Pos;
        s.DirectoryListed = true;
        s.GmPanelShown = true;
        s.Title = "POSITION";
        p.f.Model.PRGRButtonClick();
        EXPECT_EQ(s.Page, ScreenPage::Prog);
        EXPECT_EQ(s.Title, "PROGRAM");
        EXPECT_FALSE(s.GmPanelShown);
        EXPECT_FALSE(s.DirectoryListed);
        p.f.Model.PRGRButtonClick();
        EXPECT_TRUE(s.DirectoryListed);
        // AUTO always shows the program.
        p.f.Keys.SelectedModeKey = ModeKey::Auto;
        p.f.Model.PRGRButtonClick();
        EXPECT_FALSE(s.DirectoryListed);
        p.f.Model.PRGRButtonClick();
        EXPECT_FALSE(s.DirectoryListed);
        // MDI shows the data page in front, without the edit cursor.
        p.f.Keys.SelectedModeKey = ModeKey::Mdi;
        p.f.Model.PRGRButtonClick();
        EXPECT_TRUE(s.MdiPageShown);
        EXPECT_FALSE(s.EditCursorShown);
        EXPECT_FALSE(s.DirectoryListed);
    }
}

TEST(FanucProgramDirectory, OAndCursorDownWalksTheStoredProgramsLoadingEachRound) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        StoredPrograms p(panel);
        const std::string ext = p.Extension();
        for (int n = 1; n <= 3; ++n) {
            p.Store(Number(n) + ext, {Number(n) + " ;", "N10 G00 X" + std::to_string(n) + ". ;", "%"});
            p.Store(Number(n) + ".SET", {"BilletLength  =100"});
        }
        const bool zero = !VariantOf(panel).Series21i;
        for (const int n : {1, 2, 3, 1, 2}) {
            SCOPED_TRACE(n);
            p.f.Around.Calls.clear();
            p.f.Steps.Calls.clear();
            p.f.Around.Line = 7;
            p.State().PageTop = 4;
            p.State().WordColumn = 9;
            p.State().BlockNumber = "N150";
            p.State().Address = "O";
            EXPECT_TRUE(p.f.Model.ProgramNumberStep(CursorKey::Down));
            const std::string path = p.Path(Number(n) + ext);
            EXPECT_EQ(p.f.Model.ProgramList(),
                      (Lines{Number(n) + " ;", "N10 G00 X" + std::to_string(n) + ". ;", "%"}));
            EXPECT_EQ(p.State().Address, "");
            EXPECT_EQ(p.State().ProgramName, Number(n));
            // The new program from its first line.
            EXPECT_EQ(p.f.Around.Line, 0);
            EXPECT_EQ(p.State().PageTop, 0);
            EXPECT_EQ(p.State().WordColumn, 1);
            EXPECT_EQ(p.State().ScreenRow, 1);
            // The N label names that first line, the O line without an N
            // word: its index.
            EXPECT_EQ(p.State().BlockNumber, "N0000");
            Lines expected{"billet " + path, "tooling " + path};
            if (zero) expected.push_back("tool position");
            expected.push_back("new billet");
            EXPECT_EQ(p.f.Around.Calls, expected);
            // The 21i panels also press their RESET.
            EXPECT_EQ(p.f.Steps.Calls, zero ? Lines{} : Lines{"RESET"});
        }
    }
}

TEST(FanucProgramDirectory, The21iWalkPassesOverTheMdiProgramWhichNoNumberLoads) {
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT, Panel::Fanuc0T}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        const bool series21i = VariantOf(panel).Series21i;
        StoredPrograms p(panel);
        const std::string ext = p.Extension();
        p.Store("O0000" + ext, {"O0000 ;", "G00 X1. ;", "%"});
        for (int n = 1; n <= 2; ++n) p.Store(Number(n) + ext, {Number(n) + " ;", "%"});
        // The 21i step from O0001 to O0002 and round, past their MDI
        // program; on the 0 panels O0000 is a program like any other.
        const std::vector<int> walk = series21i ? std::vector<int>{1, 2, 1} : std::vector<int>{0, 1, 2, 0};
        for (const int n : walk) {
            SCOPED_TRACE(n);
            p.f.Around.Calls.clear();
            p.State().Address = "O";
            p.f.Model.ProgramNumberStep(CursorKey::Down);
            EXPECT_EQ(p.f.Model.ProgramList().front(), Number(n) + " ;");
            ASSERT_FALSE(p.f.Around.Calls.empty());
            EXPECT_EQ(p.f.Around.Calls.front(), "billet " + p.Path(Number(n) + ext));
        }
        if (!series21i) continue;
        // Typed, O0000 is not found among the stored programs.
        const Lines before = p.f.Model.ProgramList();
        p.f.Around.Calls.clear();
        p.State().Address = "O0000";
        EXPECT_TRUE(p.f.Model.ProgramNumberStep(CursorKey::Down));
        EXPECT_EQ(p.f.Model.ProgramList(), before);
        EXPECT_EQ(p.State().Address, "");
        EXPECT_EQ(p.f.Around.Calls, Lines{"message 158"});
    }
}

TEST(FanucProgramDirectory, ATypedNumberLoadsFromTheDirectoryAndTheProgramPageAlike) {
    struct Case {
        Panel Id;
        CursorKey Key;
        bool Listed;
        bool Loads;
    };
    const Case cases[] = {
        {Panel::Fanuc0M, CursorKey::Down, true, true},
        // On the program page a 0 panel takes only a bare "O".
        {Panel::Fanuc0M, CursorKey::Down, false, false},
        {Panel::Fanuc0T, CursorKey::Up, true, false},
        {Panel::Fanuc21iM, CursorKey::Right, false, true},
        {Panel::Fanuc21iT, CursorKey::Up, true, true},
        {Panel::Fanuc21iT, CursorKey::Left, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VariantOf(c.Id).Caption) + " key " + std::to_string(int(c.Key)));
        StoredPrograms p(c.Id);
        p.Store("O0002" + p.Extension(), {"O0002 ;", "G01 Z-1. ;"});
        const Lines before = {"O0009 ;", "G00 X0 ;"};
        p.f.Model.LoadProgramList(before);
        if (c.Listed) p.f.Model.PRGRButtonClick();
        ASSERT_EQ(p.State().DirectoryListed, c.Listed);
        p.State().Address = "O0002";
        EXPECT_EQ(p.f.Model.ProgramNumberStep(c.Key), c.Loads);
        EXPECT_EQ(p.f.Model.ProgramList(), c.Loads ? (Lines{"O0002 ;", "G01 Z-1. ;"}) : before);
        if (c.Loads) {
            EXPECT_FALSE(p.State().DirectoryListed) << "the program page shows the loaded program";
            if (c.Listed) {
                EXPECT_TRUE(p.State().EditCursorShown);
            }
            EXPECT_EQ(p.f.Around.Line, 0);
        }
    }
    // Outside EDIT the keys take no number.
    StoredPrograms p(Panel::Fanuc21iM);
    p.Store("O0002.FNM", {"O0002 ;"});
    p.f.Keys.SelectedModeKey = ModeKey::Auto;
    p.State().Address = "O0002";
    EXPECT_FALSE(p.f.Model.ProgramNumberStep(CursorKey::Down));
    EXPECT_EQ(p.State().Address, "O0002");
    // The 21i up and left keys take a bare "O" back.
    p.f.Keys.SelectedModeKey = ModeKey::Edit;
    p.State().Address = "O";
    EXPECT_TRUE(p.f.Model.ProgramNumberStep(CursorKey::Left));
    EXPECT_EQ(p.State().Address, "");
    EXPECT_TRUE(p.f.Around.Calls.empty());
}

TEST(FanucProgramDirectory, AMissingNumberShowsThePageStartsANewProgramOrSaysNotFound) {
    struct Case {
        Panel Id;
        std::string Address;
        bool KeyGoesOn;
        Lines List;
        std::string Address_;
        Lines Calls;
    };
    const Lines before = {"O0001 ;", "G00 X0 ;"};
    const Case cases[] = {
        // 0M: the program page, the address line kept for the key's search.
        {Panel::Fanuc0M, "O0009", true, before, "O0009", {}},
        // 0T: a new program under the number.
        {Panel::Fanuc0T, "O999", true, {"O999"}, "O999", {}},
        // 21i: not found, the address line cleared.
        {Panel::Fanuc21iM, "O0009", false, before, "", {"message 158"}},
        // A text that is no program number never becomes a path: the 0T
        // starts nothing under it, the 21i do not find it.
        {Panel::Fanuc0T, "O/../X", true, before, "O/../X", {}},
        {Panel::Fanuc21iT, "O1.", false, before, "", {"message 158"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(VariantOf(c.Id).Caption) + " " + c.Address);
        StoredPrograms p(c.Id);
        // A file the unsafe text would reach if it were joined as it is.
        p.Dir.WriteBytes(FolderOnDisk(c.Id) + "O/placeholder", "");
        p.Store("X" + p.Extension(), {"X ;"});
        p.f.Model.LoadProgramList(before);
        p.f.Model.PRGRButtonClick();
        p.State().Address = c.Address;
        EXPECT_EQ(p.f.Model.ProgramNumberStep(CursorKey::Down), !c.KeyGoesOn);
        EXPECT_EQ(p.f.Model.ProgramList(), c.List);
        EXPECT_EQ(p.State().Address, c.Address_);
        EXPECT_EQ(p.f.Around.Calls, c.Calls);
        if (!VariantOf(c.Id).Series21i) {
            EXPECT_FALSE(p.State().DirectoryListed) << "the 0 panels show the program page";
        }
    }
}

TEST(FanucProgramDirectory, DeleteRemovesTheProgramWithItsSettingsInAnySpelling) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc21iT}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        StoredPrograms p(panel);
        const std::string ext = p.Extension();
        p.Store("O1234" + ext, {"O1234 ;"});
        p.Store("o1234.set", {"BilletLength  =100"});
        p.Store("O1234.Tlg", {"TOOLING NOV98"});
        p.Store("O1235" + ext, {"O1235 ;"});
        p.Store("O1235.SET", {"BilletLength  =100"});
        p.f.Model.PRGRButtonClick();
        ASSERT_EQ(p.State().DirectoryPage.back(), "O1234 O1235");
        p.State().Address = "O1234";
        EXPECT_TRUE(p.f.Model.DelButtonClick());
        const std::string folder = FolderOnDisk(panel);
        for (const std::string& gone : {"O1234" + ext, std::string("o1234.set"), std::string("O1234.Tlg")})
            EXPECT_FALSE(OnDisk(p.Dir, folder + gone)) << gone;
        EXPECT_TRUE(OnDisk(p.Dir, folder + "O1235" + ext));
        EXPECT_TRUE(OnDisk(p.Dir, folder + "O1235.SET"));
        // The directory again, one program fewer, the address line empty.
        EXPECT_TRUE(p.State().DirectoryListed);
        EXPECT_EQ(p.State().DirectoryPage[2], "NO OF FREE PROGRAMS  78");
        EXPECT_EQ(p.State().DirectoryPage.back(), "O1235");
        EXPECT_EQ(p.State().Address, "");
        EXPECT_TRUE(p.f.Around.Calls.empty());

        // A program that is not there: 154 with the file looked for,
        // nothing goes.
        p.State().Address = "O1234";
        EXPECT_TRUE(p.f.Model.DelButtonClick());
        EXPECT_EQ(p.f.Around.Calls, Lines{"message 154  O1234" + ext});
        EXPECT_EQ(p.State().Address, "O1234");
        EXPECT_TRUE(OnDisk(p.Dir, folder + "O1235" + ext));
    }
}

TEST(FanucProgramDirectory, OneProgramStoredUnderTwoSpellingsIsDeletedWhole) {
    StoredPrograms p(Panel::Fanuc21iT);
    p.Store("O0007.FNL", {"O0007 ;", "%"});
    p.Store("O0007.fnl", {"O0007 ;", "%"});
    p.f.Model.PRGRButtonClick();
    EXPECT_EQ(p.State().DirectoryPage.back(), "O0007");
    p.State().Address = "O0007";
    p.f.Model.DelButtonClick();
    EXPECT_FALSE(OnDisk(p.Dir, "Fanuc21iT/O0007.FNL"));
    EXPECT_FALSE(OnDisk(p.Dir, "Fanuc21iT/O0007.fnl"));
    EXPECT_EQ(p.State().DirectoryPage.size(), 4u);
}

TEST(FanucProgramDirectory, The21iMdiProgramsNumberDeletesNothingAndSaysNotFound) {
    StoredPrograms p(Panel::Fanuc21iM);
    p.Store("O0000.FNM", {"O0000 ;", "G00 X1. ;", "%"});
    p.f.Model.PRGRButtonClick();
    ASSERT_TRUE(p.State().DirectoryListed);
    p.f.Around.Calls.clear();
    p.State().Address = "O0000";
    EXPECT_TRUE(p.f.Model.DelButtonClick());
    EXPECT_TRUE(OnDisk(p.Dir, "Fanuc21iM/O0000.FNM"));
    EXPECT_EQ(p.f.Around.Calls, Lines{"message 154  O0000"});
}

TEST(FanucProgramDirectory, DeleteOfAPathOutsideTheFolderDeletesNothing) {
    StoredPrograms p(Panel::Fanuc21iM);
    // "O/../X" joined as it stands would reach the folder's X.FNM through
    // its sub-folder O; the data folder's own X.FNM lies one step further.
    p.Dir.WriteBytes("Fanuc21iM/O/O.FNM", "O ;\r\n");
    p.Store("X.FNM", {"X ;"});
    p.Dir.WriteBytes("X.FNM", "X ;\r\n");
    p.f.Model.PRGRButtonClick();
    // The message says what was typed; with nothing typed, the message.
    for (const char* address : {"O/../X", "O/../../X", "O..", "O", "12X", ""}) {
        SCOPED_TRACE(address);
        p.f.Around.Calls.clear();
        p.State().Address = address;
        EXPECT_TRUE(p.f.Model.DelButtonClick());
        EXPECT_EQ(p.f.Around.Calls, Lines{*address ? "message 154  " + std::string(address) : "message 154"});
    }
    EXPECT_TRUE(OnDisk(p.Dir, "Fanuc21iM/X.FNM"));
    EXPECT_TRUE(OnDisk(p.Dir, "X.FNM"));
    EXPECT_TRUE(OnDisk(p.Dir, "Fanuc21iM/O/O.FNM"));
}

TEST(FanucProgramDirectory, DeleteActsOnTheDirectoryInEditOnlyAndNotDuringA0PanelRun) {
    StoredPrograms p(Panel::Fanuc0T);
    p.Store("O0001.FNL", {"O0001 ;"});
    p.State().Address = "O0001";
    // The program page: DELETE edits words there, not files.
    EXPECT_FALSE(p.f.Model.DelButtonClick());
    p.f.Model.PRGRButtonClick();
    ASSERT_TRUE(p.State().DirectoryListed);
    p.f.Around.Running = true;
    EXPECT_TRUE(p.f.Model.DelButtonClick());
    EXPECT_TRUE(OnDisk(p.Dir, "Fanuc0T/O0001.FNL"));
    p.f.Around.Running = false;
    p.f.Keys.SelectedModeKey = ModeKey::Auto;
    EXPECT_FALSE(p.f.Model.DelButtonClick());
    EXPECT_TRUE(OnDisk(p.Dir, "Fanuc0T/O0001.FNL"));
    EXPECT_TRUE(p.f.Around.Calls.empty());
}

// --- the 21i MDI program, with the program's key handlers ---------------------------

struct MdiProgram {
    explicit MdiProgram(Panel panel) : Id(panel) {
        f.Parts(panel).Around.Students = Dir.Path();
        f.Parts(panel).Around.Control = ControlFolderOf(panel);
        QDir().mkpath(QString::fromStdString(Dir.File(FolderOnDisk(panel))));
        f.Model(panel).FormShow();
        f.keys.ModeKeyClick(panel, ModeKey::Edit);
        f.Model(panel).LoadProgramList(Main);
        f.Model(panel).State().ProgramName = "O0001";
        f.keys.ModeKeyClick(panel, ModeKey::Mdi);
    }
    PanelWindowModel& Model() { return f.Model(Id); }
    PanelWindowState& State() { return f.Screen(Id); }
    int& Line() { return f.Parts(Id).Around.Line; }
    std::string MdiFile() const { return FolderOnDisk(Id) + "O0000" + VariantOf(Id).ProgramExtension; }

    ::trunovo::testing::TempFolder Dir;
    Panel Id;
    testing::PanelKeysFixture f;
    const Lines Main = {"O0001 ;", "N10 G00 X0 ;", "N20 G01 X5. ;", "N30 X9. ;", "%"};
};

TEST(Fanuc21iMdiProgram, PrgrInMdiShowsTheMdiProgramFromItsFileAndStoresItWhenLeft) {
    for (const Panel panel : {Panel::Fanuc21iM, Panel::Fanuc21iT}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        MdiProgram m(panel);
        // No file yet: the empty MDI program.
        m.f.keys.KeyClick(panel, "PRGRButton");
        EXPECT_TRUE(m.f.Record(panel).MdiProgramShown);
        EXPECT_EQ(m.Model().ProgramList(), (Lines{"O0000 ;", "%"}));
        // The main program's name stays on the screen over O0000.
        EXPECT_EQ(m.State().ProgramName, "O0001");
        // Leaving it writes the file, CR LF, and the main program comes
        // back as it was.
        m.f.keys.KeyClick(panel, "PRGRButton");
        EXPECT_FALSE(m.f.Record(panel).MdiProgramShown);
        EXPECT_EQ(m.Dir.ReadBytes(m.MdiFile()), "O0000 ;\r\n%\r\n");
        EXPECT_EQ(m.Model().ProgramList(), m.Main);

        // A file without its end gets "%" on the screen.
        m.Dir.WriteBytes(m.MdiFile(), "O0000 ;\r\nG00 X10. ;\r\n");
        m.f.keys.KeyClick(panel, "PRGRButton");
        EXPECT_EQ(m.Model().ProgramList(), (Lines{"O0000 ;", "G00 X10. ;", "%"}));
        m.f.keys.KeyClick(panel, "PRGRButton");
        EXPECT_EQ(m.Dir.ReadBytes(m.MdiFile()), "O0000 ;\r\nG00 X10. ;\r\n%\r\n");
    }
}

TEST(Fanuc21iMdiProgram, LeavingAndComingBackKeepsBothCursors) {
    MdiProgram m(Panel::Fanuc21iM);
    m.Dir.WriteBytes(m.MdiFile(), "O0000 ;\r\nG00 X1. ;\r\nG00 X2. ;\r\n%\r\n");
    // The main program's cursor as the MDI key found it.
    m.State().SavedScreenRow = 3;
    m.State().SavedWordColumn = 5;
    m.State().SavedCurrentLine = 2;
    m.f.keys.KeyClick(Panel::Fanuc21iM, "PRGRButton");
    ASSERT_TRUE(m.f.Record(Panel::Fanuc21iM).MdiProgramShown);
    // The cursor moved on the MDI program.
    m.Line() = 2;
    m.State().ScreenRow = 3;
    m.State().WordColumn = 4;
    m.f.keys.KeyClick(Panel::Fanuc21iM, "PRGRButton");
    EXPECT_EQ(m.Line(), 2);
    EXPECT_EQ(m.State().ScreenRow, 3);
    EXPECT_EQ(m.State().WordColumn, 5);
    m.Line() = 0;
    m.f.keys.KeyClick(Panel::Fanuc21iM, "PRGRButton");
    EXPECT_EQ(m.Model().ProgramList(), (Lines{"O0000 ;", "G00 X1. ;", "G00 X2. ;", "%"}));
    EXPECT_EQ(m.Line(), 2);
    EXPECT_EQ(m.State().ScreenRow, 3);
    EXPECT_EQ(m.State().WordColumn, 4);
}

TEST(Fanuc21iMdiProgram, OAndDeleteEmptiesTheMdiProgram) {
    MdiProgram m(Panel::Fanuc21iT);
    m.Dir.WriteBytes(m.MdiFile(), "O0000 ;\r\nG00 X1. ;\r\nG00 X2. ;\r\n%\r\n");
    m.f.keys.KeyClick(Panel::Fanuc21iT, "PRGRButton");
    m.Line() = 2;
    // Any other address text leaves the MDI program to the word keys.
    m.State().Address = "O1";
    m.f.keys.KeyClick(Panel::Fanuc21iT, "DelButton");
    EXPECT_EQ(m.Model().ProgramList().size(), 4u);
    m.State().Address = "O";
    m.f.keys.KeyClick(Panel::Fanuc21iT, "DelButton");
    EXPECT_EQ(m.Model().ProgramList(), (Lines{"O0000 ;", "%"}));
    EXPECT_EQ(m.Line(), 0);
    EXPECT_EQ(m.State().Address, "");
    EXPECT_EQ(m.f.Record(Panel::Fanuc21iT).HelpContext, kHelpDeleteKey);
    // Stored as emptied when left.
    m.f.keys.KeyClick(Panel::Fanuc21iT, "PRGRButton");
    EXPECT_EQ(m.Dir.ReadBytes(m.MdiFile()), "O0000 ;\r\n%\r\n");
}

TEST(Fanuc21iMdiProgram, AnMdiProgramThatCannotBeWrittenIsSaidWithItsPath) {
    MdiProgram m(Panel::Fanuc21iM);
    m.f.keys.KeyClick(Panel::Fanuc21iM, "PRGRButton");
    // A folder where the file should be: nothing can be written there.
    QDir().mkpath(QString::fromStdString(m.Dir.File(m.MdiFile())));
    m.f.Parts(Panel::Fanuc21iM).Around.Calls.clear();
    m.f.keys.KeyClick(Panel::Fanuc21iM, "PRGRButton");
    const Lines& calls = m.f.Parts(Panel::Fanuc21iM).Around.Calls;
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "message 732  " + m.Dir.File(m.MdiFile()));
    // The main program is back all the same.
    EXPECT_EQ(m.Model().ProgramList(), m.Main);
}

// What is typed into a program on the panel stays in the control's memory
// when another program is loaded by number, begun under a new number or
// stored from the editor: it is in the program's file when the program is
// loaded again. A program nobody changed is not written.
struct TypedPrograms {
    explicit TypedPrograms(Panel panel) : Id(panel) {
        parts().Around.Students = Dir.Path();
        parts().Around.Control = ControlFolderOf(panel);
        // LF endings: a file written again would have CR LF.
        Dir.WriteBytes(FolderOnDisk(panel) + "O2000" + Extension(), "O2000 ;\nG00 X0. ;\nM30 ;\n");
        Dir.WriteBytes(FolderOnDisk(panel) + "O3002" + Extension(), "O3002 ;\nG00 X5. ;\nM30 ;\n");
        f.Model(panel).FormShow();
        f.keys.ModeKeyClick(panel, ModeKey::Edit);
        if (VariantOf(panel).Series21i) return;
        // The 0 panels take a number on the directory page.
        if (!f.Screen(panel).DirectoryListed) f.keys.KeyClick(panel, "PRGRButton");
    }
    testing::PanelKeysFixture::PanelParts& parts() { return f.Parts(Id); }
    std::string Extension() const { return VariantOf(Id).ProgramExtension; }
    std::string File(const std::string& name) const { return Dir.File(FolderOnDisk(Id) + name + Extension()); }
    std::string Bytes(const std::string& name) const { return Dir.ReadBytes(FolderOnDisk(Id) + name + Extension()); }
    Lines Program() { return WithoutEmptyEnd(f.Model(Id).ProgramList()); }
    // Number + cursor down, from the directory page on the 0 panels.
    void Load(const std::string& number) {
        if (!VariantOf(Id).Series21i && !f.Screen(Id).DirectoryListed) f.keys.KeyClick(Id, "PRGRButton");
        Key(number, "ArrowDown");
    }
    void Key(const std::string& address, const char* key) {
        f.Screen(Id).Address = address;
        f.keys.KeyClick(Id, key);
    }
    // The cursor to the second line and a word inserted there.
    void TypeWord(const std::string& word) {
        f.keys.KeyClick(Id, "ArrowDown");
        Key(word, "InsrtButton");
    }
    std::vector<std::string> Questions() {
        std::vector<std::string> asked;
        for (const std::string& call : f.Parts(Id).Around.Calls)
            if (call.rfind("confirm", 0) == 0) asked.push_back(call);
        return asked;
    }

    ::trunovo::testing::TempFolder Dir;
    Panel Id;
    testing::PanelKeysFixture f;
};

TEST(FanucProgramKeys, BlocksTypedIntoAProgramStayInTheMemoryWhenAnotherProgramIsLoaded) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        TypedPrograms t(panel);
        t.Load("O2000");
        ASSERT_EQ(t.Program(), (Lines{"O2000 ;", "G00 X0. ;", "M30 ;"}));
        t.TypeWord("M08");
        const Lines typed = t.Program();
        ASSERT_NE(typed, (Lines{"O2000 ;", "G00 X0. ;", "M30 ;"})) << "the word went in";
        t.Load("O3002");
        ASSERT_EQ(t.Program(), (Lines{"O3002 ;", "G00 X5. ;", "M30 ;"}));
        // Read to its end, which changes nothing.
        for (int down = 0; down < 4; ++down) t.f.keys.KeyClick(panel, "ArrowDown");
        t.Load("O2000");
        EXPECT_EQ(t.Program(), typed);
        EXPECT_EQ(platform::ReadTextLines(t.File("O2000")), std::optional<Lines>(typed));
        // O3002 was only read: its file is as it was.
        EXPECT_EQ(t.Bytes("O3002"), "O3002 ;\nG00 X5. ;\nM30 ;\n");

        // A new program begun by its number on the program page: the
        // typed one stays too, and so does the new one's first block.
        t.TypeWord("M09");
        if (!VariantOf(panel).Series21i && t.f.Screen(panel).DirectoryListed) t.f.keys.KeyClick(panel, "PRGRButton");
        t.f.keys.KeyClick(panel, "ArrowUp");
        const Lines again = t.Program();
        t.Key("O4000", "InsrtButton");
        ASSERT_EQ(t.Program().front().substr(0, 5), "O4000");
        EXPECT_EQ(platform::ReadTextLines(t.File("O2000")), std::optional<Lines>(again));
        t.Key("G00", "InsrtButton");
        const Lines begun = t.Program();
        t.Load("O3002");
        EXPECT_EQ(platform::ReadTextLines(t.File("O4000")), std::optional<Lines>(begun));
        EXPECT_TRUE(t.Questions().empty()) << ::testing::PrintToString(t.Questions());
    }
}

TEST(FanucProgramKeys, TheZeroTsNewProgramByNumberKeepsTheTypedOneToo) {
    TypedPrograms t(Panel::Fanuc0T);
    t.Load("O2000");
    t.TypeWord("M08");
    const Lines typed = t.Program();
    t.Load("O999");
    EXPECT_EQ(t.Program(), Lines{"O999"});
    EXPECT_EQ(platform::ReadTextLines(t.File("O2000")), std::optional<Lines>(typed));
}

TEST(FanucProgramKeys, ATypedProgramThatCannotBeKeptUnderItsNumberIsDroppedOnlyAfterYes) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc21iT}) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        TypedPrograms t(panel);
        // The control memory's program is O3002, and a stored program of
        // that number is another: it is not written over.
        t.f.Model(panel).LoadProgramList({"O3002 ;", "G01 X1. ;"});
        t.f.Model(panel).ProgramFiledAs("");
        if (!VariantOf(panel).Series21i && t.f.Screen(panel).DirectoryListed) t.f.keys.KeyClick(panel, "PRGRButton");
        t.TypeWord("M08");
        const Lines typed = t.Program();
        t.parts().Around.Answers = {false};
        t.Load("O2000");
        EXPECT_EQ(t.Questions(), Lines{"confirm 824  O3002"});
        EXPECT_EQ(t.Program(), typed);
        EXPECT_EQ(t.Bytes("O3002"), "O3002 ;\nG00 X5. ;\nM30 ;\n");
        t.parts().Around.Calls.clear();
        t.parts().Around.Answers = {true};
        t.Load("O2000");
        EXPECT_EQ(t.Questions(), Lines{"confirm 824  O3002"});
        EXPECT_EQ(t.Program(), (Lines{"O2000 ;", "G00 X0. ;", "M30 ;"}));
        EXPECT_EQ(t.Bytes("O3002"), "O3002 ;\nG00 X5. ;\nM30 ;\n");
    }
}

TEST(FanucProgramKeys, PrgrDeleteAndTheCursorKeysReachTheDirectoryFromThePanelsKeys) {
    testing::PanelKeysFixture f;
    ::trunovo::testing::TempFolder dir;
    dir.WriteBytes("Fanuc0M/O0007.FNM", "O0007 ;\r\nG00 X7. ;\r\n");
    testing::PanelKeysFixture::PanelParts& parts = f.Parts(Panel::Fanuc0M);
    parts.Around.Students = dir.Path();
    f.Model(Panel::Fanuc0M).FormShow();
    f.keys.ModeKeyClick(Panel::Fanuc0M, ModeKey::Edit);
    f.keys.KeyClick(Panel::Fanuc0M, "PRGRButton");
    EXPECT_EQ(f.Record(Panel::Fanuc0M).HelpContext, kHelpPrgrKey);
    EXPECT_EQ(f.Screen(Panel::Fanuc0M).DirectoryPage.back(), "O0007");
    f.Screen(Panel::Fanuc0M).Address = "O";
    // While a run goes on a 0 panel's cursor key rests.
    f.SetRunning(true);
    f.keys.KeyClick(Panel::Fanuc0M, "ArrowDown");
    EXPECT_EQ(f.Screen(Panel::Fanuc0M).Address, "O");
    f.SetRunning(false);
    f.keys.KeyClick(Panel::Fanuc0M, "ArrowDown");
    EXPECT_EQ(f.Model(Panel::Fanuc0M).ProgramList(), (Lines{"O0007 ;", "G00 X7. ;"}));
    EXPECT_FALSE(f.Screen(Panel::Fanuc0M).DirectoryListed);
    f.keys.KeyClick(Panel::Fanuc0M, "DelButton");
    EXPECT_EQ(f.Record(Panel::Fanuc0M).HelpContext, kHelpDeleteKey);
    // The 21i-M's DELETE names no help.
    const int before = f.Record(Panel::Fanuc21iM).HelpContext;
    f.keys.KeyClick(Panel::Fanuc21iM, "DelButton");
    EXPECT_EQ(f.Record(Panel::Fanuc21iM).HelpContext, before);
}

}  // namespace
}  // namespace trunovo::fanuc
