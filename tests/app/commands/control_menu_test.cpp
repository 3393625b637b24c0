// The Control Type menu on records: every control's switch in metric and
// inch work, the sender's extra steps, the panel steps against a recording
// panel host, refusals, and "Show MdiPanel" with its layouts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "app/commands/control_menu.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_data_path.h"
#include "shared/machine/machine_kind.h"
#include "shared/machine/machine_type_test_fixture.h"
#include "shared/settings/configuration.h"

namespace trunovo::app {

using services::AppState;
using services::ControlRow;
using services::ControlRowOf;
using services::ControlRows;
using services::FormResize;
using services::HeidenhainPart;
using services::LayoutSender;
using services::LessonDelimiterPair;
using services::PanelColour;
using services::PanelHost;
using services::PanelWindow;
using services::ProgramDialogSettings;
namespace {

using shared::ControlType;
using Log = std::vector<std::string>;

// These names end up in the log, so "show 0M" in an expected list means ShowWindow with Fanuc0M.
// The return after the switch serves a value that no case covers.
const char* WindowName(PanelWindow w) {
    switch (w) {
        case PanelWindow::Heidenhain: return "Heidenhain";
        case PanelWindow::Fanuc0M: return "0M";
        case PanelWindow::Fanuc21iM: return "21iM";
        case PanelWindow::Fanuc0T: return "0T";
        case PanelWindow::Fanuc21iT: return "21iT";
        case PanelWindow::Pendant: return "Pendant";
        case PanelWindow::MachineLink: return "Link";
        case PanelWindow::Graphics3d: return "Graphics3d";
    }
    return "?";
}

const char* PartName(HeidenhainPart p) {
    switch (p) {
        case HeidenhainPart::HeidenPanel: return "HeidenPanel";
        case HeidenhainPart::Heiden155: return "Heiden155";
        case HeidenhainPart::StkeyPanel: return "StkeyPanel";
        case HeidenhainPart::ISOPanel: return "ISOPanel";
        case HeidenhainPart::Heid155PosForm: return "Heid155PosForm";
    }
    return "?";
}

// Colours are logged in hexadecimal without prefix or leading zeros: 0x00ff00 becomes "ff00".
std::string Hex(PanelColour c) {
    std::ostringstream o;
    o << std::hex << c;
    return o.str();
}

// Panel host that keeps window state in maps and logs the steps the tests compare. It writes into
// the same log as RecordingNeighbours, so the order of steps between the panels and the rest of
// the program can be checked. The log is held by reference and must outlive the recorder.
class RecordingPanels final : public PanelHost {
public:
    explicit RecordingPanels(Log& log) : log_(log) {}
    std::map<PanelWindow, bool> Visible;
    std::map<PanelWindow, int> Left;
    std::map<PanelWindow, std::vector<std::vector<std::string>>> Lists;
    int Width = 500;

    void ShowWindow(PanelWindow w) override {
        Visible[w] = true;
        log_.push_back(std::string("show ") + WindowName(w));
    }
    // Hiding a window leaves no log line; tests see it in Visible or through WindowVisible.
    void HideWindow(PanelWindow w) override { Visible[w] = false; }
    // The count test comes first because at throws for a window that was neither shown nor hidden
    // yet; such a window counts as hidden.
    bool WindowVisible(PanelWindow w) const override { return Visible.count(w) && Visible.at(w); }
    // Each window reports the same width. On the 1280 wide screen this puts a panel's left edge at
    // 1280 - 500 = 780.
    int WindowWidth(PanelWindow) const override { return Width; }
    void SetWindowLeft(PanelWindow w, int left) override { Left[w] = left; }
    // Showing a part is logged for each part, hiding only for Heid155PosForm, so a "part" line in
    // the log means that the part was shown.
    void SetPartVisible(HeidenhainPart p, bool visible) override {
        if (visible) log_.push_back(std::string("part ") + PartName(p));
        else if (p == HeidenhainPart::Heid155PosForm) log_.push_back("hide Heid155PosForm");
    }
    void SetUpCrtForm() override { log_.push_back("SetUpCrtForm"); }
    void SetCrtForm() override { log_.push_back("SetCrtForm"); }
    void ClearModeLeds() override { log_.push_back("ClearModeLeds"); }
    void ShowLeds155() override { log_.push_back("ShowLeds155"); }
    void HideLeds155() override { log_.push_back("HideLeds155"); }
    void HighlightSelectedAxis() override { log_.push_back("HighlightSelectedAxis"); }
    void ApplyCrtFonts(PanelColour a, PanelColour b) override { log_.push_back("fonts " + Hex(a) + " " + Hex(b)); }
    void SetCaption(const std::string& caption) override { log_.push_back("caption " + caption); }
    void PlaceLinearMoveKey(bool atCr) override { log_.push_back(atCr ? "L155 at Cr" : "L155 own"); }
    void SetFileListMask(const std::string& mask) override { log_.push_back("mask " + mask); }
    void SetFileListFolder(const std::string& folder) override { log_.push_back("file list " + folder); }
    void ButtonAutoRunClick() override { log_.push_back("Heidenhain auto"); }
    // The menu's layouts press no Edit key, keep no panel program and load
    // no lesson program; these stay out of the log the layouts compare.
    void ButtonEditClick() override {}
    void KeepPanelProgram() override {}
    void RebuildProgramGrid() override {}
    void SignIsoProgramWords() override {}
    void FanucEditClick(PanelWindow) override {}
    void PellithAction(PanelWindow, int) override {}
    // Keeps each list in the order it was handed over, so a test can tell a first list from the
    // one that replaced it; the log holds only the window's name.
    void SetProgramList(PanelWindow w, const std::vector<std::string>& lines) override {
        Lists[w].push_back(lines);
        log_.push_back(std::string("list ") + WindowName(w));
    }
    void FanucAutoClick(PanelWindow w) override { log_.push_back(std::string("auto ") + WindowName(w)); }

private:
    Log& log_;
};

// Plays the rest of the main program. The public fields are the answers a test sets before a
// click, such as the machine label or an open lesson window, and the methods log what the menu
// asked for. It shares its log with RecordingPanels and changes the fixture's configuration, so
// both must outlive it.
class RecordingNeighbours final : public ControlMenuNeighbours {
public:
    RecordingNeighbours(Log& log, shared::ConfigurationState& config) : log_(log), config_(config) {}
    std::string Label;
    int Screen = 1280, MainWidth = 1024, MainLeft = 50;
    bool WriteDown = true, LessonWindow = false;
    bool CimLoads = true;

