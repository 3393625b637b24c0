/*
 * Builds the four Fanuc panels' models and windows and ties them to the rest of the program. The
 * models reach outwards through Around, which forwards to the context's services or to callbacks
 * that the Use methods fill in later. Mode keys and keypad codes run through steps_, after which
 * the panel's model is refreshed. The display's sinks and the file parts hold plain pointers to
 * the models, so the destructor withdraws them before the models go.
 */
#include "app/ui/panels/fanuc_panel_parts.h"

#include "app/ui/editor/program_file_parts.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/run/run_control_parts.h"
#include "platform/clock.h"

namespace trunovo::app {

using services::PanelWindow;

namespace {

using fanuc::Panel;

// Returns a reference to the pointer itself, so the constructor can store a model in the slot and
// the destructor can empty it. Fanuc0M leaves the switch and takes the final return, which gives
// the function a result on every path.
motion::ReadoutSink*& SinkOf(motion::ReadoutSinks& sinks, Panel panel) {
    switch (panel) {
        case Panel::Fanuc0T: return sinks.Fanuc0T;
        case Panel::Fanuc21iM: return sinks.Fanuc21iM;
        case Panel::Fanuc21iT: return sinks.Fanuc21iT;
        case Panel::Fanuc0M: break;
    }
    return sinks.Fanuc0M;
}

}  // namespace

// This is the one test for whether a window is a Fanuc panel: an empty result means it is some
// other window, and callers use that to choose their branch.
std::optional<fanuc::Panel> FanucPanelOf(PanelWindow window) {
    switch (window) {
        case PanelWindow::Fanuc0M: return Panel::Fanuc0M;
        case PanelWindow::Fanuc0T: return Panel::Fanuc0T;
        case PanelWindow::Fanuc21iM: return Panel::Fanuc21iM;
        case PanelWindow::Fanuc21iT: return Panel::Fanuc21iT;
        default: return std::nullopt;
    }
}

// The custom flag matters for Fanuc0M only. Fanuc21iT with custom set still gives the Fanuc21iT
// item, while Fanuc0M with it gives Fanuc0MCustom.
link::KeypadItem KeypadItemOf(fanuc::Panel panel, bool custom) {
    switch (panel) {
        case Panel::Fanuc0T: return link::KeypadItem::Fanuc0T;
        case Panel::Fanuc21iM: return link::KeypadItem::Fanuc21iM;
        case Panel::Fanuc21iT: return link::KeypadItem::Fanuc21iT;
        case Panel::Fanuc0M: break;
    }
    return custom ? link::KeypadItem::Fanuc0MCustom : link::KeypadItem::Fanuc0M;
}

// What the panels reach of the program.
class FanucPanelParts::Around final : public fanuc::PanelNeighbours {
public:
    // Only a reference to the context is kept, so each call reads the program's values as they are
    // then, and the context must outlive this object.
    explicit Around(FanucPanelPartsContext& c) : c_(c) {}

    std::string StudentsFolder() const override { return c_.Config.CncDir; }
    std::string ControlFolder() const override { return c_.Switch.Dialogs.ControlFolder; }
    bool ProgramRunning() const override { return c_.App.ProgramRunning; }
    int CurrentLine() const override { return c_.State.CurrentLine; }
    // Line and offset number live in the shared state, not in a panel, so a change made from one
    // panel is what the others read next.
    void SetCurrentLine(int line) override { c_.State.CurrentLine = line; }
    int OffsetNumber() const override { return c_.State.OffsetRow; }
    void SetOffsetNumber(int number) override { c_.State.OffsetRow = number; }
    platform::TimeOfDay TimeOfDay() const override { return clock_.Now(); }
    void SetAbsolutePositionDisplay(bool absolute) override { c_.Display.Values.AbsolutePositionDisplay = absolute; }

    void ShowMessagePaused(int number) override { c_.Messenger.ShowMessagePaused(c_.Messages.Text(number)); }
    // The path follows the message text after two spaces, so it needs no placeholder in the
    // message.
    void ShowMessagePaused(int number, const std::string& path) override {
        c_.Messenger.ShowMessagePaused(c_.Messages.Text(number) + "  " + path);
    }
    void ShowMessage(int number) override { c_.Boxes.Inform(c_.Messages.Text(number)); }
    void LoadBilletSettings(const std::string& path) override { c_.Layout.LoadBilletSettings(path); }
    void ReadToolingFile(const std::string& path) override { c_.Layout.ReadToolingFile(path); }
    // Calling an empty std::function throws, so each callback is tested first. Until its Use
    // method has been called, the request does nothing.
    void UpdateToolPosition() override {
        if (OnUpdateToolPosition) OnUpdateToolPosition();
    }
    void NewBillet1Click() override { c_.Layout.NewBillet1Click(NewBilletSender::Other); }
    std::string OpenedProgramFile() const override { return c_.Host.Switches().OpenProgramFile; }
    void SaveMachineSettings(const std::string& base) override { c_.Files.SaveMachineSettings(base); }
    std::optional<std::string> AskText(int caption, int prompt, const std::string& answer) override {
        return c_.Boxes.AskText(c_.Messages.Text(caption), c_.Messages.Text(prompt), answer);
    }
    bool AskConfirm(int question) override { return c_.Boxes.AskYesNo(c_.Messages.Text(question)); }
    bool AskConfirm(int question, const std::string& about) override {
        return c_.Boxes.AskYesNo(c_.Messages.Text(question) + "  " + about);
    }

