/*
 * Looks texts up in a sorted map by key and calls the registered listeners. Setting a text tells
 * nobody, so listeners run only when Changed() is called.
 */
#include "shared/messages/caption_store.h"

namespace trunovo::shared {

std::optional<std::string> CaptionStore::Get(const std::string& key) const {
    const auto it = texts_.find(key);
    if (it == texts_.end()) return std::nullopt;
    return it->second;
}

std::string CaptionStore::GetOr(const std::string& key, const std::string& fallback) const {
    const auto it = texts_.find(key);
    return it == texts_.end() ? fallback : it->second;
}

std::vector<std::pair<std::string, std::string>> CaptionStore::WindowTexts(const std::string& window) const {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string prefix = window + ".";
    // Keys with the same prefix lie together in the sorted map, so the walk ends at the first
    // other key.
    for (auto it = texts_.lower_bound(prefix); it != texts_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
         ++it)
        out.emplace_back(it->first, it->second);
    // The title's key has no dot, so the walk above passes it by.
    if (const auto title = texts_.find(window); title != texts_.end()) out.emplace_back(title->first, title->second);
    return out;
}

int CaptionStore::AddListener(Listener listener) {
    const int id = nextListener_++;
    listeners_[id] = std::move(listener);
    return id;
}

void CaptionStore::RemoveListener(int id) { listeners_.erase(id); }

// Listeners are called in the order they registered, because the ids rise.
void CaptionStore::Changed() {
    // A listener may remove itself while being told; walk a copy.
    const auto listeners = listeners_;
    for (const auto& [id, listener] : listeners)
        if (listener) listener();
}

}  // namespace trunovo::shared
