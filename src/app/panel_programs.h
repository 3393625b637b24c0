#pragma once
// The control panels' own copies of the program, as the file commands reach
// them: a Fanuc panel keeps its program list and name, the Heidenhain panel
// its program grid, its ISO program list and its program number. Save
// brings these into the main editor first, and Store Memory writes them.
// Until the panels exist, a stand-in keeps the same things in records.
#include <string>
#include <vector>

#include "shared/control_type.h"
#include "shared/editor_lines.h"

namespace trunovo::app {

class PanelPrograms {
public:
    virtual ~PanelPrograms() = default;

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

    // The Heidenhain panel on screen; its ISO program list (first line "%"
    // and the number); its program grid written back into the main editor;
    // its program number (empty for none).
    virtual bool HeidenhainVisible() const = 0;
    virtual std::vector<std::string> HeidenhainIsoList() const = 0;
    virtual void CopyGridToEditor() = 0;
    virtual std::string HeidenhainProgramNumber() const = 0;
    virtual void SetHeidenhainProgramNumber(const std::string& number) = 0;
};

struct FanucPanelRecord {
    bool Visible = false;
    std::string Name;
    std::vector<std::string> Lines;
};

struct HeidenhainPanelRecord {
    bool Visible = false;
    std::string ProgramNumber;
    std::vector<std::string> IsoList;
    // The program grid's rows as the editor's lines.
    std::vector<std::string> GridLines;
};

struct PanelProgramRecords {
    FanucPanelRecord Fanuc0M, Fanuc0T, Fanuc21iM, Fanuc21iT;
    HeidenhainPanelRecord Heidenhain;
};

// The panels' programs in records until the panels keep them; the copy-in
// operations put the record's lines into the main editor.
class PanelProgramsStandIn final : public PanelPrograms {
public:
    PanelProgramsStandIn(PanelProgramRecords& records, shared::EditorLines& mainEditor)
        : records_(records), editor_(mainEditor) {}

    bool Fanuc0MVisible() const override { return records_.Fanuc0M.Visible; }
    void Fanuc0MOutputStart() override { editor_.SetLines(records_.Fanuc0M.Lines); }
    bool Fanuc0TVisible() const override { return records_.Fanuc0T.Visible; }
    void Fanuc0TOutputStart() override { editor_.SetLines(records_.Fanuc0T.Lines); }

    std::string FanucProgramName(shared::ControlType control) const override;
    void SetFanucProgramName(shared::ControlType control, const std::string& name) override;
    std::vector<std::string> FanucProgramList(shared::ControlType control) const override;

    bool HeidenhainVisible() const override { return records_.Heidenhain.Visible; }
    std::vector<std::string> HeidenhainIsoList() const override { return records_.Heidenhain.IsoList; }
    void CopyGridToEditor() override { editor_.SetLines(records_.Heidenhain.GridLines); }
    std::string HeidenhainProgramNumber() const override { return records_.Heidenhain.ProgramNumber; }
    void SetHeidenhainProgramNumber(const std::string& number) override {
        records_.Heidenhain.ProgramNumber = number;
    }

private:
    // The panel of a Fanuc control; nothing for any other control.
    FanucPanelRecord* Panel(shared::ControlType control) const;

    PanelProgramRecords& records_;
    shared::EditorLines& editor_;
};

}  // namespace trunovo::app
