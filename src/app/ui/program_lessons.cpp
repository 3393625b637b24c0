/*
 * Connects the lesson engine to the running program: it builds the wizard panel, lesson strip,
 * lesson editor, help and print windows around shared lesson and bar records, and carries out what
 * the engine asks of the editor, machine set-up, tool library and views. Lesson bar actions such
 * as Write, Teach or a topic choice, and the timer, go through RunBar, which hands the records to
 * an engine function, then sets the timer and redraws. The wizard's buttons use a LessonContext
 * gathered for that one call. Panel changes are written to the shared layout record first, then
 * ApplyPanels is called. Notes carry a version number, which tells a window when its copy is out
 * of date.
 */
#include "app/ui/program_lessons.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include <algorithm>

#include "services/run/cycle_buttons.h"
#include "services/run/jog_controls.h"
#include "services/run/machine_mode.h"
#include "app/commands/help_menu.h"
#include "app/commands/post_processor.h"
#include "app/ui/editor/editor_tools.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/main_window.h"
#include "app/ui/program_post_processor.h"
#include "app/ui/editor/program_print_page.h"
#include "app/ui/trunovo_program.h"
#include "services/run/window_layout.h"
#include "lessons/lesson_editor.h"
#include "lessons/wizard_step.h"
#include "shared/machine/machine_data_path.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/settings/file_name_parts.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::app {

using services::AutoButtonClick;
using services::LayOutDataEntryStrip;
using services::Layout;
using services::LayoutSender;
using services::MainPanels;
using services::PanelBox;
using services::PostListRecord;
using services::ResetPendantOverride;
using services::RunControlContext;
using services::StepButton;

namespace {

// Names only the four view buttons. Null for anything else tells ShownText to look among the
// control strips instead.
const char* ViewButtonName(lessons::LessonButton button) {
    switch (button) {
        case lessons::LessonButton::SideView: return "ButtonSideView";
        case lessons::LessonButton::View3d: return "Button3dView";
        case lessons::LessonButton::PlanView: return "ButtonPlanView";
        case lessons::LessonButton::ToolPath: return "ButtonToolPath";
        default: return nullptr;
    }
}

}  // namespace

// The order matters. lesson_ and bar_ are declared before the panel and the strip, so they exist
// first and are destroyed last. ShowLessonBar uses strip_ without a check, so nothing may call it
// before the strip is made; the constructor's own call comes last, when the editor and help window
// can take their records too.
ProgramLessons::ProgramLessons(TrunovoProgram& program, platform::TimerMode timerMode)
    : p_(program), quenwickTimer_("QuenwickTimer", 100, timerMode), notesDialogs_(&program.Window()) {
    panel_ = std::make_unique<lessons::WizardPanel>(p_.Window().Panels(), lesson_);
    panel_->OnEnterData = [this] { EnterDataButtonClick(); };
    panel_->OnAppendData = [this] { AppendDataButtonClick(); };
    panel_->OnCancel = [this] { SpeedButton1Click(); };
    strip_ = std::make_unique<lessons::LessonStrip>(p_.Window().Panels(), bar_);
    WireStrip();
    // The wizards are the level at start. Renumbering starts at 0 in steps
    // of 1 until the N-block edits or a directive say otherwise.
    p_.Host().Switches().LevelGroup = lessons::kLevelWizard;
    p_.Tools().BlockNumbers().NBlockStartNumber = 0;
    p_.Tools().BlockNumbers().NBlockIncrement = 1;
    // The timer follows bar_.TimerEnabled. RunBar copies that flag again after each operation, so
    // an engine function starts or stops the timer just by changing the record.
    quenwickTimer_.SetCallback([this] { QuenwickTimerTimer(); });
    quenwickTimer_.SetEnabled(bar_.TimerEnabled);
    BuildEditor();
    BuildHelpWindow();
    BuildPrintForm();
    ShowLessonBar();
}

