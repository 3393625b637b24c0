/*
 * Surrounds a LinkMoveDriver with test doubles, so that its ticks can be checked by comparing
 * vectors. One ListQueue is shared by reference: the runners append scripted blocks to it, the
 * driver takes lines from its head, and the two recorders also remove lines where a run ends or a
 * program file is switched. What the driver shows or asks for ends up in the recorders as text and
 * numbers. DriverSurroundings owns all of these, starts with a run under way, and bundles them
 * with the link, session, timers and clock that the test supplies.
 */
#pragma once
// The link's move-queue driver on records: a queue of text lines, runners
// that queue a scripted program a block per call, and windows that record
// what the driver shows. The link's line is given by the test: a recording
// line (no port) or a port on a pseudo-terminal.
#include <deque>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "interpreter/reader/command_words.h"
#include "link/link_messages.h"
#include "link/link_move_driver.h"
#include "link/mint_link_session_fixture.h"
#include "services/run/simulation_host.h"

namespace trunovo::link {

class ListQueue final : public services::ConsumerQueue {
public:
    std::size_t Count() const override { return Lines.size(); }
    // An index past the end gives an empty string: with two lines queued, Line(2) is empty.
    std::string Line(std::size_t k) const override { return k < Lines.size() ? Lines[k] : std::string(); }
    // The view points into the stored string. Lines pushed behind it leave it valid; removing that
    // line or clearing the queue ends it.
    std::string_view Text(std::size_t k) const override {
        return k < Lines.size() ? std::string_view(Lines[k]) : std::string_view();
    }
    std::optional<motion::StepEntry> Step(std::size_t) const override { return std::nullopt; }
    // The queue must hold a line, since pop_front on an empty deque is undefined; check Count
    // first.
    void DeleteHead() override { Lines.pop_front(); }
    void Push(std::initializer_list<std::string> lines) { Lines.insert(Lines.end(), lines); }
    void Push(const std::vector<std::string>& lines) { Lines.insert(Lines.end(), lines.begin(), lines.end()); }
    std::deque<std::string> Lines;
};

// Each call queues the next block of the script.
class ScriptedRunners final : public services::BlockRunners {
public:
    explicit ScriptedRunners(ListQueue& queue) : queue_(queue) {}
    void InterpretMillBlock() override { Next("mill"); }
    void SimTurnMoves() override { Next("turn"); }
    void InterpretTurnBlock() override { Next("coded turn"); }
    std::deque<std::vector<std::string>> Blocks;
    std::vector<std::string> Calls;

private:
    // The call is recorded before the script is looked at, so a call on a used-up script still
    // counts but queues nothing. An empty block is used up like any other: with {} and then a
    // two-line block, the first call adds no lines and the second adds two.
    void Next(const char* runner) {
        Calls.emplace_back(runner);
        if (Blocks.empty()) return;
        for (const std::string& line : Blocks.front()) queue_.Lines.push_back(line);
        // Comes after the loop, which reads the front block in place.
        Blocks.pop_front();
    }
    ListQueue& queue_;
};

// The simulation's windows as the driver reaches them; the end of the run
// empties the queue as the program's does.
class RecordingOut final : public services::SimulationHost {
public:
    explicit RecordingOut(ListQueue& queue) : queue_(queue) {}
    void ShowCurrentLine(int line) override { Lines.push_back(line); }
    void StopRunTimers() override { Events.push_back("stop timers"); }
    void EnableCycleStart() override { Events.push_back("cycle start enabled"); }
    void StopAllControlPanels(int line) override { Events.push_back("single block stop " + std::to_string(line)); }
    // Counts instead of setting a flag, so a run that ended twice would show as 2.
    void FinishRun() override {
        ++Finished;
        queue_.Lines.clear();
    }
    void ShowNewMove(const shared::Point3& p) override { Moves.push_back(p); }
    void ShowFeedRate(float feed) override { Feeds.push_back(feed); }
    void ShowSpindleSpeed(int speed) override { Events.push_back("speed " + std::to_string(speed)); }
    void ShowToolNumber() override { Events.push_back("tool number"); }
    void DwellPanelResize(const services::DwellPanel& panel) override {
        Events.push_back(panel.Visible ? "panel " + panel.Caption : "panel hidden");
    }
    void ApplySpindleOn() override { Events.push_back("spindle on"); }
    void ApplySpindleStop() override { Events.push_back("spindle stop"); }
    void ApplyCoolantOn() override { Events.push_back("coolant on"); }
    void ApplyCoolantOff() override { Events.push_back("coolant off"); }
    void LibraryIndex() override { Events.push_back("library index"); }
    void ShowToolLine(const std::string& text) override { Events.push_back("tool line " + text); }
    void ShowToolPictures() override { Events.push_back("tool pictures"); }
    void ShowSelectedToolImages() override { Events.push_back("tool images"); }
    void SetupToolProfile() override { Events.push_back("tool profile"); }
    std::optional<float> PunchSizeOfToolCall() const override { return std::nullopt; }
    void WriteDebugLog(std::string_view what, std::string_view line) override {
        Log.push_back(services::DebugLogText(what, line));
    }
    void ShowSiemensDatum(bool active, const shared::Point2& centre) override {
        // The casts cut towards zero, so 50.9 is recorded as 50 and a test sees only whole
        // millimetres of the centre.
        Events.push_back(std::string(active ? "datum on " : "datum off ") + std::to_string(int(centre.X)) + "," +
                         std::to_string(int(centre.Y)));
    }

