/*
 * Walks the lesson's script, asks each line holding "?" in an input box and stores the answer
 * according to the bracketed key found in the line. Billet keys fill the edits in the machine
 * settings, while tool keys fill rows 1 to 4 of the tool grid. Size answers go through
 * SetToolSizeFromAnswer, which picks the columns by control and turning mode and then adds the row
 * to the tool library.
 */
#include "lessons/setup_script.h"

#include <array>

#include "lessons/script_line.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"
#include "shared/text/word_reader.h"

namespace trunovo::lessons {

namespace {

constexpr int kMsgRoundPunch = 577;
constexpr int kMsgSquarePunch = 578;
constexpr int kMsgRectangularPunch = 579;
constexpr int kMsgInputCaption = 630;

// Tool grid columns the answers go to.
constexpr int kTypeColumn = 1, kFirstSizeColumn = 2, kSecondSizeColumn = 3, kThirdSizeColumn = 4;

std::string HalfOf(LessonContext& c, const std::string& text) {
    return c.Numbers.Fixed(shared::TextToFloat(text, c.Messenger) / 2);
}

// Replaces an empty answer, so a question without a default that is left blank still yields a
// size.
std::string OrDefault(const std::string& answer, const char* fallback) { return answer.empty() ? fallback : answer; }

void ApplySetupAnswer(LessonContext& c, const std::string& line, const std::string& answer) {
    const bool turning = c.Config.TurningMode != 0;
    shared::MachineSettings& s = c.Settings;
    // In turning mode X sets the billet's width and Z its length, and the Y question is ignored.
    // Otherwise X, Y and Z set length, width and depth.
    if (Holds(line, "[BILLETX]")) (turning ? s.EditBilletWidth : s.EditBilletLength) = OrDefault(answer, turning ? "50" : "150");
    if (Holds(line, "[BILLETY]") && !turning) s.EditBilletWidth = OrDefault(answer, "250");
    if (Holds(line, "[BILLETZ]")) (turning ? s.EditBilletLength : s.EditBilletDepth) = OrDefault(answer, turning ? "30" : "3");
    for (int row = 1; row <= 4; ++row) {
        const std::string n = std::to_string(row);
        // The closing bracket is part of the key, so "[T1]" does not match a "[T1TYPE]" line.
        if (Holds(line, "[T" + n + "TYPE]")) {
            c.Tools.SetCell(row, kTypeColumn, shared::UpperAscii(answer));
            // In turning mode the type answer alone adds the row. Otherwise the row is added when
            // its size is answered.
            if (turning) c.Neighbours.AddToolToLibrary(row);
        }
        if (Holds(line, "[T" + n + "]")) SetToolSizeFromAnswer(c, row, OrDefault(answer, "10"));
    }
}

}  // namespace

void ProcessSetupLine(LessonContext& c) {
    // The answers may change the script's owner's windows but not the
    // script: a copy is walked.
    const std::vector<std::string> script = c.Lesson.Script;
    const services::LessonDelimiterPair delimiters = DelimitersOrNone(c.Delimiters);
    for (const std::string& line : script) {
        // Tested before the "?" filter, because this command need not be a question.
        if (Holds(line, "[CLEARTOOLS]")) c.Neighbours.ClearToolLibrary();
        if (!Holds(line, "?")) continue;
        const std::size_t equals = line.find('=');
        // The default offered starts after the line's first "=", unlike LineDefault, which looks
        // for the last one behind the prefix.
        const std::string fallback =
            equals == std::string::npos ? std::string() : shared::TrimLeadingBlanks(line.substr(equals + 1));
        const std::string prompt = LineMessage(shared::CleanText(line), delimiters);
        const std::optional<std::string> asked = c.Boxes.AskText(c.Messages.Text(kMsgInputCaption), prompt, fallback);
        // A box closed without an answer applies the line's default. An answer returned empty
        // stays empty here and meets the fixed defaults in ApplySetupAnswer.
        ApplySetupAnswer(c, line, asked ? *asked : fallback);
    }
}

void SetToolSizeFromAnswer(LessonContext& c, int row, const std::string& answer) {
    shared::ToolTable& tools = c.Tools;
    // This control is tested before turning mode, so its punch notation applies in either mode. A
    // "*" means a rectangular punch, a "+" a square one and neither a round one, with "*" winning
    // if both are present.
    if (c.Control.Is(shared::ControlType::CNCGravik)) {
        const std::string t = shared::CleanText(shared::UpperAscii(answer));
        const std::size_t star = t.find('*');
        const std::size_t plus = t.find('+');
        if (star != std::string::npos) {
            shared::WordReader words;
            std::string second, angle;
            tools.SetCell(row, kFirstSizeColumn, t.substr(0, star));
            // The words are cleared or replaced by a default when not found, so the row keeps no
            // size from an earlier tool.
            if (!words.WordText('*', t, second)) second.clear();
            tools.SetCell(row, kSecondSizeColumn, second);
            tools.SetCell(row, kThirdSizeColumn, words.WordText('A', t, angle) ? angle : "0.000");
            tools.SetCell(row, kTypeColumn, shared::CleanText(c.Messages.Text(kMsgRectangularPunch)));
        } else if (plus != std::string::npos) {
            // The size after "+" is read with the answer but gives no column
            // of its own: both sizes take the one before it.
            tools.SetCell(row, kTypeColumn, shared::CleanText(c.Messages.Text(kMsgSquarePunch)));
            tools.SetCell(row, kThirdSizeColumn, "0.00");
            // For "20+1.5" both size columns get "20".
            tools.SetCell(row, kFirstSizeColumn, t.substr(0, plus));
            tools.SetCell(row, kSecondSizeColumn, t.substr(0, plus));
        } else {
            tools.SetCell(row, kTypeColumn, shared::CleanText(c.Messages.Text(kMsgRoundPunch)));
            tools.SetCell(row, kThirdSizeColumn, "0.00");
            tools.SetCell(row, kSecondSizeColumn, t);
            // The second size column holds the answer as given and the first its half: "10" gives
            // 10 and 5.
            tools.SetCell(row, kFirstSizeColumn, HalfOf(c, t));
        }
    } else if (c.Config.TurningMode != 0) {
        // Turning writes just this column and leaves the other two sizes as they were.
        tools.SetCell(row, kThirdSizeColumn, HalfOf(c, answer));
    } else {
        tools.SetCell(row, kThirdSizeColumn, "0.00");
        tools.SetCell(row, kSecondSizeColumn, answer);
        tools.SetCell(row, kFirstSizeColumn, HalfOf(c, answer));
    }
    // Comes after the cells are written, so that the row is complete when the library is told of
    // it.
    c.Neighbours.AddToolToLibrary(row);
}

}  // namespace trunovo::lessons