// The main window is the parent and deletes the help window, which is why help_ is a QPointer and
// is tested before use elsewhere. Both click connections name the help window as their context, so
// they end when it is destroyed and cannot call into it afterwards.
void ProgramLessons::BuildHelpWindow() {
    help_ = new lessons::TCNChelpForm(p_.Config().HelpWindow, &p_.Window());
    // The layout depends on the window's width and height, so each resize has to work it out
    // again.
    help_->OnResize = [this] { UpdateBitmap1Click(); };
    // TurningMode is read when help is asked for, not when the window is built, so a later change
    // of machine kind opens the matching help.
    help_->OnHelp = [this](int context) {
        p_.WindowParts().ShowHelp(p_.Config().TurningMode != 0 ? "Lathrix" : "Trunovo", context);
    };
    // The G M Help button of the data-entry strip: the lesson's notes. The
    // Help menu's item of that name opens the current control's G and M
    // codes in the help (the notes were no help where no lesson is chosen).
    if (auto* button = qobject_cast<QAbstractButton*>(p_.Window().Panels()->Panel("GMHelpButton")))
        QObject::connect(button, &QAbstractButton::clicked, help_.data(), [this] { GMHelpButtonClick(); });
    if (QMenu* menu = p_.Window().Menu(QStringLiteral("Help1"))) {
        QAction* item = new QAction(QStringLiteral("&G M Help"), menu);
        item->setObjectName(QStringLiteral("GMHelp1"));
        // The item goes in front of the menu's first entry. For an empty menu the position is
        // null, which Qt takes as "append".
        menu->insertAction(menu->actions().isEmpty() ? nullptr : menu->actions().constFirst(), item);
        QObject::connect(item, &QAction::triggered, help_.data(),
                         [this] { GMHelp1Click(p_.Control(), p_.WindowParts().Help()); });
    }
}

// The print sources are made before the form because the form is constructed on them. The form
// only raises requests: the printing of a page or a listing is done by the program's file
// commands.
void ProgramLessons::BuildPrintForm() {
    printSources_ = std::make_unique<ProgramPrintPage>(p_);
    printForm_ = new lessons::TPrintForm(*printSources_, &p_.Window());
    printTexts_ = std::make_unique<shared::CaptionBinding>(printForm_.data(), p_.Captions());
    printForm_->OnPrintPage = [this](QWidget& page) { p_.Files().PrintPage(page); };
    printForm_->OnPrintListing = [this](const std::vector<std::string>& lines, const QFont& font,
                                        const std::string& title) { p_.Files().PrintProgram(lines, font, title); };
    printForm_->OnHelp = [this](int context) {
        p_.WindowParts().ShowHelp(p_.Config().TurningMode != 0 ? "Lathrix" : "Trunovo", context);
    };
}

// show() on a window that is already visible brings no new show event, so in that case FormShow is
// called directly to compose the page again. raise() then brings the window forward in both cases.
void ProgramLessons::ShowPrintWindow() {
    if (!printForm_) return;
    // The page is composed afresh each time the window is shown.
    if (printForm_->isVisible())
        printForm_->FormShow();
    else
        printForm_->show();
    printForm_->raise();
}

void ProgramLessons::GMHelpButtonClick() {
    if (!help_) return;
    if (help_->isVisible()) {
        help_->hide();
    } else {
        help_->show();
        help_->raise();
    }
    // Set before the editor is shown, because LorvaneFormShow copies this flag into the editor's
    // AuthoringShown.
    lesson_.LessonAuthoring = p_.Config().SupervisorMode;
    if (lesson_.LessonAuthoring) editor_->ShowEditor(true);
}

// Replaces the notes only when the lesson's version has moved, but lays out the picture on every
// call. With the window at version 3 and the lesson at 4, the notes are loaded and 4 is
// remembered; a second call at 4 only redoes the layout.
void ProgramLessons::UpdateLessonPicture() {
    if (!help_) return;
    if (helpNotesVersion_ != lesson_.NotesVersion) {
        helpNotesVersion_ = lesson_.NotesVersion;
        help_->ShowNotes(lesson_.Notes);
    }
    UpdateBitmap1Click();
}

