/*
 * Queues the feed in force for the consumer, after a cycle block's own feed word, if present, has
 * replaced it.
 */
#include "interpreter/reader/feed_change.h"

#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"

namespace trunovo::interpreter {

void EmitFeedChange(InterpreterContext& c) { c.Commands.AddFeedChange(c.State.FeedRate); }

void TakeCycleFeed(InterpreterContext& c, char letter, std::string_view block) {
    if (const auto f = ReadWord(c.Words, letter, block)) {
        // Stored first, since EmitFeedChange queues whatever FeedRate holds.
        c.State.FeedRate = *f;
        EmitFeedChange(c);
    }
}

}  // namespace trunovo::interpreter
