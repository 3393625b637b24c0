#pragma once
// The editing keys of a Fanuc panel's program: INSERT puts the address
// line's word after the word under the edit cursor (the 21i: every word of
// the line, one after the other), ALTER puts it in place of that word,
// DELETE removes the word (on an end of block: joins the block with the
// line after it), and the 0 panels' EOB inserts the word and ends the
// block there. They change the panel's program list in place at the
// cursor; the main editor sees the changes only through the copy out.
//
// A block is held as its display lines: words one blank apart ending in
// " ;", a block of more than 38 characters on two lines (a first part of
// 38 without ";" and its continuation). The keys keep that form: a line
// that INSERT makes too long hands its excess on, DELETE of a first part's
// word fills it up from its continuation.
#include <string>
#include <vector>

#include "panels/fanuc/model/panel_window_model.h"

namespace trunovo::fanuc {

// Help contexts the keys set: INSERT (0 panels), ALTER (all but the
// 21i-M), EOB (0 panels).
inline constexpr int kHelpInsertKey = 7100;
inline constexpr int kHelpAlterKey = 6800;
inline constexpr int kHelpEobKey = 7200;
// DELETE of an end of block with nothing after it to join.
inline constexpr int kMsgNothingToJoin = 450;

class WordEditKeys {
public:
    explicit WordEditKeys(PanelWindowModel& model) : m_(model) {}

    void InsrtButtonClick();
    // 21i: the one word held in the address line inserted. False when it
    // was not (wrong mode or screen): the word stays in the address line.
    bool InsrtButton1Click();
    void AlterButtonClick();
    // DELETE on the program page; the model's DelButtonClick has the
    // stored-program branches.
    void DelButtonClick();
    // The 0 panels' EOB: the 21i EOB is an address key.
    void EobButtonClick();

private:
    bool ZeroSeries() const { return !m_.Variant().Series21i; }
    // The address line's word inserted at the cursor; false when the word
    // was not taken.
    bool InsertWord();
    // On the end line "%" the cursor first steps back to the block before.
    void StepOffEndLine();
    void StartNewProgram(const std::string& word);
    bool WordInsertOpen() const;
    bool InsertAfterEndOfBlock(int line, const std::string& word);
    void SplitAtEndOfBlock(int line, int next);
    void AppendWord(int line, const std::string& word);
    void InsertAfterCursorWord(int line, int next, const std::string& word);
    // A line grown beyond 38 characters hands its excess on.
    void PassOnExcess(int line);
    bool DeleteOpen() const;
    void DeleteWord(int line);
    void JoinWithNextLine(int line);
    // The page redrawn and the bar placed at a line; the address line
    // emptied.
    void ShowEdited(int line);
    void ShowAt(int line);

    std::vector<std::string>& List();
    // The display line at an index; none outside the list.
    std::string* LineAt(int index);
    int Line();

    PanelWindowModel& m_;
};

}  // namespace trunovo::fanuc
