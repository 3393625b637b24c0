#pragma once
// A Mint motion controller as far as the program's link talks to it: the
// comms bank, the axes' positions in counts moving toward their targets,
// homing, the move buffer of a running program, and the command and
// position replies with their status bytes.
//
// Moves sent while a program runs ("VA", arcs "CA") go into the buffer and
// are worked through one after the other; the status byte says whether the
// axes are idle (0x84), moving with room in the buffer (0x90) or moving
// with the buffer full (0x82). Moves of the jog and the homing ("MA", "MR")
// go at once.
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "support/mint_frame_reader.h"

namespace trunovo::testing {

class MintController {
public:
    explicit MintController(bool lathe) : lathe_(lathe) {}

    // The reply to a frame (empty for none).
    std::string Answer(const MintFrame& frame);
    // One step of the axes: each moves up to `counts` toward its target;
    // a move that has arrived makes way for the next one in the buffer.
    void Step(int counts);

    bool Idle() const;
    const std::array<long, 3>& Position() const { return position_; }
    // The status byte the controller reports now.
    unsigned char Status() const;

    // Every buffered move as it came, with the status byte the controller
    // had last reported when it came.
    struct TakenMove {
        std::string Frame;
        unsigned char LastReported = 0;
    };
    const std::vector<TakenMove>& TakenMoves() const { return taken_; }
    // Buffered moves that came while the buffer was already full.
    int Overruns() const { return overruns_; }

private:
    std::string ValueReply(const std::string& location);
    void Write(const MintFrame& frame);
    void SetTargets(const std::string& data, bool relative);
    void Buffer(const std::array<long, 3>& target, const MintFrame& frame);
    std::array<long, 3> ArcEnd(int planeAxis, const std::string& data) const;
    std::size_t BufferSize() const;
    std::string Reply(const std::string& body);

    bool lathe_;
    std::array<long, 3> position_{};
    std::array<long, 3> target_{};
    std::deque<std::array<long, 3>> buffer_;
    std::map<int, std::string> bank_;
    // Steps the last M-function or tool change still runs.
    int commandSteps_ = 0;
    unsigned char lastReported_ = 0x84;
    std::vector<TakenMove> taken_;
    int overruns_ = 0;
};

}  // namespace trunovo::testing
