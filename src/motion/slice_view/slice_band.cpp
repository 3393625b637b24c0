// The material of the slice view: the oblique band, the side slice and the
// plan picture, each built from runs of equal height along a plan row (one
// copy per run, not per cell).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "motion/slice_view/slice_view.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

using shared::RoundHalfEven;

// ToolDiam's width only adds tool rows after the material; a shape wider
// than any tool the set-up accepts is taken at that width.
constexpr int kMaxToolRows = 2 * kMaxToolRadiusPx + 2;

// Rows [top, bottom) of a picture as a picture of their own (held within
// the picture), and the picture's row that is their row 0.
Pixels RowsOfPicture(const Pixels& picture, std::int64_t top, std::int64_t bottom, int& first) {
    const std::int64_t from = std::clamp<std::int64_t>(top, 0, picture.Height);
    const std::int64_t to = std::clamp<std::int64_t>(bottom, from, picture.Height);
    first = static_cast<int>(from);
    return {picture.Bits == nullptr ? nullptr : picture.Bits + from * picture.Stride, picture.Stride, picture.Width,
            static_cast<int>(to - from)};
}

// Picture rows [from, to) of columns [x1, x2), each row in the wall shade
// of its height above the base line; picture row y is the target's row y +
// shift.
void FillWall(const Pixels& target, std::int64_t x1, std::int64_t x2, std::int64_t from, std::int64_t to, int base,
              std::int64_t shift, const CutShades& shades) {
    from = std::max(from, -shift);
    to = std::min(to, target.Height - shift);
    // Clipped once for all the rows: on a rough surface a wall is a pixel
    // or two wide and a few rows high, and a fill per row cost more than
    // its pixels.
    x1 = std::max<std::int64_t>(x1, 0);
    x2 = std::min<std::int64_t>(x2, target.Width);
    if (x2 <= x1) return;
    for (std::int64_t y = from; y < to; ++y) {
        QRgb* row = target.Bits + (y + shift) * target.Stride;
        const QRgb pixel = shades.Wall(base - y);
        for (std::int64_t x = x1; x < x2; ++x) row[x] = pixel;
    }
}

// t := t + step, kept in single precision as the band's row offset is.
void GrowOffset(float& t, double step) { t = static_cast<float>(static_cast<double>(t) + step); }

}  // namespace

inline std::int32_t TForm3dSlices::HeightOfCell(std::int32_t cell) const {
    if (cell == p_.Graphics.SideBilletHeight) return Geometry.BandHeight;
    // No billet stands this many pixels high; held there, the sums of
    // places and heights cannot overflow.
    constexpr std::int64_t kTallest = 1 << 24;
    return static_cast<std::int32_t>(std::min<std::int64_t>(std::abs(static_cast<std::int64_t>(cell)), kTallest));
}

inline std::int32_t TForm3dSlices::CellHeight(int column, int row) const {
    return HeightOfCell(p_.Grid.At(column, row));
}

int TForm3dSlices::FirstRunColumn() const {
    const int first = Geometry.Window.FirstColumn;
    return first >= 0 && first < p_.Grid.Width() - 1 ? first : 0;
}

int TForm3dSlices::LastRunColumn() const { return std::min(Geometry.Window.LastColumn, p_.Grid.Stride() - 1); }

// Walks the runs of plan row i: visit(l, j, height) for each maximal run
// [l, j) of equal height. A change at the window's last column closes the
// run before it, so that column never forms a run of its own.
template <typename Visit>
void TForm3dSlices::WalkRuns(int i, Visit&& visit) const {
    int l = FirstRunColumn();
    const int last = LastRunColumn();
    // The columns walked lie within the grid's allocation: a row inside it
    // is read straight from its cells.
    const std::int32_t* const cells = i >= 0 && i < p_.Grid.Rows() ? p_.Grid.Row(i) : nullptr;
    const auto height = [&](int j) { return cells != nullptr ? HeightOfCell(cells[j]) : CellHeight(j, i); };
    std::int32_t o = height(l);
    for (int j = l; j <= last; ++j) {
        const std::int32_t x = height(j);
        if (x == o && j != last) continue;
        visit(l, j, o);
        l = j;
        o = x;
    }
}

