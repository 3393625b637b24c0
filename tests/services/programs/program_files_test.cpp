// The File menu's commands on the two editors, headless: scripted file
// dialogs, the panels' programs in records, and neighbours that record what
// they are asked, in order, together with the messages shown. Files are
// real files in a scratch students' folder.
#include "services/programs/program_files.h"

#include <gtest/gtest.h>

#include <QDirIterator>

#include <functional>
#include <set>

#include "app/editor/scripted_file_dialogs.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "services/programs/program_file_names.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_type_test_fixture.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::services {

using app::ScriptedFileDialogs;
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

// What the file commands read of a Fanuc panel, kept here as a record.
struct FanucPanelRecord {
    // Read for the 0M and 0T panels, where it decides whether Save first brings List into the
    // editor.
    bool Visible = false;
    std::string Name;
    Lines List;
};

// Adds the four Fanuc records to the base, which holds the Heidenhain one, so a single assignment
// of {} resets the state of all panels between cases.
struct TestPanelRecords : PanelProgramRecords {
    FanucPanelRecord Fanuc0M, Fanuc0T, Fanuc21iM, Fanuc21iT;
};

// The Fanuc panels' half on the records; OUTPUT/START puts the list into
// the editor as it stands (the panels' own join is theirs to test).
class FanucPanelsDouble final : public FanucPanelPrograms {
public:
    // Keeps references, so the records and the editor must outlive the double; a test changes the
    // records and the double sees it at once.
    FanucPanelsDouble(TestPanelRecords& records, shared::EditorLines& editor) : r_(records), editor_(editor) {}
    bool Fanuc0MVisible() const override { return r_.Fanuc0M.Visible; }
    void Fanuc0MOutputStart() override { editor_.SetLines(r_.Fanuc0M.List); }
    bool Fanuc0TVisible() const override { return r_.Fanuc0T.Visible; }
    void Fanuc0TOutputStart() override { editor_.SetLines(r_.Fanuc0T.List); }
    std::string FanucProgramName(ControlType control) const override { return Of(control).Name; }
    void SetFanucProgramName(ControlType control, const std::string& name) override { Of(control).Name = name; }
    Lines FanucProgramList(ControlType control) const override { return Of(control).List; }

private:
    // Returns a writable record from a const method, which C++ allows because r_ is a reference;
    // the getters and SetFanucProgramName can so share one lookup. A control that is not named
    // here falls to the 0M record.
    FanucPanelRecord& Of(ControlType control) const {
        switch (control) {
            case ControlType::FanucTurn1: return r_.Fanuc0T;
            case ControlType::Fanuc21iM: return r_.Fanuc21iM;
            case ControlType::Fanuc21iT: return r_.Fanuc21iT;
            default: return r_.Fanuc0M;
        }
    }
    TestPanelRecords& r_;
    shared::EditorLines& editor_;
};

// Every neighbour call and every message, in the order they came.
class Recorder final : public ProgramFileNeighbours, public shared::Messenger {
public:
    // The messages go in with the prefix "message ", which lets a test pick them out or check them
    // against the other calls around them.
    std::vector<std::string> Calls;
    // With WriteDown true a load does not press the button; a test clears it to see the press
    // recorded.
    bool WriteDown = true, Flipped = false, LessonVisible = false, Printers = true;
    int PlanHeight = 245;
    // Writes the billet settings and tooling files as the program's
    // SaveMachineSettings does (it also writes the machine's own files).
    shared::MachineTypeContext* Machine = nullptr;

    void ShowMessagePaused(const std::string& text) override { Calls.push_back("message " + text); }

    void ClearPartZoom() override { Calls.push_back("clear part zoom"); }
    void StopJogTimer() override { Calls.push_back("stop jog timer"); }
    void StopRunTimers() override { Calls.push_back("stop run timers"); }
    void EditButtonClick() override { Calls.push_back("edit"); }
    void TopLineClick() override { Calls.push_back("top line"); }
    bool WriteButtonDown() const override { return WriteDown; }
    void WriteButtonClick() override { Calls.push_back("write button"); }
    void ResetViewsForLoad() override { Calls.push_back("reset views"); }
    bool GraphicsFlipped() const override { return Flipped; }
    // Records just the first line, or nothing after the word for an empty program, which is enough
    // to tell which program was passed.
    void ReadHeaderDirectives(const Lines& program) override {
        Calls.push_back("directives " + (program.empty() ? std::string() : program.front()));
    }
    void SetCurrentToolRow(int row) override { Calls.push_back("tool row " + std::to_string(row)); }
    void SelectLibraryItem(int index) override { Calls.push_back("library " + std::to_string(index)); }
    void ShowCurrentLine(int line) override { Calls.push_back("show line " + std::to_string(line)); }
    void LoadBilletSettings(const std::string& path) override { Calls.push_back("billet " + path); }
    void ReadToolingFile(const std::string& path) override { Calls.push_back("tooling " + path); }
    int PlanBilletHeight() const override { return PlanHeight; }
    void SetDepthRise(int rise) override { Calls.push_back("depth rise " + std::to_string(rise)); }
    void NewBillet1Click() override { Calls.push_back("new billet"); }
    void SingleEditLayout() override { Calls.push_back("single edit"); }
    void FullScreenLayout() override { Calls.push_back("full screen"); }
    void RestoreEditorFont() override { Calls.push_back("font"); }
    void ShowEditorTitle(const std::string& title) override { Calls.push_back("title " + title); }
    void ShowActiveEditor() override { Calls.push_back("colours"); }
    void SaveMachineSettings(const std::string& path) override {
        Calls.push_back("settings " + path);
        // With Machine set, real .set and .tlg files appear beside the program, so tests can look
        // for them on disk as well as in Calls.
        if (Machine) {
            shared::WriteBilletSettingsFile(path, *Machine);
            shared::WriteToolingFile(path, *Machine);
        }
    }
    bool LessonHelpVisible() const override { return LessonVisible; }
    void PrintLesson() override { Calls.push_back("print lesson"); }
    void ShowPrintWindow() override { Calls.push_back("print window"); }
    bool PrintersAvailable() const override { return Printers; }
    void ShowPrinterSetup() override { Calls.push_back("printer set-up"); }

