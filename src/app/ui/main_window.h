#pragma once
// TmainForm: the one main window of the program. It holds the program
// editor beside the simulation area and the main menu; later windows and
// commands are wired in by the composition root.
#include <QMainWindow>

#include <functional>
#include <string>
#include <vector>

#include "motion/ui/simulation_view.h"
#include "services/run/app_state.h"
#include "shared/settings/configuration.h"
#include "shared/settings/settings_dialog.h"
#include "shared/text/run_lines.h"

class QAction;
class QLabel;
class QMenu;

namespace trunovo::motion {
class ReadoutPanel;
}

namespace trunovo::app {

using services::AppState;
using services::ArrangeEditorPanes;
using services::ClientSize;
using services::FormResize;
using services::LayoutContext;
using services::LayoutNeighbours;
using services::LayoutSender;

class EditorWidget;
class MainPanelWidgets;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    EditorWidget* Editor() const { return editor_; }
    // The strip under the editor (a row layout) that its buttons fill.
    QWidget* EditorButtonStrip() const { return editorButtonStrip_; }
    // The panel laid over the editor that shows dwells and program pauses.
    void ShowDwellPanel(bool visible, const std::string& caption);
    QLabel* DwellPanel() const { return dwellPanel_; }
    QWidget* SimulationArea() const { return simulationArea_; }
    // The read-out panel under the graphics: the main window's read-out
    // sink.
    motion::ReadoutPanel* SwitchPanel() const { return switchPanel_; }
    // Shows the run's pictures in the simulation area from now on, in place
    // of the empty area.
    motion::SimulationView* ShowSimulation(const motion::SimulationViewParts& parts);
    motion::SimulationView* Simulation() const { return simulationView_; }
    // Top menus and menu items by their control names ("File1", "Quit1", ...).
    QMenu* Menu(const QString& name) const;
    QAction* MenuItem(const QString& name) const;

    // Size, editor layout and font, and the machine-link menu as the
    // configuration file keeps them; and back.
    void ApplyConfiguration(const shared::ConfigurationState& config);
    void CaptureConfiguration(shared::ConfigurationState& config) const;
    // The main window's height less its client height.
    int FrameHeight() const;

    // Checks the control's item in the Control Type menu (none when empty).
    void ShowCheckedControl(const shared::ControlSelection& control);
    // Called when a control item is chosen from the menu.
    std::function<void(shared::ControlType)> OnControlChosen;
    // Asked on every close of the window: true lets it close.
    std::function<bool()> OnFormClose;
    // The window became the active one.
    std::function<void()> OnActivate;
    // Help > "&Trunovo", "Trunovo Overview" and "&Info"; the "&Draventa" item.
    std::function<void()> OnHelpTrunovo;
    std::function<void()> OnHelpOverview;
    std::function<void()> OnInfo;
    std::function<void()> OnDesignOptions;

    // --- the layout: the record is AppState::Layout, these place it ---
    // The layout's calls outside the window (billet, timer, EDIT key ...);
    // without the program's (nullptr) they do nothing.
    void UseLayoutNeighbours(LayoutNeighbours* neighbours);
    void SingleEdit1Click(LayoutSender sender);
    void DualEdit1Click(LayoutSender sender);
    void FullScreen1Click(LayoutSender sender);
    void FormResize(LayoutSender sender);
    void ArrangeEditorPanes();
    void SwitcheditClick();
    // Copies the layout record onto the panels and the menu's check marks.
    void ApplyPanels();
    ClientSize Client() const;
    // How much larger the window is than its client area.
    QSize ClientFrame() const;
    MainPanelWidgets* Panels() const { return client_; }
    // The height of "A" in the window's font, and the main editor's frame.
    int LetterHeight() const;
    int EditorFrameWidth() const;
    // The program list (CncListBox), shown in place of the editor, with
    // the current block's row marked.
    void ShowProgramList(std::vector<std::string> lines, int markedRow = -1);
    // The whole program in the list, shown from the run's copy the editor
    // keeps (no copy of its own).
    void ShowProgramListOf(const shared::RunLines& lines);
    // Options > "Cycle Def Info": shows the cycle definition.
    std::function<void()> OnCycleDefInfo;
    // Options > "G & M Code Info": shows the last G and M codes.
    std::function<void()> OnGandMCodeInfo;
    // Options > "CNC Pendant" (CNCPendant1): shows the pendant.
    std::function<void()> OnShowPendant;
    // Options > the settings items: opens the settings dialog on the page.
    std::function<void(shared::SettingsPage)> OnSettingsPage;
    // Tooling > "&New Billet" (NewBillet1).
    std::function<void()> OnNewBillet;
    // "&Machine Link", the controller-type items (0 NextStep, 1 NextMoveST,
    // 2 NextMoveESB, 3 NextMove USB) and "Show Vuzu328".
    std::function<void()> OnVuzu328Link;
    // "&Machine Link" of the "&Morrel Machine" menu: the text-command link.
    std::function<void()> OnMachineLink1;
    std::function<void(int)> OnControllerItem;
    std::function<void()> OnShowVuzu328;
    // "Set DNC Comms" (DNC Link menu) and "Set &Machine Comms Link" (Rs232
    // Comms/usb menu): the two link ports' settings, for a supervisor.
    std::function<void()> OnSetParameters1;
    std::function<void()> OnSetMachineComms1;
    // MachineLabel, at the foot of the window: message 654 and the active
    // machine type.
    void ShowMachineLabel(const std::string& text);
    QLabel* MachineLabel() const { return machineLabel_; }

    // The single instance while it exists.
    static MainWindow* Instance();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void BuildMenus();
    void WireLayout();
    void RunLayout(const std::function<void(LayoutContext&)>& command);

    AppState& state_;
    MainPanelWidgets* client_ = nullptr;
    LayoutNeighbours plainNeighbours_;
    LayoutNeighbours* neighbours_ = &plainNeighbours_;
    bool resizePending_ = false;
    EditorWidget* editor_ = nullptr;
    QWidget* editorButtonStrip_ = nullptr;
    QLabel* machineLabel_ = nullptr;
    QLabel* dwellPanel_ = nullptr;
    QWidget* simulationArea_ = nullptr;
    QLabel* simulationPlaceholder_ = nullptr;
    motion::SimulationView* simulationView_ = nullptr;
    motion::ReadoutPanel* switchPanel_ = nullptr;
};

}  // namespace trunovo::app
