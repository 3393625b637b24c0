/*
 * Gives a test a complete DesignSetup on a scratch folder and records what the set-up asks of its
 * surroundings. The constructor fills the text table, names the students' folder and attaches the
 * window, but runs no set-up step. A test therefore chooses a machine kind first, then calls the
 * set-up, and afterwards reads its state, the messages and the recorders. The recorders also
 * supply answers, such as the window size or a running program, which a test can change before the
 * call.
 */
#pragma once
// The design window's set-up on a scratch installation that is also the
// students' folder: the drawing files' fixture with a machine type, the
// texts the set-up cites, a post list, neighbours and a window that record
// what they are asked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/files/drawing_files_fixture.h"
#include "design/setup/design_setup.h"
#include "platform/paths.h"
#include "shared/machine/machine_type_context.h"

namespace trunovo::design {

// Setter calls are appended to lists, so back() is the latest call and size() the number of calls.
// Queries answer from public fields that a test sets beforehand.
class RecordingSetupNeighbours final : public DesignSetupNeighbours {
public:
    void SetUnitFactor(float factor) override { UnitFactors.push_back(factor); }
    void SetFeedRateLabel(const std::string& text) override { FeedLabels.push_back(text); }
    bool ProgramRunning() const override { return Running; }
    void ShowProgramLine(int line) override { ShownLines.push_back(line); }
    DesignedToolSize DesignedSize() const override { return Designed; }
    void OpenCuttingDataWindow() override {
        // Counted before the callback runs, so the callback already sees the new number.
        ++CuttingDataOpened;
        // The callback is empty unless a test sets one, and calling an empty std::function throws,
        // hence the check.
        if (WhenCuttingDataOpens) WhenCuttingDataOpens();
    }
    std::vector<float> UnitFactors;
    std::vector<std::string> FeedLabels;
    // What the mouse asks of the program.
    bool Running = false;
    std::vector<int> ShownLines;
    DesignedToolSize Designed;
    int CuttingDataOpened = 0;
    std::function<void()> WhenCuttingDataOpens;
};

// Counts each request instead of drawing. Tests compare a count before and after a step, because
// earlier set-up steps may have repainted already.
class CountingSetupWindow final : public DesignWindowView {
public:
    void ShowSetup() override { ++Shows; }
    void ClearDrawingImage() override { ++ImageClears; }
    void CollapseMenuPanels() override { ++Collapses; }
    void CloseDesignWindow() override { ++Closes; }
    void Redraw() override { ++Redraws; }
    void ShowBusy() override { ++BusyShows; }
    int DrawingAreaWidth() const override { return Width; }
    int DrawingAreaHeight() const override { return Height; }

    // The expected zoom values in the unit defaults test are worked out from this size; changing
    // it changes them.
    int Width = 900, Height = 400;
    int Shows = 0, ImageClears = 0, Collapses = 0, Closes = 0, Redraws = 0, BusyShows = 0;
};

// Extends the drawing files' fixture. The members at the end are declared in order of dependence,
// with Setup last, because it is built from the ones above it and must be destroyed before them.
struct DesignSetupFixture : DrawingFilesFixture {
    DesignSetupFixture() {
        // The numbers are indexes into the text table, and tests compare messages and labels with
        // these exact words.
        for (const auto& [number, text] : std::vector<std::pair<int, std::string>>{
                 {286, "The folder does not exist or cannot be written"},
                 {405, "Copy Off"},
                 {406, "Copy On"},
                 {423, "Not available in turning mode"},
                 {425, "The ZX plane is for turning only"},
                 {468, "Feedrate"},
                 {469, "Centre X"},
                 {470, "Centre Y"},
                 {495, "Centre Z"},
                 {496, "Feedrate ZX"},
                 {577, "ROUNDPUNCH#"}})
            Table.RaduvaVoridova[static_cast<std::size_t>(number)] = text;
        Config.CncDir = Dir.File("Students");
        Setup.UseWindow(&View);
    }

    // The machine kinds as the program's records say them.
    void Milling() {
        // TurningMode alone does not tell milling from punching, as both use 0, so the control
        // type has to be set with it.
        Config.TurningMode = 0;
        Control.Checked = shared::ControlType::FanucMill1;
    }
    void Turning() {
        Config.TurningMode = 1;
        Control.Checked = shared::ControlType::FanucTurn1;
    }
    void Punch() {
        Config.TurningMode = 0;
        Control.Checked = shared::ControlType::CNCGravik;
    }
    // Format folders under the installation, spelt as given.
    void MakeFolders(const std::string& parent, const std::vector<std::string>& names) {
        // A failed ASSERT leaves this helper but not the calling test. The platform:: prefix is
        // required, because the plain name would find this member function.
        for (const std::string& name : names) ASSERT_TRUE(platform::MakeFolders(Dir.File(parent + "/" + name)));
    }
    bool FolderThere(const std::string& path) const { return platform::FolderExists(platform::RealPath(path)); }

    // The design window's set-up never adds a tool to the library.
    struct DesignMachineNeighbours final : shared::MachineNeighbours {
        bool AskYesNo(const std::string&) override { return false; }
        void AddToolToLibrary() override {}
        void ReloadMaterialPicture() override {}
        int CurrentToolRow() const override { return 1; }
        float GraphicsScale() const override { return 1.0f; }
    };
    shared::MachineTypeState MachineType;
    DesignMachineNeighbours MachineNeighbours;
    // Built from the records declared above it, so these members must keep their order.
    shared::MachineTypeContext MachineContext{MachineType, Config,   Control,  Install,
                                              Numbers,     Table,    Messages, MachineNeighbours};
    services::PostListRecord PostList;
    RecordingSetupNeighbours Neighbours;
    CountingSetupWindow View;
    DesignSetup Setup{{Model, Files, MachineContext, Material, PostList, Neighbours, Boxes, platform::TimerMode::Manual}};
};

}  // namespace trunovo::design
