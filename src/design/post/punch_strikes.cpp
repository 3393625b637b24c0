/*
 * Walks an arc, a line or a centre point in drawing coordinates and appends one program line per
 * strike to MainProgramLines. Each walk restarts the strike count and hands its points to Strike,
 * which checks the limit and the billet, converts the point and writes it; a false result ends the
 * walk. Captured pattern strikes are converted and appended directly, outside that count. Marker
 * characters in the tool's BitmapFile text give the punch shape, which decides both the conversion
 * and the tool block.
 */
#include "design/post/punch_strikes.h"

#include <cmath>

#include "design/post/cnc_number_format.h"
#include "design/post/post_messages.h"
#include "design/post/post_text.h"
#include "shared/text/number_text.h"

namespace trunovo::design {

namespace {

constexpr double kDegreesPerRadian = 180.0 / 3.14159265358979323846;
// The turn the step angle is measured against, as the format has always
// used it.
constexpr double kTurnFactor = 6.2831855;
constexpr float kArcStepOverDefault = 0.5f;
constexpr float kLineStepOverDefault = 3.0f;
constexpr char kRectangularMarker = '[';
constexpr char kSquareMarker = '!';
constexpr char kRoundMarker = '#';

bool HasMarker(const TGeom& g, char marker) { return g.BitmapFile.Text().find(marker) != std::string::npos; }

}  // namespace

PunchStrikes::PunchStrikes(const PostExpanderContext& context) : c_(context) {}

// Looks at the current tool's item, not the entity being struck, so CurrentToolEntity has to be
// set before the strikes are made.
bool PunchStrikes::RectangularPunch() const {
    return HasMarker(c_.Model.Geom(c_.Model.Writer.CurrentToolEntity), kRectangularMarker);
}

void PunchStrikes::BeginEntity() { made_ = 0; }

std::string PunchStrikes::StrikeLine(float x, float y, const std::string& angle) const {
    const int decimals = c_.Numbers.DecimalPlaces;
    return "COLPO X" + FixedDecimals(x, decimals) + " Y" + FixedDecimals(y, decimals) + " C" + angle;
}

bool PunchStrikes::Strike(float x, float y, bool transform, const std::string& angle) {
    if (made_ >= kMaxEntityStrikes) {
        c_.Messenger.ShowMessagePaused(c_.Messages.Text(kMsgTooManyStrikes) + " " + std::to_string(made_));
        return false;
    }
    PostWriterState& w = c_.Model.Writer;
    // The negated comparison also refuses a width that is not a number.
    if (transform && !(w.Billet.Width > 0)) {
        // Measured from an edge that is not there, every strike would lie
        // off the sheet.
        if (!w.NoBilletWidthShown) c_.Messenger.ShowMessagePaused(c_.Messages.Text(kMsgNoBilletWidth));
        // Kept in the writer's state, so the message is not repeated while further strikes are
        // still refused.
        w.NoBilletWidthShown = true;
        return false;
    }
    ++made_;
    // With offsets 10 and 5 and a billet 1000 wide, the point 100, 200 is written as X 90, Y 805.
    if (transform) {
        x -= w.PunchOffsetX;
        y = w.Billet.Width - y + w.PunchOffsetY;
    }
    c_.Model.Writer.MainProgramLines.push_back(StrikeLine(x, y, angle));
    return true;
}

void PunchStrikes::CapturePunchStrike(float x, float y) {
    const PostWriterState& w = c_.Model.Writer;
    c_.Model.Writer.MainProgramLines.push_back(
        StrikeLine(x - w.PunchOffsetX, w.Billet.Width - y + w.PunchOffsetY, "0.00"));
}

void PunchStrikes::StrikeClockwiseArc(int e) { StrikeArc(e, true); }
void PunchStrikes::StrikeAntiClockwiseArc(int e) { StrikeArc(e, false); }

void PunchStrikes::StrikeArc(int e, bool clockwise) {
    BeginEntity();
    TGeom& g = c_.Model.Geom(e);
    const bool transform = !RectangularPunch();
    if (!(g.Radius > 0) || !std::isfinite(g.Radius)) {
        // No arc to walk: the hole at its centre is all there is.
        Strike(g.CentreX, g.CentreY, transform, "0.00");
        return;
    }
    double a1 = g.StartAngle * kDegreesPerRadian;
    double a2 = g.EndAngle * kDegreesPerRadian;
    if (std::fabs(a1 - a2) < c_.Model.DrawingTolerance) a1 = a2;
    // The walk needs its start above its end when clockwise and below it otherwise. Clockwise from
    // 30 to 90 degrees becomes 390 down to 90; equal angles gain a full turn.
    if (clockwise && a1 <= a2) a1 += 360;
    if (!clockwise && a1 >= a2) a2 += 360;
    if (!(g.StepOver > 0)) g.StepOver = kArcStepOverDefault;
    // The step in degrees is 360 divided by the step-overs that fit the circumference: radius 10
    // and step-over 0.5 give about 125.7 of them, so about 2.86 degrees.
    const double step = 360.0 / (g.Radius * kTurnFactor / g.StepOver);
    const auto strikeAt = [&](double degrees) {
        const double a = degrees / kDegreesPerRadian;
        return Strike(static_cast<float>(g.CentreX + g.Radius * std::cos(a)),
                      static_cast<float>(g.CentreY + g.Radius * std::sin(a)), transform, "0.00");
    };
    if (!(step > 0) || !std::isfinite(step)) {
        strikeAt(a2);
        return;
    }
    // The strike count bounds the walk even when the step is too small to
    // move the angle.
    double a = a1;
    do {
        a = clockwise ? a - step : a + step;
        if (!strikeAt(a)) return;
    } while (clockwise ? a > a2 : a < a2);
    strikeAt(a2);
}

void PunchStrikes::StrikeCentre(int e) {
    BeginEntity();
    const TGeom& g = c_.Model.Geom(e);
    Strike(g.CentreX, g.CentreY, !RectangularPunch(), "0.00");
}

void PunchStrikes::StrikeAlongLine(int e) {
    BeginEntity();
    TGeom& g = c_.Model.Geom(e);
    // StartAngle is in radians and sets the direction; the end points give only the length.
    const double theta = g.StartAngle;
    const double length = std::hypot(static_cast<double>(g.EndX) - g.StartX, static_cast<double>(g.EndY) - g.StartY);
    const auto pointAt = [&](double distance) {
        return shared::Point2{static_cast<float>(g.StartX + distance * std::cos(theta)),
                              static_cast<float>(g.StartY + distance * std::sin(theta))};
    };
    if (g.StepOver == 0) g.StepOver = kLineStepOverDefault;
    const double step = g.StepOver;
    if (!std::isfinite(step)) return;

    if (RectangularPunch()) {
        const TGeom& tool = c_.Model.Geom(c_.Model.Writer.CurrentToolEntity);
        const double w = std::fabs(static_cast<double>(tool.StartX) - tool.EndX);
        const double l = length - w;
        // The punch's middle travels the line's length less the punch width. A line of 50, a punch
        // of 10 and a step-over of 12 give n = 3: middles at 5, 17, 29 and 41, then the closing
        // strike at 45.
        const std::int32_t n = shared::RoundHalfEven(l / step);
        if (n < 0) return;
        // One decimal fewer than the coordinates; FixedDecimals turns a resulting -1 into 0.
        const std::string angle = FixedDecimals(theta * kDegreesPerRadian, c_.Numbers.DecimalPlaces - 1);
        for (std::int32_t k = 0; k <= n; ++k) {
            const shared::Point2 p = pointAt(k * step + w / 2);
            if (!Strike(p.X, p.Y, false, angle)) return;
        }
        const shared::Point2 last = pointAt(w / 2 + l);
        Strike(last.X, last.Y, false, angle);
        return;
    }

    const std::int32_t n = shared::RoundHalfEven(length / step);
    bool struck = false;
    shared::Point2 previous;
    for (std::int32_t k = 0; k <= n; ++k) {
        previous = pointAt(k * step);
        struck = true;
        if (!Strike(previous.X, previous.Y, true, "0.00")) return;
    }
    const shared::Point2 end = pointAt(length);
    // Length 10 with step-over 3 strikes at 0, 3, 6 and 9, then here at 10; at length 9 the
    // comparison avoids a second hit on the same point. A negative step-over can make n negative,
    // and then this is the only strike.
    if (!struck || end.X != previous.X || end.Y != previous.Y) Strike(end.X, end.Y, true, "0.00");
}

std::string PunchStrikes::PunchToolBlock(int e) const {
    const TGeom& g = c_.Model.Geom(e);
    std::string block = "TOOL 6010" + FormatCncNumber(g.ToolNumber.Text(), c_.Model.Writer);
    const std::string w = FixedDecimals(std::fabs(static_cast<double>(g.EndX) - g.StartX), 2);
    const std::string h = FixedDecimals(std::fabs(static_cast<double>(g.EndY) - g.StartY), 2);
    // The first marker found decides, and without one the block ends after the tool number. Sizes
    // have two decimals whatever the format's setting: 30 by 10 gives "R  30.00 10.00 0.0".
    if (HasMarker(g, kRectangularMarker))
        block += " R  " + w + " " + h + " 0.0";
    else if (HasMarker(g, kSquareMarker))
        block += " Q  " + w + " 0.0";
    else if (HasMarker(g, kRoundMarker))
        block += " T  " + w;
    return block;
}

}  // namespace trunovo::design
