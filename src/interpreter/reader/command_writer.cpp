/*
 * Writes the commands of the move queue as plain lines: the command word first, then its values,
 * one to a line. The public methods build on a few small helpers, and the lines leave through
 * addLine_ in the order of the calls. Nothing in a line marks it as a value, so the number and
 * order of the values must agree with the counts in command_words.h; one line too many or too few
 * would shift whatever follows.
 */
#include "interpreter/reader/command_writer.h"

#include "interpreter/reader/command_words.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

void CommandWriter::Word(std::string_view word) { addLine_(std::string(word)); }

void CommandWriter::Value(std::string value) { addLine_(value); }

void CommandWriter::AddFeedChange(float feed) {
    Word(kFeedChange.Text);
    Aligned(feed);
}

// Takes the feed as already written text and passes it on unchanged, where the overload above
// formats a number.
void CommandWriter::AddFeedChange(std::string_view feedText) {
    Word(kFeedChange.Text);
    Value(std::string(feedText));
}

void CommandWriter::AddNewSpindleSpeed(int speed) {
    Word(kNewSpindleSpeed.Text);
    Integer(speed);
}

void CommandWriter::AddMaxSpindleSpeed(int limit) {
    Word(kMaxSpindleSpeed.Text);
    Integer(limit);
}

void CommandWriter::AddToolNumber(int tool) {
    Word(kToolNumber.Text);
    Integer(tool);
}

void CommandWriter::AddZLengthOffset(int offset) {
    Word(kZLengthOffset.Text);
    Integer(offset);
}

void CommandWriter::AddToolDiamOffset(int offset) {
    Word(kToolDiamOffset.Text);
    Integer(offset);
}

void CommandWriter::AddToolChange(int lineOrTool) {
    Word(kToolChange.Text);
    Integer(lineOrTool);
}

void CommandWriter::AddDwell(float seconds) {
    Word(kDwell.Text);
    Number(seconds);
}

void CommandWriter::AddDwell(std::string_view secondsText) {
    Word(kDwell.Text);
    // A decimal comma in the program's text becomes a point here, so "1,5" is queued as "1.5".
    Value(shared::CommaToPoint(secondsText));
}

void CommandWriter::AddLorvaneDwell(float seconds, std::string_view text, int line) {
    Word(kLorvaneDwell.Text);
    Number(seconds);
    Value(std::string(text));
    Integer(line);
}

void CommandWriter::AddMcode(std::string_view keyword, std::string_view code, int line) {
    Word(kMcode.Text);
    // The keyword is cleaned because consumers compare it with names that hold no blanks, such as
    // "SPINDLEON"; the code on the next line goes out as given.
    Value(shared::CleanText(keyword));
    Value(std::string(code));
    Integer(line);
}

void CommandWriter::AddDatumShift(float x, float y, int line) {
    Word(kDatumShift.Text);
    Number(x);
    Number(y);
    Integer(line);
}

// Cancelling is a shift of zero in X and Y, still with all three value lines, so it reads like any
// other shift.
void CommandWriter::AddDatumShiftCancel(int line) {
    Word(kDatumShift.Text);
    Value("0");
    Value("0");
    Integer(line);
}

void CommandWriter::AddDatumShift(std::string_view xText, std::string_view yText, int line) {
    Word(kDatumShift.Text);
    Value(std::string(xText));
    Value(std::string(yText));
    Integer(line);
}

void CommandWriter::AddDatumXUpdate(float shift) {
    Word(kDatumXUpdate.Text);
    Value(shared::NumberStyle{2}.Fixed(shift));
}

void CommandWriter::AddDatumYUpdate(float shift) {
    Word(kDatumYUpdate.Text);
    Value(shared::NumberStyle{2}.Fixed(shift));
}

void CommandWriter::AddCallSubprogram(std::string_view path, int returnLine) {
    Word(kCallSubprogram.Text);
    Value(std::string(path));
    Integer(returnLine);
}

void CommandWriter::AddReturnToMainProgram() { Word(kReturnToMainProgram.Text); }

void CommandWriter::AddDrawbarActive(float distance) {
    Word(kDrawbarActive.Text);
    Aligned(distance);
}

void CommandWriter::AddPauseProgram(int line) { addLine_(std::string(kPauseProgram.Text) + std::to_string(line)); }

void CommandWriter::AddStopAllMovement(bool rewind) {
    Word(kStopAllMovement.Text);
    // This second word fills the one value line that the command announces.
    Word(rewind ? kRewindTape : kLeaveTape);
}

void CommandWriter::AddCommandActive() { Word(kCommandActive.Text); }

void CommandWriter::AddSiemensDatum(bool active) {
    Word(active ? kSiemensDatumActive.Text : kSiemensDatumNotActive.Text);
}

void CommandWriter::AddCss(bool on) { Word(on ? kCssOn.Text : kCssOff.Text); }

void CommandWriter::AddEndOfThreading() { Word(kEndOfThreading.Text); }

void CommandWriter::AddPgmCall() { Word(kPgmCall.Text); }

void CommandWriter::AddEndOfSub() { Word(kEndOfSub.Text); }

void CommandWriter::AddFeedPerRev() { Word(kFeedPerRev.Text); }

void CommandWriter::AddFeedPerMm() { Word(kFeedPerMm.Text); }

// Writes six values, the count kThreading carries, so LinesOf(kThreading) covers this form with
// its seven lines.
void CommandWriter::AddThreadCycle(const ThreadCycleValues& v) {
    Word(kThreading.Text);
    Integer(v.Direction);
    Aligned(v.FirstDimension);
    Aligned(v.SecondDimension);
    Aligned(v.EndZ);
    Aligned(v.Pitch);
    Integer(v.SpindleSpeed);
}

// Uses the same word as the cycle but writes eight values, kThreadingLinkValueLines, nine lines in
// all. The word alone does not tell the two forms apart, so LinesOf(kThreading) would stop two
// lines short here.
void CommandWriter::AddThreadPass(const ThreadPassValues& v) {
    Word(kThreading.Text);
    Integer(v.XDirection);
    Aligned(v.XDepth);
    Integer(v.ZDirection);
    Aligned(v.ZValue);
    Aligned(v.Pitch);
    Integer(v.SpindleSpeed);
    Aligned(v.SecondX);
    Aligned(v.LastArgument);
}

}  // namespace trunovo::interpreter
