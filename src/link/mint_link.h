#pragma once
// The link to a Mint motion controller over one serial port: the frames it
// sends, the comms bank through which settings and commands reach the
// controller, the conversion of program values into controller counts, and
// the reply stream with its status bytes, value replies and position
// replies. The link window shows MintLinkState; the move-queue driver, the
// pendant and the panels call the operations here.
//
// The controller counts in its own units: counts = millimetres ×
// ScaleFactor × UnitFactor, and rates in counts per second. Rounding is to
// the nearest integer, halves to the even neighbour.
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "link/frame_sender.h"
#include "link/mint_link_parts.h"
#include "link/mint_link_state.h"
#include "platform/timer.h"

namespace trunovo::link {

// Replies longer than this without their ETX are dropped as garbage and
// noted as a fault.
inline constexpr std::size_t kMaxReplyLength = 256;
// Bytes taken from the port in one data-available event, at most.
inline constexpr int kMaxBytesPerEvent = 2 * platform::SerialPort::kInputLimit;
// A write frame gives the controller this long before anything follows.
inline constexpr int kWriteFrameWaitMs = 50;
inline constexpr int kSpindleSpeedWaitMs = 50;
inline constexpr int kArcWaitMs = 10;

class MintLink {
public:
    MintLink(const MintLinkParts& parts, platform::TimerMode mode = platform::TimerMode::Live);
    MintLink(const MintLink&) = delete;
    MintLink& operator=(const MintLink&) = delete;

    MintLinkState& State() { return s_; }
    const MintLinkState& State() const { return s_; }
    // The poll (100 ms) and the command wait (10 ms).
    platform::Timer& Timer1() { return timer1_; }
    platform::Timer& Comms1Timer() { return comms1Timer_; }
    FrameSender& Sender() { return sender_; }
    // The axis digit of the commands to all axes.
    int GroupAxis() const { return p_.DefaultAxisDigit; }

    // --- the port ---
    // Opens the port with the link's settings; a port that cannot be
    // opened is reported and left closed.
    bool OpenPort();
    void ClosePort() { p_.Port.Close(); }
    // The line failed while open; the port is already closed. The message
    // shown is returned.
    std::string LineLost(const std::string& reason);
    std::string LineLostText(const std::string& reason) const;

    // --- sending ---
    // The bytes as they stand.
    void SendRawText(const std::string& text);
    // Text and CR; the reply is emptied and the poll held while it goes.
    void SendTextCommand(const std::string& text);
    // A read frame; its reply answers the location in the data of an "MB"
    // request.
    void SendPollFrame(int axis, const std::string& mnemonic, const std::string& data);
    // A write frame, with the run timers stopped around it and the
    // controller's 50 ms.
    void SendWriteFrame(int axis, const std::string& data, const std::string& mnemonic);
    // One comms-bank write: location and value, then the command word,
    // both on the group axis and never with another frame between them.
    void WriteCommsBank(const std::string& location, const std::string& value, const std::string& command);

    // --- the stop ---
    // A linked machine is real metal: once a stop is asked for (RESET, a
    // fault that ends the run, STOP), no motion frame ("VA", "MA", "MR",
    // "CA", "HM", the threading set-up) leaves, whoever asks for it and
    // whenever it was prepared, until the user starts again. "ST" goes at
    // once, ahead of any exchange held and inside any wait in progress.
    void StopMotion();
    // The user's own start: a Cycle Start (before its run counts as
    // running), a jog, an axis move, homing.
    // A run that is still running (its end kept for after a block) is no
    // start: it leaves motion held.
    // A stop inside the start's own spell (see RunStart) has cancelled that
    // start: it allows nothing.
    void AllowMotion() {
        if (ProgramRunning() || cut_) return;
        motionHeld_ = false;
        ForgetSettings();
    }
    // A Cycle Start, with the writes it makes before its run counts as
    // running, as one busy spell of the link: a RESET clicked in one of its
    // frame waits stops the machine at once, cancels the rest of the start
    // (see Cut) and ends the run once the start is over.
    void RunStart(const std::function<void()>& start) { sender_.Busy(start); }
    // A stop came while an exchange or a busy spell was in progress (a
    // click handled in a frame's wait): what that spell still asks to write
    // is dropped, not finished, until it is over. A comms-bank write whose
    // location went before the stop never gets its command word, so the
    // machine does not carry out an M code, a tool change or a speed after
    // the stop; nor does the rest of a block or of a start go.
    bool Cut() const { return cut_; }

