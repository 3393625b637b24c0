#include "interpreter/heidenhain/heidenhain_tool_blocks.h"

#include <optional>
#include <string_view>

#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/number_text.h"

namespace trunovo::interpreter {

namespace {

constexpr int kToolRadiusColumn = 2;
constexpr int kToolLengthColumn = 4;
constexpr int kFirstDefinableTool = 1;
constexpr int kLastTool = 99;

// The text from a position in the line on; empty when the line is shorter.
std::string_view TextFrom(const std::string& line, std::size_t at) {
    return at < line.size() ? std::string_view(line).substr(at) : std::string_view();
}

// The text from the key word's last letter on, so that the number after
// it reads as that letter's word: "F 3" of "TOOL DEF 3", "L 3" of
// "TOOL CALL 3". Empty without the key word.
std::string_view FromKeyLetter(const std::string& line, std::string_view key) {
    const std::size_t at = line.find(key);
    return at == std::string::npos ? std::string_view() : TextFrom(line, at + key.size() - 1);
}

std::optional<int> ToolNumberIn(InterpreterContext& c, char letter, std::string_view text, int first) {
    const std::optional<float> value = ReadWord(c.Words, letter, text);
    if (!value) return std::nullopt;
    const int tool = shared::RoundHalfEven(*value);
    if (tool < first || tool > kLastTool) return std::nullopt;
    return tool;
}

}  // namespace

void DefineHeidenhainTool(InterpreterContext& c, const std::string& line) {
    const std::optional<int> tool = ToolNumberIn(c, 'F', FromKeyLetter(line, "TOOL DEF"), kFirstDefinableTool);
    if (!tool) return;
    shared::ToolTable& tools = c.Host.Tools();
    // The L of "TOOL" is no length: the length is read after the "F" of DEF.
    const std::size_t f = line.find('F');
    if (const std::optional<float> length = ReadWord(c.Words, 'L', TextFrom(line, f)))
        tools.SetCell(*tool, kToolLengthColumn, c.Numbers.Aligned(*length));
    if (const std::optional<float> radius = ReadWord(c.Words, 'R', line))
        tools.SetCell(*tool, kToolRadiusColumn, c.Numbers.Aligned(*radius));
}

void CallHeidenhainTool(InterpreterContext& c, const std::string& line) {
    InterpreterState& s = c.State;
    if (const std::optional<int> tool = ToolNumberIn(c, 'L', FromKeyLetter(line, "TOOL CALL"), 0)) {
        c.Commands.AddToolNumber(*tool);
        c.Commands.AddToolDiamOffset(*tool);
        s.ToolRadius = c.Host.Tools().Number(*tool, kToolRadiusColumn);
        if (*tool > 0) c.Commands.AddToolChange(s.CurrentLine);
    }
    if (const std::optional<float> speed = ReadWord(c.Words, 'S', line))
        c.Commands.AddNewSpindleSpeed(shared::RoundHalfEven(*speed));
}

}  // namespace trunovo::interpreter
