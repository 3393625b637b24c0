/*
 * Stands in for the program's windows, so that a test can drive the session and then read what it
 * asked of them. Calls are kept as counts or as texts in the order they came. DncOpen also feeds
 * back: a test sets it, DncPortOpenOn reports it and CloseDncPort clears it again. OpenTravel
 * widens the limits, so that a move is refused for its travel only when a test goes past 1000 on
 * purpose.
 */
#pragma once
// The link window's logic on the link's records, with neighbours that
// record what it does to the program's windows.
#include <string>
#include <vector>

#include "link/mint_link_fixture.h"
#include "link/mint_link_session.h"

namespace trunovo::link {

class RecordingSessionNeighbours final : public MintLinkSessionNeighbours {
public:
    std::string BaseCaption() const override { return "Trunovo - Milling"; }
    void ShowLinkCaptions(const std::string& main, const std::string& m, const std::string& t) override {
        Captions.push_back(main + "|" + m + "|" + t);
    }
    bool DncPortOpenOn(int com) const override { return DncOpen && com == 1; }
    void CloseDncPort() override { DncOpen = false; }
    void NewBillet() override { ++NewBillets; }
    void SetAutoToolOffsets(bool on) override { AutoToolOffsets.push_back(on); }
    void ClearProgramRunning() override { ++RunCleared; }
    void LinkSwitchedOff() override { ++SwitchedOff; }
    // Resets, pauses and alarms share one list, so that a test can check their order against each
    // other, such as a reset before the alarm text.
    void MainReset() override { Events.push_back("reset"); }
    void MainPause() override { Events.push_back("pause"); }
    void ShowAlarm(const std::string& text) override { Events.push_back("alarm " + text); }
    void CloseAlarm() override { Events.push_back("close"); }
    void PlainMessage(const std::string& text) override { Plain.push_back(text); }
    void ShowCurrentLine(int line) override { Lines.push_back(line); }

    std::vector<std::string> Captions;
    bool DncOpen = false;
    int NewBillets = 0;
    std::vector<bool> AutoToolOffsets;
    int RunCleared = 0;
    int SwitchedOff = 0;
    std::vector<std::string> Events;
    std::vector<std::string> Plain;
    std::vector<int> Lines;
};

// Travel wide enough for every jog of the tests.
inline void OpenTravel(shared::MachineValues& values) {
    values.TravelLimits = {-1000, 1000, -1000, 1000, -1000, 1000};
}

}  // namespace trunovo::link
