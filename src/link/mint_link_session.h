#pragma once
// The link window's logic: bringing the controller link up and down, its
// poll with the time-out, the read-backs of feed and spindle speed, the
// three machine alarms, homing, the move and jog commands the panels use,
// and STOP, PAUSE and START. The window shows the state; the program's
// windows are reached through MintLinkSessionNeighbours.
#include <functional>
#include <string>
#include <vector>

#include "link/mint_link.h"
#include "platform/timer.h"

namespace trunovo::link {

// What the session does to the rest of the program. Each call does nothing
// here.
class MintLinkSessionNeighbours {
public:
    virtual ~MintLinkSessionNeighbours() = default;
    // The main window's caption without the link's word.
    virtual std::string BaseCaption() const { return ""; }
    // The main window's and the two Fanuc panels' captions.
    virtual void ShowLinkCaptions(const std::string& /*main*/, const std::string& /*panel0M*/,
                                  const std::string& /*panel0T*/) {}
    // The DNC port, when it is open on the given COM number, is closed.
    virtual bool DncPortOpenOn(int /*com*/) const { return false; }
    virtual void CloseDncPort() {}
    virtual void NewBillet() {}
    // The settings' "Auto Tool Offsets": off while linked.
    virtual void SetAutoToolOffsets(bool /*on*/) {}
    // The run is no longer running (STOP).
    virtual void ClearProgramRunning() {}
    // The link went off by itself (the line failed): the menu item is
    // unticked.
    virtual void LinkSwitchedOff() {}
    // The main RESET and Pause (the Pause button shown pressed).
    virtual void MainReset() {}
    virtual void MainPause() {}
    virtual void ShowAlarm(const std::string& /*text*/) {}
    virtual void CloseAlarm() {}
    // A plain message box, which does not pause the run.
    virtual void PlainMessage(const std::string& /*text*/) {}
    virtual void ShowCurrentLine(int /*line*/) {}
    // "Auto Spindle" is chosen (a lathe's spindle speed is read back).
    virtual bool AutoSpindle() const { return false; }
};

// Message numbers of the link window.
inline constexpr int kMsgDncPortClosed = 147;
inline constexpr int kMsgAxesNotHomed = 211;
inline constexpr int kMsgHomeX = 262, kMsgHomeY = 263, kMsgHomeZ = 264;

inline constexpr char kEmergencyStopAlarm[] = "EMERGENCY STOP ACTIVE";
inline constexpr char kTimeOutAlarm[] = "RS232 TIMEOUT";
inline constexpr char kUnsafeAlarm[] = "Machine unsafe!!!";
inline constexpr char kAxesStillMoving[] = "Axes still moving";

// The controller is given this long to start its program after "RUN", and
// the line this long to empty before the port is closed.
inline constexpr int kRunStartWaitMs = 1000;
inline constexpr int kUnlinkWaitMs = 200;
inline constexpr int kReadBackIntervalMs = 1000;

// The error list of a program: InstallFolder/Metric|Inches/<tools
// folder>/Turning|Milling/ and the name up to its first "." with ".err".
std::string ErrorListPath(const std::string& installFolder, bool metric, const std::string& toolsFolder,
                          bool turning, const std::string& programName);

class MintLinkSession {
public:
    MintLinkSession(MintLink& link, const MintLinkParts& parts, MintLinkSessionNeighbours& neighbours,
                    platform::TimerMode mode = platform::TimerMode::Live);
    MintLinkSession(const MintLinkSession&) = delete;
    MintLinkSession& operator=(const MintLinkSession&) = delete;

    MintLink& Link() { return link_; }
    platform::Timer& FeedTimer() { return feedTimer_; }
    platform::Timer& SpeedTimer() { return speedTimer_; }
    // The poll interval typed in the window ("100").
    std::string TimerInterval = "100";
    // "TimerOn": the read-backs run.
    bool TimerOn = true;
    void CheckBox1Click(bool on);

    // False when the port could not be opened: the link stays off.
    bool LinkMachine();
    void UnlinkMachine();
    bool Linked() const { return p_.Host.Switches().MachineLink; }
    // The controller has taken the last command: no command wait runs
    // (always while unlinked).
    bool CommandTaken() { return !Linked() || !link_.Comms1Timer().Enabled(); }

    // The poll and the port's data event, each followed by the alarms.
    void Timer1Timer();
    void DataAvailable(int count);
    // The port's line failed: the link goes off with a message, a run on
    // it ends through RESET with that message as its status, the alarm
    // window closes and the tool is shown where the controller last
    // reported it.
    void LineLost(const std::string& reason);
    // Acts on each alarm flag that changed since the last look, and on a
    // reply that could not be used, while linked. A machine that stops
    // answering, or answers what cannot be read, may stand anywhere: a run
    // on it ends through RESET, so nothing more of it is sent, with the
    // system's message as its status.
    void WatchAlarms();

    void SpeedTimerTimer();
    void FeedTimerTimer();

    void HomeOnXClick();
    void HomeOnYClick();
    void HomeOnZClick();
    bool AllAxesHomed();
    // False when the point lies outside the travel limits: nothing is
    // sent and the link notes the refusal.
    bool SendAbsoluteMove(float x, float y, float z, bool rapid);
    void SendAxisMove(int axisDigit, float position);
    void SendJogMove(int axis, float increment);
    // STOP: "ST" at once, and no motion frame until the user starts again
    // (a Cycle Start, a jog, an axis move, homing).
    void StopClick();
    // RESET of a run asked for while the link is in the middle of an
    // exchange, a block the driver sends or a reply it reads (a click or a
    // fault handled inside a frame's wait): the machine stops at once, and
    // the reset, whose end of the run may wait seconds with its panel
    // shown, is kept until the link is done. False when it may run now.
    bool StopBeforeReset(std::function<void()> reset);
    void PauseClick();
    void StartClick();
    // The interpreter's last arc angle, shown in the window.
    const std::string& ThisAngleText() const { return p_.State.ThisAngle; }
    // The block the controller is taken to be executing.
    void ShowLinkLine();

    // The error texts of the loaded program (empty when it has none).
    std::vector<std::string> ErrorList;
    void LoadProgramErrorList(const std::string& path);

private:
    bool Lathe() const { return p_.Host.TurningMode(); }
    bool Supervisor() const { return p_.Host.SupervisorMode(); }
    bool Running() const { return p_.App.ProgramRunning; }
    std::string Text(int number) const { return p_.Messages.Text(number); }
    bool OutsideLimits(float x, float y, float z);
    std::string AxisData(float x, float y, float z) const;
    void ShowCaptions(const std::string& word);
    // The run ends as a refused command ends it: RESET with the status.
    void EndRun(const std::string& status);
    void WatchReplyFaults();
    // The link off after its line failed, with the message as the status of
    // a run on it.
    void GoOffLine(const std::string& text);
    void Home(int axis, const shared::NumberSetting& direction, const shared::NumberSetting& position, std::string& edit);

    MintLink& link_;
    MintLinkParts p_;
    MintLinkSessionNeighbours& n_;
    platform::Timer feedTimer_;
    platform::Timer speedTimer_;
    // The alarm flags as last acted on.
    bool sawEmergency_ = false, sawTimeOut_ = false, sawUnsafe_ = false;
};

}  // namespace trunovo::link
