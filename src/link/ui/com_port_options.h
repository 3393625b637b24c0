#pragma once
// The port-options dialog "Serial Port Settings" (TComPortOptions): the COM
// port with the device it stands for, baud rate, parity, data and stop
// bits, software flow control in either direction with its XOn and XOff
// characters, DTR and RTS. It edits a copy of a port's settings: OK gives
// the copy back, Cancel gives nothing. Its captions are the caption file's
// ("COM PORT MENU"); F1 opens its help page.
#include <QDialog>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "link/port_settings_commands.h"

class QCheckBox;
class QComboBox;
class QRadioButton;
class QSpinBox;

namespace trunovo::link {

// The serial devices the system reports, by path (QSerialPortInfo).
std::vector<std::string> PresentSerialDevices();

class TComPortOptions final : public QDialog, public PortOptionsDialog {
public:
    using DeviceLister = std::function<std::vector<std::string>()>;
    // listDevices: the devices present, marked as found in the port list;
    // asked each time the dialog is shown, as adapters come and go.
    explicit TComPortOptions(DeviceLister listDevices, QWidget* parent = nullptr);

    // Shows the dialog modally on a copy of the settings.
    std::optional<shared::SerialPortSettings> Execute(const shared::SerialPortSettings& port) override;

    // The controls show the settings; and the settings the controls show,
    // with what the controls cannot show (none here beyond the list) kept
    // from the settings last shown.
    void ShowSettings(const shared::SerialPortSettings& port);
    shared::SerialPortSettings Settings() const;

    // The COM numbers the port list offers, in its order.
    std::vector<int> ListedComNumbers() const;

    std::function<void()> OnHelp;

private:
    void FillComports(int current);

    DeviceLister listDevices_;
    std::vector<std::string> present_;
    shared::SerialPortSettings shown_;
    QComboBox* comports_ = nullptr;
    QComboBox* bauds_ = nullptr;
    std::vector<QRadioButton*> parities_;
    QComboBox* dataBits_ = nullptr;
    QRadioButton* oneStop_ = nullptr;
    QRadioButton* twoStop_ = nullptr;
    QCheckBox* softwareXmit_ = nullptr;
    QCheckBox* softwareRcv_ = nullptr;
    QSpinBox* xOn_ = nullptr;
    QSpinBox* xOff_ = nullptr;
    QCheckBox* dtr_ = nullptr;
    QCheckBox* rts_ = nullptr;
};

}  // namespace trunovo::link