// Works in two steps: the engine function works out helpLayout_ from the lesson's script and the
// window's present size, then the window applies it. The data-entry strip is laid out afterwards
// in the panel record, and ApplyPanels puts that on the screen.
void ProgramLessons::UpdateBitmap1Click() {
    if (!help_) return;
    lessons::LessonHelpParts parts{helpLayout_,
                                   lesson_.Script,
                                   bar_.FileListFolder,
                                   lesson_.NotesVersion,
                                   help_->PanelWidth(),
                                   help_->ClientHeight(),
                                   [this](const std::string& path) { return help_->LoadPicture(path); },
                                   p_.Messages(),
                                   p_.Simulation()};
    // The namespace is needed: the bare name would find this member function, which takes no
    // parts.
    lessons::UpdateBitmap1Click(parts);
    help_->ApplyLayout(helpLayout_);
    LayOutDataEntryStrip(p_.App().Layout.Panels);
    p_.Window().ApplyPanels();
}

// Gives the editor the same lesson and bar records the strip works with, and sends its buttons to
// the same handlers as the strip's, so storing or deleting from either place takes one path.
void ProgramLessons::BuildEditor() {
    editor_ = new lessons::TPrintLesson({lesson_, bar_, editorState_, p_.Config(), applicationTitle_,
                                         p_.App().InstallFolder, notesDialogs_, p_.Boxes(), p_.Messages()},
                                        &p_.Window());
    editorTexts_ = std::make_unique<shared::CaptionBinding>(editor_.data(), p_.Captions());
    lessons::TPrintLesson& e = *editor_;
    e.OnStoreLesson = [this] { StoreLessonClick(); };
    e.OnDeleteLesson = [this] { DeleteLessonClick(); };
    e.OnStorePage = [this] { StorePageClick(true); };
    e.OnDeletePage = [this] { DeletePageClick(); };
    e.OnAddMessage = [this] { AddMessageClick(); };
    e.OnLessonFormShow = [this] { LorvaneFormShow(); };
    e.OnFormClose = [this] { EditorFormClose(); };
    e.OnHelp = [this](int context) {
        p_.WindowParts().ShowHelp(p_.Config().TurningMode != 0 ? "Lathrix" : "Trunovo", context);
    };
    // A notes file named when the program was started opens as the editor
    // is shown.
    const QStringList arguments = QCoreApplication::arguments();
    // The first argument is the program's own name, so a file was given only when there are at
    // least two. Further arguments are not used.
    if (arguments.size() > 1) e.StartFile = platform::PathFromQt(arguments.at(1));
}

void ProgramLessons::OpenLessonAuthoring() {
    p_.ControlStrips().EditButtonClick();
    p_.ControlStrips().Strips().Run(ResetPendantOverride);
    if (p_.Config().SupervisorMode) editor_->ShowEditor(true);
}

// Brings the editor's record up to date before it is displayed. The command list depends on
// turning mode and on the current control's delimiters, both of which can change between showings,
// so it is built again each time. ShowLessonState comes last, so that the editor shows the values
// set here.
void ProgramLessons::LorvaneFormShow() {
    editorState_.Commands = lessons::LessonCommandList(p_.Config().TurningMode != 0,
                                                       p_.ControlMenus().State().LessonDelimiters, *this);
    // The first command is preselected. The test for an empty list is needed because front() on an
    // empty vector is undefined.
    editorState_.CommandText = editorState_.Commands.empty() ? std::string() : editorState_.Commands.front();
    if (QMenu* menu = p_.Window().Menu(QStringLiteral("CNClessons1"))) menu->menuAction()->setVisible(false);
    editorState_.AuthoringShown = lesson_.LessonAuthoring;
    RunBar(lessons::LessonFormShow);
    p_.Display().ShowFeedRate(p_.Interpreter().FeedRate);
    p_.Display().ShowToolNumber();
    p_.Display().ShowSpindleSpeed(p_.Interpreter().SpindleSpeed);
    ShowLessonState();
}

// Automatic tool offsets are switched on whatever their setting was before. The help window is
// hidden along with the editor, and the edition is applied again through TrunovoClick.
void ProgramLessons::EditorFormClose() {
    p_.MachineType().Settings.AutoToolOffsets = true;
    p_.Simulation().HideDwellPanel();
    if (help_) help_->hide();
    TrunovoClick();
}

void ProgramLessons::TrunovoClick() {
    shared::ApplyEdition(p_.MachineType().Folder);
    p_.ControlMenus().ApplyEdition();
}

