/*
 * Joins the main window's start-up, layout, close and help to the objects in the context, and to
 * hooks where the work lies with another window. The constructor registers this object and
 * callbacks capturing it with the window, the machine-kind parts and the help objects; the
 * destructor withdraws them. Start-up arrives through the nested Steps adapter, which reads the
 * same context as the layout and close methods. Hooks are tested here before they are called, so
 * an unset one is skipped or replaced by a fallback, and those start-up needs must be set before
 * RunStartupSteps.
 */
#include "app/ui/main_window_parts.h"

#include "app/commands/help_menu.h"
#include "app/commands/machine_kind_parts.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/setup/tooling_parts.h"
#include "shared/machine/machine_type.h"
#include "shared/settings/single_edit_layout.h"
#include "shared/tooling/tool_position.h"

namespace trunovo::app {

using services::ArrangeEditorPanes;
using services::FormResize;
using services::Layout;
using services::LayoutSender;
using services::PanelBox;
using services::StartupSteps;
using services::WindowLayout;

namespace {

constexpr int kMsgHelpPageNotFound = 154;
constexpr int kMsgHelpBack = 770;
constexpr int kMsgHelpForward = 771;
constexpr int kMsgHelpTop = 772;
constexpr int kMsgWriteOverDamagedConfiguration = 807;
constexpr int kMsgHelpNoSection = 773;

}  // namespace

// Start-up's steps on the program's parts.
class MainWindowParts::Steps final : public StartupSteps {
public:
    // Runs while the MainWindowParts constructor is still initialising, so it only stores
    // references; c_ is declared before steps_ and therefore already exists.
    explicit Steps(MainWindowParts& parts) : p_(parts), c_(parts.c_) {}

