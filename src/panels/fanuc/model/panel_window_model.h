#pragma once
// One Fanuc panel window as its operations see it, for any of the four
// panels by its variant: created once at start-up, laid out on a grid of
// character cells each time it is shown, coloured (the 21i panels from the
// panel-screen strip, adjustable by two keys), with its soft-key labels,
// the full and the compact layout, its clock, and the Utils menu (help,
// print, close, store memory). It is also the panel's read-out window: the
// read-outs write its feed, speed, tool and position fields.
//
// The state lives in PanelWindowState, which the window paints from.
#include <functional>
#include <memory>
#include <string>

#include <QImage>

#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "motion/display/readout_sinks.h"
#include "panels/fanuc/model/panel_records.h"
#include "panels/fanuc/model/panel_steps.h"
#include "panels/fanuc/model/panel_surroundings.h"
#include "panels/fanuc/model/panel_variant.h"
#include "panels/fanuc/model/panel_window_state.h"
#include "platform/timer.h"
#include "shared/text/editor_lines.h"

namespace trunovo::fanuc {

inline constexpr int kMsgClosePanelWhileRunning = 142;
inline constexpr int kMsgPrintPanelCaption = 700;
inline constexpr int kMsgPrintPanelPrompt = 701;
// OUTPUT/START's question before it overwrites the main editor, and its
// report after.
inline constexpr int kMsgOutputStartQuestion = 208;
inline constexpr int kMsgOutputStartDone = 214;
// The help context of the 0 panels' OUTPUT/START.
inline constexpr int kHelpOutputStart = 6260;
// INPUT's question before it reads the main editor's program into the
// panel, its report after, the program without an O or "%" line, and the
// Pellith keypad's combined INPUT/OUTPUT question; the help context INPUT
// sets (all but the 21i-M).
inline constexpr int kMsgStoreQuestion = 207;
inline constexpr int kMsgStoreDone = 213;
inline constexpr int kMsgNothingToStore = 449;
inline constexpr int kMsgInputOrOutputQuestion = 663;
inline constexpr int kHelpInputKey = 6180;
// The program rows a page takes on the 21i panels and, in AUTO, on all.
inline constexpr int kLinesPerPage21i = 11;
// The 0 panels' page as the window starts and in EDIT.
inline constexpr int kLinesPerPage0 = 9;
// The 21i clock's tick.
inline constexpr int kClockIntervalMs = 1000;

struct PanelWindowParts {
    const PanelVariant& Variant;
    // What the machine actions and the keys keep of the panel: mode label
    // and lamp, traverse face, help context, jog group, MDI data.
    PanelRecord& Keys;
    // The main editor, which the panel's program is copied into and out
    // of.
    shared::EditorLines& Editor;
    // RapidMove: the traverse key and the run share it.
    std::uint8_t& RapidMove;
    // The position pages show absolute positions.
    const bool& AbsolutePositionDisplay;
    // The panel-screen strip (FanucFill) the 21i screen colour is read
    // from.
    const QImage& ColourStrip;
    PanelSteps& Steps;
    PanelNeighbours& Around;
    // The modal codes shown anew (the interpreter's ShowModalCodes).
    std::function<void()> ShowModalCodes;
    platform::TimerMode TimerMode = platform::TimerMode::Live;
    // The program name shown (the 0M's is the name the sub-program calls
    // return to).
    std::function<void(const std::string&)> OnProgramName;
};

class PanelWindowModel final : public motion::ReadoutSink {
public:
    explicit PanelWindowModel(const PanelWindowParts& parts);
    PanelWindowModel(const PanelWindowModel&) = delete;
    PanelWindowModel& operator=(const PanelWindowModel&) = delete;

    // The window the operations lay out; none until it is built.
    void UseWindow(PanelWindowPort* window) { window_ = window; }

