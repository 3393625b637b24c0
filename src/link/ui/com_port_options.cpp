/*
 * Builds the controls of the port-options dialog once, then carries a settings record into them
 * and back out. Execute asks for the devices present, passes the settings to ShowSettings, runs
 * the modal loop and, on OK, collects the result with Settings. ShowSettings keeps the record in
 * shown_ and Settings starts from that copy, so showing comes before reading; the constructor does
 * it once with the default record. The combo boxes carry their numbers as item data, and that data
 * is read back, not the text.
 */
#include "link/ui/com_port_options.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPortInfo>
#include <QShortcut>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

#include "platform/serial_port.h"
#include "platform/ui/qt_message_boxes.h"

namespace trunovo::link {

namespace {

// The ports every machine may have; a port set beyond them is listed too.
constexpr int kListedComPorts = 16;
constexpr std::array kBaudRates = {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 57600, 115200};
constexpr std::array kDataBits = {5, 6, 7, 8};
// The position of a name is the number cast to SerialParity in Settings and used as the index in
// ShowSettings, so reordering this list would change the parity that gets stored.
constexpr std::array kParityNames = {"None", "Odd", "Even", "Mark", "Space"};

// The parent owns the group, as with the other helpers here, so callers keep plain pointers and
// delete nothing.
QGroupBox* Group(QWidget* parent, const char* name, const char* caption) {
    auto* group = new QGroupBox(QString::fromLatin1(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    return group;
}

// A combo box of numbers that also holds the value shown, so a value read
// from a file that the list lacks is kept rather than replaced.
void FillNumbers(QComboBox* box, std::vector<int> values, int current) {
    // A baud rate of 7200 is not in the fixed list, so it is appended and sorted in between 4800
    // and 9600.
    if (std::find(values.begin(), values.end(), current) == values.end()) {
        values.push_back(current);
        std::sort(values.begin(), values.end());
    }
    // The box is filled again each time settings are shown; without this the entries would pile
    // up.
    box->clear();
    for (int v : values) box->addItem(QString::number(v), v);
    // The search cannot miss, because the current value was added above if the list lacked it.
    box->setCurrentIndex(box->findData(current));
}

QCheckBox* CheckBox(QWidget* parent, const char* name, const char* caption) {
    auto* box = new QCheckBox(QString::fromLatin1(caption), parent);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

QSpinBox* CharacterBox(QWidget* parent, const char* name) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    // The full range of one byte; the value is converted to and from a char when the settings are
    // shown and read.
    box->setRange(0, 255);
    box->setToolTip(QStringLiteral("The character's code (17 is DC1, 19 is DC3)"));
    return box;
}

}  // namespace

// The full device path is taken rather than the bare port name, because FillComports looks for an
// exact match with the path from ComDevicePath.
std::vector<std::string> PresentSerialDevices() {
    std::vector<std::string> devices;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        devices.push_back(info.systemLocation().toStdString());
    return devices;
}

TComPortOptions::TComPortOptions(DeviceLister listDevices, QWidget* parent)
    : QDialog(parent), listDevices_(std::move(listDevices)) {
    setObjectName(QStringLiteral("TComPortOptions"));
    setWindowTitle(QStringLiteral("Serial Port Settings"));
    setModal(true);
    auto* grid = new QGridLayout(this);

    QGroupBox* port = Group(this, "Comports", "Port");
    comports_ = new QComboBox(port);
    comports_->setObjectName(QStringLiteral("ComportList"));
    (new QVBoxLayout(port))->addWidget(comports_);
    grid->addWidget(port, 0, 0, 1, 2);

    QGroupBox* bauds = Group(this, "Bauds", "Baud Rate");
    bauds_ = new QComboBox(bauds);
    bauds_->setObjectName(QStringLiteral("BaudList"));
    (new QVBoxLayout(bauds))->addWidget(bauds_);
    grid->addWidget(bauds, 1, 0);

    QGroupBox* dataBits = Group(this, "Databits", "Data Bits");
    dataBits_ = new QComboBox(dataBits);
    dataBits_->setObjectName(QStringLiteral("DataBitsList"));
    (new QVBoxLayout(dataBits))->addWidget(dataBits_);
    grid->addWidget(dataBits, 1, 1);

    // The parity buttons are the group's entries in order (0 none to 4
    // space), as the caption file names them.
    QGroupBox* parity = Group(this, "Paritys", "Parity");
    auto* parityColumn = new QVBoxLayout(parity);
    for (const char* name : kParityNames) {
        auto* button = new QRadioButton(QString::fromLatin1(name), parity);
        parityColumn->addWidget(button);
        parities_.push_back(button);
    }
    grid->addWidget(parity, 2, 0, 2, 1);

    // Radio buttons exclude each other only among those with the same parent, so this pair in its
    // own group box leaves the parity choice alone.
    QGroupBox* stop = Group(this, "Stopbits", "Stop Bits");
    auto* stopRow = new QHBoxLayout(stop);
    oneStop_ = new QRadioButton(QStringLiteral("1"), stop);
    oneStop_->setObjectName(QStringLiteral("OneStopBit"));
    twoStop_ = new QRadioButton(QStringLiteral("2"), stop);
    twoStop_->setObjectName(QStringLiteral("TwoStopBits"));
    stopRow->addWidget(oneStop_);
    stopRow->addWidget(twoStop_);
    grid->addWidget(stop, 2, 1);

    auto* lines = new QWidget(this);
    auto* lineRow = new QHBoxLayout(lines);
    lineRow->setContentsMargins(0, 0, 0, 0);
    dtr_ = CheckBox(lines, "DTR", "DTR");
    rts_ = CheckBox(lines, "RTS", "RTS");
    lineRow->addWidget(dtr_);
    lineRow->addWidget(rts_);
    grid->addWidget(lines, 3, 1);

    QGroupBox* flow = Group(this, "FlowControlBox", "Flow Control");
    auto* flowGrid = new QGridLayout(flow);
    softwareXmit_ = CheckBox(flow, "SoftwareXmit", "Xon/Xoff On Transmit");
    softwareRcv_ = CheckBox(flow, "SoftwareRcv", "Xon/Xoff On Receive");
    flowGrid->addWidget(softwareXmit_, 0, 0, 1, 2);
    flowGrid->addWidget(softwareRcv_, 1, 0, 1, 2);
    auto* xOnLabel = new QLabel(QStringLiteral("Xon Character"), flow);
    xOnLabel->setObjectName(QStringLiteral("Label1"));
    xOn_ = CharacterBox(flow, "XOnChar");
    xOnLabel->setBuddy(xOn_);
    auto* xOffLabel = new QLabel(QStringLiteral("Xoff Character"), flow);
    xOffLabel->setObjectName(QStringLiteral("Label2"));
    xOff_ = CharacterBox(flow, "XOffChar");
    xOffLabel->setBuddy(xOff_);
    flowGrid->addWidget(xOnLabel, 2, 0);
    flowGrid->addWidget(xOn_, 2, 1);
    flowGrid->addWidget(xOffLabel, 3, 0);
    flowGrid->addWidget(xOff_, 3, 1);
    grid->addWidget(flow, 4, 0, 1, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("OK"));
    ok->setDefault(true);
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("Cancel"));
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    grid->addLayout(buttons, 5, 0, 1, 2);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] {
        // Tested at the key press, so the handler may be set after construction, and F1 does
        // nothing while there is none.
        if (OnHelp) OnHelp();
    });
    // Fills the lists from the default record, so Settings has entries to read even before
    // Execute. The device list is still empty here, so no port is marked as found.
    ShowSettings(shown_);
}

