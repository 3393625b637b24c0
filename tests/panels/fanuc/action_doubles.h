/*
 * Stands in for the machine link and the surroundings so that a test can run machine actions and
 * then check what they called and with which values. Both doubles inherit a log that grows by one
 * line per noted call, in call order, with numbers written as fixed text. Answers go the other
 * way: a test sets the public fields before the action, and the overrides return them. The two
 * doubles keep separate logs, so the order between a link call and a surroundings call can't be
 * read from them. Some overrides fill a field or run a callback and leave no line.
 */
#pragma once
// Recording doubles of what the machine actions call outside the run
// controls: the machine link and the surroundings (views, lessons, billet,
// panel copy, boxes, the records a new run starts afresh). Each call is
// noted as one line ("SendMCode 03", "ShowPositionXYZ 1.000 2.000 3.000").
#include <optional>
#include <string>
#include <vector>

#include "panels/fanuc/machine/action_surroundings.h"
#include "panels/fanuc/machine/machine_link_calls.h"
#include "shared/text/number_text.h"

namespace trunovo::testing {}

namespace trunovo::fanuc::testing {

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

// Uses a default NumberStyle, so the logged text doesn't depend on number settings a test has
// changed elsewhere.
inline std::string FixedText(float value) { return shared::NumberStyle{}.Fixed(value); }
inline std::string PointText(const shared::Point3& p) {
    return FixedText(p.X) + " " + FixedText(p.Y) + " " + FixedText(p.Z);
}

// Calls is public, so a test can compare the whole sequence, or clear it between two steps; only
// the doubles themselves can add lines through Note.
class CallLog {
public:
    std::vector<std::string> Calls;
    // Matches a whole line, arguments included: "SendMCode 03" is found, "SendMCode" alone is not.
    bool Has(const std::string& call) const {
        for (const std::string& c : Calls)
            if (c == call) return true;
        return false;
    }

protected:
    void Note(std::string call) { Calls.push_back(std::move(call)); }
};

class RecordingLink final : public MachineLinkCalls, public CallLog {
public:
    bool Homed = true;

    void SendAxisMove(int linkAxis, float target) override {
        Note("SendAxisMove " + std::to_string(linkAxis) + " " + FixedText(target));
    }
    void StopClick() override { Note("StopClick"); }
    void HomeOnClick(int axis) override { Note("HomeOnClick " + std::to_string(axis)); }
    // The query is logged too, so an exact comparison of Calls has to include it.
    bool AllAxesHomed() override {
        Note("AllAxesHomed");
        return Homed;
    }
    void SendMCode(const std::string& code) override { Note("SendMCode " + code); }
    void SendSpindleSpeed() override { Note("SendSpindleSpeed"); }
    void SendControlMode(int mode) override { Note("SendControlMode " + std::to_string(mode)); }
    void SendCssOff() override { Note("SendCssOff"); }
    void SendFeedPerMinute() override { Note("SendFeedPerMinute"); }
    void SendFastTraverseRate() override { Note("SendFastTraverseRate"); }
    void SendFeedRate() override { Note("SendFeedRate"); }
    // The logged word is JogIncValue, without the Show of the method's name.
    void ShowJogIncValue(const std::string& text) override { Note("JogIncValue " + text); }
    void ClearCommsArray() override { Note("ClearCommsArray"); }
    void SetLinkReady() override { Note("SetLinkReady"); }
    // Runs start before returning and notes nothing, so the log holds only what start itself
    // calls. An empty function would throw std::bad_function_call.
    void RunStart(const std::function<void()>& start) override { start(); }
};

class RecordingSurroundings final : public ActionSurroundings, public CallLog {
public:
    bool Inspection = false;
    // The answers of the input box, taken in turn; nothing once spent.
    std::vector<std::optional<std::string>> Answers;
    std::vector<std::string> PlainMessages;
    // The values the reset hooks were given.
    float ChordTolerance = -1;
    // Starts at 0, so a hook call that passes 0 can't be told from no call; the same goes for
    // false in AbsoluteDisplay.
    float LastEmittedZ = 0;
    bool AbsoluteDisplay = false;

    void LeaveToolPathView() override { Note("LeaveToolPathView"); }
    void MarkGraphicsChanged() override { Note("MarkGraphicsChanged"); }
    void ShowPositionXYZ(const shared::Point3& p) override {
        Note("ShowPositionXYZ " + PointText(p));
    }
    // Y is left out of the line, so a wrong Y passed here goes unnoticed by a test.
    void ShowPositionXZ(const shared::Point3& p) override {
        Note("ShowPositionXZ " + FixedText(p.X) + " " + FixedText(p.Z));
    }
    void SetAbsolutePositionDisplay(bool absolute) override { AbsoluteDisplay = absolute; }
    void PrepareExampleRun() override { Note("PrepareExampleRun"); }
    bool InspectionModeOn() const override { return Inspection; }
    void ReadBilletFromProgram() override { Note("ReadBilletFromProgram"); }
    void NewBillet1Click() override { Note("NewBillet1Click"); }
    void CopyPanelProgramToEditor(shared::RunPanel panel) override {
        Note(std::string("CopyPanelProgramToEditor ") + shared::RunPanelName(panel));
    }
    void TakeHeidenhainEnteredBlock() override { Note("TakeHeidenhainEnteredBlock"); }
    void CopyHeidenhainProgramToEditor() override { Note("CopyHeidenhainProgramToEditor"); }
    // Kept apart from Calls: Has never finds a message, and its order among the noted calls is
    // lost.
    void ShowPlainMessage(const std::string& text) override { PlainMessages.push_back(text); }
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt) override {
        Note("AskText " + caption + " / " + prompt);
        // The question is already noted here, so it shows in the log even when there is no answer.
        // With Answers {"5", nullopt, "7"} the calls return "5", nothing, "7", then nothing from
        // there on.
        if (Answers.empty()) return std::nullopt;
        std::optional<std::string> answer = Answers.front();
        Answers.erase(Answers.begin());
        return answer;
    }
    void SetPostProcessorLastPoint(const shared::Point3& p) override {
        Note("SetPostProcessorLastPoint " + PointText(p));
    }
    void ResetPartOff() override { Note("ResetPartOff"); }
    void SetArcChordTolerance(float tolerance) override { ChordTolerance = tolerance; }
    void SetLastEmittedLinearZ(float z) override { LastEmittedZ = z; }
    void ClearLinkArcPending() override { Note("ClearLinkArcPending"); }
};

}  // namespace trunovo::fanuc::testing
