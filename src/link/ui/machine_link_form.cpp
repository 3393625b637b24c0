/*
 * Builds the whole window once, then keeps its widgets in step with records that live in the link,
 * the machine actions and the run. A key goes through Press, which runs the action and then
 * ShowRecords, so its effect shows at once; a timed refresh while the window is shown picks up
 * changes made elsewhere. Keys, status boxes and lamps are kept in maps by name, so a name given
 * in the constructor must match the one used to look it up later. The feed, tool and speed
 * readouts are apart from this: their text is pushed in through SetText.
 */
#include "link/ui/machine_link_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "panels/fanuc/machine/jog_group.h"
#include "platform/ui/refresh_while_shown.h"

namespace trunovo::link {

namespace {

// The records change from the link's timer and from other windows.
constexpr int kLinkFormRefreshMs = 200;
// Least size of a key in pixels; a long caption can still make it wider.
constexpr int kLinkKeyWidth = 64;
constexpr int kLinkKeyHeight = 30;
// Side of a lamp in pixels. SetLamp halves it for the corner radius, 18 / 2 = 9, which rounds the
// square label into a circle.
constexpr int kLampSize = 18;

// The field belongs to owner and is read-only unless the caller asks otherwise. Read-only still
// lets the operator select and copy the text, which a disabled field would not.
QLineEdit* ShownField(QWidget* owner, const char* name, bool editable = false) {
    auto* field = new QLineEdit(owner);
    field->setObjectName(QString::fromLatin1(name));
    field->setReadOnly(!editable);
    return field;
}

// The colour is style sheet text such as "#00d000" and counts only for a lit lamp; a dark one gets
// the same grey whatever colour is passed.
void SetLamp(QLabel* lamp, bool on, const char* colour) {
    // A lamp's enabled state is its on/off state.
    lamp->setEnabled(on);
    lamp->setStyleSheet(QStringLiteral("QLabel { border: 1px solid black; border-radius: %1px; background: %2; }")
                            .arg(kLampSize / 2)
                            .arg(on ? QString::fromLatin1(colour) : QStringLiteral("#404040")));
}

// Writes only when the text differs, because setText drops the selection and moves the cursor to
// the end. With a refresh every 200 ms the operator could otherwise not keep a piece of text
// selected long enough to copy it.
void SetFieldText(QLineEdit* field, const std::string& text) {
    const QString shown = QString::fromStdString(text);
    if (field->text() != shown) field->setText(shown);
}

}  // namespace

// The window copies records, but that struct holds references, so the link, the actions and the
// records behind it must all outlive the window. Order matters inside: Key gives nullptr for a
// name not yet added, so each AddKey comes before the styling and connect lines that use it, and
// the first ShowRecords comes after all widgets exist.
TMachineLinkForm::TMachineLinkForm(MorrelLink& link, fanuc::MachineActionService& actions,
                                   const MachineLinkFormRecords& records, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint), link_(link), actions_(actions), records_(records) {
    setObjectName(QStringLiteral("TMachineLinkForm"));
    setWindowTitle(QStringLiteral("CNC CONTROL PANEL"));
    auto* columns = new QHBoxLayout(this);

    // --- the exchange ---
    auto* left = new QVBoxLayout;
    auto* port = new QGridLayout;
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("ComboBox1"));
    combo_->addItems({QStringLiteral("COM 1"), QStringLiteral("COM 2")});
    // The one text field here that the operator can type in; the others only show records.
    wait_ = ShownField(this, "Wait", true);
    wait_->setText(QString::fromStdString(link_.Records().Wait));
    sendString_ = ShownField(this, "SendString");
    lastSent_ = ShownField(this, "LastSent");
    returnString_ = ShownField(this, "ReturnString");
    port->addWidget(new QLabel(QStringLiteral("Port"), this), 0, 0);
    port->addWidget(combo_, 0, 1);
    port->addWidget(new QLabel(QStringLiteral("Wait ms"), this), 1, 0);
    port->addWidget(wait_, 1, 1);
    port->addWidget(new QLabel(QStringLiteral("Send"), this), 2, 0);
    port->addWidget(sendString_, 2, 1);
    port->addWidget(new QLabel(QStringLiteral("Last sent"), this), 3, 0);
    port->addWidget(lastSent_, 3, 1);
    port->addWidget(new QLabel(QStringLiteral("Reply"), this), 4, 0);
    port->addWidget(returnString_, 4, 1);
    left->addLayout(port);
    auto* status = new QGridLayout;
    // The two arrays run in step, name and caption by position, and the names are looked up again
    // in ShowRecords. Three boxes go to a row: k = 4, DatumOnY, lands in row 1, column 1.
    const char* const kBoxes[] = {"EmergencyStop", "GuardOpen", "HomeAxes", "DatumOnX", "DatumOnY", "DatumOnZ"};
    const char* const kBoxCaptions[] = {"Emergency stop", "Guard open", "Home axes", "Datum X", "Datum Y", "Datum Z"};
    for (int k = 0; k < 6; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(kBoxCaptions[k]), this);
        box->setObjectName(QString::fromLatin1(kBoxes[k]));
        // The controller's reports: the operator does not tick them.
        box->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Ignoring the mouse is not enough: a box with the focus could still be toggled with the
        // space bar.
        box->setFocusPolicy(Qt::NoFocus);
        boxes_[kBoxes[k]] = box;
        status->addWidget(box, k / 3, k % 3);
    }
    left->addLayout(status);
    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setReadOnly(true);
    // Room for the two lines that ShowRecords joins into the memo, with 12 pixels to spare.
    memo_->setFixedHeight(memo_->fontMetrics().lineSpacing() * 2 + 12);
    left->addWidget(memo_);
    comms_ = new QListWidget(this);
    comms_->setObjectName(QStringLiteral("CommsArray"));
    comms_->setMinimumHeight(80);
    left->addWidget(comms_);
    // With stretch 1 here and none on the operator panel, extra width goes to the exchange, where
    // the long texts are.
    columns->addLayout(left, 1);

    // --- the operator panel ---
    auto* right = new QVBoxLayout;
    auto* lamps = new QGridLayout;
    // The order matches the three keys added below, so that each lamp stands in row 0 right above
    // its own key in row 1.
    const char* const kLamps[] = {"ExtractorLamp", "VacuumLamp", "LinkLamp"};
    for (int k = 0; k < 3; ++k) {
        auto* lamp = new QLabel(this);
        lamp->setObjectName(QString::fromLatin1(kLamps[k]));
        lamp->setFixedSize(kLampSize, kLampSize);
        lamps_[kLamps[k]] = lamp;
        lamps->addWidget(lamp, 0, k, Qt::AlignHCenter);
    }
    lamps->addWidget(AddKey("ExtractorButton", "Extractor"), 1, 0);
    lamps->addWidget(AddKey("VacuumButton", "Vacuum"), 1, 1);
    lamps->addWidget(AddKey("MachineLinkButton", "Machine Link"), 1, 2);
    right->addLayout(lamps);

    auto* jog = new QGroupBox(QString::fromLatin1(fanuc::kJogGroupCaption), this);
    jog->setObjectName(QStringLiteral("JogGroup"));
    auto* jogRows = new QGridLayout(jog);
    // The group makes the items exclusive and gives each its index k as id, the same index that
    // SelectJogGroup gets and that ShowRecords looks up.
    auto* jogItems = new QButtonGroup(this);
    for (int k = 0; k < static_cast<int>(fanuc::kJogGroupItems.size()); ++k) {
        auto* item = new QRadioButton(QString::fromLatin1(fanuc::kJogGroupItems[k]).trimmed(), jog);
        item->setObjectName(QStringLiteral("JogGroup%1").arg(k));
        jogItems->addButton(item, k);
        jogItems_[k] = item;
        jogRows->addWidget(item, k / 3, k % 3);
    }
    // idClicked comes from a click and not from setChecked, so ShowRecords can mark the current
    // item without selecting the jog group all over again.
    connect(jogItems, &QButtonGroup::idClicked, this,
            [this](int k) { Press([this, k] { actions_.SelectJogGroup(services::Sender::LinkWindow, k); }); });
    jogIncValue_ = ShownField(this, "JogIncValue");
    // With three items to a row, row 2 stays free for the increment only while the group has six
    // items or fewer; a seventh, k = 6, would land in row 2, column 0 as well.
    jogRows->addWidget(jogIncValue_, 2, 0, 1, 3);
    right->addWidget(jog);

    auto* axes = new QGridLayout;
    // Axis 0 is X, 1 is Y and 2 is Z, and the last argument is the sign of the movement, so -Y is
    // axis 1 with -1. The keys are placed below as a cross, with Z in a column of its own.
    AddAxisKey("PlusY", "+Y", 1, +1);
    AddAxisKey("MinusX", "-X", 0, -1);
    AddAxisKey("PlusX", "+X", 0, +1);
    AddAxisKey("MinusY", "-Y", 1, -1);
    AddAxisKey("PlusZ", "+Z", 2, +1);
    AddAxisKey("MinusZ", "-Z", 2, -1);
    axes->addWidget(Key("PlusY"), 0, 1);
    axes->addWidget(Key("MinusX"), 1, 0);
    axes->addWidget(Key("PlusX"), 1, 2);
    axes->addWidget(Key("MinusY"), 2, 1);
    axes->addWidget(Key("PlusZ"), 0, 3);
    axes->addWidget(Key("MinusZ"), 2, 3);
    // Both rapid keys share the middle cell of the cross. ShowRecords shows one and hides the
    // other, so they must stay a pair there.
    axes->addWidget(AddKey("TrvrsOff", "Rapid"), 1, 1);
    axes->addWidget(AddKey("TrvrsOn", "RAPID"), 1, 1);
    axes->addWidget(AddKey("Z_AxisButton", "Z"), 1, 3);
    right->addLayout(axes);

    auto* cycle = new QGridLayout;
    cycle->addWidget(AddKey("CycleStart", "Cycle Start"), 0, 0);
    cycle->addWidget(AddKey("CancelCycle", "Cancel Cycle"), 0, 1);
    cycle->addWidget(AddKey("SpindleoN", "Spindle On"), 1, 0);
    cycle->addWidget(AddKey("SpindleOff", "Spindle Off"), 1, 1);
    cycle->addWidget(AddKey("ResetButton", "Reset"), 0, 2, 2, 1);
    right->addLayout(cycle);
    // The colour applies to the enabled state only, so that a key disabled by ShowRecords still
    // looks grey. Reset is not disabled there and needs no such condition.
    Key("CycleStart")->setStyleSheet(QStringLiteral("QPushButton:enabled { color: darkgreen; font-weight: bold; }"));
    Key("CancelCycle")->setStyleSheet(QStringLiteral("QPushButton:enabled { color: darkred; font-weight: bold; }"));
    Key("ResetButton")->setStyleSheet(QStringLiteral("QPushButton { color: darkred; font-weight: bold; }"));
    // Reset spans both rows of the cycle keys, hence 2 * 30 = 60 pixels. This must follow AddKey,
    // which sets the ordinary minimum size.
    Key("ResetButton")->setMinimumHeight(2 * kLinkKeyHeight);

    auto* readouts = new QGridLayout;
    feedLabel_ = new QLabel(this);
    feedLabel_->setObjectName(QStringLiteral("FeedLabel"));
    toolLabel_ = new QLabel(this);
    toolLabel_->setObjectName(QStringLiteral("ToolLabel"));
    speedLabel_ = new QLabel(this);
    speedLabel_->setObjectName(QStringLiteral("Speedlabel"));
    readouts->addWidget(new QLabel(QStringLiteral("Feed"), this), 0, 0);
    readouts->addWidget(feedLabel_, 0, 1);
    readouts->addWidget(new QLabel(QStringLiteral("Tool"), this), 1, 0);
    readouts->addWidget(toolLabel_, 1, 1);
    readouts->addWidget(new QLabel(QStringLiteral("Speed"), this), 2, 0);
    readouts->addWidget(speedLabel_, 2, 1);
    right->addLayout(readouts);

    auto* overrideLabel = new QLabel(QStringLiteral("Feed Override"), this);
    overrideLabel->setAlignment(Qt::AlignCenter);
    right->addWidget(overrideLabel);
    feedOverride_ = new QScrollBar(Qt::Horizontal, this);
    feedOverride_->setObjectName(QStringLiteral("FeedOverRide"));
    // Range and value are set before valueChanged is connected further down, so building the
    // window does not write 100 into the run's override. The range starts at 1, so the bar cannot
    // send 0.
    feedOverride_->setRange(1, 150);
    feedOverride_->setValue(100);
    right->addWidget(feedOverride_);
    columns->addLayout(right);

    connect(feedOverride_, &QScrollBar::valueChanged, this, [this](int value) {
        // The pendant's override is the one the run reads.
        records_.Controls.PendantFeedOverride = value;
    });
    // activated comes from the operator's choice alone, also when the same port is picked again.
    // The link counts ports from 1, so index 0 is passed on as 1.
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        Press([this, index] { link_.ComboBox1Change(index + 1); });
    });
    // textEdited reports typing but not setText, so text put in by ShowRecords is not sent back to
    // the record.
    connect(wait_, &QLineEdit::textEdited, this, [this](const QString& text) { link_.Records().Wait = text.toStdString(); });
    // These four keys go to the link itself. The jog, rapid, cycle and spindle keys go to the
    // machine actions instead, with Sender::LinkWindow to tell which window the press came from.
    connect(Key("MachineLinkButton"), &QPushButton::clicked, this, [this] { Press([this] { link_.MachineLinkButtonClick(); }); });
    connect(Key("ResetButton"), &QPushButton::clicked, this, [this] { Press([this] { link_.ResetButtonClick(); }); });
    connect(Key("ExtractorButton"), &QPushButton::clicked, this, [this] { Press([this] { link_.ExtractorButtonClick(); }); });
    connect(Key("VacuumButton"), &QPushButton::clicked, this, [this] { Press([this] { link_.VacuumButtonClick(); }); });
    connect(Key("TrvrsOff"), &QPushButton::clicked, this,
            [this] { Press([this] { actions_.TrvrsOffClick(services::Sender::LinkWindow); }); });
    connect(Key("TrvrsOn"), &QPushButton::clicked, this,
            [this] { Press([this] { actions_.TrvrsOnClick(services::Sender::LinkWindow); }); });
    connect(Key("Z_AxisButton"), &QPushButton::clicked, this, [this] {
        Press([this] {
            // The callback is tested at the press, not here, so the owner may set it after
            // construction; until then the key only refreshes the widgets.
            if (OnZAxisKey) OnZAxisKey();
        });
    });
    connect(Key("CycleStart"), &QPushButton::clicked, this,
            [this] { Press([this] { actions_.ProgramCycleStartClick(services::Sender::LinkWindow); }); });
    connect(Key("CancelCycle"), &QPushButton::clicked, this,
            [this] { Press([this] { actions_.CancelCycleClick(services::Sender::LinkWindow); }); });
    connect(Key("SpindleoN"), &QPushButton::clicked, this,
            [this] { Press([this] { actions_.SpindleOnClick(services::Sender::LinkWindow); }); });
    connect(Key("SpindleOff"), &QPushButton::clicked, this,
            [this] { Press([this] { actions_.SpindleOffClick(services::Sender::LinkWindow); }); });

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        if (OnHelp) OnHelp();
    });
    platform::RefreshWhileShown(this, kLinkFormRefreshMs, [this] { ShowRecords(); });
    // Starts without the extractor and vacuum parts; the owner calls ShowForm(true) when the
    // controller is a router's.
    ShowForm(false);
    ShowRecords();
    // Sized last, once the widgets hold their texts and the hidden keys no longer ask for room.
    adjustSize();
}

