#pragma once
// The main window's client area: the named panels the layout places, with
// the editors and the program list inside the editor panel, the red
// divider bars and the data-entry strip's controls. The panels hold no
// place of their own: Apply copies the layout record onto them.
#include <QFrame>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "services/run/window_layout.h"
#include "shared/text/run_lines.h"

class QListView;
class QPushButton;

namespace trunovo::motion {
class ReadoutPanel;
}

namespace trunovo::app {

using services::MainPanels;

class EditorWidget;
class ProgramLinesModel;

// A red divider bar. Mouse positions are given within the bar, as the
// drag needs them.
class DividerBar final : public QFrame {
public:
    DividerBar(const char* name, QWidget* parent);
    std::function<void(int x, int y)> OnPress;
    std::function<void(int x, int y)> OnMove;
    std::function<void()> OnRelease;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class MainPanelWidgets final : public QWidget {
public:
    explicit MainPanelWidgets(QWidget* parent = nullptr);

    QWidget* SimPanel() const { return simPanel_; }
    EditorWidget* MainEditor() const { return mainEditor_; }
    EditorWidget* SecondEditor() const { return secondEditor_; }
    QListView* ProgramList() const { return programList_; }
    motion::ReadoutPanel* SwitchPanel() const { return switchPanel_; }
    DividerBar* EditFixX() const { return editFixX_; }
    DividerBar* EditFixY() const { return editFixY_; }
    QPushButton* Switchedit() const { return switchedit_; }
    // A panel by its control name ("Cncedit", "Panel2", ...).
    QWidget* Panel(const char* name) const;

    // Puts every panel where the record says and shows or hides it.
    void Apply(const MainPanels& panels);
    // The program list's lines (8-bit text, taken over), with the row of
    // the current block marked (none when it is not one of them).
    void ShowProgramList(std::vector<std::string> lines, int markedRow = -1);
    // The lines as they stand, without a copy: the run's copy that the main
    // editor keeps (the list follows its changes).
    void ShowProgramListOf(const shared::RunLines& lines);
    shared::LinesView ProgramListLines() const;
    // The row the list marks, or -1.
    int MarkedProgramRow() const;
    // The height of one of the list's rows, in pixels.
    int ProgramListRowHeight() const;

    // A click on Panel2 itself, not on one of its controls.
    std::function<void()> OnPanel2Click;

private:
    QWidget* simPanel_ = nullptr;
    QFrame* cncedit_ = nullptr;
    EditorWidget* mainEditor_ = nullptr;
    EditorWidget* secondEditor_ = nullptr;
    QListView* programList_ = nullptr;
    ProgramLinesModel* programLines_ = nullptr;
    motion::ReadoutPanel* switchPanel_ = nullptr;
    DividerBar* editFixX_ = nullptr;
    DividerBar* editFixY_ = nullptr;
    QPushButton* switchedit_ = nullptr;
};

}  // namespace trunovo::app
