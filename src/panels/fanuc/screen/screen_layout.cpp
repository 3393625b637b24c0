#include "panels/fanuc/screen/screen_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace trunovo::fanuc {

namespace {

using SP = ScreenPart;

constexpr std::array<const char*, kScreenPartCount> kScreenPartNames = {
    "TopLinePanel", "ActualPosLabel", "Name", "Nblock", "NameLabel", "NBlockLabel", "CncEdit", "CncList",
    "ModalPanel", "MdiPanel", "MdiGandMList", "MdiModalList", "OffsetPageCol1", "OffsetPageCol2", "OffsetPageN",
    "OffsetPageX", "OffsetPageZ", "OffsetPageR", "OffsetPageT", "G54PageCol1", "G54PageCol2", "XYZPanel",
    "PosxLabel", "PosYlabel", "PosZlabel", "X_Axes", "Y_AXes", "Z_AXes", "ActualPosPanel", "ActualPositionLabel",
    "X", "Y", "Z", "XLabel", "Ylabel", "Zlabel", "ToolFeedSpeedPanel", "AdrsEdit", "Adrs", "AdrsCursor",
    "FeedLabel", "Speedlabel", "ToolLabel", "Modelabel", "Label1", "TimeLabel", "OptionPanel", "Option1",
    "Option2", "Option3", "Option4", "Option5", "b1", "b2", "b3", "b4", "b5", "b6", "b7", "b8", "b9", "b10",
    "GcodePanel", "GcodeListonLeft", "GcodeListOnRight", "EditCursor", "OffsetCursor"};

// Widths in cells of the status line's read-outs: "F" and eight
// characters, "S" and up to five digits, "T" and two.
constexpr int kFeedCells = 9;
constexpr int kSpeedCells = 6;
constexpr int kToolCells = 4;
constexpr int kAddressCells = 16;
constexpr int kModeCells = 6;
constexpr int kNumberLabelCells = 6;
// The position box's value fields, and the digits of the position page.
constexpr int kBoxValueCells = 10;
constexpr int kPageDigitCells = 9;
constexpr int kPageLetterLeft = 30;
// The rows of a 21i screen, top to bottom: title line, program area,
// status lines, soft-key labels.
constexpr int kScreenRows21i = 1 + 12 + 2 + 1;

class Placer {
public:
    explicit Placer(ScreenLayout& layout) : layout_(layout) {}
    void Put(SP part, int left, int top, int width, int height) {
        const auto i = static_cast<std::size_t>(part);
        layout_.Rects[i] = {left, top, std::max(0, width), std::max(0, height)};
        layout_.Present[i] = true;
    }
    void Put(SP part, const ScreenRect& r) { Put(part, r.Left, r.Top, r.Width, r.Height); }

private:
    ScreenLayout& layout_;
};

}  // namespace

const char* ScreenPartName(ScreenPart part) {
    const auto i = static_cast<std::size_t>(part);
    return i < kScreenPartNames.size() ? kScreenPartNames[i] : "";
}

int ScreenWidth(const PanelVariant& variant, const CellMetrics& cell) { return variant.ScreenColumns * cell.Width; }

int ScreenHeight(const PanelVariant& variant, const CellMetrics& cell, const PanelFrameSizes& frame) {
    if (variant.Series21i) return frame.KeyPadHeight - frame.SoftKeyBarHeight - 2;
    return variant.ScreenRows * cell.Height;
}

int KeyPadHeight21i(const PanelVariant& variant, const CellMetrics& cell, int designedHeight,
                    int softKeyBarHeight) {
    const int screenNeeded = kScreenRows21i * cell.Height + 2 * variant.Bevel;
    return std::max(designedHeight, screenNeeded + softKeyBarHeight + 2);
}

ClientSize FullClientSize(const PanelVariant& variant, const CellMetrics& cell, const PanelFrameSizes& frame) {
    const int upper = variant.Series21i ? frame.KeyPadHeight : ScreenHeight(variant, cell, frame);
    return {ScreenWidth(variant, cell) + frame.KeyPadWidth, upper + frame.MachineKeysHeight};
}

