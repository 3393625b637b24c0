#pragma once
// The slice view over a small billet: 40 x 30 plan pixels, 10 pixels deep
// (the grid is 41 x 30, as a new billet makes it), Image4 100 x 80 inside a
// one-pixel bevel. The shading pictures are not shaded but numbered: each
// pixel says which picture it came from (its blue channel) and from where
// (red = x, green = y), so a probe tells whether a pixel was copied from the
// right place. The neighbours record what they are asked.
#include <gtest/gtest.h>

#include <QImage>

#include <functional>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/billet/cut_state.h"
#include "motion/billet/height_grid.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/queue/motion_host.h"
#include "motion/shading/shading_store.h"
#include "motion/slice_view/slice_view.h"
#include "motion/tools/tool_footprint.h"
#include "motion/tools/tool_setup.h"
#include "platform/clock.h"
#include "platform/scripted_responder.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/settings/configuration.h"

namespace trunovo::testing {}

namespace trunovo::motion::testing {

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

struct RecordingSliceNeighbours final : SliceViewNeighbours {
    void Clear3dImage() override { Calls.push_back("Clear3dImage"); }
    void HeidTimerTimer() override { Calls.push_back("HeidTimerTimer"); }
    void BringToolHolderToFront() override { Calls.push_back("BringToolHolderToFront"); }
    void MoveTurnToolHolder() override { Calls.push_back("MoveTurnToolHolder"); }
    void RedrawTurningView() override { Calls.push_back("RedrawTurningView"); }
    void SetupBilletGeometry() override {
        Calls.push_back("SetupBilletGeometry");
        if (OnSetupBilletGeometry) OnSetupBilletGeometry();
    }
    void ShowSelectedToolImages() override { Calls.push_back("ShowSelectedToolImages"); }
    void FitShadingPanelsToBillet() override { Calls.push_back("FitShadingPanelsToBillet"); }
    std::vector<std::string> Calls;
    std::function<void()> OnSetupBilletGeometry;
};

// Which picture a numbered pixel came from.
enum class Source { PlanImage = 10, Gradient2 = 20, Gradient3 = 30, Gradient1 = 40 };

inline QRgb Numbered(Source source, int x, int y) { return qRgb(x, y, static_cast<int>(source)); }
inline constexpr QRgb kWhitePixel = 0xFFFFFFFFu;

inline QImage NumberedPicture(Source source, int width, int height) {
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.setPixel(x, y, Numbered(source, x, y));
    return picture;
}

struct SliceViewFixture : ::testing::Test {
    static constexpr int kPlanWidth = 40, kPlanHeight = 30, kBand = 10;
    static constexpr int kImageWidth = 100, kImageHeight = 80;

    SliceViewFixture() {
        control.Checked = shared::ControlType::FanucMill1;
        graphics.PlanBilletWidth = kPlanWidth;
        graphics.PlanBilletHeight = kPlanHeight;
        graphics.SideBilletWidth = kPlanWidth;
        graphics.SideBilletHeight = kBand;
        grid.Allocate(kPlanWidth + 1, kPlanHeight, kBand);
        graphics.SliceLastColumn = grid.Width() - 1;
        graphics.SliceLastRow = grid.Height() - 1;
        sizes.PlanViewPanelWidth = kImageWidth + 2;
        sizes.PlanViewPanelHeight = kImageHeight + 2;
        sizes.SimPanelHeight = 100;
        display.BilletRect = {30, 20, kPlanWidth, kPlanHeight};
        display.ToolDiam = {0, 0, 8, 8};
        shading.Gradient1Panel.Width = 8;
        shading.Gradient1Panel.Height = 20;
        shading.Gradient1Panel.Colour = 0x0000FF;  // red outline
        shading.Gradient1Panel.Picture = NumberedPicture(Source::Gradient1, 8, 20);
        shading.Gradient2Panel.Picture = NumberedPicture(Source::Gradient2, kPlanWidth, kPlanHeight);
        shading.Gradient3Panel.Picture = NumberedPicture(Source::Gradient3, kPlanWidth, kBand);
        shading.ScrollPlanImage.Picture = NumberedPicture(Source::PlanImage, kPlanWidth, kPlanHeight);
        // Far in front of the billet: no tool row among the material.
        display.ToolPixelRow = 1000;
        slices.Update.PrevToolRow = 1000;
        LayOut();
    }

    // The layout the full restart makes.
    void LayOut() {
        slices.SizePlanImages();
        slices.SetUp3dGraphics();
        slices.ClearPlanImage();
    }

    // A flat tool of radius 4 with its footprint filled.
    void UseFlatTool(int radius = 4) {
        toolRadiusPx = radius;
        ToolSetupInputs inputs;
        SetupToolProfile(tool, graphics, toolRadiusPx, inputs, nullptr, boxes);
        Toolhole(tool);
    }

    void SetCells(int x1, int y1, int x2, int y2, std::int32_t value) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x) grid.MutableRow(y)[x] = value;
    }

    interpreter::HostSwitches& Switches() { return host.Switches(); }

    // Where the band pass puts plan row i's column c, and its base line.
    int RowLeft(int i, int c = 0) const {
        return shared::RoundHalfEven(static_cast<double>(i) * slices.Geometry.ObliqueShift + c) +
               slices.Geometry.OriginX;
    }
    int RowBase(int i) const {
        float t = 0;
        const double step = static_cast<double>(slices.Geometry.RowRise) / slices.Geometry.BandRows;
        for (int k = 0; k < i; ++k) t = static_cast<float>(t + step);
        return slices.Geometry.BandHeight + shared::RoundHalfEven(t);
    }

    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    interpreter::InterpreterState state;
    platform::ScriptedResponder boxes;
    GraphicsState graphics;
    HeightGrid grid;
    DisplayState display;
    CutState cut;
    ToolShape tool;
    int toolRadiusPx = 4;
    ShadingStore shading;
    BilletCulling culling;
    RecordMotionHost run;
    MainViewSizes sizes;
    LastPointDrawing drawing;
    platform::ManualClock clock;
    RecordingSliceNeighbours neighbours;
    PunchShape punch;
    TForm3dSlices slices{{grid, graphics, display, cut, tool, toolRadiusPx, shading, state, host, culling, run, sizes,
                          drawing, clock, neighbours, &punch}};
};

}  // namespace trunovo::motion::testing
