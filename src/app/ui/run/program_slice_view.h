#pragma once
// The three-dimensional slice view as the program runs it: the store over
// the program's billet, tool and display records, the shading pictures it
// copies its colours from (with the main window's material sample), and
// the main window's graphics timer that updates it.
//
// A new billet (the grid built again, whoever asked for it) and a new tool
// (its shape built again) are noticed at the next graphics tick: the
// shading is painted for the billet and the view restarted with a new
// billet's depth rise, and the tool's footprint is filled for the slices.
// The plan panel's size is New Billet's to set, from the simulation view.
//
// On a lathe the same back picture carries the turning view, which this
// part also holds: it is the one drawing that the slice view's lathe calls,
// the spindle's start and stop and the part-off reach.
#include <cstdint>
#include <functional>

#include "app/ui/views/shading_parts.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "motion/billet/height_grid.h"
#include "motion/display/display_form.h"
#include "motion/display/graphics_state.h"
#include "motion/queue/motion_host.h"
#include "motion/slice_view/slice_view.h"
#include "motion/turning/lathe_profile.h"
#include "motion/turning/turning_view.h"
#include "platform/clock.h"
#include "platform/random_source.h"
#include "platform/timer.h"
#include "shared/machine/machine_kind_setup.h"
#include "shared/machine/machine_type_context.h"
#include "shared/run/run_timer_control.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::app {

class MainWindow;

struct ProgramSliceViewParts {
    shared::MachineTypeContext& Machine;
    const shared::ToolingState& Tools;
    const motion::GraphicsState& Graphics;
    const motion::HeightGrid& Grid;
    motion::DisplayForm& Display;
    const interpreter::InterpreterState& State;
    interpreter::InterpreterHost& Host;
    const motion::BilletCulling& Culling;
    const motion::MotionHost& Run;
    // The machine kind's view boxes and slice values.
    const shared::MachineKindViews& Views;
    MainWindow& Window;
    // The turned part, and the run's timers that go on after a part-off.
    motion::LatheProfile& Lathe;
    shared::RunTimerControl& RunTimers;
    platform::TimerMode Timers = platform::TimerMode::Live;
};

class ProgramSliceView final : public motion::SliceViewNeighbours, public interpreter::MachineViewHooks {
public:
    explicit ProgramSliceView(const ProgramSliceViewParts& parts);
    ProgramSliceView(const ProgramSliceView&) = delete;
    ProgramSliceView& operator=(const ProgramSliceView&) = delete;

    motion::TForm3dSlices& Slices() { return slices_; }
    ShadingParts& Shading() { return shading_; }
    // The panels Image4 is laid out by; New Billet sizes them to the view.
    motion::MainViewSizes& Sizes() { return sizes_; }
    motion::TurningView& Turning() { return turning_; }
    platform::Timer& PartOffTimer() { return partOffTimer_; }

    // The main window's graphics timer (50 ms): a new billet or tool is
    // taken in first, then the slice view updates.
    void GraphicsTimerTimer();

    // --- SliceViewNeighbours ---
    void FitShadingPanelsToBillet() override;
    // The Heidenhain graphics screen's, once it is built.
    void Clear3dImage() override {
        if (OnClear3dImage) OnClear3dImage();
    }
    void HeidTimerTimer() override {
        if (OnHeidTimerTimer) OnHeidTimerTimer();
    }
    void ShowSelectedToolImages() override {
        if (OnShowSelectedToolImages) OnShowSelectedToolImages();
    }
    // The holder is painted into Image4 after the pictures it stands on;
    // bringing it forward is a repaint.
    void BringToolHolderToFront() override { ++p_.Display.Display.Revision; }
    void MoveTurnToolHolder() override { turning_.MoveTurnToolHolder(); }
    // Also the spindle's: on a lathe only, the back picture being the
    // milling slices' too.
    void RedrawTurningView() override;

    // --- MachineViewHooks: the spindle's start and stop ---
    void PaintChuckGradients(bool running) override { shading_.PaintChuckGradients(running); }
    void MarkLatheProfileChanged() override { turning_.MarkLatheProfileChanged(); }
    void RequestFullRedraw() override { p_.Display.Display.FullRedrawPending = true; }
    void DrawTurnedPlanImage(int size) override;
    void ShowSpindleSpeed(int speed) override { p_.Display.ShowSpindleSpeed(speed); }

    // The tool's pictures for the billet as it now stands; the views set
    // this.
    std::function<void()> OnShowSelectedToolImages;
    std::function<void()> OnClear3dImage;
    std::function<void()> OnHeidTimerTimer;

private:
    // The billet was built again: the kind's slice values, the panels'
    // sizes, the shading and a full restart.
    void TakeNewBillet();

    ProgramSliceViewParts p_;
    ShadingParts shading_;
    motion::MainViewSizes sizes_;
    platform::SystemClock clock_;
    motion::TForm3dSlices slices_;
    platform::LcgRandom chipRandom_{platform::SeedFromClock()};
    platform::Timer partOffTimer_;
    motion::TurningView turning_;
    std::uint64_t billetGeneration_ = 0;
    std::uint64_t toolGeneration_ = 0;
    // The machine kind of the last billet taken in.
    bool billetTaken_ = false;
    bool billetTurning_ = false;
};

}  // namespace trunovo::app
