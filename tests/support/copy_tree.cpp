#include "support/copy_tree.h"

#include <filesystem>
#include <system_error>

namespace trunovo::testing {

namespace {

namespace fs = std::filesystem;

// A plain copy. QFile::copy writes each file through a new temporary file
// and syncs it to disk before renaming it; for the nine hundred files of an
// installation, once per whole-program test, that was most of such a test's
// time on a busy disk, and a scratch copy needs neither.
bool CopyFile(const fs::path& from, const fs::path& to) {
    std::error_code error;
    fs::create_directories(to.parent_path(), error);
    return !error && fs::copy_file(from, to, error) && !error;
}

}  // namespace

bool CopyFolderTree(const std::string& from, const std::string& folder, const std::string& to) {
    std::error_code error;
    const fs::path source = fs::path(from) / folder;
    if (!fs::is_directory(source, error)) return true;  // a folder that is not there has nothing to copy
    bool copied = true;
    // Files only, hidden ones skipped and linked folders not entered, as the
    // installation is read.
    for (fs::recursive_directory_iterator it(source, error), end; !error && it != end;
         it.increment(error)) {
        const fs::path& file = it->path();
        if (file.filename().string().starts_with('.')) {
            if (it->is_directory()) it.disable_recursion_pending();
            continue;
        }
        if (it->is_regular_file()) copied = CopyFile(file, fs::path(to) / file.lexically_relative(from)) && copied;
    }
    return copied && !error;
}

bool CopyInstallation(const std::string& from, const std::string& to) {
    bool copied = true;
    for (const char* top : {"messages", "Metric", "Inches", "SyntaxChecker", "Milling Tools", "Milling Chucks",
                            "Turning Tools", "Turning Chucks", "Punch and Nibble", "Punch and Nibble Heads", "CncFormat",
                            "Material", "Template"})
        copied = CopyFolderTree(from, top, to) && copied;
    return CopyFile(fs::path(from) / "Pellith.Cfg", fs::path(to) / "Pellith.Cfg") && copied;
}

}  // namespace trunovo::testing
