// The text-command link: switching, the paced send of one command at a
// time, the reply and its time-out, and the operator keys that queue
// commands.
#include "link/morrel_link.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include "link/link_messages.h"

namespace trunovo::link {

namespace {

// A pause longer than this in the wait field is a typing slip, not a
// controller that needs it: the link would take minutes a command.
constexpr int kMorrelLongestWait = 1000;
// Milliseconds between characters when the wait field does not hold a whole number of 0 or more.
constexpr int kMorrelDefaultWait = 10;
// The controller takes the idle poll slowly while no program runs.
constexpr int kPollCharacterWait = 60;
// "mill" switches the controller over: it needs longer after it.
constexpr int kAfterMillMs = 100;

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

}  // namespace

shared::SerialPortSettings MorrelPortSettings(int comNumber) {
    shared::SerialPortSettings s;
    s.ComNumber = comNumber;
    s.Baud = 9600;
    s.Parity = shared::SerialParity::Even;
    s.DataBits = 7;
    s.StopBits = 1;
    s.Dtr = false;
    s.Rts = false;
    return s;
}

// The length of the wait is chosen by case-sensitive search, "park" before "G0". "G0" also matches
// inside "G01", but not inside "(G100) X10", so a jog increment gets the short wait of 30 ticks.
int MorrelTimeoutTicks(const std::string& command) {
    if (Contains(command, "park")) return 1000;
    if (Contains(command, "G0")) return 2000;
    return 30;
}

// The increment goes out as whole hundredths: 0.25 gives "(G100) X25" and the same for Y and Z.
// Rounding, not truncation, keeps a float just below its decimal value from losing a hundredth.
std::vector<std::string> JogIncrementCommands(float jogIncrement) {
    const long hundredths = std::lround(static_cast<double>(jogIncrement) * 100.0);
    const std::string n = std::to_string(hundredths);
    return {"(G100) X" + n, "(G100) Y" + n, "(G100) Z" + n};
}

MorrelLink::MorrelLink(const MorrelLinkParts& parts, platform::TimerMode mode)
    : p_(parts), timer_("MorrelTimer", kMorrelTimerMs, mode) {
    timer_.SetCallback([this] { MorrelTimerTimer(); });
}

bool MorrelLink::MachineLink1Click() { return SwitchLink(!linked_); }

// The lamp is flipped first and then taken as the wanted state. SwitchLink puts it out again if
// the port does not open, so lamp and linked_ agree afterwards.
bool MorrelLink::MachineLinkButtonClick() {
    r_.LinkLamp = !r_.LinkLamp;
    return SwitchLink(r_.LinkLamp);
}

// Both directions start from an empty line: unsent characters, held input and the deadline of the
// old session are dropped. Returns false only when the port could not be opened.
bool MorrelLink::SwitchLink(bool on) {
    // The window's two ports are never open together.
    p_.Neighbours.ClosePellithPort();
    out_.clear();
    held_.clear();
    deadline_ = 0;
    // Counts as answered, so that the first timer tick sends a command instead of waiting for a
    // reply nobody asked for.
    r_.ReplyReceived = true;
    if (on) {
        if (!p_.Port.IsOpen() && !p_.Port.Open(MorrelPortSettings(r_.ComNumber))) {
            timer_.SetEnabled(false);
            linked_ = false;
            r_.LinkLamp = false;
            p_.Neighbours.LinkSwitched(false);
            p_.Messenger.ShowMessagePaused(Text(kMsgPortNotOpened) + " " + p_.Port.ErrorText());
            p_.Neighbours.ShowRecords();
            return false;
        }
        // Commands queued by the operator keys while the link was down are not sent now.
        p_.CommsArray.clear();
        linked_ = true;
        r_.LinkLamp = true;
        timer_.SetEnabled(true);
        p_.Neighbours.LinkSwitched(true);
        p_.Neighbours.ShowLinkWindow();
    } else {
        if (p_.Port.IsOpen()) p_.Port.Close();
        timer_.SetEnabled(false);
        linked_ = false;
        r_.LinkLamp = false;
        p_.Neighbours.LinkSwitched(false);
    }
    p_.Neighbours.ShowRecords();
    return true;
}

// The link is switched off before the message is shown, so the timer is already stopped while the
// box is open. A second report of the same loss finds linked_ false and does nothing.
void MorrelLink::LineLost(const std::string& reason) {
    if (!linked_) return;
    SwitchLink(false);
    p_.Messenger.ShowMessagePaused(Text(kMsgLineLost) + " " + reason);
}

// Depends on LastSent, so it must be called after that is set. From the wait field, " 25 " gives
// 25 and 5000 is cut to 1000, while "", "12x" and "-5" give the default 10.
int MorrelLink::CharacterWait() const {
    if (r_.LastSent == kPositionPoll && !p_.Neighbours.ProgramRunning()) return kPollCharacterWait;
    int wait = kMorrelDefaultWait;
    std::string_view text = r_.Wait;
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value >= 0)
        wait = std::min(value, kMorrelLongestWait);
    return wait;
}

