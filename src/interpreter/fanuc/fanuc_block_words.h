#pragma once
// The word scans the Fanuc decoders (mill family and turning) share: every
// G word of a block in turn, the feed, the spindle speed, and every M word.
#include <string>
#include <string_view>

namespace trunovo::interpreter {

struct InterpreterContext;

// A G-word handler: acts on the G word at the start of the text, which runs
// from that word to the end of the block.
using GWordHandler = void (*)(InterpreterContext& c, std::string_view text);

// Where the letter stands from `from` on, in either case: a word's letter
// is read in upper or lower case alike (g01 is G01). npos when it does not.
std::size_t FindWordLetter(std::string_view text, char letter, std::size_t from = 0);

// Every G word of the block, left to right, goes to the handler with the
// rest of the block from it; the scan stops at the first G word that lies
// in a comment.
// The letter is G but where a dialect's table names its own.
void ApplyGWords(InterpreterContext& c, const std::string& block, GWordHandler handler, char letter = 'G');

// F: when its value differs from FeedRate, it becomes FeedRate and "FEED
// CHANGE" is queued with the feed as the program wrote it.
void ApplyFeedWord(InterpreterContext& c, const std::string& block, char letter = 'F');

// S: "NEW SPINDLE SPEED" and the rounded speed.
void ApplySpindleWord(InterpreterContext& c, const std::string& block, char letter = 'S');

// Every "M" of the block, left to right, with the rest of the block from it
// and the whole block (see ApplyMCodeWord).
void ApplyMWords(InterpreterContext& c, const std::string& block);

}  // namespace trunovo::interpreter