template <typename Visit>
void TForm3dSlices::WalkWalls(int i, int l, int j, std::int32_t o, Visit&& visit) const {
    if (o <= 0 || i < 0 || i + 1 >= p_.Grid.Height()) return;
    // The row in front stands shift columns further right: the cell drawn
    // over column c of this row is its column c - shift.
    const double step = Geometry.ObliqueShift;
    const int shift = RoundHalfEven(static_cast<double>(i + 1) * step) - RoundHalfEven(static_cast<double>(i) * step);
    // Beyond the grid's columns nothing stands in front: the billet's own
    // side face shows there.
    const int first = std::max(l, shift);
    const int end = static_cast<int>(std::min<std::int64_t>(j, static_cast<std::int64_t>(p_.Grid.Width()) + shift));
    if (first >= end) return;
    int start = first;
    // Columns [first - shift, end - shift) of the row in front lie within
    // the grid: read straight from its cells.
    const std::int32_t* const cells = p_.Grid.Row(i + 1);
    std::int32_t front = HeightOfCell(cells[first - shift]);
    for (int c = first + 1; c <= end; ++c) {
        const std::int32_t next = c < end ? HeightOfCell(cells[c - shift]) : front;
        if (c < end && next == front) continue;
        if (front < o) visit(start, c, front);
        start = c;
        front = next;
    }
}

void TForm3dSlices::CollectRuns(int i, std::vector<Run>& runs) const {
    if (i < 0 || i >= p_.Grid.Height()) return;
    const double shift = static_cast<double>(i) * Geometry.ObliqueShift;
    // A run's place is shift + l rounded half to even. Rounded once per row
    // instead: the shift's whole part plus the column, one more when its
    // fraction is over a half. Adding the column can move the sum by no
    // more than a rounding error, which decides nothing unless the fraction
    // lies at a half or within a hair of it; then each place is rounded as
    // the sum.
    constexpr double kSafeShift = 1 << 30;
    constexpr double kNearHalf = 1e-6;
    const double whole = std::floor(shift);
    const bool byRow = std::fabs(shift) < kSafeShift && std::fabs(shift - whole - 0.5) > kNearHalf;
    const std::int64_t rowPlace = byRow ? static_cast<std::int64_t>(whole) + (shift - whole > 0.5 ? 1 : 0) : 0;
    WalkRuns(i, [&](int l, int j, std::int32_t o) {
        const std::int64_t place = rowPlace + l;
        const int v = byRow && place <= std::numeric_limits<std::int32_t>::max() ? static_cast<int>(place)
                                                                                : RoundHalfEven(shift + l);
        runs.push_back({l, j, o, v + Geometry.OriginX});
    });
}

void TForm3dSlices::DrawSlices3() { DrawBand(BandPass{}); }

std::int32_t TForm3dSlices::TallestOfRow(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= rowTallest_.size()) return std::numeric_limits<std::int32_t>::max();
    return rowTallest_[static_cast<std::size_t>(i)];
}

// Rows in front are drawn over rows behind, lower and further right, and
// every pixel they cover is overwritten whatever lies there. On a rough
// surface most of a row's front face ends up under the rows in front of it
// (a cell a pixel wide and dozens high, of which a pixel or two stay in
// sight), so before drawing, the pass goes through its rows from the front
// and notes for each run the picture row from which rows drawn after it
// certainly cover it: only what lies above is copied, which gives the same
// pixels at a fraction of the copying. Per column of TempImage the rows in
// front certainly cover one stretch of picture rows [top, bottom) (their
// front faces, as far as the side picture reaches, joined where they meet;
// a stretch that no longer meets the rows behind is let go, which only
// costs copies). A row counts as covering only when it is drawn into every
// picture the rows behind it are drawn into.
void TForm3dSlices::PlanPassRuns(const PassRows& rows, int sourceWidth, int sourceHeight) {
    const int width = TempImage.width();
    coverTop_.assign(static_cast<std::size_t>(width), std::numeric_limits<std::int32_t>::max());
    coverBottom_.assign(static_cast<std::size_t>(width), std::numeric_limits<std::int32_t>::min());
    passRuns_.clear();
    const int count = static_cast<int>(rows.Into.size());
    // What the rows behind each row are drawn into, together.
    behindInto_.assign(rows.Into.size(), 0);
    unsigned behind = 0;
    for (int i = 0; i < count; ++i) {
        behindInto_[static_cast<std::size_t>(i)] = behind;
        behind |= rows.Into[static_cast<std::size_t>(i)];
    }
    passRowRuns_.assign(rows.Into.size(), {});
    for (int i = count - 1; i >= 0; --i) {
        const auto row = static_cast<std::size_t>(i);
        const unsigned into = rows.Into[row];
        if (into == 0) continue;
        const std::int32_t base = rows.Base[row];
        const std::size_t first = passRuns_.size();
        CollectRuns(i, passRuns_);
        for (std::size_t k = first; k < passRuns_.size(); ++k) {
            Run& run = passRuns_[k];
            const int from = std::clamp(run.V, 0, width);
            const int to = static_cast<int>(
                std::clamp<std::int64_t>(static_cast<std::int64_t>(run.V) + (run.J - run.L), 0, width));
            std::int32_t covered = std::numeric_limits<std::int32_t>::min();
            for (int x = from; x < to; ++x) {
                const auto c = static_cast<std::size_t>(x);
                const bool meets = coverTop_[c] <= base && base <= coverBottom_[c];
                covered = std::max(covered, meets ? coverTop_[c] : std::numeric_limits<std::int32_t>::max());
            }
            run.Covered = covered;
        }
        passRowRuns_[row] = {first, passRuns_.size() - first};
        if ((into & behindInto_[row]) != behindInto_[row]) continue;
        // The front faces this row certainly leaves drawn, it or the rows
        // in front of it: down to the base line, as far as the side
        // picture reaches.
        for (std::size_t k = first; k < passRuns_.size(); ++k) {
            const Run& run = passRuns_[k];
            if (run.Height <= 0 || run.L >= sourceWidth) continue;
            const std::int32_t top = base - std::min(run.Height, sourceHeight);
            const int from = std::clamp(run.V, 0, width);
            const int to = static_cast<int>(std::clamp<std::int64_t>(
                static_cast<std::int64_t>(run.V) + (std::min(run.J, sourceWidth) - run.L), 0, width));
            for (int x = from; x < to; ++x) {
                const auto c = static_cast<std::size_t>(x);
                if (base >= coverTop_[c] && top <= coverBottom_[c]) {
                    coverTop_[c] = std::min(coverTop_[c], top);
                    coverBottom_[c] = std::max(coverBottom_[c], base);
                } else {
                    coverTop_[c] = top;
                    coverBottom_[c] = base;
                }
            }
        }
    }
}

