#include "lessons/lesson_file_check.h"

#include <algorithm>

namespace trunovo::lessons {

namespace {

// Text holds printable characters, tabs, line ends and form feeds; a NUL or
// another control byte is not written by any editor.
bool HoldsNonText(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char ch) {
        const auto u = static_cast<unsigned char>(ch);
        return (u < 0x20 && ch != '\t' && ch != '\r' && ch != '\n' && ch != '\f') || u == 0x7F;
    });
}

// Rich text is one group: its braces close at its end. Escaped braces
// ("\{", "\}") and escaped backslashes are text.
bool RichTextClosed(std::string_view bytes) {
    int depth = 0;
    bool opened = false;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\\') {
            ++i;
            continue;
        }
        if (bytes[i] == '{') {
            ++depth;
            opened = true;
        }
        if (bytes[i] == '}') --depth;
        if (opened && depth == 0) return true;
    }
    return false;
}

}  // namespace

std::optional<LessonFileFault> ScriptFault(std::string_view bytes) {
    if (HoldsNonText(bytes)) return LessonFileFault::NotText;
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') return LessonFileFault::Cut;
    return std::nullopt;
}

std::optional<LessonFileFault> NotesFault(std::string_view bytes) {
    if (HoldsNonText(bytes)) return LessonFileFault::NotText;
    const std::size_t start = bytes.find_first_not_of(" \t\r\n");
    if (start != std::string_view::npos && bytes.substr(start).starts_with("{\\rtf") &&
        !RichTextClosed(bytes.substr(start)))
        return LessonFileFault::Cut;
    return std::nullopt;
}

int LessonFaultMessage(LessonFileFault fault) {
    switch (fault) {
    case LessonFileFault::NotText:
        return kMsgLessonFileNotText;
    case LessonFileFault::Cut:
        return kMsgLessonFileCut;
    }
    return kMsgLessonFileNotText;
}

}  // namespace trunovo::lessons