    // --- the feed hold ---
    // Motion frames a run asks for while it is held (a hold clicked inside
    // a block being sent) are kept, in order, and go once the run is
    // resumed, after its rate: the machine does not move under a hold, and
    // the block is not lost. A stop drops them.
    void SendKeptMoves();
    std::size_t KeptMoves() const { return kept_.size(); }
    bool MotionHeld() const { return motionHeld_; }
    // Motion frames dropped while motion was held.
    int DroppedMotionFrames() const { return droppedMotion_; }
    // Write frames put on the line since the link was made.
    std::size_t WriteFramesSent() const { return writeFrames_; }
    static bool IsMotionFrame(const std::string& mnemonic);

    // --- the comms bank ---
    // The settings the controller keeps (feed mode, rate) go only when
    // they differ from what was last written to their location since the
    // user's last start, the last stop or the port's opening: a run of
    // short feed moves rewrote the same four frames before every move,
    // and the controller waited for them.
    void WriteSetting(const std::string& location, const std::string& value, const std::string& command);
    void ForgetSettings() {
        settings_.clear();
        spindleStopWritten_ = false;
    }
    // The last spindle word written since the run began was the stop (M05).
    bool SpindleStopWritten() const { return spindleStopWritten_; }
    // The driver's tick is sending a block: its own guard keeps a second
    // tick out while a frame waits, so the frames leave the run timers
    // running and the tick keeps its pace (restarted by every frame, the
    // next tick came a whole interval after the block's last frame).
    void SetDriverTicking(bool on) { driverTicking_ = on; }
    // The driver streams the moves that follow a buffered move within one
    // tick. A streamed move's frame is not followed by a write frame's
    // 50 ms: the controller's answer to the request that follows it
    // (AskForRoom) says when it has taken it.
    void SetStreaming(bool on) { streaming_ = on; }
    // Asks the controller's status now, as the poll does (once an answer
    // already on its way has come), and waits for the answer, at most
    // mostMs. False when none came in that time.
    bool AskForRoom(int mostMs);
    // Stops the run timers for a frame's wait, and starts them after it,
    // unless the driver's tick is sending.
    void HoldRunTimers();
    void ReleaseRunTimers();
    // 0 homing, 1 manual, 2 automatic; only while linked.
    void SendControlMode(int mode);
    void SendFastTraverseRate();
    void SendFeedRate();
    void SendSpindleSpeed();
    void SendCssDiameter();
    void SendCssOn();
    void SendCssOff();
    void SendFeedPerMinute();
    void SendFeedPerRev();
    // Refused (message 216) when the current tool is not one of the
    // machine's; otherwise starts the command wait. False when refused.
    bool SendToolChange(const std::string& tool);
    void SendBufferSize();
    // Starts the command wait.
    void SendMCode(const std::string& code);

    // --- moves ---
    // An arc in "XYPLANE", "ZXPLANE" or "ZYPLANE": angles in radians, the
    // centre on the plane's first and second axis.
    void SendArcMove(bool clockwise, const std::string& plane, float a1, float a2, float x1, float x2);
    // The threading set-up from a "THREADING" block's values: first
    // direction, first distance, second direction, second distance, lead
    // (the rest unused). Fewer than five values send nothing. Without a
    // spindle speed read back it is refused (message 261) and the run
    // timers stay stopped.
    void SendThreadingFromSixValues(const std::vector<std::string>& values) { SendThreading(values); }
    void SendThreadingFromEightValues(const std::vector<std::string>& values) { SendThreading(values); }
    // SET POS X, Y, Z: the counts of HomeSetCounts become the axis'
    // position, and the axis counts as homed.
    void SetPosXClick();
    void SetPosYClick();
    void SetPosZClick();

