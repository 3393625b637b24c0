/*
 * Ties the main window's File and Edit menus and its two editors to the ProgramFiles object that
 * carries out the file commands. A menu click or an editor gaining the focus goes into files_, and
 * files_ calls back through the ProgramFileNeighbours overrides. Those pass the request to the
 * window, the machine settings, the tooling or a hook. state_ is shared with files_, and its
 * ActiveEditor decides which editor the edit commands act on. Both kinds of dialog are reached
 * through a replaceable layer, so a test can swap them after construction.
 */
#include "app/ui/editor/program_file_parts.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>

#include "app/commands/machine_kind_parts.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/main_window_parts.h"
#include "app/ui/panels/heidenhain_grid_programs.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/setup/tooling_parts.h"
#include "platform/ui/qt_message_boxes.h"
#include "services/programs/program_dialog_settings.h"
#include "services/run/control_table.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_type.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::app {

using services::FileDialogChoice;
using services::FileDialogRequest;
using services::FileDialogs;
using services::IsEuromacLabel;
using services::LayoutSender;
using services::ProgramDialogSettingsFor;
using services::ProgramFiles;
using services::ProgramFilesParts;
using services::RecordedPanelPrograms;

// The file dialogs in use: the windows' own, or a test's.
class ProgramFileParts::Dialogs final : public FileDialogs {
public:
    // current_ starts at the windows' dialogs and Use puts them back for null, so Run has a target
    // without a check.
    explicit Dialogs(FileDialogs& windows) : windows_(windows), current_(&windows) {}
    std::optional<FileDialogChoice> Run(const FileDialogRequest& request) override { return current_->Run(request); }
    void Use(FileDialogs* dialogs) { current_ = dialogs ? dialogs : &windows_; }

private:
    // Refers to qtFileDialogs_ of the outer class, which is declared before dialogs_ and so is
    // destroyed after it.
    FileDialogs& windows_;
    // Not owned: dialogs given to Use must live until Use is called again or the last Run is over.
    FileDialogs* current_;
};

namespace {

// name becomes the action's object name and is the key its command is matched by; an entry with a
// null name stands for a separator.
struct MenuItem {
    const char* name;
    const char* caption;
};

// File menu items in menu order, ahead of Quit; the menu-text file replaces
// the captions when it is loaded.
constexpr MenuItem kFileItems[] = {
    {"NewCncProgram1", "&New Cnc Program"}, {"LoadCncProgram1", "&Load Cnc Program"},
    {"SaveCncProgram1", "&Save Cnc Program"}, {"SaveAs1", "Save &As"},
    {"SaveAsCimProgram1", "Save As &Cim Program"},
    {"EditFile1", "&Edit File"},           {"SaveFile1", "Save &File"},
    {"CncEditorRS2321", "&Cnc Editor-RS232"}, {"Rs232CncEditor1", "&Rs232-Cnc Editor"},
    {"StoreMemory1", "Store &Memory"},     {nullptr, nullptr},
    {"PrinterSetUp1", "Printer Set &Up"},  {"Print1", "&Print"},
};
// Paired by position with editCommands in BuildMenus, so an item added, removed or moved here
// needs the same change there.
constexpr MenuItem kEditItems[] = {
    {"Undo1", "&Undo"}, {"Cut1", "Cu&t"}, {"Copy1", "&Copy"}, {"Paste1", "&Paste"}, {"Font1", "&Font"},
};

}  // namespace

