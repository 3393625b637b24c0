#pragma once
// Everything the program interpreter keeps between blocks, in one record.
//
// The record derives from the coordinate state (which is the machine state
// a look-ahead saves and restores, plus the datums) and from the run values
// the end of a run resets, so the snapshot, tool placement and the end of a
// run all work on the interpreter's own fields. The remaining state is
// grouped by the part of the interpreter that owns it; every group is a
// base, so each field is reached by its own name (s.PolarMode,
// s.BlockCommands) wherever the dialect that sets it is decoded.
//
// Values are those at program start: zero, false or empty unless a default
// is written. Cycle start puts some of them back to their run start values
// (see the run driver and the Fanuc panels' cycle start).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "interpreter/cycles/cycle_passes.h"
#include "shared/geometry/coordinate_resolution.h"
#include "shared/geometry/geometry_types.h"
#include "shared/machine/machine_state.h"
#include "shared/run/finish_run.h"

namespace trunovo::interpreter {

using shared::Point2;
using shared::Point3;

// One move of a block as the look-ahead recorded it: the motion code
// ("G00" to "G03"), the end point and the arc centre in machine coordinates
// before the transforms, each value as the move's text line gives it back
// (RecordedMoveLine, 7 decimals), and whether the look-ahead ended
// compensation in its block. Kept as numbers: several are made and read
// for every block of a run.
struct RecordedMove {
    std::string Code;
    Point3 End;
    Point3 Centre;
    bool EndsCompensation = false;
};

// A point of the lathe's plane: X is a radius, Z axial.
struct PointXZ {
    float X = 0, Z = 0;
};

// --- The run control's flags that the interpreter reads and sets ---------
struct RunFlags {
    // "STOP ALL MOVEMENT" has been queued (or RESET ended the run): the
    // consumers ask for no further block; cleared at cycle start.
    std::uint8_t StopAllQueued = 0;
    // A program called by a Siemens L word runs in place of the main program.
    std::uint8_t CalledProgramRunning = 0;
    float RapidRate = 0;  // the settings' fast traverse, taken at cycle start
    // RESET ran during the current runner call: nothing more of that call
    // reaches the move queue, and the block is neither flushed nor passed.
    // Cleared at the start of every runner call and at cycle start.
    std::uint8_t RunAborted = 0;
    // The codes this run has said it does not act on (G20 on a mill, G41 on
    // a lathe): each is said once a run. Cleared at cycle start.
    std::vector<std::string> IgnoredCodesShown;
};

// --- Block runner ---------------------------------------------------------
// Siemens label lines, indexed 1 to LabelCount (entry 0 is unused).
struct LabelIndexTable {
    int LabelCount = 0;
    std::vector<int> LabelLines{0};
    std::vector<std::string> LabelTexts{std::string()};
};

struct RunnerState {
    // Command lines a decoder holds back until the block's motion is queued.
    std::vector<std::string> BlockCommands;
    std::uint8_t CallReturnPending = 0;
    std::uint8_t DatumUpdatePending = 0;
    std::uint8_t ProgramEndQueued = 0;
    LabelIndexTable LabelIndex;
    int ListWindowLines = 0;  // lines the main window's program list shows
    // The cycle the current block is still queuing a pass at a time; the
    // block is passed after its last pass.
    PendingCycle CycleInProgress;
};

// --- Punch pattern repeat and jump-back (set by the punch decoder, advanced
// by the runner) ----------------------------------------------------------
struct PunchPatternState {
    std::uint8_t PunchPatternActive = 0;
    int PatternStartLine = 0, PatternEndLine = 0, PatternContinueLine = 0;
    std::uint8_t PatternXFirst = 0;
    int PatternRepeatIndex = 0;
    int PatternDValue = 0;
    int PatternXCount = 0, PatternYCount = 0;
    int PatternXCountReset = 0, PatternYCountReset = 0;
    int PatternXPitch = 0, PatternYPitch = 0;
    int PatternStepSign = 1;  // +1 or -1; reverses on every outer step
    Point2 PatternBase;       // the datum shift of the first pass (whole numbers)
    std::uint8_t JumpBackActive = 0;
    int JumpStartLine = 0, JumpEndLine = 0, JumpReturnLine = 0;
    // The machine label names a Euromac machine as punching is selected.
    std::uint8_t PunchEuromacDialect = 0;
};

// --- Coordinate transforms: results and the Siemens cycle frame ------------
struct TransformState {
    Point3 TransformResult;    // the last point transform's result
    Point3 TransformedCentre;  // the last centre transform's result
    Point3 PreviewPoint;       // cutter-compensation preview of a point
    Point3 PreviewCentre;      // ... and of an arc centre
    Point2 LocalPoint;         // the point last handed to TransformTarget in the cycle frame
    // While set, XY targets and centres turn about CycleCentre by CycleAngle
    // (degrees) instead of taking scale, mirror and the programmed rotation.
    std::uint8_t CycleLocalMode = 0;
    Point2 CycleCentre;
    float CycleAngle = 0;
};

// --- Fanuc mill family: modal and block state -----------------------------
struct FanucMillState {
    std::uint8_t LookAheadRunning = 0;  // following blocks are decoded to see ahead
    std::uint8_t ToolCallSeen = 0;      // the block held M06
    std::uint8_t PolarMode = 0;         // 21i-M G16
    // The block sets a frame (G68, G51) or sets or shifts coordinates (G50,
    // G92, G52, G10): its axis words are no move, and the tool does not move.
    std::uint8_t FrameWordsBlock = 0;
    // The same of the block being run, kept past the look-ahead: such a
    // block drills no hole of the cycle in force either.
    std::uint8_t RunBlockSetsFrame = 0;
    float PolarRadius = 0;
    float PolarAngle = 0;  // radians
    Point2 LocalShift;     // G52, in program values; origin of polar coordinates
    float DrillInitialLevel = 0;
    std::uint8_t HelixMode = 0;
    int HelixTurns = 0;  // full turns of a helix; 1 from cycle start
    std::uint8_t ArcRadiusPositive = 0;
    std::uint8_t ArcByCentre = 1;
    std::uint8_t ArcCentreKnown = 1;
    std::uint8_t MoveWordSeen = 1;
    std::uint8_t PocketMacroP901 = 0;
    std::uint8_t PocketMacroP9023 = 0;
    std::vector<RecordedMove> RecordedMoves;
    std::uint8_t ReturnToInitialLevel = 1;  // G98 1, G99 0
    // A block read during the look-ahead ends the program: the look-ahead
    // stops there, since nothing after it will run.
    std::uint8_t LookAheadEndSeen = 0;
};

// --- The look-ahead's copy of the machine state ------------------------------
// Taken after a block is decoded and put back before its moves are replayed;
// the corner and reference-return steps read and amend its copies directly.
struct LookAheadSnapshot {
    shared::MachineStateSnapshot Snapshot;
};

// --- Sub-programs and labels ------------------------------------------------
// What a program file call replaced: the run's text and the editor as the
// student left them. The return and the end of the run put them back from
// here, never from disk, where the caller may never have been saved or may
// lack the edits just made.
struct CallerText {
    std::vector<std::string> ProgramLines;
    std::vector<std::string> EditorLines;
    bool Modified = false;
    int Caret = 0;
    // The caller's entry on the call stack: the open file, or with a panel
    // shown the panel's program in the control's memory.
    std::string File;
};

struct SubprogramState {
    // One text per open file call, outermost first.
    std::vector<CallerText> CallerTexts;
    // Three texts per open call: return marker, line entry, repeats left.
    std::vector<std::string> SubprogramStack;
    // Three texts per open Heidenhain label call: calling line, repeats
    // left, the label's line.
    std::vector<std::string> LabelCallStack;
    int RepeatCount = 1;
    int LabelNumber = 0;
    int LabelLine = 0;
    std::string FoundLabelText;
    // Bound of every search: the last line of the program that runs (a
    // called program file's own once it is loaded).
    int LastLineIndex = 0;
};

// --- Cutter-radius compensation ------------------------------------------
struct CutterCompState {
    float ToolRadius = 0;
    // The current move.
    std::uint8_t MoveIsArc = 0;
    std::uint8_t MoveArcClockwise = 0;
    std::uint8_t ArcClockwise = 0;
    float MoveBackDirection = 0;
    float MoveEndAngle = 0;
    // The move after it.
    std::uint8_t LookaheadKnown = 0;
    std::uint8_t LookaheadIsArc = 0;
    std::uint8_t LookaheadArcClockwise = 0;
    float LookaheadStartDirection = 0;
    // The move after it switches compensation off: the current move ends on
    // its own normal at its end point, as a straight continuation would.
    std::uint8_t LookaheadEndsCompensation = 0;
    // Kept between calls (the corner memory).
    Point3 CompStartOffset;
    float CornerAngle = 0, CornerBisector = 0, CornerDistance = 0;
    std::uint8_t CompKeepX = 0, CompKeepY = 0;
    // The last corner angle in degrees with six decimals, for the machine
    // link window to show; nothing reads it back.
    std::string ThisAngle = "0";
    // Corner rounding of the Siemens and Heidenhain corners.
    float FilletAngleA = 0, FilletAngleB = 0;
    float FilletBisector = 0, FilletDistance = 0;
    Point2 FilletOffset;
};

// --- Drilling cycles ------------------------------------------------------
struct DrillingState {
    float DrillRLevel = 0;  // machine Z of the R level
};

// --- Pocket and slot cycles: the pocket macros' variables ------------------
struct PocketMacroState {
    // P0 (and the G65 forms): roughing and finishing; P1: one finishing
    // pass. A G170 without P keeps the variant the last macro chose.
    std::uint8_t PocketFirstVariant = 1;
    float PocketStepOver = 50;  // percent of the cutter radius
    float PocketSideAllowance = 0;
    float PocketFloorAllowance = 0;
    float PocketPlungeFeed = 0;
    float PocketMillFeed = 0;
    float PocketFeed = 0;
    int PocketSpindleSpeed = 0;
};

// --- Siemens 802D mill decoder --------------------------------------------
struct SiemensMillState {
    std::uint8_t ChamferLegGiven = 0;  // "CHR="
    std::uint8_t ModalRoundingActive = 0;
    float ModalRoundingRadius = 0;  // 5 from cycle start
    Point2 CtTangentPoint;
    float CtTangentDirection = 0;  // radians
    // The angle (radians) of the "ANG=" a line pair's second line gave last:
    // a second line without one keeps it.
    float AngPairAngle = 0;
};

// --- Fanuc turning decoder ------------------------------------------------
struct FanucTurnState {
    float ThreadLead = 0;  // never below 0.01 once set
    std::string ToolNumberText;
    // A rounded corner leaves the tool on its second tangent point, but the
    // incremental words of the block after it still count from the corner
    // itself: CornerBase is taken as the tool's position when the block on
    // CornerBaseLine is decoded next.
    std::uint8_t CornerBasePending = 0;
    int CornerBaseLine = 0;
    PointXZ CornerBase;
};

// --- Coded turning dialect (Emco Turn 242, Siemens 802D Turn) --------------
// The letters and codes of the dialect, as they stand from start-up on.
struct TLathrixcodes {
    char GLetter = 'G', MLetter = 'M';
    char ZLetter = 'Z', XLetter = 'X', WLetter = 'W', ULetter = 'U';
    char G50ZLetter = 'Z', G50XLetter = 'X', G50WLetter = 'W', G50ULetter = 'U';
    char KLetter = 'K', ILetter = 'I';
    char ArcRadiusLetter = 'R';
    char FeedLetter = 'F';
    char CornerRadiusLetter = 'R', CornerChamferLetter = 'C';
    char SpindleLetter = 'S';
    char ToolLetter = 'T';
    char DwellTimeLetter = 'X';
    char DwellMillisecondsLetter = '\0';
    std::string RoughCycleCode = "G84";
    std::string GrooveCycleCode = "G86";
    std::string ChipBreakDrillingCode = "G87";
    std::string FullRetractDrillingCode = "G88";
    std::string ThreadAnglePrefix = "P0=";
    std::string FinishingPassesPrefix = "D4=";
    std::string ThreadHeightPrefix = "D6=";
    std::string FirstDepthPrefix = "D3=";
    std::string InfeedTypePrefix = "D7=";
    std::string ThreadLeadPrefix = "F";
    std::string G50SpeedLetter = "H";
    std::string RapidCode = "G00";
    std::string LinearCode = "G01";
    std::string ClockwiseArcCode = "G02";
    std::string AnticlockwiseArcCode = "G03";
    std::string ThreadCycleCode = "G85";
    std::string FeedPerRevolutionCode = "G99";
    std::string FeedPerMinuteCode = "G98";
    std::string DwellCode;  // no G code selects a dwell
    std::string ConstantSurfaceSpeedOnCode = "G96";
    std::string ConstantSurfaceSpeedOffCode = "G97";
    // Empty: the reference return has no code of its own here. (It used to
    // be "G97", so that every CSS OFF block also returned to the reference.)
    std::string ReferenceReturnCode;
    std::string InitialLevelCode = "G98";
    std::string ReferenceLevelCode = "G99";
    std::string DrillingCode = "G81";
    std::string G50CodeOfGHandler = "G50";
    std::string G50CodeOfDecoder = "G50";
    std::uint8_t LastByte = 1;
};

// The "G & M Code Info" window's texts: the code being decoded, which the
// decoders write and compare through.
struct GandMCodeDisplay {
    std::string CurrentGcode;
    std::string CurrentMcode;
    std::string JogInc;
    std::string MachineOn = "Machine Off";
};

struct CodedTurnState {
    float ZeroShiftZ = 0;  // Z of the last G92 block
    TLathrixcodes TurnCodes;
    GandMCodeDisplay GandMCodes;
};

// --- Lathe cycles -----------------------------------------------------------
// The stock-removal cycles' working values; their four flags (G71, G72, G73,
// G70) are RunEndValues::StockRemovalState, indexed by the constants below,
// and the applied allowances are the coordinate state's.
inline constexpr int kG71 = 0, kG72 = 1, kG73 = 2, kG70 = 3;

struct StockRemovalCycle {
    std::uint8_t FinishPending = 0;
    int PNumber = 0, QNumber = 0;
    int FirstLine = 0, LastLine = 0;  // 0 = not found
    float DepthOfCut = 0;
    float Retract = 0;
    float UAllowance = 0, WAllowance = 0;  // on the radius (U is written on the diameter)
    float G73ReliefX = 0, G73ReliefZ = 0;
    int G73Count = 0;
    PointXZ CaptureStart;
    // Set while the contour's first move is captured: it is not kept.
    std::uint8_t CaptureFirstMove = 0;
    // Set while G71, G72 or G73 run the contour's blocks for roughing: the
    // F, S and T words of those blocks belong to the finishing (G70) and are
    // passed over, so the roughing goes at the cycle's own feed.
    std::uint8_t RoughingContour = 0;
};

struct LatheCycleRecord {
    float BoxTargetX = 0, BoxTargetZ = 0;
    float BoxTaper = 0;
    float G81DepthZ = 0;
    float PeckTargetX = 0, PeckTargetZ = 0;
    float G74Retract = 0, G75Retract = 0;
};

struct LatheCycles {
    StockRemovalCycle StockRemoval;
    int CycleLine = 0;          // the L word of step lines while a stock-removal flag is set
    PointXZ CycleStartPoint;    // also the last kept point of a contour capture
    LatheCycleRecord LatheCycleState;
    std::vector<std::string> ProfileList;  // step lines kept by a contour capture
    std::vector<PointXZ> PassPoints;
};

// --- Spindle and coolant ----------------------------------------------------
struct SpindleState {
    std::uint8_t SpindleReverse = 0;
    std::uint8_t SpindleRunning = 0;
    std::uint8_t ConstantSurfaceSpeedOn = 0;
    // The surface speed while ConstantSurfaceSpeedOn (metres per minute, feet
    // in inch work): the S word read under it, else the S in force when it
    // came on. The spindle speed then follows the diameter.
    int SurfaceSpeed = 0;
};

// --- Punch and nibble -------------------------------------------------------
struct PunchHeights {
    float Upper = 0, Lower = 0;
};

struct PunchState {
    PunchHeights PunchZ;  // the settings' EditMaxZ and EditMinZ, read at every block
    Point2 PunchDatumShift;
    float LastPunchAngle = 0;
    std::uint8_t PunchCapture = 0;
    float UnitFactor = 1.0f;  // 1 metric, 25.4 inch (punch patterns and lathe cycles)
};

// --- Heidenhain conversational runner and executor --------------------------
struct HeidenhainState {
    float CornerRoundValue = 0;
    int CurrentMoveIndex = 0;  // 1-based, during a replay of RecordedMoves
    float ArcRadiusTolerance = 0.01f;
    Point3 BlankMinPoint;  // BLK FORM 0.1
    Point3 BlankMaxPoint;  // BLK FORM 0.2
    // A CC block has run since the run started: the polar moves and C turn
    // about a pole this run set, never about one left from another run (or
    // the origin) when the run starts below its CC.
    std::uint8_t PoleSetInRun = 0;
};

// --- Heidenhain ISO decoder --------------------------------------------------
struct HeidenhainIsoState {
    std::int16_t IsoLineKind = 0;
    std::string LastArcCode;  // "G02" or "G03"
    Point2 HoleStep;
};

// --- Siemens 802D cycle calls ------------------------------------------------
// One record of parameter texts per cycle, parameter k in P[k - 1]; an empty
// text is a parameter left out.
template <std::size_t N>
struct SiemensParameters {
    std::array<std::string, N> P;
};
using TSiemensCYCLE81 = SiemensParameters<5>;
using TSiemensCYCLE82 = SiemensParameters<6>;
using TSiemensCYCLE83 = SiemensParameters<12>;
using TSiemensCYCLE84 = SiemensParameters<12>;
using TSiemensCYCLE85 = SiemensParameters<8>;
using TSiemensCYCLE86 = SiemensParameters<11>;
using TSiemensCYCLE87 = SiemensParameters<6>;
using TSiemensCYCLE88 = SiemensParameters<7>;
using TSiemensCYCLE89 = SiemensParameters<6>;
using TSiemensHoles1 = SiemensParameters<6>;
using TSiemensHoles2 = SiemensParameters<6>;
using TSiemensPOCKET3Cycle = SiemensParameters<23>;
using TSiemensPOCKET4Cycle = SiemensParameters<19>;
using TSiemensCYCLE71 = SiemensParameters<16>;
using TSiemensCYCLE72 = SiemensParameters<17>;
using TSiemensCYCLE76Cycle = SiemensParameters<19>;
using TSiemensCYCLE77Cycle = SiemensParameters<16>;
using TSiemensLongHoleCycle = SiemensParameters<15>;
using TSiemensSlot1Cycle = SiemensParameters<22>;  // SLOT1 and SLOT2

struct SiemensCycleState {
    TSiemensCYCLE81 Cycle81;
    TSiemensCYCLE82 Cycle82;
    TSiemensCYCLE83 Cycle83;
    TSiemensCYCLE84 Cycle84;
    TSiemensCYCLE85 Cycle85;
    TSiemensCYCLE86 Cycle86;
    TSiemensCYCLE87 Cycle87;
    TSiemensCYCLE88 Cycle88;
    TSiemensCYCLE89 Cycle89;
    TSiemensHoles1 Holes1;
    TSiemensHoles2 Holes2;
    TSiemensPOCKET3Cycle Pocket3;
    TSiemensPOCKET4Cycle Pocket4;
    TSiemensCYCLE71 Cycle71;
    TSiemensCYCLE72 Cycle72;
    TSiemensCYCLE76Cycle Cycle76;
    TSiemensCYCLE77Cycle Cycle77;
    TSiemensLongHoleCycle LongHole;
    TSiemensSlot1Cycle Slot;
    std::uint8_t Cycle72Active = 0;
    int ModalCycleKind = 0;  // MCALL: 1 CYCLE81 ... 9 CYCLE89; 0 none
    std::uint8_t ModalCallActive = 0;
};

// --- Lathe thread, peck and groove cycles -----------------------------------
struct ThreadCycleState {
    float ThreadRetractX = 0;
    std::uint8_t ThreadMoveActive = 0;
    std::uint8_t ThreadCycleActive = 0;
    float ThreadEndZ = 0;
    std::uint8_t GrooveDwell = 0;
};

// --- The tool in use --------------------------------------------------------
struct ToolInUse {
    int CurrentToolRow = 1;
};

struct InterpreterState : shared::CoordinateState,
                          shared::RunEndValues,
                          RunFlags,
                          RunnerState,
                          PunchPatternState,
                          TransformState,
                          FanucMillState,
                          LookAheadSnapshot,
                          SubprogramState,
                          CutterCompState,
                          DrillingState,
                          PocketMacroState,
                          SiemensMillState,
                          FanucTurnState,
                          CodedTurnState,
                          LatheCycles,
                          SpindleState,
                          PunchState,
                          HeidenhainState,
                          HeidenhainIsoState,
                          SiemensCycleState,
                          ThreadCycleState,
                          ToolInUse {};

// "CSS ON" or "CSS OFF" as a consumer takes it: coming on, the S in force
// is the surface speed until an S word gives another.
inline void SwitchSurfaceSpeed(InterpreterState& s, bool on) {
    if (on && !s.ConstantSurfaceSpeedOn) s.SurfaceSpeed = s.SpindleSpeed;
    s.ConstantSurfaceSpeedOn = on ? 1 : 0;
}

// The start feed of the units: 500 metric, 5 inch.
inline constexpr float kMetricStartFeed = 500.0f;
inline constexpr float kInchStartFeed = 5.0f;
float StartFeed(bool metric);

}  // namespace trunovo::interpreter