// The key comes back without a place; the caller puts it in a layout. The name serves as object
// name and as map key, so it must be unique: a second key of the same name would take the first
// one's entry.
QPushButton* TMachineLinkForm::AddKey(const char* name, const char* caption) {
    auto* key = new QPushButton(QString::fromLatin1(caption), this);
    key->setObjectName(QString::fromLatin1(name));
    key->setMinimumSize(kLinkKeyWidth, kLinkKeyHeight);
    // With auto-repeat a held key would send released and pressed over and over, and an axis key
    // would break its jog into pieces.
    key->setAutoRepeat(false);
    keys_[name] = key;
    return key;
}

// One stroke can call three actions in this order: press, release, click. Dragging the mouse off
// the key sends released without clicked, so a held jog has to end on the release and cannot wait
// for the click.
void TMachineLinkForm::AddAxisKey(const char* name, const char* caption, int axis, int direction) {
    QPushButton* key = AddKey(name, caption);
    connect(key, &QPushButton::pressed, this, [this, axis, direction] {
        Press([this, axis, direction] { actions_.AxisKeyPress(services::Sender::LinkWindow, axis, direction); });
    });
    connect(key, &QPushButton::released, this, [this, axis, direction] {
        Press([this, axis, direction] { actions_.AxisKeyRelease(services::Sender::LinkWindow, axis, direction); });
    });
    connect(key, &QPushButton::clicked, this, [this, axis, direction] {
        Press([this, axis, direction] { actions_.AxisKeyClick(services::Sender::LinkWindow, axis, direction); });
    });
}

