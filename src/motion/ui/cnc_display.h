#pragma once
// TCncDisplay: the tool library window ("CNC DISPLAY", a small window that
// stays on top). It lists the tool library, the tool names of the machine
// kind to choose from and the chosen tool's picture, and runs the library's
// commands: add the chosen tool, delete a library line, save or load the
// machine's standard tooling, and OK to take the tool. The library and the
// tool table belong to the settings dialog's tool pages; this window shows
// them.
//
// On a lathe the window has the menu "&Tool Options" with "Resize Active
// Tool" and the generators of new grooving, threading, profile and hand
// tools; it is enabled in the set-up window's supervisor mode only. The
// hidden combo ComboBox1 shows the program's machine mode.
#include <QWidget>

#include <memory>
#include <utility>
#include <vector>

#include "motion/tools/tool_generators.h"
#include "shared/messages/caption_store.h"
#include "shared/tooling/tool_library_commands.h"

class QAction;
class QComboBox;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;

namespace trunovo::shared {
class CaptionBinding;
}

namespace trunovo::motion {

// Help contexts of the window: over its lists, picture and buttons; over
// its title and on any change of its menu; the mode combo's.
inline constexpr int kToolLibraryHelpContext = 10022;
inline constexpr int kToolLibraryTitleHelpContext = 10059;
inline constexpr int kMachineModeHelpContext = 1190;

class TCncDisplay final : public QWidget {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 340;

    TCncDisplay(shared::ToolLibraryCommands& commands, shared::CaptionStore& captions, QWidget* parent = nullptr);
    ~TCncDisplay() override;

    // Reads the library, the tool names and the picture from the records,
    // and the menu and the mode through OnShowing.
    void ShowTools();

    QListWidget* ToolLibraryList() const { return libraryList_; }
    QListWidget* ToolList() const { return toolList_; }
    QLabel* Panel6() const { return panel6_; }
    QPushButton* Button(const char* name) const;
    QMenuBar* MenuBar() const { return menuBar_; }
    QMenu* ToolOptions1() const { return toolOptions_; }
    QAction* CreateNewTool1() const { return createNewTool_; }
    // The generator item of the tool kind ("Add External Grooving Tool" ...).
    QAction* GeneratorItem(TurningToolKind kind) const;
    QComboBox* ComboBox1() const { return comboBox1_; }
    int HelpContext() const { return helpContext_; }

    // The "&Tool Options" menu as the machine kind's set-up and the set-up
    // window leave it: shown on a lathe, enabled in supervisor mode.
    void ShowToolOptions(bool visible, bool enabled);
    // ComboBox1 mirrors the machine mode (0 to 6); nothing reads it back.
    void ShowMachineMode(int mode);
    // What a run stopped for a tool change waits for ("Load tool 3, then
    // OK"), above the OK button and in the title: a title alone is not seen
    // where no window manager draws it. An empty text takes the note away.
    void ShowToolStop(const QString& instruction);
    QLabel* ToolStopNote() const { return toolStopNote_; }

    // The help key: the window's help context.
    std::function<void(int context)> OnHelp;
    // Asked each time the window shows the records: the menu's and the
    // mode's state.
    std::function<void()> OnShowing;
    // A generator item was chosen: the tool of its kind is made.
    std::function<void(TurningToolKind)> OnGenerateTool;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Run(const std::function<void()>& command);
    void BuildMenu();
    // The body stands below the menu bar while the menu is shown.
    void PlaceBody();
    // The tool list sized to its longest name, the buttons and the window
    // beside it.
    void FitToolList();

    shared::ToolLibraryCommands& commands_;
    std::unique_ptr<shared::CaptionBinding> captionBinding_;
    QListWidget* libraryList_ = nullptr;
    QListWidget* toolList_ = nullptr;
    QLabel* panel6_ = nullptr;
    QWidget* body_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* toolStopNote_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QMenu* toolOptions_ = nullptr;
    QAction* createNewTool_ = nullptr;
    std::vector<std::pair<TurningToolKind, QAction*>> generatorItems_;
    QComboBox* comboBox1_ = nullptr;
    bool toolOptionsVisible_ = false;
    // The window's width: kWidth, or wider for a long tool name.
    int width_ = kWidth;
    int helpContext_ = kToolLibraryHelpContext;
};

}  // namespace trunovo::motion
