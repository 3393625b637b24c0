#include "link/mint_link.h"

#include "link/link_messages.h"
#include "link/mint_frames.h"
#include "shared/text/number_text.h"

namespace trunovo::link {

namespace {
constexpr int kPollMs = 100;
constexpr int kCommandWaitMs = 10;
// Lapses of two poll intervals without a reply before the time-out.
constexpr int kMaxPollLapses = 5;
constexpr float kInchFactor = 25.4f;
}  // namespace

MintLink::MintLink(const MintLinkParts& parts, platform::TimerMode mode)
    : p_(parts),
      sender_(parts.Clock),
      timer1_("Timer1", kPollMs, mode),
      comms1Timer_("Comms1Timer", kCommandWaitMs, mode) {
    timer1_.SetCallback([this] { Timer1Timer(); });
    comms1Timer_.SetCallback([this] { Comms1TimerTimer(); });
}

// --- the port ---------------------------------------------------------------

bool MintLink::OpenPort() {
    ForgetSettings();
    if (p_.Port.Open(p_.PortSettings)) return true;
    p_.Messenger.ShowMessagePaused(Text(kMsgPortNotOpened) + " " + p_.Port.ErrorText());
    return false;
}

std::string MintLink::LineLostText(const std::string& reason) const { return Text(kMsgLineLost) + " " + reason; }

std::string MintLink::LineLost(const std::string& reason) {
    ForgetSettings();
    const std::string text = LineLostText(reason);
    p_.Messenger.ShowMessagePaused(text);
    return text;
}

// --- sending ----------------------------------------------------------------

void MintLink::SendRawText(const std::string& text) {
    sender_.Exchange([this, text] { p_.Port.PutBytes(text); });
}

void MintLink::SendTextCommand(const std::string& text) {
    sender_.Exchange([this, text] {
        s_.ReplyText.clear();
        timer1_.SetEnabled(false);
        p_.Port.PutBytes(TextCommandBytes(text));
        timer1_.SetEnabled(true);
    });
}

void MintLink::SendPollFrame(int axis, const std::string& mnemonic, const std::string& data) {
    sender_.Exchange([this, axis, mnemonic, data] {
        s_.RequestedLocation = mnemonic == "MB" ? data : std::string();
        p_.Port.PutBytes(ReadFrameBytes(axis, mnemonic, data));
        if (!s_.RoomReported) roomAsked_ = true;
    });
}

bool MintLink::IsMotionFrame(const std::string& mnemonic) {
    static constexpr const char* kMotion[] = {"VA", "MA", "MR", "CA", "HM", "TD", "TR", "TN", "T1", "TC"};
    for (const char* m : kMotion)
        if (mnemonic == m) return true;
    return false;
}

void MintLink::StopMotion() {
    motionHeld_ = true;
    kept_.clear();
    ForgetSettings();
    if (!Linked()) return;
    if (sender_.InExchange() && !cut_) {
        cut_ = true;
        // Ahead of whatever the stop's asker keeps for after the spell (the
        // RESET itself), whose own writes go.
        sender_.AfterExchange([this] { cut_ = false; });
    }
    // Straight onto the line: through the sender it would wait for the
    // exchange in progress, and a block being sent may hold that for long.
    ++writeFrames_;
    p_.Port.PutBytes(WriteFrameBytes(Group(), "", "ST"));
    // Inside a wait, the rest of that wait gives the controller its time.
    if (!sender_.Waiting()) sender_.Wait(kWriteFrameWaitMs);
}

void MintLink::SendWriteFrame(int axis, const std::string& data, const std::string& mnemonic) {
    sender_.Exchange([this, axis, data, mnemonic] {
        if (cut_) return;
        // Checked as the frame goes, not when it was asked for: a move
        // prepared, or held, before a stop must not follow the stop.
        if (IsMotionFrame(mnemonic)) {
            if (motionHeld_) {
                ++droppedMotion_;
                return;
            }
            if (s_.Paused && ProgramRunning()) {
                if (kept_.size() < kMostKept) kept_.push_back({axis, data, mnemonic});
                return;
            }
            if (mnemonic == "VA" || mnemonic == "CA") {
                s_.RoomReported = false;
                roomAsked_ = false;
            }
        }
        HoldRunTimers();
        ++writeFrames_;
        p_.Port.PutBytes(WriteFrameBytes(axis, data, mnemonic));
        if (!streaming_ || (mnemonic != "VA" && mnemonic != "CA")) sender_.Wait(kWriteFrameWaitMs);
        ReleaseRunTimers();
    });
}

void MintLink::SendKeptMoves() {
    std::vector<KeptFrame> kept;
    kept.swap(kept_);
    for (const KeptFrame& f : kept) SendWriteFrame(f.Axis, f.Data, f.Mnemonic);
}

void MintLink::HoldRunTimers() {
    if (!driverTicking_) p_.RunTimers.StopRunTimers();
}

void MintLink::ReleaseRunTimers() {
    if (!driverTicking_) p_.RunTimers.StartRunTimers();
}

void MintLink::WriteCommsBank(const std::string& location, const std::string& value, const std::string& command) {
    const int group = Group();
    sender_.Exchange([this, group, location, value, command] {
        SendWriteFrame(group, location + "," + value, "MB");
        SendWriteFrame(group, command, "MB");
    });
}

void MintLink::SetPosXClick() {
    SendWriteFrame(kAxisX, s_.HomeSetCounts.X, "PS");
    s_.HomedX = true;
}

void MintLink::SetPosYClick() {
    SendWriteFrame(kAxisY, s_.HomeSetCounts.Y, "PS");
    s_.HomedY = true;
}

void MintLink::SetPosZClick() {
    SendWriteFrame(kAxisZ, s_.HomeSetCounts.Z, "PS");
    s_.HomedZ = true;
}

// --- timers -----------------------------------------------------------------

void MintLink::Timer1Timer() {
    if (p_.Neighbours.MouseHeldOnGraphics()) return;
    // Asked inside the wait for a stream's answer, the poll's question is
    // held until the wait is over, and the answer it waits for never
    // comes: each time, the stream stopped and the controller ran dry
    // until the next tick. That question is the poll's.
    if (askingForRoom_ && sender_.Waiting()) return;
    const std::int64_t now = p_.Clock.MonotonicMs();
    s_.PollTime = now;
    if (s_.EndOfAction) {
        s_.EndOfAction = false;
        s_.PollLapses = 0;
        s_.ReplyText.clear();
        // While a command waits, every other poll asks its location: the
        // wait's own timer runs at the poll's rate and, ticking right after
        // the poll, always found a reply outstanding, so it never asked and
        // the run waited for good after the first M code.
        commandTurn_ = comms1Timer_.Enabled() && !commandTurn_;
        if (s_.PendingRead)
            SendPollFrame(Group(), "MB", s_.PendingReadLocation);
        else if (commandTurn_)
            SendPollFrame(Group(), "MB", "01");
        else
            SendPollFrame(Group(), "ZZ", "");
        s_.PendingRead = false;
        // The time-out alarm stays until the controller answers.
        s_.PollTime = s_.LastPollTime = p_.Clock.MonotonicMs();
    } else if (s_.PollLapses <= kMaxPollLapses) {
        if (now - s_.LastPollTime > 2 * static_cast<std::int64_t>(timer1_.Interval())) {
            ++s_.PollLapses;
            s_.LastPollTime = now;
        }
    } else {
        p_.Alarms.TimeOut = true;
        s_.LastPollTime = s_.PollTime;
        s_.EndOfAction = true;
        s_.PollLapses = 0;
    }
}

bool MintLink::AskForRoom(int mostMs) {
    const std::int64_t until = p_.Clock.MonotonicMs() + mostMs;
    bool asked = false;
    // An answer already on its way says nothing of the last move: it is
    // waited for, then the question goes.
    for (int step = 0; step < 4; ++step) {
        if (s_.EndOfAction) {
            if (asked) return true;
            Timer1Timer();
            // The poll skips its tick while the mouse is held on a view.
            if (s_.EndOfAction) return false;
            asked = true;
        }
        const std::int64_t left = until - p_.Clock.MonotonicMs();
        if (left <= 0) return false;
        askingForRoom_ = true;
        sender_.WaitFor(static_cast<int>(left), [this] { return s_.EndOfAction; });
        askingForRoom_ = false;
    }
    return asked && s_.EndOfAction;
}

void MintLink::Comms1TimerTimer() {
    if (p_.Neighbours.MouseHeldOnGraphics() || !s_.EndOfAction) return;
    s_.EndOfAction = false;
    s_.ReplyText.clear();
    SendPollFrame(Group(), "MB", "01");
    s_.LastPollTime = s_.PollTime;
}

void MintLink::GetCommsNumberClick() {
    s_.PendingRead = true;
    s_.PendingReadLocation = s_.CommsNumber;
}

// --- conversions ------------------------------------------------------------

int MintLink::Counts(float value) const { return shared::RoundHalfEven(value * s_.ScaleFactor * s_.UnitFactor); }

int MintLink::HomeCounts(float value) const { return shared::RoundHalfEven(value * s_.ScaleFactor); }

int MintLink::CountsPerSecond(float perMinute) const {
    return shared::RoundHalfEven(perMinute / 60 * s_.ScaleFactor * s_.UnitFactor);
}

float MintLink::FromCounts(float counts) const {
    const float per = s_.ScaleFactor * s_.UnitFactor;
    return per == 0 ? 0.0f : counts / s_.ScaleFactor / s_.UnitFactor;
}

void MintLink::TakeUnitFactor() { s_.UnitFactor = p_.Host.MetricUnits() ? 1.0f : kInchFactor; }

}  // namespace trunovo::link
