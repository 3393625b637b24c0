/*
 * Makes simple framed windows for the panels on first request and keeps them in a map keyed by
 * panel. Window, ShowWindow, WindowWidth and SetWindowLeft go through StandOf, which builds a
 * frame that is not there yet; HideWindow and WindowVisible only look in the map, so they create
 * nothing.
 */
#include "app/ui/stand_in_panel_windows.h"

#include <QLabel>
#include <QVBoxLayout>

namespace trunovo::app {

namespace {

struct WindowLook {
    const char* objectName;
    const char* caption;
    int width, height;
};

// The windows' designed sizes.
WindowLook LookOf(PanelWindow window) {
    switch (window) {
        case PanelWindow::MachineLink: return {"TMachineLinkForm", "MACHINE LINK", 400, 300};
        default: break;
    }
    // A panel without a case of its own gets a 400 by 400 window with no caption.
    return {"Panel", "", 400, 400};
}

}  // namespace

StandInPanelWindows::StandInPanelWindows(QWidget* owner) : owner_(owner) {}

StandInPanelWindows::~StandInPanelWindows() {
    // The QPointer reads null once the main window has deleted its child frames, and deleting null
    // does nothing.
    for (auto& [window, stand] : stands_) delete stand.Frame.data();
}

// The reference stays valid as more windows are added, because std::map does not move its
// elements. An entry whose frame has been deleted is filled again from the start.
StandInPanelWindows::Stand& StandInPanelWindows::StandOf(PanelWindow window) const {
    Stand& stand = stands_[window];
    if (stand.Frame) return stand;
    const WindowLook look = LookOf(window);
    // A window of its own beside the main window, as the panels are.
    auto* frame = new QWidget(owner_, Qt::Window | Qt::WindowStaysOnTopHint);
    frame->setObjectName(QString::fromLatin1(look.objectName));
    frame->setWindowTitle(QString::fromLatin1(look.caption));
    frame->resize(look.width, look.height);
    frame->setAutoFillBackground(true);
    QPalette pal = frame->palette();
    pal.setColor(QPalette::Window, QColor(0x50, 0x58, 0x60));
    frame->setPalette(pal);
    auto* column = new QVBoxLayout(frame);
    stand.Title = new QLabel(QString::fromLatin1(look.caption), frame);
    stand.Title->setAlignment(Qt::AlignCenter);
    stand.Title->setFrameShape(QFrame::Panel);
    stand.Title->setFrameShadow(QFrame::Raised);
    stand.Title->setStyleSheet(QStringLiteral("font-weight: bold; color: white; padding: 6px;"));
    column->addWidget(stand.Title);
    column->addStretch(1);
    auto* note = new QLabel(QStringLiteral("(not built yet)"), frame);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
    column->addWidget(note);
    stand.Frame = frame;
    return stand;
}

QWidget* StandInPanelWindows::Window(PanelWindow window) const { return StandOf(window).Frame; }

void StandInPanelWindows::ShowWindow(PanelWindow window) { StandOf(window).Frame->show(); }

void StandInPanelWindows::HideWindow(PanelWindow window) {
    // A window never shown need not be made to be hidden.
    if (const auto it = stands_.find(window); it != stands_.end() && it->second.Frame) it->second.Frame->hide();
}

bool StandInPanelWindows::WindowVisible(PanelWindow window) const {
    const auto it = stands_.find(window);
    return it != stands_.end() && it->second.Frame && it->second.Frame->isVisible();
}

// frameGeometry counts the borders the window system adds, which the plain width leaves out.
int StandInPanelWindows::WindowWidth(PanelWindow window) const { return StandOf(window).Frame->frameGeometry().width(); }

void StandInPanelWindows::SetWindowLeft(PanelWindow window, int left) {
    QWidget* frame = StandOf(window).Frame;
    frame->move(left, frame->y());
}

}  // namespace trunovo::app
