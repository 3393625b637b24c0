#pragma once
// Panel1: the calculator's display and keypad, in the calculator strip.
// The keys call the calculator directly (a digit key passes its own
// digit); the display shows the calculator's after every key.
#include <QFrame>

#include "app/panels/calculator.h"

class QLineEdit;
class QPushButton;

namespace trunovo::app {

class CalculatorPanel final : public QFrame {
    Q_OBJECT
public:
    CalculatorPanel(Calculator& calculator, CalculatorHost& host, QWidget* parent);

    QLineEdit* Result() const { return result_; }
    // A key by its control name ("Btn7", "BtnEq", "SpeedButton2" ...).
    QPushButton* Key(const char* name) const;
    void Refresh();
    // A key at a free place of the keypad; other parts put theirs here too.
    QPushButton* AddKey(const char* name, const char* caption, int row, int column, int columnSpan = 1);

private:
    Calculator& calculator_;
    CalculatorHost& host_;
    QWidget* keys_ = nullptr;
    QLineEdit* result_ = nullptr;
};

}  // namespace trunovo::app
