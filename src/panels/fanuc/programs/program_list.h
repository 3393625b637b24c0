#pragma once
// A Fanuc panel's program list as text: the panel keeps its program one
// screen line a text line, blocks spaced word by word and ended by " ;",
// a block longer than the screen's 38 program columns held on two lines.
// The copy in fills it from the main editor, the copy out joins it back
// into editor lines; the word helpers find where the edit cursor may stand
// in a line.
#include <string>
#include <string_view>
#include <vector>

#include "panels/fanuc/model/panel_variant.h"
#include "shared/text/editor_lines.h"

namespace trunovo::fanuc {

// A text of this many characters stays on one screen line; a longer one is
// split once, after this many.
inline constexpr std::size_t kSplitLength = 38;

using ProgramLines = std::vector<std::string>;

// The words of a text spaced as the panel shows them: the blanks before a
// comment removed, then one blank before each word, ";" and "*"; a text of
// fewer than 2 characters comes out empty.
std::string NormalisedText(std::string_view text);

// The editor's program as display lines. Editor lines without a comment
// are rewritten in their normalised form; empty editor lines give nothing.
ProgramLines CopyEditorIntoList(shared::EditorLines& editor);

// One editor line as the copy in takes it: ";" appended when it holds
// neither ";" nor "(", normalised, and split.
void AddCopiedLine(ProgramLines& list, std::string block);
// A display text added whole, or split once after kSplitLength characters.
void AddSplitLine(ProgramLines& list, std::string text);
// An editor line replaced by its normalised form; false when that leaves
// it as it was.
bool NormaliseEditorLine(std::string& line);

// The display lines joined back into editor lines: a split block becomes
// one line again, and every line is cut before its first ";", so a block
// line ends in the blank before it. With blankBeforeJoined an empty line
// stands before each joined block, so that the editor keeps one line per
// display line (the 0T's run follows the list by line index).
ProgramLines JoinProgramList(const ProgramLines& list, bool blankBeforeJoined);

// Whether a display line is the first part of a split block, which the
// join takes together with the line after it.
bool IsSplitFirstPart(std::string_view line);

// The first word of a text: ";" alone, any other character that is not an
// upper-case letter alone, else up to the next upper-case letter or ";".
std::string FirstWordOfBlock(std::string_view text);

// The column (from 1) of the word after / before the given column in the
// line at index, or -1: outside the list, in a line the panel's word
// helpers refuse (comments, "$" lines and on most panels ","), or no word
// there.
int NextWordPosition(const PanelVariant& variant, const ProgramLines& list, int index, int wordColumn);
int PreviousWordPosition(const PanelVariant& variant, const ProgramLines& list, int index, int wordColumn);

// How many characters a line is scrolled to the left on a program area of
// shownColumns characters so that the word at wordColumn (from 1) shows
// whole, the last word with the block's ";": 0 for a line that fits or a
// word already in sight. A word wider than the area shows from its start.
int ColumnsScrolledFor(std::string_view line, int wordColumn, int shownColumns);

// One empty line appended at the end when index is not beyond the list's
// count, so that the line after the current one always exists.
void AppendBlankLine(ProgramLines& list, int index);

}  // namespace trunovo::fanuc
