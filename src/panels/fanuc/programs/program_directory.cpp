/*
 * Finds a panel's programs in its folder, lays their names out as the directory page and checks
 * names that are to become paths. ProgramFileMask picks the mask, ProgramFileList reads the folder
 * with it, and BuildDirectoryPage turns such a list into text lines. The name checks and
 * FileSpellings deal with one name at a time. Nothing is kept between calls.
 */
#include "panels/fanuc/programs/program_directory.h"

#include <set>

#include "platform/paths.h"
#include "shared/machine/fanuc_program_file.h"
#include "shared/text/text_clean.h"

namespace trunovo::fanuc {

namespace {

bool IsLetterOrDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::string ProgramFileMask(const PanelVariant& variant) { return variant.Lathe ? "*.fnl" : "*.fnm"; }

std::vector<std::string> ProgramFileList(const std::string& folder, const std::string& mask) {
    std::vector<std::string> programs;
    std::set<std::string> seen;
    for (const std::string& name : platform::ListFolder(platform::RealPath(folder), mask)) {
        if (name.empty() || (name.front() != 'O' && name.front() != 'o')) continue;
        if (seen.insert(shared::UpperAscii(name)).second) programs.push_back(name);
    }
    return programs;
}

std::string ProgramNameOf(const std::string& fileName) { return fileName.substr(0, fileName.find('.')); }

std::vector<std::string> BuildDirectoryPage(const std::vector<std::string>& fileList) {
    std::vector<std::string> page = {" ", "LOAD PROGRAM MAXIMUM NO OF FILES 79", "NO OF FREE PROGRAMS  ", " "};
    int count = 0;
    int onLine = 0;
    for (const std::string& file : fileList) {
        // The same first-letter test as in ProgramFileList, so that other files in a list cannot
        // lower the free count.
        if (file.empty() || (file.front() != 'O' && file.front() != 'o')) continue;
        ++count;
        // The first name must open a line, or it would be joined to the blank one above; 13 names
        // fill lines of 6, 6 and 1.
        if (count == 1 || onLine == kDirectoryNamesPerLine) {
            page.push_back(ProgramNameOf(file));
            onLine = 1;
        } else {
            page.back() += " " + ProgramNameOf(file);
            ++onLine;
        }
    }
    // The count is complete only here. page[2] is the free-programs line: 5 programs append 74.
    page[2] += std::to_string(kMaximumPrograms - count);
    return page;
}

bool IsProgramNumberText(const std::string& address) {
    // A lower-case "o" fails here, although the file list accepts it.
    if (address.size() < 2 || address.front() != 'O') return false;
    for (std::size_t i = 1; i < address.size(); ++i)
        if (!IsLetterOrDigit(address[i])) return false;
    return true;
}

bool IsMdiProgramName(const std::string& name) {
    return shared::UpperAscii(name) == shared::kMdiProgramName;
}

std::vector<std::string> FileSpellings(const std::string& folder, const std::string& name) {
    // Only a plain name is looked for: a mask character or a separator
    // would widen the match beyond the one file.
    if (!platform::IsPlainName(name) || name.find_first_of("*?;") != std::string::npos) return {};
    std::vector<std::string> paths;
    const std::string real = platform::RealPath(folder);
    // The name itself serves as the mask; the comparison then keeps only names that differ from it
    // in case at most.
    for (const std::string& file : platform::ListFolder(real, name))
        if (shared::UpperAscii(file) == shared::UpperAscii(name)) paths.push_back(platform::JoinPath(real, file));
    return paths;
}

}  // namespace trunovo::fanuc
