/*
 * Asks one YES/NO question in a modal box and reports the answer through the DialogAnswers record.
 * AskConfirm sets the text, presets NO, sizes the box and blocks in exec until a button or another
 * way of closing ends it. The size arithmetic is a free function without widgets, and ApplyLayout
 * puts its result on the box.
 */
#include "shared/ui/confirm_form.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::shared {

namespace {
// The label spans 20 to 72 and the buttons 86 to 113, which leaves 20 of the box's 133 pixels
// below them.
constexpr int kLabelTop = 20;
constexpr int kLabelHeight = 52;
constexpr int kButtonTop = 86;
constexpr int kButtonHeight = 27;
}  // namespace

// With 49-pixel buttons, 10 characters of 8 pixels want 80 but get the least width, 196. YES then
// stands at 47 and ends at 96, and NO starts at 100.
ConfirmLayout LayOutConfirmBox(int characters, int widthOfA, int buttonWidth, int maxWidth) {
    const int least = 4 * buttonWidth;
    // Counted in 64 bits: a pasted question may be very long.
    const long long wanted = static_cast<long long>(std::max(characters, 0)) * std::max(widthOfA, 0);
    // The cap is applied before the cast, so the result fits an int.
    int width = static_cast<int>(std::min<long long>(wanted, std::max(maxWidth, least)));
    if (width < least) width = least;
    return {width, width / 2 - (buttonWidth + 2), width / 2 + 2};
}

TConfirmForm::TConfirmForm(DialogAnswers& answers, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), answers_(answers) {
    setObjectName(QStringLiteral("TConfirmForm"));
    setWindowTitle(QStringLiteral("Confirm"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);

    messageLabel_ = new QLabel(this);
    messageLabel_->setObjectName(QStringLiteral("MessageLabel"));
    messageLabel_->setAlignment(Qt::AlignCenter);
    messageLabel_->setWordWrap(true);

    // Neither button is the default: a stray Enter must not answer the question.
    const auto makeButton = [this](const char* name, const char* caption, int answer) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        button->setDefault(false);
        button->setFixedSize(kButtonWidth, kButtonHeight);
        connect(button, &QPushButton::clicked, this, [this, answer] {
            // The answer is stored before done ends the exec loop, because AskConfirm reads the
            // record right after exec returns.
            answers_.ConfirmAnswer = answer;
            done(answer);
        });
        return button;
    };
    yesButton_ = makeButton("YesButton", "YES", 1);
    noButton_ = makeButton("NoButton", "NO", 0);
    ApplyLayout({kDefaultWidth, kDefaultWidth / 2 - (kButtonWidth + 2), kDefaultWidth / 2 + 2});
}

bool TConfirmForm::AskConfirm(const std::string& question) {
    messageLabel_->setText(platform::ToQt(question));
    // Clears a YES left from an earlier question; closing the box without a button would otherwise
    // return it.
    answers_.ConfirmAnswer = 0;
    // Sized before it is shown, so that it is centred at its final width.
    LayOutForQuestion();
    exec();
    return answers_.ConfirmAnswer == 1;
}

void TConfirmForm::showEvent(QShowEvent* event) {
    // Spontaneous show events come from the window system, such as a restore after minimising, and
    // need no new layout.
    if (!event->spontaneous()) LayOutForQuestion();
    QDialog::showEvent(event);
}

void TConfirmForm::LayOutForQuestion() {
    const QString question = messageLabel_->text();
    const int widthOfA = QFontMetrics(messageLabel_->font()).horizontalAdvance(QLatin1Char('A'));
    // Stands in when no screen is known; otherwise 40 pixels of the available width stay free.
    int maxWidth = 1 << 20;
    if (const QScreen* s = screen()) maxWidth = s->availableGeometry().width() - 40;
    const ConfirmLayout layout =
        LayOutConfirmBox(static_cast<int>(std::min<qsizetype>(question.size(), 1 << 20)), widthOfA, kButtonWidth,
                         maxWidth);
    ApplyLayout(layout);
}

void TConfirmForm::ApplyLayout(const ConfirmLayout& layout) {
    setFixedSize(layout.Width, kHeight);
    messageLabel_->setGeometry(4, kLabelTop, layout.Width - 8, kLabelHeight);
    yesButton_->move(layout.YesLeft, kButtonTop);
    noButton_->move(layout.NoLeft, kButtonTop);
}

}  // namespace trunovo::shared