void TForm3dSlices::DrawBand(const BandPass& pass) {
    SliceGeometry& s = Geometry;
    SliceUpdateState& u = Update;
    const DisplayState& d = p_.Display;
    u.ToolDrawnInPass = false;
    const int f = TurnImage.height() - s.RowRise - s.BandHeight - s.BottomMargin;
    const bool wholeBand = pass.Band && pass.BandRows.Top <= 0 && pass.BandRows.Bottom >= TempImage.height();

    const QRgb background = PixelOf(BackgroundColour);
    if (wholeBand) {
        TempImage.fill(background);
        NextTempImage.fill(background);
    }

    // The pictures' pixels once for the pass: a pass makes a copy or two
    // for every run of every row.
    const ConstPixels gradient3 = PixelsOf(Gradient3());
    const ConstPixels planImage = PixelsOf(PlanImage());
    const ConstPixels backColour = PixelsOf(BackColorImage);
    const CutShades& shades = Shades();
    // The rows the pass draws, each as a picture of its own whose row 0 is
    // picture row tempFirst (turnFirst): copies are cut to them.
    // (TempImage is left untouched by a pass without the band, so that the
    // band it holds stays known to be the last pass's.)
    int tempFirst = 0, turnFirst = 0;
    const Pixels temp = pass.Band ? RowsOfPicture(MutablePixelsOf(TempImage), pass.BandRows.Top,
                                                  pass.BandRows.Bottom, tempFirst)
                                  : Pixels{};
    const Pixels turn =
        RowsOfPicture(MutablePixelsOf(TurnImage), pass.BackRows.Top + f, pass.BackRows.Bottom + f, turnFirst);
    if (pass.Band && !wholeBand)
        for (int y = 0; y < temp.Height; ++y) std::fill_n(temp.Bits + y * temp.Stride, temp.Width, background);
    const int g3Height = gradient3.Height;
    const int gridHeight = std::max(p_.Grid.Height(), 0);
    const int toolWidth = std::clamp(d.ToolDiam.Width, 0, kMaxToolRows);
    const int toolRow = d.ToolPixelRow;
    const int half = toolWidth / 2;
    const double rowStep = static_cast<double>(s.RowRise) / s.BandRows;
    const auto reaches = [](const RowWindow& window, int base, std::int32_t tallest) {
        return base >= window.Top && static_cast<std::int64_t>(base) - tallest < window.Bottom;
    };
    // The tool's rows start the back buffer pass after the material row in
    // front of the tool's first row is drawn.
    const auto startsBackPass = [&](int i) {
        return pass.ToolAmongRows && p_.Cut.MaterialCut && !u.BackBufferPass &&
               static_cast<std::int64_t>(toolRow) - half < i && i < static_cast<std::int64_t>(toolRow) + half;
    };
    if (wholeBand) rowTallest_.assign(static_cast<std::size_t>(gridHeight), 0);

    // Each plan row's base line, and the pictures it is drawn into.
    PassRows& rows = passRows_;
    rows.Base.resize(static_cast<std::size_t>(gridHeight));
    rows.Into.resize(static_cast<std::size_t>(gridHeight));
    {
        bool back = u.BackBufferPass;
        float t = 0.0f;
        for (int i = 0; i < gridHeight; ++i) {
            const int base = s.BandHeight + RoundHalfEven(t);
            const std::int32_t tallest = TallestOfRow(i);
            const auto row = static_cast<std::size_t>(i);
            rows.Base[row] = base;
            rows.Into[row] = (pass.Band && reaches(pass.BandRows, base, tallest) ? kIntoBand : 0u) |
                             (back && reaches(pass.BackRows, base, tallest) ? kIntoBack : 0u);
            back = back || (startsBackPass(i));
            GrowOffset(t, rowStep);
        }
    }
    PlanPassRuns(rows, gradient3.Width, g3Height);

    if (pass.Band) u.BandRowsDrawn = 0;
    for (int i = 0; i <= gridHeight + toolWidth; ++i) {
        const auto row = static_cast<std::size_t>(i);
        const unsigned into = i < gridHeight ? rows.Into[row] : 0u;
        if (into != 0) {
            const bool intoBand = (into & kIntoBand) != 0;
            const bool intoBack = (into & kIntoBack) != 0;
            const int base = rows.Base[row];
            const Run* const runs = passRuns_.data() + passRowRuns_[row].First;
            const std::size_t runCount = passRowRuns_[row].Count;
            u.BandRowsDrawn += intoBand ? 1 : 0;
            if (intoBand && row < rowTallest_.size()) {
                std::int32_t highest = 0;
                for (std::size_t k = 0; k < runCount; ++k) highest = std::max(highest, runs[k].Height);
                rowTallest_[row] = highest;
            }
            for (std::size_t k = 0; k < runCount; ++k) {
                const Run& run = runs[k];
                const int l = run.L, j = run.J;
                const std::int32_t o = run.Height;
                const int v = run.V;
                const int w = base - o;
                const std::int32_t covered = run.Covered;
                const int bottom = std::min(base, covered);
                if (bottom > w) {
                    const int sourceBottom = g3Height - o + (bottom - w);
                    if (intoBand) CopyBlock(gradient3, l, g3Height - o, j, sourceBottom, temp, v, w - tempFirst);
                    if (intoBack) CopyBlock(gradient3, l, g3Height - o, j, sourceBottom, turn, v, w + f - turnFirst);
                    // The walls of the cuts in front, as far as the face
                    // reaches: heights from the cut's floor up to the cell's
                    // top (the top edge goes over it).
                    WalkWalls(i, l, std::min(j, gradient3.Width), o, [&](int a, int b, std::int32_t front) {
                        const std::int64_t x1 = static_cast<std::int64_t>(v) + (a - l);
                        const std::int64_t x2 = static_cast<std::int64_t>(v) + (b - l);
                        const std::int64_t from = base - static_cast<std::int64_t>(std::min(o, g3Height));
                        const std::int64_t to = std::min<std::int64_t>(base - std::max(front, 1) + 1, bottom);
                        if (intoBand) FillWall(temp, x1, x2, from, to, base, -tempFirst, shades);
                        if (intoBack) FillWall(turn, x1, x2, from, to, base, f - turnFirst, shades);
                    });
                }
                if (o == 0) {
                    if (intoBand) CopyBlock(backColour, l, i, j, i + 1, temp, v, w - tempFirst);
                    continue;
                }
                if (w >= covered) continue;
                if (o == s.BandHeight) {
                    if (intoBand) CopyBlock(planImage, l, i, j, i + 1, temp, v, w - tempFirst);
                    if (intoBack) CopyBlock(planImage, l, i, j, i + 1, turn, v, w + f - turnFirst);
                    continue;
                }
                const QRgb floorShade = shades.Floor(o);
                const std::int64_t right = static_cast<std::int64_t>(v) + (j - l);
                if (intoBand) FillBlock(temp, v, w - tempFirst, right, w - tempFirst + 1, floorShade);
                if (intoBack) FillBlock(turn, v, w + f - turnFirst, right, w + f - turnFirst + 1, floorShade);
            }
        }
        // The tool goes in among the rows: the band so far and the whole
        // tool first, then each of its rows after the material row in front
        // of it, so material nearer the viewer covers it.
        if (startsBackPass(i)) {
            CopyBandToBackBuffer(1);
            ToolTimerTimer();
            u.BackBufferPass = true;
        }
        if (u.BackBufferPass) {
            DrawToolRow(i, TurnImage);
            u.ToolDrawnInPass = true;
        }
    }
    if (!pass.Band) return;
    CopyBlock(TempImage, 0, tempFirst, TempImage.width(), tempFirst + temp.Height, Image1, 0, tempFirst);
    if (wholeBand) KeepBandSource();
}

