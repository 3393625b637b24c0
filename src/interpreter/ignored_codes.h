#pragma once
// Codes a dialect reads but this machine does not act on: the run says so
// once, and goes on as if the code were not there.
#include <string>

namespace trunovo::interpreter {

struct InterpreterContext;

// Units are the machine's (G20, G21 on a mill).
inline constexpr int kMsgUnitsCodeIgnored = 783;
// No tool-nose radius compensation on the lathe (G41, G42).
inline constexpr int kMsgNoseCompensationIgnored = 784;

// The message and the code, the first time the run meets the code; nothing
// while the look-ahead reads.
void NoteIgnoredCode(InterpreterContext& c, int message, const std::string& code);

}  // namespace trunovo::interpreter
