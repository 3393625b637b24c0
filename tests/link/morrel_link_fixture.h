#pragma once
// A text-command link on a recording line and a manual clock: time moves a
// millisecond at a time and the send timer ticks every 10 ms, as the
// program's timer would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "link/mint_link_fixture.h"
#include "link/morrel_link.h"

namespace trunovo::link {

class RecordingMorrelNeighbours final : public MorrelLinkNeighbours {
public:
    bool ProgramRunning() const override { return Running; }
    bool MachineModeIsHome() const override { return Home; }
    void ShowLinkWindow() override { ++WindowShown; }
    void MoveToolTo(float x, float y, float z) override { Moves.push_back({x, y, z}); }
    void Inform(const std::string& text) override { Boxes.push_back(text); }
    void LinkSwitched(bool on) override { Ticked = on; }
    void SelectAutoMode() override { ++AutoSelected; }
    bool WriteLinkFile(const std::string& com, const std::string& wait) override {
        Written.push_back(com + "|" + wait);
        return true;
    }

    bool Running = false;
    bool Home = false;
    int WindowShown = 0;
    std::vector<shared::Point3> Moves;
    std::vector<std::string> Boxes;
    bool Ticked = false;
    int AutoSelected = 0;
    std::vector<std::string> Written;
};

struct MorrelLinkFixture : ::testing::Test {
    MorrelLinkFixture() {
        Line.OnPut = [this] { PutTimes.push_back(Clock.MonotonicMs()); };
    }
    // Runs the program's time on: the send timer ticks every 10 ms.
    void RunFor(int ms) {
        for (int k = 0; k < ms; ++k) {
            Clock.Advance(1);
            if (Clock.MonotonicMs() % kMorrelTimerMs == 0) Link.MorrelTimer().Tick();
        }
    }
    // Runs until the line has seen the text, within a bound.
    bool RunUntilSent(const std::string& text, int boundMs = 5000) {
        for (int k = 0; k < boundMs; ++k) {
            if (Line.Sent.find(text) != std::string::npos) return true;
            RunFor(1);
        }
        return false;
    }
    // The controller echoes the command and answers, ended by DC1.
    void Answer(const std::string& bytes) {
        Line.Receive(bytes);
        Link.ApdComPort2TriggerAvail();
    }
    void SwitchOn() { ASSERT_TRUE(Link.SwitchLink(true)); }
    // The command lines the line has seen, CR ending each.
    std::vector<std::string> SentCommands() const {
        std::vector<std::string> lines;
        std::string line;
        for (const char c : Line.Sent) {
            if (c == '\r') {
                lines.push_back(line);
                line.clear();
            } else {
                line.push_back(c);
            }
        }
        return lines;
    }
    MorrelLinkRecords& R() { return Link.Records(); }

    RecordingLine Line;
    platform::ManualClock Clock;
    std::vector<std::int64_t> PutTimes;
    std::vector<std::string> Comms;
    shared::MessageTable Messages;
    shared::RecordingMessenger Messenger;
    RecordingMorrelNeighbours Neighbours;
    MorrelLink Link{{Line, Clock, Comms, Messages, Messenger, Neighbours}, platform::TimerMode::Manual};
};

}  // namespace trunovo::link