    // PunchAndNibble gives 0 just as Milling does, so the turning mode alone does not tell those
    // two kinds apart.
    bool SetupMachineKind(shared::MachineKind kind) override {
        // As the set-ups do: the kind is the configuration's turning mode.
        config_.TurningMode = kind == shared::MachineKind::Turning ? 1 : 0;
        log_.push_back("setup " + shared::KindFolderName(kind));
        return true;
    }
    void LoadMachineType(const std::string& name) override { log_.push_back("machine " + name); }
    void LoadMcodeList(const std::string& name) override { log_.push_back("mcodes " + name); }
    void LoadProgramErrorList(const std::string& name) override { log_.push_back("errors " + name); }
    void LoadBilletSettings(const std::string& path) override { log_.push_back("billet " + path); }
    void ReadToolingFile(const std::string& path) override { log_.push_back("tooling " + path); }
    std::string MachineLabelText() const override { return Label; }
    // Of the dialog settings only the extension is logged, as in "dialogs .fnm"; tests read the
    // other settings from State.
    void UseDialogSettings(const ProgramDialogSettings& s) override { log_.push_back("dialogs " + s.DefaultExtension); }
    bool LoadCimProgram(const std::string& path) override {
        log_.push_back("cim " + path);
        return CimLoads;
    }
    void ShowToolNumber() override { log_.push_back("tool"); }
    void ShowFeedRate() override { log_.push_back("feed"); }
    void ShowPositions() override { log_.push_back("positions"); }
    void ShowCurrentLine(int line) override { log_.push_back("line " + std::to_string(line)); }
    // The sender is folded into the text because it differs between paths: the CIM start is
    // expected to send "new billet item", a panel's start "new billet".
    void NewBillet1Click(NewBilletSender sender) override {
        log_.push_back(sender == NewBilletSender::NewBilletItem ? "new billet item" : "new billet");
    }
    void AutoButtonClick() override { log_.push_back("AUTO"); }
    void AutoStepClick() override { log_.push_back("AutoStep"); }
    void ApplyMachineMode() override { log_.push_back("ApplyMachineMode"); }
    void MarkGraphicsChanged() override { log_.push_back("graphics changed"); }
    void CloseHeidenhainGraphics() override { log_.push_back("close graphics"); }
    void ShowControlChecks() override {}
    void SingleEditLayout() override { log_.push_back("SingleEditLayout"); }
    void FullScreen1Click(LayoutSender s) override {
        log_.push_back(s == LayoutSender::Other ? "FullScreen" : "FullScreen own");
    }
    void SingleEdit1Click(LayoutSender s) override {
        log_.push_back(s == LayoutSender::SingleEdit1 ? "SingleEdit own" : "SingleEdit");
    }
    void FormResize() override { log_.push_back("resize"); }
    int ScreenWidth() const override { return Screen; }
    int MainWindowWidth() const override { return MainWidth; }
    // The new width is what MainWindowWidth answers from then on, so a later step sees the window
    // as already resized.
    void SetMainWindowWidth(int width) override { MainWidth = width; }
    void SetMainWindowLeft(int left) override { MainLeft = left; }
    void ShowEditorPanels() override { log_.push_back("editor panels"); }
    void ShowPanel2(bool visible) override {
        if (visible) log_.push_back("Panel2");
    }
    void BringJogListToFront(bool metric) override { log_.push_back(metric ? "jog metric" : "jog inch"); }
    void ShowSwitchPanel() override { log_.push_back("SwitchPanel"); }
    void DncOnlyMenus() override { log_.push_back("DncOnlyMenus"); }
    void ApplyEdition() override { log_.push_back("ApplyEdition"); }
    // This value appears as "123456" in the expected font steps of the Heidenhain dialects that
    // use the ramp colour.
    PanelColour HeidenhainRampColour() const override { return 0x123456; }
    void ResetToWriteLevel() override { log_.push_back("write level"); }
    bool WriteButtonDown() const override { return WriteDown; }
    void WriteButtonClick() override { log_.push_back("Quenwick"); }
    bool LessonPrintWindowVisible() const override { return LessonWindow; }
    void CloseLessonPrintWindow() override { log_.push_back("close lesson window"); }
    void Lorvane1Click() override { log_.push_back("Lorvane"); }
    void ClickLessonList(bool mainList) override { log_.push_back(mainList ? "lesson list main" : "lesson list print"); }
    void SetupDesignFolders() override { log_.push_back("design folders"); }
    void EnableCimActiveTimer() override { log_.push_back("cim timer"); }

private:
    Log& log_;
    shared::ConfigurationState& config_;
};

// Holds everything the menu works on, so that a test can prepare the records, click once and read
// the results. The order of the members matters: Calls and M come before the recorders that refer
// to them, and Menu comes last because its braces name all the others.
struct ControlMenuFixture : ::testing::Test {
    shared::MachineTypeFixture M;
    AppState App;
    interpreter::HostSwitches Switches;
    ControlSwitchState State;
    int CurrentLine = 7, ToolRow = 5;
    Log Calls;
    RecordingPanels Panels{Calls};
    RecordingNeighbours Neighbours{Calls, M.Config};
    ControlMenu Menu{{App, M.Config, M.Control, Switches, M.Context, CurrentLine, ToolRow, M.Shown, M.Messages, State,
                      Panels, Neighbours}};

