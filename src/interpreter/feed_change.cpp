/*
 * Queues the feed held in the state, so set FeedRate before calling.
 */
#include "interpreter/feed_change.h"

#include "interpreter/interpreter_context.h"

namespace trunovo::interpreter {

void EmitFeedChange(InterpreterContext& c) { c.Commands.AddFeedChange(c.State.FeedRate); }

}  // namespace trunovo::interpreter
