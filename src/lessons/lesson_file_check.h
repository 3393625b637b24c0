#pragma once
// What makes a lesson file unusable as it stands: a script or notes file
// cut short, or filled with what no text file holds. The program writes
// every script line with its line end, and the notes as the notes editor's
// rich text, so a file that ends inside a line (or inside its rich text)
// was cut. An empty file is no fault: Store Page writes the other level's
// script empty, and the notes of a lesson without notes, so an empty file
// is a lesson with nothing there, as a missing one.
#include <optional>
#include <string>
#include <string_view>

namespace trunovo::lessons {

inline constexpr int kMsgLessonFileUnusable = 843;
inline constexpr int kMsgLessonFileNotText = 844;
inline constexpr int kMsgLessonFileCut = 845;

enum class LessonFileFault { NotText, Cut };

// For a script: bytes no text holds, or an end inside a line. For notes:
// bytes no text holds, or rich text whose braces are not closed.
std::optional<LessonFileFault> ScriptFault(std::string_view bytes);
std::optional<LessonFileFault> NotesFault(std::string_view bytes);

int LessonFaultMessage(LessonFileFault fault);

}  // namespace trunovo::lessons