// editor_ becomes null if the main window has already deleted the editor; then there is nothing to
// close.
void ProgramLessons::CloseLessonEditor() {
    if (editor_) editor_->close();
}

// The text is built from the message and seconds fields together with the level and the control's
// delimiters, then goes into the script through the editor.
void ProgramLessons::AddMessageClick() {
    editor_->InsertIntoScript(lessons::LessonMessageText(p_.Host().Switches().LevelGroup,
                                                         p_.ControlMenus().State().LessonDelimiters,
                                                         editorState_.MessageEdit, editorState_.SecsEdit));
}

void ProgramLessons::WireStrip() {
    lessons::LessonStrip& s = *strip_;
    s.OnWrite = [this] { WriteButtonClick(); };
    s.OnTeach = [this] { LorvaneButtonClick(); };
    s.OnPostProcess = [this] { p_.PostProcessing().Post().PostProcessbuttonClick(PostSender::MainWindow); };
    s.OnTopicChosen = [this] { RunBar(lessons::FoldersClick); };
    s.OnLessonChosen = [this] { CNCComboBoxClick(); };
    s.OnStoreTopic = [this] { StoreLessonClick(); };
    s.OnDeleteTopic = [this] { DeleteLessonClick(); };
    s.OnStorePage = [this] { StorePageClick(true); };
    s.OnDeletePage = [this] { DeletePageClick(); };
    // The lessons menu: the students' lessons and the supervisor's.
    if (QMenu* menu = p_.Window().Menu(QStringLiteral("CNClessons1"))) {
        const std::pair<const char*, const char*> items[] = {{"Lorvane1", "&Lessons"}, {"Quenwick", "&Write Lessons"}};
        for (const auto& [name, caption] : items) {
            QAction* item = menu->addAction(QString::fromLatin1(caption));
            item->setObjectName(QString::fromLatin1(name));
        }
        // The two names looked up here must match the object names given in the loop above. The
        // menu is the context of both connections, so they end with it.
        QObject::connect(p_.Window().MenuItem(QStringLiteral("Lorvane1")), &QAction::triggered, menu,
                         [this] { Lorvane1Click(); });
        QObject::connect(p_.Window().MenuItem(QStringLiteral("Quenwick")), &QAction::triggered, menu,
                         [this] { QuenwickClick(); });
    }
    // With three posts, 0 to 2 are accepted while -1 and 3 are ignored. The size is cast to int so
    // that a negative index is compared as a negative number. The record is updated before
    // PostComboChange, so whatever that call reads from it is already the new choice.
    s.OnPostChosen = [this](int index) {
        PostListRecord& posts = p_.PostList();
        if (index < 0 || index >= static_cast<int>(posts.Items.size())) return;
        posts.ItemIndex = index;
        posts.Text = posts.Items[static_cast<std::size_t>(index)];
        p_.DesignLink().PostComboChange(index);
    };
    s.OnPostLabel = [this] { p_.DesignLink().PPlabelClick(); };
}

// Gathered anew for each operation, so the program folder and the start-up flag are those of the
// moment.
lessons::LessonBarParts ProgramLessons::Parts() {
    return {bar_, Context(), p_.ControlMenus().State().ProgramFolder, p_.App().StartupFinished};
}

// Takes a plain function pointer, so a lambda that captures something cannot be passed; what an
// operation needs must come through the parts. The timer and the bar are brought into line only
// after the operation has changed the record.
void ProgramLessons::RunBar(void (*operation)(lessons::LessonBarParts&)) {
    lessons::LessonBarParts parts = Parts();
    operation(parts);
    quenwickTimer_.SetEnabled(bar_.TimerEnabled);
    ShowLessonBar();
}

// Calls the engine directly because RunBar accepts only operations without a further argument.
// Typed notes are copied into the record only if the editor still shows this load of the lesson:
// with the editor at version 4 and the lesson at 5, copying would overwrite the new notes with the
// old ones.
void ProgramLessons::StorePageClick(bool fromButton) {
    // The notes as the editor holds them, typed changes included.
    if (editor_ && shownNotesVersion_ == lesson_.NotesVersion) editor_->StoreNotesInRecord();
    lessons::LessonBarParts parts = Parts();
    lessons::StorePageClick(parts, fromButton);
    ShowLessonBar();
}

