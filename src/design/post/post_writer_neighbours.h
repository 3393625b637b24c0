#pragma once
// What the template expander needs of the rest of the program: the motion
// steps' memory of the last feed it emitted, and the punch pattern routines
// of the interpreter with its tool position. The composition root
// implements this; tests record the calls.
#include <string>
#include <string_view>

namespace trunovo::design {

// Takes the strikes of a captured punch pattern.
class PunchStrikeSink {
public:
    virtual ~PunchStrikeSink() = default;
    virtual void CapturePunchStrike(float x, float y) = 0;
};

class PostWriterNeighbours {
public:
    virtual ~PostWriterNeighbours() = default;
    // A written block holds "G00": the next feed move emits its feed again.
    virtual void ClearLastEmittedFeed() = 0;
    // The interpreter's tool position X and Y, the reference point of the
    // punch patterns.
    virtual void SetToolPositionXY(float x, float y) = 0;
    // Runs the pattern routine of the code ("G65", "G66", "G63" or "G64")
    // on the command text; each strike it makes comes to `strikes` instead
    // of moving the machine.
    virtual void RunPunchPattern(std::string_view code, const std::string& command, PunchStrikeSink& strikes) = 0;
};

}  // namespace trunovo::design
