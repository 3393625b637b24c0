#pragma once
// The machine actions' calls on the machine link: the spindle's M codes and
// speed, the feed-per-minute switch and the rates go to the Mint
// controller's comms bank; homing, the continuous jog's moves, the stop and
// the homed check go to the link window. The text-command link's jog-increment
// field and command list are reached through the hooks the program sets.
// The actions only call the Mint link while it is up.
#include <functional>
#include <string>

#include "link/mint_link.h"
#include "link/mint_link_session.h"
#include "panels/fanuc/machine/machine_link_calls.h"

namespace trunovo::app {

class MintLinkCalls final : public fanuc::MachineLinkCalls {
public:
    // The link, once the program has built it; nothing is sent before.
    void UseLink(link::MintLink* link, link::MintLinkSession* session) {
        link_ = link;
        session_ = session;
    }

    void SendAxisMove(int linkAxis, float target) override {
        if (session_) session_->SendAxisMove(linkAxis, target);
    }
    void StopClick() override {
        if (session_) session_->StopClick();
    }
    void HomeOnClick(int axis) override {
        if (!session_) return;
        if (axis == 0) session_->HomeOnXClick();
        if (axis == 1) session_->HomeOnYClick();
        if (axis == 2) session_->HomeOnZClick();
    }
    bool AllAxesHomed() override { return !session_ || session_->AllAxesHomed(); }

    void SendMCode(const std::string& code) override {
        if (link_) link_->SendMCode(code);
    }
    void SendSpindleSpeed() override {
        if (link_) link_->SendSpindleSpeed();
    }
    void SendControlMode(int mode) override {
        if (link_) link_->SendControlMode(mode);
    }
    void SendCssOff() override {
        if (link_) link_->SendCssOff();
    }
    void SendFeedPerMinute() override {
        if (link_) link_->SendFeedPerMinute();
    }
    void SendFastTraverseRate() override {
        if (link_) link_->SendFastTraverseRate();
    }
    void SendFeedRate() override {
        if (link_) link_->SendFeedRate();
    }
    void ShowJogIncValue(const std::string& text) override {
        if (OnShowJogIncValue) OnShowJogIncValue(text);
    }
    void ClearCommsArray() override {
        if (OnClearCommsArray) OnClearCommsArray();
    }
    // Nothing to set on purpose: the run reads the link's readiness from
    // the session itself (no command outstanding, ProgramSimulation's
    // LinkReady), not from a flag a reset could leave stale.
    void SetLinkReady() override {}
    void RunStart(const std::function<void()>& start) override {
        if (link_)
            link_->RunStart(start);
        else
            start();
    }

    // The text-command link's window and queue, once the program has them.
    std::function<void(const std::string& text)> OnShowJogIncValue;
    std::function<void()> OnClearCommsArray;

private:
    link::MintLink* link_ = nullptr;
    link::MintLinkSession* session_ = nullptr;
};

}  // namespace trunovo::app