// One tick sends what is due, checks the deadline, takes a waiting reply and only then starts the
// next command. At most one command is therefore unanswered at a time.
void MorrelLink::MorrelTimerTimer() {
    if (!linked_) return;
    PumpOutput();
    if (!r_.ReplyReceived && deadline_ != 0 && p_.Clock.MonotonicMs() >= deadline_) TimeOut();
    // The command before is still going out: its pauses come first, as
    // they would in a blocking send.
    if (Sending()) return;
    // A reply completed while the command's closing pauses still ran was only held by the port
    // event; it is picked up here.
    if (!r_.ReplyReceived) {
        TakeReply();
        if (!r_.ReplyReceived) return;
    }
    StartCommand();
    PumpOutput();
}

void MorrelLink::StartCommand() {
    r_.ReplyReceived = false;
    // A queued command replaces only the idle poll. Any other text already in SendString goes
    // first, and the queue waits a turn.
    if (!p_.CommsArray.empty() && r_.SendString == kPositionPoll) {
        r_.SendString = p_.CommsArray.front();
        p_.CommsArray.erase(p_.CommsArray.begin());
    }
    // Taken from SendString before it is set back to the poll below. The time runs from the start
    // of sending, so the character pauses count against it.
    deadline_ = p_.Clock.MonotonicMs() + std::int64_t{MorrelTimeoutTicks(r_.SendString)} * platform::SerialPort::kTickMs;
    // The reply is read by the command from its first character on.
    r_.LastSent = r_.SendString;
    r_.SendString = kPositionPoll;
    const int wait = CharacterWait();
    int gap = 0;
    for (const char c : r_.LastSent) {
        out_.push_back({c, gap, false});
        gap = wait;
    }
    out_.push_back({'\r', gap, false});
    // The closing pause is split in two entries that add up to tail: with a wait of 10, "mill"
    // gets 10 and then 100 ms. Pauses stay in the queue like characters, so the next command
    // cannot start before they are over.
    const int tail = (r_.LastSent == "mill" ? kAfterMillMs : 0) + wait;
    out_.push_back({0, wait, true});
    if (tail > wait) out_.push_back({0, tail - wait, true});
    p_.Neighbours.ShowRecords();
}

// Each gap is measured from the moment the entry before really went out. A late tick therefore
// lengthens a pause and never bunches characters together to catch up.
void MorrelLink::PumpOutput() {
    const std::int64_t now = p_.Clock.MonotonicMs();
    while (!out_.empty()) {
        const OutByte next = out_.front();
        if (now - lastOut_ < next.GapBefore) return;
        if (!next.Pause) p_.Port.PutBytes(std::string_view(&next.Byte, 1));
        lastOut_ = now;
        out_.pop_front();
    }
}

// The count is taken once, so bytes arriving during the loop cannot prolong it. At the limit the
// rest stays in the port.
void MorrelLink::HoldInput() {
    int count = p_.Port.InCount();
    while (count-- > 0 && held_.size() < kMorrelInputLimit) {
        const int b = p_.Port.GetChar();
        if (b < 0) break;
        held_.push_back(static_cast<char>(b));
    }
}

void MorrelLink::DropInput() {
    held_.clear();
    int count = p_.Port.InCount();
    while (count-- > 0 && p_.Port.GetChar() >= 0) {
    }
}

// While the command is still going out its input is only held; the reply is looked for once the
// last pause is over.
void MorrelLink::ApdComPort2TriggerAvail() {
    if (!linked_) return;
    HoldInput();
    if (!Sending()) TakeReply();
}

// A finished reply is stale if it does not begin with the echo of LastSent, compared without
// regard to case. With "M08" sent, held text starting "M09" is removed up to and including its
// DC1. Returns true only when something was removed, which ends the caller's loop; an unfinished
// reply is left to grow.
bool MorrelLink::DropStaleReply() {
    const std::size_t end = held_.find(kDc1);
    const std::string& echo = r_.LastSent;
    const bool echoed = held_.size() >= echo.size() &&
                        std::equal(echo.begin(), echo.end(), held_.begin(), [](char a, char b) {
                            return std::tolower(static_cast<unsigned char>(a)) ==
                                   std::tolower(static_cast<unsigned char>(b));
                        });
    if (echoed || end == std::string::npos) return false;
    held_.erase(0, end + 1);
    return true;
}

void MorrelLink::TakeReply() {
    // A reply that came after its time-out is thrown away whole, so it is
    // never read as the answer to the command after.
    while (DropStaleReply()) {
    }
    if (held_.find(kDc1) == std::string::npos) return;
    r_.ReplyReceived = true;
    deadline_ = 0;
    // Takes in what has arrived behind the DC1 as well, so that clearing held_ below leaves less
    // behind for the next command.
    HoldInput();
    // The controller echoes the command before its reply.
    std::string reply;
    for (std::size_t k = 0; k < held_.size(); ++k) {
        const auto b = static_cast<unsigned char>(held_[k]);
        // Skips as many characters as the command had, which is its echo, and drops control
        // characters such as CR and the DC1 itself.
        if (b >= 32 && k >= r_.LastSent.size()) reply.push_back(held_[k]);
    }
    held_.clear();
    ReadReply(reply);
}

