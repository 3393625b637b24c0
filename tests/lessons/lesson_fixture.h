/*
 * Stands in for what surrounds a lesson, so that lesson code can run in a test without windows or
 * a simulator. The fixture owns plain records and hands them over through its context call;
 * requests that leave the lesson code arrive at the two recorders, which mostly note them as short
 * texts in call order and carry nothing out. A test sets the fields and the result flags first,
 * runs the lesson code, then compares the records and the noted calls. Each recorder keeps its own
 * list, so the order of a neighbour call relative to a panel call is not captured.
 */
#pragma once
// The lesson player on plain records: a plain editor, the settings, tool
// table and switches it writes, the shipped message texts, scripted input
// boxes, and neighbours and panels that record what they are asked.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "lessons/lesson_context.h"
#include "platform/scripted_responder.h"
#include "services/run/control_table.h"
#include "services/run/panel_host.h"
#include "shared/messages/caption_store.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"

namespace trunovo::lessons::testing {

class RecordingNeighbours final : public LessonNeighbours {
public:
    void ApplySetupDirective(const std::string& line) override { Calls.push_back("directive " + line); }
    // Only the number of lines is kept: a script of three lines is noted as "lesson directives 3",
    // whatever the lines say.
    void ApplyLessonDirectives(const std::vector<std::string>& script) override {
        Calls.push_back("lesson directives " + std::to_string(script.size()));
    }
    void ReadHeaderDirectives() override { Calls.push_back("header directives"); }
    void AddToolToLibrary(int row) override { Calls.push_back("add tool " + std::to_string(row)); }
    void ClearToolLibrary() override { Calls.push_back("clear tools"); }
    void LoadBilletSettings(const std::string& path) override { Calls.push_back("billet settings " + path); }
    void ReadToolingFile(const std::string& path) override { Calls.push_back("tooling " + path); }
    void NewBillet() override { Calls.push_back("new billet"); }
    void SetCurrentToolRow(int row) override { Calls.push_back("tool row " + std::to_string(row)); }
    void ShowCurrentLine(int line) override { Calls.push_back("show line " + std::to_string(line)); }
    // The path is noted before the flag is returned, so a load set to fail leaves its entry too.
    // No file is read and no editor is filled.
    bool LoadProgramFile(const std::string& path) override {
        Calls.push_back("load " + path);
        return LoadSucceeds;
    }
    // Notes the enumerator's integer value, so expected texts depend on the order of ControlType.
    // The fixture's own control selection stays as it was.
    void SelectControl(shared::ControlType type) override {
        Calls.push_back("select " + std::to_string(static_cast<int>(type)));
    }
    void ShowMdiPanel1Click() override { Calls.push_back("show mdi panel"); }
    // Looks the caption up on every call, so a text put into Renamed halfway through a test shows
    // from the next call on. With Renamed[SingleStep] = "SINGLE" that button gives "SINGLE" and
    // the others their standard text. find is used because operator[] would insert an entry and
    // cannot be called in a const method.
    std::string ShownText(LessonButton button) const override {
        const auto renamed = Renamed.find(button);
        return renamed != Renamed.end() ? renamed->second : StandardShownText(button);
    }
    // Presses go into a list of their own, so their order relative to Calls is lost. A press
    // triggers nothing else: Auto or SingleStep starts no run here.
    void PressButton(LessonButton button) override { Pressed.push_back(button); }
    // No method here changes Running, not even CycleStart, so a test that needs a running program
    // sets it itself.
    bool ProgramRunning() const override { return Running; }
    void StoreAndReloadLesson() override { Calls.push_back("store and reload"); }
    void SingleEditLayout() override { Calls.push_back("single edit"); }
    void DualEditLayout() override { Calls.push_back("dual edit"); }
    void CycleStart() override { Calls.push_back("cycle start"); }
    void ClearSecondEditor() override { Calls.push_back("clear second editor"); }
    bool SaveProgramAs() override {
        Calls.push_back("save as");
        return SaveSucceeds;
    }
    // Counted rather than noted, so it adds no entry to Calls when a test compares the whole list.
    void SwitchOffTemplateBlockNumbering() override { ++BlockNumberingSwitchedOff; }