    std::vector<int> Lines;
    // Kept apart from Lines, Moves and Feeds, so the order between, say, a feed shown and an event
    // is not recorded.
    std::vector<std::string> Events;
    std::vector<shared::Point3> Moves;
    std::vector<float> Feeds;
    std::vector<std::string> Log;
    int Finished = 0;

private:
    ListQueue& queue_;
};

class RecordingDriverNeighbours final : public LinkDriverNeighbours {
public:
    explicit RecordingDriverNeighbours(ListQueue& queue) : queue_(queue) {}
    void ShowAlarm(const std::string& text) override { Events.push_back("alarm " + text); }
    void ShowMessagePanel(const std::string& text) override { Events.push_back("message panel " + text); }
    void ActivateToolOffsetsPage() override { Events.push_back("tool offsets page"); }
    void ShowSettingsForToolChange() override { Events.push_back("settings for tool change"); }
    // The switch of program files takes its block, as the simulation's
    // does.
    void CallSubprogram() override {
        Events.push_back("call " + queue_.Line(1) + " back after " + queue_.Line(2));
        // The interpreter's own block length is used, so this stays in step with the words it
        // queues.
        for (std::size_t k = 0; k < interpreter::LinesOf(interpreter::kCallSubprogram); ++k) queue_.DeleteHead();
    }
    void ReturnToMainProgram() override {
        Events.push_back("return");
        queue_.DeleteHead();
    }
    void ResetRun() override {
        Events.push_back("reset");
        // The hook is optional; calling an empty std::function would throw.
        if (OnReset) OnReset();
    }
    std::vector<std::string> Events;
    std::function<void()> OnReset;

private:
    ListQueue& queue_;
};

// Everything around the driver but the link's line and clock.
struct DriverSurroundings : LinkSurroundings {
    DriverSurroundings() {
        OpenTravel(Machine.Values);
        App.ProgramRunning = true;
        Cycle.CycleActive = true;
        // The program's RESET of a linked run: the run ends, the queue is
        // emptied.
        Around.OnReset = [this] {
            // The hook captures this, so a copy of the struct would still empty the original's
            // queue.
            Queue.Lines.clear();
            App.ProgramRunning = false;
        };
    }
    LinkDriverParts DriverParts(MintLink& link, MintLinkSession& session, shared::RunTimerControl& timers,
                                platform::Clock& clock) {
        // The list is matched by position, so its order must follow LinkDriverParts.
        return {link,     session,  Queue,    State, Cycle,   Host,      Machine.Values, App,     Sim,  Panel,
                Controls, Alarms,   Messages, Messenger, timers, clock, Runners,        Out,     Around};
    }

    // Declared before the three members that refer to it; members are destroyed in reverse order,
    // so the queue outlives them.
    ListQueue Queue;
    shared::RunState Cycle;
    services::SimulationState Sim;
    services::DwellPanel Panel;
    ScriptedRunners Runners{Queue};
    RecordingOut Out{Queue};
    RecordingDriverNeighbours Around{Queue};
    // Not among the driver's parts: the test structs hand it to their MintLinkSession, which is
    // built after this base.
    RecordingSessionNeighbours Windows;
};

}  // namespace trunovo::link
