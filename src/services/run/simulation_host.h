#pragma once
// What the simulation timer reaches around it: the head of the move queue,
// the block runners that refill it, and the windows, views and run control
// it calls out to. The program wires them to its windows; tests and the
// headless run implement them with records.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "motion/queue/move_queue.h"
#include "services/run/simulation_state.h"
#include "shared/geometry/geometry_types.h"

namespace trunovo::services {

// The move queue as its consumer reads it: from the head, deleting what it
// has taken.
class ConsumerQueue {
public:
    virtual ~ConsumerQueue() = default;
    virtual std::size_t Count() const = 0;
    // The text of entry k (0 is the head); empty beyond the end.
    virtual std::string Line(std::size_t k) const = 0;
    // Entry k's text when it is a line of text, as the queue holds it: empty
    // for a typed step and beyond the end. It stays valid until the entry is
    // deleted. A keyword run puts several lines of text a block through the
    // consumer, which tests each against its words without copying it.
    virtual std::string_view Text(std::size_t k) const = 0;
    // Entry k when it is a typed step; nothing for a line of text.
    virtual std::optional<motion::StepEntry> Step(std::size_t k) const = 0;
    virtual void DeleteHead() = 0;
};

// The program's move queue.
class MoveQueueReader final : public ConsumerQueue {
public:
    explicit MoveQueueReader(motion::MoveQueue& queue) : queue_(queue) {}
    std::size_t Count() const override { return queue_.Count(); }
    std::string Line(std::size_t k) const override { return queue_.Line(k); }
    std::string_view Text(std::size_t k) const override;
    std::optional<motion::StepEntry> Step(std::size_t k) const override;
    void DeleteHead() override { queue_.DeleteHead(); }

private:
    motion::MoveQueue& queue_;
};

// The interpreter's block runners, one call a block.
class BlockRunners {
public:
    virtual ~BlockRunners() = default;
    // Milling and punching.
    virtual void InterpretMillBlock() = 0;
    // Fanuc turning.
    virtual void SimTurnMoves() = 0;
    // The coded turning dialect (Emco Turn 242, Siemens 802D Turn).
    virtual void InterpretTurnBlock() = 0;
};

// The layer a drawing-import run puts the datums of its shifts on.
inline constexpr const char* kInspectionDatumLayer = "Datum ";

class SimulationHost {
public:
    virtual ~SimulationHost() = default;

    // --- run control ---
    virtual void ShowCurrentLine(int line) = 0;
    virtual void StopRunTimers() = 0;
    virtual void EnableCycleStart() = 0;
    // The single-block stop at a line: the run pauses, the queue is kept.
    virtual void StopAllControlPanels(int line) = 0;
    // The end of the run.
    virtual void FinishRun() = 0;
    // The machine link's controller has taken the last command (always
    // without a link).
    virtual bool LinkReady() const { return true; }
    // The lesson editor and print window is on screen.
    virtual bool LessonPrintWindowVisible() const { return false; }

    // --- the tool and the read-outs ---
    virtual void ShowNewMove(const shared::Point3& /*position*/) {}
    virtual void ShowNewMoveTurn(const shared::Point3& /*position*/) {}
    virtual void RedrawTurningView() {}
    virtual void ShowFeedRate(float /*feed*/) {}
    virtual void ShowSpindleSpeed(int /*speed*/) {}
    // The current tool row on every panel.
    virtual void ShowToolNumber() {}
    virtual void ShowPositionXYZ(float /*x*/, float /*y*/, float /*z*/) {}
    // The Siemens cycles' datum words: while the datum is active the X and
    // Y read-outs show the position less the cycle's centre.
    virtual void ShowSiemensDatum(bool /*active*/, const shared::Point2& /*centre*/) {}
    virtual void ShowJobTime(const std::string& /*text*/) {}
    // An M code of the run acted on: the M field shows its number ("05").
    virtual void ShowMcode(const std::string& /*number*/) {}
    // The dwell panel's caption or visibility changed (sizes it to the
    // caption).
    virtual void DwellPanelResize(const DwellPanel& /*panel*/) {}

    // --- the views ---
    // The slice view's next update redraws everything.
    virtual void RequestFullRedraw() {}
    virtual void DrawGraphicsTimerTimer() {}
    virtual void CheckGraphicsChanged() {}
    virtual void SideViewTimerTimer() {}
    // Deliberately empty in the program: the windows repaint what changed
    // as soon as the tick returns to the event loop.
    virtual void RepaintMainWindow() {}

    // --- spindle and coolant ---
    virtual void ApplySpindleOn() {}
    virtual void ApplySpindleStop() {}
    virtual void ApplyCoolantOn() {}
    virtual void ApplyCoolantOff() {}

    // --- tooling ---
    // Selects the current tool's line in the tool library.
    virtual void LibraryIndex() {}
    // The settings dialog's tool line, with its Tool Offsets page in front.
    virtual void ShowToolLine(const std::string& /*text*/) {}
    // Opens the tool library for a manual tool change.
    virtual void SelectToolsClick() {}
    // The tool window, opened for a manual tool change, says what to do.
    virtual void ShowToolWindowCaption(const std::string& /*caption*/) {}
    virtual void ShowToolPictures() {}
    virtual void ShowSelectedToolImages() {}
    virtual void SetupToolProfile() {}
    // The punch size the last tool call named, which a punch tool change
    // writes into the tool table; nothing when the call named none.
    virtual std::optional<float> PunchSizeOfToolCall() const = 0;

    // --- billet and the design window ---
    virtual void NewBillet1Click() {}
    // The design window's inspection item is checked.
    virtual bool VeskarActive() const { return false; }
    virtual void EnsureLayer(const std::string& /*name*/) {}
    virtual void AddDatum(const shared::Point2& /*at*/, int /*programLine*/) {}

    // A queue line a consumer drops or cannot send, once: what befell it
    // and the line. The text the log keeps is DebugLogText(what, line), made
    // only by a host that keeps it: a keyword run drops most of its lines.
    virtual void WriteDebugLog(std::string_view /*what*/, std::string_view /*line*/) {}
};

// "<what> "<line>"": the debug log's text of a queue line.
std::string DebugLogText(std::string_view what, std::string_view line);

}  // namespace trunovo::services
