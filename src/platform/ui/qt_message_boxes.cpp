/*
 * Puts the program's notices and questions into Qt's modal dialogs, converting between Latin-1
 * bytes and Qt strings on the way in and out. A dialog that is dismissed comes back as a plain
 * refusal: false, Cancel or no value. The alarm works differently: it is a window of its own that
 * stays open while the program goes on, until CloseAlarm or the user closes it.
 */
#include "platform/ui/qt_message_boxes.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

#include "platform/canvas.h"

namespace trunovo::platform {

QString ToQt(const std::string& latin1) {
    return QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
}

// Characters outside Latin-1 do not survive: Qt puts a substitute, usually a question mark, in
// their place.
std::string FromQt(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

namespace {
QString Title() {
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Trunovo") : name;
}
}  // namespace

void QtMessageBoxes::Inform(const std::string& text) {
    QMessageBox::information(parent_, Title(), ToQt(text));
}

bool QtMessageBoxes::AskYesNo(const std::string& text) {
    return QMessageBox::question(parent_, Title(), ToQt(text), QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
}

Answer QtMessageBoxes::AskYesNoCancel(const std::string& text) {
    switch (QMessageBox::question(parent_, Title(), ToQt(text),
                                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        // Closing the box or pressing Escape also ends here.
        default: return Answer::Cancel;
    }
}

std::optional<std::string> QtMessageBoxes::AskText(const std::string& caption, const std::string& prompt,
                                                   const std::string& defaultText) {
    bool ok = false;
    const QString answer =
        QInputDialog::getText(parent_, ToQt(caption), ToQt(prompt), QLineEdit::Normal, ToQt(defaultText), &ok);
    // Tells a cancelled dialog from an empty answer that was confirmed, which is returned as an
    // empty string.
    if (!ok) return std::nullopt;
    return FromQt(answer);
}

std::optional<int> QtMessageBoxes::ChooseColour(int initial) {
    const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent_, Title());
    if (!chosen.isValid()) return std::nullopt;
    return FromQColor(chosen);
}

void QtMessageBoxes::ShowAlarm(const std::string& text) {
    // The window deletes itself once closed, which turns the QPointer null, and a new one is then
    // built. While it exists, a further alarm only replaces the text. The label is the window's
    // child and lives as long as it does, so testing alarm_ covers both.
    if (!alarm_) {
        auto* window = new QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(Title());
        auto* layout = new QVBoxLayout(window);
        alarmText_ = new QLabel(window);
        alarmText_->setStyleSheet(QStringLiteral("color: red; font-weight: bold; font-size: 16pt;"));
        alarmText_->setAlignment(Qt::AlignCenter);
        layout->addWidget(alarmText_);
        alarm_ = window;
    }
    alarmText_->setText(ToQt(text));
    alarm_->show();
    alarm_->raise();
}

void QtMessageBoxes::CloseAlarm() {
    if (alarm_) alarm_->close();
}

bool QtMessageBoxes::AlarmShown() const { return alarm_ && alarm_->isVisible(); }

}  // namespace trunovo::platform
