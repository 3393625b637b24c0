#pragma once
// The job time of a run: the time its moves take at their programmed rates,
// the same whether the simulation draws them or the machine link sends them
// to the machine.
#include <optional>
#include <string>

#include "interpreter/state/interpreter_state.h"
#include "services/run/simulation_host.h"
#include "services/run/simulation_state.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/machine_settings.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::services {

// A punch press's stroke, the ram down through the sheet and up again:
// a press strikes some four times a second. The job clock times every
// strike as this, whatever heights the machine moves the ram between.
inline constexpr float kPunchStrokeSeconds = 0.25f;

// "<m>min <s>secs" of the job time rounded to whole seconds.
std::string JobTimeText(float jobSeconds);

// The share of a strike's time that a step of the punch's ram (a move in Z
// alone, from sim.TimedStep) takes; none for a step that is not the ram's.
std::optional<float> RamStepSeconds(const SimulationState& sim, const interpreter::InterpreterState& s,
                                    const shared::Point3& to);

// What the job clock reads of the machine for a lathe's constant surface
// speed: the highest spindle speed (the program's clamp once it gave one),
// the tool table (the tip's X offset) and the units.
struct JobTimeMachine {
    const shared::MachineValues& Values;
    const shared::ToolTable& Tools;
    bool Metric = true;
};

// The move from sim.TimedStep to `to` is added to the job time, which is
// shown when its text changed: the step's length (the straight line
// between its ends), at the rapid rate for a rapid move, else at the feed given
// (per minute, or per revolution at the spindle's speed; a feed of 0 per
// minute goes at the rapid rate); on a punch press a step of the ram as its
// share of the stroke. Under constant surface speed the spindle's speed is
// the one of the diameter the tool tip turns at along the step, no faster
// than the machine's highest. The caller moves TimedStep on.
void AddJobTime(SimulationState& sim, const interpreter::InterpreterState& s, const JobTimeMachine& machine,
                SimulationHost& out, const shared::Point3& to, bool rapid, float feedRate, bool punch);

}  // namespace trunovo::services
