/*
 * Keeps queued moves in order and writes them out as text on demand. AppendStep rounds a step's
 * numbers through Quantised to what its own line will say, so the fields and the line agree;
 * readers then take the head either as fields or through EntryText and StepText. Raw rapid feeds
 * live apart: KeepRawFeed files a text with its parsed value under a number, and a step must carry
 * that number in RawFeed before it is appended, because Quantised looks the value up there.
 */
#include "motion/queue/move_queue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "interpreter/reader/command_words.h"
#include "shared/text/number_parse.h"
#include "shared/text/word_reader.h"

namespace trunovo::motion {

using namespace interpreter;

namespace {

// From 2^23 on a float has no fraction left, so its text is exact.
constexpr float kNoFraction = 8388608.0f;
// Up to 12 decimals a float times the power of ten is exact in a double
// (24 + 28 mantissa bits), which makes the rounding below the text's own.
constexpr int kExactDecimals = 12;
// The index is the number of decimals, so the table has to grow with kExactDecimals;
// QuantiseToPlaces sends larger counts through the text instead.
constexpr std::array<double, kExactDecimals + 1> kPowersOfTen = {1e0, 1e1, 1e2, 1e3, 1e4,  1e5,  1e6,
                                                                 1e7, 1e8, 1e9, 1e10, 1e11, 1e12};

float QuantiseThroughText(float value, int decimals) {
    const shared::NumberStyle style{decimals};
    const std::string text = style.Aligned(value);
    // Aligned pads on the left, so the parse has to start at the first character that is not a
    // blank.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return value;
    const shared::LeadingNumber number = shared::ParseLeadingNumber(std::string_view(text).substr(first), false);
    return shared::ToSingle(number.Value);
}

}  // namespace

float QuantiseToPlaces(float value, int decimals) {
    if (!std::isfinite(value) || std::fabs(value) >= kNoFraction) return value;
    decimals = std::clamp(decimals, 0, 15);
    if (decimals > kExactDecimals) return QuantiseThroughText(value, decimals);
    const double scale = kPowersOfTen[static_cast<std::size_t>(decimals)];
    // The text rounds the exact value half to even, as nearbyint does; the
    // reader's correctly rounded parse of the digits is this quotient.
    const double digits = std::nearbyint(static_cast<double>(value) * scale);
    return shared::ToSingle(digits / scale);
}

std::string StepText(const StepEntry& step, const shared::NumberStyle& numbers, std::string_view rawFeed) {
    std::string text;
    // Room for a usual line: two for the prefix, 27 for the axes, five for L and a four-digit
    // line, nine for F make 43.
    text.reserve(48);
    if (step.Rapid) text += step.Boundary ? kRapidBoundary : kRapidStep;
    else text += step.Boundary ? kFeedBoundary : kFeedStep;
    text += 'X';
    numbers.AppendAligned(text, step.X);
    text += 'Y';
    numbers.AppendAligned(text, step.Y);
    text += 'Z';
    numbers.AppendAligned(text, step.Z);
    text += 'L';
    char line[16];
    text.append(line, std::to_chars(line, line + sizeof line, step.Line).ptr);
    text += 'F';
    if (step.RawFeed != 0) text += rawFeed;
    else numbers.AppendAligned(text, step.Feed);
    return text;
}

std::string MorrelMoveText(bool clockwise, float endX, float endY, float centreX, float centreY, float radius,
                           float feed) {
    std::string text = clockwise ? "G02" : "G03";
    const auto word = [&text](char letter, std::int32_t value) {
        text += letter;
        text += std::to_string(value);
    };
    // Exact halves go to the even integer: 0.125 gives 12.5 and is written as 12. The feed below
    // is rounded the same way but not scaled.
    const auto hundredths = [](float value) { return shared::RoundHalfEven(value * 100.0f); };
    word('X', hundredths(endX));
    word('Y', hundredths(endY));
    // The centre's axes are crossed here: a centre at X 3, Y 7 is written as I700K300.
    word('I', hundredths(centreY));
    word('K', hundredths(centreX));
    word('R', hundredths(radius));
    word('F', shared::RoundHalfEven(feed));
    return text;
}

// numbers_ is a reference, so the line is written with the decimals in force now; it matches the
// stored fields as long as DecimalPlaces has not changed since the append.
std::string MoveQueue::EntryText(const QueueEntry& entry) const {
    if (entry.Kind == EntryKind::Text) return entry.Text;
    return StepText(entry.Step, numbers_, RawFeedText(entry.Step.RawFeed));
}

std::string MoveQueue::Line(std::size_t k) const {
    return k < entries_.size() ? EntryText(entries_[k]) : std::string();
}

void MoveQueue::DeleteHead() {
    if (!entries_.empty()) entries_.pop_front();
}

// The view points into rawFeeds_, so do not hold it across KeepRawFeed, which may move the strings
// as the list grows.
std::string_view MoveQueue::RawFeedText(std::uint32_t raw) const {
    return raw != 0 && raw <= rawFeeds_.size() ? std::string_view(rawFeeds_[raw - 1]) : std::string_view();
}

std::uint32_t MoveQueue::KeepRawFeed(std::string_view text) {
    // Searched from the newest back; a text already kept gets its old number. Numbers start at 1
    // because 0 means a plain feed, and they outlast Clear, which empties only the entries.
    for (std::size_t i = rawFeeds_.size(); i > 0; --i)
        if (rawFeeds_[i - 1] == text) return static_cast<std::uint32_t>(i);
    rawFeeds_.emplace_back(text);
    // What a reader of the F word gets from the text.
    shared::WordReader words;
    std::string word = "F";
    word += text;
    // Both lists must grow together, as one number indexes the text and its value.
    rawFeedValues_.push_back(words.WordValue('F', word));
    return static_cast<std::uint32_t>(rawFeeds_.size());
}

void MoveQueue::AppendText(std::string text) {
    QueueEntry& entry = entries_.emplace_back();
    entry.Text = std::move(text);
}

StepEntry MoveQueue::Quantised(StepEntry step) const {
    const int decimals = numbers_.DecimalPlaces;
    step.X = QuantiseToPlaces(step.X, decimals);
    step.Y = QuantiseToPlaces(step.Y, decimals);
    step.Z = QuantiseToPlaces(step.Z, decimals);
    if (step.RawFeed != 0 && step.RawFeed <= rawFeedValues_.size()) step.Feed = rawFeedValues_[step.RawFeed - 1];
    else step.Feed = QuantiseToPlaces(step.Feed, decimals);
    return step;
}

void MoveQueue::AppendStep(StepEntry step) {
    QueueEntry& entry = entries_.emplace_back();
    entry.Kind = EntryKind::Step;
    entry.Step = Quantised(step);
}

}  // namespace trunovo::motion
