/*
 * Ties the controls of a wizard's client area to the LessonState they work on. Typing flows from
 * the answer field into EditData, after a key filter has passed or swallowed each press. Show
 * carries the state the other way, so it has to be called again whenever the lesson changes those
 * values. Button presses go out through the On... hooks, and a control that was not found is
 * skipped.
 */
#include "lessons/ui/wizard_panel.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "lessons/edit_data_filter.h"
#include "lessons/ui/named_controls.h"

namespace trunovo::lessons {

namespace {

// The key a press types, as the filter sees it: backspace, or the one
// Latin-1 character of its text; 0 for keys that type nothing.
char TypedKey(const QKeyEvent& key) {
    if (key.key() == Qt::Key_Backspace) return kBackspaceKey;
    // Delete can carry the one-character text 0x7F, which the test below would take for a typed
    // character.
    if (key.key() == Qt::Key_Delete) return 0;
    const QString text = key.text();
    // For example, é (U+00E9) is passed on as byte 0xE9, while € (U+20AC) gives 0.
    if (text.size() != 1 || text.at(0).unicode() > 0xFF) return 0;
    return static_cast<char>(text.at(0).unicode());
}

}  // namespace

WizardPanel::WizardPanel(QWidget* clientArea, LessonState& lesson)
    : lesson_(lesson), client_(clientArea) {
    data_ = Named<QLineEdit>(clientArea, "EditData");
    memo_ = Named<QPlainTextEdit>(clientArea, "CNCMemo");
    cancel_ = Named<QAbstractButton>(clientArea, "SpeedButton1");
    newLine_ = Named<QAbstractButton>(clientArea, "NewLineStart");
    if (auto* enter = Named<QAbstractButton>(clientArea, "EnterDataButton"))
        connect(enter, &QAbstractButton::clicked, this, [this] {
            if (OnEnterData) OnEnterData();
        });
    if (auto* append = Named<QAbstractButton>(clientArea, "AppendDataButton"))
        connect(append, &QAbstractButton::clicked, this, [this] {
            if (OnAppendData) OnAppendData();
        });
    if (cancel_)
        connect(cancel_, &QAbstractButton::clicked, this, [this] {
            if (OnCancel) OnCancel();
        });
    if (data_) {
        data_->installEventFilter(this);
        // What the student types is the answer the next press takes.
        connect(data_, &QLineEdit::textEdited, this,
                [this](const QString& text) { lesson_.EditData = text.toLatin1().toStdString(); });
    }
    Show();
}

void WizardPanel::Show() {
    // Setting equal text would still move the caret to the end, hence the comparison first.
    if (data_ && data_->text().toLatin1().toStdString() != lesson_.EditData) data_->setText(Latin1(lesson_.EditData));
    if (memo_) {
        QStringList lines;
        for (const std::string& line : lesson_.Memo) lines << Latin1(line);
        const QString text = lines.join(QLatin1Char('\n'));
        if (memo_->toPlainText() != text) memo_->setPlainText(text);
    }
    if (cancel_) cancel_->setEnabled(lesson_.CancelEnabled);
    if (newLine_) newLine_->setChecked(lesson_.NewLineStart);
}

void WizardPanel::FocusEditData() {
    if (data_) data_->setFocus();
}

int WizardPanel::LetterHeight() const {
    const QWidget* from = client_ ? client_->window() : nullptr;
    const QFont font = from ? from->font() : QFont();
    // Measures the glyph's own bounds, which are smaller than the font's line height.
    return QFontMetrics(font).boundingRect(QStringLiteral("A")).height();
}

bool WizardPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched != data_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const char typed = TypedKey(key);
    // Keys that type nothing (arrows, Home, Enter) move and act as usual.
    if (typed == 0) return false;
    // Returning true swallows the press, so a refused key never reaches the field or EditData.
    return !EditDataKeyAccepted(typed, data_->text().toLatin1().toStdString(), data_->cursorPosition());
}

}  // namespace trunovo::lessons
