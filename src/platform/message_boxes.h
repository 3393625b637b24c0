#pragma once
// The program's modal boxes and the alarm window behind one interface, so
// that the core shows messages without knowing about widgets and tests can
// script the answers. Texts are 8-bit (Latin-1) as everywhere in the core.
#include <optional>
#include <string>

namespace trunovo::platform {

enum class Answer { Yes, No, Cancel };

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Information box with an OK key; returns when it is closed.
    virtual void Inform(const std::string& text) = 0;
    // Yes/No question; true for Yes.
    virtual bool AskYesNo(const std::string& text) = 0;
    // Yes/No/Cancel question, for a command that may go on with or
    // without saving or not at all. Boxes that know no Cancel ask yes/no.
    virtual Answer AskYesNoCancel(const std::string& text) { return AskYesNo(text) ? Answer::Yes : Answer::No; }
    // Input box: caption, prompt and default text; nothing when cancelled.
    virtual std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                               const std::string& defaultText) = 0;
    // The colour chooser, opened on a colour (0x00BBGGRR, or a negative
    // system colour); the colour chosen, or nothing when it is cancelled.
    virtual std::optional<int> ChooseColour(int initial) = 0;
    // Modeless stay-on-top alarm window; a new alarm replaces the shown text.
    virtual void ShowAlarm(const std::string& text) = 0;
    virtual void CloseAlarm() = 0;
    virtual bool AlarmShown() const = 0;
};

}  // namespace trunovo::platform
