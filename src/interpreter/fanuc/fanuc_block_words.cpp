/*
 * Scans one block's text for its G, F, S and M words and passes on what it finds. G and M words
 * can occur several times in a block, so they are walked letter by letter through FindWordLetter,
 * while F and S are each read once. A feed is compared with FeedRate before it is queued; a
 * spindle speed is queued whenever its word is there.
 */
#include "interpreter/fanuc/fanuc_block_words.h"

#include <optional>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/reader/m_code_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

std::size_t FindWordLetter(std::string_view text, char letter, std::size_t from) {
    const char upper = shared::UpperAscii(letter);
    for (std::size_t at = from; at < text.size(); ++at)
        if (shared::UpperAscii(text[at]) == upper) return at;
    return std::string_view::npos;
}

// (The scans used to find the upper-case letter alone, so that on the lathe
// "g01 x20. f0.1" went on at the rapid before it.)
void ApplyGWords(InterpreterContext& c, const std::string& block, GWordHandler handler, char letter) {
    const std::string_view text(block);
    c.Words.CommentSeen = false;
    for (std::size_t from = 0; from < text.size();) {
        const std::size_t at = FindWordLetter(text, letter, from);
        if (at == std::string_view::npos) break;
        // Read only for its side effect: the value is dropped, but the read can set CommentSeen,
        // which ends the scan.
        c.Words.WordValue(letter, text.substr(from));
        if (c.Words.CommentSeen) break;
        // A letter that ends the block has no number after it and is not handed on.
        if (at + 1 < text.size()) handler(c, text.substr(at));
        from = at + 1;
    }
}

void ApplyFeedWord(InterpreterContext& c, const std::string& block, char letter) {
    const std::optional<std::string> text = ReadWordText(c.Words, letter, block);
    if (!text) return;
    const float feed = shared::ToSingle(shared::ParseLeadingNumber(*text, false).Value);
    // Values are compared, not texts: F100.0 after F100 queues nothing.
    if (feed == c.State.FeedRate) return;
    c.State.FeedRate = feed;
    QueuedCommands(c).AddFeedChange(std::string_view(*text));
}

void ApplySpindleWord(InterpreterContext& c, const std::string& block, char letter) {
    if (const std::optional<float> speed = ReadWord(c.Words, letter, block))
        QueuedCommands(c).AddNewSpindleSpeed(shared::RoundHalfEven(*speed));
}

void ApplyMWords(InterpreterContext& c, const std::string& block) {
    const std::string_view text(block);
    // When M is the last character, at + 1 equals the size and the search returns npos, ending the
    // loop.
    for (std::size_t at = FindWordLetter(text, 'M'); at != std::string_view::npos;
         at = FindWordLetter(text, 'M', at + 1))
        ApplyMCodeWord(c, text.substr(at), text);
}

}  // namespace trunovo::interpreter
