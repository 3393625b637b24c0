#include "app/ui/control_panel_windows.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "platform/ui/qt_message_boxes.h"

namespace trunovo::app {

namespace {

struct WindowLook {
    const char* objectName;
    const char* caption;
    int width, height;
};

// The panels' designed sizes: a character screen over a keypad.
WindowLook LookOf(PanelWindow window) {
    switch (window) {
        case PanelWindow::Heidenhain: return {"TCrtForm", "HEIDENHAIN CNC CONTROL", 520, 720};
        case PanelWindow::Fanuc0M: return {"TPOsForm", "FANUC 0M CONTROL PANEL", 500, 720};
        case PanelWindow::Fanuc21iM: return {"TFanuc21iForm", "FANUC 21i-M CONTROL PANEL", 560, 720};
        case PanelWindow::Fanuc0T: return {"TFanucTurnForm", "FANUC 0T CONTROL PANEL", 500, 720};
        case PanelWindow::Fanuc21iT: return {"TFanuc21iTForm", "FANUC 21i-T CONTROL PANEL", 560, 720};
        case PanelWindow::Pendant: return {"TPendantForm", "PENDANT", 260, 300};
        case PanelWindow::MachineLink: return {"TMachineLinkForm", "MACHINE LINK", 400, 300};
        case PanelWindow::Graphics3d: return {"TForm3dGraphics", "HEIDENHAIN GRAPHICS", 400, 400};
    }
    return {"Panel", "", 400, 400};
}

QString ColourName(PanelColour colour) { return QColor::fromRgb(colour).name(); }

}  // namespace

// Closing a panel's window by its frame is the operator leaving the panel;
// the layouts only ever hide the windows.
class ControlPanelWindows::CloseWatch final : public QObject {
public:
    explicit CloseWatch(ControlPanelWindows& windows) : windows_(windows) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Close && windows_.OnPanelClosed) windows_.OnPanelClosed();
        return QObject::eventFilter(watched, event);
    }

private:
    ControlPanelWindows& windows_;
};

ControlPanelWindows::ControlPanelWindows(PanelProgramRecords& records, QWidget* owner)
    : records_(records), owner_(owner), closeWatch_(std::make_unique<CloseWatch>(*this)) {}

ControlPanelWindows::~ControlPanelWindows() {
    for (auto& [window, stand] : stands_) delete stand.Frame.data();
}

ControlPanelWindows::Stand& ControlPanelWindows::StandOf(PanelWindow window) const {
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
    auto* note = new QLabel(QStringLiteral("(operator panel not built yet)"), frame);
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: #d0d0d0;"));
    column->addWidget(note);
    if (window == PanelWindow::Heidenhain || RecordOf(window)) frame->installEventFilter(closeWatch_.get());
    stand.Frame = frame;
    return stand;
}

QWidget* ControlPanelWindows::Window(PanelWindow window) const { return StandOf(window).Frame; }

FanucPanelRecord* ControlPanelWindows::RecordOf(PanelWindow window) const {
    switch (window) {
        case PanelWindow::Fanuc0M: return &records_.Fanuc0M;
        case PanelWindow::Fanuc21iM: return &records_.Fanuc21iM;
        case PanelWindow::Fanuc0T: return &records_.Fanuc0T;
        case PanelWindow::Fanuc21iT: return &records_.Fanuc21iT;
        default: return nullptr;
    }
}

void ControlPanelWindows::ShowBody(PanelWindow window) {
    Stand& stand = StandOf(window);
    QString text;
    if (const FanucPanelRecord* record = RecordOf(window)) {
        for (const std::string& line : record->Lines) text += platform::ToQt(line) + QLatin1Char('\n');
        stand.Body->setStyleSheet(QStringLiteral("background: black; color: #40ff40; font-family: monospace; "
                                                 "padding: 8px;"));
    } else if (window == PanelWindow::Heidenhain) {
        text = QStringLiteral("Program files: %1").arg(platform::ToQt(fileMask_));
        stand.Body->setStyleSheet(QStringLiteral("background: black; color: %1; font-family: monospace; "
                                                 "padding: 8px;")
                                      .arg(ColourName(textColour_)));
    }
    stand.Body->setText(text);
}

void ControlPanelWindows::ShowWindow(PanelWindow window) {
    Stand& stand = StandOf(window);
    ShowBody(window);
    stand.Frame->show();
    if (FanucPanelRecord* record = RecordOf(window)) record->Visible = true;
    if (window == PanelWindow::Heidenhain) records_.Heidenhain.Visible = true;
}

void ControlPanelWindows::HideWindow(PanelWindow window) {
    // A window never shown need not be made to be hidden.
    if (const auto it = stands_.find(window); it != stands_.end() && it->second.Frame) it->second.Frame->hide();
    if (FanucPanelRecord* record = RecordOf(window)) record->Visible = false;
    if (window == PanelWindow::Heidenhain) records_.Heidenhain.Visible = false;
}

bool ControlPanelWindows::WindowVisible(PanelWindow window) const {
    const auto it = stands_.find(window);
    return it != stands_.end() && it->second.Frame && it->second.Frame->isVisible();
}

int ControlPanelWindows::WindowWidth(PanelWindow window) const { return StandOf(window).Frame->frameGeometry().width(); }

void ControlPanelWindows::SetWindowLeft(PanelWindow window, int left) {
    QWidget* frame = StandOf(window).Frame;
    frame->move(left, frame->y());
}

void ControlPanelWindows::SetPartVisible(HeidenhainPart part, bool visible) {
    parts_[static_cast<int>(part)] = visible;
}

void ControlPanelWindows::ApplyCrtFonts(PanelColour first, PanelColour) {
    textColour_ = first;
    if (WindowVisible(PanelWindow::Heidenhain)) ShowBody(PanelWindow::Heidenhain);
}

void ControlPanelWindows::SetCaption(const std::string& caption) {
    caption_ = caption;
    Stand& stand = StandOf(PanelWindow::Heidenhain);
    stand.Title->setText(platform::ToQt(caption));
    stand.Frame->setWindowTitle(platform::ToQt(caption));
}

void ControlPanelWindows::SetProgramList(PanelWindow panel, const std::vector<std::string>& lines) {
    FanucPanelRecord* record = RecordOf(panel);
    if (!record) return;
    record->Lines = lines;
    // The first line names the program ("O1234 ;").
    record->Name = lines.empty() ? std::string() : lines.front().substr(0, lines.front().find_first_of(" ;"));
    if (WindowVisible(panel)) ShowBody(panel);
}

}  // namespace trunovo::app
