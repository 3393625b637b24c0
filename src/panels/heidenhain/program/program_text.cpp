// The grid back into program text, in the form the block layout reads:
// the row index, then the words of cells 1 to 9. Save, Save As, Store
// Memory, printing and the cycle start all take the grid's program through
// here while the panel is shown.
#include <string>
#include <vector>

#include "panels/heidenhain/program/program_grid.h"
#include "platform/paths.h"
#include "shared/text/text_clean.h"

namespace trunovo::heidenhain {

namespace {

bool IsNamedCycleRow(const std::string& cell) {
    return cell.find("CYCL DEF 4.0") != std::string::npos || cell.find("CYCL DEF 5.0") != std::string::npos;
}

void AppendWord(std::string& line, const std::string& word) {
    if (word.empty()) return;
    // A sign joins the word before it ("L" and "+5.000" of a chamfer line).
    if (word.front() != '+' && word.front() != '-') line += ' ';
    line += word;
}

}  // namespace

std::string ProgramLineOfRow(int index, const HeidenhainGridRow& row) {
    const std::string number = std::to_string(index);
    std::string line = number;
    for (std::size_t cell = 1; cell < row.size(); ++cell) {
        const std::string& text = row[cell];
        if (IsNamedCycleRow(text)) {
            // The pocket cycles' names were cut after 12 characters into
            // two cells; they come back whole, blanks and all.
            line = number;
            std::string word = text + " ";
            if (cell + 1 < row.size()) word += row[cell + 1];
            if (cell + 2 < row.size()) word += row[cell + 2];
            AppendWord(line, word);
            cell += 2;
            continue;
        }
        // The block word stands as stored ("TOOL DEF " keeps its blank);
        // the address words lose theirs.
        const std::string cleaned = shared::CleanText(text);
        if (cleaned.empty()) continue;
        AppendWord(line, cell == 1 ? text : cleaned);
    }
    return line.size() == number.size() ? std::string() : line;
}

std::vector<std::string> ProgramGrid::ProgramLines() const {
    std::vector<std::string> lines;
    for (int i = 0; i < interpreter::kHeidenhainGridRows; ++i) {
        std::string line = ProgramLineOfRow(i, s_.Rows[static_cast<std::size_t>(i)]);
        if (!line.empty()) lines.push_back(std::move(line));
    }
    return lines;
}

void ProgramGrid::CopyGridToEditor() { p_.Around.SetEditorLines(ProgramLines()); }

void ProgramGrid::KeepProgramInEditor() {
    if (IsIso() || !p_.Around.Dialect()) return;
    std::vector<std::string> lines = ProgramLines();
    lines.insert(lines.end(), linesLeftOut_.begin(), linesLeftOut_.end());
    if (!lines.empty()) p_.Around.SetEditorLines(lines);
}

bool ProgramGrid::ExportConversationalProgram(const std::string& newNumber, const std::string& newUnits) {
    // The number names the program's file: an empty one, or one that would
    // reach into another folder, makes no file and leaves the grid alone.
    if (!platform::IsPlainName(newNumber)) {
        p_.Around.ShowMessagePaused(p_.Around.MessageText(kMsgUnusableProgramName) + " " + newNumber);
        return false;
    }
    const std::string dataFolder = p_.Around.StudentsFolder();
    const bool newProgram = !p_.Panel.EditingStoredBlock;
    if (newProgram) {
        for (HeidenhainGridRow& row : s_.Rows)
            for (std::size_t cell = 1; cell < row.size(); ++cell) row[cell].clear();
        for (std::size_t cell = 1; cell < s_.Buffer.size(); ++cell) s_.Buffer[cell].clear();
    }
    HeidenhainGridRow& header = s_.Rows[0];
    header[1] = "BEGIN PGM ";
    header[2] = newNumber;
    header[3] = newUnits;
    if (newProgram) {
        HeidenhainGridRow& end = s_.Rows[1];
        end[1] = "END PGM";
        end[2] = newNumber;
        end[3] = newUnits;
    } else {
        // Renumbering keeps the program's end line and its units; the
        // search starts at the buffer, as the panel's does.
        for (int row = kBufferRow; row >= 1; --row) {
            HeidenhainGridRow& r = *Row(row);
            if (r[1] != "END PGM") continue;
            r[2] = newNumber;
            break;
        }
    }
    CopyGridToEditor();

    const std::string folder = platform::JoinPath(dataFolder, p_.Around.ControlFolder());
    // A file of the same name in another letter case is written over, not
    // doubled.
    const std::string base = platform::RealPath(platform::JoinPath(folder, newNumber));
    const std::string file = platform::RealPath(platform::JoinPath(folder, newNumber + ".HEI"));
    if (!p_.Around.SaveEditorText(file)) {
        p_.Around.ShowMessagePaused(p_.Around.MessageText(shared::kMsgFileNotReadOrWritten) + "  " + file);
        return false;
    }
    p_.Around.SaveMachineSettings(base);
    p_.Around.WriteToolingFile(base);
    p_.ProgramNumber = newNumber;
    KeepStoredText();
    p_.CurrentLine = 0;
    p_.Around.ShowCurrentLine(0);
    return true;
}

}  // namespace trunovo::heidenhain
