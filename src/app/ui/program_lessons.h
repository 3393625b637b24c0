#pragma once
// The lesson player in the program: the lesson record, the wizard's controls
// on the main window, and what the player reaches of the program (the
// editor, the machine kind's set-up and directives, the tool library, the
// Control Type menu and its panels, the view and mode buttons, the run's
// command words).
#include <memory>
#include <string>
#include <vector>

#include "lessons/lesson_context.h"
#include "lessons/lesson_state.h"
#include "lessons/teach_run.h"
#include "lessons/ui/wizard_panel.h"

namespace trunovo::app {

class TrunovoProgram;

class ProgramLessons final : public lessons::LessonNeighbours {
public:
    explicit ProgramLessons(TrunovoProgram& program);
    ~ProgramLessons() override;
    ProgramLessons(const ProgramLessons&) = delete;
    ProgramLessons& operator=(const ProgramLessons&) = delete;

    lessons::LessonState& State() { return lesson_; }
    lessons::LessonContext Context();
    lessons::WizardPanel& Panel() { return *panel_; }

    // The buttons' handlers.
    void EnterDataButtonClick();
    void AppendDataButtonClick();
    void SpeedButton1Click();
    // The teach-level hooks of the run.
    void ExecuteLessonViewCommand(const std::string& line);
    bool ExecuteCommentViewCommand(const std::string& line);
    void PrepareExampleRun();

    // --- LessonNeighbours ---
    void ApplySetupDirective(const std::string& line) override;
    void ApplyLessonDirectives(const std::vector<std::string>& script) override;
    void ReadHeaderDirectives() override;
    void AddToolToLibrary(int row) override;
    void ClearToolLibrary() override;
    void LoadBilletSettings(const std::string& path) override;
    void ReadToolingFile(const std::string& path) override;
    void NewBillet() override;
    void SetCurrentToolRow(int row) override;
    void ShowCurrentLine(int line) override;
    bool LoadProgramFile(const std::string& path) override;
    void SelectControl(shared::ControlType type) override;
    void ShowMdiPanel1Click() override;
    void LayOutMemoPanel() override;
    void FitMemoHeight(int lines) override;
    void FocusEditData() override;
    void ShowLessonState() override;
    std::string ShownText(lessons::LessonButton button) const override;
    void PressButton(lessons::LessonButton button) override;
    bool ProgramRunning() const override;

private:
    TrunovoProgram& p_;
    lessons::LessonState lesson_;
    std::unique_ptr<lessons::WizardPanel> panel_;
};

}  // namespace trunovo::app
