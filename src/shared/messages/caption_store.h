#pragma once
// Captions, hints, titles and list entries of every window, by window and
// control name. The message files fill it; each window reads it when it is
// built and again whenever it is told the texts changed, so a window built
// after the texts were loaded still shows them.
//
// Keys:
//   "TmainForm"                     the window's title
//   "TmainForm.File1"               caption or text of a control or menu item
//   "TmainForm.Material.hint"       hint (tool tip) of a control
//   "TBitmapForm.ChuckFace.item0"   entry 0 of a list or radio group
//   "TOptionTabDlg.ToolGRid.col6"   header cell of column 6 of a grid
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace trunovo::shared {

class CaptionStore {
public:
    static std::string Caption(const std::string& window, const std::string& control) {
        return window + "." + control;
    }
    static std::string Hint(const std::string& window, const std::string& control) {
        return window + "." + control + ".hint";
    }
    static std::string Item(const std::string& window, const std::string& control, int entry) {
        return window + "." + control + ".item" + std::to_string(entry);
    }
    static std::string Column(const std::string& window, const std::string& control, int column) {
        return window + "." + control + ".col" + std::to_string(column);
    }

    void Set(const std::string& key, const std::string& text) { texts_[key] = text; }
    std::optional<std::string> Get(const std::string& key) const;
    // The text under the key, or the fallback when none was loaded.
    std::string GetOr(const std::string& key, const std::string& fallback) const;
    // Every key of one window ("TmainForm.") with its text.
    std::vector<std::pair<std::string, std::string>> WindowTexts(const std::string& window) const;

    // Windows register here to re-read their texts; Changed() tells them all.
    using Listener = std::function<void()>;
    int AddListener(Listener listener);
    void RemoveListener(int id);
    void Changed();

private:
    std::map<std::string, std::string> texts_;
    std::map<int, Listener> listeners_;
    int nextListener_ = 1;
};

}  // namespace trunovo::shared
