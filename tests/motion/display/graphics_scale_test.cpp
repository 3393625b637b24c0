#include "motion/display/graphics_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace trunovo;
using motion::CalculateGraphicsScale;
using motion::GraphicsState;

struct ScaleCase {
    const char* Name;
    std::string Length, Width, Depth;
    int ViewWidth, ViewHeight;
    int DecimalPlaces;
    bool Turning;
    std::string ChuckColumn;  // column 8 of the current tool, lathe only
    bool PartZoom;
    std::string ZoomLength, ZoomWidth;
    float ExtraScale;
    float ExpectedScale;
    int ExpectedBilletPixels;  // round(width x scale), a multiple of 4
};

const ScaleCase kCases[] = {
    // a = 4, b = 600 / 260 shown as 2.308; 0.8 x 2.308 = 1.8464, 369 px becomes 368.
    {"MillingBillet", "200", "200", "20", 800, 600, 3, false, "", false, "", "", 1.0f, 1.84f, 368},
    // 0 x 0 is taken as 1 x 1: b = 600 / 21.2 shown as 28.302; 22.64 px becomes 20.
    {"ZeroSizesTakenAsOne", "0", "0", "20", 800, 600, 3, false, "", false, "", "", 1.0f, 20.0f, 20},
    // The part zoom's 100 x 50 stands in for the billet, the depth still
    // counts: b = 600 / (60 + 20) = 7.5 is smaller than a = 8.
    {"PartZoomKeepsDepth", "200", "200", "20", 800, 600, 3, false, "", true, "100", "50", 1.0f, 6.0f, 300},
    // Lathe: L = 100 + 50 of chuck, W = 40 x 1.5; a = 5.333, 0.6 x 5.333 gives
    // 127.99 px, 128.
    {"Lathe", "100", "40", "20", 800, 600, 3, true, "50", false, "", "", 1.0f, 3.2f, 128},
    // No decimals shown: the base scale 0.0997 would read back as 0.
    {"NoDecimalsSmallScale", "5000", "5000", "20", 800, 600, 0, false, "", false, "", "", 1.0f, 396.0f / 5000, 396},
    // A billet that would be 1 pixel wide is drawn 4 pixels wide.
    {"AtLeastFourPixels", "200", "200", "20", 1, 1, 3, false, "", false, "", "", 1.0f, 4.0f / 200, 4},
    // An empty view area is taken as 1 pixel each way.
    {"EmptyViewArea", "200", "200", "20", 0, -5, 3, false, "", false, "", "", 1.0f, 4.0f / 200, 4},
    // The user's zoom doubles the scale before the width is made a multiple of 4.
    {"ExtraScale", "200", "200", "20", 800, 600, 3, false, "", false, "", "", 2.0f, 3.68f, 736},
    // "," is a decimal point in the billet texts.
    {"CommaDecimal", "200,0", "200,0", "20", 800, 600, 3, false, "", false, "", "", 1.0f, 1.84f, 368},
};

TEST(CalculateGraphicsScale, FitsTheBilletIntoTheViewArea) {
    for (const ScaleCase& c : kCases) {
        SCOPED_TRACE(c.Name);
        shared::MachineSettings settings;
        settings.EditBilletLength = c.Length;
        settings.EditBilletWidth = c.Width;
        settings.EditBilletDepth = c.Depth;
        shared::ToolTable tools;
        tools.SetCell(3, 8, c.ChuckColumn);
        shared::NumberStyle numbers;
        numbers.DecimalPlaces = c.DecimalPlaces;
        GraphicsState graphics;
        graphics.ViewAreaWidth = c.ViewWidth;
        graphics.ViewAreaHeight = c.ViewHeight;
        graphics.ExtraScale = c.ExtraScale;
        graphics.PartZoomActive = c.PartZoom;
        graphics.PartZoomLength = c.ZoomLength;
        graphics.PartZoomWidth = c.ZoomWidth;

        CalculateGraphicsScale(graphics, settings, tools, 3, numbers, c.Turning);

        EXPECT_NEAR(graphics.GraphicsScale, c.ExpectedScale, 1e-6);
        const double width = c.PartZoom ? std::stod(c.ZoomWidth) : std::max(std::stod(c.Width), 1.0);
        const auto pixels = static_cast<int>(std::lround(width * graphics.GraphicsScale));
        EXPECT_EQ(pixels, c.ExpectedBilletPixels);
        EXPECT_EQ(pixels % 4, 0);
    }
}

TEST(CalculateGraphicsScale, TheBaseScaleIsWhatTheScaleLabelShows) {
    shared::MachineSettings settings;
    shared::ToolTable tools;
    shared::NumberStyle numbers;
    GraphicsState graphics;
    CalculateGraphicsScale(graphics, settings, tools, 1, numbers, false);
    EXPECT_EQ(graphics.ScaleLabel, "   2.308");

    numbers.DecimalPlaces = 1;
    CalculateGraphicsScale(graphics, settings, tools, 1, numbers, false);
    EXPECT_EQ(graphics.ScaleLabel, "     2.3");
    // 0.8 x 2.3 = 1.84 as well: the rounding of the label is what decides.
    EXPECT_NEAR(graphics.GraphicsScale, 1.84f, 1e-6);
}

}  // namespace
