#pragma once
// The control panels' own copies of the program, as the file commands reach
// them: a Fanuc panel keeps its program list and name, the Heidenhain panel
// its program grid, its ISO program list and its program number. Save
// brings these into the main editor first, and Store Memory writes them.
// The Fanuc panels serve their half themselves; the Heidenhain panel's
// programs and number come from its grid (HeidenhainGridPrograms), and
// RecordedPanelPrograms keeps in a record what the grid does not hold.
#include <string>
#include <vector>

#include "shared/machine/control_type.h"
#include "shared/text/editor_lines.h"

namespace trunovo::services {

// The Fanuc half, which the Fanuc panels implement.
class FanucPanelPrograms {
public:
    virtual ~FanucPanelPrograms() = default;

    // The Fanuc 0M and 0T panels on screen, and their OUTPUT/START, which
    // copies the panel's program into the main editor.
    virtual bool Fanuc0MVisible() const = 0;
    virtual void Fanuc0MOutputStart() = 0;
    virtual bool Fanuc0TVisible() const = 0;
    virtual void Fanuc0TOutputStart() = 0;

    // The program name ("O1234") and the program list of the Fanuc panel of
    // a Fanuc control; the list as the panel keeps it (blocks ended by ";").
    virtual std::string FanucProgramName(shared::ControlType control) const = 0;
    virtual void SetFanucProgramName(shared::ControlType control, const std::string& name) = 0;
    virtual std::vector<std::string> FanucProgramList(shared::ControlType control) const = 0;
};

class PanelPrograms : public FanucPanelPrograms {
public:
    // The Heidenhain panel on screen; its ISO program list (first line "%"
    // and the number); its program grid written back into the main editor;
    // its program number (empty for none).
    virtual bool HeidenhainVisible() const = 0;
    virtual std::vector<std::string> HeidenhainIsoList() const = 0;
    virtual void CopyGridToEditor() = 0;
    virtual std::string HeidenhainProgramNumber() const = 0;
    virtual void SetHeidenhainProgramNumber(const std::string& number) = 0;
    // Lines of the panel's program that found no row of its grid (past row
    // 999): while there are any, Store Memory writes nothing over the file.
    virtual int HeidenhainLinesNotTaken() const = 0;
};

struct HeidenhainPanelRecord {
    bool Visible = false;
    std::string ProgramNumber;
    std::vector<std::string> IsoList;
    // The program grid's rows as the editor's lines.
    std::vector<std::string> GridLines;
};

struct PanelProgramRecords {
    HeidenhainPanelRecord Heidenhain;
};

// The Heidenhain panel's programs as the file commands keep them, in a
// record; CopyGridToEditor puts the record's lines into the main editor.
// The Fanuc half is the Fanuc panels' own, reached once they are built.
class RecordedPanelPrograms final : public PanelPrograms {
public:
    RecordedPanelPrograms(PanelProgramRecords& records, shared::EditorLines& mainEditor)
        : records_(records), editor_(mainEditor) {}

    // The Fanuc panels, built after the file commands; null before (no
    // panel shown, no program).
    void UseFanucPanels(FanucPanelPrograms* fanuc) { fanuc_ = fanuc; }

    bool Fanuc0MVisible() const override { return fanuc_ != nullptr && fanuc_->Fanuc0MVisible(); }
    void Fanuc0MOutputStart() override {
        if (fanuc_ != nullptr) fanuc_->Fanuc0MOutputStart();
    }
    bool Fanuc0TVisible() const override { return fanuc_ != nullptr && fanuc_->Fanuc0TVisible(); }
    void Fanuc0TOutputStart() override {
        if (fanuc_ != nullptr) fanuc_->Fanuc0TOutputStart();
    }
    std::string FanucProgramName(shared::ControlType control) const override {
        return fanuc_ != nullptr ? fanuc_->FanucProgramName(control) : std::string();
    }
    void SetFanucProgramName(shared::ControlType control, const std::string& name) override {
        if (fanuc_ != nullptr) fanuc_->SetFanucProgramName(control, name);
    }
    std::vector<std::string> FanucProgramList(shared::ControlType control) const override {
        return fanuc_ != nullptr ? fanuc_->FanucProgramList(control) : std::vector<std::string>{};
    }

    bool HeidenhainVisible() const override { return records_.Heidenhain.Visible; }
    std::vector<std::string> HeidenhainIsoList() const override { return records_.Heidenhain.IsoList; }
    void CopyGridToEditor() override { editor_.SetLines(records_.Heidenhain.GridLines); }
    std::string HeidenhainProgramNumber() const override { return records_.Heidenhain.ProgramNumber; }
    void SetHeidenhainProgramNumber(const std::string& number) override {
        records_.Heidenhain.ProgramNumber = number;
    }
    // The record's lines are the grid's as a whole: none left out.
    int HeidenhainLinesNotTaken() const override { return 0; }

private:
    PanelProgramRecords& records_;
    shared::EditorLines& editor_;
    FanucPanelPrograms* fanuc_ = nullptr;
};

}  // namespace trunovo::services
