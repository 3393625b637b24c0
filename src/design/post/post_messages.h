#pragma once
// Messages of the template expander and the punch strikes.
namespace trunovo::design {

// A keyword's value or a tool number that is no whole number (or, for the
// number of decimals, not 0 to 9): the setting stays as it was.
inline constexpr int kMsgTemplateValueNotWhole = 744;
// An entity would need more punch strikes than one entity may make.
inline constexpr int kMsgTooManyStrikes = 745;

}  // namespace trunovo::design
