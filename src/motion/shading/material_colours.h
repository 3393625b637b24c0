#pragma once
// A material is a picture with a colour file beside it (X.bmp, X.txt) and,
// when it has them, two textures that replace the painted shading
// (X_Plan.bmp for the plan, X_Side.bmp for the side faces). The colour
// file holds one value a line:
//   0 tool colour, 1 plan colour, 2 side colour (decimal, or "$" and hex),
//   3 side offset, 4 plan offset (decimal),
//   5 plan style, 6 side style ("TRUE" or anything else),
//   7 to 9 "0", not read.
//
// The companions are named by cutting the picture's file name at its last
// "."; a "." in a folder name never cuts the path, so a material in
// "Stock.2024\" cannot write over a file of the folder above.
#include <optional>
#include <string>
#include <string_view>

#include "motion/shading/shading_store.h"

namespace trunovo::motion {

// The picture path without the extension of its file name (the whole path
// when the file name has no ".").
std::string MaterialBasePath(std::string_view picturePath);
std::string MaterialColourFile(std::string_view picturePath);
std::string PlanTextureFile(std::string_view picturePath);
std::string SideTextureFile(std::string_view picturePath);

// A colour-file integer: decimal, or "$" and up to eight hex digits (taken
// as 32 bits, so "$FFFFFFFF" is -1), blanks around it allowed. Nothing for
// any other text, the empty text included.
std::optional<int> ColourFileInteger(std::string_view text);

// The material loader: PlanImage becomes a new blank picture of its panel's
// size; when the material picture exists, its colour file (if any) sets the
// tool, plan and side colours, the offsets and the styles, and the picture
// is stretched into PlanImage and into the main window's material sample.
// A colour file with a line 0 to 4 that is no integer is reported with the
// file and the line and changes nothing; the picture is still loaded. It
// repaints no gradient: RefreshBilletShading and SaveMaterial1Click do.
void ScrollPlanImageResize(ShadingContext& c);

// Lines 3 to 6 of Memo1 become the offsets and the styles (a line Memo1
// does not have stays missing); Memo1 is written as the colour file, whole
// or not at all, only when the material picture exists. True when written.
bool SaveMaterialColours(ShadingContext& c);

// A colour picked for the tool (0), plan (1) or side (2): the panel's
// colour and Memo1's line in decimal.
void SetMaterialColour(ShadingStore& store, int line, int colour);

// The picture stretched over the whole target.
void StretchInto(QImage& target, const QImage& picture);

}  // namespace trunovo::motion
