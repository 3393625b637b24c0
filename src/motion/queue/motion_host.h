#pragma once
// What the moves read of the run and the windows around them, and where a
// move that is not queued is drawn at once. The main window and the
// displays implement these; tests and the headless run use the plain
// records below.
#include "shared/geometry/geometry_types.h"

namespace trunovo::motion {

// Indices of the machine-mode box (0 EDIT, 1 MANUAL, 2 AUTO, 3 SINGLE,
// 4 JOG, 5 HOME, 6 DATUM) that the moves look at.
inline constexpr int kMachineModeManual = 1;
inline constexpr int kMachineModeAuto = 2;
inline constexpr int kMachineModeHome = 5;

// The graphics-speed bar: in its upper half (Position below Max div 2)
// the steps are long; at the default they are a fifth as long.
struct GraphicsSpeed {
    int Position = 95;
    int Max = 100;
};

class MotionHost {
public:
    virtual ~MotionHost() = default;
    virtual bool ProgramRunning() const = 0;
    virtual int MachineMode() const = 0;
    virtual bool SingleBlock() const = 0;
    virtual GraphicsSpeed Speed() const = 0;
    // The main window has been shown; nothing is drawn before.
    virtual bool StartupFinished() const { return true; }
};

struct RecordMotionHost final : MotionHost {
    bool Running = false;
    int Mode = kMachineModeAuto;
    bool Single = false;
    GraphicsSpeed SpeedBar;
    bool Started = true;

    bool ProgramRunning() const override { return Running; }
    int MachineMode() const override { return Mode; }
    bool SingleBlock() const override { return Single; }
    GraphicsSpeed Speed() const override { return SpeedBar; }
    bool StartupFinished() const override { return Started; }
};

// The displays' immediate drawing of the tool (with its trace and the
// material it removes) at a milling or a turning position.
class MoveDrawing {
public:
    virtual ~MoveDrawing() = default;
    virtual void ShowNewMove(const shared::Point3& position) = 0;
    virtual void ShowNewMoveTurn(const shared::Point3& position) = 0;
};

// Stands in for the displays until they draw: remembers the last point.
class LastPointDrawing final : public MoveDrawing {
public:
    void ShowNewMove(const shared::Point3& position) override { Note(position); }
    void ShowNewMoveTurn(const shared::Point3& position) override { Note(position); }

    shared::Point3 LastPoint;
    long DrawCount = 0;

private:
    void Note(const shared::Point3& position) {
        LastPoint = position;
        ++DrawCount;
    }
};

// Sizes of the views that decide whether a step can touch the billet, set
// by the views as they lay out; until then the steps are all kept.
struct BilletCulling {
    int BilletRectWidth = 0;  // the turning view's billet rectangle, pixels
    int ToolDiamWidth = 0;    // the graphic tool shape's width, pixels
    // The path is drawn as lines instead of cutting: one step per move.
    bool ToolPathDrawing = false;
};

}  // namespace trunovo::motion