// The initializers build on one another: c_ is needed by MainEditor(), dialogs_ wraps
// qtFileDialogs_, and the editor dialogs ask for files through dialogs_. The header's member order
// must keep this sequence, because members are initialized in the order they are declared.
ProgramFileParts::ProgramFileParts(const ProgramFilePartsContext& context)
    : c_(context),
      qtFileDialogs_(std::make_unique<QtFileDialogs>(&context.Window)),
      dialogs_(std::make_unique<Dialogs>(*qtFileDialogs_)),
      qtEditorDialogs_(std::make_unique<QtEditorDialogs>(&context.Window, *dialogs_)),
      editorDialogs_(qtEditorDialogs_.get()) {
    // Two layers over the same records: this one works with panelRecords_ and the main editor, and
    // panels_ adds the Heidenhain grid on top.
    panelRecordPrograms_ = std::make_unique<RecordedPanelPrograms>(panelRecords_, MainEditor());
    panels_ = std::make_unique<HeidenhainGridPrograms>(*panelRecordPrograms_, c_.HeidenhainGrid);
    // Made after everything it is handed by reference. It gets dialogs_ and not qtFileDialogs_, so
    // that UseDialogs still reaches it later.
    files_ = std::make_unique<ProgramFiles>(ProgramFilesParts{
        c_.App, state_, c_.Host.Switches(), c_.Machine.Control, c_.Machine.Config, c_.State.CurrentLine,
        c_.Run.ProgramLines, MainEditor(), SecondEditor(), *dialogs_, *panels_, *this, c_.Boxes, c_.Messenger,
        c_.Machine.Messages});
    displayFont_ = MainEditor().font();

    // Installed only now because eventFilter calls into files_, which must exist before the first
    // focus event arrives.
    MainEditor().installEventFilter(this);
    SecondEditor().installEventFilter(this);
    // The title stands at the right of the bar under the editors.
    if (QWidget* bar = c_.Window.Panels()->Panel("EditorPanel")) {
        // Without the bar or the label title_ stays null, and ShowEditorTitle then does nothing.
        title_ = bar->findChild<QLabel*>(QStringLiteral("EditorTitle"));
        if (title_) {
            auto* row = new QHBoxLayout(bar);
            row->setContentsMargins(6, 0, 6, 0);
            row->addWidget(title_);
            title_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            title_->setText(platform::ToQt(state_.EditorTitle));
        }
    }
    BuildMenus();
}

// The filters come off before the members are destroyed, so no focus event can reach files_ once
// it is gone. The window and both editors must still exist here, since they are reached through
// c_.Window.
ProgramFileParts::~ProgramFileParts() {
    // The editors may outlive these parts within the window.
    MainEditor().removeEventFilter(this);
    SecondEditor().removeEventFilter(this);
}

// Dereferenced unchecked, as is the second editor: the window must have its panels and both
// editors before this object is constructed.
EditorWidget& ProgramFileParts::MainEditor() const { return *c_.Window.Panels()->MainEditor(); }

EditorWidget& ProgramFileParts::SecondEditor() const { return *c_.Window.Panels()->SecondEditor(); }

// 0 is the main editor; every other value gives the second.
EditorWidget& ProgramFileParts::ActiveEditorWidget() const {
    return state_.ActiveEditor == 0 ? MainEditor() : SecondEditor();
}

// Each argument is replaced on its own, and null restores that one. Replacing only files also
// changes what the windows' editor dialogs ask through, because they hold dialogs_. Neither object
// is owned here.
void ProgramFileParts::UseDialogs(FileDialogs* files, EditorDialogs* editor) {
    dialogs_->Use(files);
    editorDialogs_ = editor ? editor : qtEditorDialogs_.get();
}

// With no checked control the settings already in files_ stay. The units come from the
// configuration here, while UseProgramFolders takes them from its caller.
void ProgramFileParts::UseControl() {
    const auto& checked = c_.Machine.Control.Checked;
    if (!checked) return;
    const shared::ConfigurationState& config = c_.Machine.Config;
    files_->UseDialogSettings(ProgramDialogSettingsFor(*checked, config.MetricUnits != 0, config.CncDir,
                                                      IsEuromacLabel(config.MachineFileName)));
}

// Works out the full dialog settings for the given units but hands on only the program folder, so
// the other dialog settings are not set again.
void ProgramFileParts::UseProgramFolders(bool metric) {
    const auto& checked = c_.Machine.Control.Checked;
    if (!checked) return;
    const shared::ConfigurationState& config = c_.Machine.Config;
    files_->UseProgramFolder(
        ProgramDialogSettingsFor(*checked, metric, config.CncDir, IsEuromacLabel(config.MachineFileName))
            .ProgramFolder,
        metric);
}

