#pragma once
// Where a post-process run's text goes: beside the program, under the
// program's own name with the style's extension (".ncp" for the Isel
// style, ".mnc" for keyword milling, ".tnc" for keyword turning).
#include <string>
#include <string_view>

namespace trunovo::app {

inline constexpr const char* kIselExtension = ".ncp";
inline constexpr const char* kMillKeywordExtension = ".mnc";
inline constexpr const char* kTurnKeywordExtension = ".tnc";

// The file name of a path without its folder and its extension (from the
// last "."), blanks around it dropped.
std::string ExtractFileTitle(std::string_view path);

// The title the run's header names and its file takes: the open dialog's
// file title; without one the program file name's title; without that
// "Untitled". Never empty, so the file is never a bare extension.
std::string PostProgramTitle(std::string_view openDialogFile, std::string_view programFileName);

// The open dialog's file's folder (the program's folder), or the dialog's
// own folder when the file names none; "" when neither does.
std::string PostOutputFolder(std::string_view openDialogFile, std::string_view openDialogFolder);

// The folder, the title and the extension joined.
std::string PostOutputPath(std::string_view folder, std::string_view title, std::string_view extension);

}  // namespace trunovo::app
