/*
 * Connects the Control Type menu to the rest of the program, in both directions. A choice reaches
 * the menu's logic through the window's OnControlChosen or the "&Show MdiPanel" action; that logic
 * calls back through Neighbours, which passes each request to a program part or to a hook. After a
 * choice the check marks are set again from the control selection and the ShowMdiPanel1 switch,
 * which are the state all sides share. The constructor builds the pieces in dependency order, and
 * the destructor detaches the two links that would otherwise outlast their targets.
 */
#include "app/ui/setup/control_menu_parts.h"

#include <QAction>
#include <QLabel>
#include <QMenu>

#include "app/commands/machine_kind_parts.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/editor/program_file_parts.h"
#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/run/run_control_parts.h"
#include "app/ui/setup/tooling_parts.h"
#include "platform/screen.h"
#include "platform/text_file.h"
#include "platform/ui/qt_message_boxes.h"
#include "services/run/machine_mode.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/mcode_list.h"
#include "shared/settings/file_name_parts.h"
#include "shared/tooling/current_tool.h"
#include "shared/tooling/tool_pictures.h"
#include "shared/tooling/tool_position.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::app {

using services::ApplyMachineMode;
using services::AutoButtonClick;
using services::AutoStepClick;
using services::ControlRow;
using services::ControlRows;
using services::FormResize;
using services::LayoutSender;
using services::MainPanels;
using services::PanelColour;
using services::ProgramDialogSettings;
using services::kControlMenuHelpContext;
using services::kYellow;

// Hooks are looked up at each call, not at construction, so the program may set them after this
// object is built or leave them unset. An unset action does nothing; an unset question has a fixed
// answer, given in its method.
class ControlMenuParts::Neighbours final : public ControlMenuNeighbours {
public:
    // Both members are references into the owner, which is why c_ must be initialised before
    // neighbours_ in ControlMenuParts. The owner can't be copied, so the references stay with the
    // one object.
    Neighbours(ControlMenuParts& parts) : p_(parts), c_(parts.c_) {}

    void SetupDesignFolders() override {
        if (p_.OnSetupDesignFolders) p_.OnSetupDesignFolders();
    }
    // With no hook set the answer is true, so nothing holds a switch back.
    bool MayClearDrawing() override { return !p_.OnMayClearDrawing || p_.OnMayClearDrawing(); }

    // Before start-up has finished only the kind is noted: start-up loads
    // the machine type once the control is checked.
    bool SetupMachineKind(shared::MachineKind kind) override {
        // True is returned here although nothing has been set up yet, so the caller carries on as
        // after a successful set-up. Every kind but Turning is noted as 0.
        if (!c_.App.StartupFinished) {
            c_.Startup.Config.TurningMode = kind == shared::MachineKind::Turning ? 1 : 0;
            return true;
        }
        return c_.Kinds.SetupMachineKind(kind);
    }
    // The shared:: qualifier matters here and in the methods like it: inside the class the plain
    // name finds the method itself, not the free function.
    void LoadMachineType(const std::string& name) override {
        if (c_.App.StartupFinished) shared::LoadMachineType(name, c_.Machine);
    }
    void LoadMcodeList(const std::string& name) override {
        if (c_.App.StartupFinished) shared::LoadMcodeList(name, c_.Machine);
    }
    void LoadProgramErrorList(const std::string& name) override {
        if (c_.App.StartupFinished) c_.Settings.LoadProgramErrorList(name);
    }
    // Unlike the three loads above, the billet settings and the tooling file are read even before
    // start-up has finished.
    void LoadBilletSettings(const std::string& path) override { shared::LoadBilletSettings(path, c_.Machine); }
    void ReadToolingFile(const std::string& path) override { shared::ReadToolingFile(path, c_.Machine); }
    std::string MachineLabelText() const override {
        return c_.Window.MachineLabel() ? c_.Window.MachineLabel()->text().toLatin1().toStdString() : std::string();
    }

