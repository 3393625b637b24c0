/*
 * Builds one window model for each Fanuc panel and passes the program's calls on to the right one.
 * Callers name a panel by its run panel or its control type; either is looked up among the four
 * panels, and a value that matches none makes the call do nothing or return an empty or false
 * answer. The models share the editor, the host's switches and a single modal-code display, which
 * they can have refilled through a callback received at construction. Refresh batches go to all
 * the models, shown or not.
 */
#include "panels/fanuc/model/fanuc_panels.h"

#include "interpreter/reader/modal_codes.h"

namespace trunovo::fanuc {

// Searches through ControlOf instead of keeping a second table, so the two directions cannot
// disagree.
std::optional<Panel> PanelOfControl(shared::ControlType control) {
    for (const Panel panel : kAllPanels)
        if (ControlOf(panel) == control) return panel;
    return std::nullopt;
}

std::optional<Panel> PanelOfRunPanel(shared::RunPanel run) {
    for (const Panel panel : kAllPanels)
        if (RunPanelOf(panel) == run) return panel;
    return std::nullopt;
}

FanucPanels::FanucPanels(const FanucPanelsParts& parts) : p_(parts) {
    // The slots of models_ are null until this loop has filled them, and ShowModalCodes goes
    // through every slot, so it must not run before the loop ends.
    for (const Panel panel : kAllPanels) {
        PanelWindowParts model{VariantOf(panel), p_.Keys[panel], p_.Editor, p_.State.RapidMove,
                               p_.AbsolutePositionDisplay, p_.ColourStrip, p_.Steps, p_.Around,
                               [this] { ShowModalCodes(); }, p_.TimerMode, {}};
        // The sub-program calls return to the program the 0M names.
        if (panel == Panel::Fanuc0M)
            model.OnProgramName = [this](const std::string& name) { p_.Host.Switches().PanelProgramName = name; };
        models_[static_cast<std::size_t>(panel)] = std::make_unique<PanelWindowModel>(model);
    }
    // Gives the sub-program calls a name to return to from the start, before the hook above
    // reports a later change.
    p_.Host.Switches().PanelProgramName = Model(Panel::Fanuc0M).ProgramName();
}

// Either argument may be null, and each model then gets null for that part. Otherwise a model
// receives the address of its own entry, the run keys picked by run panel and the machine display
// by the panel's number.
void FanucPanels::UseMachineKeys(const shared::CycleStartKeys* run,
                                 const interpreter::SpindleCoolantDisplay* machine) {
    for (const Panel panel : kAllPanels) {
        const std::size_t k = static_cast<std::size_t>(panel);
        Model(panel).UseMachineKeys(run ? &(*run)[RunPanelOf(panel)] : nullptr,
                                    machine ? &machine->Fanuc[k] : nullptr);
    }
}

void FanucPanels::ShowModalCodes() {
    // The codes are filled in once, before any repaint, because the visible panels all draw from
    // this one display.
    interpreter::ShowModalCodes(p_.State, p_.Host.Control(), p_.Host.Switches().ShowMdiPanel1, modal_);
    for (auto& model : models_)
        if (model->Visible()) model->Refresh();
}

PanelWindowModel* FanucPanels::ModelOf(shared::RunPanel panel) {
    const auto fanuc = PanelOfRunPanel(panel);
    return fanuc ? &Model(*fanuc) : nullptr;
}

bool FanucPanels::Visible(shared::RunPanel panel) const {
    const auto fanuc = PanelOfRunPanel(panel);
    // The lookup is tested first, as the optional may be dereferenced only when a panel was found.
    return fanuc && Model(*fanuc).Visible();
}

void FanucPanels::CopyPanelProgramToEditor(shared::RunPanel panel) {
    if (PanelWindowModel* model = ModelOf(panel)) model->OutPtStartClick(false);
}

void FanucPanels::ShowProgramPage(shared::RunPanel panel, int block) {
    if (PanelWindowModel* model = ModelOf(panel)) model->ShowProgramPage(block);
}

void FanucPanels::PlaceEditCursor(shared::RunPanel panel, int block) {
    if (PanelWindowModel* model = ModelOf(panel)) model->PlaceEditCursor(block);
}

void FanucPanels::ShowBlockNumber(shared::RunPanel panel, int block) {
    if (PanelWindowModel* model = ModelOf(panel)) model->ShowBlockNumber(block);
}

void FanucPanels::BeginRefreshBatch() {
    for (const auto& model : models_) model->BeginRefreshBatch();
}

void FanucPanels::EndRefreshBatch() {
    for (const auto& model : models_) model->EndRefreshBatch();
}

void FanucPanels::FlushRefresh() {
    for (const auto& model : models_) model->FlushRefresh();
}

void FanucPanels::ResetProgramCursor(shared::RunPanel panel) {
    if (PanelWindowModel* model = ModelOf(panel)) model->ResetProgramCursor();
}

void FanucPanels::LoadProgramIntoPanel(const std::vector<std::string>& lines) {
    // The lines are dropped when panels are switched off, when no control is selected, or when the
    // selected control has no Fanuc panel.
    if (!p_.Host.Switches().ShowMdiPanel1) return;
    const std::optional<shared::ControlType>& control = p_.Host.Control().Checked;
    if (!control) return;
    if (const auto panel = PanelOfControl(*control)) Model(*panel).LoadProgramList(lines);
}

std::string FanucPanels::FanucProgramName(shared::ControlType control) const {
    const auto panel = PanelOfControl(control);
    // An empty name can also mean that the control has no Fanuc panel, so it does not prove that a
    // panel exists.
    return panel ? Model(*panel).ProgramName() : std::string();
}

void FanucPanels::SetFanucProgramName(shared::ControlType control, const std::string& name) {
    if (const auto panel = PanelOfControl(control)) Model(*panel).SetProgramName(name);
}

std::vector<std::string> FanucPanels::FanucProgramList(shared::ControlType control) const {
    const auto panel = PanelOfControl(control);
    // The main program, never the MDI program standing in for it.
    return panel ? Model(*panel).MainProgramList() : std::vector<std::string>{};
}

}  // namespace trunovo::fanuc
