#pragma once
// The decimal separator the user's system writes numbers with. Files and
// the move queue always use a point; only texts the user reads as numbers
// of the screen (the calculator's display, a syntax-check bound) follow the
// system, as the operator expects there.
namespace trunovo::platform {

// "." or "," (a system separator that is not one 8-bit character gives ".").
char SystemDecimalSeparator();

}  // namespace trunovo::platform
