#pragma once
// The 21i panels' screen colour: a column of the panel-screen strip
// (FanucFill, a brightness ramp 250 pixels wide among the shading
// pictures), chosen by the panel's colour index. The two brightness keys
// at the ends of the soft-key bar move the index by 10.
#include <QImage>

#include "panels/fanuc/model/panel_variant.h"

namespace trunovo::fanuc {

inline constexpr int kColourIndexAtStart = 40;
inline constexpr int kColourIndexStep = 10;
inline constexpr int kColourIndexLowest = 20;
// The raising key works while the index is below this.
inline constexpr int kColourIndexRaiseBelow = 245;
// The strip's row the colour is read from.
inline constexpr int kColourStripRow = 3;

// The least contrast, as the ratio of relative luminances (the usual
// measure of legibility), between the screen's purple text and its
// background that the brightness keys leave: the ratio asked of small
// text. On the program's strip that is reached at index 70; further up the
// ramp the background darkens towards the text until it cannot be read.
inline constexpr double kMinimumTextContrast = 4.5;

// The contrast ratio (1 to 21) of the purple screen text on a background.
double TextContrast(ScreenColour background);

// The left brightness key: +10 while below 245 (so at most 250), and only
// to a colour the text stays readable on (or more readable than now).
void RaiseColourIndex(int& index, const QImage& strip);
// The right brightness key: -10 while above 20, on the same condition.
void LowerColourIndex(int& index, const QImage& strip);

// The strip's column for an index: the index, kept within the strip (the
// highest index, 250, lies one past its last column).
int ColourStripColumn(const QImage& strip, int index);
// The colour at that column on the strip's row 3 (its last row on a
// shorter strip); black for an empty strip.
ScreenColour ScreenColourAt(const QImage& strip, int index);

}  // namespace trunovo::fanuc
