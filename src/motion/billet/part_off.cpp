// The lathe's part-off, a piece that drops off the bar's end, and the
// chips that fly while the tool cuts.
#include <algorithm>
#include <cstdint>

#include "motion/turning/turning_view.h"
#include "shared/text/number_text.h"

namespace trunovo::motion {

namespace {

using shared::RoundHalfEven;

constexpr int kDropTicks = 10;
constexpr int kDropStep = 6;
// A piece narrower than this just goes.
constexpr int kSmallestDrop = 4;
constexpr int kChipCount = 20;
constexpr int kLargestChip = 5;
constexpr int kChipReach = 100;
constexpr int kChipRise = 30;

}  // namespace

void TurningView::StartPartOffImage(int n) {
    const int last = p_.Lathe.LastIndex();
    if (last < 0) return;
    n = std::clamp(n, 0, last);
    const ScreenBox& bar = p_.Display.BilletRect;
    const int width = platform::Canvas::ClampSide(RoundHalfEven(n * static_cast<double>(p_.Display.ZoomScale)));
    const int height = platform::Canvas::ClampSide(bar.Height);
    for (int k = 0; k <= n; ++k) {
        LatheRecord& record = p_.Lathe.Records[static_cast<std::size_t>(k)];
        record.Outer = 0;
        record.Bore = 0;
        record.Changed = 1;
    }
    TurningPictures& t = pictures_;
    t.PartOffBox.Left = static_cast<int>(std::clamp<std::int64_t>(
        std::int64_t{bar.Left} + bar.Width - width + 1, -platform::Canvas::kMaxSide, platform::Canvas::kMaxSide));
    t.PartOffBox.Top = bar.Top;
    t.PartOffBox.Width = width;
    t.PartOffBox.Height = height;
    t.PartOffImage = NewRgb32Picture(width, height, platform::kWhite);
    CopyBlock(p_.TurnImage, t.PartOffBox.Left, t.PartOffBox.Top, t.PartOffBox.Left + width,
              t.PartOffBox.Top + height, t.PartOffImage, 0, 0);
}

void TurningView::StartPartOffTimer() {
    TurningPictures& t = pictures_;
    if (t.PartOffBox.Width < kSmallestDrop) {
        p_.Cut.PartOffPending = false;
        return;
    }
    t.PartOffBox.Visible = true;
    p_.PartOffTimer.SetInterval(t.PartOffBox.Width / 4);
    p_.PartOffTimer.SetEnabled(true);
    t.PartOffDrop = 0;
    t.PartOffTicks = 0;
    Image4Changed();
}

void TurningView::PartOffTimerTimer() {
    TurningPictures& t = pictures_;
    if (t.PartOffTicks < kDropTicks) {
        t.PartOffDrop += kDropStep;
        const ScreenBox& bar = p_.Display.BilletRect;
        t.PartOffBox.Top = bar.Top + bar.Height / 2 + t.PartOffDrop;
        ++t.PartOffTicks;
        Image4Changed();
        return;
    }
    p_.Cut.PartOffPending = false;
    t.PartOffDrop = 0;
    t.PartOffTicks = 0;
    t.LastPartOffColumn = p_.Cut.PartOffColumn;
    t.PartOffBox.Visible = false;
    p_.PartOffTimer.SetEnabled(false);
    // The run goes on; a piece cut off by a jog has no run to go on with.
    if (p_.Run.ProgramRunning()) p_.RunTimers.StartRunTimers();
    Image4Changed();
}

void TurningView::ResetPartOff() {
    pictures_.PartOffDrop = 0;
    pictures_.PartOffTicks = 0;
}

void TurningView::HidePartOffImage() {
    if (!pictures_.PartOffBox.Visible) return;
    pictures_.PartOffBox.Visible = false;
    Image4Changed();
}

void TurningView::DrawChipSpray() {
    const int chip =
        std::min(RoundHalfEven(p_.Cut.ChipSize * static_cast<double>(p_.Display.ZoomScale)), kLargestChip);
    if (chip <= 0) return;
    const QImage& gradient2 = gradient2_.Of(p_.Shading.Gradient2Panel.Picture);
    // The columns at the picture's right end are shaded over its whole
    // height: a chip taken there is never the blank fill.
    const int sourceX = std::max(0, gradient2.width() - 1 - chip);
    const platform::CanvasPoint tip = p_.Display.ToolScreen;
    QImage& image4 = p_.Display.Image4.Image();
    for (int n = 0; n < kChipCount; ++n) {
        const int sourceY = p_.Random.Random(gradient2.height());
        const std::int64_t x = std::int64_t{tip.X} + p_.Random.Random(kChipReach);
        const std::int64_t y = std::int64_t{tip.Y} - p_.Random.Random(kChipRise);
        // A tool far off the picture throws its chips nowhere.
        if (x < -kChipReach || y < -kChipRise || x > image4.width() || y > image4.height()) continue;
        CopyBlock(gradient2, sourceX, sourceY, sourceX + chip, sourceY + chip / 2, image4, static_cast<int>(x),
                  static_cast<int>(y));
    }
}

}  // namespace trunovo::motion
