/*
 * Shows and edits one post template held in the PostTemplates state. Typing in the memo or the
 * name goes into that state at once, so Update and Delete find it current when they run.
 * ShowTemplate carries the state back into the widgets, and showing_ keeps the memo from taking
 * that for typing. Listeners are told through OnListsChanged after an update, a delete or a fresh
 * opening.
 */
#include "design/ui/cnc_screen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::design {

namespace {
using platform::FromQt;
using platform::ToQt;
}  // namespace

CncScreen::CncScreen(PostTemplates& templates, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), templates_(templates) {
    setObjectName(QStringLiteral("TCNCScreen"));
    setWindowTitle(QStringLiteral("CNC Screen"));
    // Closing this window, even as the last one open, does not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(500, 315);

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("CncMemo"));
    memo_->setGeometry(0, 0, 500, 240);
    memo_->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
        if (showing_) return;
        std::vector<std::string> lines;
        for (const QString& line : memo_->toPlainText().split(QLatin1Char('\n'))) lines.push_back(FromQt(line));
        // An empty memo holds no line, not one empty line.
        if (lines.size() == 1 && lines.front().empty()) lines.clear();
        templates_.State().CncMemo = std::move(lines);
    });

    auto* label = new QLabel(QStringLiteral("Command Name"), this);
    label->setObjectName(QStringLiteral("CommandNameLabel"));
    label->setGeometry(8, 250, 100, 20);
    commandName_ = new QLineEdit(this);
    commandName_->setObjectName(QStringLiteral("CommandName"));
    commandName_->setGeometry(8, 272, 230, 22);
    // textEdited fires for the user's typing and not for setText, so this handler needs no
    // showing_ test as the memo's does.
    connect(commandName_, &QLineEdit::textEdited, this,
            [this](const QString& text) { templates_.State().CommandName = FromQt(text); });

    commandList_ = new QListWidget(this);
    commandList_->setObjectName(QStringLiteral("CommandListBox"));
    commandList_->hide();

    auto addButton = [this](const char* name, const char* caption, int left) {
        auto* button = new QPushButton(QString::fromLatin1(caption), this);
        button->setObjectName(QString::fromLatin1(name));
        button->setGeometry(left, 270, 75, 26);
        return button;
    };
    connect(addButton("UpdateButton", "Update", 250), &QPushButton::clicked, this, [this] {
        templates_.UpdateButtonClick();
        ShowTemplate();
        if (OnListsChanged) OnListsChanged();
    });
    connect(addButton("DeleteButton", "Delete", 332), &QPushButton::clicked, this, [this] {
        templates_.DeleteButtonClick();
        ShowTemplate();
        if (OnListsChanged) OnListsChanged();
    });
    // close() only hides the window, which is not set to be deleted on closing, so it can be shown
    // again.
    connect(addButton("OKbutton", "OK", 414), &QPushButton::clicked, this, [this] { close(); });
}

void CncScreen::ShowTemplate() {
    showing_ = true;
    const CncScreenState& s = templates_.State();
    QStringList lines;
    for (const std::string& line : s.CncMemo) lines << ToQt(line);
    const QString text = lines.join(QLatin1Char('\n'));
    // Setting the same text again would move the cursor to the start and drop the undo history.
    if (memo_->toPlainText() != text) memo_->setPlainText(text);
    if (!commandName_->hasFocus() || commandName_->text() != ToQt(s.CommandName))
        commandName_->setText(ToQt(s.CommandName));
    commandList_->clear();
    for (const std::string& item : s.CommandListBox.Items) commandList_->addItem(ToQt(item));
    showing_ = false;
}

void CncScreen::showEvent(QShowEvent* event) {
    // A spontaneous show comes from the window system, as when a minimised window is restored.
    // FormShow is not run again then.
    if (!event->spontaneous()) {
        templates_.FormShow();
        ShowTemplate();
        if (OnListsChanged) OnListsChanged();
    }
    QWidget::showEvent(event);
}

void CncScreen::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1) {
        if (OnHelp) OnHelp(kHelpContext);
        return;
    }
    QWidget::keyPressEvent(event);
}

}  // namespace trunovo::design
