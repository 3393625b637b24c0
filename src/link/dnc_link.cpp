// DNC send and receive, and the keypad's bytes, on the port Rs232Pellith.
#include "link/dnc_link.h"

#include <algorithm>

#include "link/link_messages.h"

namespace trunovo::link {

DncLink::DncLink(const DncLinkParts& parts, platform::TimerMode mode)
    : p_(parts), port_("APD.TRC", "APD.LOG"), sendTimer_("SendTimer", kSendTimerMs, mode) {
    sendTimer_.SetCallback([this] { SendTimerTimer(); });
    port_.OnDataAvailable = [this](int) { Rs232PellithTriggerAvail(); };
    port_.OnLineLost = [this](const std::string& reason) { LineLost(reason); };
}

DncLink::~DncLink() {
    port_.OnDataAvailable = nullptr;
    port_.OnLineLost = nullptr;
    sendTimer_.SetEnabled(false);
}

bool DncLink::OpenPort() {
    if (port_.IsOpen()) return true;
    if (port_.Open(p_.Neighbours.LinkPortSettings())) return true;
    p_.Messenger.ShowMessagePaused(Text(kMsgPortNotOpened) + " " + port_.ErrorText());
    return false;
}

void DncLink::CncEditorRS2321Click() {
    const shared::MachineSettings& s = p_.Neighbours.Settings();
    std::vector<std::string> lines{s.Pc_Control_First_Character};
    for (std::string& line : p_.Neighbours.MainEditor().Lines())
        if (!line.empty()) lines.push_back(std::move(line));
    lines.push_back(s.Pc_Control_Final_Character);
    // The second pane shows exactly what will be sent.
    p_.Neighbours.SecondEditor().SetLines(lines);
    p_.CommsArray = std::move(lines);
    p_.Neighbours.ShowRecords();
}

// --- sending ---------------------------------------------------------------------

void DncLink::SendFile1Click() {
    p_.Neighbours.SwitchTextLinkOff();
    if (!OpenPort()) return;
    out_.clear();
    sendLineIndex_ = 0;
    if (!p_.CommsArray.empty()) sendTimer_.SetEnabled(true);
}

void DncLink::SendTimerTimer() {
    if (!Sending()) return;
    if (!port_.IsOpen()) {
        // The port went from under the send without a word: that is no
        // finished send.
        StopSending();
        p_.Messenger.ShowMessagePaused(Text(kMsgLineLost) + " " + port_.ErrorText());
        return;
    }
    // A line's last byte ends its tick: the next line starts on the next.
    if (!out_.empty()) {
        PumpOutput();
        return;
    }
    const int count = static_cast<int>(p_.CommsArray.size());
    if (sendLineIndex_ < count) {
        const std::string& line = p_.CommsArray[static_cast<std::size_t>(sendLineIndex_)];
        // A line longer than the buffer goes once the buffer is empty.
        const int needed = static_cast<int>(std::min<std::size_t>(line.size() + kDncOutputReserve,
                                                                  platform::SerialPort::kOutputSize - 1));
        if (needed >= port_.OutBuffFree()) return;
        int gap = 0;
        for (const char c : line) {
            out_.push_back({c, gap});
            gap = kDncCharacterWait;
        }
        out_.push_back({'\r', gap});
        out_.push_back({'\n', kDncCharacterWait});
        ++sendLineIndex_;
        PumpOutput();
        return;
    }
    // Every line is handed over; the send is done once the line has taken
    // it all (a control that said XOFF holds the rest back).
    port_.Flush();
    if (port_.OutBuffFree() < platform::SerialPort::kOutputSize) return;
    FinishSend();
}

void DncLink::PumpOutput() {
    const std::int64_t now = p_.Clock.MonotonicMs();
    while (!out_.empty()) {
        const OutByte next = out_.front();
        if (now - lastOut_ < next.GapBefore) return;
        port_.PutBytes(std::string_view(&next.Byte, 1));
        lastOut_ = now;
        out_.pop_front();
    }
}

void DncLink::StopSending() {
    sendTimer_.SetEnabled(false);
    out_.clear();
}

void DncLink::FinishSend() {
    StopSending();
    WriteTrace();
    p_.Neighbours.Inform(Text(kMsgProgramSent));
}

// --- receiving -------------------------------------------------------------------

void DncLink::ReceiveFile1Click() {
    p_.Neighbours.SwitchTextLinkOff();
    if (!OpenPort()) return;
    // What the control sent before it was asked is no part of the program.
    if (!KeypadLinkOn()) DropInput();
    StartDncReception(receive_);
    p_.CommsArray.clear();
    p_.Neighbours.ShowRecords();
}

void DncLink::Rs232PellithTriggerAvail() {
    const DncReceiveCharacters characters = ReceiveCharactersOf(p_.Neighbours.Settings());
    std::vector<std::string> lines;
    bool ended = false;
    for (int count = port_.InCount(); count > 0; --count) {
        const int b = port_.GetChar();
        if (b < 0) break;
        const auto byte = static_cast<unsigned char>(b);
        if (KeypadLinkOn()) {
            TakeKeypadByte(keypad_, byte);
            continue;
        }
        // Bytes after the final character, or while nothing is received,
        // are dropped.
        if (!receive_.Receiving) continue;
        if (ReceiveDncByte(receive_, characters, byte, lines)) ended = true;
    }
    TakeReceivedLines(lines);
    if (ended) FinishReception();
}

void DncLink::TakeReceivedLines(std::vector<std::string>& lines) {
    if (lines.empty()) return;
    if (p_.Neighbours.DualEdit()) {
        for (const std::string& line : lines) p_.Neighbours.AddActiveEditorLine(line);
    } else {
        for (std::string& line : lines) p_.CommsArray.push_back(std::move(line));
    }
    p_.Neighbours.ShowRecords();
}

void DncLink::FinishReception() {
    p_.Neighbours.ShowRecords();
    p_.Messenger.ShowMessagePaused(Text(kMsgProgramReceived));
}

void DncLink::DropInput() {
    for (int count = port_.InCount(); count > 0 && port_.GetChar() >= 0; --count) {
    }
}

void DncLink::Rs232CncEditor1Click() { p_.Neighbours.ActiveEditor().SetLines(p_.CommsArray); }

void DncLink::CancelComms1Click() {
    if (Receiving()) {
        // A cancelled reception leaves nothing half-read for the next.
        StopDncReception(receive_);
        p_.Messenger.ShowMessagePaused(Text(kMsgReceiveCancelled));
        WriteTrace();
        p_.CommsArray.clear();
        p_.Neighbours.ShowRecords();
    } else if (Sending()) {
        StopSending();
        p_.CommsArray.clear();
        p_.Neighbours.ShowRecords();
        p_.Messenger.ShowMessagePaused(Text(kMsgSendCancelled));
    }
}

// --- the keypad and the port -----------------------------------------------------

bool DncLink::SwitchKeypadLink(KeypadItem item, bool on) {
    if (on) {
        p_.Neighbours.SwitchTextLinkOff();
        if (!OpenPort()) return false;
        p_.CommsArray.assign(1, std::string());
        keypadItems_ |= Bit(item);
        p_.Neighbours.EnablePellithTimer(true);
        p_.Neighbours.ShowRecords();
        return true;
    }
    keypadItems_ &= ~Bit(item);
    if (keypadItems_ == 0) p_.Neighbours.EnablePellithTimer(false);
    if (KeypadItemClosesPort(item)) ClosePort();
    return true;
}

void DncLink::ClosePort() {
    CancelComms1Click();
    if (port_.IsOpen()) port_.Close();
}

void DncLink::LineLost(const std::string& reason) {
    const bool inUse = Sending() || Receiving() || KeypadLinkOn();
    StopSending();
    StopDncReception(receive_);
    if (inUse) p_.Messenger.ShowMessagePaused(Text(kMsgLineLost) + " " + reason);
}

void DncLink::WriteTrace() {
    const std::string folder = p_.Neighbours.TraceFolder();
    if (folder.empty()) return;
    // The trace is for looking into a fault afterwards; a folder that
    // cannot take it does not stop the transfer's own report.
    port_.DumpTrace(folder);
    port_.DumpLog(folder);
}

}  // namespace trunovo::link
