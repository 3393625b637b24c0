#pragma once
// The look-ahead through sub-program calls and returns. The mill runners
// decode the blocks after the current one to see the next move; a block
// that calls or returns leads them where the run will go, without calling
// or returning: nothing is pushed or queued, nothing shown, and
// RepeatCount stays. Every search reads no further than the text it
// searches.
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/reader/subprogram_calls.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Where the look-ahead reads on.
struct LookAheadPlace {
    // The lines of a program file the look-ahead goes on in; nothing: on in
    // the text it reads already.
    std::optional<std::vector<std::string>> File;
    int Line = 0;             // the next line to read
    bool ClosesCall = false;  // a return that ends an open call of the run
};

// The called program in the text the look-ahead reads (the running text, or
// a program file it went into): its first line into LabelLine; false when
// the text does not hold it.
bool LookAheadProgramInEditor(InterpreterContext& c, const ProgramWord& word, shared::LinesView text);
// The called program's file: its lines, decoded on from line 1 as the run
// will decode them; nothing when there is no such file (the block's own
// call reports it).
std::optional<std::vector<std::string>> LookAheadProgramFile(InterpreterContext& c, const ProgramWord& word);
// Where an M98 block read in the text leads: the line after the called
// program's first line, or line 1 of its file; nothing when the block calls
// nothing that can be found (the run goes on after it).
std::optional<LookAheadPlace> LookAheadSubprogramCall(InterpreterContext& c, std::string_view block,
                                                      shared::LinesView text);
// Where the run goes on after an M99 (the text from its M99 word on) read
// in `current`, the text the return is made from, as the M99 rule will
// decide it; LabelLine becomes the line after which it goes on (in the
// caller's file for a return into it). `returned` counts the open calls the
// look-ahead has already returned from on its way: their returns are not
// made again. Nothing when the caller's file cannot be read.
std::optional<LookAheadPlace> LookAheadSubprogramReturn(InterpreterContext& c, std::string_view text,
                                                        shared::LinesView current, int returned = 0);

// A Heidenhain CALL LBL line at the line index: LabelNumber becomes its
// label number (0 without one) and LabelLine the line after which the
// look-ahead reads on. When the call at this line is the open one (the top
// of LabelCallStack was pushed from it), the run goes on at the label's line
// while repeats are left and after the call otherwise, and LabelLine says
// so; else it is the line of the label (FindLabelLine).
void LookAheadLabelCall(InterpreterContext& c, int line);

// The path of a look-ahead through the program: the running text from a
// line on, into the programs that calls lead to and back out of them. The
// calls the path enters on its way are its own, kept here and nowhere else.
// It reads at most a fixed multiple of the lines of the texts it has seen,
// and goes into a fixed number of files, so that a return that leads back
// to a line already read (M99 with no call open) cannot keep it going.
class LookAheadPath {
public:
    LookAheadPath(InterpreterContext& c, int firstLine);
    LookAheadPath(const LookAheadPath&) = delete;
    LookAheadPath& operator=(const LookAheadPath&) = delete;

    // The next line to decode (good until the next call); nothing once the
    // path has run out of lines or out of reads.
    const std::string* Next();
    // After the block last given by Next has been decoded: an M98 block
    // leads into the called program, an M99 block to where the run goes on
    // after it, any other block to the next line.
    void Follow(std::string_view block);

private:
    struct Place {
        shared::LinesView Text;
        int Line = 0;
    };
    void FollowCall(std::string_view block);
    void FollowReturn(std::string_view text);
    void Enter(LookAheadPlace place);
    int LastLine() const;

    InterpreterContext& c_;
    Place at_;
    std::string line_;  // the line Next gave
    std::vector<Place> calls_;                    // where each call of the path returns to
    std::list<std::vector<std::string>> files_;  // program files the path went into (stay put)
    int returned_ = 0;
    long reads_ = 0;
    long maxReads_ = 0;
    bool ended_ = false;
};

}  // namespace trunovo::interpreter
