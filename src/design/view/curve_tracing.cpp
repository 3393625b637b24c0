#include "design/view/curve_tracing.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace trunovo::design {
namespace {

// Pixels around the image within which a curve is still traced, so that
// segments leaving the image leave it at the right slope.
constexpr double kTraceMargin = 8;

struct AngleRange {
    double From, To;
};

// Segments one run may have: far more than any curve needs to look smooth
// inside the image, however large its radius.
int SegmentCap(const CurveTrace& t) { return 8 * (std::max(t.Width, 0) + std::max(t.Height, 0)) + 1024; }

bool InsideWidened(const CurveTrace& t, double x, double y) {
    return x >= -kTraceMargin && x <= t.Width + kTraceMargin && y >= -kTraceMargin && y <= t.Height + kTraceMargin;
}

// The whole circle lies within the widened image: it is traced as it is.
bool WholeCircleNear(const CurveTrace& t) {
    return InsideWidened(t, t.CentreX - t.Radius, t.CentreY - t.Radius) &&
           InsideWidened(t, t.CentreX + t.Radius, t.CentreY + t.Radius);
}

// The parts of [from, to] (ascending) where the circle runs within the
// widened image: the circle is cut at its crossings of the four edges and
// each piece is kept when its middle lies inside.
std::vector<AngleRange> VisibleRanges(const CurveTrace& t, double from, double to) {
    std::vector<double> cuts{from, to};
    auto addCrossings = [&](double base) {
        // base = the angle of one crossing; the circle crosses the line at
        // ±base (or π ∓ base), taken in every turn that meets [from, to].
        const double k0 = std::floor((from - base) / kFullTurn);
        for (double k = k0; base + k * kFullTurn <= to; k += 1) {
            const double a = base + k * kFullTurn;
            if (a > from && a < to) cuts.push_back(a);
        }
    };
    const double r = t.Radius;
    for (const double x : {-kTraceMargin, t.Width + kTraceMargin}) {
        const double c = (x - t.CentreX) / r;
        if (c < -1 || c > 1) continue;
        const double a = std::acos(c);
        addCrossings(a);
        addCrossings(-a);
    }
    for (const double y : {-kTraceMargin, t.Height + kTraceMargin}) {
        const double s = (y - t.CentreY) / r;
        if (s < -1 || s > 1) continue;
        const double a = std::asin(s);
        addCrossings(a);
        addCrossings(kFullTurn / 2 - a);
    }
    std::sort(cuts.begin(), cuts.end());
    std::vector<AngleRange> ranges;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        const double mid = (cuts[i] + cuts[i + 1]) / 2;
        if (!InsideWidened(t, t.CentreX + r * std::cos(mid), t.CentreY + r * std::sin(mid))) continue;
        if (!ranges.empty() && ranges.back().To == cuts[i]) {
            ranges.back().To = cuts[i + 1];
        } else {
            ranges.push_back({cuts[i], cuts[i + 1]});
        }
    }
    return ranges;
}

CurvePoint At(const CurveTrace& t, double angle) {
    return {t.CentreX + t.Radius * std::cos(angle), t.CentreY + t.Radius * std::sin(angle)};
}

bool Traceable(const CurveTrace& t) {
    return std::isfinite(t.CentreX) && std::isfinite(t.CentreY) && std::isfinite(t.Radius) && t.Radius > 0 &&
           std::isfinite(t.Step) && t.Step > 0;
}

// One run from `from` towards `to` (either way), points a step apart while
// the next stays short of `to`, then `to`; the step widened when the run
// would need more segments than the cap.
void TraceRun(const CurveTrace& t, double from, double to, const CurveSink& sink) {
    double step = t.Step;
    const double sweep = std::abs(to - from);
    const int cap = SegmentCap(t);
    if (sweep / step > cap) step = sweep / cap;
    sink(At(t, from), true);
    double a = from;
    if (from > to) {
        for (int i = 0; i < cap && a - step > to; ++i) {
            a -= step;
            sink(At(t, a), false);
        }
    } else {
        for (int i = 0; i < cap && a + step < to; ++i) {
            a += step;
            sink(At(t, a), false);
        }
    }
    sink(At(t, to), false);
}

}  // namespace

void TraceArc(const CurveTrace& t, double a, double e, const CurveSink& sink) {
    if (!Traceable(t) || !std::isfinite(a) || !std::isfinite(e)) return;
    if (WholeCircleNear(t)) {
        TraceRun(t, a, e, sink);
        return;
    }
    std::vector<AngleRange> ranges = VisibleRanges(t, std::min(a, e), std::max(a, e));
    if (a > e) {
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) TraceRun(t, it->To, it->From, sink);
    } else {
        for (const AngleRange& r : ranges) TraceRun(t, r.From, r.To, sink);
    }
}

void TraceCircle(const CurveTrace& t, double last, const CurveSink& sink) {
    if (!Traceable(t) || !std::isfinite(last) || last < 0) return;
    auto run = [&](double from, double to) {
        double step = t.Step;
        const int cap = SegmentCap(t);
        if ((to - from) / step > cap) step = (to - from) / cap;
        // Points at whole steps from 0, as the circle's are.
        double k = std::ceil(from / step);
        sink(At(t, k * step), true);
        for (int i = 0; i < cap && (k + 1) * step <= to; ++i) {
            k += 1;
            sink(At(t, k * step), false);
        }
    };
    if (WholeCircleNear(t)) {
        run(0, last);
        return;
    }
    for (const AngleRange& r : VisibleRanges(t, 0, last)) run(r.From, r.To);
}

}  // namespace trunovo::design
