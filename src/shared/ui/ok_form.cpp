/*
 * Asks for one line of text in a modal box and hands the answer back as an optional string. The
 * buttons report through InputBoxResult in the shared DialogAnswers, which AskText clears before
 * exec() and reads after it. The same record holds the anchor that PlaceBesideAnchor uses to
 * position the box.
 */
#include "shared/ui/ok_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/text_look.h"

namespace trunovo::shared {

// With the anchor at (200, 300) and a height of 100 the corner is (210, 190), so the box ends at
// 290, ten pixels above the anchor.
ScreenPoint PlaceInputBox(ScreenPoint anchor, int clientHeight) {
    return {anchor.X + 10, anchor.Y - (clientHeight + 10)};
}

TOkForm::TOkForm(DialogAnswers& answers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      answers_(answers) {
    setObjectName(QStringLiteral("TOkForm"));
    setWindowTitle(QStringLiteral("Input Box"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setFixedSize(kWidth, kHeight);

    prompt_ = new QLabel(QStringLiteral("Enter string"), this);
    prompt_->setObjectName(QStringLiteral("Prompt"));
    prompt_->setGeometry(8, 4, kWidth - 16, 24);
    SetTextLook(prompt_, 16, Qt::black);

    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("InputEdit"));
    edit_->setGeometry(8, 32, kWidth - 16, 24);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setGeometry(40, 66, 80, 26);
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setGeometry(143, 66, 80, 26);
    connect(ok, &QPushButton::clicked, this, [this] {
        answers_.InputBoxResult = 1;
        accept();
    });
    connect(cancel, &QPushButton::clicked, this, [this] {
        answers_.InputBoxResult = 0;
        reject();
    });
}

std::optional<std::string> TOkForm::AskText(const std::string& caption, const std::string& prompt,
                                            const std::string& defaultText) {
    setWindowTitle(caption.empty() ? QStringLiteral("Input Box") : platform::ToQt(caption));
    prompt_->setText(prompt.empty() ? QStringLiteral("Enter string") : platform::ToQt(prompt));
    edit_->setText(platform::ToQt(defaultText));
    edit_->selectAll();
    edit_->setFocus();
    // Cleared first because Escape and the close box run neither button handler; a 1 left from an
    // earlier question would then pass for OK.
    answers_.InputBoxResult = 0;
    PlaceBesideAnchor();
    exec();
    // OK on an empty edit returns an empty string, which is an answer and differs from nullopt.
    if (answers_.InputBoxResult != 1) return std::nullopt;
    return platform::FromQt(edit_->text());
}

void TOkForm::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) PlaceBesideAnchor();
    QDialog::showEvent(event);
}

void TOkForm::PlaceBesideAnchor() {
    if (!answers_.InputBoxAnchor) return;
    ScreenPoint at = PlaceInputBox(*answers_.InputBoxAnchor, height());
    // An anchor near a screen edge must not put the box out of reach.
    if (const QScreen* s = screen()) {
        const QRect area = s->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one on a screen
        // narrower than the box, which std::clamp does not allow. On a 1920 pixel wide screen
        // starting at 0, right() is 1919, so X stops at 1919 - 263 = 1656.
        at.X = std::clamp(at.X, area.left(), std::max(area.left(), area.right() - width()));
        at.Y = std::clamp(at.Y, area.top(), std::max(area.top(), area.bottom() - height()));
    }
    move(at.X, at.Y);
}

}  // namespace trunovo::shared
