// The link window's logic: link-up and unlink, the poll and its alarms,
// read-backs, homing, moves and jogs, STOP, PAUSE and START.
#include "link/mint_link_session.h"

#include <cmath>

#include "interpreter/state/jog_and_limits.h"
#include "link/link_messages.h"
#include "link/mint_frames.h"
#include "platform/text_file.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::link {

namespace {

constexpr int kDefaultPollMs = 100;
// A poll interval typed in the window is kept within these.
constexpr int kShortestPollMs = 10;
constexpr int kLongestPollMs = 60000;

std::string OnOff(bool on) { return on ? "1" : "0"; }

}  // namespace

std::string ErrorListPath(const std::string& installFolder, bool metric, const std::string& toolsFolder,
                          bool turning, const std::string& programName) {
    // Only the file's own name counts, whichever folder it was loaded from.
    const std::size_t slash = programName.find_last_of("/\\");
    std::string name = slash == std::string::npos ? programName : programName.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    return installFolder + (metric ? "/Metric/" : "/Inches/") + toolsFolder + (turning ? "/Turning/" : "/Milling/") +
           name + ".err";
}

MintLinkSession::MintLinkSession(MintLink& link, const MintLinkParts& parts, MintLinkSessionNeighbours& neighbours,
                                 platform::TimerMode mode)
    : link_(link),
      p_(parts),
      n_(neighbours),
      feedTimer_("FeedTimer", kReadBackIntervalMs, mode),
      speedTimer_("SpeedTimer", kReadBackIntervalMs, mode) {
    feedTimer_.SetCallback([this] { FeedTimerTimer(); });
    speedTimer_.SetCallback([this] { SpeedTimerTimer(); });
    speedTimer_.SetEnabled(true);
    p_.Alarms.SpeedTimer = &speedTimer_;
    TimerInterval = std::to_string(link_.Timer1().Interval());
}

// --- link-up and unlink ----------------------------------------------------

void MintLinkSession::ShowCaptions(const std::string& word) {
    if (word.empty()) {
        n_.ShowLinkCaptions(n_.BaseCaption(), "FANUC 0M", "FANUC 0T");
        return;
    }
    n_.ShowLinkCaptions(n_.BaseCaption() + "  " + word, "GE FANUC 0M " + word, "GE FANUC 0T " + word);
}

bool MintLinkSession::LinkMachine() {
    MintLinkState& s = link_.State();
    ShowCaptions("LINKING");
    s.PollLapses = 0;
    s.PendingRead = false;
    s.PositionReported = false;
    s.AllIdle = true;
    link_.TakeUnitFactor();
    const shared::MachineSettings& m = p_.Host.Settings();
    if (!p_.Port.IsOpen()) {
        if (n_.DncPortOpenOn(p_.PortSettings.ComNumber)) {
            p_.Messenger.ShowMessagePaused(Text(kMsgDncPortClosed));
            n_.CloseDncPort();
        }
        if (!link_.OpenPort()) {
            // The message names the device; the link stays off.
            ShowCaptions("");
            return false;
        }
    }
    p_.Host.Switches().MachineLink = true;
    link_.Timer1().SetEnabled(false);
    s.EndOfAction = true;
    link_.SendTextCommand("RUN");
    link_.Sender().Wait(kRunStartWaitMs);
    if (!Linked()) return false;  // the line went while the controller started
    const float scale = m.ScaleFactor.Number();
    s.ScaleFactor = std::isfinite(scale) ? scale : 0.0f;
    // The first poll reads the position location; the controller then takes
    // commands.
    s.CommsNumber = "03";
    link_.GetCommsNumberClick();
    link_.SendWriteFrame(p_.DefaultAxisDigit, "", "CT");
    link_.WriteCommsBank("10", m.ToolChangeType, "01,10");
    link_.WriteCommsBank("08", OnOff(m.FeedPot), "01,8");
    link_.WriteCommsBank("09", OnOff(m.SpeedPot), "01,9");
    link_.WriteCommsBank("34", OnOff(m.CimActive), "01,34");
    const float top = m.MaximumSpindleSpeed.Number();
    link_.WriteCommsBank("15", std::to_string(std::isfinite(top) ? static_cast<long long>(std::lround(top)) : 0),
                         "01,15");
    link_.WriteCommsBank("14", std::to_string(link_.CountsPerSecond(m.EditMaxFastTraverse.Number())),
                         "01,14");
    link_.SendBufferSize();
    link_.SendCssOff();
    if (!Linked()) return false;
    p_.State.ConstantSurfaceSpeedOn = 0;
    n_.SetAutoToolOffsets(false);
    n_.NewBillet();
    p_.Alarms.TimeOut = p_.Alarms.EmergencyStop = false;
    sawTimeOut_ = sawEmergency_ = false;
    s.Homing = false;
    const float interval = shared::SettingNumber(TimerInterval);
    int ms = kDefaultPollMs;
    if (std::isfinite(interval) && interval >= kShortestPollMs && interval <= kLongestPollMs)
        ms = static_cast<int>(std::lround(interval));
    link_.Timer1().SetInterval(ms);
    // The command wait asks at the poll's rate: at 10 ms it read location 1
    // a hundred times a second for as long as a tool change took.
    link_.Comms1Timer().SetInterval(ms);
    s.PollTime = s.LastPollTime = p_.Clock.MonotonicMs();
    ShowCaptions("LINKED");
    return true;
}

