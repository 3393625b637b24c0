#pragma once
// The cycle routines called straight on a Fanuc fixture: the tool placed
// over a point as the caller leaves it (just moved there), the cycle form
// filled as a cycle definition leaves it, and what reached the sink read
// back as moves and command lines.
#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"

namespace trunovo::testing {}

namespace trunovo::interpreter::testing {

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

struct SinkMove {
    std::string Kind;  // "FEED", "RAPID" or "ARC" (CW or CCW in Sense)
    float X = 0, Y = 0, Z = 0;  // the end; an arc's end on the plane, Z of the tool
    std::string Sense;
    float Radius = 0;
};

struct CycleFixture : FanucFixture {
    explicit CycleFixture(float cutterRadius = 5, shared::ControlType control = shared::ControlType::FanucMill1)
        : FanucFixture(control) {
        run.Machine.Values.CutterRadius = cutterRadius;
        run.State.ModalMotionCode = run.State.BlockMotionCode = "G00";
        run.State.RapidMove = 1;
    }

    // The tool stands at the point, as the move there leaves it.
    void PlaceTool(float x, float y, float z) {
        InterpreterState& s = run.State;
        s.ToolPosition = s.PreviousPosition = s.BlockStartPoint = {x, y, z};
        sink.SetLastQueuedPosition({x, y, z});
    }

    std::vector<SinkMove> Moves() const {
        std::vector<SinkMove> moves;
        float z = 0;
        for (const std::string& line : sink.Lines) {
            SinkMove m;
            char kind[8] = {}, sense[8] = {};
            if (std::sscanf(line.c_str(), "%7s X%f Y%f Z%f", kind, &m.X, &m.Y, &m.Z) == 4) {
                m.Kind = kind;
                z = m.Z;
            } else if (std::sscanf(line.c_str(), "ARC %7s C%*f %*f R%f TO %f %f", sense, &m.Radius, &m.X, &m.Y) == 4) {
                m.Kind = "ARC";
                m.Sense = sense;
                m.Z = z;
            } else {
                continue;
            }
            moves.push_back(m);
        }
        return moves;
    }

    // The Z of every straight move, in order, with its kind ("F-5" feed,
    // "R2" rapid), for the drilling cycles, which move only in Z.
    std::vector<std::string> ZMoves() const {
        std::vector<std::string> zs;
        for (const SinkMove& m : Moves()) {
            if (m.Kind == "ARC") continue;
            char text[32];
            std::snprintf(text, sizeof text, "%c%g", m.Kind == "FEED" ? 'F' : 'R', static_cast<double>(m.Z));
            zs.push_back(text);
        }
        return zs;
    }

    // The lines that are no moves (command words and their values).
    std::vector<std::string> Commands() const {
        std::vector<std::string> commands;
        for (const std::string& line : sink.Lines) {
            const bool move = (line.rfind("FEED X", 0) == 0) || line.rfind("RAPID X", 0) == 0 ||
                              line.rfind("ARC ", 0) == 0;
            if (!move) commands.push_back(line);
        }
        return commands;
    }
};

}  // namespace trunovo::interpreter::testing