    // Compares the whole text, arguments included, so billet without its path would not be found.
    bool Called(const std::string& call) const { return std::find(Calls.begin(), Calls.end(), call) != Calls.end(); }
};

class ProgramFilesTest : public ::testing::Test {
protected:
    // Joins the doubles before the first command runs: the Fanuc half goes into Panels, and the
    // recorder gets the context it writes settings from.
    ProgramFilesTest() {
        Panels.UseFanucPanels(&Fanuc);
        M.Control.Checked = ControlType::FanucMill1;
        N.Machine = &M.Context;
        UseControl(ControlType::FanucMill1);
        // The placeholder file makes the folder exist, so dialogs can start there and files be
        // written into it.
        M.Dir.WriteBytes("CncFiles/Fanuc0M/.keep", "");
    }

    // The checked control and the dialog settings have to change together, since the commands take
    // the program from one and the extension and folder from the other. The settings are for
    // metric units and without Euromac.
    void UseControl(ControlType type) {
        M.Control.Checked = type;
        Files.UseDialogSettings(ProgramDialogSettingsFor(type, true, M.Dir.Path(), false));
    }
    std::string Path(const std::string& relative) const { return M.Dir.File(relative); }
    std::string Write(const std::string& relative, const std::string& bytes) {
        M.Dir.WriteBytes(relative, bytes);
        return Path(relative);
    }
    std::string Read(const std::string& relative) const { return M.Dir.ReadBytes(relative); }
    // Queues the answer for the next dialog, so it must come before the command that opens one.
    // Filter 2, counted from 1, is the Fanuc Mill entry.
    void Choose(const std::string& path, int filter = 2) { Dialogs.Answers.push_back(FileDialogChoice{path, filter}); }
    void Cancel() { Dialogs.Answers.push_back(std::nullopt); }
    // Takes the text from the message table, so expectations name a message by number and do not
    // depend on its wording.
    std::string Message(int number, const std::string& appended = {}) const {
        return "message " + M.Messages.Text(number) + appended;
    }
    // The calls from the first one that starts with the text on.
    Lines CallsFrom(const std::string& start) const {
        // rfind with position 0 matches only at the start of the text. When no call fits, the
        // iterator is the end and the result is empty.
        auto it = std::find_if(N.Calls.begin(), N.Calls.end(),
                               [&](const std::string& c) { return c.rfind(start, 0) == 0; });
        return Lines(it, N.Calls.end());
    }
    // Every file below the folder, relative to the students' folder.
    std::set<std::string> FilesBelow(const std::string& relative) const {
        std::set<std::string> out;
        QDirIterator it(QString::fromStdString(Path(relative)), QDir::Files | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) out.insert(it.next().toStdString().substr(M.Dir.Path().size() + 1));
        return out;
    }

    shared::MachineTypeFixture M;
    AppState App;
    ProgramFileState State;
    interpreter::HostSwitches Switches;
    // Starts away from 0, so a load that resets it can be told from one that leaves it alone.
    int CurrentLine = 7;
    shared::RunLines ProgramLines;
    shared::PlainEditorLines Main, Second;
    ScriptedFileDialogs Dialogs;
    TestPanelRecords Records;
    // Shares Records and Main with Panels, so both halves see the same panel programs and write to
    // the main editor.
    FanucPanelsDouble Fanuc{Records, Main};
    RecordedPanelPrograms Panels{Records, Main};
    Recorder N;
    platform::ScriptedResponder Boxes;
    // Declared last because it is built on the members above, which must exist first. N is passed
    // twice, as the neighbours and as the messenger, which puts calls and messages into one list.
    ProgramFiles Files{{App, State, Switches, M.Control, M.Config, CurrentLine, ProgramLines, Main, Second, Dialogs,
                        Panels, N, Boxes, N, M.Messages}};
};

TEST_F(ProgramFilesTest, NewNamesAnUntitledProgramAndEmptiesOnlyTheActiveEditor) {
    Main.SetLines({"G00 X0"});
    Main.SetModified(true);
    // Mode 2 is not EDIT, which is 0 further down, so New presses the key and "edit" is recorded.
    App.MachineMode = 2;
    // No to message 270 lets the command go on, here and in the load tests.
    Boxes.QueueYesNo(false);
    EXPECT_TRUE(Files.NewCncProgram1Click());
    EXPECT_EQ(App.ProgramFileName, "Untitled.fnm  ");
    EXPECT_EQ(State.EditorTitle, "Untitled.fnm     ");
    EXPECT_EQ(Boxes.Texts(), Lines{M.Messages.Text(270)});
    // The order counts here: the timers stop before EDIT is pressed and the new title appears.
    EXPECT_EQ(N.Calls, (Lines{"clear part zoom", "stop jog timer", "stop run timers", "edit", "title Untitled.fnm     ",
                              "top line"}));
    EXPECT_EQ(Main.LineCount(), 0);
    EXPECT_FALSE(Main.Modified());

    // In EDIT mode the key is left alone; the second editor is emptied when
    // it is the active one, and an unmodified program is not asked about.
    N.Calls.clear();
    Main.SetLines({"KEEP"});
    Second.SetLines({"POST"});
    UseControl(ControlType::FanucTurn1);
    Files.CncEdit2Enter();
    App.MachineMode = 0;
    EXPECT_TRUE(Files.NewCncProgram1Click());
    EXPECT_EQ(App.ProgramFileName, "Untitled.fnl  ");
    EXPECT_FALSE(N.Called("edit"));
    EXPECT_EQ(Boxes.Texts().size(), 1u);
    EXPECT_EQ(Main.Lines(), Lines{"KEEP"});
    EXPECT_EQ(Second.LineCount(), 0);
}

