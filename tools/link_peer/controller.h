#pragma once
// A Mint motion controller as far as the program's link talks to it: the
// comms bank, the axes' positions in counts moving toward their targets,
// homing, and the command and position replies with their status bytes.
#include <array>
#include <map>
#include <string>

#include "support/mint_frame_reader.h"

namespace trunovo::tools {

class Controller {
public:
    explicit Controller(bool lathe) : lathe_(lathe) {}

    // The reply to a frame (empty for none).
    std::string Answer(const testing::MintFrame& frame);
    // One step of the axes: each moves up to `counts` toward its target.
    void Step(int counts);

    bool Idle() const;
    const std::array<long, 3>& Position() const { return position_; }

private:
    std::string StatusByte() const;
    std::string ValueReply(const std::string& location);
    void Write(const testing::MintFrame& frame);
    void SetTargets(const std::string& data, bool relative);

    bool lathe_;
    std::array<long, 3> position_{};
    std::array<long, 3> target_{};
    std::map<int, std::string> bank_;
    // Steps the last M-function or tool change still runs.
    int commandSteps_ = 0;
};

}  // namespace trunovo::tools
