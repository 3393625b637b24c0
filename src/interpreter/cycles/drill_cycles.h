#pragma once
// The canned drilling cycles: the Fanuc family (G73, G74, G76, G81 to G87
// with R level, peck Q, dwell P, repeat K and the G98/G99 return) and the
// Heidenhain pecking cycle. Each drills one hole as Z moves over the point
// the caller has just positioned the tool at (the previous X and Y of
// ToolPosition), with the words the cycle form holds.
//
// A hole is queued a peck a pass (cycle_passes.h). A hole whose bottom
// lies above its R level (the Heidenhain depth: above the start), or one
// deeper than the machine's Z travel, shows its message and RESET ends the
// run before anything is queued.
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// One hole of the cycle in ModalMotionCode: rapid to DrillRLevel, the pecks
// (measured from the programmed Z zero, the R level less the R word; in G91
// from the R level), the full depth, out to the R level (at feed for G84 to G87, the spindle
// reversed around it for G84, G86 and G74), then at rapid to the initial
// level (G98) or nowhere further (G99). BlockStartPoint Z := the final Z;
// the next positioning is a rapid.
void RunDrillCycle(InterpreterContext& c);

// The Heidenhain pecking cycle: depth and pecking depth in Heidenhain signs
// (negative downwards), measured from the set-up clearance above the start;
// after each peck up to the start and back to 0.6 mm (0.0236 in) above the
// last depth; at the end back to BlockStartPoint Z, which becomes
// DrillRLevel.
void RunPeckDrillCycle(InterpreterContext& c);

// The drilling step of a Fanuc mill block that moved X or Y while a
// drilling code is modal: the hole there, then the further holes of its K
// count. In G91 each further hole lies one X/Y step (HoleStep) on; in G90
// they are drilled again at the same point. A later block of the modal
// cycle brings its own hole step, count and feed. The holes are queued one
// after the other, a peck a pass.
void DrillProgrammedHoles(InterpreterContext& c, std::string_view block);

}  // namespace trunovo::interpreter
