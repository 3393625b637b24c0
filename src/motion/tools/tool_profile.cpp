/*
 * Turns the text of a tool design into the pixel profile a simulated tool cuts with.
 * BuildToolProfile first derives a scale from the inputs and the design's header, then walks the
 * lines and hands each record it recognises to a line or arc sampler. The samplers share one path:
 * values are read at fixed offsets from the keyword, scaled, stepped along in fine increments,
 * rounded and given to a PointTaker. That either appends a turning point or sets a milling depth
 * by column, so the order of records matters. Unreadable records are skipped without stopping the
 * walk.
 */
#include "motion/tools/tool_profile.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "shared/geometry/geometry_types.h"
#include "shared/geometry/plane_geometry.h"
#include "shared/machine/machine_settings.h"
#include "shared/text/number_text.h"
#include "shared/text/text_clean.h"

namespace trunovo::motion {

namespace {

using shared::RoundHalfEven;

// A design is drawn by hand; a record that asks for more points than this
// is taken as broken rather than walked for minutes.
constexpr double kMaxSamplesPerRecord = 1 << 20;

constexpr double kInch = 25.4;

// Offsets of a record's value lines from its keyword line.
constexpr std::size_t kStartX = 2, kStartY = 4, kEndX = 6, kEndY = 8, kRadius = 10, kCentreX = 12, kCentreY = 14;

// The result is a view into the caller's text and lives no longer than it. Stripping "\r" lets
// designs with Windows line ends match their keywords.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const std::size_t last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

double DesignNumber(const std::string& text) { return shared::SettingNumber(shared::CommaToPoint(text)); }

// The number on a line of the design, when the line is there.
std::optional<double> DesignValue(const std::vector<std::string>& lines, std::size_t index) {
    if (index >= lines.size()) return std::nullopt;
    const double value = DesignNumber(lines[index]);
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

bool HasHeader(const std::vector<std::string>& lines) {
    // The word may stand anywhere in the first line, but only in capitals.
    return !lines.empty() && lines[0].find("DESIGN") != std::string::npos;
}

// A header size (line 2 length, line 4 width); 0 when the design has no
// header, as a design saved without its frame has not.
double HeaderSize(const std::vector<std::string>& lines, std::size_t index) {
    // Zero also stands for a size line that is absent or not finite; ToolDesignScale then leaves
    // that size out of its division.
    if (!HasHeader(lines)) return 0;
    return DesignValue(lines, index).value_or(0);
}

struct ScaledPoint {
    double X = 0, Y = 0;
};

// The index is that of the keyword line: for a keyword at 10, the start point is read from 12 and
// 14.
std::optional<ScaledPoint> RecordPoint(const std::vector<std::string>& lines, std::size_t index, std::size_t xAt,
                                       std::size_t yAt, const DesignScale& scale) {
    const auto x = DesignValue(lines, index + xAt);
    const auto y = DesignValue(lines, index + yAt);
    if (!x || !y) return std::nullopt;
    const ScaledPoint p{*x * scale.X, *y * scale.Y};
    // Two finite factors can still overflow when multiplied, and such a point could not be rounded
    // to a pixel.
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) return std::nullopt;
    return p;
}

// Takes one sampled point into the profile, skipping a repeat of the
// previous one.
class PointTaker {
public:
    // Each record gets its own taker, so a repeat is noticed only within one record; where two
    // records join, the same point can be stored twice.
    PointTaker(ToolProfile& profile, bool fromLine) : profile_(profile), fromLine_(fromLine) {}