void MintLinkSession::UnlinkMachine() {
    p_.RunTimers.StopRunTimers();
    link_.Timer1().SetEnabled(false);
    p_.Host.Switches().MachineLink = false;
    link_.Sender().Wait(kUnlinkWaitMs);
    if (p_.Port.IsOpen()) link_.ClosePort();
    link_.Comms1Timer().SetEnabled(false);
    n_.SetAutoToolOffsets(true);
    n_.NewBillet();
    ShowCaptions("");
}

void MintLinkSession::LineLost(const std::string& reason) {
    const std::string text = link_.LineLostText(reason);
    if (Linked()) GoOffLine(text);
    // The box last: with the link down and the run ended, no poll waits
    // behind it to raise a time-out the line did not cause.
    p_.Messenger.ShowMessagePaused(text);
}

void MintLinkSession::GoOffLine(const std::string& text) {
    const bool running = Running();
    UnlinkMachine();
    // Nothing of the run may move the machine once the line is back.
    link_.StopMotion();
    n_.LinkSwitchedOff();
    // Whatever the controller said before the line went is past: no alarm
    // of its stays up over the window.
    shared::LinkAlarmFlags& a = p_.Alarms;
    if (a.TimeOut || a.EmergencyStop || a.UnSafe) n_.CloseAlarm();
    a.TimeOut = a.EmergencyStop = a.UnSafe = false;
    sawTimeOut_ = sawEmergency_ = sawUnsafe_ = false;
    if (running)
        EndRun(text);
    else if (p_.State.RunStatusText == Text(kMsgMachineSilent))
        // The silence that ended the run was the line going: that is the
        // reason to show.
        p_.State.RunStatusText = text;
    // The program's idea of the tool runs ahead of the machine by the
    // moves in the controller's buffer; the machine's word is the last one
    // that counts.
    link_.ShowLastConfirmedPosition();
}

void MintLinkSession::EndRun(const std::string& status) {
    p_.State.RunStatusText = status;
    n_.MainReset();
}

// --- poll, replies and alarms ----------------------------------------------

void MintLinkSession::Timer1Timer() {
    link_.Timer1Timer();
    WatchAlarms();
}

void MintLinkSession::DataAvailable(int count) {
    link_.ApdComPort1TriggerAvail(count);
    WatchAlarms();
}

void MintLinkSession::WatchAlarms() {
    shared::LinkAlarmFlags& a = p_.Alarms;
    if (!Linked()) {
        sawEmergency_ = a.EmergencyStop;
        sawTimeOut_ = a.TimeOut;
        sawUnsafe_ = a.UnSafe;
        link_.State().Fault = ReplyFault::None;
        return;
    }
    const bool idle = link_.State().AllIdle;
    if (a.EmergencyStop != sawEmergency_) {
        sawEmergency_ = a.EmergencyStop;
        if (a.EmergencyStop) {
            if (Running() || !idle) n_.MainReset();
            n_.ShowAlarm(kEmergencyStopAlarm);
        } else {
            n_.CloseAlarm();
        }
    }
    if (a.TimeOut != sawTimeOut_) {
        sawTimeOut_ = a.TimeOut;
        if (a.TimeOut) {
            // The alarm first: the reset's frames wait, and an answer that
            // comes meanwhile closes it again.
            n_.ShowAlarm(kTimeOutAlarm);
            if (Running()) EndRun(Text(kMsgMachineSilent));
        } else {
            n_.CloseAlarm();
        }
    }
    if (a.UnSafe != sawUnsafe_) {
        sawUnsafe_ = a.UnSafe;
        if (a.UnSafe) {
            if (Running())
                n_.MainPause();
            else if (!idle)
                n_.MainReset();
            n_.ShowAlarm(kUnsafeAlarm);
        } else {
            n_.CloseAlarm();
        }
    }
    WatchReplyFaults();
}

