#pragma once
// The post-processor: a program run whose moves are not drawn but written
// out again. The motion steps queue keyword blocks while the PostProcess
// switch is on; the PostProcessTimer (10 ms) runs Tick, which consumes the
// whole queue at once and then has the interpreter queue one more block.
// Three outputs: keyword text (".mnc" milling, ".tnc" turning) and Isel
// NCP text (".ncp", milling only), written into the second editor and
// saved beside the program, or a design-window trace (see design_trace.h).
//
// The queue, the block runners and the windows are the same interfaces the
// simulation timer consumes through, so the post-processor reads exactly
// the words the simulation reads.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/run_control.h"
#include "platform/clock.h"
#include "services/programs/design_trace.h"
#include "services/run/app_state.h"
#include "services/run/simulation_host.h"
#include "services/run/simulation_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/messages/shared_messages.h"
#include "shared/text/number_text.h"

namespace trunovo::app {

using services::AppState;
using services::BlockRunners;
using services::ConsumerQueue;
using services::DesignHeader;
using services::DesignMoveFields;
using services::DesignWindowTrace;
using services::PostMachine;
using services::SimulationControls;
using services::SimulationHost;
using services::SimulationState;

enum class PostStyle : std::uint8_t { Keyword, Isel };
// Who started a keyword-style run: the design window's "Post Process" item
// makes it a design trace.
enum class PostSender : std::uint8_t { MainWindow, DesignWindowItem };

inline constexpr int kMsgPostEndOfProgram = 58;
inline constexpr int kMsgPostCurrentTool = 124;
inline constexpr int kMsgPostRefusedWhileRunning = 160;
inline constexpr int kMsgPostRefusedWhileLinked = 161;
inline constexpr int kMsgPostBilletLayer = 367;
inline constexpr int kMsgPostNotForTurning = 423;

// The Isel controller's velocity from a feed per minute, as the Isel style
// has always been written.
inline constexpr int kIselVelocityFactor = 60;
// Isel coordinates are in thousandths of the program's unit.
inline constexpr double kIselUnitsPerMillimetre = 1000.0;

// What a run keeps between ticks and leaves behind.
struct PostProcessorState {
    bool IselOutput = false;
    bool PostToDesignWindow = false;
    // The last feed text written or passed, compared as text with each
    // block's feed (the link window's ThisFeedRate).
    std::string LastFeedText;
    // The last feed block changed the feed: moves are feed moves
    // ("linear_trav", "ABSMOVE"), otherwise rapid ones.
    bool FeedMove = false;
    // The program line of the last linear block (the link window's line
    // field).
    int ShownLine = 0;
    // The program the run was started with names the header and the file;
    // a called program switching the open dialog's file changes neither.
    std::string Title = "Untitled";
    std::string OutputFolder;
    // The file the last run wrote.
    std::string OutputPath;
};

// The second editor as the run writes it: emptied, then a line at a time.
class PostTextTarget {
public:
    virtual ~PostTextTarget() = default;
    virtual void Clear() = 0;
    virtual void AppendLine(const std::string& line) = 0;
    virtual std::vector<std::string> Lines() const = 0;
};

// A text target over a list of lines (tests and headless runs).
class PostTextLines final : public PostTextTarget {
public:
    void Clear() override { lines_.clear(); }
    void AppendLine(const std::string& line) override { lines_.push_back(line); }
    std::vector<std::string> Lines() const override { return lines_; }

private:
    std::vector<std::string> lines_;
};

// The run's neighbours outside the consumer: the mode buttons, the shared
// cycle start, the editors, the timers, the date and the tool pictures.
class PostRunHost {
public:
    virtual ~PostRunHost() = default;
    virtual void AutoButtonClick() = 0;
    // The control panels' shared cycle start; it skips its mode check while
    // the PostProcess switch is on.
    virtual void CycleStartClick() = 0;
    virtual void EditButtonClick() = 0;
    virtual void ApplyMachineMode() = 0;
    // The main editor becomes the active one.
    virtual void SelectMainEditor() = 0;
    // The MachineTimer on and the PostProcessTimer off.
    virtual void RestoreSimulationTimer() = 0;
    // The lathe runs the coded turning dialect's runner.
    virtual bool CodedTurningDialect() const = 0;
    // The simulation's switch of program files for the "CALLSUBPROGRAM" or
    // "RETURNTOMAINPROGRAM" at the head of the queue, so that a called file
    // is written out between the lines of the program that calls it.
    virtual void CallSubprogram() = 0;
    virtual void ReturnToMainProgram() = 0;
    // The date and time in the system's short format.
    virtual std::string DateTimeText() const = 0;
    // The path of a tool picture of this name in the machine kind's tool
    // folder, when the file is there.
    virtual std::optional<std::string> FindToolPicture(const std::string& fileName) const = 0;
    // The lesson bar's post-process level, with the answer field hidden.
    virtual void SelectPostProcessLevel() {}
};

struct PostProcessorParts {
    ConsumerQueue& Queue;
    interpreter::InterpreterState& State;
    // The settings' texts (billet, rapid rate), the tool table, the tool
    // library and the machine's values.
    shared::MachineTypeState& Machine;
    // The control, the machine kind, the units and the switches
    // (PostProcess, MachineLink, the open dialog's file and folder).
    interpreter::InterpreterHost& Host;
    // MachineMode and ProgramFileName.
    AppState& App;
    // The dwell of a bar pull, the step line and the offsets flag.
    SimulationState& Sim;
    // SingleBlock.
    const SimulationControls& Controls;
    const shared::MessageTable& Messages;
    const shared::NumberStyle& Numbers;
    const platform::Clock& Clock;
    // Messages, number reports and whether a program runs.
    interpreter::RunControl& Control;
    BlockRunners& Runners;
    // The read-outs, the tooling, the billet and the end of the run.
    SimulationHost& Out;
    PostRunHost& Run;
    PostTextTarget& Text;
    DesignWindowTrace& Design;
};

class PostProcessor {
public:

