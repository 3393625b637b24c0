#pragma once
// Copies shipped data into a test's scratch folder, so that code under test
// that writes where it should only read cannot touch the source tree.
#include <string>

namespace trunovo::testing {

// Every file below from/<folder> to the same place below to; false when a
// file could not be copied.
bool CopyFolderTree(const std::string& from, const std::string& folder, const std::string& to);

// What a program starts from of the installation in from (messages,
// machine types, tools, chucks, materials, syntax checker and the keypad
// file), into to; false when a file could not be copied.
bool CopyInstallation(const std::string& from, const std::string& to);

}  // namespace trunovo::testing
