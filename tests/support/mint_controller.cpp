/*
 * Acts as a motion controller driven by calls: Answer applies write frames without a reply and
 * answers reads from the state they left, while Step moves the axes and hands on the next buffered
 * move. Program moves pass through Buffer; jogs and position settings change the targets at once.
 * Time passes only in Step, so it must be called repeatedly for moves to end and for a started
 * command to stop reading as running.
 */
#include "support/mint_controller.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <sstream>

namespace trunovo::testing {

namespace {

constexpr char kEtxChar = 3;
constexpr int kCommandSteps = 20;
constexpr unsigned char kIdle = 0x84, kMovingWithRoom = 0x90, kMovingBufferFull = 0x82;
constexpr std::size_t kBufferAtStart = 2;

std::vector<std::string> Fields(const std::string& data) {
    std::vector<std::string> out;
    std::stringstream in(data);
    std::string field;
    while (std::getline(in, field, ',')) out.push_back(field);
    return out;
}

long Count(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

int Location(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

}  // namespace

bool MintController::Idle() const { return position_ == target_ && buffer_.empty(); }

// Location 20 of the bank sets how many moves may wait; zero, a negative number or text without
// digits leaves the start size of 2.
std::size_t MintController::BufferSize() const {
    const auto size = bank_.find(20);
    if (size == bank_.end()) return kBufferAtStart;
    const long n = Count(size->second);
    return n > 0 ? static_cast<std::size_t>(n) : kBufferAtStart;
}

unsigned char MintController::Status() const {
    if (Idle()) return kIdle;
    return buffer_.size() >= BufferSize() ? kMovingBufferFull : kMovingWithRoom;
}

// The status is stored before the reply is built, so the byte sent and the one later noted with a
// taken move are the same.
std::string MintController::Reply(const std::string& body) {
    lastReported_ = Status();
    return std::string(1, static_cast<char>(lastReported_)) + body + kEtxChar;
}

std::string MintController::Answer(const MintFrame& frame) {
    if (frame.FrameKind == MintFrame::Kind::Write) {
        Write(frame);
        return {};
    }
    if (frame.FrameKind != MintFrame::Kind::Read) return {};
    if (frame.Mnemonic == "MB") return Reply(ValueReply(frame.Data));
    if (frame.Mnemonic == "ZZ") {
        // A lathe's Z is its second axis.
        std::string body = "zz" + std::to_string(position_[0]) + "," + std::to_string(position_[1]) + ",";
        if (!lathe_) body += std::to_string(position_[2]) + ",";
        return Reply(body);
    }
    return {};
}

// The cases come before the bank, so writes to 19, 24 or 99 are stored but do not change what
// these read; 24 gives back location 4.
std::string MintController::ValueReply(const std::string& location) {
    switch (Location(location)) {
        case 1: return commandSteps_ > 0 ? "mb18" : "mb0";
        case 19: return "mb1";
        case 24: return "mb" + (bank_.count(4) ? bank_[4] : std::string("1000"));
        case 99: return "mb0";
        default: break;
    }
    const auto found = bank_.find(Location(location));
    return "mb" + (found == bank_.end() ? std::string("0") : found->second);
}

void MintController::Write(const MintFrame& frame) {
    const int axis = frame.Axis - '0';
    const std::string& m = frame.Mnemonic;
    if (m == "MB") {
        const auto fields = Fields(frame.Data);
        if (fields.size() != 2) return;
        const int location = Location(fields[0]);
        // "01,n" makes the controller act on location n.
        if (location != 1) {
            bank_[location] = fields[1];
        } else if (const int acted = Location(fields[1]); acted == 7 || acted == 18) {
            commandSteps_ = kCommandSteps;
        }
    } else if (m == "VA" && (axis < 0 || axis > 2)) {
        // A VA for a single axis is left to the later branch, which moves at once. Here an axis
        // without a field keeps the end of the last move taken: after 100,200,300 the data "150"
        // gives 150,200,300.
        std::array<long, 3> to = buffer_.empty() ? target_ : buffer_.back();
        const auto fields = Fields(frame.Data);
        const std::vector<int> axes = lathe_ ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2};
        for (std::size_t i = 0; i < axes.size() && i < fields.size(); ++i) to[axes[i]] = Count(fields[i]);
        Buffer(to, frame);
    } else if (m == "CA" && axis >= 3 && axis <= 5) {
        Buffer(ArcEnd(axis, frame.Data), frame);
    } else if (m == "MA" || m == "VA" || m == "MR") {
        const bool relative = m == "MR";
        if (axis >= 0 && axis <= 2) {
            target_[axis] = (relative ? target_[axis] : 0) + Count(frame.Data);
        } else {
            SetTargets(frame.Data, relative);
        }
    } else if (m == "PS") {
        if (axis >= 0 && axis <= 2) {
            position_[axis] = target_[axis] = Count(frame.Data);
        } else {
            SetTargets(frame.Data, false);
            position_ = target_;
        }
    } else if (m == "HM") {
        // Homing ends where the switch is; the program then sets the position.
        if (axis >= 0 && axis <= 2) target_[axis] = position_[axis];
    } else if (m == "ST") {
        // The waiting moves must go too, or the next Step would find the axes arrived and start
        // the first of them.
        buffer_.clear();
        target_ = position_;
    }
}

// The move under way sits in target_ and does not count as waiting: with size 2 and the axes at
// rest, the first move starts, two wait, and the fourth counts as an overrun but is still queued.
void MintController::Buffer(const std::array<long, 3>& target, const MintFrame& frame) {
    taken_.push_back({frame.Describe(), lastReported_});
    if (buffer_.size() >= BufferSize()) ++overruns_;
    if (position_ == target_ && buffer_.empty())
        target_ = target;
    else
        buffer_.push_back(target);
}

// Where an arc ends: the start (the end of the last move) turned about the
// centre by the angle, in the plane of the axis digit (3 XY, 4 ZX, 5 ZY).
std::array<long, 3> MintController::ArcEnd(int planeAxis, const std::string& data) const {
    std::array<long, 3> from = buffer_.empty() ? target_ : buffer_.back();
    const auto fields = Fields(data);
    if (fields.size() < 3) return from;
    const int a = planeAxis == 3 ? 0 : (planeAxis == 4 ? 0 : 1);
    // A lathe's Z is its second axis.
    const int b = planeAxis == 3 ? 1 : (lathe_ ? 1 : 2);
    // The centre is absolute, in counts. From 100,0 about 0,0 a turn of 90 gives u=100 and v=0, so
    // the end is 0,100; rounding removes the tiny rest the cosine leaves.
    const double c1 = static_cast<double>(Count(fields[0])), c2 = static_cast<double>(Count(fields[1]));
    const double turn = std::strtod(fields[2].c_str(), nullptr) * std::numbers::pi / 180.0;
    const double u = static_cast<double>(from[a]) - c1, v = static_cast<double>(from[b]) - c2;
    from[a] = std::lround(c1 + u * std::cos(turn) - v * std::sin(turn));
    from[b] = std::lround(c2 + u * std::sin(turn) + v * std::cos(turn));
    return from;
}

void MintController::SetTargets(const std::string& data, bool relative) {
    const auto fields = Fields(data);
    // A lathe's group commands carry X and Z, its second axis.
    const std::vector<int> axes = lathe_ ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2};
    for (std::size_t i = 0; i < axes.size() && i < fields.size(); ++i) {
        const int a = axes[i];
        target_[a] = (relative ? target_[a] : 0) + Count(fields[i]);
    }
}

void MintController::Step(int counts) {
    if (commandSteps_ > 0) --commandSteps_;
    for (int a = 0; a < 3; ++a) {
        const long d = target_[a] - position_[a];
        // The step is cut to what is left, so an axis cannot overshoot: 25 counts at 10 a step
        // take 10, 10 and 5.
        position_[a] += d > counts ? counts : (d < -counts ? -counts : d);
    }
    // This follows the axis loop, so one call starts at most one waiting move, which begins to
    // travel with the next call.
    if (position_ == target_ && !buffer_.empty()) {
        target_ = buffer_.front();
        buffer_.pop_front();
    }
}

}  // namespace trunovo::testing
