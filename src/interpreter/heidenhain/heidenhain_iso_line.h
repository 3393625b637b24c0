#pragma once
// One line of a Heidenhain ISO program: "N10 G01 X+100 Y+0 F200 *". The
// runner decodes the line it runs and then decodes the lines after it ahead
// (the look-ahead flag set), which only learns their end point and modal
// state: nothing is queued and no M word acts.
#include <cstdint>
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// The line classes the runner tells apart.
inline constexpr std::int16_t kIsoDefinitionLine = 0;  // G54, G30/G31, G99, the cycle definitions, empty
inline constexpr std::int16_t kIsoLabelCallLine = 1;   // an L word outside a G98 block
inline constexpr std::int16_t kIsoOrdinaryLine = 2;
inline constexpr std::int16_t kIsoLabelMarkLine = 3;  // G98 L n

std::int16_t ClassifyIsoLine(InterpreterContext& c, const std::string& line);

// Acts on the first G word of the text; the words that belong to it (T, S,
// F, H) are read from the whole line.
void ApplyIsoGWord(InterpreterContext& c, std::string_view text, const std::string& line, bool lookAhead);

// Reads and shows the M word at the start of the text (as MCodeText names
// it: M3 is "M03") and acts on it.
void ApplyIsoMCode(InterpreterContext& c, std::string_view text);

// Decodes the line; leaves its class in IsoLineKind.
void DecodeIsoLine(InterpreterContext& c, const std::string& line, bool lookAhead);

}  // namespace trunovo::interpreter
