#pragma once
// What the fuzz targets share: the input bytes as the text a reader would
// get from a file. Inputs are bounded (libFuzzer's -max_len, the replay's
// corpus), so the targets copy them freely.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace trunovo::fuzz {

inline std::string InputText(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// The lines of the input as the text readers split a file: at "\n", with a
// "\r" before it dropped; at most maxLines of them.
inline std::vector<std::string> InputLines(const std::uint8_t* data, std::size_t size, std::size_t maxLines) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < size && lines.size() < maxLines; ++i) {
        const char ch = static_cast<char>(data[i]);
        if (ch != '\n') {
            line += ch;
            continue;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        line.clear();
    }
    if (!line.empty() && lines.size() < maxLines) lines.push_back(std::move(line));
    return lines;
}

}  // namespace trunovo::fuzz
