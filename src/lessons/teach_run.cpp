/*
 * Splits a teach lesson into program text for the editor and raw lines kept in LessonScript, then
 * serves the commands met while the program runs. Both command functions compare a line with the
 * captions the buttons show at that moment and press the one that matches. Program-line commands
 * also hold the run through CommandWait, while lesson lines can queue a timed message.
 */
#include "lessons/teach_run.h"

#include "interpreter/reader/program_labels.h"
#include "lessons/control_switch_lines.h"
#include "lessons/script_line.h"
#include "shared/text/number_parse.h"
#include "shared/text/text_clean.h"

namespace trunovo::lessons {

namespace {

constexpr int kLevelTeachLessons = 1;
constexpr LessonButton kViewButtons[] = {LessonButton::SideView, LessonButton::View3d, LessonButton::PlanView,
                                         LessonButton::ToolPath};

// Case and blanks are dropped on both sides of a comparison, so "[show plan view" matches a button
// shown as "Show Plan View".
std::string CommandKey(std::string_view text) { return shared::UpperAscii(shared::RemoveBlanks(text)); }

// The seconds of a lesson dwell; a text that is not wholly a number is no
// wait at all rather than a message in the middle of the run.
float DwellSeconds(std::string_view text) {
    const std::string trimmed = shared::TrimLeadingBlanks(text);
    std::string_view rest = trimmed;
    while (!rest.empty() && rest.back() == ' ') rest.remove_suffix(1);
    const shared::LeadingNumber n = shared::ParseLeadingNumber(rest, false);
    // The number must reach the end of the text: "4 " gives 4 seconds, but "4s" gives 0.
    if (n.Length == 0 || n.Length != rest.size()) return 0.0f;
    const float seconds = shared::ToSingle(n.Value);
    // Zero, negative values and anything from 1e6 up count as no wait.
    return seconds > 0.0f && seconds < 1e6f ? seconds : 0.0f;
}

}  // namespace

void InsertLessonClick(LessonContext& c) {
    StartPanelsInAuto(c);
    c.LessonScript.clear();
    std::vector<std::string> program = c.Editor.Lines();
    for (const std::string& line : c.Lesson.Script) {
        // Commands and questions go neither into the program nor into LessonScript.
        if (Holds(line, "[") || Holds(line, "?")) continue;
        const std::string text = interpreter::StripComment(line, c.Control);
        if (!text.empty()) program.push_back(text);
        // The raw line is kept even when stripping its comment leaves nothing for the program,
        // since its message or button command is still needed.
        c.LessonScript.push_back(line);
    }
    c.Editor.SetLines(program);
}

void ExecuteLessonViewCommand(TeachRunParts& p, const std::string& line) {
    const std::string key = CommandKey(line);
    for (const LessonButton button : kViewButtons) {
        // The bracket may be closed, as a student would write it.
        const std::string named = "[" + CommandKey(p.Neighbours.ShownText(button));
        if (key != named && key != named + "]") continue;
        p.Neighbours.PressButton(button);
        // The wait is set together with the queued command word that ends it.
        p.CommandWait = true;
        p.Commands.AddCommandActive();
        return;
    }
}

bool ExecuteCommentViewCommand(TeachRunParts& p, const std::string& line) {
    LessonState& l = p.Lesson;
    // Reset on each call, so the result speaks for this line alone.
    l.ViewCommandSeen = false;
    const services::LessonDelimiterPair d = DelimitersOrNone(p.Delimiters);
    const std::string key = CommandKey(line);
    const std::string opener(1, d.Open);
    for (const LessonButton button : {LessonButton::SideView, LessonButton::View3d, LessonButton::PlanView,
                                      LessonButton::ToolPath, LessonButton::SingleStep, LessonButton::Auto}) {
        // Opener code 0 means no delimiters are in force, and then no button can match.
        if (d.Open == 0 || key != opener + CommandKey(p.Neighbours.ShownText(button))) continue;
        p.Neighbours.PressButton(button);
        l.ViewCommandSeen = true;
    }
    const std::size_t open = d.Open == 0 ? std::string::npos : line.find(d.Open);
    if (open != std::string::npos) {
        const std::size_t close = line.find(d.Close);
        // With the Fanuc delimiters, ")Drill the hole(4" gives the seconds "4" and the message
        // "Drill the hole". Without a closer the whole line is tried as a number, which the opener
        // in it makes 0 seconds.
        const std::string seconds = close == std::string::npos ? line : line.substr(close + 1);
        const std::string before = close == std::string::npos ? line : line.substr(0, close);
        // The opener is sought again before the closer, so a closer that comes first leaves the
        // message empty.
        const std::size_t start = before.find(d.Open);
        const std::string message = start == std::string::npos ? std::string() : before.substr(start + 1);
        p.Commands.AddLorvaneDwell(DwellSeconds(seconds), message, p.CurrentLine);
    }
    return l.ViewCommandSeen;
}

void PrepareExampleRun(LessonContext& c) {
    // Does nothing at another level or while a program is running, so a run under way keeps its
    // line.
    if (c.Switches.LevelGroup != kLevelTeachLessons || c.Neighbours.ProgramRunning()) return;
    // Stored and reloaded first, so that the directives below come from the edited script.
    if (c.Lesson.LessonAuthoring) c.Neighbours.StoreAndReloadLesson();
    c.Neighbours.ApplyLessonDirectives(c.Lesson.Script);
    c.CurrentLine = 0;
}

}  // namespace trunovo::lessons
