#pragma once
// TOkForm: the "Input Box", a prompt with an edit and OK/Cancel. It stands
// above and to the right of the program's input-box anchor when one is set.
#include <QDialog>

#include <optional>
#include <string>

#include "shared/settings/dialog_answers.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace trunovo::shared {

// Top-left corner of the box for a client height: 10 pixels right of the
// anchor and its bottom 10 pixels above it.
ScreenPoint PlaceInputBox(ScreenPoint anchor, int clientHeight);

class TOkForm final : public QDialog {
public:
    static constexpr int kWidth = 263;
    static constexpr int kHeight = 100;

    explicit TOkForm(DialogAnswers& answers, QWidget* parent = nullptr);

    // Asks for a text under the caption and prompt, starting from the
    // default; nothing when cancelled or closed.
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void PlaceBesideAnchor();

    DialogAnswers& answers_;
    QLabel* prompt_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

}  // namespace trunovo::shared
