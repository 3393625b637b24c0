#pragma once
// Messages of the template expander and the punch strikes.
namespace trunovo::design {

// A keyword's value or a tool number that is no whole number (or, for the
// number of decimals, not 0 to 9): the setting stays as it was.
inline constexpr int kMsgTemplateValueNotWhole = 744;
// An entity would need more punch strikes than one entity may make.
inline constexpr int kMsgTooManyStrikes = 745;
// The strikes are measured from the billet's far edge, and no billet gives
// one.
inline constexpr int kMsgNoBilletWidth = 762;

}  // namespace trunovo::design
