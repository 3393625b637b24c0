#include "platform/help.h"

#include "platform/paths.h"

namespace trunovo::platform {

std::string HelpContextAnchor(int context) { return "context-" + std::to_string(context); }

namespace {

// The HTML page of a help file's path (its extension ".HLP" replaced).
std::optional<std::string> CompanionOf(const std::string& helpFile) {
    const std::string base = helpFile.substr(0, helpFile.size() - 4);
    for (const char* extension : {".html", ".htm"}) {
        const std::string companion = RealPath(base + extension);
        if (FileExists(companion)) return companion;
    }
    return std::nullopt;
}

}  // namespace

void Help::SelectFile(const std::string& name) {
    if (!IsPlainName(name)) return;
    const std::string path = RealPath(JoinPath(JoinPath(installFolder_, "CncHelp"), name + ".HLP"));
    // An installation may ship the HTML page alone: the old help file is
    // of no use without it.
    if (FileExists(path) || CompanionOf(path)) {
        file_ = path;
        wanted_.clear();
    } else {
        wanted_ = path;
    }
}

std::optional<std::string> Help::Companion() const {
    if (file_.empty()) return std::nullopt;
    return CompanionOf(file_);
}

bool Help::Open(const std::string& anchor) {
    if (const auto companion = Companion()) {
        viewer_.Open(*companion, anchor);
        opened_ = true;
        return true;
    }
    // The page the user would put back: the HTML companion of the help file
    // just asked for, else of the one in force.
    const std::string& looked = wanted_.empty() ? file_ : wanted_;
    const std::string page = looked.empty() ? JoinPath(installFolder_, "CncHelp")
                                            : looked.substr(0, looked.size() - 4) + ".html";
    if (OnMissingPage) OnMissingPage(page);
    return false;
}

void Help::ShowContents() { Open(""); }

void Help::ShowContext(int context) { Open(HelpContextAnchor(context)); }

void Help::Quit() {
    if (!opened_) return;
    viewer_.Close();
    opened_ = false;
}

}  // namespace trunovo::platform
