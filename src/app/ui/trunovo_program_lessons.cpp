// The composition root, wiring the lessons.
#include "app/ui/trunovo_program.h"

namespace trunovo::app {

void TrunovoProgram::WireLessons(platform::TimerMode timerMode) {
    lessons_ = std::make_unique<ProgramLessons>(*this, timerMode);
    ProgramLessons& l = *lessons_;
    ControlMenuParts& menus = *controlMenus_;
    menus.OnResetToWriteLevel = [&l] { l.ResetToWriteLevel(); };
    menus.WriteButtonIsDown = [&l] { return l.WriteButtonDown(); };
    menus.OnWriteButton = [&l] { l.WriteButtonClick(); };
    menus.OnLorvane1Click = [&l] { l.Lorvane1Click(); };
    menus.OnClickLessonList = [&l] { l.CNCComboBoxClick(); };
    menus.FanucPanels().UseGMHelp([&l] { l.GMHelpButtonClick(); });
    programFiles_->WriteButtonIsDown = [&l] { return l.WriteButtonDown(); };
    programFiles_->OnWriteButton = [&l] { l.WriteButtonClick(); };
    setup_->OnMakeTopicBoxesEditable = [&l] { l.MakeTopicBoxesEditable(); };
    setup_->OnSetLessonButtonCaptions = [&l](const std::string& write, const std::string& teach) {
        l.SetLessonButtonCaptions(write, teach);
    };
    windowParts_->OnAutomaticEntry = [&l] { l.StartAutomaticEntry(); };
    windowParts_->OnLorvane1Click = [&l] { l.Lorvane1Click(); };
    windowParts_->OnFillTopicFolders = [&l] { l.FillTopicFolders(); };
    postProcessor_->OnSelectPostProcessLevel = [&l] { l.SelectPostProcessLevel(); };
    simulation_->OnLessonViewCommand = [&l](const std::string& line) { l.ExecuteLessonViewCommand(line); };
    simulation_->OnCommentViewCommand = [&l](const std::string& line) { return l.ExecuteCommentViewCommand(line); };
    controlStrips_->ActionSurroundings().OnPrepareExampleRun = [&l] { l.PrepareExampleRun(); };
    // The lesson editor, which a run, a control switch, the close and the
    // editor's keys look at.
    simulation_->OnLessonEditorVisible = [&l] { return l.LessonEditorShown(); };
    menus.OnLessonPrintWindowVisible = [&l] { return l.LessonEditorShown(); };
    menus.OnCloseLessonPrintWindow = [&l] { l.CloseLessonEditor(); };
    windowParts_->OnLessonEditorVisible = [&l] { return l.LessonEditorShown(); };
    editorTools_->LessonKeySwitches = [this, &l] {
        EditorKeySwitches switches;
        switches.LessonEditorVisible = l.LessonEditorShown();
        switches.LessonAuthoring = l.State().LessonAuthoring;
        switches.LevelGroup = interpreterHost_.Switches().LevelGroup;
        return switches;
    };
    programFiles_->OnPrintLesson = [&l] { l.FilePrint(); };
    programFiles_->LessonHelpIsVisible = [&l] { return l.LessonHelpShown(); };
    programFiles_->OnShowPrintWindow = [&l] { l.ShowPrintWindow(); };
}

}  // namespace trunovo::app
