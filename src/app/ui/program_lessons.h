#pragma once
// The lesson player in the program: the lesson record, the wizard's controls
// on the main window, and what the player reaches of the program (the
// editor, the machine kind's set-up and directives, the tool library, the
// Control Type menu and its panels, the view and mode buttons, the run's
// command words).
#include <memory>
#include <string>
#include <vector>

#include "lessons/lesson_bar.h"
#include "lessons/lesson_context.h"
#include "lessons/lesson_state.h"
#include "lessons/teach_run.h"
#include "lessons/ui/lesson_strip.h"
#include "lessons/ui/wizard_panel.h"
#include "platform/timer.h"

namespace trunovo::app {

class TrunovoProgram;

class ProgramLessons final : public lessons::LessonNeighbours {
public:
    ProgramLessons(TrunovoProgram& program, platform::TimerMode timerMode);
    ~ProgramLessons() override;
    ProgramLessons(const ProgramLessons&) = delete;
    ProgramLessons& operator=(const ProgramLessons&) = delete;

    lessons::LessonState& State() { return lesson_; }
    lessons::LessonContext Context();
    lessons::WizardPanel& Panel() { return *panel_; }
    lessons::LessonBarState& Bar() { return bar_; }
    lessons::LessonStrip& Strip() { return *strip_; }
    platform::Timer& QuenwickTimer() { return quenwickTimer_; }

    // Runs one of the lesson bar's operations on the program's records and
    // shows the outcome.
    void RunBar(void (*operation)(lessons::LessonBarParts&));

    // --- the lesson bar (the main window's and the lesson engine's handlers) ---
    void WriteButtonClick() { RunBar(lessons::WriteButtonClick); }
    void LorvaneButtonClick() { RunBar(lessons::LorvaneButtonClick); }
    void ResetToWriteLevel() { RunBar(lessons::ResetToWriteLevel); }
    void SelectPostProcessLevel() { RunBar(lessons::SelectPostProcessLevel); }
    void Lorvane1Click() { RunBar(lessons::Lorvane1Click); }
    void QuenwickClick() { RunBar(lessons::QuenwickClick); }
    void FillTopicFolders() { RunBar(lessons::FillTopicFolders); }
    void CNCComboBoxClick() { RunBar(lessons::CNCComboBoxClick); }
    void StartAutomaticEntry() { RunBar(lessons::StartAutomaticEntry); }
    void QuenwickTimerTimer() { RunBar(lessons::QuenwickTimerTimer); }
    void StoreLessonClick() { RunBar(lessons::StoreLessonClick); }
    void DeleteLessonClick() { RunBar(lessons::DeleteLessonClick); }
    void StorePageClick(bool fromButton);
    void DeletePageClick() { RunBar(lessons::DeletePageClick); }
    bool WriteButtonDown() const { return bar_.Down == lessons::LevelButton::Write; }
    // The supervisor's set-up: the lists take typing, the level buttons
    // other captions.
    void MakeTopicBoxesEditable();
    void SetLessonButtonCaptions(const std::string& write, const std::string& teach);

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
    void SwitchOffTemplateBlockNumbering() override;
    void FitMemoHeight(int lines) override;
    void FocusEditData() override;
    void ShowLessonState() override;
    std::string ShownText(lessons::LessonButton button) const override;
    void PressButton(lessons::LessonButton button) override;
    bool ProgramRunning() const override;
    void StoreAndReloadLesson() override;
    void SingleEditLayout() override;
    void DualEditLayout() override;
    void CycleStart() override;
    void ClearSecondEditor() override;
    void ShowLessonBar() override;

private:
    lessons::LessonBarParts Parts();
    void WireStrip();

    TrunovoProgram& p_;
    lessons::LessonState lesson_;
    std::unique_ptr<lessons::WizardPanel> panel_;
    lessons::LessonBarState bar_;
    std::unique_ptr<lessons::LessonStrip> strip_;
    platform::Timer quenwickTimer_;
};

}  // namespace trunovo::app
