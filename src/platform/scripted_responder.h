#pragma once
// MessageBoxes for tests and headless runs: records every text it is shown
// and answers from queues (Yes and the default text when a queue is empty).
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/message_boxes.h"

namespace trunovo::platform {

class ScriptedResponder final : public MessageBoxes {
public:
    struct Shown {
        enum class Kind { Inform, Question, Input, Alarm, Colour, ThreeWayQuestion } kind;
        std::string text;     // message, question, or input prompt
        std::string caption;  // input box caption
    };

    void Inform(const std::string& text) override;
    bool AskYesNo(const std::string& text) override;
    // Answers from its own queue, Yes when it is empty.
    Answer AskYesNoCancel(const std::string& text) override;
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& defaultText) override;
    // Recorded with the colour it opened on as its text; answers from its
    // queue, or the colour it opened on when the queue is empty.
    std::optional<int> ChooseColour(int initial) override;
    void ShowAlarm(const std::string& text) override;
    void CloseAlarm() override { alarmShown_ = false; }
    bool AlarmShown() const override { return alarmShown_; }

    void QueueYesNo(bool answer) { yesNo_.push_back(answer); }
    void QueueYesNoCancel(Answer answer) { yesNoCancel_.push_back(answer); }
    // std::nullopt answers "Cancel".
    void QueueText(std::optional<std::string> answer) { texts_.push_back(std::move(answer)); }
    // std::nullopt cancels the colour chooser.
    void QueueColour(std::optional<int> answer) { colours_.push_back(answer); }
    // Called while a box is "open", to observe the program's state then.
    void OnShow(std::function<void(const Shown&)> hook) { onShow_ = std::move(hook); }

    const std::vector<Shown>& History() const { return history_; }
    std::vector<std::string> Texts() const;
    void Clear() { history_.clear(); }

private:
    void Record(Shown shown);
    std::vector<Shown> history_;
    std::deque<bool> yesNo_;
    std::deque<Answer> yesNoCancel_;
    std::deque<std::optional<std::string>> texts_;
    std::deque<std::optional<int>> colours_;
    std::function<void(const Shown&)> onShow_;
    bool alarmShown_ = false;
};

}  // namespace trunovo::platform
