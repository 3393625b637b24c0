#include "app/ui/stand_in_panel_windows.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/qt_message_boxes.h"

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
        case PanelWindow::Heidenhain: return {"TCrtForm", "HEIDENHAIN CNC CONTROL", 520, 720};
        case PanelWindow::Pendant: return {"TPendantForm", "PENDANT", 260, 300};
        case PanelWindow::MachineLink: return {"TMachineLinkForm", "MACHINE LINK", 400, 300};
        default: break;
    }
    return {"Panel", "", 400, 400};
}

QString ColourName(PanelColour colour) { return QColor::fromRgb(colour).name(); }

}  // namespace

// Closing the Heidenhain window by its frame is the operator leaving the
// panel; the layouts only ever hide the windows.
class StandInPanelWindows::CloseWatch final : public QObject {
public:
    explicit CloseWatch(StandInPanelWindows& windows) : windows_(windows) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && windows_.OnPanelClosed) windows_.OnPanelClosed();
        return QObject::eventFilter(watched, event);
    }

private:
    StandInPanelWindows& windows_;
};

StandInPanelWindows::StandInPanelWindows(PanelProgramRecords& records, QWidget* owner)
    : records_(records), owner_(owner), closeWatch_(std::make_unique<CloseWatch>(*this)) {}

StandInPanelWindows::~StandInPanelWindows() {
    for (auto& [window, stand] : stands_) delete stand.Frame.data();
}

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
    stand.Body = new QLabel(frame);
    stand.Body->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    stand.Body->setFrameShape(QFrame::Box);
    stand.Body->setStyleSheet(QStringLiteral("background: black; font-family: monospace; padding: 8px;"));
    column->addWidget(stand.Body, 1);
    if (window == PanelWindow::Heidenhain) {
        auto* keys = new QHBoxLayout;
        const auto addKey = [&](const char* caption, const char* name, const std::function<void()>& hook) {
            auto* key = new QPushButton(QString::fromLatin1(caption), frame);
            key->setObjectName(QString::fromLatin1(name));
            QObject::connect(key, &QPushButton::clicked, frame, [&hook] {
                if (hook) hook();
            });
            keys->addWidget(key);
        };
        addKey("AUTO", "ButtonAutoRun", OnAutoKey);
        addKey("MOD", "ModButton", OnModKey);
        keys->addStretch(1);
        column->addLayout(keys);
    }
    auto* note = new QLabel(QStringLiteral("(not built yet)"), frame);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
    column->addWidget(note);
    if (window == PanelWindow::Heidenhain) frame->installEventFilter(closeWatch_.get());
    stand.Frame = frame;
    return stand;
}

QWidget* StandInPanelWindows::Window(PanelWindow window) const { return StandOf(window).Frame; }

void StandInPanelWindows::ShowBody(PanelWindow window) {
    Stand& stand = StandOf(window);
    QString text;
    if (window == PanelWindow::Heidenhain) {
        text = QStringLiteral("Program files: %1").arg(platform::ToQt(fileMask_));
        stand.Body->setStyleSheet(QStringLiteral("background: black; color: %1; font-family: monospace; "
                                                 "padding: 8px;")
                                      .arg(ColourName(textColour_)));
    }
    stand.Body->setText(text);
}

void StandInPanelWindows::ShowWindow(PanelWindow window) {
    Stand& stand = StandOf(window);
    ShowBody(window);
    stand.Frame->show();
    if (window == PanelWindow::Heidenhain) records_.Heidenhain.Visible = true;
}

void StandInPanelWindows::HideWindow(PanelWindow window) {
    // A window never shown need not be made to be hidden.
    if (const auto it = stands_.find(window); it != stands_.end() && it->second.Frame) it->second.Frame->hide();
    if (window == PanelWindow::Heidenhain) records_.Heidenhain.Visible = false;
}

bool StandInPanelWindows::WindowVisible(PanelWindow window) const {
    const auto it = stands_.find(window);
    return it != stands_.end() && it->second.Frame && it->second.Frame->isVisible();
}

int StandInPanelWindows::WindowWidth(PanelWindow window) const { return StandOf(window).Frame->frameGeometry().width(); }

void StandInPanelWindows::SetWindowLeft(PanelWindow window, int left) {
    QWidget* frame = StandOf(window).Frame;
    frame->move(left, frame->y());
}

void StandInPanelWindows::ApplyCrtFonts(PanelColour first) {
    textColour_ = first;
    if (WindowVisible(PanelWindow::Heidenhain)) ShowBody(PanelWindow::Heidenhain);
}

void StandInPanelWindows::SetCaption(const std::string& caption) {
    caption_ = caption;
    Stand& stand = StandOf(PanelWindow::Heidenhain);
    stand.Title->setText(platform::ToQt(caption));
    stand.Frame->setWindowTitle(platform::ToQt(caption));
}

void StandInPanelWindows::SetFileListMask(const std::string& mask) {
    fileMask_ = mask;
    if (WindowVisible(PanelWindow::Heidenhain)) ShowBody(PanelWindow::Heidenhain);
}

}  // namespace trunovo::app