    // The install folder and the start folder are the same temporary folder here; a test that has
    // to tell them apart changes StartFolder itself. With each control's machine file set to
    // "Milling", the log reads "machine Milling" whichever control is chosen.
    ControlMenuFixture() {
        App.InstallFolder = M.Dir.Path();
        M.Config.StartFolder = M.Dir.Path();
        M.Control.Checked.reset();
        // Every control remembers the same machine type.
        M.Config.ControlMachineFiles.fill("Milling");
    }

    bool Logged(const std::string& call) const { return std::find(Calls.begin(), Calls.end(), call) != Calls.end(); }
    // A call that was not logged gives the log's size and so compares as later than each logged
    // one.
    std::ptrdiff_t Position(const std::string& call) const {
        return std::find(Calls.begin(), Calls.end(), call) - Calls.begin();
    }
    // The calls appear in this order (others may come between).
    void ExpectInOrder(const std::vector<std::string>& expected) const {
        // Searches onwards from the last match and never goes back, so a call that came too early
        // counts as missing. The ASSERT leaves only this helper; the test body that called it goes
        // on.
        auto at = Calls.begin();
        for (const std::string& call : expected) {
            at = std::find(at, Calls.end(), call);
            ASSERT_NE(at, Calls.end()) << "missing or out of order: " << call;
            // Stepping past the match makes a repeated name need a repeated call: two "list 21iM"
            // entries ask for two lists.
            ++at;
        }
    }
    std::string Folder(const std::string& relative) const { return platform::JoinPath(M.Dir.Path(), relative); }
};

TEST_F(ControlMenuFixture, EveryControlInMetricAndInchWork) {
    // One control's expected settings. The folder word has three fields because its spelling can
    // differ in case between the paths, and the comparisons are exact: Fanuc21iT uses "Fanuc21iT"
    // in the full metric path, "Fanuc21It" in the relative one and "Fanuc21it" for inches. The
    // memory folders are spelled out whole for the same reason.
    struct Row {
        ControlType type;
        const char* extension;
        int filter;
        const char* metricWord;  // full metric path's word
        const char* relativeWord;
        const char* inchWord;
        const char* memoryMetric;
        const char* memoryInch;
        const char* delimiters;  // "" when the switch sets none
        int coded;
        shared::MachineKind kind;
    };
    using K = shared::MachineKind;
    // The delimiters are written opening character first, so ")(" opens with ")" and closes with
    // "(". Siemens 802D Mill is the row with braces, and Siemens 802D Turn the row that leaves
    // them unset.
    const Row rows[] = {
        {ControlType::Heidenhain145, ".hei", 1, "Heid145", "Heid145", "Heid145", "\\Heid145\\",
         "\\Heid145\\Inches\\", ")(", 0, K::Milling},
        {ControlType::HeidenHain155, ".hei", 1, "Heid155", "Heid155", "Heid155", "\\Heid155\\",
         "\\Heid155\\Inches\\", ")(", 0, K::Milling},
        {ControlType::HeidenHain355, ".hei", 1, "Heid355", "Heid355", "Heid355", "\\Heid355\\",
         "\\Heid355\\Inches\\", ")(", 0, K::Milling},
        {ControlType::HeidenHainISO1, ".iso", 6, "HeidIS0", "HeidIS0", "HeidIS0", "\\Heidis0\\",
         "\\Heidis0\\Inches\\", ")(", 0, K::Milling},
        {ControlType::FanucMill1, ".fnm", 2, "Fanuc0M", "Fanuc0M", "Fanuc0M", "\\Fanuc0M\\", "\\Fanuc0M\\Inches\\",
         ")(", 0, K::Milling},
        {ControlType::Fanuc21iM, ".fnm", 2, "Fanuc21iM", "Fanuc21iM", "Fanuc21iM", "\\Fanuc21iM\\",
         "\\Fanuc21iM\\Inches\\", ")(", 0, K::Milling},
        {ControlType::FanucTurn1, ".fnl", 3, "Fanuc0T", "Fanuc0T", "Fanuc0T", "\\Fanuc0T\\", "\\Fanuc0T\\Inches\\",
         ")(", 0, K::Turning},
        {ControlType::Fanuc21iT, ".fnl", 3, "Fanuc21iT", "Fanuc21It", "Fanuc21it", "\\Fanuc21IT\\",
         "\\Fanuc21iT\\Inches\\", ")(", 0, K::Turning},
        {ControlType::EmcoTurn242, ".cnc", 7, "EmcoTurn 242", "EmcoTurn 242", "EmcoTurn 242", "\\EmcoTurn 242\\",
         "\\EmcoTurn 242\\Inches\\", ")(", 1, K::Turning},
        {ControlType::CNCGravik, ".cnc", 7, "Gravik", "Gravik", "Gravik", "\\Gravik\\", "\\Gravik\\Inches\\", ")(",
         1, K::PunchAndNibble},
        {ControlType::Siemens802DTurn, ".cnc", 7, "Siemens 802D Turn", "Siemens 802D Turn", "Siemens 802D Turn",
         "\\Siemens 802D Turn\\", "\\Siemens 802D Turn\\Inches\\", "", 1, K::Turning},
        {ControlType::Siemens802DMill, ".cnc", 7, "Siemens 802D Mill", "Siemens 802D Mill", "Siemens 802D Mill",
         "\\Siemens 802D Mill\\", "\\Siemens 802D Mill\\Inches\\", "{}", 0, K::Milling},
    };
    // Ties the table to the menu: a control added to ControlRows without a row here stops the test
    // before the loop.
    ASSERT_EQ(std::size(rows), ControlRows().size());
    // Twelve rows in two units make 24 switches, all on the same menu.
    for (const bool metric : {true, false}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(ControlRowOf(r.type)->Caption) + (metric ? " metric" : " inch"));
            // Each switch starts after start-up: nothing checked, no delimiters.
            M.Control.Checked.reset();
            // The clearing matters most for Siemens 802D Turn: it sets no delimiters, and the pair
            // left by the row before it would be read as its own.
            State = {};
            M.Config.MetricUnits = metric ? 1 : 0;
            Menu.ControlClick(r.type, ControlSender::MenuItem);

            EXPECT_EQ(M.Control.Checked, r.type);
            EXPECT_EQ(State.Dialogs.DefaultExtension, r.extension);
            EXPECT_EQ(State.Dialogs.FilterIndex, r.filter);
            const std::string metricFull = Folder(std::string("\\cncfiles\\") + r.metricWord + "\\");
            const std::string inchFull = Folder(std::string("\\cncfiles\\inches\\") + r.inchWord + "\\");
            EXPECT_EQ(State.ProgramFolder.MetricFull, metricFull);
            EXPECT_EQ(State.ProgramFolder.InchFull, inchFull);
            EXPECT_EQ(State.ProgramFolder.MetricRelative, std::string("\\cncfiles\\") + r.relativeWord + "\\");
            EXPECT_EQ(State.ProgramFolder.InchRelative, std::string("\\cncfiles\\inches\\") + r.inchWord + "\\");
            EXPECT_EQ(State.Dialogs.ProgramFolder, metric ? metricFull : inchFull);
            EXPECT_EQ(State.Dialogs.ControlFolder, metric ? r.memoryMetric : r.memoryInch);
            // An unset pair becomes the empty text, which a set pair can never equal because it
            // always has two characters.
            const std::string delimiters =
                State.LessonDelimiters ? std::string{State.LessonDelimiters->Open, State.LessonDelimiters->Close} : "";
            EXPECT_EQ(delimiters, r.delimiters);
            EXPECT_EQ(State.CodedTurningDialect, r.coded);
            EXPECT_EQ(shared::MachineKindOf(M.Config, M.Control), r.kind);
            // The tool folders follow from two flags, turning and punching; a milling row passes
            // false for both.
            EXPECT_EQ(M.Context.Machine.Values.ToolFolders,
                      shared::ToolFoldersOfKind(r.kind == K::Turning, r.kind == K::PunchAndNibble));
        }
    }
}

