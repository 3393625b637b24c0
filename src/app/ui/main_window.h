#pragma once
// TmainForm: the one main window of the program. It holds the program
// editor beside the simulation area and the main menu; later windows and
// commands are wired in by the composition root.
#include <QMainWindow>

#include "app/app_state.h"

class QLabel;
class QMenu;

namespace trunovo::app {

class EditorWidget;

class MainWindow final : public QMainWindow {
    Q_OBJECT
public:
    explicit MainWindow(AppState& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    EditorWidget* Editor() const { return editor_; }
    QWidget* SimulationArea() const { return simulationArea_; }
    // Top menus by their control names ("File1", "Edit1", ...); nullptr when unknown.
    QMenu* Menu(const QString& name) const;

    // The single instance while it exists.
    static MainWindow* Instance();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void BuildMenus();

    AppState& state_;
    EditorWidget* editor_ = nullptr;
    QWidget* simulationArea_ = nullptr;
};

}  // namespace trunovo::app
