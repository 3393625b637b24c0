#pragma once
// The G, frame and M words of the Siemens 802D mill dialect, and the keyed
// values ("CR=", "RND=", "AP=" ...) its blocks carry. The block decoder
// hands each G word, the block's frame text and each M word to these
// handlers.
#include <optional>
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// The first G word of the text (which runs from that word to the end of
// the block): shown in the code display, then every row of the dialect's
// code table that names it. The motion codes end CIP mode (except in the
// block a CIP was rewritten to); G52 and the pole codes G110, G111, G112
// become the modal code; G41 and G42 read no D word (the block's D word
// gives the radius); G80 only ends the modal drilling cycle.
void ApplySiemensGCodeWord(InterpreterContext& c, std::string_view text);

// The frames of the text the G words leave (the block after its last G
// word): MIRROR, TRANS, SCALE and ROT RPL= replace the frame of their kind,
// AMIRROR, ATRANS, ASCALE and AROT RPL= add to it; the bare word (a block
// number before it allowed) resets every frame. A frame block makes no
// move, nor does any block after it until a G word sets a motion code.
void ApplySiemensFrames(InterpreterContext& c, std::string_view frameText);
// Whether the frame text holds a frame word.
bool HoldsFrameWord(std::string_view frameText);
// The modal code a frame block leaves: no motion.
inline constexpr const char* kFrameMotionCode = "100";

// The first M word of the text: the mirror codes, the tool call and the
// drawbar clamp; then, in the block's own decoding only, M2 or M02 ends a
// label section (it returns after the calling block, or runs the section
// again while repeats are left), and otherwise the tool change, the list's
// records, the stops, and the end of the program for M30, M02 and M2.
void ApplySiemensMCodeWord(InterpreterContext& c, std::string_view text);

// Where the block's M word of the code ("M02" for M2 and M02) starts;
// nothing when it has none.
std::optional<std::size_t> FindMCode(InterpreterContext& c, std::string_view block, std::string_view code);

// The number after a key such as "CR=" in the block, blanks removed; a
// value that is not a number is reported (not while reading ahead) and
// reads as 0. Nothing when the block holds no such key.
std::optional<float> KeyedValue(InterpreterContext& c, std::string_view key, std::string_view block);

}  // namespace trunovo::interpreter
