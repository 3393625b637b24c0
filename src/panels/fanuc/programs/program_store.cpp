/*
 * Reads the program out of the editor's lines in one pass, respacing them and filling the list as
 * it goes. Two flags, set by an O line and by a "%" line, decide what is listed; a missing number
 * line and the 21i's closing "%" are added after the loop.
 */
#include "panels/fanuc/programs/program_store.h"

namespace trunovo::fanuc {

StoredProgram ReadStoredProgram(std::vector<std::string> editorLines, bool series21i) {
    const auto holds = [](const std::string& text, char c) { return text.find(c) != std::string::npos; };
    StoredProgram out;
    out.EditorLines = std::move(editorLines);
    bool oLine = false;
    bool percent = false;
    for (std::string& line : out.EditorLines) {
        if (line.empty()) continue;
        // A lone "%" normalises to nothing: it neither opens nor closes the
        // stored part, only a "%" with more on its line does.
        if (series21i || !holds(line, '('))
            out.EditorRewritten = NormaliseEditorLine(line) || out.EditorRewritten;
        if (!line.empty() && line.front() == 'O') oLine = true;
        const bool percentLine = holds(line, '%');
        // Lines after this one are not respaced.
        if (percentLine && percent) break;
        if (oLine || percent) {
            if (!series21i) {
                AddCopiedLine(out.List, line);
            } else {
                std::string block = line;
                if (!holds(block, ';') && !holds(block, '(')) block += " ;";
                AddSplitLine(out.List, std::move(block));
            }
        }
        // Set after the listing step, so an opening "%" line is itself listed only when an O line
        // came before it.
        if (percentLine) percent = true;
    }
    out.Found = oLine || percent;
    if (!oLine) out.List.insert(out.List.begin(), series21i ? kUnnumberedProgramLine21i : kUnnumberedProgramLine0);
    if (series21i && (out.List.empty() || out.List.back() != "%")) out.List.emplace_back("%");
    return out;
}

}  // namespace trunovo::fanuc