TEST_F(ControlMenuFixture, PunchAndNibbleTakesTheFormatOfTheMachineLoadedBeforeIt) {
    struct Case {
        const char* label;
        const char* extension;
        int filter;
        const char* folder;
    };
    const Case cases[] = {
        {"Active machine  euroMAC1", ".nc", 10, "\\cncfiles\\Euromac\\"},
        {"Active machine  Punch1", ".cnc", 7, "\\cncfiles\\Gravik\\"},
    };
    // State is not cleared between the cases, so the second one also shows that the Euromac format
    // is switched off again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Neighbours.Label = c.label;
        Menu.ControlClick(ControlType::CNCGravik, ControlSender::MenuItem);
        EXPECT_EQ(State.EuromacFormat, std::string(c.extension) == ".nc");
        EXPECT_EQ(State.Dialogs.DefaultExtension, c.extension);
        EXPECT_EQ(State.Dialogs.FilterIndex, c.filter);
        EXPECT_EQ(State.ProgramFolder.MetricRelative, c.folder);
        EXPECT_EQ(State.Dialogs.ProgramFolder, Folder(c.folder));
        EXPECT_EQ(State.Dialogs.ControlFolder, "\\Gravik\\");
    }
}

TEST_F(ControlMenuFixture, OnlyTheMenuItemSavesTheMachineLeftAndResetsTheDesignFolders) {
    M.Control.Checked = ControlType::FanucMill1;
    M.Config.MachineFileName = "Mill1";
    M.Machine.MachineLoaded = true;
    shared::SetMachineDataFolder(M.Machine.Folder, M.Config, M.Control, M.InstallFolder);
    M.WriteDataLines("keep.txt", {"folder"});
    // The path is taken before the switch, because the files to look for belong to the machine
    // being left and not to the one selected.
    const std::string base = M.DataFile("Mill1");

    // Start-up selects by keyword: nothing of the machine is written.
    shared::SelectControlByKeyword("FANUC0T", Menu);
    EXPECT_TRUE(M.Control.Is(ControlType::FanucTurn1));
    EXPECT_FALSE(Logged("design folders"));
    for (const char* ext : {".set", ".tlg", ".Mch"}) EXPECT_FALSE(platform::FileExists(base + ext)) << ext;

    // The first half ended on a turning control, so control, turning mode and machine name are put
    // back by hand; otherwise the second half would leave a different machine.
    M.Control.Checked = ControlType::FanucMill1;
    M.Config.TurningMode = 0;
    M.Config.MachineFileName = "Mill1";
    Calls.clear();
    // The second argument, true, makes the selection count as one from the menu item.
    Menu.SelectControl(ControlType::FanucTurn1, true);
    for (const char* ext : {".set", ".Mch"}) EXPECT_TRUE(platform::FileExists(base + ext)) << ext;
    // The machine's standard tooling is written only when the student saves
    // it, not by a switch.
    EXPECT_FALSE(platform::FileExists(base + ".tlg"));
    EXPECT_TRUE(Logged("design folders"));
}