void TComPortOptions::FillComports(int current) {
    comports_->clear();
    std::vector<int> numbers;
    for (int n = 1; n <= kListedComPorts; ++n) numbers.push_back(n);
    // A number outside 1 to 16 gets an entry of its own: 20 sorts to the end, 0 to the front.
    // Without it findData below would select nothing.
    if (current < 1 || current > kListedComPorts) {
        numbers.push_back(current);
        std::sort(numbers.begin(), numbers.end());
    }
    for (int n : numbers) {
        // The device each number stands for, as the port will open it.
        const std::string device = platform::ComDevicePath(n);
        QString text = QStringLiteral("COM %1   ").arg(n);
        if (device.empty()) {
            text += QStringLiteral("(no device)");
        } else {
            text += QString::fromStdString(device);
            if (std::find(present_.begin(), present_.end(), device) != present_.end())
                text += QStringLiteral("  (found)");
        }
        comports_->addItem(text, n);
    }
    comports_->setCurrentIndex(comports_->findData(current));
}

std::vector<int> TComPortOptions::ListedComNumbers() const {
    std::vector<int> numbers;
    // Read from the item data, since the text also holds the device path and the found mark.
    for (int i = 0; i < comports_->count(); ++i) numbers.push_back(comports_->itemData(i).toInt());
    return numbers;
}