void ProgramLessons::MakeTopicBoxesEditable() {
    bar_.ListsEditable = true;
    ShowLessonBar();
}

void ProgramLessons::SetLessonButtonCaptions(const std::string& write, const std::string& teach) {
    bar_.WriteCaption = write;
    bar_.TeachCaption = teach;
    ShowLessonBar();
}

// The store comes first; loading the lesson before it would put the stored page in place of the
// unsaved changes.
void ProgramLessons::StoreAndReloadLesson() {
    StorePageClick(false);
    RunBar(lessons::LoadChosenLesson);
}

// Only the post-process level stacks the editors: the other levels leave
// the layout the student has chosen, and a layout already in force is not
// laid out again (that would resize the graphics under a billet just
// built).
void ProgramLessons::SingleEditLayout() {
    if (p_.App().Layout.Current != Layout::Dual) return;
    p_.Window().SingleEdit1Click(LayoutSender::Other);
    p_.Window().FormResize(LayoutSender::Other);
}

void ProgramLessons::DualEditLayout() {
    if (p_.App().Layout.Current == Layout::Dual) return;
    p_.Window().DualEdit1Click(LayoutSender::Other);
    p_.Window().FormResize(LayoutSender::Other);
}

// The program-wide cycle start: from EDIT mode it runs the written program
// from its first line in AUTO.
void ProgramLessons::CycleStart() { p_.ControlStrips().Strips().Run(services::GoClick); }

void ProgramLessons::ClearSecondEditor() { p_.Window().Panels()->SecondEditor()->SetLines({}); }

bool ProgramLessons::SaveProgramAs() { return p_.Files().Files().SaveMainProgramAs(); }

// Brings the strip, the editor and the help window's title into line with the bar record. It is
// safe to repeat, since the panels are applied only when the answer field's visibility differs
// from the record.
void ProgramLessons::ShowLessonBar() {
    // The answer field and its two buttons show at the wizard level only.
    MainPanels& panels = p_.App().Layout.Panels;
    // EditData stands for all three controls in this test, so the three flags must be changed
    // together, as the chained assignment does.
    if (panels.EditData.Visible != bar_.DataEntryShown) {
        panels.EditData.Visible = panels.EnterDataButton.Visible = panels.AppendDataButton.Visible =
            bar_.DataEntryShown;
        p_.Window().ApplyPanels();
    }
    const PostListRecord& posts = p_.PostList();
    strip_->ShowPostList(posts.Items, posts.ItemIndex);
    strip_->Show(p_.Host().Switches().LevelGroup, p_.Config().SupervisorMode);
    // The level handlers caption the lesson editor and the help window.
    if (editor_) editor_->ShowRecords();
    // An empty caption leaves the window's present title alone.
    if (help_ && !bar_.HelpCaption.empty()) help_->setWindowTitle(QString::fromLatin1(bar_.HelpCaption.c_str()));
}

// The editor, help and print windows are not deleted here: the QPointers only watch them, and the
// main window owns them.
ProgramLessons::~ProgramLessons() = default;

// The values are matched by position, so their order must follow LessonContext's. The last one is
// this object itself, through which the engine calls back for work in the rest of the program.
// Each handler gathers its own context instead of keeping one.
lessons::LessonContext ProgramLessons::Context() {
    interpreter::InterpreterHost& host = p_.Host();
    return {lesson_,
            *p_.Window().Editor(),
            p_.Interpreter().CurrentLine,
            p_.App().MachineMode,
            p_.MachineType().Settings,
            p_.MachineType().Tools,
            p_.MachineKinds().Directives(),
            p_.Config(),
            p_.Control(),
            p_.ControlMenus().State().LessonDelimiters,
            host.Switches(),
            host.LessonScript(),
            p_.Messages(),
            p_.Simulation(),
            p_.Boxes(),
            p_.Numbers(),
            &p_.ControlMenus().Panels(),
            *this};
}

void ProgramLessons::EnterDataButtonClick() {
    lessons::LessonContext c = Context();
    lessons::EnterDataButtonClick(c, true);
}

