#pragma once
// The wizard's controls in the main window: the data-entry strip (Panel2:
// EditData, Enter Data, Append Data, the hidden "Newline" box) and the
// question memo (CNCMemo on MemoPanel, with its Cancel button SpeedButton1).
// The controls are found by their names under the window's client area;
// they show the lesson record and hand their clicks on. The answer field
// takes numbers only.
#include <QObject>
#include <QPointer>

#include <functional>

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "lessons/lesson_state.h"

namespace trunovo::lessons {

class WizardPanel final : public QObject {
public:
    WizardPanel(QWidget* clientArea, LessonState& lesson);

    std::function<void()> OnEnterData;
    std::function<void()> OnAppendData;
    std::function<void()> OnCancel;

    // Copies the record onto the controls (memo text, field, Cancel).
    void Show();
    // The field takes the keyboard.
    void FocusEditData();
    // The height in pixels of the letter "A" in the window's font.
    int LetterHeight() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    LessonState& lesson_;
    // The controls belong to the main window, which may go first.
    QPointer<QLineEdit> data_;
    QPointer<QPlainTextEdit> memo_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> newLine_;
    QPointer<QWidget> client_;
};

}  // namespace trunovo::lessons