    void UseDialogSettings(const ProgramDialogSettings& settings) override {
        c_.Files.Files().UseDialogSettings(settings);
    }
    // The file is read before the editor is touched, so a failed read returns false with the old
    // text and title still in place. The modified flag is cleared after SetLines so that the
    // loaded text counts as unchanged. The title drops as many characters from the front as the
    // folder part has, leaving the file name.
    bool LoadCimProgram(const std::string& path) override {
        const auto lines = platform::ReadTextLines(path);
        if (!lines) return false;
        EditorWidget& editor = *c_.Window.Editor();
        editor.SetLines(*lines);
        editor.SetModified(false);
        c_.Files.ShowEditorTitle(path.substr(shared::FolderPart(path).size()) + "   ");
        return true;
    }

    void ShowToolNumber() override { c_.Display.ShowToolNumber(); }
    void ShowFeedRate() override { c_.Display.ShowFeedRate(c_.State.FeedRate); }
    void ShowPositions() override {
        const shared::Point3& at = c_.State.ToolPosition;
        if (c_.Startup.Config.TurningMode)
            c_.Display.ShowPositionXZ(at.X, at.Z);
        else
            c_.Display.ShowPositionXYZ(at.X, at.Y, at.Z);
    }
    void ShowCurrentLine(int line) override {
        if (p_.OnShowCurrentLine) p_.OnShowCurrentLine(line);
    }
    void NewBillet1Click(NewBilletSender sender) override { c_.Kinds.NewBillet(sender); }
    // The service works on the strips' context; Show then brings the strips into line with the
    // result. AutoStepClick follows the same order.
    void AutoButtonClick() override {
        services::AutoButtonClick(c_.Strips.Context());
        c_.Strips.Strips().Show();
    }
    void AutoStepClick() override {
        services::AutoStepClick(c_.Strips.Context());
        c_.Strips.Strips().Show();
    }
    void ApplyMachineMode() override { c_.Strips.ApplyMachineMode(); }
    void MarkGraphicsChanged() override { c_.Display.Display.GraphicsChanged = true; }
    void CloseHeidenhainGraphics() override {
        if (p_.OnCloseHeidenhainGraphics) p_.OnCloseHeidenhainGraphics();
    }
    // Safe to call at any time after a switch: setChecked emits toggled but not triggered, so it
    // does not run the menu command again. The action is null when the window has no ControlType1
    // menu.
    void ShowControlChecks() override {
        c_.Window.ShowCheckedControl(c_.Startup.Control);
        if (p_.showMdiPanel_) p_.showMdiPanel_->setChecked(c_.Host.Switches().ShowMdiPanel1);
    }