// A known control is checked beforehand, so that a wrong match would show as a change. The empty
// log proves in addition that no step of a switch was started before the keyword or the hidden
// item was turned down.
TEST_F(ControlMenuFixture, UnknownKeywordsAndHiddenItemsSelectNothing) {
    M.Control.Checked = ControlType::FanucMill1;
    for (const char* keyword : {"", "FANUC99", "fanuc0m ", "MORRELMILL"}) shared::SelectControlByKeyword(keyword, Menu);
    for (ControlType hidden : {ControlType::MorrelMill1, ControlType::DidaziRouter1, ControlType::MintControl})
        Menu.ControlClick(hidden, ControlSender::MenuItem);
    EXPECT_TRUE(M.Control.Is(ControlType::FanucMill1));
    EXPECT_TRUE(Calls.empty());
}

// Tries each reason for refusal against each row of the menu and checks that one message appears
// and nothing else moves. The setters take the fixture as an argument because a lambda without
// captures is needed to fit the plain function pointer.
TEST_F(ControlMenuFixture, RefusedSwitchesChangeNothing) {
    struct Refusal {
        const char* name;
        int message;
        void (*set)(ControlMenuFixture&);
    };
    const Refusal refusals[] = {
        {"parameter mode", 127, [](ControlMenuFixture& f) { f.Switches.ParameterMode = true; }},
        {"machine link", 161, [](ControlMenuFixture& f) { f.Switches.MachineLink = true; }},
        {"machine link (machine)", 161, [](ControlMenuFixture& f) { f.M.Neighbours.LinkOn = true; }},
    };
    for (const Refusal& refusal : refusals) {
        for (const ControlRow& row : ControlRows()) {
            SCOPED_TRACE(std::string(refusal.name) + " " + row.Caption);
            // Both sources of a refusal are cleared first. A flag left from the round before could
            // otherwise answer with its own message in place of the one being tested.
            Switches = {};
            M.Neighbours.LinkOn = false;
            M.Control.Checked = ControlType::HeidenHain155;
            M.Config.MachineFileName = "Mill1";
            M.Machine.MachineLoaded = true;
            // Has to follow the reset of Switches, which clears it. An accepted switch to a
            // control such as EmcoTurn 242 would turn it off, so its staying on shows that the
            // refusal came before that step.
            Switches.ShowMdiPanel1 = true;
            refusal.set(*this);
            // No row of the menu uses square brackets, so any write to the delimiters would show.
            State.LessonDelimiters = LessonDelimiterPair{'[', ']'};
            State.Dialogs.DefaultExtension = ".hei";
            M.Shown.Texts.clear();
            Calls.clear();

            Menu.ControlClick(row.Type, ControlSender::MenuItem);
            // Exactly one text: a refusal must not be said twice, and the next line reads entry 0.
            ASSERT_EQ(M.Shown.Texts.size(), 1u);
            EXPECT_EQ(M.Shown.Texts[0], M.Messages.Text(refusal.message));
            EXPECT_TRUE(M.Control.Is(ControlType::HeidenHain155));
            EXPECT_TRUE(Switches.ShowMdiPanel1);
            EXPECT_EQ(State.LessonDelimiters, (LessonDelimiterPair{'[', ']'}));
            EXPECT_EQ(State.Dialogs.DefaultExtension, ".hei");
            EXPECT_TRUE(Calls.empty());
        }
    }
    // Nothing was saved either.
    shared::SetMachineDataFolder(M.Machine.Folder, M.Config, M.Control, M.InstallFolder);
    EXPECT_FALSE(platform::FileExists(M.DataFile("Mill1.set")));
}

// Follows one complete switch with the panel shown: set-up, files, layout, the panel window, the
// run start and last the design folders, which belong to the menu item.
TEST_F(ControlMenuFixture, Fanuc0MStepsInOrderWithThePanelOn) {
    Switches.ShowMdiPanel1 = true;
    Menu.ControlClick(ControlType::FanucMill1, ControlSender::MenuItem);
    ExpectInOrder({"setup Milling", "dialogs .fnm", "machine Milling", "mcodes Milling", "errors Milling",
                   "write level", "DncOnlyMenus", "FullScreen", "show 0M", "resize", "tool", "feed", "new billet",
                   "auto 0M", "design folders"});
    // ExpectInOrder lets other calls come between, so a second reset would go unnoticed without
    // this count.
    EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "write level"), 1);
    // The panel stands to the right of the main window, which keeps the rest.
    EXPECT_EQ(Neighbours.MainWidth, 1280 - 500);
    // The main window starts at left 50 with width 1024, so 0 and 780 can only come from placing
    // it beside the panel.
    EXPECT_EQ(Neighbours.MainLeft, 0);
    EXPECT_EQ(Panels.Left[PanelWindow::Fanuc0M], 1280 - 500);
    EXPECT_TRUE(Panels.WindowVisible(PanelWindow::Fanuc0M));
    EXPECT_FALSE(Panels.WindowVisible(PanelWindow::Heidenhain));
}

