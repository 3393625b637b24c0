#pragma once
// The motion-controller link window "Vuzu328": every field of the link's
// state, the poll interval, the read-back switch, the loaded program's
// error list and a row of test buttons that talk to the controller
// directly. Stays on top; hidden until the main menu shows it.
#include <QWidget>

#include <functional>
#include <map>
#include <vector>
#include <string>

#include "link/mint_link_session.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

namespace trunovo::link {

class Vuzu328Window final : public QWidget {
public:
    // supervisor: the test buttons that move the machine (MOVE, JOG X ±,
    // SET POS) are shown only to a supervisor.
    Vuzu328Window(MintLinkSession& session, const shared::LinkAlarmFlags& alarms, std::function<bool()> supervisor,
                  QWidget* parent = nullptr);

    // Shows the state as it stands now (the window's timer does it too).
    void ShowState();
    // The buttons a supervisor sees follow the mode.
    void ApplySupervisorMode();
    QLineEdit* Field(const std::string& name) const;
    // F1 and the Help button: the window's help page.
    std::function<void()> OnHelp;

private:
    QPushButton* AddButton(const char* caption, std::function<void()> click);

    MintLinkSession& session_;
    const shared::LinkAlarmFlags& alarms_;
    std::function<bool()> supervisor_;
    std::map<std::string, QLineEdit*> fields_;
    QLineEdit* timerInterval_ = nullptr;
    QLineEdit* thisAngle_ = nullptr;
    QLineEdit* commsNumber_ = nullptr;
    QCheckBox* timerOn_ = nullptr;
    QListWidget* errorList_ = nullptr;
    QScrollBar* feedRate_ = nullptr;
    std::vector<QPushButton*> supervisorButtons_;
};

}  // namespace trunovo::link