    const PanelVariant& Variant() const { return p_.Variant; }
    Panel Id() const { return p_.Variant.Id; }
    PanelWindowState& State() { return s_; }
    const PanelWindowState& State() const { return s_; }
    const PanelRecord& Keys() const { return p_.Keys; }
    PanelRecord& Keys() { return p_.Keys; }
    PanelNeighbours& Around() { return p_.Around; }
    // The position pages show absolute positions (the work datum taken
    // off).
    bool AbsolutePositionDisplay() const { return p_.AbsolutePositionDisplay; }
    // The run's keys (Cycle Start, Cancel Cycle, PROGRAM STOP) and the
    // spindle and coolant keys as the run leaves them enabled; none until
    // the program hands them over, and the window keeps its keys as built.
    void UseMachineKeys(const shared::RunPanelKeys* run, const interpreter::FanucMachineKeys* machine) {
        runKeys_ = run;
        machineKeys_ = machine;
    }
    const shared::RunPanelKeys* RunKeys() const { return runKeys_; }
    const interpreter::FanucMachineKeys* MachineKeys() const { return machineKeys_; }
    const std::vector<std::string>& ProgramList() const { return s_.ProgramList; }
    PanelSteps& Steps() { return p_.Steps; }
    platform::Timer& Timer1() { return timer1_; }

    // --- the window's life ---
    // Sizes the screen from the cell of its font and the window's parts,
    // remembers the full layout and sets the start values.
    void FormCreate(const CellMetrics& cell, const PanelFrameSizes& frame);
    // Every time the window is shown.
    void FormShow();
    // The window became the active one: its help file.
    void FormActivate();

    // --- screen ---
    // 21i: the background from the strip, for every screen element.
    void sortColors();
    void ShowSoftKeyLabels();
    void ShowPanelScreen();
    // The brightness keys at the left and right ends of the soft-key bar.
    void SpeedButton13MouseDown();
    void SpeedButton14MouseDown();
    void Timer1Timer();

    // --- layouts ---
    // The compact layout (the screen only) while the Pellith keypad drives
    // the panel, and the full layout again.
    void ShowPellithLayout();
    void RestorePanelLayout();

    // --- menu ---
    void Help1Click();
    // The panel's help key (HelpButton, the 0 panels' SpeedButton1).
    void HelpButtonClick();
    // F1: the topic of the window's help context; with a part of the window
    // in use that has a designed topic (a menu item, a text field), that
    // topic.
    void ShowContextHelp();
    void ShowContextHelp(const std::string& part);
    // The keypad link switched on or off: Pellith Link with the built-in
    // codes (0 panels), Custom Pellith Link with the user's key-code file.
    // Either item switches off a link that is on.
    void PellithLinkClick();
    void CustomLink1Click();
    // The keypad link off and the full layout back (CTRL F1 on the keypad,
    // the window closed).
    void SwitchPellithLinkOff();
    bool PellithLinkOn() const { return s_.PellithLinkChecked || s_.CustomLinkChecked; }
    // The 0 panels' key codes: the built-in ones, or the key-code file's
    // over those held. False when a bad line stopped the reading (the link
    // is then not switched).
    void SetDefaultPellithKeys();
    bool LoadPellithKeyFile();
    void Vuzu328LinkClick();
    void StoreMemory1Click();
    void Print1Click();
    void ClosePanel1Click();
    // The frame's close button: refused while a program runs, as Close
    // Panel is. True when the window may close.
    bool CloseQuery();

    // --- mode keys, RESET and the 21i soft keys ---
    // What the panel leaves before a mode key changes the lamps: the 21i
    // MDI program (AUTO, EDIT) with the main program's cursor put back,
    // and the directory (21i, all but EDIT). The MDI key saves the cursor
    // first.
    void LeaveForModeKey(ModeKey key);
    // All six mode keys enabled again; the 0 panels' MDI entry panel goes.
    void EnableModeKeys();
    // The screen of the mode just selected: lines per page, the program
    // page or the MDI page, the 21i soft keys.
    void ShowModeScreen(ModeKey key);
    // RESET in EDIT with no directory listed: the address line cleared and
    // the cursor on the program's first block. False in any other case.
    bool ResetEditCursor();
    // RESET on a 21i in MDI with the MDI program shown and no run: the MDI
    // program emptied to "O0000 ;" and "%".
    bool ClearMdiProgram();
    // The 21i soft keys 1 and 2 (PRGRM/DIR, PRGRM/MDI, ABS/REL).
    void FastKeyClick(int key);