    void Take(std::int32_t x, std::int32_t y) {
        if (havePrevious_ && x == previousX_ && y == previousY_) return;
        havePrevious_ = true;
        previousX_ = x;
        previousY_ = y;
        if (profile_.Turning) {
            // An external tool's outline above 100 pixels is its holder,
            // which cuts nothing.
            if (fromLine_ && profile_.ExternalTool && y >= 100) return;
            profile_.TurnPoints.push_back({x, y});
            return;
        }
        // The count is signed so that subtracting one cannot wrap. With a radius of 5 pixels there
        // are 7 entries: columns 0 to 5 are accepted and the last entry stays 0. A later sample in
        // the same column replaces the earlier one.
        const auto count = static_cast<std::int64_t>(profile_.MillOffsets.size());
        if (x >= 0 && x < count - 1) profile_.MillOffsets[static_cast<std::size_t>(x)] = fromLine_ ? y : std::abs(y);
    }

private:
    ToolProfile& profile_;
    bool fromLine_;
    bool havePrevious_ = false;
    std::int32_t previousX_ = 0, previousY_ = 0;
};

void SampleArc(bool clockwise, ToolProfile& profile, const std::vector<std::string>& lines, std::size_t index,
               const DesignScale& scale) {
    const auto start = RecordPoint(lines, index, kStartX, kStartY, scale);
    const auto end = RecordPoint(lines, index, kEndX, kEndY, scale);
    const auto centre = RecordPoint(lines, index, kCentreX, kCentreY, scale);
    const auto radius = DesignValue(lines, index + kRadius);
    if (!start || !end || !centre || !radius) return;
    // The axes can be scaled differently, which turns a circle into an ellipse, so each keeps its
    // own radius.
    const double radiusX = std::fabs(*radius * scale.X);
    const double radiusY = std::fabs(*radius * scale.Y);
    const double pixels = std::max(radiusX, radiusY);
    if (!(pixels > 0) || !std::isfinite(pixels)) return;

    shared::PlaneGeometry geometry;
    geometry.ArcEndAngles(clockwise, static_cast<float>(centre->X), static_cast<float>(centre->Y),
                          static_cast<float>(start->X), static_cast<float>(start->Y), static_cast<float>(end->X),
                          static_cast<float>(end->Y));
    // ArcEndAngles leaves its results in the object, so they can be read only after the call.
    const double from = geometry.ArcStartAngle;
    const double to = geometry.ArcEndAngle;
    // Samples lie at most a tenth of a pixel apart on the larger radius: 50 pixels give a step of
    // 0.002 radians, about 785 samples for a quarter turn.
    const double step = 0.1 / pixels;
    if (std::fabs(to - from) / step > kMaxSamplesPerRecord) return;

    PointTaker taker(profile, false);
    const double direction = clockwise ? -1.0 : 1.0;
    // The angle is worked out from the step count, so a step too small to
    // move a large angle still ends the walk.
    for (double k = 0; k <= kMaxSamplesPerRecord; ++k) {
        const double angle = from + direction * k * step;
        // The walk stops about one step short of the end angle. An end angle lying against the
        // direction of travel stops it at once, with no points.
        if (clockwise ? angle < to + step : angle > to - step) break;
        taker.Take(RoundHalfEven(centre->X + radiusX * std::cos(angle)),
                   RoundHalfEven(centre->Y + radiusY * std::sin(angle)));
    }
}

// The whole trimmed line must equal the keyword, so "CCWARC" is never taken for "CWARC".
bool IsRecordKeyword(std::string_view line, std::string_view keyword) { return Trimmed(line) == keyword; }

}  // namespace

int ToolProfile::LineCount() const {
    return Turning ? static_cast<int>(TurnPoints.size()) * 2 : static_cast<int>(MillOffsets.size());
}

DesignScale ToolDesignScale(const std::vector<std::string>& designLines, const ToolProfileInputs& inputs) {
    const double scale = inputs.GraphicsScale;
    if (!inputs.TurningMode) {
        // Cutter designs are drawn at any size; their length stands for the
        // tool's diameter.
        const double length = HeaderSize(designLines, 2);
        // With a scale of 4, a length of 20 and a diameter of 10, k is 2 and the result 2, so the
        // design spans 40 pixels, as the diameter does at full scale.
        const double diameter = inputs.ToolDiameter;
        const double k = diameter == 0 || length == 0 ? 1.0 : length / diameter;
        return {scale / k, scale / k};
    }
    const double unit = inputs.Metric ? 1.0 : kInch;
    DesignScale result{scale / unit, scale / unit};
    if (!inputs.ExternalTool && inputs.ScaleTurningDesign) {
        const double length = HeaderSize(designLines, 2);
        const double width = HeaderSize(designLines, 4);
        // This replaces the unit-based scale rather than adjusting it, and each axis does so
        // alone: scale 10, header length 40 and setting 20 give 5.
        if (length != 0 && inputs.TurningToolScaleLength > 0)
            result.X = scale / (length / inputs.TurningToolScaleLength);
        if (width != 0 && inputs.TurningToolScaleWidth > 0) result.Y = scale / (width / inputs.TurningToolScaleWidth);
    }
    return result;
}

void BuildToolProfile(ToolProfile& profile, const std::vector<std::string>& designLines,
                      const ToolProfileInputs& inputs) {
    // Starting from an empty profile keeps points of an earlier tool out of this one.
    profile = ToolProfile{};
    profile.Turning = inputs.TurningMode;
    profile.ExternalTool = inputs.TurningMode && inputs.ExternalTool;
    if (!profile.Turning) profile.MillOffsets.assign(static_cast<std::size_t>(std::max(inputs.ToolRadiusPx, 0)) + 2, 0);

    const DesignScale scale = ToolDesignScale(designLines, inputs);
    for (std::size_t i = 0; i < designLines.size(); ++i) {
        const std::string& line = designLines[i];
        if (IsRecordKeyword(line, "LINE"))
            SampleLine(profile, designLines, i, scale);
        else if (IsRecordKeyword(line, "CWARC"))
            SampleArcCw(profile, designLines, i, scale);
        else if (IsRecordKeyword(line, "CCWARC"))
            SampleArcCcw(profile, designLines, i, scale);
    }

    // An empty list passes the test, so a turning design that yielded no points counts as flat.
    profile.FlatTool =
        std::all_of(profile.MillOffsets.begin(), profile.MillOffsets.end(), [](std::int32_t v) { return v == 0; }) &&
        std::all_of(profile.TurnPoints.begin(), profile.TurnPoints.end(),
                    [](const TurnProfilePoint& p) { return p.Dz == 0 && p.Dx == 0; });
    // Integer division: 10 turning points make 20 lines and a maximum of 5.
    profile.PixelCutBarMax = profile.LineCount() / 4;
}

void SampleLine(ToolProfile& profile, const std::vector<std::string>& designLines, std::size_t index,
                const DesignScale& scale) {
    const auto p0 = RecordPoint(designLines, index, kStartX, kStartY, scale);
    const auto p1 = RecordPoint(designLines, index, kEndX, kEndY, scale);
    if (!p0 || !p1) return;
    const double dx = p1->X - p0->X;
    const double dy = p1->Y - p0->Y;
    // Using the sum of both distances as the sample count keeps each step within one pixel. From
    // (0,0) to (3,4) there are 7 samples, and the end point itself is not taken.
    const double n = std::fabs(dx) + std::fabs(dy);
    if (!(n > 0) || !std::isfinite(n) || n > kMaxSamplesPerRecord) return;

    PointTaker taker(profile, true);
    for (double i = 0; i < n; ++i) {
        const double t = i / n;
        taker.Take(RoundHalfEven(p0->X + t * dx), RoundHalfEven(p0->Y + t * dy));
    }
}

void SampleArcCw(ToolProfile& profile, const std::vector<std::string>& designLines, std::size_t index,
                 const DesignScale& scale) {
    SampleArc(true, profile, designLines, index, scale);
}

void SampleArcCcw(ToolProfile& profile, const std::vector<std::string>& designLines, std::size_t index,
                  const DesignScale& scale) {
    SampleArc(false, profile, designLines, index, scale);
}

}  // namespace trunovo::motion