    void SingleEditLayout() override { c_.WindowParts.SingleEditLayout(); }
    void FullScreen1Click(LayoutSender sender) override { c_.Window.FullScreen1Click(sender); }
    void SingleEdit1Click(LayoutSender sender) override { c_.Window.SingleEdit1Click(sender); }
    void FormResize() override { c_.Window.FormResize(LayoutSender::Other); }
    int ScreenWidth() const override { return platform::PrimaryScreenSize().Width; }
    int MainWindowWidth() const override { return c_.Window.frameGeometry().width(); }
    // The width asked for includes the window frame, while resize takes the inner width. With a
    // frame width of 1016 and an inner width of 1000 the border is 16, so a request for 800
    // resizes to 784. A maximised or full-screen state is cleared first so that the new size
    // applies, and the result is kept to at least 1.
    void SetMainWindowWidth(int width) override {
        MainWindow& w = c_.Window;
        const int border = w.frameGeometry().width() - w.width();
        w.setWindowState(Qt::WindowNoState);
        w.resize(std::max(1, width - border), w.height());
    }
    void SetMainWindowLeft(int left) override { c_.Window.move(left, c_.Window.y()); }
    // The layout record is changed first, then ApplyPanels carries it to the window; setting the
    // flags alone would show nothing.
    void ShowEditorPanels() override {
        MainPanels& panels = c_.App.Layout.Panels;
        panels.Cncedit.Visible = panels.EditPanel.Visible = true;
        c_.Window.ApplyPanels();
    }
    void ShowPanel2(bool visible) override {
        c_.App.Layout.Panels.Panel2.Visible = visible;
        c_.Window.ApplyPanels();
    }
    void BringJogListToFront(bool metric) override { c_.Strips.Strips().BringJogBoxToFront(metric); }
    void ShowSwitchPanel() override {
        c_.App.Layout.Panels.SwitchPanel.Visible = true;
        c_.Window.ApplyPanels();
    }
    void DncOnlyMenus() override {
        shared::DncOnlyMenus(c_.Tooling.Neighbours());
        c_.Tooling.Neighbours().SetMainMenuVisible("Info1", false);
    }
    // Seven menus are shown without condition; the other three depend on the panel switch. With
    // ShowMdiPanel1 on, all three are hidden. With it off, ControlType1 is shown, and the other
    // two only if MachineLinkMenuVisible is set as well.
    void ApplyEdition() override {
        auto& menus = c_.Tooling.Neighbours();
        for (const char* name : {"File1", "Edit1", "Options1", "Help1", "Dnclink", "CNClessons1", "Info1"})
            menus.SetMainMenuVisible(name, true);
        const bool plain = !c_.Host.Switches().ShowMdiPanel1;
        menus.SetMainMenuVisible("ControlType1", plain);
        menus.SetMainMenuVisible("Rs232Comms1", plain && c_.Startup.Config.MachineLinkMenuVisible);
        menus.SetMainMenuVisible("MorrelMachine1", plain && c_.Startup.Config.MachineLinkMenuVisible);
    }
    PanelColour HeidenhainRampColour() const override { return p_.OnRampColour ? p_.OnRampColour() : kYellow; }

    void ResetToWriteLevel() override {
        if (p_.OnResetToWriteLevel) p_.OnResetToWriteLevel();
    }
    // Without a hook the Write button counts as down, whereas the lesson print window below counts
    // as not visible.
    bool WriteButtonDown() const override { return p_.WriteButtonIsDown ? p_.WriteButtonIsDown() : true; }
    void WriteButtonClick() override {
        if (p_.OnWriteButton) p_.OnWriteButton();
    }
    void Lorvane1Click() override {
        if (p_.OnLorvane1Click) p_.OnLorvane1Click();
    }
    // The lesson editor's list and the main window's load the chosen lesson
    // alike.
    void ClickLessonList(bool) override {
        if (p_.OnClickLessonList) p_.OnClickLessonList();
    }
    bool LessonPrintWindowVisible() const override {
        return p_.OnLessonPrintWindowVisible && p_.OnLessonPrintWindowVisible();
    }
    void CloseLessonPrintWindow() override {
        if (p_.OnCloseLessonPrintWindow) p_.OnCloseLessonPrintWindow();
    }
    void EnableCimActiveTimer() override {
        if (p_.OnEnableCimActiveTimer) p_.OnEnableCimActiveTimer();
    }


private:
    ControlMenuParts& p_;
    ControlMenuPartsContext& c_;
};

void ControlMenuParts::ApplyEdition() { neighbours_->ApplyEdition(); }

