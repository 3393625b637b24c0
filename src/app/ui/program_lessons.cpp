#include "app/ui/program_lessons.h"

#include <QAbstractButton>

#include <algorithm>

#include "app/machine_mode.h"
#include "app/ui/editor_widget.h"
#include "app/ui/main_panels.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "lessons/wizard_step.h"
#include "platform/text_file.h"
#include "shared/billet_settings_file.h"
#include "shared/file_name_parts.h"
#include "shared/tooling_file.h"

namespace trunovo::app {

namespace {

const char* ViewButtonName(lessons::LessonButton button) {
    switch (button) {
        case lessons::LessonButton::SideView: return "ButtonSideView";
        case lessons::LessonButton::View3d: return "Button3dView";
        case lessons::LessonButton::PlanView: return "ButtonPlanView";
        case lessons::LessonButton::ToolPath: return "ButtonToolPath";
        default: return nullptr;
    }
}

}  // namespace

ProgramLessons::ProgramLessons(TrunovoProgram& program) : p_(program) {
    panel_ = std::make_unique<lessons::WizardPanel>(p_.Window().Panels(), lesson_);
    panel_->OnEnterData = [this] { EnterDataButtonClick(); };
    panel_->OnAppendData = [this] { AppendDataButtonClick(); };
    panel_->OnCancel = [this] { SpeedButton1Click(); };
}

ProgramLessons::~ProgramLessons() = default;

lessons::LessonContext ProgramLessons::Context() {
    interpreter::InterpreterHost& host = p_.Host();
    return {lesson_,
            *p_.Window().Editor(),
            p_.Interpreter().CurrentLine,
            p_.App().MachineMode,
            p_.MachineType().Settings,
            p_.MachineType().Tools,
            p_.MachineKinds().Directives(),
            p_.Config(),
            p_.Control(),
            p_.ControlMenus().State().LessonDelimiters,
            host.Switches(),
            host.LessonScript(),
            p_.Messages(),
            p_.Simulation(),
            p_.Boxes(),
            p_.Numbers(),
            &p_.ControlMenus().Panels(),
            *this};
}

void ProgramLessons::EnterDataButtonClick() {
    lessons::LessonContext c = Context();
    lessons::EnterDataButtonClick(c, true);
}

void ProgramLessons::AppendDataButtonClick() {
    lessons::LessonContext c = Context();
    lessons::AppendDataButtonClick(c);
}

void ProgramLessons::SpeedButton1Click() {
    lessons::LessonContext c = Context();
    lessons::CancelMemoClick(c);
}

void ProgramLessons::ExecuteLessonViewCommand(const std::string& line) {
    lessons::TeachRunParts parts{lesson_,
                                 p_.ControlMenus().State().LessonDelimiters,
                                 p_.Interpreter().CurrentLine,
                                 p_.Simulation().Interpreter().Commands,
                                 p_.Simulation().State().CommandWait,
                                 *this};
    lessons::ExecuteLessonViewCommand(parts, line);
}

bool ProgramLessons::ExecuteCommentViewCommand(const std::string& line) {
    lessons::TeachRunParts parts{lesson_,
                                 p_.ControlMenus().State().LessonDelimiters,
                                 p_.Interpreter().CurrentLine,
                                 p_.Simulation().Interpreter().Commands,
                                 p_.Simulation().State().CommandWait,
                                 *this};
    return lessons::ExecuteCommentViewCommand(parts, line);
}

void ProgramLessons::PrepareExampleRun() {
    lessons::LessonContext c = Context();
    lessons::PrepareExampleRun(c);
}

void ProgramLessons::ApplySetupDirective(const std::string& line) { p_.MachineKinds().ApplySetupDirective(line); }

void ProgramLessons::ApplyLessonDirectives(const std::vector<std::string>& script) {
    p_.MachineKinds().ApplyLessonDirectives(script);
}

void ProgramLessons::ReadHeaderDirectives() { p_.MachineKinds().ReadHeaderDirectives(); }

void ProgramLessons::AddToolToLibrary(int row) {
    shared::ToolPages& pages = p_.Tooling().Pages();
    pages.State().SelectedToolRow = row;
    pages.AddAtoolClick();
}

void ProgramLessons::ClearToolLibrary() {
    p_.MachineType().ToolLibraryList.clear();
    p_.Tooling().Pages().SelectLibraryLine(-1);
}

void ProgramLessons::LoadBilletSettings(const std::string& path) {
    shared::LoadBilletSettings(path, p_.MachineTypeFiles());
}

void ProgramLessons::ReadToolingFile(const std::string& path) { shared::ReadToolingFile(path, p_.MachineTypeFiles()); }

void ProgramLessons::NewBillet() { p_.MachineKinds().NewBillet(); }

void ProgramLessons::SetCurrentToolRow(int row) { p_.Interpreter().CurrentToolRow = row; }

void ProgramLessons::ShowCurrentLine(int line) { p_.Simulation().ShowCurrentLine(line); }

bool ProgramLessons::LoadProgramFile(const std::string& path) {
    const auto lines = platform::ReadTextLines(path);
    if (!lines) return false;
    EditorWidget& editor = *p_.Window().Editor();
    editor.SetLines(*lines);
    editor.SetModified(false);
    p_.Files().ShowEditorTitle(path.substr(shared::FolderPart(path).size()) + "   ");
    return true;
}

void ProgramLessons::SelectControl(shared::ControlType type) {
    p_.ControlMenus().Menu().ControlClick(type, ControlSender::Other);
}

void ProgramLessons::ShowMdiPanel1Click() { p_.ControlMenus().Menu().ShowMdiPanel1Click(ControlSender::Other); }

void ProgramLessons::LayOutMemoPanel() {
    MainPanels& panels = p_.App().Layout.Panels;
    PanelBox& memo = panels.MemoPanel;
    const PanelBox& strip = panels.Panel2;
    memo.Width = p_.App().Layout.EditorBelow ? panels.Cncedit.Width / 2 : panels.Cncedit.Width;
    memo.Top = strip.Top - memo.Height;
    memo.Left = std::max(0, strip.Left + strip.Width - memo.Width);
    memo.Visible = true;
    p_.Window().ApplyPanels();
}

void ProgramLessons::FitMemoHeight(int lines) {
    MainPanels& panels = p_.App().Layout.Panels;
    const int height = (lines + 1) * panel_->LetterHeight() + 20;
    if (panels.MemoPanel.Height == height) return;
    panels.MemoPanel.Height = height;
    panels.MemoPanel.Top = panels.Panel2.Top - height;
    p_.Window().ApplyPanels();
}

void ProgramLessons::FocusEditData() { panel_->FocusEditData(); }

void ProgramLessons::ShowLessonState() {
    PanelBox& memo = p_.App().Layout.Panels.MemoPanel;
    if (memo.Visible != lesson_.MemoVisible) {
        memo.Visible = lesson_.MemoVisible;
        p_.Window().ApplyPanels();
    }
    panel_->Show();
}

std::string ProgramLessons::ShownText(lessons::LessonButton button) const {
    if (const char* name = ViewButtonName(button)) {
        const QAbstractButton* view = p_.ViewParts().Button(name);
        return view ? view->toolTip().toLatin1().toStdString() : LessonNeighbours::ShownText(button);
    }
    const char* control = button == lessons::LessonButton::Auto ? "AutoButton" : "SingleStepButton";
    const auto* shown = qobject_cast<const QAbstractButton*>(p_.ControlStrips().Strips().Control(control));
    return shown ? shown->text().toLatin1().toStdString() : LessonNeighbours::ShownText(button);
}

void ProgramLessons::PressButton(lessons::LessonButton button) {
    GraphicsViewParts& views = p_.ViewParts();
    switch (button) {
        case lessons::LessonButton::SideView: views.ButtonSideViewClick(); break;
        case lessons::LessonButton::View3d: views.Button3dViewClick(); break;
        case lessons::LessonButton::PlanView: views.ButtonPlanViewClick(); break;
        case lessons::LessonButton::ToolPath: views.ButtonToolPathClick(); break;
        case lessons::LessonButton::Auto: p_.ControlStrips().Strips().Run(AutoButtonClick); break;
        case lessons::LessonButton::SingleStep:
            p_.ControlStrips().Strips().Run(
                [](RunControlContext& c) { c.Buttons.StepDown = StepButton::SingleStepButton; });
            break;
    }
}

bool ProgramLessons::ProgramRunning() const { return p_.App().ProgramRunning; }

}  // namespace trunovo::app