TEST_F(ProgramFilesTest, NewThenSaveAsksForANameInsteadOfOverwritingTheLoadedProgram) {
    const std::string loaded = Write("CncFiles/Fanuc0M/loaded.fnm", "O0001\r\nG00 X1\r\n");
    Choose(loaded);
    ASSERT_TRUE(Files.LoadCncProgram1Click());
    // The load sets the name a plain Save writes to; New has to drop it, or the next Save would
    // put the new text over loaded.fnm.
    ASSERT_EQ(State.SaveFileName, loaded);

    Files.NewCncProgram1Click();
    Main.SetLines({"G01 X5"});
    Main.SetModified(true);
    Cancel();
    EXPECT_FALSE(Files.SaveCncProgram1Click());
    ASSERT_EQ(Dialogs.Requests.back().Kind, FileDialogKind::SaveProgram);
    // The name is offered without the extension and the two blanks that App.ProgramFileName
    // carries.
    EXPECT_EQ(Dialogs.Requests.back().FileName, "Untitled");
    EXPECT_EQ(Dialogs.Requests.back().InitialFolder, Path("CncFiles/Fanuc0M"));
    EXPECT_EQ(Read("CncFiles/Fanuc0M/loaded.fnm"), "O0001\r\nG00 X1\r\n");
    EXPECT_TRUE(Main.Modified());

    // Given a name, the new program goes there with the control's extension,
    // and the next Save writes there without asking again.
    Choose(Path("CncFiles/Fanuc0M/second"));
    EXPECT_TRUE(Files.SaveCncProgram1Click());
    EXPECT_EQ(Read("CncFiles/Fanuc0M/second.fnm"), "G01 X5\r\n");
    EXPECT_EQ(App.ProgramFileName, Path("CncFiles/Fanuc0M/second.fnm"));
    EXPECT_EQ(State.EditorTitle, "second.fnm   ");
    EXPECT_FALSE(Main.Modified());
    Main.SetLines({"G01 X6"});
    const std::size_t dialogs = Dialogs.Requests.size();
    EXPECT_TRUE(Files.SaveCncProgram1Click());
    EXPECT_EQ(Dialogs.Requests.size(), dialogs);
    EXPECT_EQ(Read("CncFiles/Fanuc0M/second.fnm"), "G01 X6\r\n");
    EXPECT_EQ(Read("CncFiles/Fanuc0M/loaded.fnm"), "O0001\r\nG00 X1\r\n");
}

TEST_F(ProgramFilesTest, AForgottenProgramFileIsNotWrittenOverAndTheFolderFollowsTheUnits) {
    // The settings' units switch empties the editor and forgets the file.
    const std::string loaded = Write("CncFiles/Fanuc0M/loaded.fnm", "O0001\r\n");
    Choose(loaded);
    ASSERT_TRUE(Files.LoadCncProgram1Click());
    Files.ForgetProgramFileName();
    EXPECT_EQ(Switches.OpenProgramFile, "");
    // Saving now must not write an empty program over the file that was loaded before.
    Main.SetLines({});
    EXPECT_FALSE(Files.SaveCncProgram1Click());
    EXPECT_EQ(Read("CncFiles/Fanuc0M/loaded.fnm"), "O0001\r\n");

    M.Dir.WriteBytes("CncFiles/Inches/Fanuc0M/.keep", "");
    // Puts a name back so that the clearing by UseProgramFolder can be seen; a name from the
    // metric folder must not lead the next dialog back there.
    Switches.OpenProgramFile = loaded;
    Files.UseProgramFolder(ProgramDialogSettingsFor(ControlType::FanucMill1, false, M.Dir.Path(), false).ProgramFolder,
                           false);
    EXPECT_EQ(Switches.OpenProgramFile, "");
    Cancel();
    Files.LoadCncProgram1Click();
    // False for metric gives the inches folder, found on disk as CncFiles/Inches/Fanuc0M.
    EXPECT_EQ(Dialogs.Requests.back().InitialFolder, Path("CncFiles/Inches/Fanuc0M"));
}

TEST_F(ProgramFilesTest, SaveAddsTheExtensionWhenTheFileNameHasNoDot) {
    struct Case {
        const char* name;
        const char* written;
    };
    M.Dir.WriteBytes("parts.v2/.keep", "");
    for (const Case c : {Case{"prog", "prog.fnm"}, Case{"parts.v2/prog", "parts.v2/prog.fnm"},
                         Case{"x.txt", "x.txt"}}) {
        SCOPED_TRACE(c.name);
        N.Calls.clear();
        // The name inside the text makes each case's file different, so the read below cannot be
        // satisfied by another case's file.
        Main.SetLines({"O0001", std::string("(") + c.name + ")"});
        Main.SetModified(true);
        // With a name set, Save goes straight to writing, which is why no dialog answer is queued.
        State.SaveFileName = Path(c.name);
        EXPECT_TRUE(Files.SaveCncProgram1Click());
        EXPECT_EQ(Read(c.written), std::string("O0001\r\n(") + c.name + ")\r\n");
        EXPECT_EQ(App.ProgramFileName, Path(c.written));
        EXPECT_EQ(State.SaveFileName, Path(c.written));
        EXPECT_FALSE(Main.Modified());
        // The settings come after the program and get the completed name, so prog gives prog.fnm
        // and beside it prog.set and prog.tlg.
        EXPECT_EQ(N.Calls.back(), "settings " + Path(c.written));
        EXPECT_TRUE(Boxes.Texts().empty());
    }
    // The settings beside the program take its base name.
    EXPECT_FALSE(Read("parts.v2/prog.set").empty());
    EXPECT_FALSE(Read("parts.v2/prog.tlg").empty());
}

