/*
 * Builds the real tool pages and library commands over recorders in place of the main window and
 * the views. A test sets fields on Around, Views or the machine, calls a method of Pages or
 * Commands, then reads the changed state or the Calls lists. The page objects work on the
 * fixture's own members, so a change made directly by a test is seen by the next call.
 */
#pragma once
// The tool pages on a scratch installation: a machine-type context, the
// tooling record, view scales in a record, neighbours that record what they
// are asked and scripted answers. Pictures and designs are written into the
// scratch folder by the tests that need them.
#include <QColor>
#include <QImage>

#include <string>
#include <vector>

#include "platform/picture.h"
#include "platform/scripted_responder.h"
#include "shared/machine/machine_type_test_fixture.h"
#include "shared/tooling/tool_library_commands.h"
#include "shared/tooling/tool_pages.h"

namespace trunovo::shared {

// The setters store into the fields that the getters return, so page code that changes the row or
// label reads its own change back. Calls keeps only actions without such a field.
class RecordingToolingNeighbours final : public ToolingNeighbours {
public:
    std::vector<std::string> Calls;
    int ToolRow = 1;
    bool Started = true;
    bool ThreadDirection = false;
    bool Running = false;
    std::string Label = "1";
    // Negative at first, which no real radius is, so a test can tell that nothing was set.
    float CompensationRadius = -1;
    int Changes = 0;

    int CurrentToolRow() const override { return ToolRow; }
    void SetCurrentToolRow(int row) override { ToolRow = row; }
    void SetCompensationRadius(float radius) override { CompensationRadius = radius; }
    bool ThreadDirectionFlag() const override { return ThreadDirection; }
    bool StartupFinished() const override { return Started; }
    std::string ToolLabelText() const override { return Label; }
    void ShowToolLabel(int row) override { Label = std::to_string(row); }
    void SetMainMenuVisible(const std::string& name, bool visible) override {
        Calls.push_back((visible ? "show " : "hide ") + name);
    }
    void TbuttonClick() override { Calls.push_back("T button"); }
    bool ProgramRunning() const override { return Running; }
    void StartRunTimers() override { Calls.push_back("start run timers"); }
    // Counted apart from Calls, so that tests comparing the whole list of calls are not disturbed
    // by it.
    void ToolingChanged() override { ++Changes; }
};

class RecordingViews final : public ToolViews {
public:
    // Tests write these directly, since only the graphics scale has a setter in the interface. A
    // profile width of 0 stands for a profile not sampled yet.
    struct Values {
        float Scale = 1.0f, Zoom = 1.0f, Slice = 1.0f, ProfileWidth = 0.0f;
    } Record;
    std::vector<std::string> Calls;
    ToolViewFit Fitted;

    float GraphicsScale() const override { return Record.Scale; }
    void SetGraphicsScale(float scale) override { Record.Scale = scale; }
    float ViewZoom() const override { return Record.Zoom; }
    float SliceViewScale() const override { return Record.Slice; }
    float ToolProfileWidth() const override { return Record.ProfileWidth; }
    void SetGraphicsChanged() override { Calls.push_back("graphics changed"); }
    void ToolPicturesChanged() override { Calls.push_back("pictures changed"); }
    // Keeps the latest fit only; earlier ones can be told just by their entries in Calls.
    void FitToolView(const ToolViewFit& fit) override {
        Fitted = fit;
        Calls.push_back("fit tool view");
    }
    void ShowNewMoveTurn() override { Calls.push_back("show new move turn"); }
};

struct ToolingFixture : MachineTypeFixture {
    CoordinateState Coordinates;
    ToolingState Tools;
    RecordingViews Views;
    RecordingToolingNeighbours Around;
    platform::ScriptedResponder Boxes;
    // Members are initialised in the order they are declared, so the context must stay below the
    // objects it is given, Pages below the context and Commands below Pages.
    ToolingContext Tooling{Context, Coordinates, Tools, Views, Around, Boxes};
    ToolPages Pages{Tooling};
    ToolLibraryCommands Commands{Pages};

    ToolTable& Table() { return Machine.Tools; }
    std::vector<std::string>& Library() { return Machine.ToolLibraryList; }

    // The turning flag and the checked control are set together. Call it before loading the lists,
    // which depend on the machine type.
    void UseLathe() {
        Config.TurningMode = 1;
        Control.Checked = ControlType::FanucTurn1;
    }
    void UsePunch() { Control.Checked = ControlType::CNCGravik; }
    void UseInches() { Machine.Settings.UnitsOfMeasure1 = 0; }

    // A picture of the given size in the installation tree.
    void WritePicture(const std::string& relative, int width, int height) const {
        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage of a given size has undefined pixels, so it is filled to make the file the
        // same on each run.
        image.fill(QColor(200, 200, 200));
        const std::string path = Dir.File(relative);
        Dir.WriteBytes(relative, "");  // makes the folders
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(platform::SavePictureBmp(image, path)) << path;
    }
    void WriteLines(const std::string& relative, const std::vector<std::string>& lines) const {
        Dir.WriteBytes(relative, platform::JoinTextLines(lines));
    }
};

}  // namespace trunovo::shared