ScreenLayout LayOutScreen(const PanelVariant& v, const CellMetrics& cell, int W, int H) {
    ScreenLayout layout;
    Placer put(layout);
    const int w = cell.Width;
    const int h = cell.Height;
    const int fp = cell.FontPoints;
    const int b = v.Bevel;

    // Title line and the program area under it.
    ScreenRect program;
    if (v.Series21i) {
        put.Put(SP::TopLinePanel, b, b, W - 2 * b, h);
        put.Put(SP::ActualPosLabel, b, b, W - 2 * fp, h);
        put.Put(SP::Name, W - b - 12 * w, b, kNumberLabelCells * w, h);
        put.Put(SP::Nblock, W - b - 6 * w, b, kNumberLabelCells * w, h);
        program = {w + b, b + h, W - 2 * (w + b), 12 * h};
    } else {
        put.Put(SP::ActualPosLabel, fp, 1, W - 2 * fp, h);
        put.Put(SP::Name, 28 * w, 1, kNumberLabelCells * w, h);
        put.Put(SP::Nblock, 36 * w, 1, kNumberLabelCells * w, h);
        put.Put(SP::NameLabel, 28 * w, 1, (kNumberLabelCells + 1) * w, v.LargeNumberPixels);
        put.Put(SP::NBlockLabel, 36 * w, 1, (kNumberLabelCells + 1) * w, v.LargeNumberPixels);
        program = {fp, h, W - 2 * fp, 12 * h};
    }
    put.Put(SP::CncEdit, program);
    put.Put(SP::CncList, program);
    const int halfProgram = program.Width / 2;

    // The status lines (address line and read-outs, then the mode) at the
    // foot; on the 21i the soft-key labels take the last row.
    const int statusLeft = v.Series21i ? b : 1;
    const int statusWidth = v.Series21i ? W - 2 * b : W - 2;
    const int statusRight = statusLeft + statusWidth;
    const int statusTop = v.Series21i ? H - b - 3 * h : H - b - 2 * h;
    put.Put(SP::ToolFeedSpeedPanel, statusLeft, statusTop, statusWidth, 2 * h);
    const int promptCells = static_cast<int>(std::strlen(v.AddressPrompt));
    put.Put(SP::AdrsEdit, statusLeft, statusTop, promptCells * w, h);
    put.Put(SP::Adrs, statusLeft + promptCells * w, statusTop, kAddressCells * w, h);
    // The typing cursor in the address row's last two pixel rows, as the
    // edit cursor stands in its row: the mode row under it stays clear.
    if (v.Series21i) put.Put(SP::AdrsCursor, statusLeft + promptCells * w, statusTop + h - 2, w, 2);
    const int toolLeft = statusRight - kToolCells * w;
    const int speedLeft = toolLeft - (kSpeedCells + 1) * w;
    const int feedLeft = speedLeft - (kFeedCells + 1) * w;
    put.Put(SP::ToolLabel, toolLeft, statusTop, kToolCells * w, h);
    put.Put(SP::Speedlabel, speedLeft, statusTop, kSpeedCells * w, h);
    put.Put(SP::FeedLabel, feedLeft, statusTop, kFeedCells * w, h);
    put.Put(SP::Modelabel, statusLeft, statusTop + h, kModeCells * w, h);
    if (v.Clock) {
        put.Put(SP::Label1, statusLeft + (kModeCells + 2) * w, statusTop + h, 13 * w, h);
        put.Put(SP::TimeLabel, statusRight - 8 * w, statusTop + h, 8 * w, h);
    }

    // The position box of the offset page, directly above the status lines.
    const int boxTop = statusTop - 2 * h;
    put.Put(SP::ActualPosPanel, statusLeft, boxTop, statusWidth, 2 * h);
    put.Put(SP::ActualPositionLabel, statusLeft + w, boxTop + 1, 17 * w, h);
    const int letterTop = boxTop + h;
    const int xLeft = statusLeft + 2 * fp;
    const int spacing = v.Lathe ? statusWidth / 2 : statusWidth / 3;
    const int valueWidth = v.Id == Panel::Fanuc21iT ? kBoxValueCells * w : std::min(kBoxValueCells * w, spacing - w);
    const auto boxAxis = [&](SP letter, SP value, int left) {
        put.Put(letter, left, letterTop, w, h);
        put.Put(value, left + w, letterTop, valueWidth, h);
    };
    boxAxis(SP::XLetter, SP::XLabel, xLeft);
    if (v.Lathe) {
        boxAxis(SP::ZLetter, SP::Zlabel, xLeft + statusWidth / 2);
    } else {
        boxAxis(SP::YLetter, SP::Ylabel, xLeft + statusWidth / 3);
        boxAxis(SP::ZLetter, SP::Zlabel, xLeft + 2 * statusWidth / 3);
    }

    // The position page: large letters with their digits centred on them.
    const int pageTop = v.Series21i ? program.Top : 0;
    const int pageLeft = v.Series21i ? program.Left : 0;
    if (v.Series21i) put.Put(SP::XYZPanel, program.Left, program.Top, program.Width, 9 * h);
    const int lw = cell.LargeWidth;
    const int lh = cell.LargeHeight;
    const auto pageAxis = [&](SP letter, SP digits, int top) {
        put.Put(letter, pageLeft + kPageLetterLeft, top, lw, lh);
        put.Put(digits, pageLeft + kPageLetterLeft + 2 * lw, top, kPageDigitCells * lw, lh);
    };
    if (v.Series21i) {
        pageAxis(SP::PosxLabel, SP::X_Axes, pageTop + 1);
        if (v.Lathe) {
            pageAxis(SP::PosZlabel, SP::Z_AXes, pageTop + 2 * h);
        } else {
            pageAxis(SP::PosYlabel, SP::Y_AXes, pageTop + 2 * h);
            pageAxis(SP::PosZlabel, SP::Z_AXes, pageTop + 4 * h);
        }
    } else if (v.Lathe) {
        pageAxis(SP::PosxLabel, SP::X_Axes, 5 * h);
        pageAxis(SP::PosZlabel, SP::Z_AXes, 9 * h);
    } else {
        pageAxis(SP::PosxLabel, SP::X_Axes, 3 * h);
        pageAxis(SP::PosYlabel, SP::Y_AXes, 6 * h);
        pageAxis(SP::PosZlabel, SP::Z_AXes, 9 * h);
    }

    // MDI: the 21i's modal line in the program area; the 0 panels' data
    // page over the whole screen below the title.
    if (v.Series21i) {
        put.Put(SP::ModalPanel, program.Left, program.Top + 7 * h, program.Width, h);
    } else {
        const int pageWidth = W - 2 * b;
        put.Put(SP::MdiPanel, b, h, pageWidth, H);
        const int listTop = h + v.MdiListRows * h;
        put.Put(SP::MdiGandMList, b + 4 * w, listTop, 12 * w, 10 * h);
        put.Put(SP::MdiModalList, b + pageWidth / 2 + 4 * w, listTop, 12 * w, 10 * h);
    }

    // Offset and work-shift columns in the program area.
    if (v.LatheTableCells.empty()) {
        put.Put(SP::OffsetPageCol1, program.Left, program.Top, halfProgram, program.Height);
        put.Put(SP::OffsetPageCol2, program.Left + halfProgram, program.Top, program.Width - halfProgram,
                program.Height);
    } else {
        int left = program.Left;
        const std::array<SP, 5> columns = {SP::OffsetPageN, SP::OffsetPageX, SP::OffsetPageZ, SP::OffsetPageR,
                                          SP::OffsetPageT};
        for (std::size_t c = 0; c < columns.size() && c < v.LatheTableCells.size(); ++c) {
            const int width = v.LatheTableCells[c] * w;
            put.Put(columns[c], left, program.Top, width, 12 * h);
            left += width;
        }
    }
    put.Put(SP::G54PageCol1, program.Left, program.Top, halfProgram, program.Height);
    put.Put(SP::G54PageCol2, program.Left + halfProgram, program.Top, program.Width - halfProgram, program.Height);

    // The G/M code lists, four rows over the status lines.
    const int gmTop = statusTop - 4 * h + 2;
    put.Put(SP::GcodePanel, program.Left, gmTop, program.Width, 4 * h);
    put.Put(SP::GcodeListonLeft, program.Left, gmTop, halfProgram, 4 * h);
    put.Put(SP::GcodeListOnRight, program.Left + halfProgram, gmTop, program.Width - halfProgram, 4 * h);

    // The 21i soft-key labels on the last row, each between bracket cells.
    if (v.Series21i) {
        const int rowWidth = W - 2 * b;
        const int rowTop = H - h - b;
        put.Put(SP::OptionPanel, b, rowTop, rowWidth, h);
        const int label = static_cast<int>(std::lround((rowWidth - 10.0 * w) / 5.0));
        int left = b;
        for (int k = 0; k < 5; ++k) {
            put.Put(static_cast<SP>(static_cast<std::size_t>(SP::b1) + 2 * k), left, rowTop, w, h);
            put.Put(static_cast<SP>(static_cast<std::size_t>(SP::Option1) + k), left + w, rowTop, label, h);
            put.Put(static_cast<SP>(static_cast<std::size_t>(SP::b1) + 2 * k + 1), left + w + label, rowTop, w, h);
            left += 2 * w + label;
        }
    }

    // The cursor bars start on the first program row; the program page
    // and the offset page place them.
    put.Put(SP::EditCursor, program.Left, program.Top + h, w, 2);
    put.Put(SP::OffsetCursor, program.Left, program.Top + h, w, 2);
    return layout;
}

}  // namespace trunovo::fanuc
