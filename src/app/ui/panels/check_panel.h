#pragma once
// CheckPanel: the syntax-check panel laid over the graphics, with the rule
// file list, the result box, Check and Exit, and the block-number controls.
// It shows the panel's state and the machine's settings and passes every
// command on.
#include <QFrame>

#include <functional>

#include "app/panels/check_panel_commands.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

namespace trunovo::app {

class CheckPanel final : public QFrame {
    Q_OBJECT
public:
    CheckPanel(CheckPanelCommands& commands, CheckPanelState& state, shared::MachineTypeState& machine,
               QWidget* graphics);

    // Shows the state and the settings again.
    void Refresh();
    // At the graphics' lower left corner, 10 pixels in from both edges.
    void PlaceOverGraphics();

    // The rule file changed (the "?" button follows whether it was found).
    std::function<void()> OnRuleFileChosen;

    QComboBox* SynTaxList() const { return synTaxList_; }
    QLineEdit* SyntaxEdit() const { return syntaxEdit_; }
    QPushButton* CheckButton() const { return checkButton_; }
    QPushButton* SynTaxExit() const { return exitButton_; }
    QCheckBox* UseNblocks() const { return useNblocks_; }
    QLineEdit* NblockStartEdit() const { return startEdit_; }
    QLineEdit* NblockIncrementEdit() const { return incrementEdit_; }
    QPushButton* RenumberNblock() const { return renumber_; }

private:
    CheckPanelCommands& commands_;
    CheckPanelState& state_;
    shared::MachineTypeState& machine_;
    QComboBox* synTaxList_ = nullptr;
    QLineEdit* syntaxEdit_ = nullptr;
    QPushButton* checkButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QCheckBox* useNblocks_ = nullptr;
    QLineEdit* startEdit_ = nullptr;
    QLineEdit* incrementEdit_ = nullptr;
    QPushButton* renumber_ = nullptr;
};

}  // namespace trunovo::app
