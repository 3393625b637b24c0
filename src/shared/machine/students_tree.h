#pragma once
// The students' data tree: the folders a class works in (machine data,
// program folders, control memories, drawings, DXF files, templates, clip
// art), made under the students' folder and seeded from the installation
// (machine data, example programs, memories, sample clip art).
// Each group of the tree is made once: a group whose check folder already
// exists is left alone, even when files inside it were deleted since, so a
// teacher's changes to the students' copies are never overwritten.
#include <functional>
#include <string>
#include <vector>

namespace trunovo::shared {

struct StudentsTreeReport {
    // Every folder that could not be made and every file that could not be
    // copied (the target, or the source when it could not be read).
    std::vector<std::string> FailedPaths;
    int FoldersCreated = 0;
    int FilesCopied = 0;
};

// Called with each folder about to be made and each file about to be
// written, so that the window can show what is being done.
using ShowTarget = std::function<void(const std::string& path)>;

// Makes the tree below studentsFolder, copying the machine data of the
// machine-tools folder and the control memories from installFolder. Files
// are copied as text lines, each written whole or not at all. When the
// students' folder itself cannot be made, nothing else is tried.
StudentsTreeReport CreateStudentsTree(const std::string& installFolder, const std::string& studentsFolder,
                                      const std::string& machineToolsFolder, const ShowTarget& show);

}  // namespace trunovo::shared
