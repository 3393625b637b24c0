/*
 * A test window for the Mint link: buttons send fixed commands and frames, and a grid of read-only
 * fields shows the link's state as text. ShowState copies that state into the fields on a timed
 * refresh, while typed values go straight to the session or the link state. The fields are found
 * by name, so the list in the constructor and the table in ShowState must agree. Some buttons are
 * shown to a supervisor only, as ApplySupervisorMode decides.
 */
#include "link/ui/vuzu328_window.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include "link/mint_frames.h"
#include "platform/ui/refresh_while_shown.h"

namespace trunovo::link {

namespace {

constexpr int kRefreshMs = 200;
constexpr int kFieldColumns = 3;
constexpr int kButtonColumns = 6;
// The MOVE button's random X step, in counts.
constexpr int kMoveStepCounts = 1000;

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string Flag(bool b) { return b ? "True" : "False"; }

// A test jog is the user's own start, as any jog.
void JogX(MintLink& link, const char* counts) {
    // AllowMotion comes before the frame, as under MOVE, so that motion is already allowed when
    // the move is sent. The counts are one text for three axes, X first.
    link.AllowMotion();
    link.SendWriteFrame(link.GroupAxis(), counts, "MR");
}

}  // namespace

// session and alarms are kept as references and must outlive the window. The widgets are made
// without a parent; they become the window's children through the layouts added to its main
// layout.
Vuzu328Window::Vuzu328Window(MintLinkSession& session, const shared::LinkAlarmFlags& alarms,
                             std::function<bool()> supervisor, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint),
      session_(session),
      alarms_(alarms),
      supervisor_(std::move(supervisor)) {
    setObjectName(QStringLiteral("REzed328"));
    setWindowTitle(QStringLiteral("Vuzu328"));
    auto* layout = new QVBoxLayout(this);

    auto* fields = new QGridLayout;
    const char* names[] = {"AllIdle",     "BufferFull",   "BufferMoves", "EndOfAction", "Homing",     "HomedX",
                           "HomedY",      "HomedZ",       "FastTraverse", "FeedMoveMode", "Paused",    "EmergencyStop",
                           "TimeOut",     "UnSafe",       "ReplyText",   "CommsReturnValue", "LineNumber", "ThisFeedRate",
                           "Xpos",        "Ypos",         "Zpos",        "XEdit",       "Yedit",      "Zedit",
                           "CX",          "CY",           "CZ",          "PendingRead", "PendingReadLocation",
                           "PollLapses",  "PollTime",     "LastPollTime", "ScaleFactor", "UnitFactor",
                           "SpindleReadBack"};
    int k = 0;
    for (const char* name : names) {
        auto* edit = new QLineEdit;
        edit->setObjectName(QString::fromLatin1(name));
        edit->setReadOnly(true);
        edit->setMinimumWidth(70);
        fields_[name] = edit;
        // A field takes two grid columns, label and edit. With three fields to a row, k = 4 goes
        // to row 1, label in column 2 and edit in column 3.
        fields->addWidget(new QLabel(QString::fromLatin1(name)), k / kFieldColumns, 2 * (k % kFieldColumns));
        fields->addWidget(edit, k / kFieldColumns, 2 * (k % kFieldColumns) + 1);
        ++k;
    }
    layout->addLayout(fields);

    auto* edits = new QHBoxLayout;
    edits->addWidget(new QLabel(QStringLiteral("TimerInterval")));
    // Filled from the session once, here; ShowState does not refresh it, so later it changes only
    // by typing.
    timerInterval_ = new QLineEdit(Q(session_.TimerInterval));
    timerInterval_->setObjectName(QStringLiteral("TimerInterval"));
    connect(timerInterval_, &QLineEdit::textEdited, this,
            [this](const QString& text) { session_.TimerInterval = text.toStdString(); });
    edits->addWidget(timerInterval_);
    edits->addWidget(new QLabel(QStringLiteral("ThisAngle")));
    thisAngle_ = new QLineEdit;
    thisAngle_->setObjectName(QStringLiteral("ThisAngle"));
    thisAngle_->setReadOnly(true);
    edits->addWidget(thisAngle_);
    edits->addWidget(new QLabel(QStringLiteral("CommsNumber")));
    commsNumber_ = new QLineEdit;
    commsNumber_->setObjectName(QStringLiteral("CommsNumber"));
    // The number typed here is the argument of the Get Value, Mcode and Speed buttons, which read
    // it from the link state and not from this box.
    connect(commsNumber_, &QLineEdit::textEdited, this,
            [this](const QString& text) { session_.Link().State().CommsNumber = text.toStdString(); });
    edits->addWidget(commsNumber_);
    timerOn_ = new QCheckBox(QStringLiteral("TimerOn"));
    timerOn_->setObjectName(QStringLiteral("CheckBox1"));
    // Set before toggled is connected, so showing the present state does not call CheckBox1Click.
    timerOn_->setChecked(session_.TimerOn);
    connect(timerOn_, &QCheckBox::toggled, this, [this](bool on) { session_.CheckBox1Click(on); });
    edits->addWidget(timerOn_);
    layout->addLayout(edits);

    // The handlers below hold this link object directly, so the session must keep the same one for
    // as long as the window lives.
    MintLink& link = session_.Link();
    auto* buttons = new QGridLayout;
    std::vector<QPushButton*> ordinary;
    // Sorts each button into one of two lists by who may use it; they are placed in the grid
    // further down.
    const auto add = [&](const char* caption, std::function<void()> click, bool supervisorOnly = false) {
        QPushButton* button = AddButton(caption, std::move(click));
        (supervisorOnly ? supervisorButtons_ : ordinary).push_back(button);
    };
    add("PROG", [&link] { link.SendTextCommand("PROG"); });
    add("CON", [&link] { link.SendTextCommand("CON"); });
    add("LIST", [&link] { link.SendTextCommand("LIST"); });
    add("RUN", [&link] { link.SendTextCommand("RUN"); });
    // M30 and M31 are a pair: this one writes 0 and leaves Timer1 stopped, the other writes 1 and
    // leaves it running.
    add("M30", [&link] {
        link.SendWriteFrame(link.GroupAxis(), "0", "M3");
        link.SendRawText(std::string(1, kEnq));
        link.Timer1().SetEnabled(false);
    });
    add("M31", [&link] {
        link.SendWriteFrame(link.GroupAxis(), "1", "M3");
        link.Timer1().SetEnabled(true);
    });
    // Clears the old reply first, so that text seen afterwards came in after the press, then reads
    // as Get Value does. The number stays at 03 and so applies to the next Get Value too.
    add("POS", [&link] {
        link.State().ReplyText.clear();
        link.State().CommsNumber = "03";
        link.GetCommsNumberClick();
    });
    add("SET POS", [&link] { link.SendWriteFrame(link.GroupAxis(), "5000,5000,5000", "PS"); }, true);
    add("SET POS X", [&link] { link.SetPosXClick(); });
    add("SET POS Y", [&link] { link.SetPosYClick(); });
    add("SET POS Z", [&link] { link.SetPosZClick(); });
    add("CONT ON", [&link] { link.SendWriteFrame(link.GroupAxis(), "", "CT"); });
    add("CONT OFF", [&link] { link.SendWriteFrame(link.GroupAxis(), "", "CO"); });
    add("MOVE", [&link] {
        link.AllowMotion();
        for (int n = 0; n < 2; ++n) {
            // bounded gives 0 to 999, so a step is never negative: 417 is sent as "417,0,0". Two
            // steps are drawn and sent one after the other.
            const int x = static_cast<int>(QRandomGenerator::global()->bounded(kMoveStepCounts));
            link.SendWriteFrame(link.GroupAxis(), std::to_string(x) + ",0,0", "MR");
        }
    }, true);
    add("JOG X +", [&link] { JogX(link, "1000,0,0"); }, true);
    add("JOG X -", [&link] { JogX(link, "-1000,0,0"); }, true);
    add("Get Value", [&link] { link.GetCommsNumberClick(); });
    add("Mcode", [&link] { link.SendMCode(link.State().CommsNumber); });
    add("Speed", [&link] { link.WriteCommsBank("04", link.State().CommsNumber, "01,4"); });
    add("SEND MINT", [] {});
    add("Help", [this] {
        if (OnHelp) OnHelp();
    });
    // A supervisor's buttons come last, so that hiding them leaves no gaps.
    int b = 0;
    for (const auto* row : {&ordinary, &supervisorButtons_})
        for (QPushButton* button : *row) {
            // Six buttons to a row. The 17 ordinary ones take b = 0 to 16, so the first supervisor
            // button, b = 17, fills row 2, column 5, and the other three start row 3.
            buttons->addWidget(button, b / kButtonColumns, b % kButtonColumns);
            ++b;
        }
    layout->addLayout(buttons);

    feedRate_ = new QScrollBar(Qt::Horizontal);
    feedRate_->setObjectName(QStringLiteral("FeedRate"));
    feedRate_->setRange(0, 100);
    // Each change of the bar sends a frame, so one drag can send many. ShowState does not move the
    // bar, so it shows the last value chosen here and not one read from the controller.
    connect(feedRate_, &QScrollBar::valueChanged, this,
            [&link](int value) { link.SendWriteFrame(link.GroupAxis(), std::to_string(value), "SP"); });
    auto* speed = new QHBoxLayout;
    speed->addWidget(new QLabel(QStringLiteral("FeedRate (SP)")));
    speed->addWidget(feedRate_, 1);
    layout->addLayout(speed);

    errorList_ = new QListWidget;
    errorList_->setObjectName(QStringLiteral("ErrorList"));
    errorList_->setMaximumHeight(80);
    layout->addWidget(errorList_);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (OnHelp) OnHelp();
    });

    platform::RefreshWhileShown(this, kRefreshMs, [this] { ShowState(); });
    // The supervisor question is asked once here and not by the refresh, so the owner must call
    // this again when the mode changes. It has to follow the adding of the buttons, which fills
    // the list.
    ApplySupervisorMode();
    ShowState();
}

