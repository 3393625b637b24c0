/*
 * Builds a keypad whose keys call the calculator directly and then copy its display text into a
 * read-only field. The constructor lays out the digits from a formula and the other keys from a
 * table, and wires each key to a calculator call followed by Refresh. The panel keeps no number or
 * pending operation itself, so the calculator and the host, both held by reference, must outlive
 * it. Keys added later through AddKey share the same grid but get no click handler there.
 */
#include "app/ui/panels/calculator_panel.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

CalculatorPanel::CalculatorPanel(Calculator& calculator, CalculatorHost& host, QWidget* parent)
    : QFrame(parent), calculator_(calculator), host_(host) {
    setObjectName(QStringLiteral("Panel1"));
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Raised);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    result_ = new QLineEdit(this);
    result_->setObjectName(QStringLiteral("Result"));
    result_->setReadOnly(true);
    result_->setAlignment(Qt::AlignRight);
    outer->addWidget(result_);
    keys_ = new QWidget(this);
    outer->addWidget(keys_);
    outer->addStretch(1);
    // The grid installs itself as the layout of keys_. It must exist before the first AddKey,
    // which casts that layout back to QGridLayout and adds to it unchecked.
    new QGridLayout(keys_);

    // Digits in the keypad's usual order, 7 8 9 at the top.
    static const char* const kDigitNames[] = {"Btn0", "Btn1", "Btn2", "Btn3", "Btn4",
                                              "Btn5", "Btn6", "Btn7", "Btn8", "Btn9"};
    static const char* const kDigitCaptions[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    for (int d = 0; d <= 9; ++d) {
        // The digits 1 to 9 fill three rows from the bottom up. For 7, (7 - 1) / 3 is 2, giving
        // row 0 and column 0; for 5 it is 1, giving row 1 and column 1. Zero would not fit the
        // formula and gets row 3.
        const int row = d == 0 ? 3 : 2 - (d - 1) / 3;
        const int column = d == 0 ? 0 : (d - 1) % 3;
        QPushButton* key = AddKey(kDigitNames[d], kDigitCaptions[d], row, column);
        connect(key, &QPushButton::clicked, this, [this, d] {
            calculator_.Btn0Click(d);
            Refresh();
        });
    }
    struct Command {
        const char* name;
        const char* caption;
        int row, column;
        // Lambdas without captures convert to plain function pointers, so the table can be static
        // and shared by all panels.
        void (*press)(Calculator&);
    };
    static const Command kCommands[] = {
        {"BtnDot", ".", 3, 1, [](Calculator& c) { c.BtnDotClick(); }},
        {"BtnEq", "=", 3, 2, [](Calculator& c) { c.BtnEqClick(); }},
        {"BtnDiv", "/", 0, 3, [](Calculator& c) { c.BtnDivClick(); }},
        {"BtnMult", "*", 1, 3, [](Calculator& c) { c.BtnMultClick(); }},
        {"BtnMinus", "-", 2, 3, [](Calculator& c) { c.BtnMinusClick(); }},
        {"BtnPlus", "+", 3, 3, [](Calculator& c) { c.BtnPlusClick(); }},
        {"BtnClear", "CL", 4, 0, [](Calculator& c) { c.BtnClearClick(); }},
    };
    for (const Command& command : kCommands) {
        QPushButton* key = AddKey(command.name, command.caption, command.row, command.column);
        const auto press = command.press;
        connect(key, &QPushButton::clicked, this, [this, press] {
            press(calculator_);
            Refresh();
        });
    }
    // OK fills the row beside CL; the row below is free for a key with a
    // word on it (the window adds "Offsets" there), which the narrow keypad
    // has room for only across its whole width.
    QPushButton* ok = AddKey("SpeedButton2", "OK", 4, 1, 3);
    connect(ok, &QPushButton::clicked, this, [this] {
        calculator_.SpeedButton1Click(host_);
        Refresh();
    });
    adjustSize();
    Refresh();
}

QPushButton* CalculatorPanel::AddKey(const char* name, const char* caption, int row, int column, int columnSpan) {
    auto* key = new QPushButton(QString::fromLatin1(caption), keys_);
    key->setObjectName(QString::fromLatin1(name));
    // A click leaves the keyboard focus where it was.
    key->setFocusPolicy(Qt::NoFocus);
    key->setMinimumWidth(24);
    static_cast<QGridLayout*>(keys_->layout())->addWidget(key, row, column, 1, columnSpan);
    return key;
}

// Gives null when no key under keys_ has that object name.
QPushButton* CalculatorPanel::Key(const char* name) const {
    return keys_->findChild<QPushButton*>(QString::fromLatin1(name));
}

void CalculatorPanel::Refresh() { result_->setText(platform::ToQt(calculator_.Display())); }

}  // namespace trunovo::app