void ProgramLessons::AppendDataButtonClick() {
    lessons::LessonContext c = Context();
    lessons::AppendDataButtonClick(c);
}

void ProgramLessons::SpeedButton1Click() {
    lessons::LessonContext c = Context();
    lessons::CancelMemoClick(c);
}

void ProgramLessons::ExecuteLessonViewCommand(const std::string& line) {
    lessons::TeachRunParts parts{lesson_,
                                 p_.ControlMenus().State().LessonDelimiters,
                                 p_.Interpreter().CurrentLine,
                                 p_.Simulation().Interpreter().Commands,
                                 p_.Simulation().State().CommandWait,
                                 *this};
    lessons::ExecuteLessonViewCommand(parts, line);
}

// Hands over the same parts as ExecuteLessonViewCommand, but here the engine's answer goes back to
// the caller.
bool ProgramLessons::ExecuteCommentViewCommand(const std::string& line) {
    lessons::TeachRunParts parts{lesson_,
                                 p_.ControlMenus().State().LessonDelimiters,
                                 p_.Interpreter().CurrentLine,
                                 p_.Simulation().Interpreter().Commands,
                                 p_.Simulation().State().CommandWait,
                                 *this};
    return lessons::ExecuteCommentViewCommand(parts, line);
}

void ProgramLessons::PrepareExampleRun() {
    lessons::LessonContext c = Context();
    lessons::PrepareExampleRun(c);
}

void ProgramLessons::ApplySetupDirective(const std::string& line) { p_.MachineKinds().ApplySetupDirective(line); }

void ProgramLessons::ApplyLessonDirectives(const std::vector<std::string>& script) {
    p_.MachineKinds().ApplyLessonDirectives(script);
}

void ProgramLessons::ReadHeaderDirectives() { p_.MachineKinds().ReadHeaderDirectives(); }

// AddAtoolClick takes no row, so the row must be put into the pages' state before the call, as if
// the user had selected it.
void ProgramLessons::AddToolToLibrary(int row) {
    shared::ToolPages& pages = p_.Tooling().Pages();
    pages.State().SelectedToolRow = row;
    pages.AddAtoolClick();
}

// The selection is cleared together with the list, since a row chosen earlier would no longer
// exist.
void ProgramLessons::ClearToolLibrary() {
    p_.MachineType().ToolLibraryList.clear();
    p_.Tooling().Pages().SelectLibraryLine(-1);
}

void ProgramLessons::LoadBilletSettings(const std::string& path) {
    shared::LoadBilletSettings(path, p_.MachineTypeFiles());
}

void ProgramLessons::ReadToolingFile(const std::string& path) { shared::ReadToolingFile(path, p_.MachineTypeFiles()); }

void ProgramLessons::NewBillet() { p_.MachineKinds().NewBillet(); }

void ProgramLessons::SetCurrentToolRow(int row) { p_.Interpreter().CurrentToolRow = row; }

void ProgramLessons::ShowCurrentLine(int line) { p_.Simulation().ShowCurrentLine(line); }

// A file that cannot be read gives false and leaves the editor and its title untouched. The
// modified mark is cleared after the lines are set, so that freshly loaded text does not count as
// edited.
bool ProgramLessons::LoadProgramFile(const std::string& path) {
    const auto lines = platform::ReadTextLines(path);
    if (!lines) return false;
    EditorWidget& editor = *p_.Window().Editor();
    editor.SetLines(*lines);
    editor.SetModified(false);
    p_.Files().ShowEditorTitle(path.substr(shared::FolderPart(path).size()) + "   ");
    return true;
}

void ProgramLessons::SelectControl(shared::ControlType type) {
    p_.ControlMenus().Menu().ControlClick(type, ControlSender::Other);
}

void ProgramLessons::ShowMdiPanel1Click() { p_.ControlMenus().Menu().ShowMdiPanel1Click(ControlSender::Other); }

void ProgramLessons::SwitchOffTemplateBlockNumbering() { p_.Design().Writer.BlockNumbering = false; }

