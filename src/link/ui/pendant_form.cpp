/*
 * Wires the pendant's keys and its override bar to the pendant actions, and shows the run's
 * records in them. Each signal goes through Press, which drops it while the pendant is hidden,
 * else runs the action and calls ShowRecords; a timer repeats ShowRecords for changes made
 * elsewhere. ShowPendant chooses the place on the first showing only, and moveEvent writes later
 * moves back to the configuration record. That record, like the others, is held by reference and
 * must outlive the window.
 */
#include "link/ui/pendant_form.h"

#include <algorithm>

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMoveEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

namespace trunovo::link {

namespace {

// The keys follow records that runs change from other windows too.
constexpr int kPendantRefreshMs = 200;
constexpr int kKeyWidth = 96;
constexpr int kKeyHeight = 36;

}  // namespace

TPendantForm::TPendantForm(PendantActions& actions, const PendantRecords& records, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), actions_(actions), records_(records) {
    setObjectName(QStringLiteral("TPendantForm"));
    setWindowTitle(QStringLiteral("CNC CONTROL"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    grid->addWidget(AddKey("CycleStart", "Cycle Start"), 0, 0);
    grid->addWidget(AddKey("CancelCycle", "Cancel Cycle"), 0, 1);
    grid->addWidget(AddKey("SpindleOn", "Spindle On"), 1, 0);
    grid->addWidget(AddKey("SpindleOff", "Spindle Off"), 1, 1);
    grid->addWidget(AddKey("MinusButton", "-"), 2, 0);
    grid->addWidget(AddKey("PlusButton", "+"), 2, 1);
    column->addLayout(grid);
    // Coloured while usable only: a greyed key must look greyed.
    Key("CycleStart")->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; } "
                                                    "QPushButton:enabled { color: darkgreen; }"));
    Key("CancelCycle")->setStyleSheet(QStringLiteral("QPushButton { font-weight: bold; } "
                                                     "QPushButton:enabled { color: darkred; }"));
    for (const char* name : {"MinusButton", "PlusButton"}) {
        QFont big = Key(name)->font();
        // Grown from the key's own font, so the signs keep pace with the system's font size: 9
        // points become 15.
        big.setPointSize(big.pointSize() + 6);
        big.setBold(true);
        Key(name)->setFont(big);
    }

    auto* label = new QLabel(QStringLiteral("Feed Override"), this);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    feedOverride_ = new QScrollBar(Qt::Horizontal, this);
    feedOverride_->setObjectName(QStringLiteral("FeedOverRide"));
    // Set before valueChanged is connected: a range starting above 0 moves the bar from its
    // initial 0 to the minimum, and that change must not be reported as the operator's.
    feedOverride_->setRange(kPendantOverrideMin, kPendantOverrideMax);
    column->addWidget(feedOverride_);
    connect(feedOverride_, &QScrollBar::valueChanged, this,
            [this](int value) { Press([this, value] { actions_.FeedOverRideChange(value); }); });

    connect(Key("CycleStart"), &QPushButton::clicked, this,
            [this] { Press([this] { actions_.CycleStartClick(services::Sender::Pendant); }); });
    connect(Key("CancelCycle"), &QPushButton::clicked, this, [this] { Press([this] { actions_.CancelCycleClick(); }); });
    connect(Key("SpindleOn"), &QPushButton::clicked, this, [this] { Press([this] { actions_.SpindleOnClick(); }); });
    connect(Key("SpindleOff"), &QPushButton::clicked, this, [this] { Press([this] { actions_.SpindleOffClick(); }); });
    // Each jog key reports three events: pressed when it goes down, released when it comes up or
    // the mouse is dragged off it, and clicked after a release on the key. The down and up actions
    // frame a held jog.
    QPushButton* minus = Key("MinusButton");
    connect(minus, &QPushButton::pressed, this, [this] { Press([this] { actions_.MinusButtonMouseDown(); }); });
    connect(minus, &QPushButton::released, this, [this] { Press([this] { actions_.MinusButtonMouseUp(); }); });
    connect(minus, &QPushButton::clicked, this, [this] { Press([this] { actions_.MinusButtonClick(); }); });
    QPushButton* plus = Key("PlusButton");
    connect(plus, &QPushButton::pressed, this, [this] { Press([this] { actions_.PlusButtonMouseDown(); }); });
    connect(plus, &QPushButton::released, this, [this] { Press([this] { actions_.PlusButtonMouseUp(); }); });
    connect(plus, &QPushButton::clicked, this, [this] { Press([this] { actions_.PlusButtonClick(); }); });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (OnHelp) OnHelp(helpContext_);
    });
    auto* refresh = new QTimer(this);
    connect(refresh, &QTimer::timeout, this, [this] {
        // The timer runs on while the pendant is hidden, but the refresh is skipped; ShowPendant
        // catches up before it shows the window.
        if (isVisible()) ShowRecords();
    });
    refresh->start(kPendantRefreshMs);
    ShowRecords();
    adjustSize();
}

