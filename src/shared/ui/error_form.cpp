/*
 * Wraps one red label in a small window and reports its closing through a callback.
 * ShowErrorMessage puts the text into the label and brings the window forward, ErrorText reads it
 * back from the same label, and closeEvent passes the closing on to OnFormClose.
 */
#include "shared/ui/error_form.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/text_look.h"

namespace trunovo::shared {

TErrorForm::TErrorForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TErrorForm"));
    setWindowTitle(QStringLiteral("ERROR MESSAGE"));
    // An alarm left open must not keep the program alive after its main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(430, 53);

    errorPanel_ = new QLabel(this);
    errorPanel_->setObjectName(QStringLiteral("ErrorPanel"));
    errorPanel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    SetTextLook(errorPanel_, 19, Qt::red);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 0, 4, 0);
    layout->addWidget(errorPanel_);
}

void TErrorForm::ShowErrorMessage(const std::string& text) {
    errorPanel_->setText(platform::ToQt(text));
    show();
    // show() does nothing for a window that is already visible, so raise() is what brings an open
    // alarm forward.
    raise();
}

std::string TErrorForm::ErrorText() const { return platform::FromQt(errorPanel_->text()); }

void TErrorForm::closeEvent(QCloseEvent* event) {
    event->accept();
    // The callback is optional, and calling an empty std::function would throw.
    if (OnFormClose) OnFormClose();
}

}  // namespace trunovo::shared
