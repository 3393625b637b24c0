#include "design/exchange/hpgl_reader.h"

namespace trunovo::design {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "PU", "PD" or "PA" at i.
bool PenCommandAt(std::string_view line, std::size_t i) {
    return i + 1 < line.size() && line[i] == 'P' && (line[i + 1] == 'U' || line[i + 1] == 'D' || line[i + 1] == 'A');
}

}  // namespace

std::vector<HpglStep> ReadHpglLine(std::string_view line) {
    std::vector<HpglStep> steps;
    if (line.find("PD") == std::string_view::npos && line.find("PU") == std::string_view::npos &&
        line.find("SP") == std::string_view::npos)
        return steps;
    const std::size_t n = line.size();
    bool coordinates = false;
    std::size_t i = 0;
    while (i < n) {
        if (line[i] == ';') {
            coordinates = false;
            ++i;
            continue;
        }
        if (PenCommandAt(line, i)) {
            if (line[i + 1] == 'U') steps.push_back({HpglStep::PenUp, {}});
            if (line[i + 1] == 'D') steps.push_back({HpglStep::PenDown, {}});
            i += 2;
            coordinates = i < n && (IsDigit(line[i]) || line[i] == '-');
            continue;
        }
        if (!coordinates) {
            ++i;
            continue;
        }
        // To the next number; a ";" or a pen command on the way is the
        // loop's to handle.
        while (i < n && !IsDigit(line[i]) && line[i] != '-' && line[i] != ';' && !PenCommandAt(line, i)) ++i;
        if (i >= n || line[i] == ';' || PenCommandAt(line, i)) continue;
        // X runs to the next ",", blank or "-" (its own sign aside).
        std::size_t x = i + 1;
        while (x < n && line[x] != ',' && line[x] != ' ' && line[x] != '-') ++x;
        // A number with no pair after it ends the line's points.
        if (x >= n) break;
        std::string text(line.substr(i, x - i));
        text += ',';
        // A "-" separates as well as signs the Y number that it starts.
        std::size_t y = line[x] == '-' ? x : x + 1;
        const std::size_t yStart = y;
        if (y < n && line[y] == '-') ++y;
        while (y < n && IsDigit(line[y])) ++y;
        text += line.substr(yStart, y - yStart);
        steps.push_back({HpglStep::Point, std::move(text)});
        i = y;
        if (i < n && (line[i] == ',' || line[i] == ' ')) ++i;
    }
    return steps;
}

}  // namespace trunovo::design