QPushButton* TPendantForm::AddKey(const char* name, const char* caption) {
    auto* key = new QPushButton(QString::fromLatin1(caption), this);
    key->setObjectName(QString::fromLatin1(name));
    key->setMinimumSize(kKeyWidth, kKeyHeight);
    // Holding the mouse on a key is no double press.
    key->setAutoRepeat(false);
    // Lets eventFilter see the mouse over this key, which is what sets the help context.
    key->installEventFilter(this);
    keys_[name] = key;
    return key;
}

QPushButton* TPendantForm::Key(const std::string& name) const {
    const auto it = keys_.find(name);
    return it == keys_.end() ? nullptr : it->second;
}

// The test comes before the action, so a signal that arrives while the pendant is hidden changes
// nothing at all.
void TPendantForm::Press(const std::function<void()>& action) {
    if (!isVisible()) return;
    action();
    ShowRecords();
}

// QRect's bottom and right are the last pixels inside, hence each + 1. Take a 1920 x 1080 screen
// at 0, 0 and a 220 x 200 pendant. A panel at 100, 100 with height 300 ends at 399, and 400 + 200
// fits, so the place is 100, 400. With height 900 it ends at 999, and 1000 + 200 does not fit: the
// place is then -120, 800, which the clamp moves to 0, 800.
QPoint PendantPlaceBeside(const std::optional<QRect>& panel, const QRect& mainWindow, int menuBarBottom,
                          const QSize& pendant, const QRect& screen) {
    QPoint place;
    if (panel && panel->bottom() + 1 + pendant.height() <= screen.bottom() + 1)
        place = {panel->left(), panel->bottom() + 1};
    else if (panel)
        place = {panel->left() - pendant.width(), panel->bottom() + 1 - pendant.height()};
    else
        place = {mainWindow.right() + 1 - pendant.width(), menuBarBottom + 1};
    // std::clamp needs its upper bound no lower than its lower one. The inner max sees to that
    // when the pendant is larger than the screen, and its top left corner then stays in view.
    const int left = std::clamp(place.x(), screen.left(), std::max(screen.left(), screen.right() + 1 - pendant.width()));
    const int top = std::clamp(place.y(), screen.top(), std::max(screen.top(), screen.bottom() + 1 - pendant.height()));
    return {left, top};
}

void TPendantForm::ShowPendant() {
    if (!placed_) {
        placed_ = true;
        // Only 0, 0 counts as no place; a single zero is a real one. Without a FirstPlace callback
        // the pendant moves to 0, 0 after all. On later calls it stays where it was.
        const bool stored = records_.Place.Left != 0 || records_.Place.Top != 0;
        if (!stored && FirstPlace)
            move(FirstPlace(sizeHint()));
        else
            move(records_.Place.Left, records_.Place.Top);
    }
    ShowRecords();
    show();
    raise();
}

void TPendantForm::ShowRecords() {
    const shared::RunPanelKeys& run = records_.Keys[shared::RunPanel::Pendant];
    Key("CycleStart")->setEnabled(run.CycleStart);
    Key("CancelCycle")->setEnabled(run.CancelCycle);
    Key("SpindleOn")->setEnabled(records_.Spindle.Pendant.SpindleOn);
    Key("SpindleOff")->setEnabled(records_.Spindle.Pendant.SpindleOff);
    // Without the blocker a new value would send valueChanged, and the shown record would go to
    // FeedOverRideChange as if the operator had moved the bar.
    const QSignalBlocker quiet(feedOverride_);
    feedOverride_->setValue(records_.Controls.PendantFeedOverride);
}

// Only watches: the event goes on to the base class, so the keys work as usual. The context is not
// set back to 0 when the mouse leaves.
bool TPendantForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Enter || event->type() == QEvent::MouseMove) helpContext_ = kPendantHelpContext;
    return QWidget::eventFilter(watched, event);
}

void TPendantForm::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Where the operator puts the pendant is kept for the next start.
    if (placed_ && isVisible()) {
        records_.Place.Left = event->pos().x();
        records_.Place.Top = event->pos().y();
    }
}

}  // namespace trunovo::link