// Neighbours is complete only in this file, so the constructor and destructor that create and
// delete it must stay here.
ControlMenuParts::ControlMenuParts(const ControlMenuPartsContext& context)
    : c_(context),
      panels_(c_.Files.PanelRecords(), &c_.Window),
      neighbours_(std::make_unique<Neighbours>(*this)) {
    // The editor is dereferenced here, so the main window must already have one when this object
    // is built.
    fanucPanels_ = std::make_unique<FanucPanelParts>(FanucPanelPartsContext{
        c_.App, c_.Startup.Config, state_, c_.State, c_.Host, *c_.Window.Editor(), c_.Display, c_.Strips, c_.Files,
        c_.WindowParts,
        c_.Startup.Messenger, c_.Startup.Messages, c_.Boxes, *neighbours_, c_.PanelScreenStrip, &c_.Window,
        c_.TimerMode});
    panels_.UseFanucPanels(fanucPanels_.get());
    fanucPanels_->UseToolTableFromGrid([this] { shared::ToolTableFromGrid(c_.Tooling.Context()); });
    // The billet height is read at each call, so a tool is placed against the present billet and
    // not the one at construction.
    fanucPanels_->UseToolPlacement(
        [this] { shared::UpdateToolPosition(c_.Machine, c_.State, c_.Kinds.Billet().BilletZSize); });
    // Built last because it is handed both the panel windows and the neighbours.
    menu_ = std::make_unique<ControlMenu>(ControlMenuContext{
        c_.App, c_.Startup.Config, c_.Startup.Control, c_.Host.Switches(), c_.Machine, c_.State.CurrentLine,
        c_.State.CurrentToolRow, c_.Startup.Messenger, c_.Startup.Messages, state_, panels_, *neighbours_});

    // The switch is cleared first because ShowControlChecks takes the check mark from it.
    panels_.OnPanelClosed = [this] {
        c_.Host.Switches().ShowMdiPanel1 = false;
        menu_->ShowPlainEditor();
        neighbours_->ShowControlChecks();
    };
    // This copies the handler, so a later change to panels_.OnPanelClosed would not reach the
    // Fanuc panels.
    fanucPanels_->OnPanelClosed = panels_.OnPanelClosed;
    MainWindow& w = c_.Window;
    QMenu* controls = w.Menu(QStringLiteral("ControlType1"));
    // Without the menu the action stays null and OnControlChosen is not set; the panels and menu
    // logic above still exist.
    if (!controls) return;
    controls->setProperty("helpContext", kControlMenuHelpContext);
    showMdiPanel_ = new QAction(QStringLiteral("&Show MdiPanel"), controls);
    showMdiPanel_->setObjectName(QStringLiteral("ShowMdiPanel1"));
    showMdiPanel_->setCheckable(true);
    showMdiPanel_->setProperty("helpContext", kControlMenuHelpContext);
    // The list is taken before inserting, so front() is still the old first item. Items A, B
    // become Show MdiPanel, separator, A, B; an empty menu gets the action alone, since a null
    // position appends.
    const QList<QAction*> items = controls->actions();
    controls->insertAction(items.isEmpty() ? nullptr : items.front(), showMdiPanel_);
    if (!items.isEmpty()) controls->insertSeparator(items.front());
    // The check mark follows the record, never the click.
    QObject::connect(showMdiPanel_, &QAction::triggered, showMdiPanel_, [this] {
        menu_->ShowMdiPanel1Click(ControlSender::MenuItem);
        // Qt has already flipped the check mark when triggered arrives, so it is set back here to
        // what the switch says.
        neighbours_->ShowControlChecks();
    });
    for (const ControlRow& row : ControlRows())
        if (QAction* item = w.MenuItem(QString::fromLatin1(row.ItemName)); item && row.MenuHelp)
            item->setProperty("helpContext", kControlMenuHelpContext);
    // The hook runs last, so the windows it updates find the switch already handled and the checks
    // set.
    w.OnControlChosen = [this](shared::ControlType type) {
        menu_->ControlClick(type, ControlSender::MenuItem);
        neighbours_->ShowControlChecks();
        if (OnControlChanged) OnControlChanged();
    };
}

// The window's handler captures this object and must not be called after it is gone. panels_ is
// destroyed after fanucPanels_, being declared earlier, so its plain pointer is cleared first.
ControlMenuParts::~ControlMenuParts() {
    c_.Window.OnControlChosen = nullptr;
    panels_.UseFanucPanels(nullptr);
}

}  // namespace trunovo::app