    // --- the address line ---
    // The address line (the key-in buffer) set to a text; a change runs
    // AdrsChange.
    void SetAddress(std::string text);
    // After every change of the address line: the 21i SHIFT holds for one
    // character only; the 0 panels' G/M lists go once the line is empty.
    // The window puts the 21i address cursor after the text as it shows
    // it.
    void AdrsChange();

    // --- program list ---
    // The lesson hand-over: the main editor's program into the list, the
    // editor's lines respaced as the panel shows them.
    void CopyEditorToPanel();
    // A program list loaded whole, line for line (the control memory, a
    // called program file); the page shows it from its first line. The
    // program stays filed as it was (a run's calls come and go through
    // here); the caller says where a new one is filed (ProgramFiledAs).
    void LoadProgramList(std::vector<std::string> lines);
    // OUTPUT/START: the list joined back into the main editor. From the
    // 0 panels' own key after a question and with the report; any other
    // caller (Cycle Start, Save) gets the bare join.
    void OutPtStartClick(bool fromOwnKey);
    // 21i: the join with the layouts and the report, then the page.
    void CopyPanelToEditor();
    // --- INPUT and the program store ---
    // The INPUT key: the store on the program page in EDIT, the typed word
    // into the MDI data on a 0 panel in MDI, else the offset part.
    void InputButtonClick();
    // The main editor's program read into the list and written as the
    // program file of its O number with its settings beside it; the 0
    // panels ask first and rebuild the billet after.
    void StoreEditorProgram();
    // The Pellith keypad's INPUT/OUTPUT key (0 panels): INPUT on "yes",
    // OUTPUT/START on "no".
    void ConfirmInputOrOutput();
    // The window closed by the user: the control memory stored, the editor
    // emptied of a lone line, the MDI flag and the keypad link off (0
    // panels) or the full layout back (21i).
    void FormClose();
    // The word helpers at the current word column.
    int NextWordPosition(int index) const;
    int PreviousWordPosition(int index) const;
    void AppendBlankLine(int index);
    // The program key of the panel's key pad by its name; false for any
    // other key.
    bool ProgramKeyClick(const std::string& name);
    // Any key of the panel by its name, as a click on it runs it (also a
    // key that stands disabled: the keypad calls the handlers directly).
    void ClickKey(const std::string& name);

    // --- program directory and program files ---
    // The stored programs' folder: the data folder taken at show and the
    // control's folder.
    std::string ProgramFolder() const;
    // The file list pointed at a folder; the directory page and the
    // "O" + cursor-down walk read it.
    void PointFanucList(const std::string& folder);
    // PRGR: the PROG screen with the program page or the directory page,
    // and on a 21i in MDI the MDI program or the main one.
    void PRGRButtonClick();
    // The directory page built from the folder as it stands now.
    void ShowDirectoryPage();
    // The O-number step at the start of a cursor key in EDIT: a stored
    // program loaded by the number in the address line. True when the key
    // ends there.
    bool ProgramNumberStep(CursorKey key);
    // The program named in the address line loaded with its settings;
    // exactly "O" first steps to the next stored program. True when the key
    // that called it ends.
    bool LoadProgramByNumber();
    // DELETE of a stored program on the directory page, and the 21i's
    // "O" + DELETE of the MDI program. False when DELETE is not one of
    // those here (it then edits the program's words).
    bool DelButtonClick();
    // The 21i PROG screen in MDI: the MDI program from its file, or the
    // main program from its file with its saved cursor.
    void LoadPageProgram(bool mdiProgram);
    // The 21i MDI program left by a key that is not its own (a mode key,
    // OFS SET, the window closed): stored under its number and the main
    // program back with its cursor. While it runs, its page keeps it until
    // the run ends.
    void LeaveMdiProgram();
    // The list holds the MDI program though the panel no longer shows it
    // (a key left it while it ran).
    bool MdiProgramLeft() const;
    // The panel's own program, which a store writes under its name: the
    // main program, also while the MDI program stands in the list.
    const std::vector<std::string>& MainProgramList() const;
    // Before another program takes the list: what was typed into the main
    // program is kept, as a control keeps its memory, by writing it to its
    // program file (or, for a program that has none, to the file of its O
    // number where no other program is stored). Where it cannot be kept the
    // user is asked whether to drop it; false when they keep it, and the
    // key then changes nothing.
    bool KeepChangedProgram();
    // The main program now stands as file holds it ("" for none).
    void ProgramFiledAs(const std::string& file);
    // The file a program of this name may be kept in: its number's file in
    // the program folder while no program is stored there; "" for a name
    // that is no program number (or the 21i MDI program's) or is taken.
    std::string FreeProgramFile(const std::string& name) const;

