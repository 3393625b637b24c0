/*
 * Ties a modal message box to the run timers through its show and hide events. showEvent notes
 * whether a timer was enabled and stops the run, and hideEvent starts it again from that note.
 * open_ pairs the two, so one opening gives at most one stop and one start.
 */
#include "shared/ui/message_panel.h"

#include <QLabel>
#include <QPushButton>
#include <QHideEvent>
#include <QShowEvent>

#include "platform/ui/qt_message_boxes.h"
#include "shared/ui/text_look.h"

namespace trunovo::shared {

TMessagePanel::TMessagePanel(const platform::RunTimers& timers, RunTimerControl& runControl, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      timers_(timers),
      runControl_(runControl) {
    setObjectName(QStringLiteral("TMessagePanel"));
    setWindowTitle(QStringLiteral("Message"));
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(true);
    setFixedSize(449, 82);

    panel1_ = new QLabel(this);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setGeometry(8, 6, 433, 38);
    panel1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel1_->setLineWidth(2);
    panel1_->setAlignment(Qt::AlignCenter);
    SetTextLook(panel1_, 16, Qt::red);

    button1_ = new QPushButton(QStringLiteral("OK"), this);
    button1_->setObjectName(QStringLiteral("Button1"));
    button1_->setGeometry(187, 50, 75, 26);
    button1_->setDefault(true);
    connect(button1_, &QPushButton::clicked, this, &QDialog::accept);
}

void TMessagePanel::SetText(const std::string& text) { panel1_->setText(platform::ToQt(text)); }

std::string TMessagePanel::Text() const { return platform::FromQt(panel1_->text()); }

void TMessagePanel::ShowMessagePanel(const std::string& text) {
    SetText(text);
    // exec() runs its own event loop, so timers would go on firing behind the message if showEvent
    // did not stop them.
    exec();
}

void TMessagePanel::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A show after un-minimising is not a new opening.
    if (event->spontaneous() || open_) return;
    open_ = true;
    // Read before the stop, because hideEvent can no longer tell from the timers whether a run was
    // on.
    holdingRun_ = timers_.AnyEnabled();
    if (holdingRun_) runControl_.StopRunTimers();
}

void TMessagePanel::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    if (event->spontaneous() || !open_) return;
    // Both flags are cleared before the restart, so a message opened from within StartRunTimers
    // counts as a new opening.
    const bool restart = holdingRun_;
    open_ = false;
    holdingRun_ = false;
    if (restart) runControl_.StartRunTimers();
}

}  // namespace trunovo::shared
