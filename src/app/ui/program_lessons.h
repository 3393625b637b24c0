#pragma once
// The lesson player in the program: the lesson record, the wizard's controls
// on the main window, and what the player reaches of the program (the
// editor, the machine kind's set-up and directives, the tool library, the
// Control Type menu and its panels, the view and mode buttons, the run's
// command words).
#include <QPointer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "lessons/lesson_bar.h"
#include "app/ui/editor/program_file_dialogs.h"
#include "lessons/lesson_context.h"
#include "lessons/lesson_editor.h"
#include "lessons/lesson_help.h"
#include "lessons/lesson_state.h"
#include "lessons/teach_run.h"
#include "lessons/ui/cnc_help_form.h"
#include "lessons/ui/lesson_strip.h"
#include "lessons/ui/print_form.h"
#include "lessons/ui/print_lesson.h"
#include "lessons/ui/wizard_panel.h"
#include "platform/timer.h"
#include "shared/ui/caption_applier.h"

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
    // The lesson editor "TPrintLesson", its record and its file dialogs
    // (which tests answer from a script).
    lessons::TPrintLesson& Editor() { return *editor_; }
    lessons::LessonEditorState& EditorState() { return editorState_; }
    QtFileDialogs& NotesDialogs() { return notesDialogs_; }
    bool LessonEditorShown() const { return editor_ && editor_->isVisible(); }
    // The lesson help window "TCNChelpForm" and its layout.
    lessons::TCNChelpForm& HelpWindow() { return *help_; }
    const lessons::LessonHelpLayout& HelpLayout() const { return helpLayout_; }
    bool LessonHelpShown() const { return help_ && help_->isVisible(); }
    // G M Help: the help window shown or hidden; the supervisor gets the
    // lesson editor with it.
    void GMHelpButtonClick();
    // TLorvaneForm.UpdateBitmap1Click: the help window laid out from the
    // lesson's script.
    void UpdateBitmap1Click();
    // The print window "PRINT FORM", shown by File > Print while no lesson
    // help shows.
    lessons::TPrintForm& PrintForm() { return *printForm_; }
    void ShowPrintWindow();

    // --- the lesson editor ---
    // TLorvaneForm.FormShow, as the editor is shown.
    void LorvaneFormShow();
    // The editor closed: the tool offsets and the dwell panel, the help
    // window, and TrunovoClick.
    void EditorFormClose();
    void TrunovoClick();
    void AddMessageClick();
    // The lesson notes printed (File Print of the editor and the main
    // window's Print while the lesson help shows).
    void FilePrint() { editor_->FilePrint(); }
    void CloseLessonEditor();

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
    bool SaveProgramAs() override;
    void ShowLessonBar() override;
    void OpenLessonAuthoring() override;
    bool LessonEditorVisible() const override { return LessonEditorShown(); }
    void UpdateLessonPicture() override;

private:
    lessons::LessonBarParts Parts();
    void WireStrip();
    void BuildEditor();
    void BuildHelpWindow();
    void BuildPrintForm();

    TrunovoProgram& p_;
    lessons::LessonState lesson_;
    std::unique_ptr<lessons::WizardPanel> panel_;
    lessons::LessonBarState bar_;
    std::unique_ptr<lessons::LessonStrip> strip_;
    platform::Timer quenwickTimer_;
    lessons::LessonEditorState editorState_;
    const std::string applicationTitle_ = "Trunovo";
    QtFileDialogs notesDialogs_;
    // Parented to the main window, which may go first.
    QPointer<lessons::TPrintLesson> editor_;
    std::unique_ptr<shared::CaptionBinding> editorTexts_;
    // The notes the editor shows belong to this load of a lesson.
    int shownNotesVersion_ = -1;
    QPointer<lessons::TCNChelpForm> help_;
    lessons::LessonHelpLayout helpLayout_;
    int helpNotesVersion_ = -1;
    std::unique_ptr<lessons::PrintPageSources> printSources_;
    QPointer<lessons::TPrintForm> printForm_;
    std::unique_ptr<shared::CaptionBinding> printTexts_;
};

}  // namespace trunovo::app