    // --- receiving ---
    // The port has bytes: each is taken and handled.
    void ApdComPort1TriggerAvail(int count);
    void ReceiveByte(int byte);
    void DecodeStatusByte(int byte);
    // A reply has ended with its ETX.
    void ParseLinkReply();
    // A value has come back: read by the location asked for.
    void CommsReturnValueChange();
    // Asks the next poll for the location in CommsNumber.
    void GetCommsNumberClick();
    // The tool shown, and taken, where the controller last said it was;
    // nothing when it has said nothing since the link came up.
    void ShowLastConfirmedPosition();

    // --- timers ---
    // The poll: a position or value request whenever the last reply has
    // ended, and the time-out when none comes.
    void Timer1Timer();
    // The command wait: asks location 01 until the controller reports the
    // command done.
    void Comms1TimerTimer();

    // --- conversions ---
    int Counts(float value) const;
    // The home positions of the settings are in counts of the scale alone,
    // in inch work too.
    int HomeCounts(float value) const;
    int CountsPerSecond(float perMinute) const;
    float FromCounts(float counts) const;
    // UnitFactor for the current units.
    void TakeUnitFactor();

    // --- refusals ---
    // The message of the last command the link refused to send (tool out
    // of range, no spindle read-back, a move outside the travel limits);
    // the driver names it when it ends the run.
    void NoteRefusal(const std::string& text) { refusal_ = text; }
    void ClearRefusal() { refusal_.clear(); }
    const std::string& Refusal() const { return refusal_; }

private:
    bool Linked() const { return p_.Host.Switches().MachineLink; }

    bool ProgramRunning() const { return p_.App.ProgramRunning; }
    bool Lathe() const { return p_.Host.TurningMode(); }
    int Group() const { return p_.DefaultAxisDigit; }
    const shared::MachineSettings& Settings() const { return p_.Host.Settings(); }
    std::string Text(int number) const { return p_.Messages.Text(number); }
    void SendThreading(const std::vector<std::string>& values);
    void StartCommandWait() { comms1Timer_.SetEnabled(true); }
    void EndHoming();
    void ValueReply(const std::string& value);
    // The tool drawn where the controller reports it (counts of X, Y, Z;
    // X and Z on a lathe).
    void ShowReportedPosition(const std::array<float, 3>& counts);

    MintLinkParts p_;
    MintLinkState s_;
    FrameSender sender_;
    platform::Timer timer1_;
    platform::Timer comms1Timer_;
    // Notes a reply that could not be used (the first fault stands until
    // the session has taken it).
    void NoteReplyFault(ReplyFault fault, const std::string& reply);
    // Receiving runs one event at a time; a wait inside it leaves new
    // bytes to the running loop.
    bool receiving_ = false;
    // The reply in ReplyText has ended; the next byte starts a new one.
    bool replyEnded_ = false;
    std::string refusal_;
    bool motionHeld_ = false;
    bool cut_ = false;
    struct KeptFrame {
        int Axis;
        std::string Data, Mnemonic;
    };
    // A block's frames at most: an arc's centre and move, a feed's rate.
    static constexpr std::size_t kMostKept = 16;
    std::vector<KeptFrame> kept_;
    int droppedMotion_ = 0;
    std::size_t writeFrames_ = 0;
    // A request has gone to the controller since the last buffered move:
    // the status byte of its reply tells whether the buffer has room.
    bool roomAsked_ = false;
    bool spindleStopWritten_ = false;
    // A stream's question for room is waiting for its answer.
    bool askingForRoom_ = false;
    // The value last written to each setting's location, with its command.
    std::map<std::string, std::string> settings_;
    bool driverTicking_ = false;
    bool streaming_ = false;
    // The poll's turn to ask the command wait's location.
    bool commandTurn_ = false;
};

}  // namespace trunovo::link
