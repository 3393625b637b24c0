#pragma once
// Message numbers that several files of the main window's core cite.
namespace trunovo::services {

// Refused while the Heidenhain graphics screen (parameter mode) is open.
inline constexpr int kMsgGraphicsScreenOpen = 127;

// The control memory a control keeps in its folder, and its base name for
// the billet and tooling files beside it.
inline constexpr const char* kMemoryFile = "Memory.Clt";
inline constexpr const char* kMemoryBase = "Memory";

}  // namespace trunovo::services
