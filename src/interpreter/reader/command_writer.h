#pragma once
// Typed builders of the move queue's command words: each writes its word and
// its value lines, in the consumers' order and number format, through the
// producer's own line entry (AddMoveCommand of the motion steps, or of the
// interpreter's context, which applies the interpreter's flags first). A
// producer never spells a word or formats a value line itself.
#include <functional>
#include <string>
#include <string_view>

#include "shared/text/number_text.h"

namespace trunovo::interpreter {

// The six values of a post-processed thread cycle.
struct ThreadCycleValues {
    int Direction = 1;  // 1 or -1
    float FirstDimension = 0, SecondDimension = 0;
    float EndZ = 0;
    float Pitch = 0;
    int SpindleSpeed = 0;
};

// The eight values of one thread pass sent while the machine link is on.
struct ThreadPassValues {
    int XDirection = 1;  // 1 or -1
    float XDepth = 0;
    int ZDirection = 1;  // 1 or -1
    float ZValue = 0;
    float Pitch = 0;
    int SpindleSpeed = 0;
    float SecondX = 0;
    float LastArgument = 0;
};

class CommandWriter {
public:
    using AddLine = std::function<void(const std::string&)>;

    CommandWriter(AddLine addLine, const shared::NumberStyle& numbers)
        : addLine_(std::move(addLine)), numbers_(numbers) {}

    void AddFeedChange(float feed);
    // The feed as the program wrote it (the F word's text as read).
    void AddFeedChange(std::string_view feedText);
    void AddNewSpindleSpeed(int speed);
    void AddMaxSpindleSpeed(int limit);
    void AddToolNumber(int tool);  // 0: no tool
    void AddZLengthOffset(int offset);  // 0 cancels
    void AddToolDiamOffset(int offset);
    // The program line of the tool-change block, or the tool number when the
    // main window's tool field sends it.
    void AddToolChange(int lineOrTool);
    void AddDwell(float seconds);
    // The seconds as the cycle form holds them, commas read as points.
    void AddDwell(std::string_view secondsText);
    void AddLorvaneDwell(float seconds, std::string_view text, int line);
    // The keyword is written with its blanks removed up to a "(" or "["
    // ("SPINDLE ON" becomes "SPINDLEON"), as the M-code list's names are.
    void AddMcode(std::string_view keyword, std::string_view code, int line);
    void AddDatumShift(float x, float y, int line);
    void AddDatumShiftCancel(int line);
    // The shift as the program wrote it, value lines as given.
    void AddDatumShift(std::string_view xText, std::string_view yText, int line);
    // A pattern pass's datum: fixed, always two decimals ("12.50").
    void AddDatumXUpdate(float shift);
    void AddDatumYUpdate(float shift);
    void AddCallSubprogram(std::string_view path, int returnLine);
    void AddReturnToMainProgram();
    void AddDrawbarActive(float distance);
    void AddPauseProgram(int line);
    // M30 rewinds to the start; M02 leaves the tape where it is.
    void AddStopAllMovement(bool rewind);
    void AddCommandActive();
    void AddSiemensDatum(bool active);
    void AddCss(bool on);
    void AddEndOfThreading();
    void AddPgmCall();
    void AddEndOfSub();
    void AddFeedPerRev();
    void AddFeedPerMm();
    void AddThreadCycle(const ThreadCycleValues& values);
    void AddThreadPass(const ThreadPassValues& values);

private:
    void Word(std::string_view word);
    void Value(std::string value);
    void Aligned(float value) { Value(numbers_.Aligned(value)); }
    void Number(float value) { Value(numbers_.Fixed(value)); }
    void Integer(int value) { Value(std::to_string(value)); }

    AddLine addLine_;
    const shared::NumberStyle& numbers_;
};

}  // namespace trunovo::interpreter
