#pragma once
// The design window's exchange with the simulator on the writer's fixture:
// a recording simulator side, a small height grid and lathe profile the
// "3D" button carves into, and the texts the exchange cites.
#include <string>
#include <vector>

#include "design/clearing/carving_target.h"
#include "design/simulator/simulator_exchange.h"
#include "design/writer/writer_fixture.h"

namespace trunovo::design {

// The simulator's side, recording each call with what the drawing held
// at that moment where it matters.
class RecordingSimulator final : public SimulatorNeighbours {
public:
    RecordingSimulator(DesignModel& model) : model_(model) {}

    bool ProgramRunning() const override { return Running; }
    bool PostProcessFromDesignWindow() override {
        Calls.push_back("post-process");
        LayersAtPostProcess = model_.ListOfLayers.Items;
        EntitiesAtPostProcess = model_.EntityCount();
        return PostStarts;
    }
    void ZeroToolPosition() override { Calls.push_back("tool position 0"); }
    void SetCurrentToolRow(int row) override { Calls.push_back("tool row " + std::to_string(row)); }
    void ImportCycleStart() override { Calls.push_back("cycle start"); }
    bool View3dShown() const override { return View3d; }
    void Button3dViewClick() override { Calls.push_back("3D view"); }
    void MainFormResize() override {
        Calls.push_back("layout");
        QuietAtLayout = model_.Intersection.SuppressMessages;
    }
    void DrawGraphicsStep() override { Calls.push_back("graphics step"); }

    bool Running = false;
    bool PostStarts = true;
    bool View3d = false;
    std::vector<std::string> Calls;
    std::vector<std::string> LayersAtPostProcess;
    int EntitiesAtPostProcess = -1;
    bool QuietAtLayout = false;

private:
    DesignModel& model_;
};

struct ExchangeFixture : WriterFixture, CarvingTarget {
    ExchangeFixture() {
        Table.RaduvaVoridova[kMsgImportWhileRunning] = "Not while a program runs";
        Table.RaduvaVoridova[kMsgBilletLayer] = "BILLET";
        Table.RaduvaVoridova[kMsgCncPathLayer] = "CNC PATH";
        Exchange.UseWindow(&View);
    }

    PartCarving Carving{{Model, Table, Setup.State().Clearing, Setup.Redraw(), Setup.Modes(), Target(),
                         [] { return nullptr; }, [] {}}};
    RecordingSimulator Simulated{Model};
    SimulatorExchange Exchange{{Model, Setup, Files, Writer, Carving, Table, Messages, Simulated}};
};

}  // namespace trunovo::design
