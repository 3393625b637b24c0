#pragma once
// TConfirmForm: the YES/NO question box behind AskConfirm. The box grows
// with the question and keeps its two buttons side by side in the middle.
#include <QDialog>

#include <string>

#include "shared/settings/dialog_answers.h"

class QLabel;
class QPushButton;

namespace trunovo::shared {

struct ConfirmLayout {
    int Width = 0;
    int YesLeft = 0;
    int NoLeft = 0;
};

// Width: one "A" per character of the question, at least four buttons wide;
// at most maxWidth (but never below four buttons), so that a long question
// still fits on the screen. The buttons stand 4 pixels apart about the middle.
ConfirmLayout LayOutConfirmBox(int characters, int widthOfA, int buttonWidth, int maxWidth = 1 << 20);

class TConfirmForm final : public QDialog {
public:
    static constexpr int kButtonWidth = 49;
    static constexpr int kDefaultWidth = 284;
    static constexpr int kHeight = 133;

    explicit TConfirmForm(DialogAnswers& answers, QWidget* parent = nullptr);

    // Shows the question modally; true when the operator pressed YES. Any
    // other way of closing the box answers NO.
    bool AskConfirm(const std::string& question);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LayOutForQuestion();
    void ApplyLayout(const ConfirmLayout& layout);

    DialogAnswers& answers_;
    QLabel* messageLabel_ = nullptr;
    QPushButton* yesButton_ = nullptr;
    QPushButton* noButton_ = nullptr;
};

}  // namespace trunovo::shared