// Called once, at the end of the constructor, since each call would add the items again. Both
// menus must already be on the window. The connections have this object as context, so Qt drops
// them when it is destroyed.
void ProgramFileParts::BuildMenus() {
    MainWindow& w = c_.Window;
    QMenu* file = w.Menu(QStringLiteral("File1"));
    QAction* quit = w.MenuItem(QStringLiteral("Quit1"));
    const std::pair<const char*, bool (ProgramFiles::*)()> fileCommands[] = {
        {"NewCncProgram1", &ProgramFiles::NewCncProgram1Click},
        {"LoadCncProgram1", &ProgramFiles::LoadCncProgram1Click},
        {"SaveCncProgram1", &ProgramFiles::SaveCncProgram1Click},
        {"SaveAs1", &ProgramFiles::SaveAs1Click},
        {"EditFile1", &ProgramFiles::EditFile1Click},
        {"SaveFile1", &ProgramFiles::SaveFile1Click},
        {"StoreMemory1", &ProgramFiles::StoreMemory1Click},
        {"PrinterSetUp1", &ProgramFiles::PrinterSetUp1Click},
        {"Print1", &ProgramFiles::Print1Click},
    };
    for (const MenuItem& item : kFileItems) {
        // Tested before the name is used: a string view made from a null pointer is undefined.
        if (!item.name) {
            file->insertSeparator(quit);
            continue;
        }
        auto* action = new QAction(QString::fromLatin1(item.caption), file);
        action->setObjectName(QString::fromLatin1(item.name));
        // Inserting before Quit keeps the table's order and leaves Quit last. Were quit null, Qt
        // would append the action instead.
        file->insertAction(quit, action);
        // Matches by the text of the name, not by position. An item without an entry gets no
        // command in this loop; Save As Cim Program is one, and is connected below because its
        // command needs a path.
        for (const auto& [name, command] : fileCommands)
            if (std::string_view(name) == item.name)
                connect(action, &QAction::triggered, this, [this, command = command] {
                    const bool done = ((*files_).*command)();
                    // Only a load that reports success calls the hook. It is looked up at the
                    // click, so it may be set after the menus are built.
                    if (done && command == &ProgramFiles::LoadCncProgram1Click && OnProgramLoaded) OnProgramLoaded();
                });
    }
    // The path is asked for at each click, so it follows the control chosen by then; without the
    // hook nothing is saved.
    if (QAction* cim = w.MenuItem(QStringLiteral("SaveAsCimProgram1")))
        connect(cim, &QAction::triggered, this, [this] {
            if (CimProgramPath) files_->SaveAsCimProgram1Click(CimProgramPath());
        });
    if (quit) file->insertSeparator(quit);

    QMenu* edit = w.Menu(QStringLiteral("Edit1"));
    const std::pair<const char*, void (ProgramFileParts::*)()> editCommands[] = {
        {"Undo1", &ProgramFileParts::Undo1Click},   {"Cut1", &ProgramFileParts::Cut1Click},
        {"Copy1", &ProgramFileParts::Copy1Click},   {"Paste1", &ProgramFileParts::Paste1Click},
        {"Font1", &ProgramFileParts::Font1Click},
    };
    // Takes the command by index: item 1, Cut, gets editCommands[1]. The names in editCommands are
    // not compared.
    for (std::size_t i = 0; i < std::size(kEditItems); ++i) {
        QAction* action = edit->addAction(QString::fromLatin1(kEditItems[i].caption));
        action->setObjectName(QString::fromLatin1(kEditItems[i].name));
        const auto command = editCommands[i].second;
        connect(action, &QAction::triggered, this, [this, command] { (this->*command)(); });
    }
}

// Tells files_ which editor was entered. The event is passed on and not consumed, so the editor
// still handles its own focus.
bool ProgramFileParts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        if (watched == &MainEditor())
            files_->CncEDit1Enter();
        else if (watched == &SecondEditor())
            files_->CncEdit2Enter();
    }
    return QObject::eventFilter(watched, event);
}

// --- Edit menu ---

void ProgramFileParts::Undo1Click() {
    // The second editor holds the post-processor's output, which is
    // written again rather than undone.
    if (state_.ActiveEditor != 0) return;
    MainEditor().undo();
}

// Cut, copy and paste work in whichever editor is active, unlike undo, which is limited to the
// main one.
void ProgramFileParts::Cut1Click() { ActiveEditorWidget().cut(); }

void ProgramFileParts::Copy1Click() { ActiveEditorWidget().copy(); }

void ProgramFileParts::Paste1Click() { ActiveEditorWidget().paste(); }

void ProgramFileParts::Font1Click() {
    EditorWidget& editor = ActiveEditorWidget();
    const QFont start = editor.font();
    const std::optional<QFont> chosen = editorDialogs_->ChooseFont(start);
    if (chosen) {
        editor.setFont(*chosen);
        // The font dialog took the focus; giving it back to the second editor brings a FocusIn
        // through eventFilter again.
        if (state_.ActiveEditor == 1) editor.setFocus();
    }
    // After a cancel this is the active editor's unchanged font, so displayFont_ can still change
    // when the two editors' fonts differ.
    displayFont_ = chosen.value_or(start);
}

// --- ProgramFileNeighbours ---

void ProgramFileParts::ClearPartZoom() {
    // Calling an empty std::function throws, so the hooks here are tested first and an unset one
    // makes the request do nothing.
    if (OnClearPartZoom) OnClearPartZoom();
}

void ProgramFileParts::StopJogTimer() {
    if (OnStopJogTimer) OnStopJogTimer();
}

