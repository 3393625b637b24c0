#pragma once
// File dialogs for tests: each run is recorded and answered from a queue;
// an empty queue cancels.
#include <deque>
#include <optional>
#include <vector>

#include "services/programs/program_files.h"

namespace trunovo::app {

using services::FileDialogChoice;
using services::FileDialogRequest;
using services::FileDialogs;

class ScriptedFileDialogs final : public FileDialogs {
public:
    std::optional<FileDialogChoice> Run(const FileDialogRequest& request) override {
        Requests.push_back(request);
        if (Answers.empty()) return std::nullopt;
        auto answer = Answers.front();
        Answers.pop_front();
        return answer;
    }
    std::deque<std::optional<FileDialogChoice>> Answers;
    std::vector<FileDialogRequest> Requests;
};

}  // namespace trunovo::app