    void SelectHelpFile(const std::string& name) override { c_.WindowParts.Help().SelectFile(name); }
    void ShowHelpContents() override { c_.WindowParts.Help().ShowContents(); }
    void ShowHelpContext(int context) override { c_.WindowParts.Help().ShowContext(context); }

    int ScreenWidth() const override { return c_.Layout.ScreenWidth(); }
    int MainWindowWidth() const override { return c_.Layout.MainWindowWidth(); }
    void SetMainWindowWidth(int width) override { c_.Layout.SetMainWindowWidth(width); }
    void SetMainWindowLeft(int left) override { c_.Layout.SetMainWindowLeft(left); }
    void StoreMemory1Click() override { c_.Files.Files().StoreMemory1Click(); }
    void SingleEditLayout() override { c_.Files.SingleEditLayout(); }
    void FullScreenLayout() override { c_.Files.FullScreenLayout(); }
    void Vuzu328LinkClick() override {
        if (OnVuzu328Link) OnVuzu328Link();
    }

    void GMHelpButtonClick() override {
        if (OnGMHelp) OnGMHelp();
    }
    void ToolTableFromGrid() override {
        if (OnToolTableFromGrid) OnToolTableFromGrid();
    }
    void ClosePellithPort() override {
        if (OnClosePellithPort) OnClosePellithPort();
    }
    // False can mean that no link is attached or that the link answered false; the caller cannot
    // tell the two apart.
    bool SwitchKeypadLink(fanuc::Panel panel, bool custom, bool on) override {
        // Without the link there is no port to open.
        return OnSwitchKeypadLink && OnSwitchKeypadLink(panel, custom, on);
    }
    void MainViewKeyClick(fanuc::MainViewKey key) override {
        if (OnMainViewKey) OnMainViewKey(key);
    }
    void ShowMessageText(const std::string& text) override { c_.Messenger.ShowMessagePaused(text); }