// Gives nullptr for an unknown name, and names are case-sensitive: the spindle key is "SpindleoN".
// The callers in this class use the result without a test, so they may ask only for names passed
// to AddKey.
QPushButton* TMachineLinkForm::Key(const std::string& name) const {
    const auto it = keys_.find(name);
    return it == keys_.end() ? nullptr : it->second;
}

// The action has returned before the widgets are read again, so they show its result at once and
// not up to 200 ms later.
void TMachineLinkForm::Press(const std::function<void()>& action) {
    action();
    ShowRecords();
}

// Despite its name this does not open the window; it only shows or hides two keys and their lamps.
// The Machine Link key and its lamp are left as they are.
void TMachineLinkForm::ShowForm(bool router) {
    for (const char* name : {"ExtractorButton", "VacuumButton"}) Key(name)->setVisible(router);
    lamps_["ExtractorLamp"]->setVisible(router);
    lamps_["VacuumLamp"]->setVisible(router);
}

// Runs after every press and again on each refresh, so each step must bear being repeated: it may
// not call back into the link or the actions, nor disturb what the operator is reading or typing.
void TMachineLinkForm::ShowRecords() {
    const MorrelLinkRecords& r = link_.Records();
    SetFieldText(sendString_, r.SendString);
    SetFieldText(lastSent_, r.LastSent);
    SetFieldText(returnString_, r.ReturnString);
    // Left alone while the operator is in the field, so that a refresh cannot move the cursor in
    // the middle of typing.
    if (!wait_->hasFocus()) SetFieldText(wait_, r.Wait);
    SetFieldText(jogIncValue_, r.JogIncValue);
    {
        const QSignalBlocker quiet(combo_);
        // The box has two entries, so port 1 selects index 0 and any other number selects index 1.
        combo_->setCurrentIndex(r.ComNumber == 1 ? 0 : 1);
    }
    const bool ticks[] = {r.EmergencyStop, r.GuardOpen, r.HomeAxes, r.DatumOnX, r.DatumOnY, r.DatumOnZ};
    // Paired with ticks by position. Each name must be one the constructor added, because
    // operator[] on the map would insert a null pointer for a new one.
    const char* const names[] = {"EmergencyStop", "GuardOpen", "HomeAxes", "DatumOnX", "DatumOnY", "DatumOnZ"};
    for (int k = 0; k < 6; ++k) boxes_[names[k]]->setChecked(ticks[k]);
    const QString memo = QString::fromStdString(r.Memo[0]) + QLatin1Char('\n') + QString::fromStdString(r.Memo[1]);
    // setPlainText would throw away the selection and the scroll position, so the same text is not
    // set again.
    if (memo_->toPlainText() != memo) memo_->setPlainText(memo);
    const std::vector<std::string>& queue = link_.Queue();
    // Counts are compared first, so queue[k] stays within range in the loop, which stops at the
    // first different line. Any difference rebuilds the whole list; an unchanged queue keeps the
    // operator's selection and scroll position.
    bool same = comms_->count() == static_cast<int>(queue.size());
    for (int k = 0; same && k < comms_->count(); ++k) same = comms_->item(k)->text().toStdString() == queue[k];
    if (!same) {
        comms_->clear();
        for (const std::string& line : queue) comms_->addItem(QString::fromStdString(line));
    }
    SetLamp(lamps_["ExtractorLamp"], r.ExtractorLamp, "#ffd000");
    SetLamp(lamps_["VacuumLamp"], r.VacuumLamp, "#ffd000");
    SetLamp(lamps_["LinkLamp"], r.LinkLamp, "#00d000");

    // The rapid and jog-group state is read from the Fanuc0M panel's record, so this window
    // follows a change made there.
    const fanuc::PanelRecord& panel = actions_.Panels()[fanuc::Panel::Fanuc0M];
    Key("TrvrsOn")->setVisible(panel.TrvrsOnShown);
    Key("TrvrsOff")->setVisible(!panel.TrvrsOnShown);
    // An index without a button, such as -1, is passed over and the item checked before stays
    // checked.
    if (const auto item = jogItems_.find(panel.JogGroupIndex); item != jogItems_.end()) item->second->setChecked(true);
    const shared::RunPanelKeys& run = records_.Keys[shared::RunPanel::MachineLink];
    Key("CycleStart")->setEnabled(run.CycleStart);
    Key("CancelCycle")->setEnabled(run.CancelCycle);
    Key("SpindleoN")->setEnabled(records_.Spindle.Link.SpindleOn);
    Key("SpindleOff")->setEnabled(records_.Spindle.Link.SpindleOff);
}

// Gives nullptr for a readout this window does not carry, which lets Text and SetText accept any
// field.
QLabel* TMachineLinkForm::ReadoutLabel(motion::ReadoutField field) const {
    switch (field) {
        case motion::ReadoutField::FeedLabel: return feedLabel_;
        case motion::ReadoutField::ToolLabel: return toolLabel_;
        case motion::ReadoutField::Speedlabel: return speedLabel_;
        default: return nullptr;
    }
}

// Returns what the label shows. An empty string can mean an empty label or a field that this
// window does not have.
std::string TMachineLinkForm::Text(motion::ReadoutField field) const {
    const QLabel* label = ReadoutLabel(field);
    return label ? label->text().toStdString() : std::string();
}

// A field without a label is ignored. ShowRecords does not touch these labels, so a text stays
// until the next call for the same field.
void TMachineLinkForm::SetText(motion::ReadoutField field, const std::string& text) {
    if (QLabel* label = ReadoutLabel(field)) label->setText(QString::fromStdString(text));
}

}  // namespace trunovo::link
