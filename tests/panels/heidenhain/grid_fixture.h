/*
 * Lets tests run the program grid with no real panel around it. Requests the grid makes of its
 * surroundings end up as strings in one ordered log, while the questions it asks are answered from
 * public fields that a test sets beforehand. The fixture joins the two by building a grid on its
 * own panel state, current line, program number, number style and the fake. Saving the editor text
 * and loading a program go on to real files after being logged, so tests of those need a usable
 * path.
 */
#pragma once
// A program grid on a recording fake of its neighbours: the main editor is
// a list of lines, the message texts a small table, and every call to the
// save routines, the displays and the screen is noted as one line
// ("ShowSpindleSpeed 1500", "SaveMachineSettings <base>").
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "panels/heidenhain/program/program_grid.h"
#include "panels/heidenhain/screen/panel_neighbours.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::heidenhain::testing {

// Plain getters and SetEditorLines leave no entry in the log, so a test that compares the whole
// log sees requests only and checks the editor through Editor.
class RecordingNeighbours final : public PanelNeighbours {
public:
    std::optional<shared::ControlType> Control = shared::ControlType::HeidenHain155;
    bool Shown = true;
    std::vector<std::string> Editor;
    std::size_t SecondEditorLines = 0;
    std::string CncDir, StartFolder, Folder = "\\Heid155\\";
    // Makes SaveEditorText report failure without touching the disk; the attempt is still logged.
    bool SaveFails = false;
    // The graphics screen's menu is open.
    bool GraphicsMenu = false;
    // The graphics screen the keys drive; none does nothing.
    GraphicsScreen* Screen = nullptr;
    // What the program's current-line display does beside the record.
    std::function<void(int)> OnShowCurrentLine;
    // Entries stay in call order and pile up until a test clears them, so a loop over cases has to
    // clear the log before comparing it whole.
    std::vector<std::string> Calls;
    // The texts of the messages the grid cites, as the message file has them.
    std::map<int, std::string> Texts{{44, "PECKING"},   {47, "POCKET MILLING"}, {57, "NO PGM FRAME ON 145"},
                                     {90, "DWELL"},     {103, "SET UP"},        {104, "DEPTH"},    {105, "PECKG"},
                                     {129, "RADIUS"},   {131, "KEY NON-FUNCTIONAL"}, {148, "UNUSABLE NAME"},
                                     {732, "NOT WRITTEN"}};

