#pragma once
// The machine actions' calls on the machine link, as far as the program
// has the link: the spindle's M codes and speed, the feed-per-minute switch
// and the rates go to the Mint controller's comms bank. The moves, stops,
// references and the command list belong to the link window and its move
// driver; until they exist nothing moves and every axis counts as
// referenced. The actions only call while the link is up.
#include <string>

#include "link/mint_link.h"
#include "panels/fanuc/machine_link_calls.h"

namespace trunovo::app {

class MintLinkCalls final : public fanuc::LinkOff {
public:
    // The link, once the program has built it; nothing is sent before.
    void UseLink(link::MintLink* link) { link_ = link; }

    void SendMCode(const std::string& code) override {
        if (link_) link_->SendMCode(code);
    }
    void SendSpindleSpeed() override {
        if (link_) link_->SendSpindleSpeed();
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

private:
    link::MintLink* link_ = nullptr;
};

}  // namespace trunovo::app
