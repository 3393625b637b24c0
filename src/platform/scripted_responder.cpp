/*
 * Stands in for real boxes: each request is recorded first, then answered from the front of the
 * queue for its kind. Recording also runs the hook, so the hook acts before the answer is chosen
 * and can still queue one for the box being shown.
 */
#include "platform/scripted_responder.h"

namespace trunovo::platform {

void ScriptedResponder::Record(Shown shown) {
    history_.push_back(shown);
    // The hook gets a reference into history_, which is good only until the history grows or is
    // cleared.
    if (onShow_) onShow_(history_.back());
}

void ScriptedResponder::Inform(const std::string& text) { Record({Shown::Kind::Inform, text, {}}); }

bool ScriptedResponder::AskYesNo(const std::string& text) {
    Record({Shown::Kind::Question, text, {}});
    if (yesNo_.empty()) return true;
    const bool answer = yesNo_.front();
    yesNo_.pop_front();
    return answer;
}

Answer ScriptedResponder::AskYesNoCancel(const std::string& text) {
    Record({Shown::Kind::ThreeWayQuestion, text, {}});
    if (yesNoCancel_.empty()) return Answer::Yes;
    const Answer answer = yesNoCancel_.front();
    yesNoCancel_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedResponder::AskText(const std::string& caption, const std::string& prompt,
                                                      const std::string& defaultText) {
    Record({Shown::Kind::Input, prompt, caption});
    // An empty queue accepts the default, while a queued std::nullopt is a real entry and comes
    // back as a cancel.
    if (texts_.empty()) return defaultText;
    auto answer = texts_.front();
    texts_.pop_front();
    return answer;
}

std::optional<int> ScriptedResponder::ChooseColour(int initial) {
    Record({Shown::Kind::Colour, std::to_string(initial), {}});
    if (colours_.empty()) return initial;
    const auto answer = colours_.front();
    colours_.pop_front();
    return answer;
}

void ScriptedResponder::ShowAlarm(const std::string& text) {
    // Set before recording, so that a hook asking AlarmShown() already sees the alarm up.
    alarmShown_ = true;
    Record({Shown::Kind::Alarm, text, {}});
}

std::vector<std::string> ScriptedResponder::Texts() const {
    std::vector<std::string> out;
    out.reserve(history_.size());
    for (const auto& s : history_) out.push_back(s.text);
    return out;
}

}  // namespace trunovo::platform