    // Matches a whole entry, prefix and argument included: "CrtError NUMBER USED" is found,
    // "NUMBER USED" alone is not.
    bool Has(const std::string& call) const {
        for (const std::string& c : Calls)
            if (c == call) return true;
        return false;
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : Calls) n += c == call ? 1 : 0;
        return n;
    }

    std::optional<shared::ControlType> Dialect() const override { return Control; }
    bool PanelShown() const override { return Shown; }
    std::vector<std::string> EditorLines() const override { return Editor; }
    void SetEditorLines(const std::vector<std::string>& lines) override { Editor = lines; }
    std::size_t SecondEditorLineCount() const override { return SecondEditorLines; }
    // A number without a text yields its own name, so 155 gives "Message 155" and a test can still
    // tell which message was cited.
    std::string MessageText(int number) const override {
        const auto it = Texts.find(number);
        return it == Texts.end() ? "Message " + std::to_string(number) : it->second;
    }
    void ShowMessagePaused(const std::string& text) override { Calls.push_back("Paused " + text); }
    void ShowPlainMessage(const std::string& text) override { Calls.push_back("Plain " + text); }
    bool Confirms = false;
    // The question is logged before the answer is given; unless a test sets Confirms, the answer
    // is no.
    bool AskConfirm(const std::string& question) override {
        Calls.push_back("Ask " + question);
        return Confirms;
    }
    void ShowMainEditor() override { Calls.push_back("ShowMainEditor"); }
    void HideMainEditor() override { Calls.push_back("HideMainEditor"); }
    void PutEditorCaretAtStart() override { Calls.push_back("CaretAtStart"); }
    std::string StudentsFolder() const override { return CncDir; }
    std::string InstallFolder() const override { return StartFolder; }
    std::string ControlFolder() const override { return Folder; }
    bool SaveEditorText(const std::string& path) override {
        Calls.push_back("SaveEditorText " + path);
        // SaveFails is tested first, so the write is skipped when it is set. The log holds the
        // path as passed in, the file goes to the path that RealPath makes of it.
        return !SaveFails && platform::WriteTextLines(platform::RealPath(path), Editor);
    }
    void SaveMachineSettings(const std::string& base) override { Calls.push_back("SaveMachineSettings " + base); }
    void WriteToolingFile(const std::string& base) override { Calls.push_back("WriteToolingFile " + base); }
    void LoadBilletSettings(const std::string& base) override { Calls.push_back("LoadBilletSettings " + base); }
    void ReadToolingFile(const std::string& base) override { Calls.push_back("ReadToolingFile " + base); }
    // Load Cnc Program: the file's lines into the editor.
    bool LoadDemoCnc(const std::string& path) override {
        Calls.push_back("LoadDemoCnc " + path);
        auto lines = platform::ReadTextLines(path);
        // A file that can't be read leaves the editor lines as they were.
        if (!lines) return false;
        Editor = *lines;
        return true;
    }
    std::string OpenedProgram;
    std::string OpenedProgramFile() const override { return OpenedProgram; }
    void NewBillet1Click() override { Calls.push_back("NewBillet"); }
    bool GraphicsMenuShown() const override { return GraphicsMenu; }
    void CloseGraphicsMenu() override {
        Calls.push_back("CloseGraphicsMenu");
        // Clearing the flag makes the next GraphicsMenuShown answer false, as after a real close.
        GraphicsMenu = false;
    }
    void CloseHeidenhainGraphics() override {
        Calls.push_back("CloseHeidenhainGraphics");
        GraphicsMenu = false;
    }
    GraphicsScreen& Graphics() override { return Screen != nullptr ? *Screen : PanelNeighbours::Graphics(); }
    void SetLinkNextCommand(const std::string& command) override { Calls.push_back("NextCommand " + command); }
    void ShowSpindleSpeed(int speed) override { Calls.push_back("ShowSpindleSpeed " + std::to_string(speed)); }
    void ShowCurrentLine(int line) override {
        Calls.push_back("ShowCurrentLine " + std::to_string(line));
        // The hook runs after the entry is logged, so calls it causes come later in the log.
        // Calling an empty std::function would throw, hence the test.
        if (OnShowCurrentLine) OnShowCurrentLine(line);
    }
    void ShowProgramPage0M(int block) override { Calls.push_back("ShowProgramPage0M " + std::to_string(block)); }
    void HighlightEntryField(int column) override { Calls.push_back("Highlight " + std::to_string(column)); }
    void ClearPrompt() override { Calls.push_back("ClearPrompt"); }
    void ShowCrtError(const std::string& text) override { Calls.push_back("CrtError " + text); }
};

struct GridFixture : ::testing::Test {
    shared::HeidenhainPanelState Panel;
    int CurrentLine = 0;
    std::string ProgramNumber;
    shared::NumberStyle Numbers;
    RecordingNeighbours Around;
    // Stays below the members it is built from, because members are initialised in the order they
    // are declared.
    ProgramGrid Grid{{Panel, CurrentLine, ProgramNumber, Numbers, Around}};

    HeidenhainGridRow& Row(int row) { return *Grid.Row(row); }
    // Rows 0 to count - 1 each hold "L" and an X word naming the row.
    void FillRows(int count) {
        // Row 2, for example, gets " 2", "L" and "X2"; cells from 3 on are left as they are.
        for (int i = 0; i < count; ++i) {
            Row(i)[0] = " " + std::to_string(i);
            Row(i)[1] = "L";
            Row(i)[2] = "X" + std::to_string(i);
        }
    }
};

}  // namespace trunovo::heidenhain::testing
