// Lesson scripts: the input's lines as a wizard script (".tch") on a Fanuc
// mill, Enter Data pressed with the defaults each question offers and
// Append Data after it, until the script ends; then the same lines as a
// teach lesson (".exm"): inserted into the editor beside the lesson lines,
// and every line handed to the run's lesson hooks as the runner hands
// them over.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/gui_application.h"
#include "interpreter/reader/command_writer.h"
#include "lessons/lesson_fixture.h"
#include "lessons/teach_run.h"
#include "lessons/wizard_step.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    trunovo::fuzz::EnsureGuiApplication();
    using namespace trunovo;
    const std::vector<std::string> script = fuzz::InputLines(data, size, 300);

    lessons::testing::LessonFixture wizard;
    wizard.Lesson.Script = script;
    for (std::size_t press = 0; press < 2 * script.size() + 2; ++press) {
        lessons::LessonContext c = wizard.Context();
        if (press % 5 == 4)
            lessons::AppendDataButtonClick(c);
        else
            lessons::EnterDataButtonClick(c);
        if (wizard.Lesson.WizardRestart) break;
    }

    lessons::testing::LessonFixture teach;
    teach.Lesson.Script = script;
    lessons::LessonContext c = teach.Context();
    lessons::InsertLessonClick(c);
    std::vector<std::string> queue;
    shared::NumberStyle numbers;
    interpreter::CommandWriter commands([&queue](const std::string& line) { queue.push_back(line); }, numbers);
    bool commandWait = false;
    int currentLine = 0;
    lessons::TeachRunParts parts{teach.Lesson, teach.Delimiters, currentLine, commands, commandWait,
                                 teach.Neighbours};
    for (const std::string& line : teach.LessonScript) {
        lessons::ExecuteLessonViewCommand(parts, line);
        lessons::ExecuteCommentViewCommand(parts, line);
        ++currentLine;
    }
    return 0;
}
