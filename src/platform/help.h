#pragma once
// The application's help file. The program names its help files as the
// original did ("CncHelp\<name>.HLP" under the installation folder) and
// switches between them by machine kind and window. Those old help files
// cannot be shown here; a help file is shown through its HTML companion
// beside it (the same name with ".html" or ".htm", any case), in the
// program's own help window. A context number opens the companion at the
// anchor "context-<number>". Asked to show help with no page to show, the
// help says which page it looked for.
#include <functional>
#include <optional>
#include <string>

namespace trunovo::platform {

// Shows a help document and closes it again.
class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // path: a local file; anchor: empty for the document's start.
    virtual void Open(const std::string& path, const std::string& anchor) = 0;
    virtual void Close() {}
};

// The anchor of a help context in its page.
std::string HelpContextAnchor(int context);

class Help {
public:
    // The installation folder is read at each selection, so start-up may
    // set it after the help is built.
    Help(const std::string& installFolder, HelpViewer& viewer) : installFolder_(installFolder), viewer_(viewer) {}

    // Takes InstallFolder/CncHelp/<name>.HLP, matched without regard to
    // case, when that file or its HTML companion exists; otherwise the help
    // file stays as it was. A name that is not a plain file name is ignored
    // too.
    void SelectFile(const std::string& name);
    // The help file in force (a real path, which names the .HLP file even
    // when only its companion exists); empty before the first one.
    const std::string& File() const { return file_; }

    // The help system's contents, a context, and closing the help.
    void ShowContents();
    void ShowContext(int context);
    // The page at an anchor of its own (an id in the page).
    void ShowAnchor(const std::string& anchor) { Open(anchor); }
    void Quit();

    // The companion shown for the help file in force, if there is one.
    std::optional<std::string> Companion() const;

    // Help was asked for and there is no page to show: called with the page
    // looked for (the companion of the help file last asked for when it was
    // not found, else of the help file in force).
    std::function<void(const std::string& page)> OnMissingPage;

private:
    bool Open(const std::string& anchor);

    const std::string& installFolder_;
    HelpViewer& viewer_;
    std::string file_;
    // The help file last asked for, when it was not found.
    std::string wanted_;
    bool opened_ = false;
};

}  // namespace trunovo::platform