    std::vector<std::string> Calls;
    std::vector<LessonButton> Pressed;
    // Buttons that show another text than the built-in one.
    std::map<LessonButton, std::string> Renamed;
    bool LoadSucceeds = true;
    bool SaveSucceeds = true;
    int BlockNumberingSwitchedOff = 0;
    bool Running = false;
};

// Notes just the program and mode requests; the other setters do nothing. Windows therefore report
// hidden and zero wide even after ShowWindow.
class RecordingPanels final : public services::PanelHost {
public:
    void ShowWindow(services::PanelWindow) override {}
    void HideWindow(services::PanelWindow) override {}
    bool WindowVisible(services::PanelWindow) const override { return false; }
    int WindowWidth(services::PanelWindow) const override { return 0; }
    void SetWindowLeft(services::PanelWindow, int) override {}
    void SetPartVisible(services::HeidenhainPart, bool) override {}
    void SetUpCrtForm() override {}
    void SetCrtForm() override {}
    void ClearModeLeds() override {}
    void ShowLeds155() override {}
    void HideLeds155() override {}
    void HighlightSelectedAxis() override {}
    void ApplyCrtFonts(services::PanelColour, services::PanelColour) override {}
    void SetCaption(const std::string&) override {}
    void PlaceLinearMoveKey(bool) override {}
    void SetFileListMask(const std::string&) override {}
    void SetFileListFolder(const std::string&) override {}
    // The "heidenhain" prefix keeps this apart from FanucAutoClick, which notes "auto" and the
    // panel's number.
    void ButtonAutoRunClick() override { Calls.push_back("heidenhain auto"); }
    void ButtonEditClick() override { Calls.push_back("heidenhain edit"); }
    void RebuildProgramGrid() override { Calls.push_back("rebuild grid"); }
    void SignIsoProgramWords() override { Calls.push_back("sign iso"); }
    void KeepPanelProgram() override {}
    void PellithAction(services::PanelWindow, int) override {}
    // Keeps the panel's enum value and the line count, not the lines: five lines for the panel of
    // value 2 give "list 2 5".
    void SetProgramList(services::PanelWindow panel, const std::vector<std::string>& lines) override {
        Calls.push_back("list " + std::to_string(static_cast<int>(panel)) + " " + std::to_string(lines.size()));
    }
    void FanucAutoClick(services::PanelWindow panel) override {
        Calls.push_back("auto " + std::to_string(static_cast<int>(panel)));
    }
    void FanucEditClick(services::PanelWindow panel) override {
        Calls.push_back("edit " + std::to_string(static_cast<int>(panel)));
    }
    std::vector<std::string> Calls;
};

// A wizard on a Fanuc mill in EDIT mode with an empty editor.
struct LessonFixture {
    // The message list has to be loaded before the table is built from it. Control and Delimiters
    // are set independently, so a test that switches to another control must change both.
    LessonFixture() {
        Messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg");
        shared::CaptionStore captions;
        Messages.BuildMessageTable(false, captions);
        Control.Checked = shared::ControlType::FanucMill1;
        Delimiters = services::LessonDelimiterPair{')', '('};
    }
    // The values are matched by position, so their order must follow LessonContext. Panels goes in
    // as a pointer, so the context must not be used after the fixture is gone.
    LessonContext Context() {
        return {Lesson,  Editor,   CurrentLine, MachineMode, Settings,  Tools,  Directives, Config,  Control,
                Delimiters, Switches, LessonScript, Messages, Messenger, Boxes, Numbers,    &Panels, Neighbours};
    }
    // Returns the lines by value: a result taken before a step still shows the program as it was
    // then.
    std::vector<std::string> Program() const { return Editor.Lines(); }

    LessonState Lesson;
    shared::PlainEditorLines Editor;
    int CurrentLine = 0;
    int MachineMode = 0;
    shared::MachineSettings Settings;
    shared::ToolTable Tools;
    shared::DirectiveState Directives;
    shared::ConfigurationState Config;
    shared::ControlSelection Control;
    std::optional<services::LessonDelimiterPair> Delimiters;
    interpreter::HostSwitches Switches;
    std::vector<std::string> LessonScript;
    shared::MessageTable Messages;
    shared::RecordingMessenger Messenger;
    platform::ScriptedResponder Boxes;
    shared::NumberStyle Numbers;
    RecordingPanels Panels;
    RecordingNeighbours Neighbours;
};

}  // namespace trunovo::lessons::testing
