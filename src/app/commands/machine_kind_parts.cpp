/*
 * Connects the shared set-up, billet and directive routines to the program's own records. The
 * public methods hand those routines one of three contexts, and the routines call back through the
 * neighbour interfaces this class implements. A callback either writes the graphics and
 * interpreter records directly or goes on to an On... hook, and an unset hook is skipped without
 * an error.
 */
#include "app/commands/machine_kind_parts.h"

#include "motion/billet/billet_grid.h"
#include "motion/billet/kept_cut.h"
#include "motion/display/graphics_scale.h"
#include "shared/messages/message_table.h"

namespace trunovo::app {

// The contexts are built from c_ and the record members, which the class declares before them.
// Members are initialised in declaration order, so a context moved above those members would
// receive unconstructed parts. Each context also holds this object as its neighbour, so a
// memberwise copy would still call back into the object it was copied from.
MachineKindParts::MachineKindParts(const MachineKindPartsContext& context)
    : c_(context),
      billetContext_{c_.Pages.Context(), billet_, *this},
      kindContext_{c_.Pages, billet_, views_, c_.Editor, c_.Settings, *this},
      directiveContext_{c_.Pages, directives_, *this} {}

bool MachineKindParts::SetupMachineKind(shared::MachineKind kind) { return shared::SetupMachineKind(kindContext_, kind); }

void MachineKindParts::NewBillet(NewBilletSender sender) {
    if (OnNewBillet) OnNewBillet(sender);
}

void MachineKindParts::SetGraphicsTimer(bool enabled) {
    // The flag is stored before the hook runs, so GraphicsTimerEnabled gives the new state inside
    // the hook and also when no hook is set.
    graphicsTimer_ = enabled;
    if (OnGraphicsTimer) OnGraphicsTimer(enabled);
}

void MachineKindParts::NewBilletAtNewScale() {
    const bool turning = c_.Pages.Context().Lathe();
    // The cut has to be taken before NewBillet, which starts the material afresh, and put back
    // only once the billet stands at its new size.
    const motion::KeptCut kept = motion::KeepCut(c_.Graphics, turning, c_.Grid, c_.Lathe);
    NewBillet();
    motion::CarryCut(kept, c_.Graphics, c_.Grid, c_.Lathe);
}

void MachineKindParts::CalculateGraphicsScale() {
    shared::ToolingContext& tooling = c_.Pages.Context();
    const shared::MachineTypeContext& machine = tooling.Machine;
    motion::CalculateGraphicsScale(c_.Graphics, machine.Machine.Settings, machine.Machine.Tools, tooling.CurrentRow(),
                                   machine.Numbers, tooling.Lathe());
}

bool MachineKindParts::SetupBilletGeometry() { return shared::SetupBilletGeometry(billetContext_); }

void MachineKindParts::InitBilletGrid() { shared::InitBilletGrid(billetContext_); }

void MachineKindParts::ReadHeaderDirectives() { shared::ReadHeaderDirectives(directiveContext_, c_.Editor); }

// Uses the same directive context as the editor's overload, so the results land in the same
// records wherever the lines came from.
void MachineKindParts::ReadHeaderDirectives(const shared::EditorLines& program) {
    shared::ReadHeaderDirectives(directiveContext_, program);
}

void MachineKindParts::ApplySetupDirective(const std::string& line) {
    shared::ApplySetupDirective(directiveContext_, line);
}

void MachineKindParts::ApplyLessonDirectives(const std::vector<std::string>& lessonProgram) {
    shared::ApplyLessonDirectives(directiveContext_, lessonProgram);
}

void MachineKindParts::CancelCycle() {
    if (OnCancelCycle) OnCancelCycle();
}

void MachineKindParts::SetResourceFolders() {
    if (OnSetResourceFolders) OnSetResourceFolders();
}

void MachineKindParts::X_AxisButtonClick() {
    if (OnXAxisButton) OnXAxisButton();
}

void MachineKindParts::SelectHelpFile(const std::string& name) {
    // HelpFile takes the hook's answer, which may differ from the requested name. Without a hook
    // it keeps its former value.
    if (OnSelectHelpFile) views_.HelpFile = OnSelectHelpFile(name);
}

void MachineKindParts::SelectToolsClick() {
    if (OnSelectTools) OnSelectTools();
}

void MachineKindParts::ApplyMenuTexts() {
    shared::ApplyMenuTexts(c_.Messages.MessageList, c_.Pages.Context().Lathe(), c_.Messages, c_.Captions,
                           c_.App.MachineMode);
    c_.Captions.Changed();
}

void MachineKindParts::SetupToolProfile() {
    if (OnSetupToolProfile) OnSetupToolProfile();
}

void MachineKindParts::KindViewsChanged() {
    // The interpreter's view switches are brought level first, so the hook finds them already
    // matching the kind's views.
    interpreter::HostSwitches& switches = c_.Host.Switches();
    switches.View3d = views_.Views.View3d;
    switches.ToolPath = views_.Views.ToolPath;
    if (OnViewsChanged) OnViewsChanged();
}

// The graphics and the interpreter hold their own copies of these figures, so a change to the
// billet's geometry must be passed on to both here.
void MachineKindParts::BilletGeometryChanged(const shared::BilletGeometry& billet) {
    c_.Graphics.PlanBilletWidth = billet.PlanBillet.Width;
    c_.Graphics.PlanBilletHeight = billet.PlanBillet.Height;
    c_.Graphics.SideBilletWidth = billet.SideBillet.Width;
    c_.Graphics.SideBilletHeight = billet.SideBillet.Height;
    interpreter::HostSwitches& switches = c_.Host.Switches();
    switches.BilletZSize = billet.BilletZSize;
    switches.BilletShift = billet.BilletShift;
}

void MachineKindParts::InitHeightGrid() { motion::InitBilletGrid(c_.Graphics, false, c_.Grid, c_.Lathe); }

void MachineKindParts::BuildLatheProfile(bool fill) { motion::BuildLatheProfile(c_.Lathe, c_.Graphics, fill); }

void MachineKindParts::MakeRoundBilletGrid() { motion::MakeRoundBillet(c_.Graphics, c_.Grid); }

void MachineKindParts::SetGraphicsSpeedPosition(int position) {
    if (OnGraphicsSpeed) OnGraphicsSpeed(position);
}

shared::BlankFormTarget MachineKindParts::BlankTarget() {
    shared::MachineTypeContext& machine = c_.Pages.Context().Machine;
    return {c_.State.BlankMinPoint, c_.State.BlankMaxPoint, billet_.BilletShift, machine.Machine.Settings,
            machine.Numbers};
}

void MachineKindParts::ReadBlkForm(const std::string& line) {
    shared::ReadBlkForm(line, BlankTarget());
    // Reading a corner can move the billet's shift, and BilletGeometryChanged is not called on
    // this path, so the interpreter's copy is refreshed here.
    c_.Host.Switches().BilletShift = billet_.BilletShift;
}

void MachineKindParts::SetBlankCorner(shared::BlankCorner corner, const shared::BlankCornerWords& words) {
    shared::SetBlankCorner(corner, words, BlankTarget());
    c_.Host.Switches().BilletShift = billet_.BilletShift;
}

// The row must be selected before AddAtoolClick, which is given no row. The former selection is
// not put back.
void MachineKindParts::AddProgramTool(int row) {
    // "Add Tool To Library" writes the line of the tool grid's selected row.
    c_.Pages.State().SelectedToolRow = row;
    c_.Pages.Context().Neighbours.ShowToolLabel(row);
    c_.Pages.AddAtoolClick();
}

}  // namespace trunovo::app
