#pragma once
// A Mint link on records, with a line that records what is sent and plays
// back what the controller answers, a clock that moves only when the link
// waits, and neighbours that record what the link draws and shows.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "link/mint_frames.h"
#include "link/mint_link.h"
#include "support/mint_frame_reader.h"

namespace trunovo::link {

class RecordingLine final : public platform::SerialLine {
public:
    bool Open(const shared::SerialPortSettings& settings) override {
        Opened = settings;
        open_ = OpenSucceeds;
        return open_;
    }
    void Close() override { open_ = false; }
    bool IsOpen() const override { return open_; }
    const std::string& ErrorText() const override { return Error; }
    void PutBytes(std::string_view bytes) override {
        if (!open_) return;
        if (OnPut) OnPut();
        Sent.append(bytes);
    }
    int InCount() const override { return static_cast<int>(Incoming.size()); }
    int GetChar() override {
        if (Incoming.empty()) return -1;
        const int b = static_cast<unsigned char>(Incoming.front());
        Incoming.pop_front();
        return b;
    }
    void Receive(std::string_view bytes) { Incoming.insert(Incoming.end(), bytes.begin(), bytes.end()); }

    bool OpenSucceeds = true;
    std::string Error = "/dev/ttyS0: No such file or directory";
    shared::SerialPortSettings Opened;
    std::string Sent;
    std::function<void()> OnPut;
    std::deque<char> Incoming;

private:
    bool open_ = true;
};

// Counts the run timers' stops and starts, and where they fell among the
// bytes sent.
class RecordingRunTimers final : public shared::RunTimerControl {
public:
    explicit RecordingRunTimers(const RecordingLine* line = nullptr) : line_(line) {}
    void StopRunTimers() override { Calls.push_back("stop@" + Sent()); }
    void StartRunTimers() override { Calls.push_back("start@" + Sent()); }
    std::vector<std::string> Calls;

private:
    std::string Sent() const { return line_ ? std::to_string(line_->Sent.size()) : std::string(); }
    const RecordingLine* line_;
};

// Time moves by what the link waits; a hook runs in each wait, as the event
// loop would run timers there, and with RunEvents the event loop runs too.
class WaitingClock final : public platform::Clock {
public:
    std::int64_t MonotonicMs() const override { return ms_; }
    platform::TimeOfDay Now() const override { return {}; }
    void Wait(int ms) override {
        ms_ += ms;
        Waits.push_back(ms);
        if (OnWait) OnWait();
        if (RunEvents) QCoreApplication::processEvents();
    }
    void WaitFor(int ms, const std::function<bool()>& /*done*/) override { Wait(ms); }
    bool RunEvents = false;
    void Advance(int ms) { ms_ += ms; }
    std::vector<int> Waits;
    std::function<void()> OnWait;

private:
    std::int64_t ms_ = 0;
};

class RecordingNeighbours final : public MintLinkNeighbours {
public:
    void ShowFeedRate(float feed) override { Feeds.push_back(feed); }
    void ShowSpindleSpeed(int speed) override { Speeds.push_back(speed); }
    void ShowNewMove328(const shared::Point3& p) override { MillMoves.push_back(p); }
    void ShowNewMoveTurn(const shared::Point3& p) override { TurnMoves.push_back(p); }
    void RedrawTurningView() override { ++TurningRedraws; }
    void MarkGraphicsChanged() override { ++GraphicsChanges; }
    bool PartOffPending() const override { return PartOff; }
    std::string ShownXText() const override { return XText; }
    bool MouseHeldOnGraphics() const override { return MouseHeld; }

    std::vector<float> Feeds;
    std::vector<int> Speeds;
    std::vector<shared::Point3> MillMoves;
    std::vector<shared::Point3> TurnMoves;
    int TurningRedraws = 0;
    int GraphicsChanges = 0;
    bool PartOff = false;
    std::string XText = "0.000";
    bool MouseHeld = false;
};

// The records around the link, whatever its line.
struct LinkSurroundings {
    LinkSurroundings() { Host.Switches().MachineLink = true; }

    MintLinkParts PartsWith(platform::SerialLine& line, platform::Clock& clock, shared::RunTimerControl& timers) {
        return {{PortSettings, timers, State, Host, Numbers, Buffer, Alarms, AxisDigit, App, Controls, Jog, Messages,
                 Messenger},
                line,
                clock,
                Neighbours};
    }
    void MakeLathe() {
        Config.TurningMode = 1;
        AxisDigit = 3;
    }
    shared::MachineSettings& Settings() { return Machine.Settings; }
    std::string Text(int number) const { return Messages.Text(number); }

    shared::SerialPortSettings PortSettings = shared::MintPortAtStart();
    shared::ControlSelection Control;
    shared::ConfigurationState Config;
    shared::MachineTypeState Machine;
    interpreter::RecordInterpreterHost Host{Control, Config, Machine};
    interpreter::InterpreterState State;
    shared::NumberStyle Numbers;
    shared::LinkBufferSize Buffer;
    shared::LinkAlarmFlags Alarms;
    int AxisDigit = 6;
    static services::SimulationControls FullOverride() {
        services::SimulationControls controls;
        controls.PendantFeedOverride = 100;
        return controls;
    }
    services::AppState App;
    // The rates are worked out at full override unless a test moves it
    // (the pendant itself starts at 75).
    services::SimulationControls Controls = FullOverride();
    shared::JogRequest Jog;
    shared::MessageTable Messages;
    shared::RecordingMessenger Messenger;
    RecordingNeighbours Neighbours;
};

struct MintLinkFixture : ::testing::Test, LinkSurroundings {
    // What reached the line, frame by frame.
    std::vector<std::string> Frames() const { return testing::DescribeMintFrames(Line.Sent); }
    std::vector<std::string> TakeFrames() {
        auto frames = Frames();
        Line.Sent.clear();
        Timers.Calls.clear();
        return frames;
    }
    // The controller answers; the port announces it.
    void Answer(std::string_view bytes) {
        Line.Receive(bytes);
        Link.ApdComPort1TriggerAvail(Line.InCount());
    }

    RecordingLine Line;
    WaitingClock Clock;
    RecordingRunTimers Timers{&Line};
    MintLink Link{PartsWith(Line, Clock, Timers), platform::TimerMode::Manual};
};

inline constexpr char kEtxText[] = "\x03";

}  // namespace trunovo::link
