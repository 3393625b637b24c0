#pragma once
// What the simulation timer keeps between its ticks, and the main window's
// run controls it reads. The window shows these records and writes the
// controls when the user moves them; the timer never asks a widget.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "shared/geometry/geometry_types.h"

namespace trunovo::services {

// The main window's run controls and the pendant's feed override.
struct SimulationControls {
    // "Graphics Speed" (vertical bar, Min 1, Max 100): the queue is filled
    // to Max - Position lines and the tick's budget grows with it.
    int SpeedPosition = 95;
    int SpeedMax = 100;
    // The main window's feed override bar (Min 1, Max 150).
    int FeedOverride = 75;
    // The pendant's feed override (its bar, Min 1, Max 150): at 1 the feed
    // is held. The pendant starts at 75.
    int PendantFeedOverride = 75;
    // The step group's step-by-step button is down: the run also stops at
    // the end of every block.
    bool StepByStep = false;
    // The run stops after the first step of each new program line.
    bool SingleBlock = false;
    // The hidden "side view" box: every tick also moves the side view.
    bool SideView = false;
};

// The panel laid over the editor that shows dwells and program pauses.
struct DwellPanel {
    bool Visible = false;
    std::string Caption;
};

// A program that called another program file and waits for its return:
// its lines and the line of its own call.
struct CallingProgram {
    std::vector<std::string> Lines;
    int ReturnLine = 0;
};

struct SimulationState {
    // --- the running dwell, on the monotonic clock ---
    bool DwellWait = false;
    std::int64_t DwellStart = 0;  // ms
    std::int64_t DwellLength = 0;  // ms

    // A lesson view command waits for its "COMMANDACTIVE" to come off the
    // queue; the lesson player sets it, the timer clears it.
    bool CommandWait = false;
    // The Siemens cycles' datum frame is active.
    bool SiemensDatumActive = false;

    // --- the step being drawn ---
    // The program line of the line being handled, and the line last shown.
    int StepLine = 0;
    int LastShownLine = 0;
    // The step's position and kind. They are the consumer's own: the
    // interpreter runs a few blocks ahead, so its last queued point and its
    // modal rapid flag belong to blocks that are not drawn yet.
    shared::Point3 LastStep;
    bool RapidStep = false;
    // The feed of the step last drawn (a thread's: the feed in force, not
    // its lead).
    float StepFeed = 0;

    // --- job time ---
    shared::Point3 TimedStep;  // the step last timed
    float JobSeconds = 0;
    std::string JobTimeText = "0.00";
    // The whole seconds JobTimeText was last made from by a step: the text
    // is made again only when they change, not for every step.
    std::int32_t JobTimeTextSeconds = -1;
    // The block a RESET left the program on: a Cycle Start from it goes on
    // with the run, and so does its job time. None once the program is back
    // at its start or a run has started.
    std::optional<int> JobGoesOnAt;
    // The lead the F read-out shows while a thread is cut; 0 when it shows
    // the block's feed.
    float ThreadFeedShown = 0;

    // The line of the call that a called program returns after.
    int ReturnLine = 0;
    // The called programs that called the one that runs, innermost last;
    // the main program is the editor's backup.
    std::vector<CallingProgram> CallingPrograms;
    // The feed a FEED CHANGE left while a panel was in MDI mode.
    float MdiFeed = 0;
    // A tool's offsets changed; the position read-outs follow them.
    bool ToolOffsetChanged = false;
};

}  // namespace trunovo::services
