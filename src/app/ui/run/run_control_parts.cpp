/*
 * Joins the run controls to the rest of the program. Calls made by the shared handlers go out
 * through Neighbours to the simulation, tooling, display, motion and window, and what the
 * simulation and the controls report comes back through callbacks to the strips of widgets. Keys,
 * timer and outside callers all work on the same records, held together by one context. Presses
 * made from outside go through the strips' Run, so the widgets are redrawn after the handler. The
 * simulation and the controls must outlive this object, because the destructor still clears their
 * callbacks.
 */
#include "app/ui/run/run_control_parts.h"

#include <QTextCursor>

#include "app/panels/switch_panel_fields.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/run/run_control_strips.h"
#include "app/ui/setup/tooling_parts.h"
#include "services/run/jog_controls.h"
#include "services/run/machine_mode.h"
#include "shared/tooling/tool_pictures.h"

namespace trunovo::app {

using services::AlignEditorPanes;
using services::JogTimerTimer;
using services::MainPanels;
using services::ResetButtonClick;
using services::ResetSender;
using services::RunControlContext;
using services::RunControlNeighbours;
using services::kJogTimerMs;

// The run controls' calls, forwarded to the program's parts. The machine
// link's calls go to the Mint controller's link once the program gives it
// (UseMintLink); without it they are not sent.
class RunControlParts::Neighbours final : public RunControlNeighbours {
public:
    // Runs while RunControlParts is still being built. The link pointers and link_ are declared
    // after neighbours_, so this may only take references and must not use what lies behind them
    // yet.
    explicit Neighbours(RunControlParts& parts) : parts_(parts), p_(parts.p_) {}

    void StartRunTimers() override { p_.RunTimers.StartRunTimers(); }
    void StopRunTimers() override { p_.RunTimers.StopRunTimers(); }
    void ResetButtonClick(ResetSender sender) override { p_.Simulation.ResetButtonClick(sender); }
    void EmptyMoveQueue() override { p_.Motion.EmptyMoveQueue(); }
    void HideDwellPanel() override { p_.Simulation.HideDwellPanel(); }

    int EditorLineCount() const override { return p_.Window.Editor()->LineCount(); }
    void ShowEditorAsList() override { p_.WindowParts.ShowEditorAsList(); }
    // The two flags are opposites, so one of the panes shows at a time. ApplyPanels comes after
    // the flags and the alignment, so that it works from the finished layout.
    void ShowEditor(bool editor) override {
        MainPanels& panels = p_.App.Layout.Panels;
        panels.CncEDit1.Box.Visible = editor;
        panels.CncListBox.Box.Visible = !editor;
        // The list and the editor take the same place.
        AlignEditorPanes(panels);
        p_.Window.ApplyPanels();
    }
    void ClearEditorSelection() override {
        EditorWidget* editor = p_.Window.Editor();
        // textCursor() gives a copy, so the cleared selection reaches the editor only through
        // setTextCursor. The caret keeps its position.
        QTextCursor cursor = editor->textCursor();
        cursor.clearSelection();
        editor->setTextCursor(cursor);
    }
    void ShowCurrentLine(int line) override { p_.Simulation.ShowCurrentLine(line); }
    void PanelsChanged() override { p_.Window.ApplyPanels(); }
    bool HeidenhainPanelVisible() const override { return p_.HeidenhainPanelVisible(); }

