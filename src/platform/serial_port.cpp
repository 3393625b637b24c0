#include "platform/serial_port.h"

#include <termios.h>

#include <QSerialPort>
#include <QTimer>
#include <cstdlib>

#include "platform/clock.h"
#include "platform/paths.h"
#include "platform/text_file.h"

namespace trunovo::platform {

namespace {

QSerialPort::Parity QtParity(shared::SerialParity parity) {
    switch (parity) {
        case shared::SerialParity::Odd: return QSerialPort::OddParity;
        case shared::SerialParity::Even: return QSerialPort::EvenParity;
        case shared::SerialParity::Mark: return QSerialPort::MarkParity;
        case shared::SerialParity::Space: return QSerialPort::SpaceParity;
        case shared::SerialParity::None: break;
    }
    return QSerialPort::NoParity;
}

const char* ParityLetter(shared::SerialParity parity) {
    static const char* const kLetters[] = {"N", "O", "E", "M", "S"};
    const int k = static_cast<int>(parity);
    return k >= 0 && k < 5 ? kLetters[k] : "?";
}

std::string LineSummary(const shared::SerialPortSettings& s) {
    return std::to_string(s.Baud) + " " + ParityLetter(s.Parity) + std::to_string(s.DataBits) +
           std::to_string(s.StopBits) + " flow " + std::to_string(static_cast<int>(s.Flow)) + " DTR " +
           (s.Dtr ? "on" : "off") + " RTS " + (s.Rts ? "on" : "off");
}

}  // namespace

std::string ComDevicePath(int comNumber) {
    if (comNumber < 1) return {};
    const std::string variable = "TRUNOVO_COM" + std::to_string(comNumber);
    if (const char* device = std::getenv(variable.c_str()); device && *device) return device;
    return "/dev/ttyS" + std::to_string(comNumber - 1);
}

SerialPort::SerialPort(std::string traceName, std::string logName)
    : traceName_(std::move(traceName)),
      logName_(std::move(logName)),
      port_(std::make_unique<QSerialPort>()) {
    // Queued: Qt emits no second readyRead while a handler of the first
    // runs, so a box or a wait opened by the handler (a reply that ends a
    // run) would leave every later reply unread until it closed. Taken on
    // the next turn of the event loop, the handler runs outside the signal.
    QObject::connect(
        port_.get(), &QSerialPort::readyRead, port_.get(),
        [this] {
            if (OnDataAvailable) OnDataAvailable(InCount());
        },
        Qt::QueuedConnection);
    QObject::connect(port_.get(), &QSerialPort::errorOccurred, [this](QSerialPort::SerialPortError e) {
        const bool lineFault =
            e == QSerialPort::ResourceError || e == QSerialPort::ReadError || e == QSerialPort::WriteError;
        if (!lineFault || lost_ || !port_->isOpen()) return;
        // A hung-up line keeps reporting until the port is closed, and
        // closing it from inside QSerialPort's own read would pull its
        // buffer away under it: the close waits for the next turn of the
        // event loop.
        lost_ = true;
        error_ = device_ + ": " + port_->errorString().toStdString();
        Log("line lost: " + error_);
        QTimer::singleShot(0, port_.get(), [this] { LineFailed(); });
    });
}

SerialPort::~SerialPort() {
    OnDataAvailable = nullptr;
    OnLineLost = nullptr;
    if (port_->isOpen()) port_->close();
}

std::string SerialPort::DeviceFor(int comNumber) const {
    return devicePath_.empty() ? ComDevicePath(comNumber) : devicePath_;
}

bool SerialPort::Open(const shared::SerialPortSettings& settings) {
    Close();
    settings_ = settings;
    device_ = DeviceFor(settings.ComNumber);
    error_.clear();
    if (device_.empty()) {
        error_ = "COM " + std::to_string(settings.ComNumber) + ": no such port";
        Log("open refused: " + error_);
        return false;
    }
    port_->setPortName(PathToQt(device_));
    port_->setReadBufferSize(kInputLimit);
    if (!port_->open(QIODevice::ReadWrite)) {
        error_ = device_ + ": " + port_->errorString().toStdString();
        port_->clearError();
        Log("open failed: " + error_);
        return false;
    }
    lost_ = false;
    ApplyLineSettings();
    if (!error_.empty()) {
        Log("open failed: " + error_);
        port_->close();
        port_->clearError();
        return false;
    }
    Log("opened " + device_ + " " + LineSummary(settings_));
    return true;
}

void SerialPort::ApplyLineSettings() {
    const auto require = [this](bool applied, const char* what) {
        if (applied || !error_.empty()) return;
        error_ = device_ + ": " + what + ": " + port_->errorString().toStdString();
    };
    require(port_->setBaudRate(settings_.Baud), "baud rate");
    int bits = settings_.DataBits;
    if (bits < 5 || bits > 8) {
        Log("data bits " + std::to_string(bits) + " not possible, 8 used");
        bits = 8;
    }
    Tolerate(port_->setDataBits(static_cast<QSerialPort::DataBits>(bits)), "data bits");
    Tolerate(port_->setParity(QtParity(settings_.Parity)), "parity");
    require(port_->setStopBits(settings_.StopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop), "stop bits");
    // Qt knows software flow only in both directions and with the default
    // characters; the line discipline is set directly below.
    require(port_->setFlowControl(QSerialPort::NoFlowControl), "flow control");
    if (error_.empty()) ApplySoftwareFlow();
    Tolerate(port_->setDataTerminalReady(settings_.Dtr), "DTR");
    Tolerate(port_->setRequestToSend(settings_.Rts), "RTS");
}

void SerialPort::Tolerate(bool applied, const char* what) {
    if (applied) return;
    if (port_->error() == QSerialPort::UnsupportedOperationError) {
        // Pseudo-terminals and some adapters take no parity, fixed 8 data
        // bits and no modem lines; the bytes still pass.
        Log(std::string("warning: the line refused ") + what + ": " + port_->errorString().toStdString());
        port_->clearError();
        return;
    }
    if (error_.empty()) error_ = device_ + ": " + what + ": " + port_->errorString().toStdString();
}

void SerialPort::ApplySoftwareFlow() {
    const int fd = static_cast<int>(port_->handle());
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        error_ = device_ + ": software flow control: " + port_->errorString().toStdString();
        return;
    }
    const int flow = static_cast<int>(settings_.Flow);
    tio.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | IXANY);
    if (flow & static_cast<int>(shared::SoftwareFlow::Receive)) tio.c_iflag |= IXOFF;
    if (flow & static_cast<int>(shared::SoftwareFlow::Transmit)) tio.c_iflag |= IXON;
    tio.c_cc[VSTOP] = static_cast<cc_t>(settings_.XOffChar);
    tio.c_cc[VSTART] = static_cast<cc_t>(settings_.XOnChar);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) error_ = device_ + ": software flow control refused";
}

