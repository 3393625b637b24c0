// The training levels and the main window's lesson lists: which level
// shows what, the Write and Teach buttons, the control switch's return to
// the student's level, the lessons menu, and the timer that enters a
// wizard's default answers and then runs the program it wrote.
#include "lessons/lesson_bar.h"

#include "lessons/wizard_step.h"
#include "platform/paths.h"
#include "services/run/run_control_state.h"

namespace trunovo::lessons {

namespace {

constexpr int kMsgNotWhileRunning = 160;
constexpr int kMsgUseEditorForLessons = 612;
// A wizard answers at most this many questions by itself: a script whose
// questions never end stops there instead of pressing Enter Data for ever.
constexpr int kMostAutoEntries = 10000;

int& Level(LessonBarParts& p) { return p.Lesson.Switches.LevelGroup; }

// The level changes through the radio group, whose click applies it.
void SetLevel(LessonBarParts& p, int level) {
    if (Level(p) == level) return;
    Level(p) = level;
    LevelGroupClick(p);
}

void ShowDataEntry(LessonBarParts& p, bool shown) { p.Bar.DataEntryShown = shown; }

// The Write and Teach buttons: the answer field at the wizard level only,
// one editor again after the post-process level, the level, and the
// topic's lessons read again. The button pressed shows the level, also
// when a control switch comes here from the post-process level.
void ChooseListLevel(LessonBarParts& p, LevelButton button, int level) {
    p.Bar.Down = button;
    ShowDataEntry(p, level == kLevelWizard);
    if (Level(p) == kLevelPostProcess) p.Lesson.Neighbours.SingleEditLayout();
    SetLevel(p, level);
    FoldersClick(p);
    p.Lesson.Neighbours.ShowLessonBar();
}

std::string RootFor(const LessonBarParts& p, bool withLanguage) {
    const shared::ConfigurationState& config = p.Lesson.Config;
    const std::string& relative =
        config.MetricUnits ? p.ProgramFolder.MetricRelative : p.ProgramFolder.InchRelative;
    if (relative.empty() || config.CncDir.empty()) return {};
    std::string word = kLessonFolderWord;
    if (withLanguage && !config.Language.empty()) {
        // The language names a folder; anything else is no language.
        if (!IsLessonName(config.Language)) return {};
        word += "_" + config.Language;
    }
    return platform::RealPath(platform::JoinPath(config.CncDir, relative + word));
}

// The lessons menu's root becomes the lesson root; without its folder both
// lists are emptied and false returned.
bool TakeMenuRoot(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    bar.LessonRoot = RootFor(p, true);
    if (!bar.LessonRoot.empty() && platform::FolderExists(bar.LessonRoot)) return true;
    EmptyLessonLists(bar);
    p.Lesson.Neighbours.ShowLessonBar();
    return false;
}

}  // namespace

std::string MenuLessonRoot(const LessonBarParts& p) { return RootFor(p, true); }

std::string PlainLessonRoot(const LessonBarParts& p) { return RootFor(p, false); }

void LevelGroupClick(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    switch (Level(p)) {
        case kLevelTeach:
            bar.FileMask = "*.exm";
            bar.ListsShown = true;
            bar.PostShown = false;
            bar.HelpCaption = "LORVANE";
            bar.EditorCaption = "LORVANE LESSONS";
            break;
        case kLevelWizard:
            bar.FileMask = "*.tch";
            bar.ListsShown = true;
            bar.PostShown = false;
            bar.EditorCaption = "QUENWICK WIZARDS";
            break;
        case kLevelPostProcess:
            bar.ListsShown = false;
            bar.PostShown = true;
            p.Lesson.Neighbours.DualEditLayout();
            bar.HelpCaption = "POST PROCESS";
            break;
        default: break;
    }
    p.Lesson.Neighbours.ShowLessonBar();
}

void WriteButtonClick(LessonBarParts& p) {
    p.Lesson.Lesson.LessonAuthoring = p.Lesson.Config.SupervisorMode;
    ChooseListLevel(p, LevelButton::Write, kLevelWizard);
}

void LorvaneButtonClick(LessonBarParts& p) {
    // Asked before the level changes, so that Cancel leaves the student at
    // the level they were at, with their program.
    if (!MayReplaceEditorProgram(p)) {
        p.Lesson.Neighbours.ShowLessonBar();
        return;
    }
    // A teach lesson's tools come with their offsets.
    if (!p.Lesson.Config.SupervisorMode) p.Lesson.Settings.AutoToolOffsets = true;
    p.Lesson.Lesson.LessonAuthoring = false;
    ChooseListLevel(p, LevelButton::Teach, kLevelTeach);
}

void SelectPostProcessLevel(LessonBarParts& p) {
    p.Bar.Down = LevelButton::PostProcess;
    ShowDataEntry(p, false);
    SetLevel(p, kLevelPostProcess);
    p.Lesson.Neighbours.ShowLessonBar();
}

void ResetToWriteLevel(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    const LevelButton down = bar.Down;
    SetLevel(p, kLevelWizard);
    bar.FileMask = "*.tch";
    bar.ListsShown = true;
    bar.PostShown = false;
    p.Lesson.Neighbours.SingleEditLayout();
    bar.HelpCaption = "QUENWICK";
    FillTopicFolders(p);
    // A student who keeps a changed program goes on at the wizard level,
    // which leaves the editor alone.
    if (down == LevelButton::Write || !MayReplaceEditorProgram(p))
        WriteButtonClick(p);
    else
        LorvaneButtonClick(p);
}

void FoldersClick(LessonBarParts& p) {
    p.Bar.HelpContext = kLessonListHelpContext;
    ChooseTopic(p);
    CNCComboBoxClick(p);
    CNCComboBoxChange(p);
}

void CNCComboBoxClick(LessonBarParts& p) {
    p.Bar.HelpContext = kLessonListHelpContext;
    // The running lesson's program and lines stay as they are.
    if (Level(p) == kLevelTeach && p.Lesson.Neighbours.ProgramRunning()) {
        p.Lesson.Messenger.ShowMessagePaused(p.Lesson.Messages.Text(kMsgNotWhileRunning));
        return;
    }
    LoadChosenLesson(p);
}

void CNCComboBoxChange(LessonBarParts& p) {
    RefreshLessonFiles(p);
    p.Lesson.Lesson.WizardRestart = true;
}

void StartAutomaticEntry(LessonBarParts& p) {
    p.Lesson.Lesson.AutoEntry = true;
    p.Bar.AutoEntryTicks = 0;
    p.Bar.TimerEnabled = true;
    QuenwickTimerTimer(p);
}

void QuenwickTimerTimer(LessonBarParts& p) {
    LessonState& lesson = p.Lesson.Lesson;
    if (!lesson.AutoEntry) {
        lesson.CancelEnabled = true;
        // No entry going on: the timer rests until the next one starts it.
        p.Bar.TimerEnabled = false;
        p.Lesson.Neighbours.ShowLessonState();
        return;
    }
    lesson.CancelEnabled = false;
    EnterDataButtonClick(p.Lesson, true);
    // Outside EDIT mode Enter Data only says so: pressing it again every
    // tick would repeat the message for ever.
    const bool refused = p.Lesson.MachineMode != services::kModeEdit;
    if (lesson.WizardRestart || refused || ++p.Bar.AutoEntryTicks >= kMostAutoEntries) {
        lesson.AutoEntry = false;
        p.Bar.TimerEnabled = false;
        p.Lesson.Neighbours.ShowLessonState();
        if (!refused && lesson.WizardRestart) p.Lesson.Neighbours.CycleStart();
        return;
    }
    p.Lesson.Neighbours.ShowLessonState();
}

void Lorvane1Click(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    if (!TakeMenuRoot(p)) return;
    const bool supervisor = p.Lesson.Config.SupervisorMode;
    if (!p.Lesson.Neighbours.LessonEditorVisible() && p.Lesson.Editor.LineCount() > 0) {
        if (!p.Lesson.Boxes.AskYesNo(p.Lesson.Messages.Text(kMsgUseEditorForLessons))) return;
    }
    p.Lesson.Lesson.LessonAuthoring = supervisor;
    // The menu shows the topics of the root it has chosen.
    bar.FolderList = bar.LessonRoot;
    RefreshTopicList(p);
    p.Lesson.Neighbours.ShowLessonBar();
}

void QuenwickClick(LessonBarParts& p) {
    LessonBarState& bar = p.Bar;
    if (!TakeMenuRoot(p)) return;
    p.Lesson.Lesson.LessonAuthoring = p.Lesson.Config.SupervisorMode;
    p.Lesson.Neighbours.ClearSecondEditor();
    bar.EditorCaption = "QUENWICK";
    p.Lesson.Neighbours.OpenLessonAuthoring();
    p.Lesson.Neighbours.ShowLessonBar();
}

}  // namespace trunovo::lessons
