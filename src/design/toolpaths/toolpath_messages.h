#pragma once
// The numbered messages of ordering and the tool-path list.
namespace trunovo::design {

// Nothing is listed to order or to make a tool path from.
inline constexpr int kMsgNothingListed = 415;
// A tool path must be chosen in the list before it is listed.
inline constexpr int kMsgChooseToolpath = 432;
// A tool path must be chosen in the list before it is deleted.
inline constexpr int kMsgChooseToolpathToDelete = 690;

}  // namespace trunovo::design
