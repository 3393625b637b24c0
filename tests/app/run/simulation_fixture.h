/*
 * Lets a test drive one SimulationTimer with no window, and read afterwards what it did.
 * SimulationFixture owns the records the timer works on and hands them to it together with the
 * fakes. A test fills the queue and ticks the timer, then compares the lines still queued with the
 * calls, drawn points and messages the fakes kept. The fakes do no work of their own, so a run's
 * state moves on only through the timer, the test itself or the callbacks it sets. Those callbacks
 * run inside the timer's call, where a test can change the shared records halfway through a tick.
 */
#pragma once
// The simulation timer on records: a queue that the test writes line by
// line (steps typed, as the move queue keeps them), recording fakes of the
// windows, the run control and the block runners, and a manual clock.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/run/simulation_timer.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/run_control.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/move_queue.h"
#include "platform/clock.h"
#include "services/run/simulation_host.h"
#include "services/run/simulation_state.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/caption_store.h"
#include "shared/messages/message_table.h"
#include "shared/run/run_state.h"
#include "shared/settings/configuration.h"
#include "shared/text/editor_lines.h"
#include "shared/text/number_text.h"

namespace trunovo::testing {}

namespace trunovo::app::testing {

using services::BlockRunners;
using services::ConsumerQueue;
using services::DebugLogText;
using services::DwellPanel;
using services::SimulationControls;
using services::SimulationHost;
using services::SimulationState;

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

// A first-in, first-out queue whose index 0 is the head. Text lines and typed steps share one
// deque, so their order relative to each other is kept.
class ScriptQueue final : public ConsumerQueue {
public:
    // The number style is held by reference and has to outlive the queue.
    explicit ScriptQueue(const shared::NumberStyle& numbers) : numbers_(numbers) {}

    // The text is stored as it stands and never parsed: a line that reads like a step still has no
    // Step.
    void Add(const std::string& text) { entries_.push_back({std::nullopt, text}); }
    void AddLines(const std::vector<std::string>& lines) {
        for (const std::string& line : lines) Add(line);
    }
    // A feed step (rapid when asked, "**" or "!!" on a block boundary).
    void AddStep(float x, float y, float z, int line, float feed, bool rapid = false, bool boundary = false) {
        // Fields not set below keep the defaults of StepEntry.
        motion::StepEntry step;
        step.X = x, step.Y = y, step.Z = z, step.Line = line, step.Feed = feed;
        step.Rapid = rapid, step.Boundary = boundary;
        entries_.push_back({step, {}});
    }
    // A snapshot of what is still queued, head first, with steps written out as text; it leaves
    // the queue as it was.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (std::size_t k = 0; k < Count(); ++k) lines.push_back(Line(k));
        return lines;
    }

    std::size_t Count() const override { return entries_.size(); }
    // Gives text for both kinds of entry, a step being formatted afresh on each call. Past the end
    // the result is empty, the same as for an empty text line, so Count tells the two apart.
    std::string Line(std::size_t k) const override {
        if (k >= entries_.size()) return {};
        const Entry& e = entries_[k];
        return e.Step ? motion::StepText(*e.Step, numbers_) : e.Text;
    }
    // Unlike Line, this is empty for a step. The view points into the entry itself, so it must not
    // be used once DeleteHead has removed that entry.
    std::string_view Text(std::size_t k) const override {
        return k < entries_.size() && !entries_[k].Step ? std::string_view(entries_[k].Text) : std::string_view();
    }
    // Empty for a text line as well as past the end.
    std::optional<motion::StepEntry> Step(std::size_t k) const override {
        return k < entries_.size() ? entries_[k].Step : std::nullopt;
    }
    // Does nothing on an empty queue. Every later entry moves down by one, so an index taken
    // before the call then names the entry after it.
    void DeleteHead() override {
        if (!entries_.empty()) entries_.pop_front();
    }

private:
    // Holds one or the other: when Step is set, Text stays empty.
    struct Entry {
        std::optional<motion::StepEntry> Step;
        std::string Text;
    };
    const shared::NumberStyle& numbers_;
    std::deque<Entry> entries_;
};

