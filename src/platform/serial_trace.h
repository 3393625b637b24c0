#pragma once
// What a serial port remembers for the operator to look at after a fault:
// the last bytes that went out and came in (the trace) and the last events
// (the log: open, close, settings the line refused, errors). Both are rings,
// so a port that stays open for days keeps a bounded amount; each is written
// to a file of its own on request.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace trunovo::platform {

class SerialTrace {
public:
    enum class Direction { Out, In };
    static constexpr std::size_t kTraceBytes = 4096;
    static constexpr std::size_t kLogLines = 200;
    // Bytes shown on one line of the trace.
    static constexpr std::size_t kBytesPerLine = 16;

    void Record(Direction direction, std::string_view bytes, std::int64_t ms);
    void Log(const std::string& line, std::int64_t ms);
    void Clear();

    // One line per run of up to 16 bytes in one direction: the time in
    // milliseconds, "T" (transmitted) or "R" (received), the bytes in hex
    // and as characters, a "." for each control byte.
    std::vector<std::string> TraceLines() const;
    // Each event with its time in milliseconds.
    std::vector<std::string> LogLines() const;

private:
    struct Entry {
        Direction Dir;
        std::uint8_t Byte;
        std::int64_t Ms;
    };
    std::deque<Entry> bytes_;
    std::deque<std::string> log_;
};

}  // namespace trunovo::platform
