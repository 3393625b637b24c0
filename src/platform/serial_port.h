#pragma once
// Serial ports on QSerialPort. The link protocols talk through SerialLine,
// so their tests can record what they send without a device; the program
// gives them a SerialPort.
//
// A port is named by its COM number as the settings files keep it. COM n is
// the device /dev/ttyS(n-1) unless the environment variable TRUNOVO_COM<n>
// names another device (a USB adapter, or a pseudo-terminal when trying the
// program against a controller played by tools/link_peer).
//
// Everything runs on the GUI thread: received bytes are announced through
// OnDataAvailable from the event loop, and bytes handed to the port go out at
// once, without waiting for the event loop.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/serial_trace.h"
#include "platform/timer.h"
// A plain record of the ten values a settings file holds; the platform
// only reads it.
#include "platform/serial_port_settings.h"

class QSerialPort;

namespace trunovo::platform {

class SerialLine {
public:
    virtual ~SerialLine() = default;
    // Opens the port with the settings; false when it cannot, the port then
    // closed and ErrorText saying why.
    virtual bool Open(const shared::SerialPortSettings& settings) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // The device and the system's reason of the last failure.
    virtual const std::string& ErrorText() const = 0;
    // Hands the bytes over one by one and pushes them out at once; nothing
    // while the port is closed.
    virtual void PutBytes(std::string_view bytes) = 0;
    // Bytes received and not taken yet.
    virtual int InCount() const = 0;
    // Takes the next received byte (0 to 255); -1 when there is none.
    virtual int GetChar() = 0;
};

// The device of a COM number (see above); empty for a number below 1.
std::string ComDevicePath(int comNumber);

class SerialPort final : public SerialLine {
public:
    // Received bytes waiting to be taken; more stay with the system.
    static constexpr int kInputLimit = 3072;
    // The output buffer OutBuffFree counts against.
    static constexpr int kOutputSize = 4096;
    // The links' time-outs count in ticks of the old system clock.
    static constexpr int kTickMs = 55;

    // traceName and logName: the files the trace and the log are written to
    // ("APRO.TRC", "APRO.LOG").
    SerialPort(std::string traceName, std::string logName);
    ~SerialPort() override;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // A device for this port whatever its COM number (tests point it at a
    // pseudo-terminal); empty goes back to ComDevicePath.
    void SetDevicePath(std::string path) { devicePath_ = std::move(path); }
    // The device the settings' COM number names for this port.
    std::string DeviceFor(int comNumber) const;

    // Baud rate, stop bits and software flow control must be accepted.
    // Parity, data bits, DTR and RTS that the line refuses (a
    // pseudo-terminal refuses all four) are logged and the port stays open.
    bool Open(const shared::SerialPortSettings& settings) override;
    void Close() override;
    bool IsOpen() const override;
    const std::string& ErrorText() const override { return error_; }
    const shared::SerialPortSettings& Settings() const { return settings_; }

    void PutBytes(std::string_view bytes) override;
    int InCount() const override;
    int GetChar() override;
    // The next received byte without taking it; -1 when there is none.
    int PeekChar() const;
    // Bytes handed over and bytes taken since the port was made: a peer
    // knows from them how far the program has written and read.
    std::int64_t HandedCount() const { return handed_; }
    std::int64_t TakenCount() const { return taken_; }
    // Room left in the output buffer.
    int OutBuffFree() const;
    // Hands the line what it held back (the other end said XOFF and has
    // since said XON); nothing while the line still refuses.
    void Flush();

    // Received bytes are waiting; the count of them.
    std::function<void(int count)> OnDataAvailable;
    // The line failed while open (the other end closed it, the device
    // went away): the port is closed first, then this is called once with
    // the device and the reason.
    std::function<void(const std::string& message)> OnLineLost;

    // The trace and the log, written whole into the folder under the
    // port's file names; false when the file cannot be written.
    bool DumpTrace(const std::string& folder) const;
    bool DumpLog(const std::string& folder) const;
    const SerialTrace& Trace() const { return trace_; }

private:
    void ApplyLineSettings();
    // A setting the line may refuse: a refusal is logged, the port stays open.
    void Tolerate(bool applied, const char* what);
    void ApplySoftwareFlow();
    void LineFailed();
    void Log(const std::string& line);
    std::int64_t Now() const;

    std::string traceName_;
    std::string logName_;
    std::string devicePath_;
    std::string device_;
    std::string error_;
    shared::SerialPortSettings settings_;
    std::unique_ptr<QSerialPort> port_;
    SerialTrace trace_;
    // The failure of the line is being handled; further errors until the
    // close are the same failure.
    bool lost_ = false;
    std::int64_t handed_ = 0;
    std::int64_t taken_ = 0;
};

}  // namespace trunovo::platform