TEST_F(ProgramFilesTest, SaveWritesTheMainEditorAndSaveAsAndSaveFileTheActiveOne) {
    Main.SetLines({"MAIN"});
    Second.SetLines({"SECOND"});
    Main.SetModified(true);
    Second.SetModified(true);
    // From here the second editor is active, yet the plain Save below still writes MAIN, because
    // it belongs to the program and not to the focus.
    Files.CncEdit2Enter();

    State.SaveFileName = Path("a.fnm");
    EXPECT_TRUE(Files.SaveCncProgram1Click());
    EXPECT_EQ(Read("a.fnm"), "MAIN\r\n");

    Choose(Path("b.fnm"));
    EXPECT_TRUE(Files.SaveAs1Click());
    EXPECT_EQ(Read("b.fnm"), "SECOND\r\n");
    EXPECT_FALSE(Second.Modified());
    // The program's name stays with the main editor's text.
    EXPECT_EQ(App.ProgramFileName, Path("a.fnm"));
    EXPECT_EQ(State.SaveFileName, Path("a.fnm"));

    Choose(Path("c.set"), 1);
    EXPECT_TRUE(Files.SaveFile1Click());
    EXPECT_EQ(Read("c.set"), "SECOND\r\n");
    EXPECT_EQ(Dialogs.Requests.back().Kind, FileDialogKind::SaveTextFile);
    EXPECT_EQ(Dialogs.Requests.back().Filters.size(), 10u);

    // With the main editor active, Save As also renames the program: its name, the title and the
    // filter chosen, 11, are taken over.
    Files.CncEDit1Enter();
    Main.SetModified(true);
    Choose(Path("d.fnm"), 11);
    EXPECT_TRUE(Files.SaveAs1Click());
    EXPECT_EQ(Read("d.fnm"), "MAIN\r\n");
    EXPECT_EQ(App.ProgramFileName, Path("d.fnm"));
    EXPECT_EQ(State.EditorTitle, "d.fnm   ");
    EXPECT_EQ(Switches.OpenProgramFile, Path("d.fnm"));
    EXPECT_EQ(State.OpenFilterIndex, 11);
    EXPECT_FALSE(Main.Modified());
    EXPECT_EQ(N.Calls.back(), "settings " + Path("d.fnm"));
}

TEST_F(ProgramFilesTest, SaveAsAndSaveFileAskBeforeOverwriting) {
    Write("old.fnm", "OLD\r\n");
    Main.SetLines({"NEW"});
    const std::string question = TextWithName(M.Messages.Text(504), Path("old.fnm"));
    ASSERT_NE(question.find(Path("old.fnm")), std::string::npos);

    // The two lambdas have different types, so std::function lets one list hold them and both
    // commands run through the same steps.
    for (const auto& command : {std::function<bool()>([&] { return Files.SaveAs1Click(); }),
                                std::function<bool()>([&] { return Files.SaveFile1Click(); })}) {
        // Drops the questions of the command before, so the count of two below is this command's
        // own.
        Boxes.Clear();
        // The previous round ended with NEW in the file; the old text has to be back for No to
        // prove anything.
        Write("old.fnm", "OLD\r\n");
        Choose(Path("old.fnm"));
        Boxes.QueueYesNo(false);
        EXPECT_FALSE(command());
        EXPECT_EQ(Read("old.fnm"), "OLD\r\n");
        Choose(Path("old.fnm"));
        Boxes.QueueYesNo(true);
        EXPECT_TRUE(command());
        EXPECT_EQ(Read("old.fnm"), "NEW\r\n");
        EXPECT_EQ(Boxes.Texts(), (Lines{question, question}));
    }
}

TEST_F(ProgramFilesTest, LoadTakesTheFileIntoTheEditorOfThePaneAndTheRunsCopyAlways) {
    struct Case {
        int active;
        bool panel;
        // True when the main editor is active or a panel is shown: a panel sends the program to
        // the main editor even when the second one has the focus.
        bool intoMain;
    };
    const std::string path = Write("CncFiles/Fanuc0M/part.fnm", "[BILLET X100 Y50 Z20]\r\nG00 X0\r\n");
    const Lines file{"[BILLET X100 Y50 Z20]", "G00 X0"};
    for (const Case c : {Case{0, false, true}, Case{1, false, false}, Case{1, true, true}}) {
        SCOPED_TRACE(c.active * 10 + c.panel);
        N.Calls.clear();
        Main.SetLines({"MAIN"});
        Second.SetLines({"SECOND"});
        c.active == 0 ? Files.CncEDit1Enter() : Files.CncEdit2Enter();
        Switches.ShowMdiPanel1 = c.panel;
        // A marker that should survive when the file goes to the second editor, whose text does
        // not name the program.
        App.ProgramFileName = "before";
        Choose(path);
        ASSERT_TRUE(Files.LoadCncProgram1Click());
        EXPECT_EQ(Main.Lines(), c.intoMain ? file : Lines{"MAIN"});
        EXPECT_EQ(Second.Lines(), c.intoMain ? Lines{"SECOND"} : file);
        // The run works from its own copy, so it gets the file whichever editor shows it, and the
        // current line goes back to 0 with it.
        EXPECT_EQ(ProgramLines, file);
        EXPECT_EQ(CurrentLine, 0);
        EXPECT_TRUE(N.Called("directives [BILLET X100 Y50 Z20]"));
        EXPECT_TRUE(N.Called("billet " + path));
        EXPECT_TRUE(N.Called("tooling " + path));
        EXPECT_EQ(App.ProgramFileName, c.intoMain ? path : "before");
    }
}

TEST_F(ProgramFilesTest, LoadRunsItsStepsInOrder) {
    const std::string path = Write("CncFiles/Fanuc0M/part.fnm", "O0002\r\nG00 X0\r\nM30\r\n");
    // With the button up the load has to press it, before the views are reset.
    N.WriteDown = false;
    Main.SetModified(true);
    Boxes.QueueYesNo(false);
    // Picks filter 11 in a dialog that opened with 2; the choice is kept in OpenFilterIndex.
    Choose(path, 11);
    ASSERT_TRUE(Files.LoadCncProgram1Click());
    // Tool row, library item and current line go back before the billet and tooling files are
    // read, and the new billet is asked for after these. The font is restored last, even for a
    // load that fails.
    EXPECT_EQ(N.Calls, (Lines{"write button", "reset views", "title part.fnm   ", "directives O0002",
                              "tool row 1", "library 1", "show line 0", "billet " + path, "tooling " + path,
                              "depth rise 220", "new billet", "font"}));
    EXPECT_EQ(Boxes.Texts(), Lines{M.Messages.Text(270)});
    const FileDialogRequest& asked = Dialogs.Requests.front();
    EXPECT_EQ(asked.Kind, FileDialogKind::OpenProgram);
    EXPECT_EQ(asked.InitialFolder, Path("CncFiles/Fanuc0M"));
    EXPECT_EQ(asked.FilterIndex, 2);
    EXPECT_EQ(asked.DefaultExtension, ".fnm");
    ASSERT_EQ(asked.Filters.size(), 11u);
    EXPECT_EQ(asked.Filters[1].Label, "Fanuc Mill(*.Fnm)");
    EXPECT_EQ(Switches.OpenProgramFile, path);
    EXPECT_EQ(State.OpenFilterIndex, 11);
    EXPECT_EQ(State.SaveFileName, path);
    EXPECT_FALSE(Main.Modified());

    // Flipped graphics keep their billet.
    N.Calls.clear();
    N.Flipped = true;
    Choose(path);
    ASSERT_TRUE(Files.LoadCncProgram1Click());
    EXPECT_FALSE(N.Called("new billet"));
}

