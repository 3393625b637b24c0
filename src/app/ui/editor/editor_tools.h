#pragma once
// The tools around the main editor: the buttons and boxes on the bar under
// it (top, down, LINE NO, FIND, "?" and the calculator key), the syntax-check
// panel over the graphics, the calculator keypad in the calculator strip and
// the About window that Help "&Info" shows. The composition root builds it
// once on the main window; the records it works on are the program's.
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/editor/edit_key.h"
#include "app/editor/editor_navigation.h"
#include "app/panels/calculator.h"
#include "app/panels/check_panel_commands.h"
#include "app/ui/about_box.h"
#include "app/ui/panels/calculator_panel.h"
#include "app/ui/panels/check_panel.h"
#include "platform/timer.h"
#include "services/programs/n_block_renumber.h"
#include "services/run/app_state.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/settings/configuration.h"
#include "shared/text/run_lines.h"

class QAction;
class QLineEdit;
class QToolButton;
class QPushButton;

namespace trunovo::app {

using services::AppState;
using services::NBlockNumbers;

class MainWindow;
class TextEditCaret;

struct EditorToolsParts {
    AppState& App;
    // The interpreter's current block and the run's copy of the program.
    int& CurrentLine;
    const shared::RunLines& ProgramLines;
    shared::MachineTypeState& Machine;
    const shared::ConfigurationState& Config;
    const shared::ControlSelection& Control;
    shared::Messenger& Messenger;
    const shared::MessageTable& Messages;
    MainWindow& Window;
    // The system's decimal separator, for the calculator's results and the
    // limits in syntax errors.
    char DecimalSeparator = '.';
    platform::TimerMode TimerMode = platform::TimerMode::Live;
    // The main window's EDIT key, which the check and renumbering press.
    std::function<void()> EditButtonClick;
    // The second editor is the active one (the file commands' choice):
    // Find searches it in place of the main editor.
    std::function<bool()> SecondEditorActive;
};

class EditorTools final : public QObject {
    Q_OBJECT
public:
    explicit EditorTools(const EditorToolsParts& parts);
    ~EditorTools() override;

    // --- neighbours the program sets after building them ---
    // Shows the line in the program list and on the panels.
    std::function<void(int)> OnShowCurrentLine;
    // The run's program list stands in the editor's place; without the
    // hook, the window's list (CncListBox) is asked whether it shows.
    std::function<bool()> ProgramListVisible;
    // How many lines the run's program list was built with (the current
    // block's row is half of them); without the hook, the editor's rows.
    std::function<int()> ListWindowLines;
    // The training level; the writing level's data-entry field is the
    // window's EditData box.
    std::function<int()> LevelGroup;
    // The lesson editor's switches for keys typed into the editor.
    std::function<EditorKeySwitches()> LessonKeySwitches;

    // The "?" button follows whether the machine's rule file was found.
    void UpdateSyntaxButton();
    // Help "&Info": the About window, without waiting.
    void ShowAbout();
    // The calculator is in front (the key is down).
    bool CalculatorShown() const;

    EditorNavigation& Navigation() { return *navigation_; }
    NavigationState& NavigationBoxes() { return navigationState_; }
    CheckPanelCommands& CheckCommands() { return *checkCommands_; }
    CheckPanelState& CheckState() { return checkState_; }
    NBlockNumbers& BlockNumbers() { return blockNumbers_; }
    Calculator& Calc() { return *calculator_; }
    // EDIT as the check and renumbering press it: the main window's own
    // EDIT key (MainWindowEditKey).
    EditKey& Edit() { return editKey_; }

    CheckPanel& CheckPanelWindow() { return *checkPanel_; }
    CalculatorPanel& CalculatorWindow() { return *calculatorPanel_; }
    AboutBox& About() { return *about_; }
    QToolButton* TopLine() const { return topLine_; }
    QToolButton* DownArrow() const { return downArrow_; }
    QLineEdit* LineNoEdit() const { return lineNoEdit_; }
    QPushButton* LineNoButton() const { return lineNoButton_; }
    QLineEdit* FindEdit() const { return findEdit_; }
    QPushButton* FindButton() const { return findButton_; }
    QPushButton* SyntaxButton() const { return syntaxButton_; }
    QPushButton* CalcButton() const { return calcButton_; }
    // Help "&Info" of the main window.
    QAction* InfoItem() const;

    // Shows the boxes' texts again after a command changed them.
    void RefreshBoxes();
    // The line-number box shows the program list's block.
    void ShowLineNumber(int line);
    // The design window's inspect view: the program line an entity was
    // traced from, found from the top of the editor as the line-number
    // button finds it.
    void ShowProgramLine(int line);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Host;
    void BuildButtons();
    void ShowCalculator(bool visible);
    // The rows of text that fit in the main editor.
    int EditorRows() const;
    EditorKeySwitches KeySwitches() const;

    EditorToolsParts p_;
    NavigationState navigationState_;
    CheckPanelState checkState_;
    NBlockNumbers blockNumbers_;
    MainWindowEditKey editKey_;
    std::unique_ptr<TextEditCaret> caret_;
    std::unique_ptr<TextEditCaret> secondCaret_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<EditorNavigation> navigation_;
    std::unique_ptr<CheckPanelCommands> checkCommands_;
    std::unique_ptr<Calculator> calculator_;
    // Windows of the main window's, which go with it; these tools remove
    // them when they go first.
    QPointer<CheckPanel> checkPanel_;
    QPointer<CalculatorPanel> calculatorPanel_;
    QPointer<AboutBox> about_;
    // The layout's calculator strip, when the window has one.
    QPointer<QWidget> calcForm_;
    QToolButton* topLine_ = nullptr;
    QToolButton* downArrow_ = nullptr;
    QLineEdit* lineNoEdit_ = nullptr;
    QPushButton* lineNoButton_ = nullptr;
    QLineEdit* findEdit_ = nullptr;
    QPushButton* findButton_ = nullptr;
    QPushButton* syntaxButton_ = nullptr;
    QPushButton* calcButton_ = nullptr;
};

}  // namespace trunovo::app