void MintLinkSession::WatchReplyFaults() {
    MintLinkState& s = link_.State();
    if (s.Fault == ReplyFault::None) return;
    const int number = s.Fault == ReplyFault::TooLong ? kMsgReplyTooLong : kMsgReplyNotUnderstood;
    const std::string text = Text(number) + " " + s.FaultyReply;
    s.Fault = ReplyFault::None;
    // Outside a run the reply is dropped and the next poll asks again.
    if (!Running()) return;
    EndRun(text);
    p_.Messenger.ShowMessagePaused(text);
}

// --- read-backs --------------------------------------------------------------

void MintLinkSession::SpeedTimerTimer() {
    if (Linked() && Lathe() && n_.AutoSpindle() && !link_.Comms1Timer().Enabled()) {
        link_.State().CommsNumber = "24";
        link_.GetCommsNumberClick();
    }
    feedTimer_.SetEnabled(true);
    speedTimer_.SetEnabled(false);
}

void MintLinkSession::FeedTimerTimer() {
    if (Linked() && !link_.Comms1Timer().Enabled()) {
        link_.State().CommsNumber = "3";
        link_.GetCommsNumberClick();
    }
    speedTimer_.SetEnabled(true);
    feedTimer_.SetEnabled(false);
}

void MintLinkSession::CheckBox1Click(bool on) {
    TimerOn = on;
    speedTimer_.SetEnabled(on);
    feedTimer_.SetEnabled(false);
}

// --- homing ------------------------------------------------------------------

void MintLinkSession::Home(int axis, const shared::NumberSetting& direction, const shared::NumberSetting& position,
                           std::string& edit) {
    // The controller homes towards its switch: "2" in the minus direction.
    link_.AllowMotion();
    link_.SendWriteFrame(axis, direction.Number() == -1 ? "2" : "0", "HM");
    MintLinkState& s = link_.State();
    s.Homing = true;
    s.HomeSetCounts = {"", "", ""};
    const float at = position.Number();
    edit = std::to_string(link_.HomeCounts(std::isfinite(at) ? at : 0.0f));
}

void MintLinkSession::HomeOnXClick() {
    const shared::MachineSettings& m = p_.Host.Settings();
    Home(kAxisX, m.HomingOnX, m.EditHomeOnX, link_.State().HomeSetCounts.X);
}

void MintLinkSession::HomeOnYClick() {
    if (Lathe()) return;
    const shared::MachineSettings& m = p_.Host.Settings();
    Home(kAxisY, m.HomingOnY, m.EditHomeOnY, link_.State().HomeSetCounts.Y);
}

void MintLinkSession::HomeOnZClick() {
    const shared::MachineSettings& m = p_.Host.Settings();
    Home(Lathe() ? kAxisY : kAxisZ, m.HomingOnZ, m.EditHomeOnZ, link_.State().HomeSetCounts.Z);
}

bool MintLinkSession::AllAxesHomed() {
    if (Supervisor() || !p_.Host.Settings().HomeSwitches) return true;
    const MintLinkState& s = link_.State();
    if (s.HomedX && s.HomedZ && (Lathe() || s.HomedY)) return true;
    p_.Messenger.ShowMessagePaused(Text(kMsgAxesNotHomed));
    return false;
}

// --- moves ---------------------------------------------------------------------

namespace {

// Shows each message and keeps the last, so that a refused move is named.
class NotingMessenger final : public shared::Messenger {
public:
    explicit NotingMessenger(shared::Messenger& shown) : shown_(shown) {}
    void ShowMessagePaused(const std::string& text) override {
        Last = text;
        shown_.ShowMessagePaused(text);
    }
    std::string Last;

private:
    shared::Messenger& shown_;
};

}  // namespace

bool MintLinkSession::OutsideLimits(float x, float y, float z) {
    NotingMessenger noting(p_.Messenger);
    const interpreter::TravelCheck check{p_.Host.Values(), Supervisor(), Lathe(), noting, p_.Messages};
    const bool outside = interpreter::CheckTravelLimits(check, x, y, z);
    if (outside) link_.NoteRefusal(noting.Last);
    return outside;
}