TEST_F(ProgramFilesTest, LoadWithAPanelShownTellsHowToReadTheProgramIn) {
    const std::string path = Write("CncFiles/Fanuc0M/part.fnm", "O0002\r\n");
    Switches.ShowMdiPanel1 = true;
    for (const bool heidenhain : {false, true}) {
        N.Calls.clear();
        Records.Heidenhain.Visible = heidenhain;
        Choose(path);
        ASSERT_TRUE(Files.LoadCncProgram1Click());
        // The list is cut from the layout change on. The single-editor layout stands while the
        // message is shown, and the full screen comes back after it; 193 is for a visible
        // Heidenhain panel, 192 for the other case.
        EXPECT_EQ(CallsFrom("single edit"),
                  (Lines{"single edit", Message(heidenhain ? 193 : 192), "full screen", "font"}));
    }
}

TEST_F(ProgramFilesTest, LoadIsRefusedInParameterModeAndWhileRunning) {
    struct Case {
        bool parameterMode;
        bool running;
        int message;
    };
    // When both hold, 127 is shown alone, so parameter mode is looked at first.
    for (const Case c : {Case{true, false, 127}, Case{false, true, 142}, Case{true, true, 127}}) {
        N.Calls.clear();
        Switches.ParameterMode = c.parameterMode;
        App.ProgramRunning = c.running;
        EXPECT_FALSE(Files.LoadCncProgram1Click());
        EXPECT_EQ(N.Calls, Lines{Message(c.message)});
    }
    // A refusal comes before the dialog opens, so no answer had to be queued.
    EXPECT_TRUE(Dialogs.Requests.empty());
}

