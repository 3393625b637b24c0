/*
 * Stores traffic as single bytes, each with its direction and time, and leaves the grouping into
 * lines to TraceLines, while events are turned into text as they arrive.
 */
#include "platform/serial_trace.h"

#include <cstdio>

namespace trunovo::platform {

void SerialTrace::Record(Direction direction, std::string_view bytes, std::int64_t ms) {
    for (char c : bytes) {
        if (bytes_.size() == kTraceBytes) bytes_.pop_front();
        bytes_.push_back({direction, static_cast<std::uint8_t>(c), ms});
    }
}

void SerialTrace::Log(const std::string& line, std::int64_t ms) {
    if (log_.size() == kLogLines) log_.pop_front();
    log_.push_back(std::to_string(ms) + " ms  " + line);
}

void SerialTrace::Clear() {
    bytes_.clear();
    log_.clear();
}

std::vector<std::string> SerialTrace::TraceLines() const {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < bytes_.size()) {
        const Entry& first = bytes_[i];
        std::string hex;
        std::string chars;
        std::size_t n = 0;
        // A change of direction or a full line ends the run: 20 bytes sent in a row give lines of
        // 16 and 4, each with the time of its own first byte.
        for (; i < bytes_.size() && n < kBytesPerLine && bytes_[i].Dir == first.Dir; ++i, ++n) {
            char cell[4];
            std::snprintf(cell, sizeof cell, "%02X ", bytes_[i].Byte);
            hex += cell;
            const std::uint8_t b = bytes_[i].Byte;
            chars += b >= 0x20 && b < 0x7F ? static_cast<char>(b) : '.';
        }
        // Pads a short run to 48 characters so the character column lines up.
        hex.resize(3 * kBytesPerLine, ' ');
        lines.push_back(std::to_string(first.Ms) + " ms  " + (first.Dir == Direction::Out ? "T: " : "R: ") + hex +
                        " " + chars);
    }
    return lines;
}

std::vector<std::string> SerialTrace::LogLines() const { return {log_.begin(), log_.end()}; }

}  // namespace trunovo::platform
