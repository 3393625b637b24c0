#include "design/pictures/punch_tool_shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "design/intersection/intersection_kernel.h"
#include "design/model/pick_tests.h"
#include "design/transform/point_transforms.h"
#include "motion/tools/tool_setup.h"
#include "platform/canvas.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/tooling/current_tool.h"

namespace trunovo::design {
namespace {

using shared::Point2;

constexpr int kPunchWidthColumn = 2;
constexpr int kPunchLengthColumn = 3;
constexpr int kPunchAngleColumn = 4;
// A punch wider than this is refused by the tool set-up ("Tool invalid
// size"); its picture is not painted either, so a mistyped size costs no
// picture of gigabytes.
constexpr int kMaxPunchPicturePixels = 2 * motion::kMaxToolRadiusPx + 2;

struct PunchEdge {
    Point2 From, To;
};

// The colours the main window shows tools 1 to 4 in; other tools are
// white, which the see-through picture does not show.
int PunchPenColour(int toolRow) {
    switch (toolRow) {
        case 1: return platform::kRed;
        case 2: return platform::kBlue;
        case 3: return platform::kGreen;
        case 4: return platform::kYellow;
        default: return platform::kWhite;
    }
}

}  // namespace

void BuildPunchToolShape(DesignModel& model, const PunchToolSource& source, motion::DisplayState& display) {
    const shared::ToolTable& tools = source.Tools;
    const int row = source.CurrentToolRow;
    const float w = shared::TextToFloat(tools.Cell(row, kPunchWidthColumn), source.Messages);
    const float l = shared::TextToFloat(tools.Cell(row, kPunchLengthColumn), source.Messages);
    const float angle = shared::TextToFloat(tools.Cell(row, kPunchAngleColumn), source.Messages);

    const std::array<Point2, 4> square{{{-l / 2, -w / 2}, {-l / 2, w / 2}, {l / 2, w / 2}, {l / 2, -w / 2}}};
    std::array<Point2, 4> corners{};
    for (std::size_t n = 0; n < square.size(); ++n) corners[n] = RotatePointAbout(angle, {0, 0}, square[n]);
    display.PunchCorners = corners;

    std::array<PunchEdge, 4> edges{};
    float minX = 1000, maxX = -1000, minY = 1000, maxY = -1000;
    for (std::size_t n = 0; n < corners.size(); ++n) {
        edges[n] = {corners[n], corners[(n + 1) % corners.size()]};
        for (const Point2& p : {edges[n].From, edges[n].To}) {
            minX = std::min(minX, p.X);
            maxX = std::max(maxX, p.X);
            minY = std::min(minY, p.Y);
            maxY = std::max(maxY, p.Y);
        }
    }

    motion::PunchToolPicture& picture = display.PunchTool;
    picture = {};
    const float scale = source.GraphicsScale;
    if (!(scale > 0) || !std::isfinite(scale)) return;
    const int height = shared::PixelSize(std::fabs(static_cast<double>(maxY) - minY) * scale);
    const int width = shared::PixelSize(std::fabs(static_cast<double>(maxX) - minX) * scale);
    if (width <= 0 || height <= 0) return;
    picture.PunchToolWidthPixels = width;

    // From the top down, one pixel row apart. The y of each scan line is
    // worked from its index, so a large punch at a fine scale cannot stall
    // on a step too small to change y. The bottom edge is met within the
    // drawing's tolerance: the turned corners carry rounding, and a last
    // line a hair below the box still lies on the outline.
    std::vector<motion::PunchRowSpan> spans;
    spans.reserve(static_cast<std::size_t>(height) + 20);
    for (int i = 0; i < height + 20; ++i) {
        const float y = maxY - static_cast<float>(i) / scale;
        if (!(y >= minY - model.DrawingTolerance)) break;
        const Point2 lineFrom{minX, y}, lineTo{maxX, y};
        bool first = true;
        float firstX = 0;
        motion::PunchRowSpan span;
        for (const PunchEdge& edge : edges) {
            IntersectLines(model, lineFrom, lineTo, edge.From, edge.To);
            const IntersectionResults& r = model.Intersection;
            // An edge along the scan line meets it nowhere in particular;
            // its ends are met by the edges on either side.
            if (r.LinesParallel || !IsPointBetween(model, r.LineCrossing, edge.From, edge.To)) continue;
            if (first) {
                first = false;
                firstX = r.LineCrossing.X;
                continue;
            }
            const int left = shared::RoundHalfEven(static_cast<double>(std::min(firstX, r.LineCrossing.X)) * scale);
            const int right = shared::RoundHalfEven(static_cast<double>(std::max(firstX, r.LineCrossing.X)) * scale);
            span = {left, right - left};
        }
        // A line through a corner alone, or one narrower than a pixel, is
        // no row: the next line takes its place.
        if (span.Width > 0) spans.push_back(span);
    }

    // The last row found is not drawn.
    const int rows = std::max(static_cast<int>(spans.size()) - 1, 0);
    spans.resize(static_cast<std::size_t>(rows));
    picture.PunchToolRows = rows;
    if (rows == 0) return;
    // Sound behaviour: the stamp takes the shape's rows j = -(Size div 2)
    // .. Size div 2 about the punch's centre. With the picture's width as
    // the size and the rows from the top, a punch longer across Y than
    // across X (the shipped 20 x 5 rectangle) stamped only its top part,
    // and any other oblong punch struck off its centre. The shape's size
    // is the larger of the two, and its rows sit in the middle of it.
    motion::PunchShape& shape = picture.Shape;
    shape.Size = std::max(width, rows);
    const auto above = static_cast<std::size_t>((shape.Size - rows) / 2);
    shape.Rows.assign(static_cast<std::size_t>(shape.Size), motion::PunchRowSpan{});
    std::copy(spans.begin(), spans.end(), shape.Rows.begin() + static_cast<std::ptrdiff_t>(above));
    if (width > kMaxPunchPicturePixels || height > kMaxPunchPicturePixels) return;

    picture.Image = QImage(width, height, QImage::Format_RGB32);
    platform::Canvas canvas(&picture.Image);
    canvas.Clear(platform::kWhite);
    canvas.SetBrushStyle(platform::BrushStyle::Solid);
    canvas.SetBrushColour(PunchPenColour(row));
    // Centred across the picture; a span covers its Width pixels from Left.
    for (int i = 0; i < rows; ++i) {
        const motion::PunchRowSpan& s = spans[static_cast<std::size_t>(i)];
        canvas.FillRect(s.Left + width / 2, i, s.Left + s.Width + width / 2, i + 1);
    }
}

}  // namespace trunovo::design
