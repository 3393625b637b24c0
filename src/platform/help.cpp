#include "platform/help.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/paths.h"

namespace trunovo::platform {

void DesktopHelpViewer::Open(const std::string& path, const std::string& anchor) {
    if (instead_) return instead_->Open(path, anchor);
    QUrl url = QUrl::fromLocalFile(PathToQt(path));
    if (!anchor.empty()) url.setFragment(QString::fromLatin1(anchor.data(), static_cast<qsizetype>(anchor.size())));
    QDesktopServices::openUrl(url);
}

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
    if (FileExists(path) || CompanionOf(path)) file_ = path;
}

std::optional<std::string> Help::Companion() const {
    if (file_.empty()) return std::nullopt;
    return CompanionOf(file_);
}

void Help::ShowContents() {
    if (const auto companion = Companion()) {
        viewer_.Open(*companion, "");
        opened_ = true;
    }
}

void Help::ShowContext(int context) {
    if (const auto companion = Companion()) {
        viewer_.Open(*companion, "context-" + std::to_string(context));
        opened_ = true;
    }
}

void Help::Quit() {
    if (!opened_) return;
    viewer_.Close();
    opened_ = false;
}

}  // namespace trunovo::platform