    explicit PostProcessor(const PostProcessorParts& parts);
    PostProcessor(const PostProcessor&) = delete;
    PostProcessor& operator=(const PostProcessor&) = delete;

    // The keyword-style start; from the design window's item a design
    // trace. False when the start was refused (its message shown).
    bool PostProcessbuttonClick(PostSender sender);
    // The Isel start, refused on a lathe.
    void IselConvertorClick();
    // Either text style from the main window.
    void StartPostProcess(PostStyle style);

    // The headers (or the trace's billet and tools).
    void WriteMillPostPrologue();
    void WriteTurnPostPrologue();

    // PostProcessTimerTimer. Never re-entered.
    void Tick();
    // Any end of a run, RESET too: a run that did not reach its end leaves
    // the switch off, or the next Cycle Start would post-process a run
    // that was meant to be drawn.
    void RunEnded();

    // Where the design trace's first move starts (cycle start sets it).
    void SetTraceLastPoint(const shared::Point3& at) { trace_.SetLastPoint(at); }
    const shared::Point3& TraceLastPoint() const { return trace_.LastPoint(); }

    PostProcessorState& State() { return s_; }
    const PostProcessorState& State() const { return s_; }

private:
    enum class TickEnd { Go, Stop };

    bool BeginRun();
    void StartRun();
    PostMachine Machine() const;
    bool Lathe() const { return p_.Host.TurningMode(); }
    bool Tracing() const { return s_.PostToDesignWindow; }
    bool WritesText() const { return !s_.PostToDesignWindow; }
    void Write(const std::string& line);
    DesignHeader MakeDesignHeader() const;
    std::vector<std::string> KeywordHeaderStart(const char* machineType, const char* projectExtension) const;

    TickEnd HandleHead();
    void RunBlock();
    void LinearBlock(bool rapid);
    void ArcBlock();
    TickEnd Drawbar();
    void LengthOffset(bool toolNumber);
    void DatumShift();
    void ToolChange();
    void Mcode();
    void Dwell();
    void Pause();
    void Threading();
    TickEnd StopAllMovement();
    void SaveOutput();
    void DropUnknownHead(const std::string& head);

    // The common fields of a traced move.
    DesignMoveFields MoveFields(int programLine) const;
    void Delete(std::size_t lines);
    std::string Head() const { return p_.Queue.Line(0); }
    float Number(const std::string& text);
    int Integer(const std::string& text);

    PostProcessorParts p_;
    PostProcessorState s_;
    services::DesignTrace trace_;
    bool ticking_ = false;
};

}  // namespace trunovo::app
