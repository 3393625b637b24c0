/*
 * Runs a program through the interpreter and turns the queued words into keyword lines, Isel
 * commands or a trace for the design window. A start routine sets the style flags, BeginRun
 * refuses or resets the run, a prologue is written and StartRun starts the cycle. From then on
 * each Tick empties the queue through HandleHead and then has RunBlock interpret the next block.
 * StopAllMovement closes the output, saves it unless it was traced, and returns the program to
 * edit mode. The handlers share s_, above all the last feed text and whether the moves are feed
 * moves.
 */
#include "app/commands/post_processor.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string_view>

#include "app/commands/post_output_file.h"
#include "interpreter/reader/command_words.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "services/programs/keyword_blocks.h"
#include "services/run/queue_word_effects.h"
#include "services/run/run_control_state.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_tests.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_table.h"

namespace trunovo::app {

using services::ApplyDatumUpdateWord;
using services::ApplyLengthOffsetWord;
using services::ArcBlockEnd;
using services::ArcMoveBlock;
using services::DesignHeader;
using services::DesignMoveFields;
using services::DesignPlane;
using services::DesignToolEntry;
using services::LinearMoveBlock;
using services::PostMachine;
using services::PullBar;
using services::ReadArcBlock;
using services::ReadLinearBlock;
using services::ShowChangedTool;
using services::kArcBlockLines;
using services::kLinearBlockLines;
using services::kModeEdit;

namespace {

namespace words = interpreter;

constexpr char kQuote = '"';
constexpr const char* kIselRule = ";************************************";

// The "MCODE" keywords written out; any other is passed over.

// The tool table's columns the output reads.
constexpr int kTypeNameColumn = 1;
constexpr int kDiameterColumn = 3;
constexpr int kLengthColumn = 5;
// A turning tool type named with "!" is an internal tool.
constexpr char kInternalToolMark = '!';


std::string Quoted(const std::string& text) { return kQuote + text + kQuote; }

// The value is widened to double before scaling, so the only rounding is the one to a whole unit.
std::string Thousandths(float value) {
    return std::to_string(shared::RoundHalfEven(static_cast<double>(value) * kIselUnitsPerMillimetre));
}

// The tool picture's name of a tool type: "STDRILL", in any letter case, is
// the slot drill's picture.
std::string ToolPictureName(std::string type) {
    // Only this copy is put in capitals. The type itself keeps its spelling, because it becomes
    // part of a picture's file name.
    std::string upper = type;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // MakeDesignHeader adds "1.bmp" to the result, so "StDrill" asks for "Slot Drill1.bmp". Lathe
    // types do not come through here and get ".bmp" alone.
    return upper == "STDRILL" ? "Slot Drill" : type;
}

}  // namespace

PostProcessor::PostProcessor(const PostProcessorParts& parts) : p_(parts), trace_(parts.Design) {}

// The lathe test comes first, so a turning machine counts as a lathe whatever its control is.
PostMachine PostProcessor::Machine() const {
    if (Lathe()) return PostMachine::Lathe;
    return p_.Host.Control().Is(shared::ControlType::CNCGravik) ? PostMachine::Punch : PostMachine::Mill;
}

void PostProcessor::Write(const std::string& line) { p_.Text.AppendLine(line); }

// --- starting a run -----------------------------------------------------------

void PostProcessor::StartPostProcess(PostStyle style) {
    if (style == PostStyle::Isel)
        IselConvertorClick();
    else
        PostProcessbuttonClick(PostSender::MainWindow);
}

bool PostProcessor::PostProcessbuttonClick(PostSender sender) {
    // Both flags are set before the prologue is written, since the prologue picks its format by
    // them.
    s_.IselOutput = false;
    s_.PostToDesignWindow = sender == PostSender::DesignWindowItem;
    if (!BeginRun()) return false;
    p_.Run.SelectPostProcessLevel();
    if (Lathe())
        WriteTurnPostPrologue();
    else
        WriteMillPostPrologue();
    // An import of the design window starts the run itself.
    // Sound behaviour: only a run the design window started is its import;
    // the design window's flag stays set after an export too, and a
    // post-process of the main window's own would then never start.
    if (!(Tracing() && p_.Design.ImportMode())) StartRun();
    // True means that the run was prepared, also when its start was left to the design window's
    // import.
    return true;
}

void PostProcessor::IselConvertorClick() {
    // Turning is refused before any flag or run state is touched.
    if (Lathe()) {
        p_.Control.ShowMessagePaused(p_.Messages.Text(kMsgPostNotForTurning));
        return;
    }
    s_.PostToDesignWindow = false;
    s_.IselOutput = true;
    if (!BeginRun()) return;
    WriteMillPostPrologue();
    StartRun();
}

bool PostProcessor::BeginRun() {
    if (p_.Host.Switches().MachineLink) {
        p_.Control.ShowMessagePaused(p_.Messages.Text(kMsgPostRefusedWhileLinked));
        return false;
    }
    // A second run cannot start inside a running one: its queue and its
    // timer belong to the run.
    if (p_.Control.ProgramRunning()) {
        p_.Control.ShowMessagePaused(p_.Messages.Text(kMsgPostRefusedWhileRunning));
        return false;
    }
    p_.Run.AutoButtonClick();
    p_.State.CurrentLine = 0;
    // Every run writes its first feed: a feed left by the run before must
    // not stand for this program's.
    s_.LastFeedText.clear();
    // Starts as a rapid. LinearBlock and ArcBlock change this flag only together with
    // LastFeedText, when a block's feed text differs from the remembered one.
    s_.FeedMove = false;
    s_.ShownLine = 0;
    const interpreter::HostSwitches& switches = p_.Host.Switches();
    // Title and folder are fixed at the start, so another file picked in the open dialog during
    // the run does not redirect what SaveOutput writes at its end.
    s_.Title = PostProgramTitle(switches.OpenProgramFile, p_.App.ProgramFileName);
    s_.OutputFolder = PostOutputFolder(switches.OpenProgramFile, switches.OpenDialogFolder);
    trace_.Reset();
    return true;
}

void PostProcessor::StartRun() {
    p_.Host.Switches().PostProcess = true;
    // Lines left over from earlier work must go before the cycle starts, or Tick would write them
    // as the first words of this program.
    Delete(p_.Queue.Count());
    p_.Run.CycleStartClick();
}

// --- headers ------------------------------------------------------------------

std::vector<std::string> PostProcessor::KeywordHeaderStart(const char* machineType,
                                                           const char* projectExtension) const {
    // The "repeat" line below opens a loop that StopAllMovement closes with "until last_pass", so
    // the two must stay paired. A title of "part" with ".FNC" gives project="part.FNC" and
    // progid="part".
    const std::string date = p_.Run.DateTimeText();
    return {"string machine_type(4)=" + Quoted(machineType),
            "real dwelltime",
            "project=" + Quoted(s_.Title + projectExtension),
            "date=" + Quoted(date),
            "progid=" + Quoted(s_.Title),
            "repeat",
            p_.Host.MetricUnits() ? "metric=true" : "metric=false"};
}

DesignHeader PostProcessor::MakeDesignHeader() const {
    const shared::MachineSettings& settings = p_.Machine.Settings;
    const shared::ToolTable& tools = p_.Machine.Tools;
    DesignHeader h;
    h.Machine = Machine();
    // The design window gets the billet's sizes as numbers, whereas the text prologues write the
    // settings' own texts.
    h.Length = settings.EditBilletLength.Number();
    h.Width = settings.EditBilletWidth.Number();
    h.Depth = settings.EditBilletDepth.Number();
    h.Shift = {settings.EditBilletX.Number(), settings.EditBilletY.Number(),
               settings.EditBilletZ.Number()};
    h.MaterialPicture = settings.BilletImageFile;
    h.BilletLayer = p_.Messages.Text(kMsgPostBilletLayer);
    for (const std::string& entry : p_.Machine.ToolLibraryList) {
        DesignToolEntry tool;
        // A library entry is text whose first integer is the tool's row in the tool table. Type,
        // picture and sizes are all looked up through that row.
        tool.Row = shared::ParseFirstInteger(entry);
        const std::string type = tools.Cell(tool.Row, kTypeNameColumn);
        // The mark counts on a lathe only; a milling or punch type with "!" in its name is not an
        // internal tool.
        tool.Internal = h.Machine == PostMachine::Lathe && type.find(kInternalToolMark) != std::string::npos;
        // A picture that is not there leaves its tool out of the drawing.
        tool.Picture = h.Machine == PostMachine::Lathe ? p_.Run.FindToolPicture(type + ".bmp")
                                                       : p_.Run.FindToolPicture(ToolPictureName(type) + "1.bmp");
        tool.Column2 = tools.Number(tool.Row, 2);
        tool.Column3 = tools.Number(tool.Row, 3);
        tool.Column4 = tools.Number(tool.Row, 4);
        h.Tools.push_back(tool);
    }
    return h;
}

void PostProcessor::WriteMillPostPrologue() {
    if (Tracing()) {
        trace_.Header(MakeDesignHeader());
        return;
    }
    const shared::MachineSettings& settings = p_.Machine.Settings;
    const std::string date = p_.Run.DateTimeText();
    // A traced run has returned by now, so it leaves the text of an earlier run as it was.
    p_.Text.Clear();
    if (s_.IselOutput) {
        Write("IMF_PBL_V1.0");
        Write(kIselRule);
        Write("; Veraru 3 - " + date + " / Isel Remote-NCP Output");
        Write("; " + s_.Title + " created " + date);
        Write("; Workpiece dimensions:" + settings.EditBilletLength + " x " + settings.EditBilletWidth + " x " +
              settings.EditBilletDepth + " mm");
        Write(kIselRule);
        // The rapid rate is scaled by the same factor as the VEL lines of LinearBlock, so both
        // velocities are in one unit.
        Write("FASTVEL " + std::to_string(shared::RoundHalfEven(static_cast<double>(p_.Machine.Values.RapidRate) *
                                                                kIselVelocityFactor)));
        return;
    }
    for (const std::string& line : KeywordHeaderStart("MILL", ".FNC")) Write(line);
    Write("real x_dimension=" + settings.EditBilletLength);
    Write("real y_dimension=" + settings.EditBilletWidth);
    Write("real z_dimension=" + settings.EditBilletDepth);
    Write("real x_datum=" + settings.EditBilletX);
    Write("real y_datum=" + settings.EditBilletY);
    Write("real z_datum=" + settings.EditBilletZ);
    Write("prologue");
    Write("no_of_tools=" + std::to_string(p_.Machine.ToolLibraryList.size()));
    // Inspection mode leaves out the definitions only; the tool count and the closing line are
    // written in either case.
    if (!p_.Design.InspectionMode()) {
        for (const std::string& entry : p_.Machine.ToolLibraryList) {
            const int row = shared::ParseFirstInteger(entry);
            Write("tool=" + std::to_string(row));
            Write("tool_diam=" + p_.Machine.Tools.Cell(row, kDiameterColumn));
            Write("tool_length=" + p_.Machine.Tools.Cell(row, kLengthColumn));
            Write("define_tool");
        }
    }
    Write("tools_defined");
}

void PostProcessor::WriteTurnPostPrologue() {
    if (Tracing()) {
        trace_.Header(MakeDesignHeader());
        return;
    }
    const shared::MachineSettings& settings = p_.Machine.Settings;
    p_.Text.Clear();
    for (const std::string& line : KeywordHeaderStart("TURN", ".FNL")) Write(line);
    // The billet's width is the turned diameter.
    Write("real x_dimension=" + settings.EditBilletWidth);
    // Length runs along Z on a lathe and there is no y line: a bar 50 across and 120 long gives
    // x_dimension=50 and z_dimension=120.
    Write("real z_dimension=" + settings.EditBilletLength);
    Write("real x_datum=" + settings.EditBilletX);
    Write("real z_datum=" + settings.EditBilletZ);
    Write("prologue");
    Write("no_of_tools=" + std::to_string(p_.Machine.ToolLibraryList.size()));
    for (const std::string& entry : p_.Machine.ToolLibraryList) {
        // A turning tool has the same number for its row and its offset, here and again in
        // ToolChange.
        const std::string row = std::to_string(shared::ParseFirstInteger(entry));
        Write("tool=" + row);
        Write("tool_offset_id=" + row);
        Write("define_tool");
    }
    Write("tools_defined");
}

// --- the tick -----------------------------------------------------------------

void PostProcessor::Tick() {
    // A message box raised from here stops the timers, but a box of another
    // window may still let a tick through.
    if (ticking_) return;
    // Set before any word is handled, because a handler may show a message box and a tick arriving
    // meanwhile must not take lines from the same queue.
    ticking_ = true;
    TickEnd end = TickEnd::Go;
    while (end == TickEnd::Go && p_.Queue.Count() != 0) {
        // The count is kept so that a handler which removed nothing can be noticed below.
        const std::size_t before = p_.Queue.Count();
        end = HandleHead();
        // Every word takes at least its own line, so the loop always ends
        // (a word that took nothing would hold the window).
        if (end == TickEnd::Go && p_.Queue.Count() >= before) Delete(1);
    }
    // The next block is interpreted only when the queue has run dry and no handler ended the tick.
    // The words it queues wait for the next tick, so a tick covers one block at most.
    if (end == TickEnd::Go && p_.Queue.Count() == 0 && !p_.State.StopAllQueued) RunBlock();
    ticking_ = false;
}

// Only takes back the switch set by StartRun; closing lines and saving belong to StopAllMovement.
void PostProcessor::RunEnded() { p_.Host.Switches().PostProcess = false; }

// Milling and punching share one interpreter. A lathe uses the coded one only when its dialect is
// coded, and SimTurnMoves otherwise.
void PostProcessor::RunBlock() {
    if (!Lathe())
        p_.Runners.InterpretMillBlock();
    else if (p_.Run.CodedTurningDialect())
        p_.Runners.InterpretTurnBlock();
    else
        p_.Runners.SimTurnMoves();
}

PostProcessor::TickEnd PostProcessor::HandleHead() {
    interpreter::InterpreterState& s = p_.State;
    if (p_.Queue.Step(0)) {
        // Steps are not queued while the switch is on; one left from a jog
        // is nothing to write.
        DropUnknownHead(Head());
        return TickEnd::Go;
    }
    const std::string head = Head();
    // Pause, call and return are looked for inside the line, since the line can carry more than
    // the word, as Pause shows. The other words must match the whole line. The order of the tests
    // therefore matters: a line that contains the pause text is a pause, whatever else it holds.
    if (shared::Contains(head, words::kPauseProgram.Text)) {
        Pause();
    } else if (head == words::kFeedLinear.Text || head == words::kFastLinear.Text) {
        LinearBlock(head == words::kFastLinear.Text);
    } else if (head == words::kArc) {
        ArcBlock();
    } else if (shared::Contains(head, words::kCallSubprogram.Text)) {
        p_.Run.CallSubprogram();
    } else if (shared::Contains(head, words::kReturnToMainProgram.Text)) {
        p_.Run.ReturnToMainProgram();
    } else if (head == words::kPgmCall.Text || head == words::kEndOfSub.Text || head == words::kFastTraverse) {
        Delete(1);
    } else if (head == words::kStopAllMovement.Text) {
        return StopAllMovement();
    } else if (head == words::kDatumXUpdate.Text || head == words::kDatumYUpdate.Text) {
        ApplyDatumUpdateWord(s, head == words::kDatumXUpdate.Text, Number(p_.Queue.Line(1)));
        // The X word's length serves for Y as well, so the two words must keep the same number of
        // lines.
        Delete(words::LinesOf(words::kDatumXUpdate));
    } else if (head == words::kDrawbarActive.Text) {
        return Drawbar();
    } else if (head == words::kFeedChange.Text) {
        // The post-processor writes the programmed feed, whatever the
        // machine's rapid rate.
        Delete(1);
        // With the word removed, its value is now the head. LastFeedText is left alone, so this
        // word writes no feed; the next move decides that by its own feed text.
        s.FeedRate = Number(Head());
        p_.Out.ShowFeedRate(s.FeedRate);
        Delete(1);
    } else if (head == words::kMaxSpindleSpeed.Text) {
        p_.Machine.Values.MaxSpindleSpeed = Integer(p_.Queue.Line(1));
        Delete(words::LinesOf(words::kMaxSpindleSpeed));
    } else if (head == words::kNewSpindleSpeed.Text) {
        const int speed = Integer(p_.Queue.Line(1));
        // Under constant surface speed the word is still taken off the queue, but its speed is not
        // used.
        if (!s.ConstantSurfaceSpeedOn) {
            s.SpindleSpeed = speed;
            p_.Out.ShowSpindleSpeed(s.SpindleSpeed);
        }
        Delete(words::LinesOf(words::kNewSpindleSpeed));
    } else if (head == words::kCssOn.Text || head == words::kCssOff.Text) {
        s.ConstantSurfaceSpeedOn = head == words::kCssOn.Text ? 1 : 0;
        Delete(1);
    } else if (head == words::kMcode.Text) {
        Mcode();
    } else if (head == words::kDwell.Text) {
        Dwell();
    } else if (head == words::kToolDiamOffset.Text) {
        Delete(words::LinesOf(words::kToolDiamOffset));
    } else if (head == words::kZLengthOffset.Text || head == words::kToolNumber.Text) {
        LengthOffset(head == words::kToolNumber.Text);
    } else if (head == words::kDatumShift.Text) {
        DatumShift();
    } else if (head == words::kToolChange.Text) {
        ToolChange();
    } else if (head == words::kEndOfThreading.Text) {
        s.ThreadCycleActive = 0;
        Delete(1);
    } else if (head == words::kThreading.Text) {
        Threading();
    } else {
        DropUnknownHead(head);
    }
    return TickEnd::Go;
}

// Callers update FeedRate first, because the fields are read from the interpreter's state as it
// stands at the call.
DesignMoveFields PostProcessor::MoveFields(int programLine) const {
    const interpreter::InterpreterState& s = p_.State;
    DesignMoveFields fields;
    fields.ProgramLine = programLine;
    fields.Tool = s.CurrentToolRow;
    fields.Feed = s.FeedRate;
    if (s.FeedPerRevolution) {
        const float rapid = p_.Machine.Settings.EditMaxFastTraverse.Number();
        // Feed per revolution becomes feed per minute, held to the rapid rate: 800 rev/min at 0.25
        // gives 200, or 150 when the rapid rate is 150.
        fields.Feed = std::min(static_cast<float>(s.SpindleSpeed) * s.FeedRate, rapid);
    }
    fields.Spindle = std::to_string(s.SpindleSpeed);
    return fields;
}

void PostProcessor::LinearBlock(bool rapid) {
    const LinearMoveBlock block = ReadLinearBlock(p_.Queue, p_.Control);
    const std::string& x = block.X;
    const std::string& y = block.Y;
    const std::string& z = block.Z;
    const std::string& feed = block.Feed;
    const int programLine = block.ProgramLine;
    bool writeFeed = false;
    // Feeds are compared as text, so "100" and "100.0" count as a change. A rapid stores the rapid
    // rate's text: after a feed of 200 and a rapid at 5000, a move at 200 differs again and its
    // feed is written once more.
    if (feed != s_.LastFeedText) {
        if (rapid) {
            s_.LastFeedText = p_.Machine.Settings.EditMaxFastTraverse;
            s_.FeedMove = false;
        } else {
            s_.LastFeedText = feed;
            p_.State.FeedRate = Number(feed);
            s_.FeedMove = true;
            writeFeed = true;
        }
    }
    const shared::Point3 target{block.XValue, block.YValue, block.ZValue};
    // The trace is told before the block leaves the queue and after FeedRate has been set, so the
    // drawn move carries its own feed.
    if (Tracing()) trace_.LinearMove(Machine(), rapid, target, MoveFields(programLine));
    Delete(kLinearBlockLines);
    // Threading reports this line as its own, and Pause falls back on it when its word carries no
    // number.
    s_.ShownLine = programLine;
    if (WritesText() && s_.IselOutput) {
        // The velocity is a line of its own and has to stand before the move it applies to.
        if (writeFeed)
            Write("VEL " + std::to_string(shared::RoundHalfEven(static_cast<double>(p_.State.FeedRate) *
                                                                kIselVelocityFactor)));
        Write(std::string(s_.FeedMove ? "ABSMOVE X" : "FASTABS X") + Thousandths(target.X) + " Y" +
              Thousandths(target.Y) + " Z" + Thousandths(target.Z));
    } else if (WritesText()) {
        // The keyword style passes on the block's own texts; only the Isel style converts the
        // values to whole units.
        Write("x=" + x);
        if (!Lathe()) Write("y=" + y);
        Write("z=" + z);
        if (writeFeed) Write("feed=" + s_.LastFeedText);
        // The kind of travel follows FeedMove, the state set at the last change of feed text, and
        // not the block's word.
        Write(s_.FeedMove ? "linear_trav" : "fast_trav");
    }
    // Single block stops after each move, once its output has been written.
    if (p_.Controls.SingleBlock) p_.Out.StopAllControlPanels(p_.State.CurrentLine - 1);
}

void PostProcessor::ArcBlock() {
    // "ARC", "FEED" or "FAST", the plane word, then start angle, end angle,
    // the centre's two values, feed, program line, the axis across the
    // plane and the radius.
    const ArcMoveBlock block = ReadArcBlock(p_.Queue, p_.Control);
    const bool feedArc = block.FeedArc;
    const std::string& plane = block.PlaneLine;
    const float start = block.StartAngle, end = block.EndAngle;
    const std::string& centre1 = block.Centre1;
    const std::string& centre2 = block.Centre2;
    const std::string& feed = block.Feed;
    const int programLine = block.ProgramLine;
    const float radius = block.Radius;
    const shared::Point2 centre{block.Centre1Value, block.Centre2Value};

    bool writeFeed = false;
    // The same rule as in LinearBlock, with the same remembered text, so an arc at the feed of the
    // line before it writes no feed.
    if (feed != s_.LastFeedText) {
        if (feedArc) {
            s_.LastFeedText = feed;
            p_.State.FeedRate = Number(feed);
            s_.FeedMove = true;
            writeFeed = true;
        } else {
            s_.LastFeedText = p_.Machine.Settings.EditMaxFastTraverse;
            s_.FeedMove = false;
        }
    }
    const bool clockwise = plane.ends_with(words::kClockwise);
    // The angles give only the size of the sweep, and the plane word gives its sign. From 0 to
    // 1.5708 radians clockwise the sweep is -1.5708, written below as an angle of -90 degrees.
    double sweep = std::fabs(static_cast<double>(end) - static_cast<double>(start));
    if (clockwise) sweep = -sweep;

    const shared::Point3 endPoint = ArcBlockEnd(block, Lathe());
    if (Tracing()) {
        // XY stands unless the plane word says otherwise; on a lathe the drawing is in ZX whatever
        // the word says.
        DesignPlane drawingPlane = DesignPlane::XY;
        if (plane.starts_with(words::kPlaneZX) || Lathe())
            drawingPlane = DesignPlane::ZX;
        else if (plane.starts_with(words::kPlaneYZ))
            drawingPlane = DesignPlane::YZ;
        trace_.Arc(drawingPlane, clockwise, centre, radius, endPoint, MoveFields(programLine));
    }
    Delete(kArcBlockLines);

    if (WritesText() && s_.IselOutput) {
        // Only arcs in the XY plane have an Isel form, and they take the
        // velocity of the moves before them.
        if (plane.starts_with(words::kPlaneXY)) {
            Write(std::string(clockwise ? "CWABS I" : "CCWABS I") + Thousandths(centre.X) + " J" +
                  Thousandths(centre.Y) + " X" + Thousandths(endPoint.X) + " Y" + Thousandths(endPoint.Y));
        }
    } else if (WritesText()) {
        Write("cx=" + centre1);
        // The second centre value belongs to Z on a lathe and to Y elsewhere.
        Write((Lathe() ? "cz=" : "cy=") + centre2);
        Write("angle=" + p_.Numbers.Aligned(sweep / std::numbers::pi * 180.0));
        if (writeFeed) Write("feed=" + s_.LastFeedText);
        Write("circ_trav");
    }
    if (p_.Controls.SingleBlock) p_.Out.StopAllControlPanels(p_.State.CurrentLine - 1);
}

// A bar pull: the billet grows by the pulled length and the run waits for
// the bar as the simulation does.
PostProcessor::TickEnd PostProcessor::Drawbar() {
    p_.State.CallReturnPending = 0;
    Delete(1);
    // The word is gone, so the head is now the pulled length; it stays in the queue until the
    // drawing below is done.
    PullBar(p_.Machine.Settings, p_.Numbers, Number(Head()), p_.State, p_.Sim, p_.Clock.MonotonicMs());
    // The billet is rebuilt only after PullBar has changed the settings, since it is built from
    // them.
    p_.Out.NewBillet1Click();
    if (Lathe()) p_.Out.RedrawTurningView();
    p_.Out.RepaintMainWindow();
    Delete(1);
    // Ending the tick here leaves the words behind the pull in the queue and keeps RunBlock from
    // being called in this tick.
    return TickEnd::Stop;
}

void PostProcessor::LengthOffset(bool toolNumber) {
    ApplyLengthOffsetWord(p_.State, p_.Machine.Settings, Integer(p_.Queue.Line(1)), toolNumber);
    // One length is used for both words, so the length-offset word and the tool-number word must
    // take the same number of lines.
    Delete(words::LinesOf(words::kToolNumber));
    p_.Sim.ToolOffsetChanged = true;
}

// The interpreter keeps its own position; only the shown tool goes to the
// shifted datum.
void PostProcessor::DatumShift() {
    interpreter::InterpreterState& s = p_.State;
    // The word is followed by X, Y and the program line, in that order. All three are read before
    // the word is deleted.
    p_.Sim.StepLine = Integer(p_.Queue.Line(3));
    const float x = Number(p_.Queue.Line(1));
    const float y = Number(p_.Queue.Line(2));
    s.DatumShift.X = s.PunchDatumShift.X = x;
    s.DatumShift.Y = s.PunchDatumShift.Y = y;
    // A datum shift has no Z value, so the tool keeps its height.
    p_.Out.ShowNewMove({x, y, s.ToolPosition.Z});
    Delete(words::LinesOf(words::kDatumShift));
    s.DatumUpdatePending = 0;
}

void PostProcessor::ToolChange() {
    interpreter::InterpreterState& s = p_.State;
    Delete(words::LinesOf(words::kToolChange));
    s.ToolChangePending = 0;
    p_.Sim.ToolOffsetChanged = true;
    // The row comes from the interpreter's state and not from the word's lines, so it must be
    // current before this word is reached.
    const int row = s.CurrentToolRow;
    const std::string rowText = std::to_string(row);
    p_.Out.LibraryIndex();
    p_.Out.ShowToolLine(p_.Messages.Text(kMsgPostCurrentTool) + " " + rowText);
    if (Tracing()) {
        trace_.ToolChange(row);
    } else if (Lathe()) {
        if (!s_.IselOutput) {
            Write("tool=" + rowText);
            Write("tool_offset_id=" + rowText);
            Write("change_tool");
        }
    } else if (s_.IselOutput) {
        // Isel output names the tool by number alone, while the keyword style repeats its diameter
        // and length at each change.
        Write("GETTOOL " + rowText);
    } else {
        Write("tool=" + rowText);
        Write("tool_diam=" + p_.Machine.Tools.Cell(row, kDiameterColumn));
        Write("tool_length=" + p_.Machine.Tools.Cell(row, kLengthColumn));
        Write("change_tool");
    }
    // The tool on the screen is changed in every style, traced runs included.
    ShowChangedTool(p_.Out, Lathe());
}

void PostProcessor::Mcode() {
    // Copied before the delete below, which takes this line away.
    const std::string keyword = p_.Queue.Line(1);
    Delete(words::LinesOf(words::kMcode));
    // Without text output the word is used up and leaves no trace.
    if (!WritesText()) return;
    // The speed is the one in force now, so a new speed has to be queued ahead of the word that
    // turns the spindle on.
    const std::string speed = std::to_string(p_.State.SpindleSpeed);
    if (keyword == words::kSpindleOnKeyword) {
        if (s_.IselOutput) {
            Write("SPINDLE CW RPM" + speed + " TIME1000");
        } else {
            Write("spindle=" + speed);
            Write("change_spindle");
        }
    } else if (keyword == words::kSpindleOffKeyword) {
        if (s_.IselOutput) {
            Write("SPINDLE CW RPM0");
        } else {
            Write("spindle=0");
            Write("change_spindle");
        }
    } else if ((keyword == words::kCoolantOnKeyword || keyword == words::kCoolantOffKeyword) && !s_.IselOutput) {
        Write(keyword == words::kCoolantOnKeyword ? "open=true" : "open=false");
        Write("op_coolant");
    }
}

void PostProcessor::Dwell() {
    const std::string seconds = p_.Queue.Line(1);
    // Isel waits in milliseconds and the keyword style in seconds: a dwell of 1.5 becomes "WAIT
    // 1500" or "dwelltime=1.5".
    if (WritesText() && s_.IselOutput)
        Write("WAIT " + std::to_string(shared::RoundHalfEven(static_cast<double>(Number(seconds)) * 1000.0)));
    else if (WritesText())
        Write("dwelltime=" + seconds);
    Delete(words::LinesOf(words::kDwell));
}

void PostProcessor::Pause() {
    if (Tracing()) {
        // The program line follows the word's "L".
        const std::string head = Head();
        // HandleHead comes here only when the head contains the word, so the search finds it and
        // the number is read from just behind it.
        const std::size_t at = head.find(words::kPauseProgram.Text) + words::kPauseProgram.Text.size();
        const shared::LeadingNumber line = shared::ParseLeadingNumber(std::string_view(head).substr(at), false);
        trace_.Pause(Machine(), MoveFields(line.Length != 0 ? shared::RoundHalfEven(line.Value) : s_.ShownLine));
    }
    // A pause writes a line in the Isel style only; keyword output carries none.
    if (WritesText() && s_.IselOutput) Write("HALT");
    Delete(1);
}

void PostProcessor::Threading() {
    // A thread reaches the design window only. Text output gets no line for it, but the word and
    // its values are removed either way.
    if (Tracing()) {
        const float direction = Number(p_.Queue.Line(1));
        const float x = Number(p_.Queue.Line(2));
        const float z = Number(p_.Queue.Line(4));
        const float pitch = Number(p_.Queue.Line(5));
        trace_.Threading(x, z, direction, pitch, MoveFields(s_.ShownLine));
    }
    Delete(words::LinesOf(words::kThreading));
}

PostProcessor::TickEnd PostProcessor::StopAllMovement() {
    interpreter::InterpreterState& s = p_.State;
    s.RunStatusText = p_.Messages.Text(kMsgPostEndOfProgram);
    Delete(1);
    if (p_.Queue.Count() != 0 && Head() == words::kRewindTape) s.CurrentLine = 0;
    Delete(1);
    // The closing lines must be in the text before SaveOutput is called below.
    if (WritesText()) {
        Write(s_.IselOutput ? "WPCLEAR" : "epilogue");
        Write(s_.IselOutput ? "PROGEND" : "until last_pass");
    }
    s.CurrentToolRow = 1;
    p_.Out.FinishRun();
    if (Tracing())
        trace_.End();
    else
        SaveOutput();
    p_.Host.Switches().PostProcess = false;
    p_.Run.RestoreSimulationTimer();
    p_.App.MachineMode = kModeEdit;
    p_.Run.EditButtonClick();
    p_.Run.SelectMainEditor();
    // Set a second time so that ApplyMachineMode finds row 1 whatever the editor calls above have
    // done.
    s.CurrentToolRow = 1;
    p_.Run.ApplyMachineMode();
    // Stop matters here: with the queue empty, Go would make Tick interpret another block after
    // the end of the program.
    return TickEnd::Stop;
}

void PostProcessor::SaveOutput() {
    // Isel is tested first; the machine kind decides only between the two keyword extensions.
    const char* extension = s_.IselOutput ? kIselExtension : Lathe() ? kTurnKeywordExtension : kMillKeywordExtension;
    s_.OutputPath = PostOutputPath(s_.OutputFolder, s_.Title, extension);
    // An older file of the name is replaced without a question.
    if (!platform::WriteTextLines(platform::RealPath(s_.OutputPath), p_.Text.Lines()))
        p_.Control.ShowMessagePaused(p_.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + s_.OutputPath);
}

void PostProcessor::DropUnknownHead(const std::string& head) {
    // A known word the post-processor has no use for goes with its value
    // lines; anything else alone.
    const std::optional<words::CommandWord> word = words::FindCommandWord(head);
    // The value lines have to go with their word, or the next pass would take a bare number for a
    // command.
    const std::size_t lines = word ? words::LinesOf(*word) : 1;
    p_.Out.WriteDebugLog("Post-processor: dropped the queue line", head);
    Delete(lines);
}

// --- helpers ------------------------------------------------------------------

void PostProcessor::Delete(std::size_t lines) {
    // The count is tested on each pass, so asking for more lines than are left just empties the
    // queue. StopAllMovement relies on this, as does a word that is cut short.
    for (std::size_t i = 0; i < lines && p_.Queue.Count() != 0; ++i) p_.Queue.DeleteHead();
}

float PostProcessor::Number(const std::string& text) { return shared::TextToFloat(text, p_.Control); }

// Integers pass through a float, so whole numbers are exact only up to 16777216. A half goes to
// the even neighbour: "12.5" gives 12 and "13.5" gives 14.
int PostProcessor::Integer(const std::string& text) { return shared::RoundHalfEven(Number(text)); }

}  // namespace trunovo::app