// Only the answer to a poll is read as a position, and not while a program runs; other replies are
// just kept as text.
void MorrelLink::ReadReply(const std::string& reply) {
    r_.ReturnString = reply;
    if (r_.LastSent == kPositionPoll && reply.size() >= kPositionReplyMin && !p_.Neighbours.ProgramRunning())
        ReadPosition(reply);
    p_.Neighbours.ShowRecords();
}

void MorrelLink::ReadPosition(const std::string& reply) {
    std::string upper = reply;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    float* const axes[] = {&r_.LastX, &r_.LastY, &r_.LastZ};
    const char letters[] = {'X', 'Y', 'Z'};
    for (int k = 0; k < 3; ++k) {
        const float value = words_.WordValue(letters[k], upper);
        // Hundredths of a millimetre.
        if (words_.WordFound && std::isfinite(value)) *axes[k] = value / 100.0f;
    }
    p_.Neighbours.MoveToolTo(r_.LastX, r_.LastY, r_.LastZ);
    // The controller reports its guard and emergency stop in lower case.
    const bool guard = Contains(reply, "go");
    const bool stop = Contains(reply, "es?");
    if (guard) {
        r_.GuardOpen = true;
        r_.Memo[0] = "Close the door guard ";
        r_.Memo[1] = "To continue!!";
        p_.Neighbours.ShowLinkWindow();
    } else {
        // GuardOpen still holds the state of the poll before, so "clear" is queued once, on the
        // first poll that finds the guard closed again. Resetting the flag first would lose it.
        if (r_.GuardOpen) p_.CommsArray.push_back("clear");
        r_.GuardOpen = false;
    }
    if (stop) {
        // With guard and stop both reported, these texts replace the guard's. The datum flags are
        // dropped for all three axes.
        r_.EmergencyStop = true;
        r_.Memo[0] = "Pull the emergency stop out ";
        r_.Memo[1] = "and press Reset to continue!!";
        r_.DatumOnX = r_.DatumOnY = r_.DatumOnZ = false;
        p_.Neighbours.ShowLinkWindow();
    } else {
        r_.EmergencyStop = false;
    }
    // The memo is emptied only when neither condition is left, since both write to the same two
    // lines.
    if (!guard && !stop) {
        r_.Memo[0].clear();
        r_.Memo[1].clear();
    }
}

// Marks the command as answered so the timer can go on to the next one; the command itself is not
// repeated.
void MorrelLink::TimeOut() {
    r_.ReplyReceived = true;
    deadline_ = 0;
    // A reply that comes after its time-out must not be read as the next
    // command's.
    DropInput();
    p_.Neighbours.ShowRecords();
    // A missed poll is passed over silently, as another follows. The informing_ flag keeps a
    // time-out that occurs while Inform is still running from opening a second message.
    if (r_.LastSent == kPositionPoll || p_.Neighbours.MachineModeIsHome() || informing_) return;
    informing_ = true;
    p_.Neighbours.Inform(Text(kMsgMorrelNoReply) + " " + r_.ReturnString);
    informing_ = false;
}

// Replaces whatever was queued, but a command already going out is finished first.
void MorrelLink::ResetButtonClick() {
    p_.CommsArray.clear();
    for (const char* command : {"mill", "contin", kPositionPoll}) p_.CommsArray.push_back(command);
    p_.Neighbours.SelectAutoMode();
    p_.Neighbours.ShowRecords();
}

// The lamp shows what was asked for, not what the controller confirmed: the command only joins the
// queue here.
void MorrelLink::ExtractorButtonClick() {
    r_.ExtractorLamp = !r_.ExtractorLamp;
    p_.CommsArray.push_back(r_.ExtractorLamp ? "M08" : "M09");
    p_.Neighbours.ShowRecords();
}

void MorrelLink::VacuumButtonClick() {
    r_.VacuumLamp = !r_.VacuumLamp;
    p_.CommsArray.push_back(r_.VacuumLamp ? "M10" : "M11");
    p_.Neighbours.ShowRecords();
}

// The shown value changes with or without a link; the three axis commands are queued only when
// linked.
void MorrelLink::JogIncrementChanged(const std::string& shown, float jogIncrement) {
    r_.JogIncValue = shown;
    p_.Neighbours.ShowRecords();
    if (!linked_) return;
    for (std::string& command : JogIncrementCommands(jogIncrement)) p_.CommsArray.push_back(std::move(command));
    p_.Neighbours.ShowRecords();
}

// Refused while linked, because the open port would no longer match the number shown. Any number
// other than 1 is stored as 2.
bool MorrelLink::ComboBox1Change(int comNumber) {
    if (linked_) {
        p_.Messenger.ShowMessagePaused(Text(kMsgMorrelPortInUse));
        p_.Neighbours.ShowRecords();
        return false;
    }
    r_.ComNumber = comNumber == 1 ? 1 : 2;
    return p_.Neighbours.WriteLinkFile("COM " + std::to_string(r_.ComNumber), r_.Wait);
}

}  // namespace trunovo::link