void TComPortOptions::ShowSettings(const shared::SerialPortSettings& port) {
    // Kept first, as Settings copies this record and then overwrites what the controls hold.
    shown_ = port;
    FillComports(port.ComNumber);
    FillNumbers(bauds_, {kBaudRates.begin(), kBaudRates.end()}, port.Baud);
    FillNumbers(dataBits_, {kDataBits.begin(), kDataBits.end()}, port.DataBits);
    // The parity indexes the buttons directly, so it has to be within 0 to 4.
    parities_[static_cast<std::size_t>(port.Parity)]->setChecked(true);
    (port.StopBits == 2 ? twoStop_ : oneStop_)->setChecked(true);
    // The flow value is a set of bits, one per direction, so both boxes can be ticked from one
    // value.
    const int flow = static_cast<int>(port.Flow);
    softwareRcv_->setChecked((flow & static_cast<int>(shared::SoftwareFlow::Receive)) != 0);
    softwareXmit_->setChecked((flow & static_cast<int>(shared::SoftwareFlow::Transmit)) != 0);
    // Where char is signed, code 145 is held as -111, which the spin box would clamp to 0; going
    // through unsigned char gives 145 again.
    xOn_->setValue(static_cast<unsigned char>(port.XOnChar));
    xOff_->setValue(static_cast<unsigned char>(port.XOffChar));
    dtr_->setChecked(port.Dtr);
    rts_->setChecked(port.Rts);
}

shared::SerialPortSettings TComPortOptions::Settings() const {
    shared::SerialPortSettings s = shown_;
    s.ComNumber = comports_->currentData().toInt();
    s.Baud = bauds_->currentData().toInt();
    s.DataBits = dataBits_->currentData().toInt();
    for (std::size_t k = 0; k < parities_.size(); ++k)
        if (parities_[k]->isChecked()) s.Parity = static_cast<shared::SerialParity>(k);
    // A stop-bit count the buttons do not offer stays until one is pressed.
    if (twoStop_->isChecked())
        s.StopBits = 2;
    else if (shown_.StopBits == 2)
        s.StopBits = 1;
    // Built up from zero rather than from the copy, so clearing a box also clears its direction's
    // bit.
    int flow = 0;
    if (softwareRcv_->isChecked()) flow |= static_cast<int>(shared::SoftwareFlow::Receive);
    if (softwareXmit_->isChecked()) flow |= static_cast<int>(shared::SoftwareFlow::Transmit);
    s.Flow = static_cast<shared::SoftwareFlow>(flow);
    s.XOnChar = static_cast<char>(xOn_->value());
    s.XOffChar = static_cast<char>(xOff_->value());
    s.Dtr = dtr_->isChecked();
    s.Rts = rts_->isChecked();
    return s;
}

std::optional<shared::SerialPortSettings> TComPortOptions::Execute(const shared::SerialPortSettings& port) {
    // Asked before ShowSettings, which writes the found marks into the port list. With no lister
    // set, no port is marked.
    present_ = listDevices_ ? listDevices_() : std::vector<std::string>{};
    // Every control is set again from the caller's settings, so edits dropped by an earlier Cancel
    // do not come back.
    ShowSettings(port);
    // Blocks in the dialog's own event loop until it is closed; Escape counts as Cancel.
    if (exec() != QDialog::Accepted) return std::nullopt;
    // The dialog is hidden by now, but its controls still hold the choices.
    return Settings();
}

}  // namespace trunovo::link
