#include "panels/heidenhain/program/program_grid.h"

#include "shared/text/heidenhain_line_class.h"
#include "shared/text/word_reader.h"

namespace trunovo::heidenhain {

namespace {

// Cells 1 to 9: the row operations move blocks, never the row numbers.
constexpr int kFirstWordCell = 1;

void CopyWords(const HeidenhainGridRow& from, HeidenhainGridRow& to) {
    for (int cell = kFirstWordCell; cell < interpreter::kHeidenhainGridCells; ++cell)
        to[static_cast<std::size_t>(cell)] = from[static_cast<std::size_t>(cell)];
}

void ClearWords(HeidenhainGridRow& row) {
    for (int cell = kFirstWordCell; cell < interpreter::kHeidenhainGridCells; ++cell)
        row[static_cast<std::size_t>(cell)].clear();
}

bool InProgram(int row) { return row >= 0 && row <= kLastProgramRow; }

std::string JoinCells(const HeidenhainGridRow& row, int from) {
    std::string joined;
    for (int cell = from; cell < interpreter::kHeidenhainGridCells; ++cell)
        joined += row[static_cast<std::size_t>(cell)];
    return joined;
}

}  // namespace

HeidenhainGridRow* ProgramGrid::Row(int row) {
    if (row == kBufferRow) return &s_.Buffer;
    return InProgram(row) ? &s_.Rows[static_cast<std::size_t>(row)] : nullptr;
}

const HeidenhainGridRow* ProgramGrid::Row(int row) const { return const_cast<ProgramGrid*>(this)->Row(row); }

bool ProgramGrid::Is145() const { return p_.Around.Dialect() == shared::ControlType::Heidenhain145; }

bool ProgramGrid::IsIso() const { return p_.Around.Dialect() == shared::ControlType::HeidenHainISO1; }

void ProgramGrid::ClearEntryBuffer() {
    for (std::string& cell : s_.Buffer) cell.clear();
    p_.Around.ShowEntryBufferCleared();
}

void ProgramGrid::CopyRowToBuffer(int row) {
    const HeidenhainGridRow* r = Row(row);
    if (r == nullptr || row == kBufferRow) return;
    CopyWords(*r, s_.Buffer);
    MoveReadWordsToKeyedCells(s_.Buffer);
}

void ProgramGrid::CopyBufferToRow(int row) {
    if (HeidenhainGridRow* r = Row(row); r != nullptr && row != kBufferRow) CopyWords(s_.Buffer, *r);
}

void ProgramGrid::DeleteGridRow(int row) {
    if (!InProgram(row)) return;
    for (int i = row; i < kLastProgramRow; ++i)
        CopyWords(s_.Rows[static_cast<std::size_t>(i + 1)], s_.Rows[static_cast<std::size_t>(i)]);
    // The shift would leave the last block in rows 998 and 999 both: a full
    // program would show it twice.
    ClearWords(s_.Rows[kLastProgramRow]);
}

bool ProgramGrid::InsertOrClearRow(int row, bool clear) {
    if (!InProgram(row)) return false;
    if (clear) {
        ClearWords(s_.Rows[static_cast<std::size_t>(row)]);
        return true;
    }
    // A block in row 999 would be pushed out of the grid (or, at row 999
    // itself, cleared by the caller) without a word: the insertion is
    // refused instead, as any key that does not fit is.
    if (!IsEmptyCrtRow(kLastProgramRow)) {
        ShowCrtError(kMsgKeyNonFunctional);
        return false;
    }
    for (int i = kLastProgramRow - 1; i >= row; --i)
        CopyWords(s_.Rows[static_cast<std::size_t>(i)], s_.Rows[static_cast<std::size_t>(i + 1)]);
    return true;
}

bool ProgramGrid::OpenNewBlock() {
    p_.Panel.EditLineaVisible = true;
    p_.Panel.EditLinebVisible = true;
    int& line = p_.CurrentLine;
    if (!InProgram(line)) line = 0;
    const HeidenhainGridRow& current = s_.Rows[static_cast<std::size_t>(line)];
    const bool empty = current[1].empty() && current[2].empty() && (current[3].empty() || line == kLastProgramRow);
    if (empty && line != 0) return true;
    // No row after the last one: the new block would be written past the
    // grid.
    if (line == kLastProgramRow || !InsertOrClearRow(line + 1, false)) {
        if (line == kLastProgramRow) ShowCrtError(kMsgKeyNonFunctional);
        return false;
    }
    ++line;
    InsertOrClearRow(line, true);
    p_.Around.ShowCurrentLine(line);
    return true;
}

bool ProgramGrid::IsEmptyCrtRow(int row) const {
    if (IsIso()) return static_cast<int>(p_.Around.SecondEditorLineCount()) < p_.CurrentLine;
    const HeidenhainGridRow* r = Row(row);
    return r == nullptr || JoinCells(*r, kFirstWordCell).empty();
}

void ProgramGrid::ClassifyCrtRow(int row) {
    const HeidenhainGridRow* r = Row(row);
    p_.Panel.DialogueKind =
        r == nullptr ? shared::kLineUnknown : shared::ClassifyConversationalLine(JoinCells(*r, 0), p_.Panel.LedEdit);
}

void ProgramGrid::ClearCrtGrid() {
    // An empty grid holds all of the program it will be given.
    linesLeftOut_.clear();
    for (HeidenhainGridRow& row : s_.Rows) ClearWords(row);
    ClearWords(s_.Buffer);
    p_.CurrentLine = 0;
}

void ProgramGrid::StoreBlockRow() {
    CopyBufferToRow(p_.CurrentLine);
    ClearEntryBuffer();
    p_.Around.HighlightEntryField(0);
    p_.Around.ShowCurrentLine(p_.CurrentLine);
    p_.Around.ClearPrompt();
    p_.Panel.CycleRowInserted = false;
}

void ProgramGrid::FinishBlockEntry() {
    if (p_.Panel.LedEdit) {
        CopyBufferToRow(p_.CurrentLine);
        ClearEntryBuffer();
        p_.Around.HighlightEntryField(0);
        p_.Around.ShowCurrentLine(p_.CurrentLine);
        shared::ResetCrtScreen(p_.Panel);
        p_.Around.ClearPrompt();
        return;
    }
    // Outside EDIT the block is run, not stored: the cycle start takes it
    // from MdiBlockText, and the buffer keeps it on the entry lines.
    s_.MdiBlockText = JoinCells(s_.Buffer, kFirstWordCell);
    shared::WordReader words;
    const float speed = words.WordValue('S', s_.MdiBlockText);
    if (words.WordFound) p_.Around.ShowSpindleSpeed(shared::RoundHalfEven(speed));
    p_.Around.HighlightEntryField(0);
    p_.Panel.DialogueOpen = false;
    p_.Panel.DialogueStep = -1;
}

void ProgramGrid::ResetDialogueAndPrompt() {
    shared::ResetCrtScreen(p_.Panel);
    p_.Around.ClearPrompt();
}

void ProgramGrid::PutCycleText(HeidenhainGridRow& row, const std::string& text) {
    constexpr std::size_t kNameCell = 12;
    if (text.size() <= kNameCell) {
        row[2] = text;
        return;
    }
    row[2] = text.substr(0, kNameCell);
    row[3] = text.substr(kNameCell);
}

void ProgramGrid::PutCycleTextInGrid(const std::string& text) {
    if (HeidenhainGridRow* row = Row(p_.CurrentLine); row != nullptr && p_.CurrentLine != kBufferRow)
        PutCycleText(*row, text);
}

void ProgramGrid::ShowCrtError(int message) { ShowCrtErrorText(p_.Around.MessageText(message)); }

void ProgramGrid::ShowCrtErrorText(const std::string& text) {
    s_.CrtErrorText = text;
    p_.Panel.CrtErrorShown = true;
    p_.Panel.ErrorPanelVisible = true;
    p_.Around.ShowCrtError(s_.CrtErrorText);
}

}  // namespace trunovo::heidenhain
