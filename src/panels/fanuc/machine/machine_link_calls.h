#pragma once
// What the machine actions ask of the machine link while it drives a real
// machine: axis moves, stops and references, the spindle's M codes and
// speed, the controller's mode, the rates, and the link's own records that
// a cycle start resets.
// The program implements it on the Mint controller's link (MintLinkCalls),
// and tests record the calls.
#include <functional>
#include <string>

namespace trunovo::fanuc {

class MachineLinkCalls {
public:
    virtual ~MachineLinkCalls() = default;

    // An absolute move of one link axis (0 X, 1 Y, 2 Z; a lathe's Z is 1)
    // to a target in machine units.
    virtual void SendAxisMove(int linkAxis, float target) = 0;
    // The controller stops every axis.
    virtual void StopClick() = 0;
    // The reference run of one axis (0 X, 1 Y, 2 Z).
    virtual void HomeOnClick(int axis) = 0;
    // Shows its own message and gives false while an axis is not referenced.
    virtual bool AllAxesHomed() = 0;
    // A two-digit M code ("03", "04", "05").
    virtual void SendMCode(const std::string& code) = 0;
    virtual void SendSpindleSpeed() = 0;
    // The controller's mode: 0 home, 1 jog, 2 auto.
    virtual void SendControlMode(int mode) = 0;
    virtual void SendCssOff() = 0;
    virtual void SendFeedPerMinute() = 0;
    virtual void SendFastTraverseRate() = 0;
    virtual void SendFeedRate() = 0;
    // The link window's jog-increment field.
    virtual void ShowJogIncValue(const std::string& text) = 0;
    // The outgoing command list emptied.
    virtual void ClearCommsArray() = 0;
    // The controller counts as ready for the next M code.
    virtual void SetLinkReady() = 0;
    // A Cycle Start with the writes it makes to the controller: a stop
    // asked for in one of their waits cancels the rest of it.
    virtual void RunStart(const std::function<void()>& start) = 0;
};

}  // namespace trunovo::fanuc
