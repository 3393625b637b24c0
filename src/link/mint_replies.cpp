// The reply stream of the controller. Bytes of 0x80 and above are status
// bytes, wherever they occur; the others form a reply that ends with ETX: a
// value ("mb" and the value) or a position ("zz" and the counts of the
// axes, each ended by a comma).
#include <array>
#include <optional>

#include "link/mint_frames.h"
#include "link/mint_link.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"

namespace trunovo::link {

namespace {

constexpr std::uint8_t kStatusBit = 0x80;
constexpr std::uint8_t kBufferFullBit = 0x02;
constexpr std::uint8_t kAllIdleBit = 0x04;
constexpr std::uint8_t kEmergencyStopBit = 0x08;
constexpr std::uint8_t kHalfBufferBit = 0x10;
constexpr std::uint8_t kErrorPendingBit = 0x20;

// The comms-bank locations whose values the link reads.
constexpr int kCommandLocation = 1;
constexpr int kFeedLocation = 3;
constexpr int kErrorLocation = 99;
constexpr int kSafetyLocation = 19;
constexpr int kSpindleLocation = 24;
constexpr int kSafetyError = 19;
constexpr int kCommandDone = 0;
constexpr int kMFunctionRunning = 18;

// Locations are compared as numbers: "3" and "03" are one location.
std::optional<int> LocationOf(const std::string& text) { return shared::SettingInteger(text); }

// The counts of a position reply: up to three comma-ended values. A value
// without its comma reads as empty, which is 0.
struct ReportedPosition {
    std::array<std::string, 3> Texts;
    std::array<float, 3> Counts{};
};

std::optional<ReportedPosition> ReadPosition(const std::string& values, int axes) {
    ReportedPosition out;
    std::size_t from = 0;
    for (int i = 0; i < axes; ++i) {
        const std::size_t comma = values.find(',', from);
        if (comma == std::string::npos) break;
        out.Texts[i] = values.substr(from, comma - from);
        from = comma + 1;
    }
    for (int i = 0; i < axes; ++i) {
        if (out.Texts[i].empty()) continue;
        // A position that is not a number is not one to draw the tool at.
        const auto n = WholeNumber(out.Texts[i]);
        if (!n) return std::nullopt;
        out.Counts[i] = static_cast<float>(*n);
    }
    return out;
}

}  // namespace

void MintLink::ApdComPort1TriggerAvail(int /*count*/) {
    // A reply may send frames, and their waits run the event loop: bytes
    // that come meanwhile are taken by this loop, in order.
    if (receiving_) return;
    // A box or the end of a run asked for while the bytes are taken comes
    // once they are: opened in the middle, it would leave every later
    // reply unread for as long as it stays open.
    sender_.Busy([this] {
        receiving_ = true;
        for (int n = 0; n < kMaxBytesPerEvent && p_.Port.InCount() > 0; ++n) {
            const int byte = p_.Port.GetChar();
            if (byte < 0) break;
            ReceiveByte(byte);
        }
        receiving_ = false;
    });
}

void MintLink::ReceiveByte(int byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    if (b & kStatusBit) {
        DecodeStatusByte(b);
        return;
    }
    // What came after the last reply, or a reply that runs on without its
    // ETX, starts afresh.
    if (replyEnded_ || s_.ReplyText.size() >= kMaxReplyLength) {
        if (!replyEnded_) {
            NoteReplyFault(ReplyFault::TooLong, s_.ReplyText);
            // The request it answered is given up: the poll asks again,
            // rather than count the rest of it as silence.
            s_.EndOfAction = true;
        }
        s_.ReplyText.clear();
        replyEnded_ = false;
    }
    s_.ReplyText += static_cast<char>(b);
    if (b != static_cast<std::uint8_t>(kEtx)) return;
    s_.EndOfAction = true;
    replyEnded_ = true;
    // The controller answered: it is no longer silent.
    p_.Alarms.TimeOut = false;
    // A part-off being shown in the turning view holds the reply back; the
    // position comes again with the next poll.
    if (!p_.Neighbours.PartOffPending()) ParseLinkReply();
}

void MintLink::DecodeStatusByte(int byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    // Only the answer to a request sent after the last move says what that
    // move left of the buffer; an answer already on its way says nothing.
    if (roomAsked_) s_.RoomReported = true;
    s_.AllIdle = (b & kAllIdleBit) != 0;
    p_.Alarms.EmergencyStop = (b & kEmergencyStopBit) != 0;
    if ((b & kErrorPendingBit) && Linked()) {
        s_.CommsNumber = std::to_string(kErrorLocation);
        GetCommsNumberClick();
    }
    if (b & kBufferFullBit) {
        s_.BufferFull = true;
        s_.BufferMoves = p_.Buffer.SizeText;
    }
    if (b & kHalfBufferBit) {
        s_.BufferFull = false;
        s_.BufferMoves = p_.Buffer.HalfText;
    }
    if ((b & (kBufferFullBit | kAllIdleBit | kHalfBufferBit)) == kAllIdleBit) {
        s_.BufferFull = false;
        s_.BufferMoves = "0";
    }
}

void MintLink::ParseLinkReply() {
    const std::string& reply = s_.ReplyText;
    const std::size_t etx = reply.rfind(kEtx);
    std::optional<ReportedPosition> position;
    if (etx != std::string::npos) {
        // The reply starts at its last marker: text before it is what was
        // left of a reply that never ended.
        const std::string head = reply.substr(0, etx);
        const std::size_t mb = head.rfind("mb");
        const std::size_t zz = head.rfind("zz");
        if (mb != std::string::npos && (zz == std::string::npos || mb > zz)) {
            ValueReply(head.substr(mb + 2));
        } else if (zz != std::string::npos) {
            position = ReadPosition(head.substr(zz + 2), Lathe() ? 2 : 3);
            if (!position) {
                NoteReplyFault(ReplyFault::NotUnderstood, head);
            } else {
                AxisCountTexts& shown = s_.PositionCounts;
                shown.X = position->Texts[0];
                // A lathe reports X and Z.
                (Lathe() ? shown.Z : shown.Y) = position->Texts[1];
                if (!Lathe()) shown.Z = position->Texts[2];
                s_.PositionReported = true;
            }
        } else if (head.find_first_not_of(" \r\n") != std::string::npos) {
            NoteReplyFault(ReplyFault::NotUnderstood, head);
        }
    }
    EndHoming();
    if (position) ShowReportedPosition(position->Counts);
}

void MintLink::NoteReplyFault(ReplyFault fault, const std::string& reply) {
    if (s_.Fault != ReplyFault::None) return;
    s_.Fault = fault;
    // Enough of it to recognise, in characters a message box can show.
    constexpr std::size_t kShown = 40;
    s_.FaultyReply.clear();
    for (const char c : reply.substr(0, kShown)) {
        const auto b = static_cast<unsigned char>(c);
        s_.FaultyReply += b >= 0x20 && b < 0x7F ? c : '.';
    }
}

void MintLink::ValueReply(const std::string& value) {
    // A reply that is no number is not a value.
    const auto v = WholeNumber(value);
    if (!v) return;
    const auto asked = LocationOf(s_.RequestedLocation);
    if (asked == kCommandLocation) {
        // The command wait's request: 0 is the command done, 18 an
        // M-function still running. Another location that returns 0 or
        // 18 is just a value.
        const int state = shared::RoundHalfEven(*v);
        if (state == kCommandDone) comms1Timer_.SetEnabled(false);
        if (state == kCommandDone || state == kMFunctionRunning) return;
        s_.CommsReturnValue = value;
        return;
    }
    s_.CommsReturnValue = value;
    // Two locations may return the same number: each value is read anew.
    CommsReturnValueChange();
}

void MintLink::CommsReturnValueChange() {
    const auto v = WholeNumber(s_.CommsReturnValue);
    const auto location = LocationOf(s_.CommsNumber);
    if (!v || !location) return;
    const int value = shared::RoundHalfEven(*v);
    const auto takeSafety = [this](int safety) { p_.Alarms.UnSafe = safety != 1; };
    switch (*location) {
        case kFeedLocation:
            // The F read-out is the feed. While the rate the controller
            // holds is a rapid rate (the last one written), it is no feed:
            // read back after a run that ended with rapid moves, it put the
            // rapid rate in place of the feed the run's end had shown.
            if (s_.FastTraverse) break;
            p_.Neighbours.ShowFeedRate(FromCounts(static_cast<float>(value) * 60));
            break;
        case kSpindleLocation:
            s_.SpindleReadBack = value;
            p_.Neighbours.ShowSpindleSpeed(value);
            break;
        case kErrorLocation:
            if (value != kSafetyError) break;
            // The machine is unsafe until location 19 reports it safe.
            s_.CommsNumber = std::to_string(kSafetyLocation);
            GetCommsNumberClick();
            takeSafety(value);
            break;
        case kSafetyLocation:
            takeSafety(value);
            break;
        default:
            break;
    }
}

void MintLink::EndHoming() {
    if (!s_.AllIdle || !s_.Homing) return;
    s_.Homing = false;
    AxisCountTexts& home = s_.HomeSetCounts;
    if (!home.X.empty()) {
        SetPosXClick();
        if (Lathe()) {
            home.Z = "0";
            SetPosZClick();
        }
    } else if (!home.Y.empty()) {
        SetPosYClick();
    } else if (!home.Z.empty()) {
        SetPosZClick();
    }
}

void MintLink::ShowLastConfirmedPosition() {
    if (!s_.PositionReported) return;
    const AxisCountTexts& shown = s_.PositionCounts;
    // A lathe reports X and Z.
    const std::string* texts[] = {&shown.X, Lathe() ? &shown.Z : &shown.Y, &shown.Z};
    std::array<float, 3> counts{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        // An axis the reply left out reads as 0, as the reply itself did.
        if (texts[i]->empty()) continue;
        const auto n = WholeNumber(*texts[i]);
        if (!n) return;
        counts[i] = static_cast<float>(*n);
    }
    ShowReportedPosition(counts);
}

void MintLink::ShowReportedPosition(const std::array<float, 3>& counts) {
    shared::Point3& tool = p_.State.ToolPosition;
    const float x = FromCounts(counts[0]);
    if (Lathe()) {
        const float z = FromCounts(counts[1]);
        if (!ProgramRunning()) {
            tool.X = x;
            tool.Z = z;
        }
        p_.Neighbours.ShowNewMoveTurn({x, tool.Y, z});
        if (!p_.Host.Switches().ToolPath) p_.Neighbours.RedrawTurningView();
        return;
    }
    const shared::Point3 at{x, FromCounts(counts[1]), FromCounts(counts[2])};
    if (!ProgramRunning()) tool = at;
    p_.Neighbours.ShowNewMove328(at);
    p_.Neighbours.MarkGraphicsChanged();
}

}  // namespace trunovo::link
