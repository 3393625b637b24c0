#pragma once
// The program's message boxes as every part reaches them: a box asked for
// while the machine link is in the middle of a frame exchange (a click or a
// timer handled inside a write frame's wait) opens once that exchange has
// ended, so that the link goes on polling while the box is open instead of
// being held by it. Questions, whose answer the caller needs at once, and
// the modeless alarm window go through as they are.
#include "link/frame_sender.h"
#include "platform/message_boxes.h"
#include "shared/messages/messenger.h"

namespace trunovo::app {

class LinkSafeBoxes final : public platform::MessageBoxes {
public:
    explicit LinkSafeBoxes(platform::MessageBoxes& boxes) : boxes_(boxes) {}

    // The boxes behind this one.
    platform::MessageBoxes& Inner() { return boxes_; }
    // The machine link's exchanges, once the link is built, and the box
    // that holds the run while it is open, for a box opened late.
    void UseLinkExchanges(link::FrameSender* sender, shared::Messenger* paused) {
        sender_ = sender;
        paused_ = paused;
    }

    void Inform(const std::string& text) override;
    bool AskYesNo(const std::string& text) override { return boxes_.AskYesNo(text); }
    platform::Answer AskYesNoCancel(const std::string& text) override { return boxes_.AskYesNoCancel(text); }
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override {
        return boxes_.AskText(caption, prompt, defaultText);
    }
    std::optional<int> ChooseColour(int initial) override { return boxes_.ChooseColour(initial); }
    void ShowAlarm(const std::string& text) override { boxes_.ShowAlarm(text); }
    void CloseAlarm() override { boxes_.CloseAlarm(); }
    bool AlarmShown() const override { return boxes_.AlarmShown(); }

private:
    platform::MessageBoxes& boxes_;
    link::FrameSender* sender_ = nullptr;
    shared::Messenger* paused_ = nullptr;
};

}  // namespace trunovo::app