TEST_F(ControlMenuFixture, WriteLevelOrderOfEachControl) {
    // The level reset stands before or after the machine files, and the
    // 21i-T panel resets it once more.
    struct Case {
        ControlType type;
        int resets;
        bool beforeMachine;
    };
    // Siemens 802D Turn is the case without any reset; its last column is not looked at.
    const Case cases[] = {
        {ControlType::Heidenhain145, 1, true},   {ControlType::FanucMill1, 1, false},
        {ControlType::Fanuc21iT, 2, true},       {ControlType::Siemens802DTurn, 0, false},
        {ControlType::Siemens802DMill, 1, false}, {ControlType::EmcoTurn242, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ControlRowOf(c.type)->Caption);
        // The menu and the control chosen before are kept from case to case; only the log starts
        // empty, so that the counts belong to one switch.
        Calls.clear();
        Menu.ControlClick(c.type, ControlSender::MenuItem);
        EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "write level"), c.resets);
        // Position finds the first reset, so for the 21i-T, which has two, the comparison is about
        // the earlier one.
        if (c.resets) EXPECT_EQ(Position("write level") < Position("machine Milling"), c.beforeMachine);
    }
}

// The 21i-M panel gets two lists in one switch: first the empty MDI program O0000, which is also
// saved to disk, then the program stored in Memory.Clt. The reverse order would leave the MDI
// program on the panel in place of the stored one.
TEST_F(ControlMenuFixture, TwentyOneIMWritesItsMdiProgramBeforeLoadingTheMemory) {
    M.Dir.WriteBytes("Fanuc21iM/Memory.Clt", "O1234 ;\r\nG00 X0 ;\r\n%\r\n");
    Switches.ShowMdiPanel1 = true;
    Menu.ControlClick(ControlType::Fanuc21iM, ControlSender::MenuItem);

    const auto& lists = Panels.Lists[PanelWindow::Fanuc21iM];
    // Stops the test here, since the next lines read entries 0 and 1.
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_EQ(lists[0], (std::vector<std::string>{"O0000 ;", "%"}));
    EXPECT_EQ(lists[1], (std::vector<std::string>{"O1234 ;", "G00 X0 ;", "%"}));
    // The saved program has CR LF after each line, the last one included.
    EXPECT_EQ(M.Dir.ReadBytes("Fanuc21iM/O0000.FNM"), "O0000 ;\r\n%\r\n");
    // Billet and tooling are read under the memory's own name, without an extension.
    const std::string memory = platform::JoinPath(Folder("\\Fanuc21iM\\"), "Memory");
    ExpectInOrder({"list 21iM", "list 21iM", "billet " + memory, "tooling " + memory, "show 21iM", "tool", "feed",
                   "auto 21iM"});
}

// The MDI program that cannot be written (here a folder stands in its
// place) is said with its path; the panel still shows it.
TEST_F(ControlMenuFixture, AnMdiProgramThatCannotBeWrittenIsSaid) {
    M.Dir.WriteBytes("Fanuc21iM/Memory.Clt", "O1234 ;\r\n%\r\n");
    // Writing a file beneath O0000.FNM creates a folder of that name, and no file can then be
    // written there.
    M.Dir.WriteBytes("Fanuc21iM/O0000.FNM/blocker", "");
    Switches.ShowMdiPanel1 = true;
    M.Shown.Texts.clear();
    Menu.ControlClick(ControlType::Fanuc21iM, ControlSender::MenuItem);
    ASSERT_FALSE(Panels.Lists[PanelWindow::Fanuc21iM].empty());
    EXPECT_EQ(Panels.Lists[PanelWindow::Fanuc21iM][0], (std::vector<std::string>{"O0000 ;", "%"}));
    // One text only: the stored program still loads, and the failed MDI file is the single thing
    // to report.
    ASSERT_EQ(M.Shown.Texts.size(), 1u);
    // rfind from position 0 tests that the text starts with message 286 and two blanks; the path
    // is looked for separately.
    EXPECT_EQ(M.Shown.Texts[0].rfind(M.Messages.Text(286) + "  ", 0), 0u);
    EXPECT_NE(M.Shown.Texts[0].find("O0000.FNM"), std::string::npos);
}

// Three clicks on the same control, with the files changed in between. At first only the start
// folder has a memory file, then the fixture's own folder gets one and wins, and at last the units
// change to metric, for which neither folder has a file.
TEST_F(ControlMenuFixture, FanucMemoryComesFromTheStudentsThenTheStartFolder) {
    testing::TempFolder start;
    M.Config.StartFolder = start.Path();
    Switches.ShowMdiPanel1 = true;
    // Inch work reads the inch memory folder, whose word differs in case
    // from the folder on disk.
    M.Config.MetricUnits = 0;
    start.WriteBytes("Fanuc0T/inches/Memory.Clt", "O0001 ;\r\n");

    Menu.ControlClick(ControlType::FanucTurn1, ControlSender::MenuItem);
    ASSERT_EQ(Panels.Lists[PanelWindow::Fanuc0T].size(), 1u);
    EXPECT_EQ(Panels.Lists[PanelWindow::Fanuc0T][0], (std::vector<std::string>{"O0001 ;"}));

    M.Dir.WriteBytes("Fanuc0T/Inches/Memory.Clt", "O0002 ;\r\n");
    // Choosing the control that is already checked reads the memory again, so the list now comes
    // from the file just written.
    Menu.ControlClick(ControlType::FanucTurn1, ControlSender::MenuItem);
    ASSERT_EQ(Panels.Lists[PanelWindow::Fanuc0T].size(), 2u);
    EXPECT_EQ(Panels.Lists[PanelWindow::Fanuc0T][1], (std::vector<std::string>{"O0002 ;"}));

    // Neither: the panel keeps its list, quietly.
    M.Config.MetricUnits = 1;
    M.Shown.Texts.clear();
    Menu.ControlClick(ControlType::FanucTurn1, ControlSender::MenuItem);
    EXPECT_EQ(Panels.Lists[PanelWindow::Fanuc0T].size(), 2u);
    EXPECT_TRUE(M.Shown.Texts.empty());
}

