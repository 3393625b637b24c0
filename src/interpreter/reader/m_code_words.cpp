#include "interpreter/reader/m_code_words.h"

#include <algorithm>
#include <optional>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/look_ahead_commands.h"
#include "interpreter/reader/program_labels.h"
#include "interpreter/reader/spindle_coolant.h"
#include "interpreter/reader/subprogram_calls.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_clean.h"

namespace trunovo::interpreter {

namespace {

struct McodeEntry {
    std::string Name;
    std::string Code;
};

// "SPINDLEON=M03": the action and the code, blanks removed; nothing for a
// line without "=".
std::optional<McodeEntry> SplitEntry(std::string_view line) {
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return McodeEntry{shared::CleanText(line.substr(0, equals)), shared::RemoveBlanks(line.substr(equals + 1))};
}

// The drawbar clamp stops the run until the consumer has clamped the tool at
// the height the record gives.
void ClampDrawbar(InterpreterContext& c) {
    InterpreterState& s = c.State;
    // A block read ahead must not hold up the run: nothing of it is queued
    // that would let it go on.
    if (s.LookAheadRunning) return;
    s.CallReturnPending = 1;
    c.Commands.AddDrawbarActive(s.ToolPosition.Z + c.Host.Switches().BilletShift.Z);
}

bool OptionalStopOn(const InterpreterContext& c) {
    const HostSwitches& switches = c.Host.Switches();
    return switches.ShowMdiPanel1 && switches.OptStop1Visible;
}

// What only the block's own decoding does (a lathe has no look-ahead). The
// call reads the whole block, the return the text from its M word on.
void ApplyOwnBlockWords(InterpreterContext& c, const std::string& code, std::string_view text,
                        std::string_view block) {
    if (code == "M98") CallSubprogram(c, block);
    if (code == "M99") ReturnFromSubprogram(c, text);
    ApplyToolChangeAndStops(c, code);
}

// M30 P jumps only when no repeat of a called program is still due. With no
// call open there is none, whatever count the last call left behind.
bool NoRepeatsLeft(const InterpreterState& s) { return s.SubprogramStack.empty() || s.RepeatCount == 0; }

void EndProgram(InterpreterContext& c, const std::string& code, std::string_view text) {
    InterpreterState& s = c.State;
    if (s.LookAheadRunning) {
        s.LookAheadEndSeen = 1;
        return;
    }
    if (code == "M30" && NoRepeatsLeft(s)) {
        if (const std::optional<float> p = ReadWord(c.Words, 'P', text)) {
            const int target = FindBlockNumbered(c, shared::RoundHalfEven(*p));
            if (target >= 0) {
                // The runner passes on to the target.
                s.CurrentLine = target - 1;
                return;
            }
        }
    }
    QueueEndOfProgram(c, code == "M30");
}

}  // namespace

std::optional<std::string> TakeMCode(InterpreterContext& c, std::string_view text) {
    const std::optional<std::string> word = ReadWordText(c.Words, 'M', text);
    if (!word) return std::nullopt;
    std::string code = MCodeText(*word);
    if (!c.State.LookAheadRunning) c.State.GandMCodes.CurrentMcode = code;
    return code;
}

void ApplyMCodeWord(InterpreterContext& c, std::string_view text, std::string_view block) {
    const std::optional<std::string> taken = TakeMCode(c, text);
    if (!taken) return;
    const std::string& code = *taken;
    InterpreterState& s = c.State;

    ApplyMachineMCode(c, code);
    if (!s.LookAheadRunning || c.Host.TurningMode()) ApplyOwnBlockWords(c, code, text, block);
    if (code == "M30" || code == "M02") EndProgram(c, code, text);
}

void ApplyMachineMCode(InterpreterContext& c, const std::string& code) {
    ApplyMirrorMCode(c, code);
    if (code == "M06") c.State.ToolCallSeen = 1;
    if (!c.Host.Switches().MachineLink && McodeHasName(c.Host.McodeList(), "DRAWBARCLAMP", code)) ClampDrawbar(c);
}

void ApplyMirrorMCode(InterpreterContext& c, const std::string& code) {
    shared::CycleDefinition& form = c.Cycle;
    if (code == "M70") form.MirrorOnX = true;
    if (code == "M71") form.MirrorOnY = true;
    if (code == "M80") form.MirrorOnX = false;
    if (code == "M81") form.MirrorOnY = false;
}

void ApplyToolChangeAndStops(InterpreterContext& c, const std::string& code) {
    InterpreterState& s = c.State;
    if (code == "M06" && !s.ToolChangePending) c.Commands.AddToolChange(s.CurrentLine);
    QueueMcodeRecords(c, code);
    if ((code == "M00" || (code == "M01" && OptionalStopOn(c))) && !c.Host.Switches().ToolPath)
        c.Commands.AddPauseProgram(s.CurrentLine);
}

void QueueEndOfProgram(InterpreterContext& c, bool rewind) {
    InterpreterState& s = c.State;
    EmitMCode(c, "SPINDLEOFF", "M05");
    // The end waits for the block's own motion.
    CommandWriter held([&s](const std::string& line) { s.BlockCommands.push_back(line); }, c.Numbers);
    held.AddStopAllMovement(rewind);
}

void QueueMcodeRecords(InterpreterContext& c, std::string_view code) {
    for (const std::string& line : c.Host.McodeList()) {
        const std::optional<McodeEntry> entry = SplitEntry(line);
        if (entry && entry->Code == code) EmitMCode(c, entry->Name, code);
    }
}

bool McodeHasName(const std::vector<std::string>& mcodeList, std::string_view name, std::string_view code) {
    return std::any_of(mcodeList.begin(), mcodeList.end(), [&](const std::string& line) {
        const std::optional<McodeEntry> entry = SplitEntry(line);
        return entry && shared::RemoveBlanks(line).find(name) != std::string::npos && entry->Code == code;
    });
}

namespace {

// The block's own N word must be the number. (Any line that held "N" and
// the number's digits used to match, so P20 could land on N200 or on a
// comment. An M99 P jump, which matched the same way, now follows the same
// rule, so that M99 P5 no longer lands on N50.)
int LastBlockNumbered(InterpreterContext& c, shared::LinesView text, int last, int number) {
    last = std::min(last, static_cast<int>(text.size()) - 1);
    int found = -1;
    int i = 0;
    // The lines are walked in turn, not each found anew.
    text.ForEachLine(0, [&](std::string_view line) {
        if (i > last) return false;
        const std::string block = StripComment(line, c.Host.Control());
        const std::optional<float> n = ReadWord(c.Words, 'N', block);
        if (n && shared::RoundHalfEven(*n) == number) found = i;
        ++i;
        return true;
    });
    return found;
}

}  // namespace

int FindBlockNumbered(InterpreterContext& c, int number) {
    return LastBlockNumbered(c, c.Run.ProgramLines, c.State.LastLineIndex, number);
}

int FindBlockNumbered(InterpreterContext& c, shared::LinesView text, int number) {
    return LastBlockNumbered(c, text, static_cast<int>(text.size()) - 1, number);
}

}  // namespace trunovo::interpreter