// The caption is also the object name, so changing a caption changes the name the button is found
// by. The caller must place the button in a layout.
QPushButton* Vuzu328Window::AddButton(const char* caption, std::function<void()> click) {
    auto* button = new QPushButton(QString::fromLatin1(caption));
    button->setObjectName(QString::fromLatin1(caption));
    connect(button, &QPushButton::clicked, this, [click = std::move(click)] { click(); });
    return button;
}

void Vuzu328Window::ApplySupervisorMode() {
    // An empty supervisor callback counts as no, and the buttons stay hidden.
    const bool on = supervisor_ && supervisor_();
    for (QPushButton* b : supervisorButtons_) b->setVisible(on);
}

// Gives nullptr for a name the constructor did not list; ShowState tests for that and skips the
// value.
QLineEdit* Vuzu328Window::Field(const std::string& name) const {
    auto it = fields_.find(name);
    return it == fields_.end() ? nullptr : it->second;
}

// Turns the link state and the alarm flags into one table of texts, then writes it to the fields
// by name. Alarm flags come from the shared record and the rest from the link, so a new field
// needs an entry here and a name in the constructor.
void Vuzu328Window::ShowState() {
    const MintLinkState& s = session_.Link().State();
    const std::map<std::string, std::string> values = {
        {"AllIdle", Flag(s.AllIdle)},
        {"BufferFull", Flag(s.BufferFull)},
        {"BufferMoves", s.BufferMoves},
        {"EndOfAction", Flag(s.EndOfAction)},
        {"Homing", Flag(s.Homing)},
        {"HomedX", Flag(s.HomedX)},
        {"HomedY", Flag(s.HomedY)},
        {"HomedZ", Flag(s.HomedZ)},
        {"FastTraverse", Flag(s.FastTraverse)},
        {"FeedMoveMode", Flag(s.FeedMoveMode)},
        {"Paused", Flag(s.Paused)},
        {"EmergencyStop", Flag(alarms_.EmergencyStop)},
        {"TimeOut", Flag(alarms_.TimeOut)},
        {"UnSafe", Flag(alarms_.UnSafe)},
        {"ReplyText", s.ReplyText},
        {"CommsReturnValue", s.CommsReturnValue},
        {"LineNumber", s.LineNumber},
        {"ThisFeedRate", s.ThisFeedRate},
        {"Xpos", s.PositionCounts.X},
        {"Ypos", s.PositionCounts.Y},
        {"Zpos", s.PositionCounts.Z},
        {"XEdit", s.HomeSetCounts.X},
        {"Yedit", s.HomeSetCounts.Y},
        {"Zedit", s.HomeSetCounts.Z},
        {"CX", s.ArcCentreCounts.X},
        {"CY", s.ArcCentreCounts.Y},
        {"CZ", s.ArcCentreCounts.Z},
        {"PendingRead", Flag(s.PendingRead)},
        {"PendingReadLocation", s.PendingReadLocation},
        {"PollLapses", std::to_string(s.PollLapses)},
        {"PollTime", std::to_string(s.PollTime)},
        {"LastPollTime", std::to_string(s.LastPollTime)},
        {"ScaleFactor", std::to_string(s.ScaleFactor)},
        {"UnitFactor", std::to_string(s.UnitFactor)},
        {"SpindleReadBack", std::to_string(s.SpindleReadBack)},
    };
    for (const auto& [name, value] : values) {
        QLineEdit* edit = Field(name);
        // The reply may hold control bytes: they are shown as their codes.
        QString text;
        // Bytes below 32 and from 127 up are written as # and their decimal code: a carriage
        // return, byte 13, shows as #13. The cast keeps the codes positive where char is signed,
        // so 0xFF gives #255. A # in the text itself is passed through unchanged.
        for (char c : value)
            text += static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F
                        ? QStringLiteral("#%1").arg(static_cast<unsigned char>(c))
                        : QString(QChar::fromLatin1(c));
        // An unchanged text is not set again, so the user can select and copy it between
        // refreshes.
        if (edit && edit->text() != text) {
            edit->setText(text);
            // A long reply is read from its start.
            edit->setCursorPosition(0);
        }
    }
    // While the box has the focus the typed text stands, even if a button such as POS has changed
    // the number; it catches up once the focus is gone.
    if (commsNumber_->text() != Q(s.CommsNumber) && !commsNumber_->hasFocus()) commsNumber_->setText(Q(s.CommsNumber));
    thisAngle_->setText(Q(session_.ThisAngleText()));
    QStringList errors;
    for (const std::string& line : session_.ErrorList) errors << Q(line);
    QStringList shown;
    // The list widget itself is read back for the comparison, so no second copy of the errors has
    // to be kept. It is rebuilt only on a difference, which keeps the scroll position and
    // selection while the errors stay the same.
    for (int row = 0; row < errorList_->count(); ++row) shown << errorList_->item(row)->text();
    if (shown != errors) {
        errorList_->clear();
        errorList_->addItems(errors);
    }
}

}  // namespace trunovo::link
