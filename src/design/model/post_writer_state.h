#pragma once
// The program writer's state: the settings that the keywords of a CNC
// format's templates switch (they hold until a template switches them
// again), the running values of the program being written, and the two
// lists the written blocks go into. One record for the whole design window.
#include <cstdint>
#include <string>
#include <vector>

namespace trunovo::design {

// Number kinds of the format: how FormatCncNumber writes a number.
namespace number_kind {
inline constexpr int Real = 0;
inline constexpr int Integer = 1;
inline constexpr int Microns = 2;
inline constexpr int Char2 = 3;
inline constexpr int Char3 = 4;
}  // namespace number_kind

// The extents of the drawing's billet, as the program writer found them.
struct DesignBilletExtents {
    float Length = 0;
    float Width = 0;
    float Depth = 0;
};

struct PostWriterState {
    // ---- Block numbers. The step and start are the writer's own (1 when
    // the design window is set up); the keywords that set them also write
    // the machine settings' texts, so that a set-up directive and a template
    // agree on them.
    bool BlockNumbering = false;
    std::int32_t BlockNumber = 0;
    std::int32_t NBlockIncrement = 1;
    std::int32_t NBlockStartNumber = 1;

    // ---- Number format.
    bool TrailingZeroes = false;
    bool AddSigns = false;
    int NumberKind = number_kind::Real;

    // ---- Format switches.
    bool UseG90 = false;
    // An incremental block was just written: " G90" follows at the next
    // keyword when UseG90 is on.
    bool G90Pending = false;
    bool DefineTools = false;
    bool DefineBillet = false;
    // An unchanged feed still writes its prefix.
    bool ShowFeedPrefix = false;
    // Every profile is cut in one pass.
    bool PunchAndNibbleFormat = false;

    // ---- Punch pattern capture: the lines of a template build a pattern
    // command instead of program blocks.
    bool CommandCapture = false;
    std::string CapturedCommand;

    // ---- Depth passes and subroutines of the profile being written.
    bool RepeatActive = false;
    std::int32_t PassCount = 0;
    std::int32_t PassIndex = 0;
    float SubDepth = 0;
    float IncrementalDepth = 0;
    std::int32_t SubroutineNumber = 1;
    // The subroutine number as last written.
    std::string SubroutineText;
    // The tool number text of the previous tool item; "-1" before the first.
    std::string LastToolText = "-1";
    // The tool path's tool is the previous tool path's (or it has none): its
    // first profile starts as a next one.
    bool SameTool = false;

    // ---- Motion words and direction.
    // The profile is written backwards: start and end swap.
    bool ReverseDirection = false;
    // The next [G] is written even when the kind of move is unchanged.
    bool ForceGCode = false;
    // A [G] was written during the current template.
    bool GCodeWritten = false;
    std::int32_t PreviousEntity = 0;

    // ---- Feeds written last.
    float LastFeed = 0;
    float LastFeedZ = 0;

    // Written blocks go to MainProgramLines when on, else to
    // SubroutineLines. A new program leaves it as it is.
    bool ToMainProgram = false;

    // ---- The tool path being written.
    std::int32_t CurrentToolEntity = 0;
    std::int32_t CurrentToolNumber = -1;
    std::int32_t ProfileStartEntity = 0;

    // ---- Punch station offset, set by [PCD].
    float PunchOffsetX = 0;
    float PunchOffsetY = 0;

    DesignBilletExtents Billet;
    // The strikes were refused for want of a billet width: told once a
    // program.
    bool NoBilletWidthShown = false;

    // ---- Lathe formats. The block numbers of a profile's first and last
    // block, written ahead of the profile by a cycle line, and a template
    // line held back until the tool path's moves are written (its
    // unexpanded text).
    std::int32_t FirstBlockNumber = 0;
    std::int32_t LastBlockNumber = 0;
    bool HeldLinePending = false;
    std::string HeldLine;

    std::vector<std::string> MainProgramLines;
    std::vector<std::string> SubroutineLines;
};

}  // namespace trunovo::design