// Every call out, one line each ("ShowCurrentLine 3", "FinishRun" ...).
class RecordingHost final : public SimulationHost {
public:
    // Kept in the order of the calls. Job times, dwell panels and debug lines go to their own
    // lists instead, and the questions the host answers leave no trace.
    std::vector<std::string> Calls;
    bool Ready = true;
    bool LessonWindow = false;
    bool Veskar = false;
    std::optional<float> PunchSize;
    std::vector<shared::Point3> Drawn;
    std::vector<std::string> Log;
    std::vector<std::string> JobTimes;
    std::vector<DwellPanel> Panels;
    // A step drawn on the mill's views: as slow as a test makes it.
    std::function<void()> OnDrawStep;

    // Matches the whole line, arguments included: after "ShowCurrentLine 3", asking for
    // "ShowCurrentLine" finds nothing.
    bool Has(const std::string& call) const {
        for (const std::string& c : Calls)
            if (c == call) return true;
        return false;
    }
    // Whole lines again; each comparison adds 1 when equal and 0 otherwise.
    int CountOf(const std::string& call) const {
        int n = 0;
        for (const std::string& c : Calls) n += c == call;
        return n;
    }

    void ShowCurrentLine(int line) override { Note("ShowCurrentLine " + std::to_string(line)); }
    void StopRunTimers() override { Note("StopRunTimers"); }
    void EnableCycleStart() override { Note("EnableCycleStart"); }
    void StopAllControlPanels(int line) override { Note("StopAllControlPanels " + std::to_string(line)); }
    void FinishRun() override { Note("FinishRun"); }
    bool LinkReady() const override { return Ready; }
    bool LessonPrintWindowVisible() const override { return LessonWindow; }
    // The point is recorded before OnDrawStep runs, so the callback already finds this step at the
    // end of Drawn.
    void ShowNewMove(const shared::Point3& p) override {
        Note("ShowNewMove");
        Drawn.push_back(p);
        if (OnDrawStep) OnDrawStep();
    }
    void ShowNewMoveTurn(const shared::Point3& p) override {
        Note("ShowNewMoveTurn");
        Drawn.push_back(p);
    }
    void RedrawTurningView() override { Note("RedrawTurningView"); }
    // Formatted with a default NumberStyle, not the fixture's, so changing the fixture's style
    // leaves these lines alone.
    void ShowFeedRate(float feed) override { Note("ShowFeedRate " + shared::NumberStyle{}.Fixed(feed)); }
    void ShowSpindleSpeed(int speed) override { Note("ShowSpindleSpeed " + std::to_string(speed)); }
    void ShowToolNumber() override { Note("ShowToolNumber"); }
    // Only the call is noted; the three coordinates are dropped.
    void ShowPositionXYZ(float, float, float) override { Note("ShowPositionXYZ"); }
    void ShowJobTime(const std::string& text) override { JobTimes.push_back(text); }
    void DwellPanelResize(const DwellPanel& panel) override { Panels.push_back(panel); }
    void RequestFullRedraw() override { Note("RequestFullRedraw"); }
    void DrawGraphicsTimerTimer() override { Note("DrawGraphicsTimerTimer"); }
    void CheckGraphicsChanged() override { Note("CheckGraphicsChanged"); }
    void SideViewTimerTimer() override { Note("SideViewTimerTimer"); }
    void RepaintMainWindow() override { Note("RepaintMainWindow"); }
    void ApplySpindleOn() override { Note("ApplySpindleOn"); }
    void ApplySpindleStop() override { Note("ApplySpindleStop"); }
    void ApplyCoolantOn() override { Note("ApplyCoolantOn"); }
    void ApplyCoolantOff() override { Note("ApplyCoolantOff"); }
    void LibraryIndex() override { Note("LibraryIndex"); }
    void ShowToolLine(const std::string& text) override { Note("ShowToolLine " + text); }
    void SelectToolsClick() override { Note("SelectToolsClick"); }
    void ShowToolWindowCaption(const std::string& caption) override { Note("ShowToolWindowCaption " + caption); }
    void ShowMcode(const std::string& number) override { Note("ShowMcode " + number); }
    void ShowToolPictures() override { Note("ShowToolPictures"); }
    void ShowSelectedToolImages() override { Note("ShowSelectedToolImages"); }
    void SetupToolProfile() override { Note("SetupToolProfile"); }
    std::optional<float> PunchSizeOfToolCall() const override { return PunchSize; }
    void NewBillet1Click() override { Note("NewBillet1Click"); }
    bool VeskarActive() const override { return Veskar; }
    void EnsureLayer(const std::string& name) override { Note("EnsureLayer " + name); }
    void AddDatum(const shared::Point2& at, int line) override {
        Note("AddDatum " + shared::NumberStyle{}.Fixed(at.X) + " " + shared::NumberStyle{}.Fixed(at.Y) + " L" +
             std::to_string(line));
    }
    void WriteDebugLog(std::string_view what, std::string_view line) override {
        Log.push_back(DebugLogText(what, line));
    }

private:
    void Note(std::string call) { Calls.push_back(std::move(call)); }
};

