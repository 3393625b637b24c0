#pragma once
// The text-command link to the Morrel router and mill controllers: one
// short command at a time, each sent a character at a time with a pause
// after every character and ended by CR, each answered by the controller's
// echo, its reply and DC1. While nothing is queued the link asks for the
// position ("xz?").
//
// Nothing here blocks: the characters of a command are paced on the
// program's clock and go out from the send timer's ticks, and a reply that
// ends while a command is still going out is taken once its last pause has
// passed, so the order of events is the one of a blocking send.
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/serial_port_settings.h"
#include "platform/timer.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/text/word_reader.h"

namespace trunovo::link {

inline constexpr char kPositionPoll[] = "xz?";
inline constexpr int kMorrelTimerMs = 10;
inline constexpr char kDc1 = '\x11';
// The controller holds more than this only when it has gone wrong: the
// rest stays with the port until the time-out throws it away.
inline constexpr std::size_t kMorrelInputLimit = 3072;
// A position reply is longer than this.
inline constexpr std::size_t kPositionReplyMin = 21;

inline constexpr int kMsgMorrelNoReply = 448;
inline constexpr int kMsgMorrelPortInUse = 151;

// The port of the text-command link: 9600 baud, 7 data bits, even parity,
// DTR and RTS off.
shared::SerialPortSettings MorrelPortSettings(int comNumber);

// Time-out of a command in ticks of 55 ms: a "park" and a "G0" move run long.
int MorrelTimeoutTicks(const std::string& command);

// The queued "(G100)" commands of a jog increment in millimetres.
std::vector<std::string> JogIncrementCommands(float jogIncrement);

// What the window shows, and the state of the exchange.
struct MorrelLinkRecords {
    std::string SendString = kPositionPoll;
    std::string LastSent;
    std::string ReturnString;
    std::string Wait = "10";
    bool ReplyReceived = true;
    float LastX = 0, LastY = 0, LastZ = 0;
    bool EmergencyStop = false;
    bool GuardOpen = false;
    bool HomeAxes = false;
    bool DatumOnX = false, DatumOnY = false, DatumOnZ = false;
    std::string Memo[2];
    bool ExtractorLamp = false;
    bool VacuumLamp = false;
    bool LinkLamp = false;
    // "COM 1" or "COM 2".
    int ComNumber = 2;
    // The jog increment as the panels show it.
    std::string JogIncValue;
};

class MorrelLinkNeighbours {
public:
    virtual ~MorrelLinkNeighbours() = default;
    virtual bool ProgramRunning() const { return false; }
    virtual bool MachineModeIsHome() const { return false; }
    // The link window comes to the front (guard, emergency stop).
    virtual void ShowLinkWindow() {}
    // The window shows the records again.
    virtual void ShowRecords() {}
    // The controller's position becomes the tool's, and the picture's.
    virtual void MoveToolTo(float /*x*/, float /*y*/, float /*z*/) {}
    // A plain message box, the program not paused.
    virtual void Inform(const std::string& /*text*/) {}
    // The menu item and the host's switch show the link's state.
    virtual void LinkSwitched(bool /*on*/) {}
    // The other port of the window (DNC and keypad) must be closed first.
    virtual void ClosePellithPort() {}
    // MachineMode AUTO, applied and shown.
    virtual void SelectAutoMode() {}
    // "Morrel.Lnk" written with the port and wait texts; false when it
    // could not be (the writer has said why).
    virtual bool WriteLinkFile(const std::string& /*comText*/, const std::string& /*waitText*/) { return true; }
};

struct MorrelLinkParts {
    platform::SerialLine& Port;
    platform::Clock& Clock;
    // The queue of commands (the spindle's M codes are queued by the
    // interpreter into the same list).
    std::vector<std::string>& CommsArray;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    MorrelLinkNeighbours& Neighbours;
};

class MorrelLink {
public:
    MorrelLink(const MorrelLinkParts& parts, platform::TimerMode mode = platform::TimerMode::Live);
    MorrelLink(const MorrelLink&) = delete;
    MorrelLink& operator=(const MorrelLink&) = delete;

    MorrelLinkRecords& Records() { return r_; }
    const MorrelLinkRecords& Records() const { return r_; }
    platform::Timer& MorrelTimer() { return timer_; }
    const std::vector<std::string>& Queue() const { return p_.CommsArray; }
    bool Linked() const { return linked_; }
    // Characters still to go out of the command being sent.
    bool Sending() const { return !out_.empty(); }

    // The menu item's click: the link switched to the other state. False
    // when switching on failed (the port would not open: the message names
    // the device).
    bool MachineLink1Click();
    bool SwitchLink(bool on);
    // The window's "Machine Link" key: its lamp toggled first.
    bool MachineLinkButtonClick();

    // The send timer's tick.
    void MorrelTimerTimer();
    // Bytes are waiting at the port.
    void ApdComPort2TriggerAvail();
    // The line went away under the link.
    void LineLost(const std::string& reason);

    // --- operator keys ---
    void ResetButtonClick();
    void ExtractorButtonClick();
    void VacuumButtonClick();
    // The jog increment changed: shown, and queued to the controller
    // while linked.
    void JogIncrementChanged(const std::string& shown, float jogIncrement);
    // The COM combo's choice ("COM 1" or "COM 2"): refused while linked.
    // False when the choice was refused or the link file not written.
    bool ComboBox1Change(int comNumber);
    // The queue emptied by a new run or the keypad link.
    void ClearCommsArray() { p_.CommsArray.clear(); }

private:
    struct OutByte {
        char Byte;
        // Milliseconds after the previous byte before this one may go.
        int GapBefore;
        // Only the pause: nothing is sent.
        bool Pause;
    };
    void StartCommand();
    void PumpOutput();
    void TakeReply();
    // Held bytes up to a DC1 that do not start with the echo of the
    // command sent last answer an earlier one.
    bool DropStaleReply();
    void ReadReply(const std::string& bytes);
    void ReadPosition(const std::string& reply);
    void TimeOut();
    // Every byte the port holds, up to the limit.
    void HoldInput();
    void DropInput();
    int CharacterWait() const;
    std::string Text(int number) const { return p_.Messages.Text(number); }

    MorrelLinkParts p_;
    MorrelLinkRecords r_;
    platform::Timer timer_;
    shared::WordReader words_;
    bool linked_ = false;
    std::deque<OutByte> out_;
    std::int64_t lastOut_ = 0;
    // The armed time-out; none while 0.
    std::int64_t deadline_ = 0;
    std::string held_;
    // A time-out box is on the screen: the next one waits for it.
    bool informing_ = false;
};

}  // namespace trunovo::link