TEST_F(ProgramFilesTest, ACancelledOrFailedLoadKeepsTheProgramAndItsModifiedFlag) {
    Main.SetLines({"TYPED"});
    Main.SetModified(true);
    App.ProgramFileName = Path("mine.fnm");

    Cancel();
    EXPECT_FALSE(Files.LoadCncProgram1Click());
    Choose(Path("CncFiles/Fanuc0M/missing.fnm"));
    // The missing file is found out after the choice, so unlike Cancel it gives message 154, with
    // the path after a blank.
    EXPECT_FALSE(Files.LoadCncProgram1Click());
    // The dialog remembers the name it was given.
    EXPECT_EQ(Switches.OpenProgramFile, Path("CncFiles/Fanuc0M/missing.fnm"));

    EXPECT_EQ(Main.Lines(), Lines{"TYPED"});
    EXPECT_TRUE(Main.Modified());
    EXPECT_EQ(App.ProgramFileName, Path("mine.fnm"));
    // A name that names no file is reported (it used to close the dialog
    // without a word).
    EXPECT_EQ(N.Calls, (Lines{"reset views", "font", "reset views",
                              Message(154, " " + Path("CncFiles/Fanuc0M/missing.fnm")), "font"}));
    // Message 270 is not asked, although the editor is modified: the question waits until the file
    // has been read.
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(ProgramFilesTest, AFailedWriteReportsThePathAndKeepsTheModifiedFlag) {
    // A folder that is a file cannot be written into, whoever runs the test.
    Write("blocker", "x");
    const std::string target = Path("blocker/prog.fnm");
    Main.SetLines({"TYPED"});
    Main.SetModified(true);
    App.ProgramFileName = Path("mine.fnm");

    // Save goes through the remembered name and Save As through a dialog, but both end in message
    // 732 with the same path.
    State.SaveFileName = target;
    EXPECT_FALSE(Files.SaveCncProgram1Click());
    Choose(target);
    EXPECT_FALSE(Files.SaveAs1Click());
    // No settings call stands here: a program that was not written gets no settings files either.
    EXPECT_EQ(N.Calls, (Lines{Message(732, "  " + target), Message(732, "  " + target)}));
    EXPECT_TRUE(Main.Modified());
    EXPECT_EQ(App.ProgramFileName, Path("mine.fnm"));
}

TEST_F(ProgramFilesTest, LoadReadsAnyLineEndsAndBytes) {
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // A closing line end adds no empty line, so G01 is the last line with or without it. Bytes
    // that are not UTF-8 are taken as Latin-1, and an empty file gives no lines rather than one
    // empty one.
    const Case cases[] = {
        {"crlf", "G00\r\nG01\r\n", {"G00", "G01"}},
        {"lf", "G00\nG01", {"G00", "G01"}},
        {"latin1", "(caf\xE9)\r\n\xFF\xFE", {"(caf\xE9)", "\xFF\xFE"}},
        {"utf8", "\xEF\xBB\xBF(caf\xC3\xA9)\n", {"(caf\xE9)"}},
        {"empty", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Choose(Write(std::string("CncFiles/Fanuc0M/") + c.name + ".fnm", c.bytes));
        ASSERT_TRUE(Files.LoadCncProgram1Click());
        EXPECT_EQ(Main.Lines(), c.lines);
        EXPECT_EQ(ProgramLines, c.lines);
    }
}

// A file with a line far longer than any block is no program: it is
// refused with a message naming it and the line, before the question about
// the program in the editor, which stays. A line at the limit loads.
TEST_F(ProgramFilesTest, AFileWithALineFarLongerThanAnyBlockIsRefused) {
    Main.SetLines({"TYPED"});
    Main.SetModified(true);
    const std::string atLimit(4096, 'X');
    const std::string over = "O0001\r\nG00 X1\r\n(" + std::string(4096, 'A') + "\r\nM30\r\n";
    const std::string refused = Write("CncFiles/Fanuc0M/dump.fnm", over);
    Choose(refused);
    EXPECT_FALSE(Files.LoadCncProgram1Click());
    EXPECT_EQ(Main.Lines(), Lines{"TYPED"});
    EXPECT_TRUE(Main.Modified());
    EXPECT_TRUE(Boxes.Texts().empty());
    // The line number in the message counts from 1, and the font is restored after the refusal
    // too.
    EXPECT_EQ(CallsFrom("message"), (Lines{Message(823, "  " + refused + "  (line 3)"), "font"}));

    Choose(Write("CncFiles/Fanuc0M/long.fnm", "O0001\n" + atLimit + "\n"));
    // The editor is still modified after the refusal, so this load does ask message 270.
    Boxes.QueueYesNo(false);
    ASSERT_TRUE(Files.LoadCncProgram1Click());
    EXPECT_EQ(Main.Lines(), (Lines{"O0001", atLimit}));
}

TEST_F(ProgramFilesTest, EditFileLoadsATextFileAndHandsItsNameToSaveFile) {
    // A name that is not there: message 154, a blank and the path.
    Choose(Path("gone.set"), 4);
    EXPECT_FALSE(Files.EditFile1Click());
    EXPECT_EQ(N.Calls, Lines{Message(154, " " + Path("gone.set"))});
    EXPECT_EQ(Dialogs.Requests.back().Kind, FileDialogKind::OpenTextFile);
    EXPECT_EQ(Dialogs.Requests.back().Filters.size(), 11u);
    EXPECT_EQ(State.SaveTextFileName, "");

    const std::string set = Write("Milling.set", "Billet Length =100\r\n");
    Files.CncEdit2Enter();
    Second.SetModified(true);
    Choose(set, 1);
    EXPECT_TRUE(Files.EditFile1Click());
    EXPECT_EQ(Second.Lines(), Lines{"Billet Length =100"});
    // The flag stays as it was, unlike after a program load, which clears it.
    EXPECT_TRUE(Second.Modified());
    EXPECT_EQ(State.SaveTextFileName, set);

    // Also after a cancelled dialog, Save File starts from Edit File's name.
    State.SaveTextFileName = "other";
    Cancel();
    EXPECT_FALSE(Files.EditFile1Click());
    EXPECT_EQ(State.SaveTextFileName, set);
    EXPECT_EQ(State.SaveTextFilterIndex, 1);
    Cancel();
    EXPECT_FALSE(Files.SaveFile1Click());
    EXPECT_EQ(Dialogs.Requests.back().FileName, set);
}

TEST_F(ProgramFilesTest, LoadDemoCncLoadsWithoutADialog) {
    Switches.OpenProgramFile = "chosen before";
    EXPECT_FALSE(Files.LoadDemoCnc(Path("Heid155/none.HEI")));
    EXPECT_TRUE(N.Calls.empty());
    // The demo's name stays behind when its file is missing, whereas after a successful load the
    // earlier name is back, as the end of the loop shows.
    EXPECT_EQ(Switches.OpenProgramFile, Path("Heid155/none.HEI"));

    const std::string path = Write("Heid155/12.HEI", "0 BEGIN PGM 12 MM\r\n1 END PGM 12 MM\r\n");
    for (const bool panel : {false, true}) {
        N.Calls.clear();
        Switches.OpenProgramFile = "chosen before";
        Switches.ShowMdiPanel1 = panel;
        // 5 tells the two cases apart: without a panel the line goes to 0, with one it is left
        // alone.
        CurrentLine = 5;
        Main.SetModified(true);
        EXPECT_TRUE(Files.LoadDemoCnc(path));
        EXPECT_EQ(Main.Lines(), (Lines{"0 BEGIN PGM 12 MM", "1 END PGM 12 MM"}));
        EXPECT_FALSE(Main.Modified());
        EXPECT_EQ(App.ProgramFileName, path);
        EXPECT_EQ(CurrentLine, panel ? 5 : 0);
        Lines expected{"title 12.HEI   ", "billet " + path, "tooling " + path, "new billet"};
        // The line display follows right after the title, and is left out while a panel is shown.
        if (!panel) expected.insert(expected.begin() + 1, "show line 0");
        EXPECT_EQ(N.Calls, expected);
        EXPECT_EQ(Switches.OpenProgramFile, "chosen before");
    }
}

struct StoreCase {
    const char* name;
    ControlType control;
    bool panel;
    // Fills the panels' records for the case, after they have been emptied.
    std::function<void(TestPanelRecords&)> setUp;
    const char* folder;
    // The files expected below folder, as paths from the students' folder; an empty set means that
    // nothing may be written.
    std::set<std::string> files;
    // Numbers of the messages in order, with the text appended to them. The last one tells the
    // outcome: 62 for a stored program.
    std::vector<std::pair<int, std::string>> messages;
    Lines program;
};

TEST_F(ProgramFilesTest, StoreMemoryWritesTheControlsProgramAndSettings) {
    const Lines grid{"0 BEGIN PGM 0 MM", "1 END PGM 0 MM"};
    const Lines fanuc{"O0000 ;", "G00 X0 ;"};
    const auto withSettings = [](const std::string& folder, std::initializer_list<const char*> names) {
        std::set<std::string> out;
        for (const char* n : names) out.insert(folder + "/" + n);
        return out;
    };
    // A program without a name gets a default: 00000 for the 155, 1111 for ISO and O0000 for the
    // 0M. The 145 gets no program file of its own, just Memory.Clt and the settings of that name.
    const StoreCase cases[] = {
        {"155 without number", ControlType::HeidenHain155, true,
         [&](TestPanelRecords& r) { r.Heidenhain.GridLines = grid; }, "Heid155",
         withSettings("Heid155", {"00000.HEI", "Memory.Clt", "00000.set", "00000.tlg", "Memory.set", "Memory.tlg"}),
         {{62, ""}}, grid},
        {"145", ControlType::Heidenhain145, true, [&](TestPanelRecords& r) { r.Heidenhain.GridLines = grid; },
         "Heid145", withSettings("Heid145", {"Memory.Clt", "Memory.set", "Memory.tlg"}), {{62, ""}}, grid},
        {"ISO without number", ControlType::HeidenHainISO1, true,
         [](TestPanelRecords& r) { r.Heidenhain.IsoList = {"%", "N10 G00 X0"}; }, "Heidis0",
         withSettings("Heidis0", {"1111.ISO", "Memory.Clt", "1111.set", "1111.tlg", "Memory.set", "Memory.tlg"}),
         {{62, ""}}, {"%", "N10 G00 X0"}},
        {"ISO numbered by its program", ControlType::HeidenHainISO1, true,
         [](TestPanelRecords& r) {
             // 12% is refused with 148 but does not end the command: the digits in %1234, the
             // list's first line, name the file instead.
             r.Heidenhain.ProgramNumber = "12%";
             r.Heidenhain.IsoList = {"%1234 G71", "N10 G00 X0"};
         },
         "Heidis0",
         withSettings("Heidis0", {"1234.ISO", "Memory.Clt", "1234.set", "1234.tlg", "Memory.set", "Memory.tlg"}),
         {{148, "12%"}, {62, ""}}, {"%1234 G71", "N10 G00 X0"}},
        {"0M without name", ControlType::FanucMill1, true, [&](TestPanelRecords& r) { r.Fanuc0M.List = fanuc; },
         "Fanuc0M",
         withSettings("Fanuc0M", {"O0000.FNM", "Memory.Clt", "O0000.set", "O0000.tlg", "Memory.set", "Memory.tlg"}),
         {{62, ""}}, fanuc},
        {"21i-T", ControlType::Fanuc21iT, true,
         [&](TestPanelRecords& r) {
             // A usable name is taken as it is, and the turning control gives it .FNL where the
             // mill gives .FNM.
             r.Fanuc21iT.Name = "O0042";
             r.Fanuc21iT.List = fanuc;
         },
         "Fanuc21IT",
         withSettings("Fanuc21IT", {"O0042.FNL", "Memory.Clt", "O0042.set", "O0042.tlg", "Memory.set", "Memory.tlg"}),
         {{62, ""}}, fanuc},
        {"no panel", ControlType::HeidenHain155, false, [](TestPanelRecords&) {}, "Heid155", {}, {{63, ""}}},
        {"a control without a panel", ControlType::EmcoTurn242, true, [](TestPanelRecords&) {}, "EmcoTurn 242",
         {}, {{63, ""}}},
        {"a name with a path in it", ControlType::FanucMill1, true,
         [&](TestPanelRecords& r) {
             // Joined to the memory folder this would lead out of it, so the command stops at 148
             // and writes nothing.
             r.Fanuc0M.Name = "../O1";
             r.Fanuc0M.List = fanuc;
         },
         "Fanuc0M", {}, {{148, "../O1"}}},
        {"a number with a separator", ControlType::HeidenHain355, true,
         [](TestPanelRecords& r) { r.Heidenhain.ProgramNumber = "1\\2"; }, "Heid355", {}, {{148, "1\\2"}}},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Its folder alone is used; the control, the messages and the configuration are still
        // those of M.
        shared::MachineTypeFixture fresh;
        // Each case in a students' folder of its own with the memory folders.
        M.Config.CncDir = fresh.Dir.Path();
        for (const char* folder : {"Heid145", "Heid155", "Heid355", "Heidis0", "Fanuc0M", "Fanuc21IT", "EmcoTurn 242"})
            fresh.Dir.WriteBytes(std::string(folder) + "/.keep", "");
        N.Calls.clear();
        // Without this a name or list from the case before would reach this one.
        Records = {};
        Main.SetLines({"EDITOR"});
        c.setUp(Records);
        Switches.ShowMdiPanel1 = c.panel;
        M.Control.Checked = c.control;
        // Has to follow the new folder; UseControl would point the settings at M's own.
        Files.UseDialogSettings(ProgramDialogSettingsFor(c.control, true, fresh.Dir.Path(), false));

        EXPECT_EQ(Files.StoreMemory1Click(), c.messages.back().first == 62);
        std::set<std::string> written;
        // Hidden files are left out, which on Unix keeps the .keep placeholders from counting as
        // written.
        QDirIterator it(QString::fromStdString(fresh.Dir.File(c.folder)), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) written.insert(it.next().toStdString().substr(fresh.Dir.Path().size() + 1));
        EXPECT_EQ(written, c.files);
        Lines shown;
        for (const std::string& call : N.Calls)
            if (call.rfind("message ", 0) == 0) shown.push_back(call);
        Lines expected;
        for (const auto& [number, appended] : c.messages) expected.push_back(Message(number, appended));
        EXPECT_EQ(shown, expected);
        // The program file and the memory hold the control's program.
        for (const std::string& file : c.files)
            if (!file.ends_with(".set") && !file.ends_with(".tlg"))
                EXPECT_EQ(platform::ReadTextLines(fresh.Dir.File(file)), c.program) << file;
    }
}
TEST_F(ProgramFilesTest, StoreMemoryKeepsTheDefaultsItGave) {
    M.Dir.WriteBytes("Heid155/.keep", "");
    M.Dir.WriteBytes("Fanuc0M/.keep", "");
    Switches.ShowMdiPanel1 = true;
    UseControl(ControlType::HeidenHain155);
    Records.Heidenhain.GridLines = {"0 BEGIN PGM 0 MM"};
    ASSERT_TRUE(Files.StoreMemory1Click());
    // The default goes back into the panel, so panel and file agree on the number.
    EXPECT_EQ(Records.Heidenhain.ProgramNumber, "00000");
    EXPECT_EQ(Main.Lines(), Records.Heidenhain.GridLines);
    UseControl(ControlType::FanucMill1);
    ASSERT_TRUE(Files.StoreMemory1Click());
    EXPECT_EQ(Records.Fanuc0M.Name, "O0000");
}

TEST_F(ProgramFilesTest, SaveBringsThePanelsProgramsIntoTheEditorFirst) {
    struct Case {
        const char* name;
        ControlType control;
        std::function<void(TestPanelRecords&)> setUp;
        Lines saved;
    };
    const Case cases[] = {
        {"0M", ControlType::FanucMill1,
         [](TestPanelRecords& r) {
             r.Fanuc0M = {true, "O0001", {"O0001 ;", "M30 ;"}};
         },
         {"O0001 ;", "M30 ;"}},
        {"0T", ControlType::FanucTurn1, [](TestPanelRecords& r) { r.Fanuc0T = {true, "O0002", {"O0002 ;"}}; },
         {"O0002 ;"}},
        {"ISO", ControlType::HeidenHainISO1,
         [](TestPanelRecords& r) {
             // Both lists are filled, so the case shows that the control decides which one is
             // saved: IsoList for ISO, GridLines for the 155.
             r.Heidenhain.Visible = true;
             r.Heidenhain.IsoList = {"%7 G71", "N99999 %7 G71"};
             r.Heidenhain.GridLines = {"GRID"};
         },
         {"%7 G71", "N99999 %7 G71"}},
        {"155 grid", ControlType::HeidenHain155,
         [](TestPanelRecords& r) {
             r.Heidenhain.Visible = true;
             r.Heidenhain.IsoList = {"%7 G71"};
             r.Heidenhain.GridLines = {"GRID"};
         },
         {"GRID"}},
        {"hidden panels", ControlType::FanucMill1,
         [](TestPanelRecords& r) { r.Fanuc0M = {false, "O0001", {"PANEL"}}; }, {"EDITOR"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Records = {};
        c.setUp(Records);
        M.Control.Checked = c.control;
        Main.SetLines({"EDITOR"});
        // The name has a dot and stays as it is; Save writes over it case after case without
        // asking.
        State.SaveFileName = Path("panel.txt");
        ASSERT_TRUE(Files.SaveCncProgram1Click());
        EXPECT_EQ(platform::ReadTextLines(Path("panel.txt")), c.saved);
    }
}

TEST_F(ProgramFilesTest, PrintAndPrinterSetUp) {
    App.ProgramRunning = true;
    EXPECT_FALSE(Files.Print1Click());
    App.ProgramRunning = false;
    EXPECT_TRUE(Files.Print1Click());
    // An open lesson takes the place of the program: the same command now prints it and opens no
    // print window.
    N.LessonVisible = true;
    EXPECT_TRUE(Files.Print1Click());
    EXPECT_TRUE(Files.PrinterSetUp1Click());
    // Without a printer the set-up is replaced by message 438 and the command returns false.
    N.Printers = false;
    EXPECT_FALSE(Files.PrinterSetUp1Click());
    EXPECT_EQ(N.Calls,
              (Lines{Message(142), "print window", "print lesson", "printer set-up", Message(438)}));
}

TEST_F(ProgramFilesTest, TheFocusedEditorBecomesTheActiveOneAndIsColouredAqua) {
    // A reference, so each check reads the layout as it is after the last focus change.
    const MainPanels& p = App.Layout.Panels;
    Files.CncEdit2Enter();
    EXPECT_EQ(State.ActiveEditor, 1);
    EXPECT_TRUE(p.CncEdit2.Aqua);
    EXPECT_FALSE(p.CncEDit1.Aqua);
    // Compares addresses: the editor itself is returned, not a copy with equal text.
    EXPECT_EQ(&Files.ActiveEditorLines(), &Second);
    Files.CncEDit1Enter();
    EXPECT_EQ(State.ActiveEditor, 0);
    EXPECT_TRUE(p.CncEDit1.Aqua);
    EXPECT_FALSE(p.CncEdit2.Aqua);
    EXPECT_EQ(N.Calls, (Lines{"colours", "colours"}));
}

}  // namespace
}  // namespace trunovo::services

namespace trunovo::services {
namespace {

// "Save As &Cim Program" saves the editor that had the focus last as the
// cell's program, with its settings files; an old cell program is replaced
// only after Yes to message 504.
TEST_F(ProgramFilesTest, TheCellProgramIsTheLastFocusedEditorAndAnOldOneGoesOnlyAfterYes) {
    const std::string path = Path("CncFiles/Fanuc0M/CimProgram.fnm");
    Main.SetLines({"MAIN"});
    Second.SetLines({"POST"});
    // No editor has had the focus yet, and State starts with the main one active.
    EXPECT_TRUE(Files.SaveAsCimProgram1Click(path));
    EXPECT_EQ(Read("CncFiles/Fanuc0M/CimProgram.fnm"), "MAIN\r\n");
    EXPECT_TRUE(Boxes.Texts().empty());
    EXPECT_EQ(N.Calls, Lines{"settings " + path});
    EXPECT_TRUE(platform::FileExists(Path("CncFiles/Fanuc0M/CimProgram.set")));
    EXPECT_TRUE(platform::FileExists(Path("CncFiles/Fanuc0M/CimProgram.tlg")));

    // No: the old file stays byte for byte, and no settings are written.
    const std::string old = "O0001\nG00 X0 \r\nM30";
    Write("CncFiles/Fanuc0M/CimProgram.fnm", old);
    Files.CncEdit2Enter();
    N.Calls.clear();
    Boxes.QueueYesNo(false);
    EXPECT_FALSE(Files.SaveAsCimProgram1Click(path));
    EXPECT_EQ(Read("CncFiles/Fanuc0M/CimProgram.fnm"), old);
    // Neither the settings nor a message: No ends the command at once.
    EXPECT_TRUE(N.Calls.empty());
    EXPECT_EQ(Boxes.Texts(), Lines{TextWithName(M.Messages.Text(504), path)});

    // Yes: the second editor, which had the focus last, replaces it.
    Boxes.QueueYesNo(true);
    EXPECT_TRUE(Files.SaveAsCimProgram1Click(path));
    EXPECT_EQ(Read("CncFiles/Fanuc0M/CimProgram.fnm"), "POST\r\n");
    EXPECT_EQ(N.Calls, Lines{"settings " + path});
}

}  // namespace
}  // namespace trunovo::services
