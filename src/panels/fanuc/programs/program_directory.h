#pragma once
// The stored programs of a Fanuc panel as files in its control's folder:
// which files the panel lists (its file list, FanucList), the directory
// page built from them, and the checks a typed program number passes
// before it becomes part of a path.
#include <string>
#include <vector>

#include "panels/fanuc/model/panel_variant.h"
#include "shared/messages/shared_messages.h"

namespace trunovo::fanuc {

// The directory page's headline figure: 79 minus the stored programs
// (negative past 79; nothing refuses an 80th program).
inline constexpr int kMaximumPrograms = 79;
inline constexpr int kDirectoryNamesPerLine = 6;
// A program number not found (21i) and a stored program to delete that is
// not there.
inline constexpr int kMsgProgramNotFound = 158;
inline constexpr int kMsgFileNotFound = 154;
// Typed changes to the panel's program that cannot be kept: drop them?
inline constexpr int kMsgChangedProgramNotKept = 824;
// The help contexts of the 0 panels' PRGR key and of DELETE (0 panels and
// 21i-T).
inline constexpr int kHelpPrgrKey = 6100;
inline constexpr int kHelpDeleteKey = 6900;

// The file list's mask: "*.fnm" on the mill panels, "*.fnl" on the lathes.
std::string ProgramFileMask(const PanelVariant& variant);

// The panel's file list: the names in folder that match the mask, in the
// platform's case-blind order, each program once. Only names starting with
// "O" or "o" are programs; a program stored under two spellings that differ
// only by case ("O0000.FNL" and "O0000.fnl") is one program, listed under
// its first spelling.
std::vector<std::string> ProgramFileList(const std::string& folder, const std::string& mask);

// A file name up to its first "." (the program's name, such as O1234).
std::string ProgramNameOf(const std::string& fileName);

// The directory page: a blank line, the maximum, the free count, a blank
// line, then the names six to a line with one blank between them.
std::vector<std::string> BuildDirectoryPage(const std::vector<std::string>& fileList);

// True for an address text that may name a program file: "O" followed by
// at least one letter or digit and nothing else. The 21i keys can type "/"
// and ".", so anything else never reaches the file system.
bool IsProgramNumberText(const std::string& address);

// The 21i MDI program's name (O0000), in any case: its file lies among the
// stored programs, but it is loaded by the MDI key only, never by its
// number.
bool IsMdiProgramName(const std::string& name);

// Every file in folder named name without regard to case (a program and
// its settings files may be stored under several spellings).
std::vector<std::string> FileSpellings(const std::string& folder, const std::string& name);

}  // namespace trunovo::fanuc
