#pragma once
// Splitting a settings path into folder and base name. Settings write
// "\"-joined paths; "/" is taken as a separator too.
#include <string>
#include <string_view>

namespace trunovo::shared {

// The name after the last separator up to its first ".": "\Mill\Milling.Mch"
// gives "Milling". A name without "." is taken whole.
std::string FileNamePart(std::string_view path);

// The path up to and including its last separator; "" when it has none.
std::string FolderPart(std::string_view path);

}  // namespace trunovo::shared
