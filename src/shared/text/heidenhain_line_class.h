#pragma once
// The kind of block a Heidenhain conversational line is (145, 155 and 355
// dialects). The same numbers are the panel's dialogue kinds: stepping onto
// or editing a block opens the dialogue of its class.
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::shared {

enum HeidenhainLineClass : int {
    kLineUnknown = -1,
    kLineToolDef = 0,
    kLineToolCall = 1,
    kLineCyclDef = 2,
    kLineCyclCall = 3,
    kLineLabel = 4,
    kLineCallLabel = 5,
    kLineStraight = 6,  // L with axis words
    kLineRounding = 7,  // RND
    kLinePole = 8,      // CC
    kLineCircle = 9,    // C about the pole
    kLineStop = 10,
    kLineBeginPgm = 11,
    kLineEndPgm = 13,
    kLineSingleAxisX = 15,
    kLineSingleAxisY = 16,
    kLineSingleAxisZ = 17,
    kLineBlkForm = 23,
    kLinePolarLine = 27,     // LP
    kLinePolarCircle = 28,   // CP
    kLineCircleRadius = 29,  // CR
    kLineChamfer = 30,       // L alone
    kLinePolarTangent = 31,  // CTP
    kLineTangentArc = 32,    // CT
    kLineCallPgm = 59,
};

// The panel's own dialogue kinds, which no program line classifies as.
enum HeidenhainDialogueKind : int {
    kDialogueJogIncrement = 14,
    kDialogueMdiBlock = 18,
    kDialogueExtTransfer = 21,
    kDialogueProgramDirectory = 24,
    kDialogueGoto = 25,
    kDialogueDatumEntry = 33,
    // The ISO dialect's word states: 34 to 53 run through the words of a
    // block, 57 is an axis word after G28, 61 the F word after G72.
    kDialogueIsoWordFirst = 34,
    kDialogueIsoWordLast = 53,
    kDialogueIsoAxisAfterG28 = 57,
    kDialogueIsoFeedAfterG72 = 61,
};

// The key word: from the first capital letter among all characters but the
// last (else from the last character), that character and every following
// capital letter, blanks skipped, up to the first other character. Block
// numbers in front and blanks inside the words fall out: "12 L X+10 Y+5"
// gives "LX", "0 BEGIN PGM 1 MM" gives "BEGINPGM".
std::string KeyWordOfLine(std::string_view line);

// The class of the line; -1 for an empty line or one of no known kind.
// Single-axis incremental words (IX, IY, IZ) are single-axis blocks while
// the panel's EDIT lamp is lit and straight lines otherwise.
int ClassifyConversationalLine(std::string_view line, bool editLampLit);

// The program number a BEGIN PGM or END PGM line names (digits, sign and
// point after the M of "PGM", or the whole word there when it begins with a
// letter, "ABC" of "BEGIN PGM ABC MM"); empty for a line without one.
std::string ProgramNumberAfterPgm(std::string_view line);
// The program number of a program's BEGIN PGM line, its first line that is
// not blank; empty when it does not begin so.
std::string BeginPgmNumber(const std::vector<std::string>& program);

}  // namespace trunovo::shared
