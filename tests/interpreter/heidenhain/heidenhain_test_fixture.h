#pragma once
// A Heidenhain 155 conversational (or ISO) interpreter over the Fanuc fixture's
// plain line sink (moves and command lines one line each, see
// fanuc_test_fixture.h): programs run block by block through the runner,
// or single lines through the block executor.
#include <string>
#include <vector>

#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "interpreter/heidenhain/heidenhain_block_executor.h"
#include "interpreter/heidenhain/heidenhain_iso_runner.h"
#include "interpreter/heidenhain/heidenhain_runner.h"

namespace trunovo::interpreter::testing {

struct HeidenhainFixture : FanucFixture {
    explicit HeidenhainFixture(shared::ControlType control = shared::ControlType::HeidenHain155)
        : FanucFixture(control) {
        // Compensation sees the tool of a cutter 10 wide.
        run.Machine.Values.CutterRadius = 5;
    }

    // The line executed as the runner executes the block it runs.
    void Execute(const std::string& line) { ExecuteHeidenhainBlock(c, line, false); }
    // The line executed as the runner reads a block ahead.
    void ReadAhead(const std::string& line) { ExecuteHeidenhainBlock(c, line, true); }
    // A move executed from the point (no datums: the programmed point is
    // the machine's), as the runner starts a block there.
    void ExecuteFrom(Point3 start, const std::string& line) {
        run.State.BlockStartPoint = start;
        run.State.ProgrammedPosition = start;
        run.State.AxisWordSeen = {};
        Execute(line);
    }
};

}  // namespace trunovo::interpreter::testing