    // Before the window is shown the lathe's tool table may not be read
    // yet; start-up's last step presses T again.
    void ShowToolPictures() override {
        if (p_.App.StartupFinished) shared::ShowToolPictures(p_.Tooling.Context());
    }
    void ShowSelectedToolImages() override { shared::ShowSelectedToolImages(p_.Tooling.Context()); }
    void SetupToolProfile() override {
        if (parts_.OnSetupToolProfile) parts_.OnSetupToolProfile();
    }
    void SelectSettingsToolRow(int row) override { p_.Tooling.State().SelectedToolRow = row; }
    void ShowNewMove(const shared::Point3& position) override { p_.Display.ShowNewMove(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { p_.Display.ShowNewMoveTurn(position); }
    void AddMoveCommand(const std::string& text) override { p_.Motion.AddMoveCommand(text); }
    void LibraryIndex() override { p_.Tooling.Pages().LibraryIndex(); }
    void ToolLibraryListClick() override { p_.Tooling.Pages().LibraryWindowListClick(); }

    void ShowFeedRate(float feed) override { p_.Display.ShowFeedRate(feed); }
    void ShowSpindleSpeed(int speed) override { p_.Display.ShowSpindleSpeed(speed); }
    void ApplySpindleOn() override { p_.Simulation.ApplySpindleOn(); }
    void ApplySpindleStop() override { p_.Simulation.ApplySpindleStop(); }
    void ApplyCoolantOn() override { p_.Simulation.ApplyCoolantOn(); }
    void ApplyCoolantOff() override { p_.Simulation.ApplyCoolantOff(); }

    void SendFastTraverseRate() override {
        if (parts_.mint_) parts_.mint_->SendFastTraverseRate();
    }
    void SendFeedRate() override {
        if (parts_.mint_) parts_.mint_->SendFeedRate();
    }
    void SendSpindleSpeed() override {
        if (parts_.mint_) parts_.mint_->SendSpindleSpeed();
    }
    void SendMCode(const std::string& code) override {
        if (parts_.mint_) parts_.mint_->SendMCode(code);
    }
    void SendControlMode(int mode) override {
        if (parts_.mint_) parts_.mint_->SendControlMode(mode);
    }

    // Only sets the flag in the link's state; sending the rate is a separate call,
    // SendFastTraverseRate.
    void SetLinkFastTraverse(bool checked) override {
        if (parts_.mint_) parts_.mint_->State().FastTraverse = checked;
    }
    void LinkStopClick() override {
        if (parts_.session_) parts_.session_->StopClick();
    }
    void LinkPauseClick() override {
        if (parts_.session_) parts_.session_->PauseClick();
    }
    void LinkStartClick() override {
        if (parts_.session_) parts_.session_->StartClick();
    }
    // Without a session the answer is true, so a caller that asks for homed axes is not held up
    // when no controller is linked. With one, the session decides.
    bool AllAxesHomed() override { return !parts_.session_ || parts_.session_->AllAxesHomed(); }
    void SendJogMove(int axis, float distance) override {
        if (parts_.session_) parts_.session_->SendJogMove(axis, distance);
    }

    // The main window's increment choices show in the link window too.
    void ShowJogIncValue(const std::string& text) override { parts_.link_.ShowJogIncValue(text); }

    void JogToPosition(const shared::Point3& position) override {
        p_.Display.JogToPosition(p_.Motion, p_.RunTimers, position.X, position.Y, position.Z);
    }

private:
    RunControlParts& parts_;
    RunControlPartsContext& p_;
};

// Members are built in the order the header declares them, whatever the order here. link_ and
// around_ must stand before actions_, and buttons_, jog_, jogTimer_, neighbours_ and actions_
// before context_, which takes them all. Moving a declaration could hand on a member that is not
// built yet.
RunControlParts::RunControlParts(const RunControlPartsContext& context)
    : p_(context),
      jogTimer_("JogTimer", kJogTimerMs, p_.TimerMode),
      neighbours_(std::make_unique<Neighbours>(*this)),
      around_(p_.Display, p_.Boxes, p_.Simulation),
      actions_({p_.Simulation.Interpreter(), p_.Settings, p_.Controls, link_, around_, p_.TimerMode}),
      context_{p_.App,
               buttons_,
               p_.Simulation.Controls(),
               p_.Simulation.State(),
               p_.State,
               p_.Run,
               jog_,
               p_.Keys,
               p_.Host,
               p_.Simulation,
               p_.Messages,
               p_.Numbers,
               jogTimer_,
               *neighbours_,
               actions_} {
    // The actions and the context need each other. The actions are built first without it and get
    // it here, before there are any strips whose keys could call them.
    actions_.Attach(context_);
    // A tick calls the handler directly and not through the strips' Run, so the widgets are not
    // redrawn at every tick.
    jogTimer_.SetCallback([this] { JogTimerTimer(context_); });
    strips_ = new RunControlStrips(p_.Window, context_);

    // Whoever enables or disables the run-disabled controls (a cycle start,
    // the end of a run), the window's controls follow.
    for (const auto& [name, enabled] : p_.Controls.Enabled) strips_->SetControlEnabled(name, enabled);
    // The loop above passes on the states recorded so far; this callback brings the later changes.
    p_.Controls.OnChange = [this](const std::string& name, bool enabled) {
        strips_->SetControlEnabled(name, enabled);
    };
    // A run that ends, however it ends, leaves Cycle Start usable and no
    // run held.
    p_.Simulation.OnRunEnded = [this] {
        // With these three values Show enables Cycle Start, shows Pause unpressed and hides
        // Resume. The records do not redraw anything themselves, hence the call to Show after
        // them.
        buttons_.GoEnabled = true;
        buttons_.StartButtonShown = false;
        buttons_.PauseDown = false;
        strips_->Show();
    };
    p_.Simulation.OnJobTime = [this](const std::string& text) { strips_->ShowJobTime(text); };
    p_.Simulation.OnMcode = [this](const std::string& number) { strips_->SetFieldText("McodeLabel", number); };
}

// The callbacks capture this and sit in objects that are not owned here, so they are cleared
// before the strips go. The timer is silenced for the same reason. If the window has already
// deleted the strips, the QPointer gives null, and deleting null does nothing.
RunControlParts::~RunControlParts() {
    p_.Controls.OnChange = nullptr;
    p_.Simulation.OnRunEnded = nullptr;
    p_.Simulation.OnJobTime = nullptr;
    p_.Simulation.OnMcode = nullptr;
    jogTimer_.SetCallback(nullptr);
    jogTimer_.SetEnabled(false);
    // The strips call into the records here.
    delete strips_.data();
}

void RunControlParts::TbuttonClick() {
    const std::string tool = strips_->FieldText("ToolLabel");
    // The app:: is needed, as the member function hides the free function of the same name.
    strips_->Run([&](RunControlContext& c) { app::TbuttonClick(c, tool); });
}

void RunControlParts::ApplyMachineMode() { strips_->Run([](RunControlContext& c) { services::ApplyMachineMode(c); }); }

void RunControlParts::EditButtonClick() { strips_->Run([](RunControlContext& c) { services::EditButtonClick(c); }); }

void RunControlParts::AxisButtonClick(int axis) {
    strips_->Run([axis](RunControlContext& c) { c.Actions.AxisButtonClick(axis); });
}

// Neither pointer is owned. Neighbours reads them afresh at each call, so a new link or null
// counts from the next call on. link_ gets the same pair in the same step, so that the machine
// actions and the run controls do not reach different links.
void RunControlParts::UseMintLink(link::MintLink* link, link::MintLinkSession* session) {
    mint_ = link;
    session_ = session;
    link_.UseLink(link, session);
}

}  // namespace trunovo::app
