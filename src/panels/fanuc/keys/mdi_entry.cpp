#include "panels/fanuc/keys/mdi_entry.h"

namespace trunovo::fanuc {

bool EnterMdiWord(std::vector<std::string>& data, const std::string& word) {
    if (word.empty()) return false;
    for (std::size_t i = 1; i < data.size(); ++i) {
        // The empty test must come first: front() on an empty string is undefined.
        if (data[i].empty() || data[i].front() != word.front()) continue;
        // A bare "X" replaces "X10", so JoinMdiData then skips that line.
        data[i] = word;
        return true;
    }
    return false;
}

std::string JoinMdiData(const std::vector<std::string>& data) {
    std::string block;
    for (std::size_t i = 1; i < data.size(); ++i)
        if (data[i].size() > 1) block += data[i];
    return block;
}

void CutMdiDataToLetters(std::vector<std::string>& data) {
    // The letter must stay, or EnterMdiWord would no longer find the line.
    for (std::size_t i = 1; i < data.size(); ++i)
        if (data[i].size() > 1) data[i].resize(1);
}

}  // namespace trunovo::fanuc