// Sets the memo on top of the strip with their right edges in line. For example, with the editor
// below and 800 wide, the memo is 400 wide; a strip at left 0, top 600 and width 800 puts a memo
// 120 high at left 400, top 480. The width is set first because the left edge is worked out from
// it.
void ProgramLessons::LayOutMemoPanel() {
    MainPanels& panels = p_.App().Layout.Panels;
    PanelBox& memo = panels.MemoPanel;
    const PanelBox& strip = panels.Panel2;
    memo.Width = p_.App().Layout.EditorBelow ? panels.Cncedit.Width / 2 : panels.Cncedit.Width;
    memo.Top = strip.Top - memo.Height;
    // A memo wider than the space up to the strip's right edge would start left of the window: a
    // right edge at 300 less a width of 400 gives -100, which becomes 0.
    memo.Left = std::max(0, strip.Left + strip.Width - memo.Width);
    memo.Visible = true;
    p_.Window().ApplyPanels();
}

// Allows one line more than asked for plus 20 pixels. Four lines with letters 13 high give 5 * 13
// + 20 = 85. The top moves with the height, so the memo grows upwards and its lower edge stays on
// the strip.
void ProgramLessons::FitMemoHeight(int lines) {
    MainPanels& panels = p_.App().Layout.Panels;
    const int height = (lines + 1) * panel_->LetterHeight() + 20;
    if (panels.MemoPanel.Height == height) return;
    panels.MemoPanel.Height = height;
    panels.MemoPanel.Top = panels.Panel2.Top - height;
    p_.Window().ApplyPanels();
}

void ProgramLessons::FocusEditData() { panel_->FocusEditData(); }

// Carries the lesson record to the screen: the memo's visibility, the wizard panel, then the
// editor if it still exists.
void ProgramLessons::ShowLessonState() {
    PanelBox& memo = p_.App().Layout.Panels.MemoPanel;
    if (memo.Visible != lesson_.MemoVisible) {
        memo.Visible = lesson_.MemoVisible;
        p_.Window().ApplyPanels();
    }
    panel_->Show();
    if (!editor_) return;
    // Notes are loaded only for a new version. Loading them at every refresh would throw away what
    // has been typed in the editor but not yet stored.
    if (shownNotesVersion_ != lesson_.NotesVersion) {
        shownNotesVersion_ = lesson_.NotesVersion;
        editor_->LoadNotesFromRecord();
    }
    editor_->ShowRecords();
}

// Gives the wording on the actual button, so a lesson can name it as the user sees it: the tool
// tip for the view buttons, the caption for the mode buttons. If the button is not found, the
// engine's standard wording is used.
std::string ProgramLessons::ShownText(lessons::LessonButton button) const {
    if (const char* name = ViewButtonName(button)) {
        const QAbstractButton* view = p_.ViewParts().Button(name);
        return view ? view->toolTip().toLatin1().toStdString() : lessons::StandardShownText(button);
    }
    // Any button that is neither a view button nor Auto is treated as the single-step button.
    const char* control = button == lessons::LessonButton::Auto ? "AutoButton" : "SingleStepButton";
    const auto* shown = qobject_cast<const QAbstractButton*>(p_.ControlStrips().Strips().Control(control));
    return shown ? shown->text().toLatin1().toStdString() : lessons::StandardShownText(button);
}

// The view buttons' handlers are called directly, while Auto and single step go through the
// control strips' Run, which supplies the run context their operations need. Single step only
// marks its button as pressed in that context.
void ProgramLessons::PressButton(lessons::LessonButton button) {
    GraphicsViewParts& views = p_.ViewParts();
    switch (button) {
        case lessons::LessonButton::SideView: views.ButtonSideViewClick(); break;
        case lessons::LessonButton::View3d: views.Button3dViewClick(); break;
        case lessons::LessonButton::PlanView: views.ButtonPlanViewClick(); break;
        case lessons::LessonButton::ToolPath: views.ButtonToolPathClick(); break;
        case lessons::LessonButton::Auto: p_.ControlStrips().Strips().Run(AutoButtonClick); break;
        case lessons::LessonButton::SingleStep:
            p_.ControlStrips().Strips().Run(
                [](RunControlContext& c) { c.Buttons.StepDown = StepButton::SingleStepButton; });
            break;
    }
}

bool ProgramLessons::ProgramRunning() const { return p_.App().ProgramRunning; }

}  // namespace trunovo::app