// Starts with Running true, as if a run were already under way.
class RecordingRunControl final : public interpreter::RunControl {
public:
    std::vector<std::string> Shown;
    int Resets = 0;
    bool Running = true;
    // Program files by path. The key must equal the requested path character for character.
    std::map<std::string, std::vector<std::string>> Files;
    std::function<void()> OnReset;

    void ShowMessagePaused(const std::string& text) override { Shown.push_back(text); }
    // Counts the reset and leaves Running as it is; a test that needs the reset to end the run
    // does so in OnReset.
    void ResetButtonClick(bool) override {
        ++Resets;
        if (OnReset) OnReset();
    }
    bool ProgramRunning() const override { return Running; }
    void SetProgramRunning(bool running) override { Running = running; }
    // An unknown path gives nullopt, while a file entered with no lines gives an empty list.
    std::optional<std::vector<std::string>> ReadProgramFile(const std::string& path) override {
        const auto found = Files.find(path);
        if (found == Files.end()) return std::nullopt;
        return found->second;
    }
};

// Counts the blocks handed to each runner without interpreting them. Whatever a block should
// cause, such as new queue entries, has to come from OnBlock.
class CountingRunners final : public BlockRunners {
public:
    int Mill = 0, FanucTurn = 0, CodedTurn = 0;
    std::function<void()> OnBlock;

    void InterpretMillBlock() override { Call(Mill); }
    void SimTurnMoves() override { Call(FanucTurn); }
    void InterpretTurnBlock() override { Call(CodedTurn); }
    int Calls() const { return Mill + FanucTurn + CodedTurn; }

private:
    // Takes the counter by reference and raises it first, so OnBlock sees a count that includes
    // the current block: 1 during the first.
    void Call(int& count) {
        ++count;
        if (OnBlock) OnBlock();
    }
};

// Members are built in the order they are declared, so each one stands below those it is built
// from, and the timer comes last.
struct SimulationFixture {
    // Runs after every member is built, the timer included, so the timer's own constructor saw the
    // defaults and not these values. The messages are loaded before the table is built from them.
    SimulationFixture() {
        control.Checked = shared::ControlType::FanucMill1;
        config.MetricUnits = 1;
        messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg");
        messages.BuildMessageTable(false, captions);
        state.RapidRate = 5000;
        state.FeedRate = 500;
        // A new program line stops nothing until the test asks for it.
        sim.LastShownLine = 0;
    }

    // Runs a lathe: the turning runner and the turning drawing.
    void Lathe(shared::ControlType type = shared::ControlType::FanucTurn1) {
        // Changes only the selected control and the turning mode; units, rates and messages stay
        // as the constructor set them.
        control.Checked = type;
        config.TurningMode = 1;
    }

    shared::NumberStyle numbers;
    // Refers to the style declared just above, which must stay ahead of it.
    ScriptQueue queue{numbers};
    interpreter::InterpreterState state;
    shared::RunState run;
    shared::PlainEditorLines editor;
    shared::MachineTypeState machine;
    shared::ControlSelection control;
    shared::ConfigurationState config;
    interpreter::RecordInterpreterHost host{control, config, machine};
    motion::BilletCulling culling;
    SimulationState sim;
    SimulationControls controls;
    DwellPanel panel;
    shared::CaptionStore captions;
    shared::MessageTable messages;
    platform::ManualClock clock;
    RecordingRunControl runControl;
    CountingRunners runners;
    RecordingHost out;
    SimulationTimer timer{{queue, state, run, editor, machine, host, culling, sim, controls, panel, messages, numbers,
                           clock, runControl, runners, out}};
};

}  // namespace trunovo::app::testing
