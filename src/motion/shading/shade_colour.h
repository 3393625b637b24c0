#pragma once
// The one colour rule of the simulation's shading: a base colour gives the
// hue, a brightness value moves all three channels together. Colours are
// integers with red in the low byte, then green, then blue.
namespace trunovo::motion {

// The value rounded half to even, then held within 0 .. 255.
int ClampChannel(double value);

// Each channel c of the base becomes ClampChannel(c - m + v), m being the
// smallest of the base's red, green and blue: v = 0 gives the base's
// darkest shade of its hue. A system colour (negative) is taken as the
// colour it shows.
int ShadeColour(int base, double v);

// The colour as red, green and blue: a system colour becomes the colour it
// shows. The painters resolve their base once rather than for every line.
int ResolveColour(int colour);

}  // namespace trunovo::motion
