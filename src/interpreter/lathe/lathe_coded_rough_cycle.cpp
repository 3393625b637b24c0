#include "interpreter/lathe/lathe_coded_rough_cycle.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "interpreter/cycles/cycle_limits.h"
#include "interpreter/lathe/lathe_cycle_steps.h"
#include "interpreter/lathe/lathe_moves.h"
#include "interpreter/moves/axis_resolvers.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/reader/feed_change.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/geometry/line_geometry.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

constexpr int kMsgRoughCycleNeedsAxes = 441;
constexpr float kDefaultRoughCycleStep = 0.005f;
// A depth of cut written far too small for the stock (the default of
// 0.005 on a large bar) must not queue passes for hours; beyond this
// many the cycle stops adding passes and the finishing moves still run.
constexpr int kMostRoughCyclePasses = 10000;

struct RoughCycleContour {
    PointXZ TaperStart, TaperEnd, FaceEnd;  // the taper line runs into the face line
};

std::size_t FirstOfLetters(std::string_view block, char a, char b) {
    return std::min(block.find(a), block.find(b));
}

float RoughCycleValue(InterpreterContext& c, std::string_view key, std::string_view block, float absent) {
    const std::optional<float> value = KeyedValue(c, key, block);
    return value ? *value : absent;
}

// The allowances and the depth of cut are written in thousandths.
float RoughCycleThousandths(InterpreterContext& c, std::string_view key, std::string_view block, float absent) {
    const std::optional<float> value = KeyedValue(c, key, block);
    return value ? *value / 1000.0f : absent;
}

// The last pass index: the passes' count rounded, one fewer from two on.
int LastRoughPass(float passes) {
    if (!(passes < kMostRoughCyclePasses)) return kMostRoughCyclePasses;
    const int n = shared::RoundHalfEven(std::max(passes, -1.0f));
    return n >= 2 ? n - 1 : n;
}

// Where the pass line crosses the contour line. A crossing on the contour
// line's first point adds nothing; a pass parallel to it takes its far
// point.
void AddContourCrossing(InterpreterContext& c, PointXZ from, PointXZ to, PointXZ passFrom, PointXZ passTo) {
    const shared::LineIntersection crossing =
        shared::IntersectLines({from.X, from.Z}, {to.X, to.Z}, {passFrom.X, passFrom.Z}, {passTo.X, passTo.Z});
    if (crossing.GeometryFound) AddPassPoint(c, crossing.LineCrossing.X, crossing.LineCrossing.Y);
}

}  // namespace

void AddPassPoint(InterpreterContext& c, float x, float z) { c.State.PassPoints.push_back({x, z}); }

CyclePasses EmitLongitudinalPasses(InterpreterContext& c, std::vector<PointXZ> points, float startZ) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (i > 0) co_yield kPassQueued;
        const PointXZ here = points[i], next = points[i + 1];
        QueueLatheMove(c, true, {next.X, startZ});
        QueueLatheMove(c, false, next);
        QueueLatheMove(c, false, here);
        QueueLatheMove(c, true, {here.X, startZ});
    }
}

CyclePasses EmitFacingPasses(InterpreterContext& c, std::vector<PointXZ> points, float startX) {
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        if (i > 0) co_yield kPassQueued;
        const PointXZ here = points[i], next = points[i + 1];
        QueueLatheMove(c, true, {startX, next.Z});
        QueueLatheMove(c, false, next);
        QueueLatheMove(c, false, here);
        QueueLatheMove(c, true, {startX, here.Z});
    }
}

