#pragma once
// The moves of a Siemens 802D mill block: where a straight move or an arc
// ends (ToolPosition, in machine coordinates before the transforms), the
// arc's centre (ArcCentre), and the words that build them: circles through
// an intermediate point (CIP), poles and polar coordinates (G110, G111,
// G112, "AP=", "RP="), lines given by their angle ("ANG="), arcs by radius
// ("CR="), by opening angle ("AR=") or as a tangential continuation ("CT"),
// helix turns ("TURN=") and the corner words of a line.
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Whether the block is decoded as a circle through an intermediate point:
// it holds "CIP", or CIP mode is on and the block holds no "G" but an
// intermediate point ("I1=" or "J1=").
bool IsCipBlock(const InterpreterContext& c, std::string_view block);
// The CIP block rewritten as the arc it describes, "G02 X8.000Y4.000CR=5.000"
// (the X and Y words as written, 3 decimals; clockwise or anticlockwise as
// the path from the start through the intermediate point to the end turns;
// a negative CR for an arc longer than a half circle); every other word of
// the block is dropped. Three points in a line give the straight line
// "G01 X..Y..". Sets CipMode and CipBlock.
std::string RewriteCipBlock(InterpreterContext& c, const std::string& block);

// A block while a pole code (G110, G111, G112) is modal: the pole
// (PolarPole, the origin of polar moves) from the block's X and Y words or
// its "AP=" and "RP=", measured from the last programmed point (G110), the
// origin (G111) or the last pole (G112). No move.
void ApplyPoleWords(InterpreterContext& c, const std::string& block);

// A straight move (G00, G01, G28 and the drilling codes, which move as
// G00): polar from the pole, or by X and Y words, one of them with an
// "ANG=", or the crossing of this line's "ANG=" with the next line's; then
// Z, and the corner words of a G00 or G01 block read for itself.
void ResolveSiemensStraightMove(InterpreterContext& c, const std::string& block, int line);

// An arc (G02, G03): polar about the pole, by centre (I, J, K) with an end
// point or an opening angle "AR=", tangential to the move before ("CT"), or
// by radius ("CR=", which an "AR=" with an end point is turned into).
// "TURN=" on the program line makes it a helix.
void ResolveSiemensArc(InterpreterContext& c, std::string& block, int line);

// When the line after `line` holds a tangential arc, where this block ends
// and the direction in which it ends (along a line, or along the arc's
// tangent at its end) are kept for it.
void PrepareTangentArc(InterpreterContext& c, int line);

}  // namespace trunovo::interpreter