void TForm3dSlices::DrawSideSlices3() {
    const SliceGeometry& s = Geometry;
    const DisplayState& d = p_.Display;
    SideView.fill(PixelOf(BackgroundColour));
    const ConstPixels gradient3 = PixelsOf(Gradient3());
    const ConstPixels planImage = PixelsOf(PlanImage());
    const CutShades& shades = Shades();
    const Pixels side = MutablePixelsOf(SideView);
    const int g3Height = gradient3.Height;
    const int gridHeight = p_.Grid.Height();
    const int toolWidth = std::clamp(d.ToolDiam.Width, 0, kMaxToolRows);
    // Row 0, then the rows up to the tool's, those of the billet only.
    const int lastRow = std::min({gridHeight - 1, gridHeight + toolWidth, std::max(d.ToolPixelRow, 0)});
    const double rowStep = static_cast<double>(s.RowRise) / s.BandRows;

    float t = 0.0f;
    for (int i = 0; i <= lastRow; ++i) {
        const int base = s.BandHeight + RoundHalfEven(t);
        WalkRuns(i, [&](int l, int j, std::int32_t g) {
            if (i == lastRow) {
                // The tool's row is where the billet is cut open: its
                // material shows the side faces.
                CopyBlock(gradient3, l, g3Height - g, j, g3Height, side, l, base - g);
            } else {
                // The rows behind it show only where it is cut lower: there
                // they are the far walls of the cut, seen through it.
                const std::int64_t top = static_cast<std::int64_t>(base) - std::min(g, g3Height);
                FillWall(side, l, std::min(j, gradient3.Width), top, base, base, 0, shades);
            }
            if (g == s.BandHeight)
                CopyBlock(planImage, l, i, j, i + 1, side, l, base - g);
            else if (g > 0 && g < s.BandHeight)
                FillBlock(side, l, static_cast<std::int64_t>(base) - g, j, static_cast<std::int64_t>(base) - g + 1,
                          shades.Floor(g));
        });
        GrowOffset(t, rowStep);
    }
}