void RunCodedRoughCycle(InterpreterContext& c, const std::string& block) {
    InterpreterState& s = c.State;
    const TLathrixcodes& codes = s.TurnCodes;
    s.PassPoints.clear();
    const std::size_t firstX = FirstOfLetters(block, codes.XLetter, codes.ULetter);
    const std::size_t firstZ = FirstOfLetters(block, codes.ZLetter, codes.WLetter);
    if (firstX == std::string::npos || firstZ == std::string::npos) {
        c.Control.ShowMessagePaused(c.Messages.Text(kMsgRoughCycleNeedsAxes));
        return;
    }

    // An F on the cycle's block is the roughing's feed (it used to be
    // passed over, the passes going at the feed in force before).
    TakeCycleFeed(c, codes.FeedLetter, block);

    // The end point; U and W count from the start point.
    const PointXZ start = LathePoint(s.PreviousPosition);
    SetLathePoint(s.ToolPosition, start);
    const shared::ToolTable& tools = c.Host.Tools();
    PointXZ end = start;
    if (const auto x = ReadWord(c.Words, codes.XLetter, block)) end.X = ResolveLatheX(s, tools, *x);
    if (const auto z = ReadWord(c.Words, codes.ZLetter, block)) end.Z = ResolveLatheZ(s, tools, *z);
    if (const auto u = ReadWord(c.Words, codes.ULetter, block)) end.X = ResolveLatheU(s, *u);
    if (const auto w = ReadWord(c.Words, codes.WLetter, block)) end.Z = ResolveLatheW(s, *w);

    const float taperX = RoughCycleValue(c, "P0=", block, 0) + end.X;
    const float allowanceX = RoughCycleThousandths(c, "D0=", block, kDefaultRoughCycleStep);
    const float allowanceZ = RoughCycleThousandths(c, "D2=", block, 0);
    const float taperZ = RoughCycleValue(c, "P2=", block, 0) + end.Z;
    float depth = RoughCycleThousandths(c, "D3=", block, kDefaultRoughCycleStep);
    // A depth of 0 (or below) would never reach the contour.
    if (!(depth > 0)) depth = kDefaultRoughCycleStep;

    const bool longitudinal = firstX < firstZ;
    // The cycle's reach: from the start point to the end point and the
    // taper point, and in facing mode from Z 0, where the first pass faces.
    const auto extent = [](std::initializer_list<float> values) {
        return std::max(values) - std::min(values);
    };
    const float reachX = extent({start.X, end.X, taperX});
    const float reachZ = longitudinal ? extent({start.Z, end.Z, taperZ}) : extent({start.Z, end.Z, taperZ, 0.0f});
    if (RefuseCycleBeyondTravel(c, reachX, 0, reachZ)) return;

    const float side = longitudinal && taperX > start.X ? -1.0f : 1.0f;  // -1: an inside taper
    const float offsetX = side * allowanceX;
    const RoughCycleContour contour{{taperX + offsetX, start.Z + allowanceZ},
                                    {end.X + offsetX, end.Z + allowanceZ},
                                    {start.X + offsetX, taperZ + allowanceZ}};
    const auto cross = [&](bool onTaper, PointXZ passFrom, PointXZ passTo) {
        if (onTaper) AddContourCrossing(c, contour.TaperStart, contour.TaperEnd, passFrom, passTo);
        else AddContourCrossing(c, contour.TaperEnd, contour.FaceEnd, passFrom, passTo);
    };

    if (longitudinal) {
        const int last = LastRoughPass((std::fabs(start.X - taperX) - allowanceX) / depth);
        // Beyond the taper's end on the stock's side a pass meets the face.
        const auto crossAlongZ = [&](float x, float fromZ) {
            const bool beyondTaper = side > 0 ? x > contour.TaperEnd.X : x < contour.TaperEnd.X;
            cross(!beyondTaper, {x, fromZ}, {x, start.Z});
        };
        for (int k = 0; k <= last; ++k) crossAlongZ(start.X - static_cast<float>(k) * depth * side, taperZ - 1);
        crossAlongZ(taperX + offsetX, end.Z);
        StartLatheCycle(c, EmitLongitudinalPasses(c, s.PassPoints, start.Z));
        AfterCycle(c, [=](InterpreterContext& after) {
            QueueLatheMove(after, true, {taperX, start.Z});
            QueueLatheMove(after, false, end);
            QueueLatheMove(after, false, {start.X, taperZ});
        });
    } else {
        const int last = LastRoughPass((std::fabs(start.Z - taperZ) - allowanceZ) / depth);
        const auto crossAcrossZ = [&](float z, bool onTaper) { cross(onTaper, {taperX + 10, z}, {start.X, z}); };
        // The first pass faces at Z 0.
        for (int k = 0; k <= last; ++k) {
            const float z = -static_cast<float>(k) * depth;
            crossAcrossZ(z, z >= contour.TaperEnd.Z);
        }
        crossAcrossZ(taperZ + allowanceZ, contour.TaperEnd.Z <= taperZ + allowanceZ);
        StartLatheCycle(c, EmitFacingPasses(c, s.PassPoints, start.X));
        AfterCycle(c, [=](InterpreterContext& after) {
            QueueLatheMove(after, true, {start.X, taperZ});
            QueueLatheMove(after, false, end);
            QueueLatheMove(after, false, {taperX, start.Z});
        });
    }
    AfterCycle(c, [=](InterpreterContext& after) {
        QueueLatheMove(after, true, start);
        SetLathePoint(after.State.ToolPosition, start);
        SetLathePoint(after.State.PreviousPosition, start);
    });
}

}  // namespace trunovo::interpreter
