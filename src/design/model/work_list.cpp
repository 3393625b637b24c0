/*
 * Reads, finds and removes entity numbers in a list of text lines. Lookups compare the parsed
 * number and not the text, so a line marked with a leading blank still matches.
 */
#include "design/model/work_list.h"

#include <charconv>

namespace trunovo::design {

namespace {
// A line's number; 0 when it holds anything else.
int WorkListLineNumber(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const std::size_t last = line.find_last_not_of(' ');
    int value = 0;
    const char* begin = line.data() + first;
    const char* end = line.data() + last + 1;
    const auto [at, error] = std::from_chars(begin, end, value);
    // The whole text between the blanks must be one number: "12a" stops before the end, and a
    // number too large for int sets the error, so both give 0.
    if (error != std::errc{} || at != end) return 0;
    return value;
}
}  // namespace

int WorkList::NumberAt(int i) const {
    if (i < 0 || i >= Count()) return 0;
    return WorkListLineNumber(Lines[static_cast<std::size_t>(i)]);
}

bool WorkList::Contains(int number) const {
    for (const std::string& line : Lines)
        if (WorkListLineNumber(line) == number) return true;
    return false;
}

bool WorkList::RemoveFirst(int number) {
    for (auto it = Lines.begin(); it != Lines.end(); ++it) {
        if (WorkListLineNumber(*it) != number) continue;
        // The erase invalidates the iterator, so the loop must end here; a later duplicate stays
        // in the list.
        Lines.erase(it);
        return true;
    }
    return false;
}

}  // namespace trunovo::design