void ProgramFileParts::StopRunTimers() { c_.RunTimers.StopRunTimers(); }

void ProgramFileParts::EditButtonClick() { c_.WindowParts.EditButtonClick(); }

void ProgramFileParts::TopLineClick() {
    if (OnTopLine) OnTopLine();
}

// Without a hook the button counts as down, whereas GraphicsFlipped and LessonHelpVisible answer
// false when theirs is unset.
bool ProgramFileParts::WriteButtonDown() const { return WriteButtonIsDown ? WriteButtonIsDown() : true; }

void ProgramFileParts::WriteButtonClick() {
    if (OnWriteButton) OnWriteButton();
}

void ProgramFileParts::ResetViewsForLoad() {
    if (OnResetViewsForLoad) OnResetViewsForLoad();
}

bool ProgramFileParts::GraphicsFlipped() const { return GraphicsAreFlipped && GraphicsAreFlipped(); }

void ProgramFileParts::ReadHeaderDirectives(const std::vector<std::string>& program) {
    shared::PlainEditorLines lines;
    lines.SetLines(program);
    c_.Kinds.ReadHeaderDirectives(lines);
}

void ProgramFileParts::SetCurrentToolRow(int row) { c_.State.CurrentToolRow = row; }

void ProgramFileParts::SelectLibraryItem(int index) { c_.Tooling.Pages().SelectLibraryLine(index); }

void ProgramFileParts::ShowCurrentLine(int line) {
    if (OnShowCurrentLine) OnShowCurrentLine(line);
}

// The shared:: is needed: inside the class the bare name would find this one-argument member
// instead.
void ProgramFileParts::LoadBilletSettings(const std::string& path) { shared::LoadBilletSettings(path, c_.Machine); }

void ProgramFileParts::ReadToolingFile(const std::string& path) {
    shared::ReadToolingFile(path, c_.Machine);
    // Announced after the read, so that whoever responds finds the new tooling in c_.Machine.
    c_.Tooling.Neighbours().ToolingChanged();
}

int ProgramFileParts::PlanBilletHeight() const { return c_.Kinds.Billet().PlanBillet.Height; }

void ProgramFileParts::SetDepthRise(int rise) {
    if (OnSetDepthRise) OnSetDepthRise(rise);
}

void ProgramFileParts::NewBillet1Click() {
    // A loaded program's billet, with the tool where the program has it.
    c_.Kinds.NewBillet(NewBilletSender::LoadCncProgram);
    c_.Window.ArrangeEditorPanes();
}

void ProgramFileParts::SingleEditLayout() { c_.Window.SingleEdit1Click(LayoutSender::Other); }

void ProgramFileParts::FullScreenLayout() { c_.Window.FullScreen1Click(LayoutSender::Other); }

void ProgramFileParts::RestoreEditorFont() {
    // A loaded text brings no formatting of its own; the document keeps
    // the editor's font.
    MainEditor().document()->setDefaultFont(MainEditor().font());
}

void ProgramFileParts::ShowEditorTitle(const std::string& title) {
    if (title_) title_->setText(platform::ToQt(title));
}

void ProgramFileParts::ShowActiveEditor() { c_.Window.ApplyPanels(); }

void ProgramFileParts::SaveMachineSettings(const std::string& path) { shared::SaveMachineSettings(path, c_.Machine); }

bool ProgramFileParts::LessonHelpVisible() const { return LessonHelpIsVisible && LessonHelpIsVisible(); }

void ProgramFileParts::PrintLesson() {
    if (OnPrintLesson) OnPrintLesson();
}

void ProgramFileParts::ShowPrintWindow() {
    if (OnShowPrintWindow) OnShowPrintWindow();
}

// A hidden panel leaves the editor's text alone. For the ISO control the main editor's lines are
// replaced by the list kept under FanucMill1; otherwise panels_ copies the grid's program across.
void ProgramFileParts::TakeShownPanelProgram() {
    if (!panels_->HeidenhainVisible()) return;
    if (c_.Machine.Control.IsHeidenhainIso())
        MainEditor().SetLines(panels_->FanucProgramList(shared::ControlType::FanucMill1));
    else
        panels_->CopyGridToEditor();
}

// Goes through editorDialogs_, so dialogs set by UseDialogs answer for the printers too.
bool ProgramFileParts::PrintersAvailable() const { return editorDialogs_->PrintersAvailable(); }

void ProgramFileParts::ShowPrinterSetup() { editorDialogs_->ShowPrinterSetup(); }

}  // namespace trunovo::app
