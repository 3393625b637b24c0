#include "app/ui/setup/setup_window_parts.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>

#include "app/commands/machine_kind_parts.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/setup/tooling_parts.h"
#include "platform/paths.h"
#include "platform/ui/qt_message_boxes.h"
#include "shared/machine/machine_kind.h"
#include "shared/tooling/tooling_context.h"
#include "shared/ui/option_tab_dlg.h"

namespace trunovo::app {

SetupWindowParts::SetupWindowParts(const SetupWindowPartsContext& context)
    : c_(context),
      model_({c_.Machine, c_.Settings, c_.SettingsAround, c_.Startup.Controls, *this, *this}),
      form_(std::make_unique<shared::TSetupForm>(model_, c_.Captions, &c_.Window)) {
    QAction* setUp = c_.Window.Menu(QStringLiteral("Options1"))->addAction(QStringLiteral("Set Up"));
    setUp->setObjectName(QStringLiteral("SetUp1"));
    QObject::connect(setUp, &QAction::triggered, form_.get(), [this] { ShowSetupWindow(); });
}

SetupWindowParts::~SetupWindowParts() = default;

void SetupWindowParts::ShowSetupWindow() {
    // While the window is open the program is starting up again, as it is
    // the first time: the control OK selects is only checked, and OK's last
    // step loads its machine type from the students' tree that OK has made
    // by then. Closing the window finishes the start-up.
    c_.App.StartupFinished = false;
    form_->ShowModal();
    // OK may have chosen another control and machine type.
    c_.Window.ShowCheckedControl(c_.Startup.Control);
    c_.Tooling.MachineLoaded();
}

std::string SetupWindowParts::MainCaption() const { return platform::FromQt(c_.Window.windowTitle()); }

void SetupWindowParts::ConfigurationReloaded() { c_.Window.ApplyConfiguration(c_.Machine.Config); }

std::string SetupWindowParts::ProgramFilePath() const {
    return platform::PathFromQt(QCoreApplication::applicationFilePath());
}

void SetupWindowParts::ClearSecondEditor() { c_.Window.Panels()->SecondEditor()->SetLines({}); }

void SetupWindowParts::SelectHelpFile(const std::string& name) { c_.Kinds.SelectHelpFile(name); }

void SetupWindowParts::SetSettingsUnitsChoiceEnabled(bool enabled) { c_.OptionTabDlg.SetUnitsChoiceEnabled(enabled); }

void SetupWindowParts::LoadLanguageTexts() { app::LoadLanguageTexts(c_.Startup); }

void SetupWindowParts::SetupMachineKind(bool turning) {
    // The kind's tool folders first, as every caller of a set-up does.
    c_.Machine.Machine.Values.ToolFolders = shared::ToolFoldersOfKind(turning, false);
    c_.Kinds.SetupMachineKind(turning ? shared::MachineKind::Turning : shared::MachineKind::Milling);
}

void SetupWindowParts::EnableToolOptions() {
    c_.Kinds.Views().ToolOptionsEnabled = true;
    c_.Kinds.KindViewsChanged();
}

void SetupWindowParts::ShowMainMenuItem(const std::string& name, bool visible) {
    c_.Tooling.Neighbours().SetMainMenuVisible(name, visible);
}

void SetupWindowParts::ShowSettingsPage(shared::SettingsPage page, bool visible) {
    c_.OptionTabDlg.SetPageTabVisible(page, visible);
}

void SetupWindowParts::SetActiveSettingsPage(shared::SettingsPage page) {
    c_.OptionTabDlg.PageControl()->setCurrentIndex(static_cast<int>(page));
}

}  // namespace trunovo::app
