#pragma once
// The feed-change command of the blocks that set their own feed (the macro
// pockets).
namespace trunovo::interpreter {

struct InterpreterContext;

// Queues "FEED CHANGE" and FeedRate, right-aligned in 8 characters.
void EmitFeedChange(InterpreterContext& c);

}  // namespace trunovo::interpreter
