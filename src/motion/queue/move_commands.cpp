// The motion steps' entry into the queue: AddMoveCommand with its side
// effects, the capture of steps, and the keyword blocks of the machine link
// and the post-processor.
#include <algorithm>

#include "interpreter/moves/contour_capture.h"
#include "interpreter/reader/command_words.h"
#include "motion/queue/motion_steps.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::motion {

using namespace interpreter;

namespace {
constexpr int kAutomaticToolChanger = 0;  // the settings' first tool-change option
// Radians to a millionth: a ten-thousandth of a degree.
constexpr int kLinkAngleDecimals = 6;
}  // namespace

MotionSteps::MotionSteps(const MotionParts& parts)
    : queue_(parts.Queue),
      state_(parts.State),
      host_(parts.Host),
      programLines_(parts.ProgramLines),
      graphics_(parts.Graphics),
      culling_(parts.Culling),
      run_(parts.Run),
      drawing_(parts.Drawing),
      inspection_(parts.Inspection),
      commands_([this](const std::string& line) { AddMoveCommand(line); }, parts.Queue.Numbers()) {
    ResetLinkBookkeeping();
}

void MotionSteps::ResetLinkBookkeeping() {
    lastFeedSent_ = interpreter::StartFeed(host_.MetricUnits());
    rapidBlockSent_ = false;
}

bool MotionSteps::Punch() const { return host_.Control().Is(shared::ControlType::CNCGravik); }

bool MotionSteps::KeywordBlocks() const {
    const interpreter::HostSwitches& switches = host_.Switches();
    return (switches.MachineLink || switches.PostProcess) && !state_.ContourCaptureMode;
}

bool MotionSteps::InspectionImportRun() const {
    return state_.GeometryCaptureMode && !Punch() && inspection_.VeskarActive();
}

bool MotionSteps::DrawAtOnce() const { return !run_.ProgramRunning() && run_.MachineMode() == kMachineModeManual; }

bool MotionSteps::LatheCycleActive() const {
    const auto& flags = state_.StockRemovalState;
    return std::any_of(flags.begin(), flags.end(), [](std::uint8_t flag) { return flag != 0; });
}

int MotionSteps::MoveLine() const { return LatheCycleActive() ? state_.CycleLine : state_.CurrentLine; }

void MotionSteps::AddMoveCommand(const std::string& text) {
    interpreter::InterpreterState& s = state_;
    if (text == kStopAllMovement.Text) s.StopAllQueued = 1;
    if (text.find(kToolChange.Text) != std::string::npos) {
        s.ToolChangePending = 1;
        const bool mill = !Lathe() && !Punch();
        if (host_.Switches().MachineLink && mill && host_.Settings().ToolChangeOptions1 == kAutomaticToolChanger)
            MoveToToolChange();
    }
    if (s.ContourCaptureMode) {
        // Only step entries are captured; a text line is never taken for a
        // step, even when it holds "*" or "!" (a lesson text, a path).
        s.RapidMove = 0;
        return;
    }
    queue_.AppendText(text);
}

void MotionSteps::MoveToToolChange() {
    interpreter::InterpreterState& s = state_;
    const shared::MachineSettings& settings = host_.Settings();
    s.RapidMove = 1;
    s.ToolPosition.Z = settings.ToolChangeOnZ.Number();
    LinearMove(true, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
    s.ToolPosition.Y = settings.ToolChangeOnY.Number();
    s.ToolPosition.X = settings.ToolChangeOnX.Number();
    LinearMove(true, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
    // The changer took the tool where no block of the program put it. The
    // next block starts from here: an axis it names with the value the
    // program gave last has to move back, not be taken as staying put.
    s.BlockStartPoint = s.PreviousPosition = s.ToolPosition;
}

StepEntry MotionSteps::MakeStep(bool boundary, const shared::Point3& at, int line) const {
    StepEntry step;
    step.Rapid = state_.RapidMove != 0;
    step.Boundary = boundary;
    step.X = at.X;
    step.Y = at.Y;
    step.Z = at.Z;
    step.Line = line;
    step.Thread = state_.ThreadMoveActive != 0;
    step.Feed = step.Thread ? state_.ThreadLead : state_.FeedRate;
    return step;
}

void MotionSteps::AddStep(const StepEntry& step) {
    if (state_.ContourCaptureMode) {
        // The capture keeps step lines as text in ProfileList, read back by
        // the lathe cycles; the text is the one the queue would have held.
        const StepEntry kept = queue_.Quantised(step);
        interpreter::CaptureContourLine(state_, StepText(kept, queue_.Numbers(), queue_.RawFeedText(kept.RawFeed)));
        return;
    }
    queue_.AppendStep(step);
}

void MotionSteps::WriteLinearBlock(const shared::Point3& target) {
    interpreter::InterpreterState& s = state_;
    if (s.RapidMove) {
        AddMoveCommand(std::string(kFastTraverse));
        AddMoveCommand(std::string(kFastLinear.Text));
        rapidBlockSent_ = true;
    } else {
        if (rapidBlockSent_ || s.FeedRate != lastFeedSent_) commands_.AddFeedChange(s.FeedRate);
        AddMoveCommand(std::string(kFeedLinear.Text));
        rapidBlockSent_ = false;
        lastFeedSent_ = s.FeedRate;
    }
    EmitLinearValues(s.CurrentLine, target.X, target.Y, target.Z, s.FeedRate);
}

void MotionSteps::EmitLinearValues(int line, float x, float y, float z, float feed) {
    const shared::NumberStyle& numbers = queue_.Numbers();
    AddMoveCommand(numbers.Aligned(x));
    AddMoveCommand(numbers.Aligned(y));
    AddMoveCommand(numbers.Aligned(z));
    AddMoveCommand(state_.RapidMove ? host_.Settings().EditMaxFastTraverse.Text() : numbers.Aligned(feed));
    AddMoveCommand(std::to_string(LatheCycleActive() ? state_.CycleLine : line));
}

void MotionSteps::EmitArcValues(int line, float startAngle, float endAngle, float centreA, float centreB, float feed,
                                float acrossEnd, float radius) {
    const shared::NumberStyle& numbers = queue_.Numbers();
    // The machine link turns the angles into the controller's arc: in
    // radians with the program's three decimals a quarter circle came out
    // as 90.012 degrees, and the arc ended off its programmed end point.
    const interpreter::HostSwitches& switches = host_.Switches();
    const bool link = switches.MachineLink && !switches.PostProcess;
    const shared::NumberStyle angles{link ? kLinkAngleDecimals : numbers.DecimalPlaces};
    AddMoveCommand(angles.Aligned(startAngle));
    AddMoveCommand(angles.Aligned(endAngle));
    AddMoveCommand(numbers.Aligned(centreA));
    AddMoveCommand(numbers.Aligned(centreB));
    AddMoveCommand(state_.RapidMove ? host_.Settings().EditMaxFastTraverse.Text() : numbers.Aligned(feed));
    AddMoveCommand(std::to_string(LatheCycleActive() ? state_.CycleLine : line));
    AddMoveCommand(numbers.Aligned(acrossEnd));
    AddMoveCommand(numbers.Aligned(radius));
}

void MotionSteps::WriteMorrelLine(bool clockwise, float radius) {
    const interpreter::InterpreterState& s = state_;
    AddMoveCommand(std::string(kMorrelMachineMove.Text));
    AddMoveCommand(MorrelMoveText(clockwise, s.ToolPosition.X, s.ToolPosition.Y, s.ArcCentre.X, s.ArcCentre.Y, radius,
                                  s.FeedRate));
}

}  // namespace trunovo::motion
