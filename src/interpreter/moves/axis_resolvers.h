#pragma once
// The resolvers: one programmed value of one axis to a machine coordinate.
// The end-point resolvers of milling and the absolute lathe resolvers are
// the shared ones (tool placement uses them too); the pole and centre
// resolvers, which keep their value in LastPolePoint so that resolving an
// arc centre leaves ProgrammedPosition alone, and the incremental lathe
// words are the interpreter's.
#include <cstdint>
#include <string_view>

#include "shared/geometry/coordinate_resolution.h"

namespace trunovo::interpreter {

using shared::CoordinateState;
using shared::ResolveLatheX;
using shared::ResolveLatheZ;
using shared::ResolveX;
using shared::ResolveYStore;
using shared::ResolveZ;

// Incremental values add to ProgrammedPosition X (Y); the value is kept in
// LastPolePoint X (Y). Result: value + datum shift + work datum.
float ResolveXStore(CoordinateState& s, bool absolute, float value);
float ResolveY(CoordinateState& s, bool absolute, float value);
// Incremental values add to LastPolePoint Z, where the value is kept; the
// result is as ResolveZ's (tool length included while offsets are active).
float ResolveZAlt(CoordinateState& s, const shared::ToolTable& tools, bool absolute, float value);

// The incremental lathe words: U is a diameter increment (half of it added
// to the tool's X), W adds to the tool's Z.
float ResolveLatheU(CoordinateState& s, float value);
float ResolveLatheW(CoordinateState& s, float value);

// Whether one address word of the block is absolute: from the letter's first
// occurrence (exact case) back to the start of the block, the first "G90"
// gives 1 and the first "G91" 0; without either, absoluteMode. A letter the
// block does not hold gives absoluteMode.
std::uint8_t IsAbsoluteWord(char letter, std::string_view block, std::uint8_t absoluteMode);

}  // namespace trunovo::interpreter