    // --- program page ---
    // The page around a block (in AUTO the page follows the block), the
    // edit cursor under the current word, the block's N label and the
    // program's O label; the cursor back to the page's start.
    void ShowProgramPage(int block);
    void PlaceEditCursor(int block);
    void ShowBlockNumber(int block);
    void ShowProgramName(int line);
    void ResetProgramCursor();
    const std::string& ProgramName() const { return s_.ProgramName; }
    void SetProgramName(const std::string& name);

    // The window shows the record again (after others changed what it
    // shows: the program list, the modal codes, the mode label).
    void Refresh();
    // Between Begin and the matching End the refreshes asked for are made
    // once, at the End: a search that walks 20 000 lines, a page key that
    // steps line by line, or a timer tick of a run that shows a dozen
    // blocks repaints the screen once, not once a line. Flush makes a
    // pending one now (before a box covers the run, say).
    void BeginRefreshBatch() { ++refreshBatch_; }
    void EndRefreshBatch();
    void FlushRefresh();

    // --- motion::ReadoutSink ---
    bool Visible() const override;
    std::string Text(motion::ReadoutField field) const override;
    void SetText(motion::ReadoutField field, const std::string& text) override;

private:
    void LayOutScreen();
    void PlaceBesideMainWindow();
    void JoinIntoEditor(bool blankBeforeJoined);
    // CurrentLine 0 and the cursor on the first word of the page's first
    // row, the page redrawn from the top.
    void CursorToProgramStart();
    // The list loaded as the program page shows a stored program: the page
    // from its first line, CurrentLine 0.
    void ShowLoadedProgram(std::vector<std::string> lines);
    // The file list as "O" + cursor-down walks it: on the 21i without the
    // MDI program's file.
    std::vector<std::string> LoadableProgramFiles() const;
    // PRGR back to the program page when the directory is listed.
    void LeaveDirectoryPage();
    void WriteMdiProgramFile();
    // The MDI program's cursor saved, its flag cleared and its file
    // written, as PRGR leaves it.
    void StoreMdiProgram();
    // The MDI program into the list, the main program kept aside unless
    // it already is; the MDI program emptied to "O0000 ;" and "%".
    void PutMdiProgramInList(std::vector<std::string> lines);
    void EmptyMdiProgram();
    // The kept main program (or its file) back in the list with the cursor
    // the MDI key saved.
    void BringMainProgramBack();
    void SwitchPellithLink(bool custom);
    // The address line's word into the 0 panels' MDI data.
    void EnterMdiData();
    std::string ProgramPath(const std::string& name) const;
    bool Shows(motion::ReadoutField field) const;

    PanelWindowParts p_;
    PanelWindowState s_;
    PanelWindowPort* window_ = nullptr;
    int refreshBatch_ = 0;
    bool refreshPending_ = false;
    platform::Timer timer1_;
    const shared::RunPanelKeys* runKeys_ = nullptr;
    const interpreter::FanucMachineKeys* machineKeys_ = nullptr;
};

// One batch of a panel's refreshes for the length of a scope.
class RefreshBatch {
public:
    explicit RefreshBatch(PanelWindowModel& model) : model_(model) { model_.BeginRefreshBatch(); }
    ~RefreshBatch() { model_.EndRefreshBatch(); }
    RefreshBatch(const RefreshBatch&) = delete;
    RefreshBatch& operator=(const RefreshBatch&) = delete;

private:
    PanelWindowModel& model_;
};

// The time of day as the 21i status line shows it, "hh:mm:ss".
std::string ClockText(const platform::TimeOfDay& time);

}  // namespace trunovo::fanuc
