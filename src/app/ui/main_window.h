#pragma once
// TmainForm: the one main window of the program. It holds the program
// editor beside the simulation area and the main menu; later windows and
// commands are wired in by the composition root.
#include <QMainWindow>

#include <functional>
#include <string>

#include "app/app_state.h"
#include "motion/ui/simulation_view.h"
#include "shared/configuration.h"
#include "shared/settings_dialog.h"

class QAction;
class QLabel;
class QMenu;
class QSplitter;

namespace trunovo::motion {
class ReadoutPanel;
}

namespace trunovo::app {

class EditorWidget;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    EditorWidget* Editor() const { return editor_; }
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
    // Called on every close of the window; the window closes afterwards.
    std::function<void()> OnClose;
    // Options > "Cycle Def Info": shows the cycle definition.
    std::function<void()> OnCycleDefInfo;
    // Options > the settings items: opens the settings dialog on the page.
    std::function<void(shared::SettingsPage)> OnSettingsPage;
    // Tooling > "&New Billet" (NewBillet1).
    std::function<void()> OnNewBillet;
    // MachineLabel, at the foot of the window: message 654 and the active
    // machine type.
    void ShowMachineLabel(const std::string& text);
    QLabel* MachineLabel() const { return machineLabel_; }

    // The single instance while it exists.
    static MainWindow* Instance();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void BuildMenus();
    void LayOutPanes(bool editorBelow);

    AppState& state_;
    QSplitter* splitter_ = nullptr;
    EditorWidget* editor_ = nullptr;
    QLabel* machineLabel_ = nullptr;
    QLabel* dwellPanel_ = nullptr;
    QWidget* simulationArea_ = nullptr;
    QLabel* simulationPlaceholder_ = nullptr;
    motion::SimulationView* simulationView_ = nullptr;
    motion::ReadoutPanel* switchPanel_ = nullptr;
    bool editorBelow_ = false;
};

}  // namespace trunovo::app