void TForm3dSlices::DrawPlanSlices3() {
    const SliceGeometry& s = Geometry;
    const ConstPixels planImage = PixelsOf(PlanImage());
    const ConstPixels backColour = PixelsOf(BackColorImage);
    const CutShades& shades = Shades();
    const Pixels plan = MutablePixelsOf(PlanView);
    const QRgb outline = PixelOf(p_.Shading.Gradient1Panel.Colour);
    const int gridHeight = p_.Grid.Height();
    for (int i = 0; i < gridHeight; ++i) {
        WalkRuns(i, [&](int l, int j, std::int32_t g) {
            if (g == 0) {
                CopyBlock(backColour, l, i, j, i + 1, plan, l, i);
                return;
            }
            if (g > s.BandHeight) return;
            if (g == s.BandHeight)
                CopyBlock(planImage, l, i, j, i + 1, plan, l, i);
            else
                FillBlock(plan, l, i, j, i + 1, shades.Floor(g));
            // Every change of depth gets an outline.
            if (l > 1) PutPixel(PlanView, l, i, outline);
        });
    }
}

void TForm3dSlices::CopyBandToBackBuffer(int n) {
    if (!View3d()) return;
    const SliceGeometry& s = Geometry;
    const std::int64_t band = static_cast<std::int64_t>(s.BandHeight) + s.RowRise;
    const std::int64_t first = (static_cast<std::int64_t>(n) - 1) * band;
    const std::int64_t top = TurnImage.height() - (static_cast<std::int64_t>(n) * s.RowRise + s.BandHeight +
                                                   s.BottomMargin);
    // Bands beyond the stored picture copy nothing.
    if (first < 0 || first >= Image1.height() || band <= 0) return;
    const auto clampInt = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -platform::Canvas::kMaxSide, 2 * platform::Canvas::kMaxSide));
    };
    CopyBlock(Image1, 0, static_cast<int>(first), Image1.width(), clampInt(first + band), TurnImage, 0, clampInt(top));
}

}  // namespace trunovo::motion