std::string MintLinkSession::AxisData(float x, float y, float z) const {
    const std::string cx = std::to_string(link_.Counts(x));
    const std::string cz = std::to_string(link_.Counts(z));
    if (Lathe()) return cx + "," + cz;
    return cx + "," + std::to_string(link_.Counts(y)) + "," + cz;
}

bool MintLinkSession::SendAbsoluteMove(float x, float y, float z, bool rapid) {
    if (OutsideLimits(x, y, z)) return false;
    const bool running = Running();
    if (running)
        link_.HoldRunTimers();
    else if (rapid)
        link_.SendFastTraverseRate();
    link_.SendWriteFrame(p_.DefaultAxisDigit, AxisData(x, y, z), running ? "VA" : "MA");
    if (running) link_.ReleaseRunTimers();
    return true;
}

void MintLinkSession::SendAxisMove(int axisDigit, float position) {
    if (Supervisor() || !AllAxesHomed()) return;
    link_.AllowMotion();
    link_.SendWriteFrame(axisDigit, std::to_string(link_.Counts(position)), "MA");
}

void MintLinkSession::SendJogMove(int axis, float increment) {
    const MintLinkState& s = link_.State();
    if (!s.AllIdle) {
        n_.PlainMessage(kAxesStillMoving);
        return;
    }
    if (!Supervisor()) {
        const bool homed = axis == interpreter::kJogAxisX ? s.HomedX : (axis == interpreter::kJogAxisY ? s.HomedY : s.HomedZ);
        if (!homed) {
            const int message =
                axis == interpreter::kJogAxisX ? kMsgHomeX : (axis == interpreter::kJogAxisY ? kMsgHomeY : kMsgHomeZ);
            p_.Messenger.ShowMessagePaused(Text(message));
            return;
        }
    }
    const shared::Point3& tool = p_.State.ToolPosition;
    if (OutsideLimits(tool.X, tool.Y, tool.Z)) return;
    const std::string c = std::to_string(link_.Counts(increment));
    std::string data;
    if (Lathe())
        data = axis == interpreter::kJogAxisX ? c + ",0" : "0," + c;
    else if (axis == interpreter::kJogAxisX)
        data = c + ",0,0";
    else if (axis == interpreter::kJogAxisY)
        data = "0," + c + ",0";
    else
        data = "0,0," + c;
    link_.AllowMotion();
    link_.SendWriteFrame(p_.DefaultAxisDigit, data, "MR");
}

// --- STOP, PAUSE, START --------------------------------------------------------

void MintLinkSession::StopClick() {
    // "ST" first: the feed of PAUSE takes two frames, and the machine
    // must stop within one.
    link_.StopMotion();
    p_.RunTimers.StopRunTimers();
    link_.Comms1Timer().SetEnabled(false);
    n_.ClearProgramRunning();
    PauseClick();
    Timer1Timer();
    StartClick();
}

bool MintLinkSession::StopBeforeReset(std::function<void()> reset) {
    FrameSender& sender = link_.Sender();
    if (!sender.InExchange()) return false;
    link_.StopMotion();
    sender.AfterExchange(std::move(reset));
    return true;
}

void MintLinkSession::PauseClick() {
    // As a setting: the resume's rate differs from it and is written.
    link_.WriteSetting("03", "0", "01,3");
    link_.State().Paused = true;
}

void MintLinkSession::StartClick() {
    link_.State().Paused = false;
    if (link_.State().FastTraverse)
        link_.SendFastTraverseRate();
    else
        link_.SendFeedRate();
    link_.SendKeptMoves();
}

void MintLinkSession::ShowLinkLine() {
    const float line = shared::SettingNumber(link_.State().LineNumber);
    const float buffered = shared::SettingNumber(link_.State().BufferMoves);
    if (!std::isfinite(line) || !std::isfinite(buffered)) return;
    n_.ShowCurrentLine(static_cast<int>(std::lround(line - buffered)));
}

// --- the error list ------------------------------------------------------------

void MintLinkSession::LoadProgramErrorList(const std::string& path) {
    ErrorList.clear();
    if (auto lines = platform::ReadTextLines(path)) ErrorList = std::move(*lines);
}

}  // namespace trunovo::link
