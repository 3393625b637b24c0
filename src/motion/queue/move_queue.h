#pragma once
// MoveQueue: the one channel from the producers of motion (interpreters,
// lessons, the main window's tool field, the tool-change moves) to the
// consumers (the simulation timer, the machine link, the post-processor).
//
// Entries are typed: a step keeps its numbers, anything else is a line of
// text. The simulation reads a step's fields; the link, the post-processor
// and the tests read the text, which StepText makes on demand and is the
// only definition of the step line's grammar. Step values are quantised to
// DecimalPlaces as they are appended, exactly as the text rounds them, so a
// field and the number read back from its text are the same float.
//
// Entries go in only through MotionSteps::AddMoveCommand and its step
// generators; consumers read from the head and delete what they took.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "shared/text/number_text.h"

namespace trunovo::motion {

struct StepEntry {
    bool Rapid = false;
    // The step that marks a block boundary: its prefix is doubled.
    bool Boundary = false;
    float X = 0, Y = 0, Z = 0;
    int Line = 0;
    // A thread pass's step carries the thread's lead: it is cut at the lead
    // per revolution, whatever feed the block before it left.
    bool Thread = false;
    float Feed = 0;
    // 0: Feed is written as a number. Otherwise the F word is the raw
    // rapid-rate text numbered so by the queue (see MoveQueue::RawFeedText),
    // and Feed holds the value a reader of that text gets.
    std::uint32_t RawFeed = 0;
};

enum class EntryKind : std::uint8_t { Step, Text };

struct QueueEntry {
    EntryKind Kind = EntryKind::Text;
    StepEntry Step;    // Kind == Step
    std::string Text;  // Kind == Text
};

// The value as a reader of its text gets it back: rounded half to even to
// the decimals (the text's own rounding) and read as a float.
float QuantiseToPlaces(float value, int decimals);

// The step line: the prefix ("*", "!", doubled on a boundary), then "X",
// "Y" and "Z" with their values in width 8, "L" and the line as a plain
// integer, "F" and the feed in width 8 or the raw text. Nothing between.
std::string StepText(const StepEntry& step, const shared::NumberStyle& numbers, std::string_view rawFeed = {});

// The value line of "MORREL MACHINE MOVE": "G02" (clockwise) or "G03", then
// X and Y of the end, I the centre's Y, K the centre's X, R the radius, all
// in hundredths of a millimetre, and F the feed, each a rounded integer.
std::string MorrelMoveText(bool clockwise, float endX, float endY, float centreX, float centreY, float radius,
                           float feed);

class MoveQueue {
public:
    explicit MoveQueue(const shared::NumberStyle& numbers) : numbers_(numbers) {}
    MoveQueue(const MoveQueue&) = delete;
    MoveQueue& operator=(const MoveQueue&) = delete;

    // --- the list every consumer uses ---
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    // The text of entry k (0 is the head); empty beyond the end.
    std::string Line(std::size_t k) const;
    void DeleteHead();
    void Clear() { entries_.clear(); }

    // --- typed reading (the simulation consumer) ---
    // Entry k; k must be below Count().
    const QueueEntry& Entry(std::size_t k) const { return entries_[k]; }
    std::string EntryText(const QueueEntry& entry) const;
    std::string_view RawFeedText(std::uint32_t raw) const;

    const shared::NumberStyle& Numbers() const { return numbers_; }

private:
    friend class MotionSteps;

    void AppendText(std::string text);
    // Quantises the values first.
    void AppendStep(StepEntry step);
    // The step as it would be appended, quantised.
    StepEntry Quantised(StepEntry step) const;
    // The number under which a raw feed text is kept (1 on).
    std::uint32_t KeepRawFeed(std::string_view text);

    const shared::NumberStyle& numbers_;
    std::deque<QueueEntry> entries_;
    // Raw rapid-rate texts the steps refer to; the rate rarely changes, so
    // only the last one is looked at before another is kept. Never shrinks
    // while the program runs: a few short texts.
    std::vector<std::string> rawFeeds_;
    std::vector<float> rawFeedValues_;
};

}  // namespace trunovo::motion
