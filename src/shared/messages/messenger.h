#pragma once
// Where the core shows its messages. In the program this is the paused
// message box; tests record the texts.
#include <string>
#include <vector>

namespace trunovo::shared {

class Messenger {
public:
    virtual ~Messenger() = default;
    // Shows the text in a message box; a running program is paused while it is open.
    virtual void ShowMessagePaused(const std::string& text) = 0;
};

// Keeps every text it is asked to show; for tests and headless runs.
class RecordingMessenger final : public Messenger {
public:
    void ShowMessagePaused(const std::string& text) override { Texts.push_back(text); }
    std::vector<std::string> Texts;
};

}  // namespace trunovo::shared
