#pragma once
// The panels' programs as the file commands reach them, with the Heidenhain
// panel's conversational program taken from its program grid: Save, Save
// As, Store Memory and printing write what the grid holds, under the
// grid's program number; the ISO list is the grid's too. The Fanuc panels'
// programs and whether the Heidenhain window is on screen come through
// RecordedPanelPrograms.
#include <string>
#include <vector>

#include "panels/heidenhain/program/program_grid.h"
#include "services/run/panel_programs.h"

namespace trunovo::app {

using services::PanelPrograms;

class HeidenhainGridPrograms final : public PanelPrograms {
public:
    HeidenhainGridPrograms(PanelPrograms& records, heidenhain::ProgramGrid& grid) : records_(records), grid_(grid) {}

    bool Fanuc0MVisible() const override { return records_.Fanuc0MVisible(); }
    void Fanuc0MOutputStart() override { records_.Fanuc0MOutputStart(); }
    bool Fanuc0TVisible() const override { return records_.Fanuc0TVisible(); }
    void Fanuc0TOutputStart() override { records_.Fanuc0TOutputStart(); }
    std::string FanucProgramName(shared::ControlType control) const override {
        return records_.FanucProgramName(control);
    }
    void SetFanucProgramName(shared::ControlType control, const std::string& name) override {
        records_.SetFanucProgramName(control, name);
    }
    std::vector<std::string> FanucProgramList(shared::ControlType control) const override {
        return records_.FanucProgramList(control);
    }

    bool HeidenhainVisible() const override { return records_.HeidenhainVisible(); }
    std::vector<std::string> HeidenhainIsoList() const override { return grid_.State().IsoList; }
    void CopyGridToEditor() override { grid_.CopyGridToEditor(); }
    std::string HeidenhainProgramNumber() const override { return grid_.ProgramNumber(); }
    void SetHeidenhainProgramNumber(const std::string& number) override {
        grid_.ProgramNumber() = number;
    }
    int HeidenhainLinesNotTaken() const override { return grid_.LinesNotTaken(); }

private:
    PanelPrograms& records_;
    heidenhain::ProgramGrid& grid_;
};

}  // namespace trunovo::app
