#pragma once
// The lathe in the main graphics picture: the bar seen from the side,
// turned as the lathe profile says, with the tool holder's picture at the
// tool tip, the tool-path trace, chips while material is cut and a part-off
// that drops the cut piece; or, with the 3-D view chosen, an oblique view
// of the part as one ellipse per column.
//
// Everything is drawn first into the back picture (TurnImage, the main
// window's hidden buffer the slice view shares) and then copied into
// Image4; the simulation view paints Image4 and, over it, the dropping
// piece from the records here. Nothing moves a window.
#include <QImage>

#include <cstdint>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/billet/cut_state.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/display/readouts.h"
#include "motion/pictures/picture_blocks.h"
#include "motion/queue/motion_host.h"
#include "motion/shading/shading_store.h"
#include "motion/tools/tool_setup.h"
#include "motion/turning/lathe_profile.h"
#include "platform/random_source.h"
#include "platform/timer.h"
#include "shared/run/run_timer_control.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::motion {

// Colours of the 3-D form, 0x00BBGGRR.
inline constexpr int kSilver = 0xC0C0C0;
inline constexpr int kTeal = 0x808000;

// The records the turning drawing keeps for the views.
struct TurningPictures {
    // The turned part as the turning window holds it: one pixel column per
    // profile record, the size of BilletRect. Only columns whose record
    // changed are drawn again, so it keeps the others between redraws.
    QImage TurnPicture;
    // The cut-off piece and its place in Image4; shown only while it drops.
    QImage PartOffImage;
    ScreenBox PartOffBox{0, 0, 0, 0, false};
    // Where the tool holder's picture was last put, as its four edges: a
    // top below the bottom means the picture stands upside down.
    int HolderLeft = 0, HolderTop = 0, HolderRight = 0, HolderBottom = 0;
    // The drop: pixels fallen and ticks run; the column of the last piece
    // that fell.
    int PartOffDrop = 0;
    int PartOffTicks = 0;
    int LastPartOffColumn = 0;
};

struct TurningViewParts {
    // Image4, BilletRect, ToolScreen, the trace, ZoomScale, the PlanView
    // box, the redraw requests and the revision the views repaint by.
    DisplayState& Display;
    const GraphicsState& Graphics;
    LatheProfile& Lathe;
    CutState& Cut;
    const ToolShape& Tool;
    // Gradient2 (cut surface and chips), Gradient3 (the bore) and the
    // material picture.
    const ShadingStore& Shading;
    // The back picture, the size of Image4.
    QImage& TurnImage;
    // The turning tool: its picture and holder size, the picture's tip
    // offsets and whether it turns outside or bores.
    const shared::ToolingState& Tooling;
    // WorkDatum, the current tool row, RapidMove and the spindle.
    const interpreter::InterpreterState& State;
    // The settings (BackCutting, EndOfBar, Auto Tool Offsets, the billet
    // length), the tool table and the switches (link, View3d, ToolPath,
    // billet shift).
    interpreter::InterpreterHost& Host;
    const MotionHost& Run;
    Readouts& Readout;
    // How flat the 3-D ellipses are (the slice view's ObliqueShift).
    const float& ObliqueShift;
    // The drop's timer (100 ms, off until a piece falls) and the run's
    // timers, which go on when it has fallen.
    platform::Timer& PartOffTimer;
    shared::RunTimerControl& RunTimers;
    platform::RandomSource& Random;
};

class TurningView final : public MoveDrawing {
public:
    explicit TurningView(const TurningViewParts& parts);
    TurningView(const TurningView&) = delete;
    TurningView& operator=(const TurningView&) = delete;

    // A lathe has no milling position; the milling drawing takes those.
    void ShowNewMove(const shared::Point3&) override {}
    // One tool position (machine X as a radius, Z; Y is not used): the
    // read-outs, the tool's place, the cut, a redraw when no program runs
    // and the trace while one runs with the tool-path view.
    void ShowNewMoveTurn(const shared::Point3& position) override;

    // The whole view, plan or 3-D form.
    void RedrawTurningView();
    // The back picture white.
    void ClearTurnImage();
    // Records n down to 0 that changed into the turning picture, which is
    // then copied into the back picture at BilletRect (n is held to the
    // profile's last index).
    void PlanViewTurnImage4(int n);
    // Every record to be drawn again at the next plan redraw.
    void MarkLatheProfileChanged();

    // --- part-off and chips ---
    // The piece of n columns (held to the profile) lifted out of the back
    // picture at the right end of the bar; its records emptied.
    void StartPartOffImage(int n);
    // Drops a piece of 4 pixels and more over ten ticks; a smaller one
    // just goes.
    void StartPartOffTimer();
    void PartOffTimerTimer();
    // The part-off's drop and tick count back to 0 (RESET of a run).
    void ResetPartOff();
    void HidePartOffImage();
    void DrawChipSpray();

    // The holder picture to the tool tip's pixel, its top edge a picture
    // height above it.
    void MoveTurnToolHolder();

    bool Turning() const { return p_.Host.TurningMode(); }
    const TurningPictures& Pictures() const { return pictures_; }
    // The trace's pen: whether the step being drawn is a rapid; without it
    // the interpreter's RapidMove chooses.
    void SetStepRapid(const bool* rapid) { stepRapid_ = rapid; }

private:
    void RedrawPlan();
    void Redraw3d();
    void PlaceHolder();
    // The holder picture into the picture at its rectangle, white left out.
    void DrawHolder(QImage& target);
    void CopyTurnImageToImage4();
    // The turning picture at the size of BilletRect; a new one has every
    // record drawn again.
    void FitTurnPicture();
    void Image4Changed() { ++p_.Display.Revision; }

    TurningViewParts p_;
    TurningPictures pictures_;
    const bool* stepRapid_ = nullptr;
    Rgb32View gradient2_, gradient3_, planImage_;
    // The holder picture as last stretched, and what it was stretched for.
    QImage holderScaled_;
    std::int64_t holderKey_ = 0;
    int holderWidth_ = 0, holderHeight_ = 0;
    bool holderMirrored_ = false;
};

}  // namespace trunovo::motion
