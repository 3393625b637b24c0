#include "interpreter/state/billet_from_program.h"

#include <optional>
#include <string>

#include "interpreter/heidenhain/heidenhain_iso_definitions.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

constexpr int kBilletToolRadiusColumn = 2;
constexpr int kBilletToolDiameterColumn = 3;
constexpr int kBilletToolLengthColumn = 4;

// "G" and the rounded value of the line's first G word; nothing without one.
std::optional<std::string> IsoBlockCode(InterpreterContext& c, const std::string& line) {
    const std::optional<float> g = ReadWord(c.Words, 'G', line);
    if (!g) return std::nullopt;
    return GCodeText(shared::RoundHalfEven(*g));
}

// A G99 tool: its row gets the length and radius the block gives, and the
// tool joins the library. A row outside the table defines nothing.
void DefineIsoProgramTool(InterpreterContext& c, const std::string& line) {
    const std::optional<int> found = IsoToolRow(c, line);
    if (!found) return;
    const int row = *found;
    shared::ToolTable& tools = c.Host.Tools();
    if (const std::optional<float> length = ReadWord(c.Words, 'L', line))
        tools.SetCell(row, kBilletToolLengthColumn, c.Numbers.Aligned(*length));
    if (const std::optional<float> radius = ReadWord(c.Words, 'R', line)) {
        tools.SetCell(row, kBilletToolRadiusColumn, c.Numbers.Aligned(*radius));
        tools.SetCell(row, kBilletToolDiameterColumn, c.Numbers.Aligned(2.0f * *radius));
    }
    c.Host.AddProgramTool(row);
}

}  // namespace

void ReadBilletFromProgram(InterpreterContext& c) {
    const int count = c.Editor.LineCount();
    if (!c.Host.Control().IsHeidenhainIso()) {
        for (int i = 0; i < count; ++i) c.Host.ReadBlkForm(c.Editor.Line(i));
        return;
    }
    for (int i = 0; i < count; ++i) {
        const std::string line = c.Editor.Line(i);
        const std::optional<std::string> code = IsoBlockCode(c, line);
        if (!code) continue;
        ApplyIsoBlankCorner(c, *code, line);
        if (*code == "G99") DefineIsoProgramTool(c, line);
    }
}

}  // namespace trunovo::interpreter
