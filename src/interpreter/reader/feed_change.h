#pragma once
// The feed-change command of the blocks that set their own feed (the macro
// pockets, the lathe cycles).
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// Queues "FEED CHANGE" and FeedRate, right-aligned in 8 characters.
void EmitFeedChange(InterpreterContext& c);

// A cycle block's feed word (the letter given) becomes FeedRate, told to
// the consumer; without one the feed in force stays.
void TakeCycleFeed(InterpreterContext& c, char letter, std::string_view block);

}  // namespace trunovo::interpreter
