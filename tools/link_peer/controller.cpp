/*
 * Plays a controller with positions, targets and a bank of values but no queue of moves: a new
 * move changes the target at once, even while the axes travel. Answer passes writes on without a
 * reply and builds read replies from the state they left. Only Step lets time pass, so it must be
 * called repeatedly for the axes to arrive and for a started command to read as finished.
 */
#include "controller.h"

#include <cstdlib>
#include <sstream>
#include <vector>

namespace trunovo::tools {

namespace {

constexpr char kEtxChar = 3;
constexpr int kCommandSteps = 20;

// A comma at the end adds no field and empty data gives none, while "5,,7" gives an empty middle
// field that Count reads as 0.
std::vector<std::string> Fields(const std::string& data) {
    std::vector<std::string> out;
    std::stringstream in(data);
    std::string field;
    while (std::getline(in, field, ',')) out.push_back(field);
    return out;
}

long Count(const std::string& text) { return std::strtol(text.c_str(), nullptr, 10); }

// Base 10 is fixed, so a location sent as "03" is key 3 and a leading zero never means octal.
int Location(const std::string& text) { return static_cast<int>(std::strtol(text.c_str(), nullptr, 10)); }

}  // namespace

bool Controller::Idle() const { return position_ == target_; }

// 0x84 when the axes rest at their targets, 0x80 while one is still on its way.
std::string Controller::StatusByte() const { return std::string(1, static_cast<char>(0x80 | (Idle() ? 0x04 : 0))); }

std::string Controller::Answer(const testing::MintFrame& frame) {
    if (frame.FrameKind == testing::MintFrame::Kind::Write) {
        Write(frame);
        return {};
    }
    if (frame.FrameKind != testing::MintFrame::Kind::Read) return {};
    if (frame.Mnemonic == "MB") return StatusByte() + ValueReply(frame.Data) + kEtxChar;
    if (frame.Mnemonic == "ZZ") {
        // A lathe's Z is its second axis.
        std::string reply = StatusByte() + "zz" + std::to_string(position_[0]) + "," + std::to_string(position_[1]) + ",";
        if (!lathe_) reply += std::to_string(position_[2]) + ",";
        return reply + kEtxChar;
    }
    return {};
}

std::string Controller::ValueReply(const std::string& location) {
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

void Controller::Write(const testing::MintFrame& frame) {
    const int axis = frame.Axis - '0';
    const std::string& m = frame.Mnemonic;
    if (m == "MB") {
        const auto fields = Fields(frame.Data);
        // "03,1250" stores 1250 under 3; data without exactly two fields is dropped.
        if (fields.size() != 2) return;
        const int location = Location(fields[0]);
        // "01,n" makes the controller act on location n.
        if (location != 1) {
            bank_[location] = fields[1];
        } else if (const int acted = Location(fields[1]); acted == 7 || acted == 18) {
            commandSteps_ = kCommandSteps;
        }
    } else if (m == "MA" || m == "VA" || m == "MR") {
        const bool relative = m == "MR";
        if (axis >= 0 && axis <= 2) {
            // A relative move adds to the target, not the position, so two of 50 from rest at 100
            // end at 200 even when the first has not arrived.
            target_[axis] = (relative ? target_[axis] : 0) + Count(frame.Data);
        } else {
            SetTargets(frame.Data, relative);
        }
    } else if (m == "PS") {
        if (axis >= 0 && axis <= 2) {
            // Both are set together; with the position alone changed, the axis would travel back
            // to its old target.
            position_[axis] = target_[axis] = Count(frame.Data);
        } else {
            SetTargets(frame.Data, false);
            position_ = target_;
        }
    } else if (m == "HM") {
        // Homing ends where the switch is; the program then sets the position.
        if (axis >= 0 && axis <= 2) target_[axis] = position_[axis];
    } else if (m == "ST") {
        target_ = position_;
    }
}

void Controller::SetTargets(const std::string& data, bool relative) {
    const auto fields = Fields(data);
    // A lathe's group commands carry X and Z, its second axis.
    const std::vector<int> axes = lathe_ ? std::vector<int>{0, 1} : std::vector<int>{0, 1, 2};
    for (std::size_t i = 0; i < axes.size() && i < fields.size(); ++i) {
        const int a = axes[i];
        target_[a] = (relative ? target_[a] : 0) + Count(fields[i]);
    }
}

void Controller::Step(int counts) {
    if (commandSteps_ > 0) --commandSteps_;
    for (int a = 0; a < 3; ++a) {
        const long d = target_[a] - position_[a];
        // The difference is held between -counts and counts: from 0 to -25 at 10 a step the axis
        // passes -10 and -20 and ends exactly on -25.
        position_[a] += d > counts ? counts : (d < -counts ? -counts : d);
    }
}

}  // namespace trunovo::tools
