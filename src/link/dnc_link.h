#pragma once
// DNC transfer and the Pellith keypad on the link window's second port,
// Rs232Pellith: a part program sent to a machine control line by line,
// framed by a first and a final character, or received from one; and the
// key events of an external keypad, which while a keypad link is on take
// every byte the port receives.
//
// The port is opened with the machine type's ".dnc" settings at every
// open and is never open together with the text-command link's port: the
// transfer and the keypad switch that link off first.
//
// Nothing here blocks: the characters of a line go out from the send
// timer's ticks, paced on the program's clock, and the end of a send is
// reported once the port has handed everything to the line.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "link/dnc_receive.h"
#include "link/pellith_keypad.h"
#include "platform/clock.h"
#include "platform/serial_port.h"
#include "platform/serial_port_settings.h"
#include "platform/timer.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/text/editor_lines.h"

namespace trunovo::link {

inline constexpr int kSendTimerMs = 10;
// Milliseconds after each character of a line, and between its CR and LF.
inline constexpr int kDncCharacterWait = 10;
// A line goes out only while the output buffer has this much more room
// than the line needs.
inline constexpr int kDncOutputReserve = 10;

class DncLinkNeighbours {
public:
    virtual ~DncLinkNeighbours() = default;
    // The text-command link is switched off the proper way (its item
    // unticked, its send timer stopped, its port closed) before this port
    // opens; nothing when it is off.
    virtual void SwitchTextLinkOff() {}
    // The port's settings as the machine type's ".dnc" file gave them.
    virtual shared::SerialPortSettings LinkPortSettings() const { return shared::LinkPortAtStart(); }
    virtual const shared::MachineSettings& Settings() const = 0;
    // The main editor, the second pane, and the one of them that had the
    // focus last.
    virtual shared::EditorLines& MainEditor() = 0;
    virtual shared::EditorLines& SecondEditor() = 0;
    virtual shared::EditorLines& ActiveEditor() = 0;
    // A received line goes straight into the active editor: "Dual Edit".
    virtual bool DualEdit() const { return false; }
    // Appends one line to the editor that had the focus last.
    virtual void AddActiveEditorLine(const std::string& line) {
        std::vector<std::string> lines = ActiveEditor().Lines();
        lines.push_back(line);
        ActiveEditor().SetLines(lines);
    }
    // A plain message box, the program not paused.
    virtual void Inform(const std::string& /*text*/) {}
    // Where the port's trace and log are written.
    virtual std::string TraceFolder() const { return {}; }
    // The main window's keypad timer on or off.
    virtual void EnablePellithTimer(bool /*on*/) {}
    // The link window shows the line list again.
    virtual void ShowRecords() {}
};

struct DncLinkParts {
    platform::Clock& Clock;
    // The line list of a transfer: the same list the text-command link
    // queues its commands in.
    std::vector<std::string>& CommsArray;
    const shared::MessageTable& Messages;
    shared::Messenger& Messenger;
    DncLinkNeighbours& Neighbours;
};

class DncLink {
public:
    explicit DncLink(const DncLinkParts& parts, platform::TimerMode mode = platform::TimerMode::Live);
    ~DncLink();
    DncLink(const DncLink&) = delete;
    DncLink& operator=(const DncLink&) = delete;

    platform::SerialPort& Rs232Pellith() { return port_; }
    platform::Timer& SendTimer() { return sendTimer_; }
    const DncReceiveState& Reception() const { return receive_; }
    KeypadState& Keypad() { return keypad_; }
    const KeypadState& Keypad() const { return keypad_; }
    int SendLineIndex() const { return sendLineIndex_; }
    bool Sending() const { return sendTimer_.Enabled(); }
    bool Receiving() const { return receive_.Receiving; }
    bool KeypadLinkOn() const { return keypadItems_ != 0; }
    bool KeypadItemOn(KeypadItem item) const { return (keypadItems_ & Bit(item)) != 0; }

    // "&Cnc Editor-RS232": the second editor and the line list become the
    // main editor's non-empty lines between the first and final
    // characters of the PC-to-control settings.
    void CncEditorRS2321Click();
    // "Send File": the lines go out from the send timer.
    void SendFile1Click();
    void SendTimerTimer();
    // "Receive File": the port's bytes become lines until the final
    // character.
    void ReceiveFile1Click();
    // Bytes are waiting at the port.
    void Rs232PellithTriggerAvail();
    // "&Rs232-Cnc Editor": the editor that had the focus last gets the
    // received lines.
    void Rs232CncEditor1Click();
    // "Cancel Comms": the running reception or send stops.
    void CancelComms1Click();

    // A panel's keypad item switched on or off. False when switching on
    // failed (the port would not open; the message names the device).
    bool SwitchKeypadLink(KeypadItem item, bool on);

    // The port closed from outside (the text link going on, a machine type
    // loaded): a running transfer is cancelled as by Cancel Comms.
    void ClosePort();
    // The line went away under the port.
    void LineLost(const std::string& reason);

private:
    struct OutByte {
        char Byte;
        // Milliseconds after the previous byte before this one may go.
        int GapBefore;
    };
    static unsigned Bit(KeypadItem item) { return 1u << static_cast<unsigned>(item); }
    // The port opened with the ".dnc" settings unless it is open; false
    // (and the device named in a message) when it cannot be.
    bool OpenPort();
    void StopSending();
    void PumpOutput();
    void FinishSend();
    void FinishReception();
    void TakeReceivedLines(std::vector<std::string>& lines);
    void DropInput();
    void WriteTrace();
    std::string Text(int number) const { return p_.Messages.Text(number); }

    DncLinkParts p_;
    platform::SerialPort port_;
    platform::Timer sendTimer_;
    DncReceiveState receive_;
    KeypadState keypad_;
    unsigned keypadItems_ = 0;
    int sendLineIndex_ = 0;
    std::deque<OutByte> out_;
    std::int64_t lastOut_ = 0;
};

}  // namespace trunovo::link
