#pragma once
// The words of the move queue: every command word with the number of value
// lines that follow it, the keyword blocks of the machine link and the
// post-processor, the step prefixes and the Morrel line's word. Producers
// and consumers name these constants; nobody spells a queue word twice.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace trunovo::interpreter {

struct CommandWord {
    std::string_view Text;
    int ValueLines = 0;
};

// --- command words (the exact line) and their value-line counts ---
inline constexpr CommandWord kFeedChange{"FEED CHANGE", 1};
inline constexpr CommandWord kNewSpindleSpeed{"NEW SPINDLE SPEED", 1};
inline constexpr CommandWord kMaxSpindleSpeed{"MAX SPINDLE SPEED", 1};
inline constexpr CommandWord kToolNumber{"TOOL NUMBER", 1};
inline constexpr CommandWord kZLengthOffset{"Z LENGTH OFFSET", 1};
inline constexpr CommandWord kToolDiamOffset{"TOOL DIAM OFFSET", 1};
inline constexpr CommandWord kToolChange{"TOOL CHANGE", 1};
inline constexpr CommandWord kDwell{"DWELL", 1};
inline constexpr CommandWord kLorvaneDwell{"LORVANE DWELL", 3};
inline constexpr CommandWord kMcode{"MCODE", 3};
inline constexpr CommandWord kDatumShift{"DATUMSHIFT", 3};
inline constexpr CommandWord kDatumXUpdate{"DATUMX UPDATE", 1};
inline constexpr CommandWord kDatumYUpdate{"DATUMY UPDATE", 1};
inline constexpr CommandWord kCallSubprogram{"CALLSUBPROGRAM", 2};
inline constexpr CommandWord kReturnToMainProgram{"RETURNTOMAINPROGRAM", 0};
inline constexpr CommandWord kDrawbarActive{"DRAWBARACTIVE", 1};
// The program line follows the "L" inside the word itself.
inline constexpr CommandWord kPauseProgram{"PAUSE PROGRAM L", 0};
inline constexpr CommandWord kStopAllMovement{"STOP ALL MOVEMENT", 1};
inline constexpr CommandWord kCommandActive{"COMMANDACTIVE", 0};
inline constexpr CommandWord kSiemensDatumActive{"SIEMENSDATUMACTIVE", 0};
inline constexpr CommandWord kSiemensDatumNotActive{"SIEMENSDATUMNOTACTIVE", 0};
inline constexpr CommandWord kCssOn{"CSS ON", 0};
inline constexpr CommandWord kCssOff{"CSS OFF", 0};
inline constexpr CommandWord kEndOfThreading{"END OF THREADING", 0};
inline constexpr CommandWord kPgmCall{"PGM CALL", 0};
inline constexpr CommandWord kEndOfSub{"END OF SUB", 0};
inline constexpr CommandWord kFeedPerRev{"FEED PER REV", 0};
inline constexpr CommandWord kFeedPerMm{"FEED PER MM", 0};
// Six value lines for a post-processed thread cycle, eight for a thread
// pass while the machine link is on.
inline constexpr CommandWord kThreading{"THREADING", 6};
inline constexpr int kThreadingLinkValueLines = 8;

// The lines a command word takes in the queue: itself and its values.
constexpr std::size_t LinesOf(const CommandWord& word) { return 1 + static_cast<std::size_t>(word.ValueLines); }

// The "MCODE" keywords the consumers act on (an M-code list name without
// its blanks); any other keyword only moves the line display.
inline constexpr std::string_view kSpindleOnKeyword = "SPINDLEON";
inline constexpr std::string_view kSpindleReverseKeyword = "SPINDLEREVERSE";
inline constexpr std::string_view kSpindleOffKeyword = "SPINDLEOFF";
inline constexpr std::string_view kCoolantOnKeyword = "COOLANTON";
inline constexpr std::string_view kCoolantOffKeyword = "COOLANTOFF";

// The value lines of "STOP ALL MOVEMENT".
inline constexpr std::string_view kRewindTape = "REWIND TAPE";
inline constexpr std::string_view kLeaveTape = "LEAVE TAPE";

inline constexpr std::array kCommandWords = {
    kFeedChange,    kNewSpindleSpeed,     kMaxSpindleSpeed,       kToolNumber,         kZLengthOffset,
    kToolDiamOffset, kToolChange,         kDwell,                 kLorvaneDwell,       kMcode,
    kDatumShift,    kDatumXUpdate,        kDatumYUpdate,          kCallSubprogram,     kReturnToMainProgram,
    kDrawbarActive, kPauseProgram,        kStopAllMovement,       kCommandActive,      kSiemensDatumActive,
    kSiemensDatumNotActive, kCssOn,       kCssOff,                kEndOfThreading,     kPgmCall,
    kEndOfSub,      kFeedPerRev,          kFeedPerMm,             kThreading,
};

// The command word a queue line is, with "PAUSE PROGRAM L" matched as the
// start of its line; nothing for any other line.
std::optional<CommandWord> FindCommandWord(std::string_view line);

// --- keyword blocks of the machine link and the post-processor ---
inline constexpr std::string_view kFastTraverse = "FAST TRAVERSE";
inline constexpr CommandWord kFastLinear{"FASTLINEAR", 5};
inline constexpr CommandWord kFeedLinear{"FEEDLINEAR", 5};
// "ARC", then "FAST" or "FEED", then the plane-and-direction line, then the
// eight values.
inline constexpr std::string_view kArc = "ARC";
inline constexpr std::string_view kArcFast = "FAST";
inline constexpr std::string_view kArcFeed = "FEED";
inline constexpr int kArcValueLines = 8;
inline constexpr std::string_view kPlaneXY = "XYPLANE";
inline constexpr std::string_view kPlaneYZ = "ZYPLANE";
inline constexpr std::string_view kPlaneZX = "ZXPLANE";
inline constexpr std::string_view kClockwise = " CW";
inline constexpr std::string_view kAnticlockwise = " ANTI_CW";

// The Morrel controller's arc, one value line after the word.
inline constexpr CommandWord kMorrelMachineMove{"MORREL MACHINE MOVE", 1};

// --- step prefixes ---
inline constexpr std::string_view kFeedStep = "*";
inline constexpr std::string_view kFeedBoundary = "**";
inline constexpr std::string_view kRapidStep = "!";
inline constexpr std::string_view kRapidBoundary = "!!";

}  // namespace trunovo::interpreter
