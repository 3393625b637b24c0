#pragma once
// Paths as the settings and programs spell them: "\"-joined Windows-style
// names such as "\Metric\Machine Tools\Milling\Milling.Mch", glued onto a real
// folder. The data trees spell one file several ways ("MILLING.MCH",
// "Milling.Mch"), so every component is looked up without regard to case
// before the file system sees it. Every routine here that touches the disk
// takes either form and resolves it first.
//
// Path bytes: the core holds Latin-1 text, but the installation folder may
// come from the system with characters beyond Latin-1. Path bytes that form
// valid UTF-8 with at least one non-ASCII character are therefore read as
// UTF-8, any other bytes as Latin-1; paths handed back are Latin-1 when every
// character fits, UTF-8 otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

namespace trunovo::platform {

// The real path for a path with "\" and/or "/" separators. Each component
// that exists on disk takes the spelling found there (an exact match first,
// otherwise the first that differs only in case); from the first component
// that does not exist on, the given spelling is kept, so a file about to be
// created gets its given name inside the existing folder. A leading separator
// makes the path absolute; without one it stays relative to the working
// folder. A drive such as "c:" is kept as an ordinary component. Repeated and
// trailing separators are dropped; "." and ".." are kept as they stand.
std::string RealPath(std::string_view path);

// a and b with exactly one separator between them. The separator is the one a
// already uses (else the one b uses, else "/"), so a Windows-style path stays
// Windows-style. An empty side gives the other side unchanged.
std::string JoinPath(std::string_view a, std::string_view b);

bool FileExists(std::string_view path);    // a file (not a folder)
bool FolderExists(std::string_view path);
// Makes the folder and any missing parents; true when it exists afterwards.
bool MakeFolders(std::string_view path);
// Removes a file (never a folder); true when it was removed.
bool DeleteFile(std::string_view path);
// When the file was last written, in the file system's finest unit; only
// for telling whether a file has been written anew since it was last seen.
// Nothing when there is no such file.
std::optional<std::int64_t> FileWriteStamp(std::string_view path);

// Removes a folder only when it is empty; true when it was removed.
bool RemoveEmptyFolder(std::string_view path);

enum class ListWhat { Files, Folders };

// Names (not paths) in a folder that match mask, case-insensitively, sorted
// without regard to case. "*" is any run of characters and "?" any one;
// several masks may be given separated by ";"; as on the original system,
// "*.*" matches every name and "name.*" also matches "name" without an
// extension. Names starting with "." are left out. A missing folder lists
// nothing.
std::vector<std::string> ListFolder(std::string_view path, std::string_view mask,
                                    ListWhat what = ListWhat::Files);
bool MatchesMask(std::string_view name, std::string_view mask);

// True for a name that may be used as one component of a path: not empty,
// no "/" or "\", no NUL, and not "." or "..". Names read from files and
// programs go through this before they become part of a path.
bool IsPlainName(std::string_view name);

// True when path names an existing file or folder that lies inside the
// existing folder (at any depth), once both are resolved as the file system
// resolves them: "..", "." and symbolic links followed. For a path read from
// a file that must stay within the folders the program gives it.
bool IsInsideFolder(std::string_view path, std::string_view folder);

// Path bytes to and from Qt, following the rule at the top of this file.
QString PathToQt(std::string_view path);
std::string PathFromQt(const QString& path);

}  // namespace trunovo::platform
