#pragma once
// Pockets and slots milled around the tool's position: circular pockets
// (elliptical when the two radii differ), rectangular pockets and slots.
// The caller has positioned the tool over the pocket centre (the slot's
// start) with the move just queued; each routine plunges in depth passes,
// clears the area ring by ring (stroke by stroke), finishes along the walls
// and rapids back to the height it started at. Rectangle and slot points
// are turned and mirrored with the cycle rotation and mirror settings.
//
// What the callers put into the cycle form and the pocket-macro variables
// (lengths in program units):
//
//   field / variable      circular pocket     rectangular pocket  slot
//   FirstSideLength       radius along X      length along X      length along X (sign: direction
//   SecondSideLength      radius along Y      length along Y        along the longer side)
//   Direction             0 clockwise, 1 anticlockwise rings      -
//   SetUpClearance        Heidenhain: above the start Z; macros: the R word, an absolute Z;
//                         slot (both): above the start Z
//   TotalHoleDepth        Heidenhain: depth, negative downwards; macros: the Z word (the floor)
//   PeckingDepth          Heidenhain: infeed, negative; macros: |Q|
//   FeedrateforPecking    Heidenhain (and slot): infeed feed
//   FeedRate              Heidenhain (and slot): milling feed
//   PocketStepOver        macros: step-over in percent of the cutter radius (50 unless given)
//   PocketSideAllowance   first macro variant: off each diameter / side length
//   PocketFloorAllowance  first macro variant: left on the floor
//   PocketPlungeFeed, PocketMillFeed   first macro variant: infeed and milling feed
//   PocketFeed            second macro variant: the one feed
//   PocketSpindleSpeed    rectangle macros: queued first as "NEW SPINDLE SPEED"
//
// The cutter is CutterRadius of the current tool. A cutter wider than the
// pocket or slot, or one without a radius, shows message 125 (rectangles
// add its radius) and cuts nothing; a slot shorter than one cutter radius
// of travel cuts nothing and says nothing.
//
// A pocket is queued a ring a pass, a slot a depth pass a pass
// (cycle_passes.h). A floor above the clearance level, a size or depth
// beyond the machine's travel, or a macro step-over below a tenth of the
// cutter radius shows its message and RESET ends the run before anything
// is queued.
namespace trunovo::interpreter {

struct InterpreterContext;

// The Heidenhain cycle calls (message-table entries 87, 86 and 85).
void RunCircularPocketCycle(InterpreterContext& c);
void RunRectPocketCycle(InterpreterContext& c);
void RunSlotCycle(InterpreterContext& c);

// The Fanuc pocket macros: G170 P0 and G65 P9023; G170 P1; G172 P0 and
// G65 P901; G172 P1; G174.
void RunCircularPocketMacro(InterpreterContext& c);
void RunCircularPocketMacro2(InterpreterContext& c);
void RunRectPocketMacro(InterpreterContext& c);
void RunRectPocketMacro2(InterpreterContext& c);
void RunSlotMacro(InterpreterContext& c);

}  // namespace trunovo::interpreter
