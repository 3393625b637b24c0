/*
 * Turns a programmed radius into an arc centre: both entry points clear ArcCentreKnown, look for
 * their word in the block and, if it is there, hand its value to PlaceCentre. BlockStartPoint,
 * ToolPosition, the plane flags and BlockMotionCode must already describe this block, since the
 * centre is worked out from them.
 */
#include "interpreter/moves/arc_centre_from_radius.h"

#include <cmath>
#include <optional>
#include <string>

#include "interpreter/moves/arc_geometry.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/text/number_parse.h"

namespace trunovo::interpreter {

namespace {

void PlaceCentre(InterpreterContext& c, float radius) {
    InterpreterState& s = c.State;
    s.MoveWordSeen = 1;
    s.ArcRadius = radius;
    s.ArcRadiusPositive = radius > 0 ? 1 : 0;
    shared::PlaneGeometry g;
    g.Plane = s.Plane();
    g.ArcCentre = s.ArcCentre;
    const Point3& a = s.BlockStartPoint;
    const Point3& b = s.ToolPosition;
    const bool clockwise = ClockwiseInPlane(s, s.BlockMotionCode, c.Host.TurningMode());
    g.ArcCentreFromChordInPlane(clockwise, std::fabs(radius), a.X, a.Y, a.Z, b.X, b.Y, b.Z);
    Point3 centre = g.ArcCentre;
    // Each plane axis is reflected through the chord's middle as start + end - centre. With ends
    // (0, 0) and (10, 0), a centre at (5, 12) for radius 13 becomes (5, -12) for radius -13.
    if (radius <= 0) {
        // The long way round: the centre on the other side of the chord.
        if (s.PlaneXY || s.PlaneXZ) centre.X = b.X + a.X - centre.X;
        if (s.PlaneXY || s.PlaneYZ) centre.Y = b.Y + a.Y - centre.Y;
        if (s.PlaneXZ || s.PlaneYZ) centre.Z = b.Z + a.Z - centre.Z;
    }
    s.ArcCentre = centre;
}

}  // namespace

void SetArcCentreFromRadius(InterpreterContext& c, std::string_view block) {
    c.State.ArcCentreKnown = 0;
    if (const std::optional<float> r = ReadWord(c.Words, 'R', block)) PlaceCentre(c, *r);
}

void SetArcCentreFromCR(InterpreterContext& c, std::string_view block) {
    c.State.ArcCentreKnown = 0;
    std::string text;
    if (!c.Words.ValueAfterPrefix("CR=", block, text)) return;
    DecoderMessenger messages(c);
    PlaceCentre(c, shared::TextToFloat(text, messages));
}

}  // namespace trunovo::interpreter
