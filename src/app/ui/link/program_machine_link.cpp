/*
 * Builds the serial link's objects in the order they depend on each other and joins them to the
 * rest of the program. Port events and the link's timer lead into the session; what the link,
 * session, menu and driver ask for comes back through four neighbour classes, which forward to the
 * display form, the simulation timer or the owner's hooks. Hooks are looked up at the moment of
 * the call, so they can be set after construction. The driver comes separately: UseDriver must
 * have run before Driver() is used.
 */
#include "app/ui/link/program_machine_link.h"

namespace trunovo::app {

// Holds two references and reads nothing through them when built, so the owner can create it in
// its initialiser list, before link_ and session_ exist.
class ProgramMachineLink::Neighbours final : public link::MintLinkNeighbours {
public:
    Neighbours(ProgramMachineLink& owner, motion::DisplayForm& display) : owner_(owner), display_(display) {}

    void ShowFeedRate(float feed) override { display_.ShowFeedRate(feed); }
    void ShowSpindleSpeed(int speed) override { display_.ShowSpindleSpeed(speed); }
    void ShowNewMove328(const shared::Point3& position) override { display_.ShowNewMove328(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { display_.ShowNewMoveTurn(position); }
    void RedrawTurningView() override {
        if (owner_.OnRedrawTurningView) owner_.OnRedrawTurningView();
    }
    void MarkGraphicsChanged() override { display_.Display.GraphicsChanged = true; }
    bool PartOffPending() const override { return display_.Cut.PartOffPending; }
    std::string ShownXText() const override { return display_.Shown.PositionText.X; }
    // With no hook set the answer is false, as for a mouse that is not held.
    bool MouseHeldOnGraphics() const override {
        return owner_.MouseHeldOnGraphics && owner_.MouseHeldOnGraphics();
    }

private:
    ProgramMachineLink& owner_;
    motion::DisplayForm& display_;
};

// A hook that is not set turns a command into nothing and a question into false or an empty
// string. The tests are needed because calling an empty std::function throws
// std::bad_function_call.
class ProgramMachineLink::SessionNeighbours final : public link::MintLinkSessionNeighbours {
public:
    explicit SessionNeighbours(ProgramMachineLink& owner) : o_(owner) {}

    std::string BaseCaption() const override { return o_.OnBaseCaption ? o_.OnBaseCaption() : std::string(); }
    void ShowLinkCaptions(const std::string& main, const std::string& m, const std::string& t) override {
        if (o_.OnShowCaptions) o_.OnShowCaptions(main, m, t);
    }
    bool DncPortOpenOn(int com) const override { return o_.OnDncPortOpenOn && o_.OnDncPortOpenOn(com); }
    void CloseDncPort() override { Call(o_.OnCloseDncPort); }
    void NewBillet() override { Call(o_.OnNewBillet); }
    void SetAutoToolOffsets(bool on) override {
        if (o_.OnSetAutoToolOffsets) o_.OnSetAutoToolOffsets(on);
    }
    void ClearProgramRunning() override { Call(o_.OnClearProgramRunning); }
    // The items lose their tick.
    void LinkSwitchedOff() override { o_.menu_->LinkSwitchedOff(); }
    void MainReset() override { Call(o_.OnMainReset); }
    void MainPause() override { Call(o_.OnMainPause); }
    void ShowAlarm(const std::string& text) override {
        if (o_.OnShowAlarm) o_.OnShowAlarm(text);
    }
    void CloseAlarm() override { Call(o_.OnCloseAlarm); }
    void PlainMessage(const std::string& text) override {
        if (o_.OnPlainMessage) o_.OnPlainMessage(text);
    }
    void ShowCurrentLine(int line) override {
        if (o_.OnShowCurrentLine) o_.OnShowCurrentLine(line);
    }
    bool AutoSpindle() const override { return o_.OnAutoSpindle && o_.OnAutoSpindle(); }

private:
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
    ProgramMachineLink& o_;
};

class ProgramMachineLink::MenuNeighbours final : public link::LinkMenuNeighbours {
public:
    explicit MenuNeighbours(ProgramMachineLink& owner) : o_(owner) {}
    void ShowLinkItems() override {
        if (o_.OnShowLinkItems) o_.OnShowLinkItems();
    }
    void NewBillet() override {
        if (o_.OnNewBillet) o_.OnNewBillet();
    }

private:
    ProgramMachineLink& o_;
};

class ProgramMachineLink::DriverNeighbours final : public link::LinkDriverNeighbours {
public:
    // The simulation timer is called directly, not through a hook, so it has to outlive the driver
    // that was given it.
    DriverNeighbours(ProgramMachineLink& owner, SimulationTimer& timer) : o_(owner), timer_(timer) {}
    void CallSubprogram() override { timer_.CallSubprogram(); }
    void ReturnToMainProgram() override { timer_.ReturnToMainProgram(); }
    void ShowAlarm(const std::string& text) override {
        if (o_.OnShowAlarm) o_.OnShowAlarm(text);
    }
    void ShowMessagePanel(const std::string& text) override {
        if (o_.OnShowMessagePanel) o_.OnShowMessagePanel(text);
    }
    void ActivateToolOffsetsPage() override {
        if (o_.OnActivateToolOffsetsPage) o_.OnActivateToolOffsetsPage();
    }
    void ShowSettingsForToolChange() override {
        if (o_.OnShowSettingsForToolChange) o_.OnShowSettingsForToolChange();
    }
    // The link's RESET.
    void ResetRun() override {
        // Uses the same hook as the session's MainReset, so both kinds of reset take one path.
        if (o_.OnMainReset) o_.OnMainReset();
    }

private:
    ProgramMachineLink& o_;
    SimulationTimer& timer_;
};

// The link needs port, clock and neighbours; the session needs the link; window and menu need the
// session. The callbacks come last, so no tick or port event can find a session that is not built.
// The cast gives both arms of the conditional the type Clock&.
ProgramMachineLink::ProgramMachineLink(const ProgramMachineLinkParts& p)
    : port_("APRO.TRC", "APRO.LOG"),
      clock_(p.Mode == platform::TimerMode::Manual ? static_cast<platform::Clock&>(manualClock_) : systemClock_),
      records_(p.Records),
      neighbours_(std::make_unique<Neighbours>(*this, p.Display)) {
    link_ = std::make_unique<link::MintLink>(link::MintLinkParts{p.Records, port_, clock_, *neighbours_}, p.Mode);
    sessionNeighbours_ = std::make_unique<SessionNeighbours>(*this);
    session_ = std::make_unique<link::MintLinkSession>(
        *link_, link::MintLinkParts{p.Records, port_, clock_, *neighbours_}, *sessionNeighbours_, p.Mode);
    interpreter::InterpreterHost& host = p.Records.Host;
    // The window gets a function instead of a value, so the supervisor mode can be asked for
    // afresh. The host is captured by reference and must outlive the window.
    window_ = std::make_unique<link::Vuzu328Window>(*session_, p.Records.Alarms,
                                                    [&host] { return host.SupervisorMode(); });
    menuNeighbours_ = std::make_unique<MenuNeighbours>(*this);
    menu_ = std::make_unique<link::LinkMenu>(
        link::LinkMenuParts{*session_, p.Records.Host, p.Records.State, p.Panels, *menuNeighbours_});
    // Every poll, reply and lost line may change the alarms.
    link_->Timer1().SetCallback([this] { session_->Timer1Timer(); });
    port_.OnDataAvailable = [this](int count) { session_->DataAvailable(count); };
    port_.OnLineLost = [this](const std::string& reason) { session_->LineLost(reason); };
}

// Shares the owner's link, session and clock with the driver. The records kept since construction
// fill in what the parts leave out, such as State, Host and Alarms.
void ProgramMachineLink::UseDriver(const ProgramLinkDriverParts& d) {
    driverNeighbours_ = std::make_unique<DriverNeighbours>(*this, d.Timer);
    const link::MintLinkRecords& r = records_;
    driver_ = std::make_unique<link::LinkMoveDriver>(link::LinkDriverParts{
        *link_, *session_, d.Queue, r.State, d.Run, r.Host, d.Values, r.App, d.Sim, d.Panel, r.Controls, r.Alarms,
        r.Messages, d.Reports, r.RunTimers, clock_, d.Runners, d.Out, *driverNeighbours_});
    // The timer belongs to the caller; its address is kept so that the destructor can take the
    // callback off.
    driverTimer_ = &d.Vuzu328Timer;
    driverTimer_->SetCallback([this] { driver_->Vuzu328TimerTimer(); });
}

// The callbacks capture this, so they are removed before the members they reach are destroyed. The
// port's hooks go before Close, so closing cannot report a lost line to the session.
ProgramMachineLink::~ProgramMachineLink() {
    // Null when UseDriver was not called.
    if (driverTimer_) driverTimer_->SetCallback(nullptr);
    port_.OnDataAvailable = nullptr;
    port_.OnLineLost = nullptr;
    port_.Close();
    window_.reset();
}

}  // namespace trunovo::app