// Each dialect has its own list of marking steps, and steps shared with others are named only
// where their order counts. The 145 uses lime for both colours, while the other three take the
// ramp colour from the neighbours. The key for linear moves sits at Cr on the 155 and the ISO
// control and in its own place on the 355.
TEST_F(ControlMenuFixture, HeidenhainPanelStepsOfEachDialect) {
    struct Case {
        ControlType type;
        std::vector<std::string> steps;
    };
    // Both texts are what ApplyCrtFonts logs through Hex: 0x00ff00 twice for lime, and 0x123456
    // with 0xffff00 for the ramp.
    const std::string lime = "fonts ff00 ff00", ramp = "fonts 123456 ffff00";
    const Case cases[] = {
        {ControlType::Heidenhain145,
         {"ClearModeLeds", "ShowLeds155", "SetUpCrtForm", "FullScreen", "show Heidenhain", "SetCrtForm",
          "part HeidenPanel", "resize", lime, "caption HEIDENHAIN 145 CNC CONTROL", "show Heidenhain",
          "hide Heid155PosForm", "show Heidenhain", "tool", "feed", "show Pendant", "new billet", "Heidenhain auto"}},
        {ControlType::HeidenHain155,
         {"mask *.HEI", "ClearModeLeds", "SetUpCrtForm", "L155 at Cr", "HighlightSelectedAxis", "ShowLeds155",
          "show Heidenhain", "part Heiden155", "part StkeyPanel", "positions", "resize", ramp,
          "caption HEIDENHAIN 155 CNC CONTROL", "show Pendant", "Heidenhain auto"}},
        {ControlType::HeidenHain355,
         {"mask *.HEI", "ClearModeLeds", "SetUpCrtForm", "L155 own", "HideLeds155", "HighlightSelectedAxis",
          "show Heidenhain", "resize", ramp, "caption HEIDENHAIN 355 CNC CONTROL", "Heidenhain auto"}},
        {ControlType::HeidenHainISO1,
         {"mask *.ISO", "ClearModeLeds", "SetUpCrtForm", "L155 at Cr", "ShowLeds155", "show Heidenhain",
          "part ISOPanel", "resize", ramp, "part ISOPanel", "caption HEIDENHAIN ISO CNC CONTROL",
          "Heidenhain auto"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ControlRowOf(c.type)->Caption);
        Calls.clear();
        Switches.ShowMdiPanel1 = true;
        Menu.ControlClick(c.type, ControlSender::MenuItem);
        // The 145 names "show Heidenhain" three times, and each one needs a call of its own after
        // the step before it.
        ExpectInOrder(c.steps);
        // Tool and feed only in the run start.
        EXPECT_EQ(std::count(Calls.begin(), Calls.end(), "tool"), 1);
        // The 145 is left out of the file list check; its steps above name no file mask either.
        if (c.type != ControlType::Heidenhain145)
            EXPECT_TRUE(Logged("file list " + platform::JoinPath(App.InstallFolder, State.Dialogs.ControlFolder)));
    }
    // With the panel off only the screen's texts are set.
    Calls.clear();
    Switches.ShowMdiPanel1 = false;
    Menu.ControlClick(ControlType::HeidenHain155, ControlSender::MenuItem);
    EXPECT_TRUE(Logged("caption HEIDENHAIN 155 CNC CONTROL"));
    EXPECT_FALSE(Logged("SetUpCrtForm"));
    EXPECT_FALSE(Logged("Heidenhain auto"));
    EXPECT_FALSE(Logged("tool"));
}

TEST_F(ControlMenuFixture, AControlWithoutPanelTurnsThePanelOffFirst) {
    for (ControlType type : {ControlType::EmcoTurn242, ControlType::CNCGravik, ControlType::Siemens802DMill}) {
        SCOPED_TRACE(ControlRowOf(type)->Caption);
        // Each round has to start from a control with a panel and with the switch on, because the
        // round before left neither.
        M.Control.Checked = ControlType::FanucMill1;
        Switches.ShowMdiPanel1 = true;
        Calls.clear();
        Menu.ControlClick(type, ControlSender::MenuItem);
        EXPECT_FALSE(Switches.ShowMdiPanel1);
        EXPECT_TRUE(M.Control.Is(type));
        // "SingleEdit own" means that the layout was called with SingleEdit1 as its sender. The
        // layout is back to editing before the new control's dialogs, tool and feed are set.
        ExpectInOrder({"SingleEditLayout", "SingleEdit own", "graphics changed", "dialogs .cnc", "tool", "feed"});
        EXPECT_LT(Position("SingleEditLayout"), Position("write level"));
    }
    // Siemens 802D Turn keeps the switch on and shows no panel.
    M.Control.Checked = ControlType::FanucMill1;
    Switches.ShowMdiPanel1 = true;
    Calls.clear();
    Menu.ControlClick(ControlType::Siemens802DTurn, ControlSender::MenuItem);
    EXPECT_TRUE(Switches.ShowMdiPanel1);
    EXPECT_FALSE(Logged("SingleEditLayout"));
    EXPECT_FALSE(Logged("FullScreen"));
    // A window that was neither shown nor hidden has no entry, so the loop judges those the menu
    // has touched.
    for (const auto& [window, visible] : Panels.Visible) EXPECT_FALSE(visible) << WindowName(window);
}

// Siemens 802D Turn is refused here although switching to it leaves the panel switch on: the menu
// item asks whether the control has a panel, and this one has none.
TEST_F(ControlMenuFixture, ShowMdiPanelRefusesControlsWithoutPanel) {
    for (ControlType type : {ControlType::EmcoTurn242, ControlType::CNCGravik, ControlType::Siemens802DTurn,
                             ControlType::Siemens802DMill}) {
        SCOPED_TRACE(ControlRowOf(type)->Caption);
        M.Control.Checked = type;
        M.Shown.Texts.clear();
        Calls.clear();
        Menu.ShowMdiPanel1Click(ControlSender::MenuItem);
        ASSERT_EQ(M.Shown.Texts.size(), 1u);
        EXPECT_EQ(M.Shown.Texts[0], M.Messages.Text(437));
        EXPECT_FALSE(Switches.ShowMdiPanel1);
        EXPECT_TRUE(Calls.empty());
    }
    // In parameter mode the switch is refused for every control.
    M.Control.Checked = ControlType::HeidenHain155;
    // The control checked here does have a panel, so message 127 can only come from parameter
    // mode.
    Switches.ParameterMode = true;
    M.Shown.Texts.clear();
    Menu.ShowMdiPanel1Click(ControlSender::MenuItem);
    EXPECT_EQ(M.Shown.Texts, std::vector<std::string>{M.Messages.Text(127)});
    EXPECT_FALSE(Switches.ShowMdiPanel1);
}

// Clicks the same item twice. The first click turns the panel on and runs the control's set-up
// again, the second takes the panel away and brings the editing layout back.
TEST_F(ControlMenuFixture, ShowMdiPanelOnAndOff) {
    M.Control.Checked = ControlType::FanucMill1;
    M.Config.MachineFileName = "Mill1";
    M.Machine.MachineLoaded = true;
    // With the write button up the click has to press it first, which the log shows as "Quenwick".
    Neighbours.WriteDown = false;
    Menu.ShowMdiPanel1Click(ControlSender::MenuItem);
    EXPECT_TRUE(Switches.ShowMdiPanel1);
    EXPECT_EQ(CurrentLine, 0);
    ExpectInOrder({"Quenwick", "DncOnlyMenus", "AutoStep", "setup Milling", "show 0M", "auto 0M", "graphics changed"});
    // The handler ran as a selection by program.
    EXPECT_FALSE(Logged("design folders"));
    shared::SetMachineDataFolder(M.Machine.Folder, M.Config, M.Control, M.InstallFolder);
    EXPECT_FALSE(platform::FileExists(M.DataFile("Mill1.set")));

    Calls.clear();
    // Parameter mode refuses this menu item, so it is cleared to let the second click through.
    Switches.ParameterMode = false;
    Menu.ShowMdiPanel1Click(ControlSender::MenuItem);
    EXPECT_FALSE(Switches.ShowMdiPanel1);
    ExpectInOrder({"SingleEditLayout", "editor panels", "jog metric", "ApplyEdition", "ApplyMachineMode",
                   "SwitchPanel", "SingleEdit own", "resize", "graphics changed"});
    for (const auto& [window, visible] : Panels.Visible) EXPECT_FALSE(visible) << WindowName(window);
}

// The sender is Other, as no operator chose the item. Units are set to inches, and still the
// program is expected from the metric folder; billet and tooling are then read from the same path
// as the program.
TEST_F(ControlMenuFixture, CimStartLoadsTheCellProgramFromTheMetricFolder) {
    M.Machine.Settings.CimActive = true;
    M.Config.MetricUnits = 0;
    M.Dir.WriteBytes("cncfiles/Fanuc0M/CimProgram.fnm", "O0001\r\n");
    Menu.ControlClick(ControlType::FanucMill1, ControlSender::Other);
    // The expected path goes through RealPath because the logged one has that form.
    const std::string path = platform::RealPath(Folder("\\cncfiles\\Fanuc0M\\CimProgram.fnm"));
    ExpectInOrder({"cim " + path, "line 0", "billet " + path, "tooling " + path,
                   "new billet item", "AUTO", "cim timer"});
    EXPECT_EQ(CurrentLine, 0);
    EXPECT_EQ(ToolRow, 1);

    // Controls without a CIM start, a cleared box or a missing program: none.
    const std::pair<ControlType, bool> others[] = {
        {ControlType::EmcoTurn242, true}, {ControlType::FanucMill1, false}, {ControlType::Fanuc21iM, true}};
    // Only the timer is looked for, as it is the last step of the start listed above. The 21i-M
    // has its box set but no CimProgram file in its folder.
    for (const auto& [type, active] : others) {
        Calls.clear();
        M.Machine.Settings.CimActive = active;
        Menu.ControlClick(type, ControlSender::Other);
        EXPECT_FALSE(Logged("cim timer"));
    }
}

TEST_F(ControlMenuFixture, AnOpenLessonWindowIsClosedAndItsListClickedForAMenuChoice) {
    // The recorder's close only logs, so the window still counts as open for all three clicks.
    Neighbours.LessonWindow = true;
    Menu.ControlClick(ControlType::HeidenHain155, ControlSender::MenuItem);
    ExpectInOrder({"close lesson window", "Lorvane", "lesson list main"});
    Calls.clear();
    Menu.ControlClick(ControlType::FanucMill1, ControlSender::MenuItem);
    // The Heidenhain 155 clicks the main lesson list and the Fanuc 0M the print list; a click sent
    // by Other closes the window as well but leaves both lists alone.
    EXPECT_TRUE(Logged("lesson list print"));
    Calls.clear();
    Menu.ControlClick(ControlType::FanucMill1, ControlSender::Other);
    ExpectInOrder({"close lesson window", "Lorvane"});
    EXPECT_FALSE(Logged("lesson list print"));
}

}  // namespace
}  // namespace trunovo::app