void SerialPort::Close() {
    if (!port_->isOpen()) return;
    // Errors while closing a line that is already gone are not news.
    lost_ = true;
    port_->close();
    if (port_->error() != QSerialPort::NoError)
        Log("close: " + device_ + ": " + port_->errorString().toStdString());
    port_->clearError();
    Log("closed " + device_);
}

bool SerialPort::IsOpen() const { return port_->isOpen(); }

void SerialPort::LineFailed() {
    if (!port_->isOpen()) return;
    const std::string message = error_;
    Close();
    if (OnLineLost) OnLineLost(message);
}

void SerialPort::PutBytes(std::string_view bytes) {
    if (!IsOpen() || bytes.empty()) return;
    trace_.Record(SerialTrace::Direction::Out, bytes, Now());
    handed_ += static_cast<std::int64_t>(bytes.size());
    port_->write(bytes.data(), static_cast<qint64>(bytes.size()));
    // QSerialPort only writes when the event loop runs; the protocols
    // count on their bytes being on the line when this returns.
    port_->flush();
}

int SerialPort::InCount() const { return IsOpen() ? static_cast<int>(port_->bytesAvailable()) : 0; }

int SerialPort::GetChar() {
    char c = 0;
    if (!IsOpen() || !port_->getChar(&c)) return -1;
    ++taken_;
    trace_.Record(SerialTrace::Direction::In, std::string_view(&c, 1), Now());
    return static_cast<unsigned char>(c);
}

int SerialPort::PeekChar() const {
    char c = 0;
    if (!IsOpen() || port_->peek(&c, 1) != 1) return -1;
    return static_cast<unsigned char>(c);
}

int SerialPort::OutBuffFree() const {
    const qint64 pending = IsOpen() ? port_->bytesToWrite() : 0;
    return pending >= kOutputSize ? 0 : kOutputSize - static_cast<int>(pending);
}

void SerialPort::Flush() {
    if (IsOpen()) port_->flush();
}

bool SerialPort::DumpTrace(const std::string& folder) const {
    return WriteTextLines(RealPath(JoinPath(folder, traceName_)), trace_.TraceLines());
}

bool SerialPort::DumpLog(const std::string& folder) const {
    return WriteTextLines(RealPath(JoinPath(folder, logName_)), trace_.LogLines());
}

void SerialPort::Log(const std::string& line) { trace_.Log(line, Now()); }

std::int64_t SerialPort::Now() const { return SystemClock().MonotonicMs(); }

}  // namespace trunovo::platform