    // These start empty and are filled through FanucPanelParts after construction. Setting one
    // again replaces the earlier callback.
    std::function<void()> OnVuzu328Link;
    std::function<void()> OnUpdateToolPosition;
    std::function<void()> OnToolTableFromGrid;
    std::function<void()> OnGMHelp;
    std::function<void()> OnClosePellithPort;
    std::function<bool(fanuc::Panel, bool, bool)> OnSwitchKeypadLink;
    std::function<void(fanuc::MainViewKey)> OnMainViewKey;

private:
    FanucPanelPartsContext& c_;
    platform::SystemClock clock_;
};

FanucPanelParts::FanucPanelParts(const FanucPanelPartsContext& context)
    : c_(context),
      around_(std::make_unique<Around>(c_)),
      steps_(c_.Strips.Actions(), c_.Strips.Context()) {
    // The models are given references to steps_ and to the object behind around_, so both have to
    // exist before this line and stay alive as long as the models do.
    panels_ = std::make_unique<fanuc::FanucPanels>(fanuc::FanucPanelsParts{
        c_.Strips.Actions().Panels(), c_.MainEditor, c_.State, c_.Host,
        c_.Display.Values.AbsolutePositionDisplay, c_.ColourStrip, steps_, *around_, c_.TimerMode});
    // The steps and the models need each other. The steps are built first and get a lookup instead
    // of the models; it reads panels_ at each call, so it must be set before any key reaches the
    // steps.
    steps_.UseModels([this](Panel panel) { return &panels_->Model(panel); });
    for (const Panel panel : fanuc::kAllPanels) {
        auto* window = new fanuc::FanucPanelWindow(panels_->Model(panel), panels_->ModalCodes(), c_.Owner);
        // OnPanelClosed is looked up when a window closes, not now, so it may be assigned after
        // construction.
        window->OnClosed = [this] {
            if (OnPanelClosed) OnPanelClosed();
        };
        window->OnPrint = [this](QWidget& w, const std::string& caption) { c_.Files.PrintWindow(w, caption); };
        // From here the display's read-outs go straight to the model. The slot does not own it.
        SinkOf(c_.Display.Sinks, panel) = &panels_->Model(panel);
        // The enum value is the index, so Window and the destructor find the same widget without a
        // search.
        windows_[static_cast<std::size_t>(panel)] = window;
    }
    // Save, Save As and Store Memory take the panels' programs.
    c_.Files.UseFanucPanels(panels_.get());
}

FanucPanelParts::~FanucPanelParts() {
    // The borrowed pointers are withdrawn first, so that neither a save nor a read-out can reach a
    // model while the windows and models are being taken down.
    c_.Files.UseFanucPanels(nullptr);
    for (const Panel panel : fanuc::kAllPanels) SinkOf(c_.Display.Sinks, panel) = nullptr;
    // The windows go before the models they show.
    for (auto& window : windows_) delete window.data();
}

void FanucPanelParts::RefreshPanels() {
    // All four are refreshed, whether their windows are shown or hidden.
    for (const Panel panel : fanuc::kAllPanels) panels_->Model(panel).Refresh();
}

void FanucPanelParts::UseMachineLinkItem(std::function<void()> click) { around_->OnVuzu328Link = std::move(click); }

void FanucPanelParts::UseToolTableFromGrid(std::function<void()> read) {
    around_->OnToolTableFromGrid = std::move(read);
}

void FanucPanelParts::UseGMHelp(std::function<void()> help) { around_->OnGMHelp = std::move(help); }

// The keypad state is borrowed and must stay alive while it is set. Passing null for it makes
// PellithAction ignore every code.
void FanucPanelParts::UseKeypadLink(link::KeypadState* keypad,
                                    std::function<bool(fanuc::Panel, bool, bool)> switchLink,
                                    std::function<void()> closePort) {
    keypad_ = keypad;
    around_->OnClosePellithPort = std::move(closePort);
    around_->OnSwitchKeypadLink = std::move(switchLink);
}

void FanucPanelParts::UseMainViewKeys(std::function<void(fanuc::MainViewKey)> press) {
    around_->OnMainViewKey = std::move(press);
}

// The pending key and its release flag are read from the keypad at the moment of the call and
// travel with the code. The refresh comes last, so the panel shows what the step changed.
void FanucPanelParts::PellithAction(Panel panel, int code) {
    if (keypad_ == nullptr) return;
    steps_.PellithAction(panel, code, {keypad_->PendingKeyCode, keypad_->KeyReleased});
    panels_->Model(panel).Refresh();
}

void FanucPanelParts::UseToolPlacement(std::function<void()> update) {
    around_->OnUpdateToolPosition = std::move(update);
}

void FanucPanelParts::ShowWindow(Panel panel) {
    // The window comes first, because the read-outs below skip a panel that is still hidden.
    Window(panel).ShowPanel();
    // The decoders read the shown panel's block-delete and optional-stop
    // lamps.
    c_.Strips.Actions().ShowSwitchLamps(panel, true);
    // The read-outs pass hidden panels over: the status line takes the
    // feed, speed and tool as they stand now.
    c_.Display.ShowFeedRate(c_.State.FeedRate);
    // Speed, like feed, is sent again from the shared state, since a change made while the panel
    // was hidden did not reach its status line.
    c_.Display.ShowSpindleSpeed(c_.State.SpindleSpeed);
    c_.Display.ShowToolNumber();
}

void FanucPanelParts::HideWindow(Panel panel) {
    Window(panel).hide();
    // The lamps are switched off along with the window, undoing the call in ShowWindow.
    c_.Strips.Actions().ShowSwitchLamps(panel, false);
}

void FanucPanelParts::SetProgramList(Panel panel, const std::vector<std::string>& lines) {
    fanuc::PanelWindowModel& model = panels_->Model(panel);
    // The list is loaded before the model is told how it is filed, so the filing applies to the
    // new program and not to the one it replaces.
    model.LoadProgramList(lines);
    // The control memory or a lesson's program: no stored program's file.
    model.ProgramFiledAs("");
}

// This takes the same step as the panel's own mode key, so a change from the menu or a lesson has
// the same effects. Only this panel's model is refreshed.
void FanucPanelParts::FanucEditClick(Panel panel) {
    steps_.ModeKeyClick(panel, fanuc::ModeKey::Edit);
    panels_->Model(panel).Refresh();
}

void FanucPanelParts::FanucAutoClick(Panel panel) {
    steps_.ModeKeyClick(panel, fanuc::ModeKey::Auto);
    panels_->Model(panel).Refresh();
}

}  // namespace trunovo::app