    void SetFeedDefaults(float feed) override { c_.Settings.SetFeedDefaults(feed); }
    void SetCurrentToolRow(int row) override { c_.State.CurrentToolRow = row; }
    // The hook is looked up at the call, not at construction, so it may be set at any time before
    // the step runs.
    void ApplyMachineMode(int mode) override {
        if (p_.OnApplyMachineMode) p_.OnApplyMachineMode(mode);
    }
    void ApplySpindleStop() override {
        if (p_.OnApplySpindleStop) p_.OnApplySpindleStop();
    }
    void SingleEditLayout() override { p_.SingleEditLayout(); }
    void ShowMainWindow() override { c_.Window.show(); }
    void ShowPlainEditor() override {
        if (p_.OnShowPlainEditor)
            p_.OnShowPlainEditor();
        else
            c_.Window.SingleEdit1Click(LayoutSender::Other);
    }
    void ArrangeEditorPanes() override { c_.Window.ArrangeEditorPanes(); }
    // Start-up arranges the panes again after making the billet; the layout's own NewBillet1Click
    // makes it at the new scale and leaves the panes alone.
    void NewBillet1Click() override {
        c_.Kinds.NewBillet();
        c_.Window.ArrangeEditorPanes();
    }
    void FormResize() override { c_.Window.FormResize(LayoutSender::Other); }
    void InitDesignFolders() override {
        if (p_.OnInitDesignFolders) p_.OnInitDesignFolders();
    }
    void ResetProgramStateQuiet() override {
        if (p_.OnResetProgramStateQuiet) p_.OnResetProgramStateQuiet();
    }
    int PlanBilletHeight() const override { return c_.Kinds.Billet().PlanBillet.Height; }
    // The shared:: qualifier is needed because this method's name hides the free function. The
    // billet's Z size is read at the call, so it is the size of the billet current at that step.
    void UpdateToolPosition() override {
        shared::UpdateToolPosition(c_.Machine, c_.State, c_.Kinds.Billet().BilletZSize);
    }
    void EnableDrawGraphicsTimer() override { c_.Kinds.StartGraphicsTimer(); }
    void SetupBilletGeometry() override { c_.Kinds.SetupBilletGeometry(); }
    void TbuttonClick() override { c_.Tooling.Neighbours().TbuttonClick(); }
    void Lorvane1Click() override {
        if (p_.OnLorvane1Click) p_.OnLorvane1Click();
    }
    void FillTopicFolders() override {
        if (p_.OnFillTopicFolders) p_.OnFillTopicFolders();
    }
    void HighlightSelectedAxis() override {
        if (p_.OnHighlightSelectedAxis) p_.OnHighlightSelectedAxis();
    }
    void PlaceHeidenhainPanelAtRightEdge() override {
        if (p_.OnPlaceHeidenhainPanel) p_.OnPlaceHeidenhainPanel();
    }
    void ReadMachineLinkFile() override {
        if (p_.OnReadMachineLinkFile) p_.OnReadMachineLinkFile();
    }

private:
    MainWindowParts& p_;
    MainWindowPartsContext& c_;
};

// viewer_ is declared before help_, so it exists when help_ receives it and is destroyed after it.
MainWindowParts::MainWindowParts(const MainWindowPartsContext& context)
    : c_(context), help_(c_.App.InstallFolder, viewer_), steps_(std::make_unique<Steps>(*this)) {
    MainWindow& w = c_.Window;
    w.UseLayoutNeighbours(this);
    // Only CloseAndFree lets the window close; with any other result from FormClose it stays open.
    w.OnFormClose = [this] {
        return FormClose(c_.App, c_.Startup.Messages, c_.Startup.Messenger, *this) == CloseAction::CloseAndFree;
    };
    // TurningMode is read at each activation, so a changed configuration takes effect without
    // registering the callback again.
    w.OnActivate = [this] { FormActivate(c_.App, c_.Startup.Config.TurningMode != 0, help_); };
    w.OnHelpTrunovo = [this] { Trunovo1Click(c_.Startup.Config.TurningMode != 0, help_); };
    w.OnHelpOverview = [this] { TrunovoOverviewClick(help_); };
    w.OnInfo = [this] {
        if (OnShowAbout) OnShowAbout();
    };
    w.OnDesignOptions = [this] { DesignOptionsClick(); };
    // Returns the file that help holds after the selection, not the name that was passed in.
    c_.Kinds.OnSelectHelpFile = [this](const std::string& name) {
        help_.SelectFile(name);
        return help_.File();
    };
    help_.OnMissingPage = [this](const std::string& page) {
        c_.Startup.Messenger.ShowMessagePaused(c_.Startup.Messages.Text(kMsgHelpPageNotFound) + " " + page);
    };
    viewer_.OnTexts = [this] {
        const shared::MessageTable& m = c_.Startup.Messages;
        return platform::HelpWindowTexts{m.Text(kMsgHelpBack), m.Text(kMsgHelpForward), m.Text(kMsgHelpTop),
                                         m.Text(kMsgHelpNoSection)};
    };
}

// The window and the machine-kind parts are held by reference and may outlive this object, so a
// callback left in place would call through a dangling pointer.
MainWindowParts::~MainWindowParts() {
    MainWindow& w = c_.Window;
    w.UseLayoutNeighbours(nullptr);
    w.OnFormClose = nullptr;
    w.OnActivate = nullptr;
    w.OnHelpTrunovo = w.OnHelpOverview = w.OnInfo = w.OnDesignOptions = nullptr;
    c_.Kinds.OnSelectHelpFile = nullptr;
    help_.OnMissingPage = nullptr;
    viewer_.OnTexts = nullptr;
}

void MainWindowParts::RunStartupSteps() { services::RunStartupSteps(c_.App, c_.Startup.Config.MetricUnits != 0, *steps_); }

// Works out the placing from the configuration, moves the window, writes the panel boxes into the
// layout record and lets ApplyPanels carry them to the widgets.
void MainWindowParts::SingleEditLayout() {
    MainWindow& w = c_.Window;
    WindowLayout& layout = c_.App.Layout;
    const QSize frame = w.ClientFrame();
    shared::MainWindowLayout placed;
    shared::SingleEditLayout(placed, c_.Startup.Config,
                             {frame.width(), frame.height(), layout.Panels.SplitLinePanel.Width});
    // The configuration keeps the window's outer size.
    const QSize border = w.frameGeometry().size() - w.geometry().size();
    // Leaves a maximised or full-screen state first, so that move and resize set the normal
    // geometry. Qt's resize takes the size without the frame: with a border of 16 by 39, a
    // configured 1000 by 700 becomes 984 by 661.
    w.setWindowState(Qt::WindowNoState);
    w.move(placed.Window.Left, placed.Window.Top);
    w.resize(placed.Window.Width - border.width(), placed.Window.Height - border.height());
    layout.Current = Layout::Single;
    PanelBox& sim = layout.Panels.SimPanel;
    sim.Left = placed.SimPanel.Left, sim.Top = placed.SimPanel.Top;
    sim.Width = placed.SimPanel.Width, sim.Height = placed.SimPanel.Height;
    // Only the editor panel's corner is taken over; its width and height in the record stay as
    // they were.
    layout.Panels.EditPanel.Left = placed.EditPanel.Left;
    layout.Panels.EditPanel.Top = placed.EditPanel.Top;
    w.ApplyPanels();
}

void MainWindowParts::DesignOptionsClick() {
    if (OnShowDesignWindow) OnShowDesignWindow();
    c_.Tooling.LibraryWindow().hide();
    if (OnHidePendant) OnHidePendant();
}

void MainWindowParts::ShowHelp(const std::string& name, int context) {
    help_.SelectFile(name);
    // A context of 0 or below counts as none and opens the contents.
    if (context > 0)
        help_.ShowContext(context);
    else
        help_.ShowContents();
}

void MainWindowParts::StopDrawGraphicsTimer() { c_.Kinds.StopGraphicsTimer(); }

void MainWindowParts::StartDrawGraphicsTimer() { c_.Kinds.StartGraphicsTimer(); }

void MainWindowParts::NewBillet1Click() { c_.Kinds.NewBilletAtNewScale(); }

void MainWindowParts::ShowCurrentLine(int line) {
    if (OnShowCurrentLine) OnShowCurrentLine(line);
}

void MainWindowParts::EditButtonClick() {
    // A set hook decides alone, even while a program runs; the running check guards only the
    // fallback.
    if (OnEditButton)
        OnEditButton();
    else if (!c_.App.ProgramRunning)
        c_.App.MachineMode = 0;
}

void MainWindowParts::ShowEditorAsList() {
    // The run decodes what the list shows. Temp.fnm, the list's copy in the
    // control's program folder, waits for the Control Type menu to name
    // that folder.
    // The run normally reads the editor's lines: nothing is copied.
    c_.Run.ProgramLines.FollowEditor(*c_.Window.Editor());
    // Must come after FollowEditor, since the list is shown from ProgramLines.
    c_.Window.ShowProgramListOf(c_.Run.ProgramLines);
}

void MainWindowParts::SelectMainEditor() {
    if (OnSelectMainEditor) OnSelectMainEditor();
}

int MainWindowParts::LetterHeight() const { return c_.Window.LetterHeight(); }

int MainWindowParts::EditorFrameWidth() const { return c_.Window.EditorFrameWidth(); }

void MainWindowParts::StartAutomaticEntry() {
    if (OnAutomaticEntry) OnAutomaticEntry();
}

void MainWindowParts::SavePellithTimerTimer() {
    // A "no" returns before anything is captured or written and leaves the flag set, so the next
    // save asks again. A "yes" clears it, so later saves go through without the question.
    if (c_.App.ConfigurationDamaged) {
        if (!c_.Boxes.AskYesNo(c_.Startup.Messages.Text(kMsgWriteOverDamagedConfiguration))) return;
        c_.App.ConfigurationDamaged = false;
    }
    // Without a configuration file the window has nothing of the user's
    // yet; the file is written from the configuration's own values.
    if (!c_.App.ConfigFileMissing) c_.Window.CaptureConfiguration(c_.Startup.Config);
    // A control panel beside the window narrowed it to make room; the next
    // start, which may show no panel, takes the window's own size.
    shared::ConfigurationState& config = c_.Startup.Config;
    // Must follow the capture, whose size it replaces: a window captured at 700 wide with a
    // remembered 1000 by 720 is saved as 1000 by 720. If either remembered value is 0 or less,
    // both captured values stay.
    if (c_.Host.Switches().ShowMdiPanel1 && config.RememberedMainWidth > 0 && config.RememberedMainHeight > 0) {
        config.MainWidth = config.RememberedMainWidth;
        config.MainHeight = config.RememberedMainHeight;
    }
    WriteConfigurationOnClose(c_.Startup, OnScreen ? OnScreen() : shared::ScreenGeometry{});
}

void MainWindowParts::SaveIfModified() {
    shared::SaveIfModified(*c_.Window.Editor(), c_.Host.Switches().ShowMdiPanel1, c_.Boxes, c_.Startup.Messages,
                           OnSaveAs);
}

void MainWindowParts::SaveMachineSettings() { shared::SaveActiveMachineSettings(c_.Machine); }

}  // namespace trunovo::app
