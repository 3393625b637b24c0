/*
 * Acts on the bracketed tags of a lesson line: load a program, select a control, show or hide the
 * MDI panel. ProcessControlSwitchLine tests them in a fixed order, whatever their order in the
 * line, and one line may hold several. A loaded program passes through LoadLessonProgram, which
 * resets the run state, and StartPanelsInAuto then gives the checked control's panel the program
 * and switches it to automatic.
 */
#include "lessons/control_switch_lines.h"

#include "lessons/script_line.h"
#include "platform/paths.h"
#include "shared/text/text_clean.h"

namespace trunovo::lessons {

namespace {

using shared::ControlType;

// Keywords must be in capitals, since they are looked up in the upper-cased line.
struct ControlKeyword {
    const char* keyword;
    ControlType type;
};
// In the order a line holding several selects them.
constexpr ControlKeyword kControlKeywords[] = {
    {"[FANUC0M]", ControlType::FanucMill1},
    {"[FANUC0T]", ControlType::FanucTurn1},
    {"[CNCGRAVIK]", ControlType::CNCGravik},
    {"[EMCOTURN242]", ControlType::EmcoTurn242},
    {"[SIEMENS802DTURN]", ControlType::Siemens802DTurn},
    {"[SIEMENS802DMILL]", ControlType::Siemens802DMill},
    {"[FANUC21IM]", ControlType::Fanuc21iM},
    {"[FANUC21IT]", ControlType::Fanuc21iT},
    {"[HEIDENHAINISO]", ControlType::HeidenHainISO1},
    {"[HEIDENHAIN355]", ControlType::HeidenHain355},
    {"[HEIDENHAIN155]", ControlType::HeidenHain155},
    {"[HEIDENHAIN145]", ControlType::Heidenhain145},
};

void LoadCncProgramLine(LessonContext& c, const std::string& line) {
    const std::string name = shared::TrimLeadingBlanks(shared::ValueAfterEquals(line));
    const std::string path = c.Switches.OpenDialogFolder + "\\" + name;
    // The name comes from a lesson file: only a plain file name in the
    // program folder is loaded, never a path that leads elsewhere.
    const bool plain = !name.empty() && platform::IsPlainName(name) && name.find("..") == std::string::npos;
    // A refused name leaves this empty and nothing is opened; the message then shows the joined
    // path.
    const std::string real = plain ? platform::RealPath(path) : std::string();
    if (plain && platform::FileExists(real) && c.Neighbours.LoadProgramFile(real))
        LoadLessonProgram(c, path);
    else
        c.Messenger.ShowMessagePaused(path);
    // Also reached after a refused name or a failed load.
    StartPanelsInAuto(c);
}

// Uses c.Panels unchecked; StartPanelsInAuto has ruled out null before calling.
void FanucPanelInAuto(LessonContext& c, services::PanelWindow panel) {
    c.Panels->FanucEditClick(panel);
    c.Panels->SetProgramList(panel, c.Editor.Lines());
    c.Panels->FanucAutoClick(panel);
}

}  // namespace

void ProcessControlSwitchLine(LessonContext& c, const std::string& line) {
    const std::string upper = shared::UpperAscii(line);
    // The line goes on in its own case, so that the file name keeps its spelling.
    if (Holds(upper, "[LOAD CNC PROGRAM]")) LoadCncProgramLine(c, line);
    // There is no break: a line with [FANUC21IM] and [FANUC0M] asks for FanucMill1 first and
    // Fanuc21iM after it, by table order.
    for (const ControlKeyword& k : kControlKeywords)
        if (Holds(upper, k.keyword) && !c.Control.Is(k.type)) c.Neighbours.SelectControl(k.type);
    // The same click shows and hides the panel, so the flag is tested first; otherwise [MDIPANEL]
    // would hide a panel already shown.
    if (Holds(upper, "[MDIPANEL]") && !c.Switches.ShowMdiPanel1) c.Neighbours.ShowMdiPanel1Click();
    if (Holds(upper, "[EDITOR]") && c.Switches.ShowMdiPanel1) c.Neighbours.ShowMdiPanel1Click();
}

void StartPanelsInAuto(LessonContext& c) {
    // The switch below dereferences both Panels and Checked, so either one missing ends the call
    // here.
    if (!c.Switches.ShowMdiPanel1 || c.Panels == nullptr || !c.Control.Checked) return;
    services::PanelHost& p = *c.Panels;
    switch (*c.Control.Checked) {
        case ControlType::FanucMill1: FanucPanelInAuto(c, services::PanelWindow::Fanuc0M); break;
        case ControlType::FanucTurn1: FanucPanelInAuto(c, services::PanelWindow::Fanuc0T); break;
        case ControlType::Fanuc21iM: FanucPanelInAuto(c, services::PanelWindow::Fanuc21iM); break;
        case ControlType::Fanuc21iT: FanucPanelInAuto(c, services::PanelWindow::Fanuc21iT); break;
        case ControlType::HeidenHain355:
        case ControlType::HeidenHain155:
            p.ButtonEditClick();
            p.RebuildProgramGrid();
            p.ButtonAutoRunClick();
            break;
        case ControlType::HeidenHainISO1:
            p.ButtonEditClick();
            p.SignIsoProgramWords();
            // The editor's lines are fetched only after SignIsoProgramWords has run.
            p.SetProgramList(services::PanelWindow::Fanuc0M, c.Editor.Lines());
            c.CurrentLine = 0;
            c.Neighbours.ShowCurrentLine(0);
            p.ButtonAutoRunClick();
            break;
        default: break;
    }
}

// Expects the program file to be loaded already; path is the joined path, not the resolved one,
// and the new billet comes after its settings and the tooling are read.
void LoadLessonProgram(LessonContext& c, const std::string& path) {
    c.Neighbours.ReadHeaderDirectives();
    c.CurrentLine = 0;
    c.Neighbours.SetCurrentToolRow(1);
    c.Neighbours.ShowCurrentLine(0);
    c.Neighbours.LoadBilletSettings(path);
    c.Neighbours.ReadToolingFile(path);
    c.Neighbours.NewBillet();
}

}  // namespace trunovo::lessons
