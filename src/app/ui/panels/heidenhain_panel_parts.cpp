/*
 * Builds the Heidenhain panel and ties it to the program: the program grid, the panel window, its
 * lamps and keys, the auto store, the menu and the external keypad. The panel's classes know the
 * program only through the small neighbour classes here, which pass each call on to the context,
 * the window or a hook. The constructor builds what works without a run; UseModeKeys adds the
 * mode, dialogue and editing keys once the run's records exist, and StopModeKeys takes them off
 * again. Before a run, CopyGridBeforeRun or TakeEnteredBlock puts the panel's program or typed
 * block into the main editor, depending on the lit lamps.
 */
#include "app/ui/panels/heidenhain_panel_parts.h"

#include <algorithm>

#include "app/ui/editor/editor_widget.h"
#include "app/ui/panels/main_panels.h"
#include "interpreter/state/run_control.h"
#include "panels/heidenhain/iso/iso_program_signs.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_type.h"
#include "shared/run/run_state.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::app {

using services::LayoutSender;
using services::MainViewKey;
using services::RunControlContext;
using services::kMsgTouchedDiameterCaption;
using services::kMsgTouchedDiameterPrompt;

// What the grid reaches of the program.
class HeidenhainPanelParts::Around final : public heidenhain::PanelNeighbours {
public:
    // The context is copied, but its records are shared with the rest of the program, so a change
    // made through here is seen there at once.
    explicit Around(const HeidenhainPanelPartsContext& c) : c_(c) {}

    // The window, once it is built; the grid draws nothing before.
    QPointer<heidenhain::CrtForm> Window;
    // These hooks start empty and the constructor of HeidenhainPanelParts fills them. Each call
    // tests its hook first: without one, an action does nothing and a question is answered with
    // false.
    std::function<bool()> GraphicsMenu;
    std::function<void()> CloseGraphics;
    std::function<void()> CloseHeidenhainGraphicsHook;
    heidenhain::GraphicsScreen* Screen = nullptr;
    std::function<bool(const std::string&)> LoadProgram;
    std::function<void(const std::string&)> ProgramSaved;
    std::function<void()> NewBillet;
    std::function<void(const std::string&)> LinkNextCommand;

    // Read afresh at each call, so a change of control needs no message to the grid. It is empty
    // while no control is checked.
    std::optional<shared::ControlType> Dialect() const override { return c_.Control.Checked; }
    // This is the layout's switch, not the window's real visibility; CopyGridBeforeRun and
    // TakeEnteredBlock ask for both.
    bool PanelShown() const override { return c_.Host.Switches().ShowMdiPanel1; }

    std::vector<std::string> EditorLines() const override { return Main().Lines(); }
    void SetEditorLines(const std::vector<std::string>& lines) override { Main().SetLines(lines); }
    std::size_t SecondEditorLineCount() const override {
        return static_cast<std::size_t>(c_.Window.Panels()->SecondEditor()->LineCount());
    }
    void PutEditorCaretAtStart() override { Main().SetCaret(0); }
    void ShowMainEditor() override { c_.Window.SingleEdit1Click(LayoutSender::Other); }
    void HideMainEditor() override { c_.Window.FullScreen1Click(LayoutSender::Other); }

    std::string MessageText(int number) const override { return c_.Messages.Text(number); }
    void ShowMessagePaused(const std::string& text) override { c_.Messenger.ShowMessagePaused(text); }
    void ShowPlainMessage(const std::string& text) override { c_.Boxes.Inform(text); }
    bool AskConfirm(const std::string& question) override { return c_.Boxes.AskYesNo(question); }

    std::string StudentsFolder() const override { return c_.Config.CncDir; }
    std::string InstallFolder() const override { return c_.Config.StartFolder; }
    std::string ControlFolder() const override { return c_.ControlFolder ? c_.ControlFolder() : std::string(); }
    // A failed save returns before ProgramSaved is told, so the main window does not take up a
    // file that was not written.
    bool SaveEditorText(const std::string& path) override {
        if (!shared::SaveEditorText(path, true, Main(), *c_.Window.Panels()->SecondEditor())) return false;
        // The editor's program is now that file's: the main window's Save
        // writes it there, not over the program last loaded.
        if (ProgramSaved) ProgramSaved(path);
        return true;
    }
    void SaveMachineSettings(const std::string& base) override { shared::SaveMachineSettings(base, c_.Machine); }
    void WriteToolingFile(const std::string& base) override { shared::WriteToolingFile(base, c_.Machine); }
    void LoadBilletSettings(const std::string& base) override { shared::LoadBilletSettings(base, c_.Machine); }
    void ReadToolingFile(const std::string& base) override { shared::ReadToolingFile(base, c_.Machine); }
    // With no loader set the answer is false, the same as for a load that failed.
    bool LoadDemoCnc(const std::string& path) override { return LoadProgram && LoadProgram(path); }
    std::string OpenedProgramFile() const override { return c_.Host.Switches().OpenProgramFile; }
    void NewBillet1Click() override {
        if (NewBillet) NewBillet();
    }

    bool GraphicsMenuShown() const override { return GraphicsMenu && GraphicsMenu(); }
    void CloseGraphicsMenu() override {
        if (CloseGraphics) CloseGraphics();
    }
    void CloseHeidenhainGraphics() override {
        if (CloseHeidenhainGraphicsHook) CloseHeidenhainGraphicsHook();
    }
    void SetLinkNextCommand(const std::string& command) override {
        if (LinkNextCommand) LinkNextCommand(command);
    }
    // Without a screen the base class supplies one, so callers get a reference to use and need no
    // null test.
    heidenhain::GraphicsScreen& Graphics() override {
        return Screen != nullptr ? *Screen : PanelNeighbours::Graphics();
    }

    // The interpreter's record and the read-out are set together, so that they do not show
    // different speeds.
    void ShowSpindleSpeed(int speed) override {
        c_.State.SpindleSpeed = speed;
        c_.Display.ShowSpindleSpeed(speed);
    }
    void ShowCurrentLine(int line) override { c_.Run.ShowCurrentLine(line); }
    void ShowProgramPage0M(int block) override { c_.Run.ShowProgramPage(shared::RunPanel::Fanuc0M, block); }

    // The grid is built before the window and can outlive it. Window is empty in both cases, and
    // this call and the three below then do nothing.
    void ShowEntryBufferCleared() override {
        if (Window) Window->ShowEntryBufferCleared();
    }
    void HighlightEntryField(int column) override {
        if (Window) Window->HighlightEntryField(column);
    }
    void ClearPrompt() override {
        if (Window) Window->ClearPrompt();
    }
    void ShowCrtError(const std::string& text) override {
        if (Window) Window->ShowCrtError(text);
    }

private:
    EditorWidget& Main() const { return *c_.Window.Panels()->MainEditor(); }

    HeidenhainPanelPartsContext c_;
};

// What the dialogue reaches of the machine: the read-outs INSERT takes,
// the datum set, and the jog increment with the windows that show it.
class HeidenhainPanelParts::Machine final : public heidenhain::DialogueMachine {
public:
    // Keeps a reference to the run, which must therefore last until StopModeKeys has dropped this
    // object.
    Machine(HeidenhainPanelParts& parts, RunControlContext& run) : parts_(parts), run_(run) {}

    std::string PositionText(int axis) const override {
        const motion::ReadoutState::Texts& texts = parts_.c_.Display.Readout().Shown().PositionText;
        // Axis 0 is X and 1 is Y; other numbers give Z, here and in Readout145.
        return axis == 0 ? texts.X : axis == 1 ? texts.Y : texts.Z;
    }
    std::string Readout145(int axis) const override {
        using motion::ReadoutField;
        const ReadoutField field = axis == 0 ? ReadoutField::x_axes : axis == 1 ? ReadoutField::y_axes : ReadoutField::z_axes;
        // The text comes from the panel window's own field, not from the display's record as in
        // PositionText; without a window it is empty.
        return parts_.window_ ? parts_.window_->Text(field) : std::string();
    }
    void ShowAxisShift() override { parts_.ShowAxisShift(); }
    // Hands out the run's own record, so what the dialogue changes in it counts for the run
    // directly.
    shared::JogRequest& Jog() override { return run_.Jog; }
    void ShowJogIncValue(const std::string& text) override { run_.Out.ShowJogIncValue(text); }
    // The G and M code window follows the record, shown or not, so the
    // increment goes into the record it reads.
    void ShowGmJogInc(const std::string& text) override { parts_.c_.State.GandMCodes.JogInc = text; }

private:
    HeidenhainPanelParts& parts_;
    RunControlContext& run_;
};

// What the menu "&Utils" reaches of the program.
class HeidenhainPanelParts::MenuAround final : public heidenhain::PanelMenuNeighbours {
public:
    // Holds the whole parts object and looks into hooks_ at each call, so hooks set after the menu
    // was built still work. A hook that is not set makes its menu item do nothing.
    explicit MenuAround(HeidenhainPanelParts& parts) : o_(parts) {}

    std::string MessageText(int number) const override { return o_.c_.Messages.Text(number); }
    void ShowMessagePaused(const std::string& text) override { o_.c_.Messenger.ShowMessagePaused(text); }
    std::optional<std::string> AskText(const std::string& caption, const std::string& prompt,
                                       const std::string& answer) override {
        return o_.c_.Boxes.AskText(caption, prompt, answer);
    }
    void SelectHelpFile(const std::string& name) override {
        if (o_.hooks_.Help) o_.hooks_.Help->SelectFile(name);
    }
    void ShowHelpContents() override {
        if (o_.hooks_.Help) o_.hooks_.Help->ShowContents();
    }
    void ShowHelpContext(int context) override {
        if (o_.hooks_.Help) o_.hooks_.Help->ShowContext(context);
    }
    void GMHelpButtonClick() override {
        if (o_.hooks_.GMHelpButtonClick) o_.hooks_.GMHelpButtonClick();
    }
    void Vuzu328LinkClick() override {
        if (o_.hooks_.Vuzu328LinkClick) o_.hooks_.Vuzu328LinkClick();
    }
    // The link's state is kept in the host's switches and only read here, so the menu holds no
    // second copy that could differ.
    bool Vuzu328LinkChecked() const override { return o_.c_.Host.Switches().Vuzu328Link; }
    bool MachineLinkOn() const override { return o_.c_.Host.Switches().MachineLink; }
    bool ProgramRunning() const override { return o_.c_.App.ProgramRunning; }
    void HomeOnClick(int axis) override {
        if (o_.hooks_.HomeOnClick) o_.hooks_.HomeOnClick(axis);
    }
    void PrintWindow() override {
        if (o_.hooks_.PrintWindow && o_.window_) o_.hooks_.PrintWindow(*o_.window_);
    }
    // The auto store is built before the menu, so it is there whenever a menu item asks for this.
    void StopAutoStore() override { o_.autoStore_->Stop(); }
    void CloseWindow() override {
        if (o_.window_) o_.window_->close();
    }

private:
    HeidenhainPanelParts& o_;
};

// What an external keypad reaches: its port through the link, the window's
// keypads and the main window's view buttons.
class HeidenhainPanelParts::PellithAround final : public heidenhain::PellithNeighbours {
public:
    explicit PellithAround(HeidenhainPanelParts& parts) : o_(parts) {}

    bool SwitchKeypadLink(heidenhain::PellithItem item, bool on) override {
        // Without the link there is no port to open.
        return o_.hooks_.SwitchKeypadLink && o_.hooks_.SwitchKeypadLink(item, on);
    }
    void HideKeypadPanel() override {
        if (o_.window_) o_.window_->HideKeypadPanel();
    }
    void ShowKeypadPanel() override {
        if (o_.window_) o_.window_->ShowKeypadPanel();
    }
    void MainViewKeyClick(MainViewKey key) override {
        if (o_.hooks_.MainViewKeyClick) o_.hooks_.MainViewKeyClick(key);
    }
    // Both ticks are set from the keypad's own record, whichever item changed. Switching one link
    // on and the other off therefore leaves no stale tick.
    void ShowPellithItems() override {
        if (!o_.window_) return;
        o_.window_->SetItemChecked("PellithLink", o_.pellith_->Checked(heidenhain::PellithItem::PellithLink));
        o_.window_->SetItemChecked("OldPellithLink", o_.pellith_->Checked(heidenhain::PellithItem::OldPellithLink));
    }

private:
    HeidenhainPanelParts& o_;
};

// The grid keeps working through around_, so around_ is built first. Both take the context
// argument itself, because c_ comes after them in this list.
HeidenhainPanelParts::HeidenhainPanelParts(const HeidenhainPanelPartsContext& context)
    : around_(std::make_unique<Around>(context)),
      grid_(std::make_unique<heidenhain::ProgramGrid>(
          heidenhain::ProgramGridParts{context.Panel, context.State.CurrentLine,
                                        context.Host.Switches().HeidenhainProgramName, context.Numbers, *around_})),
      c_(context),
      lamps_(lampState_, context.Panel),
      keys_(context.Panel) {
    // The main window is the parent and may delete this window first, so window_ has to be tested
    // wherever the main window may already be gone.
    window_ = new heidenhain::CrtForm(
        heidenhain::CrtFormParts{context.Panel, *grid_, lamps_, keys_, screen_, *around_}, &context.Window);
    // Only from here on do the grid's drawing calls reach the window.
    around_->Window = window_;
    // These small functions look up the public hooks at the moment of the call, so the program may
    // set or change those hooks after this constructor has ended.
    around_->GraphicsMenu = [this] { return OnGraphicsMenuShown && OnGraphicsMenuShown(); };
    around_->CloseGraphics = [this] {
        if (OnCloseGraphicsMenu) OnCloseGraphicsMenu();
    };
    around_->CloseHeidenhainGraphicsHook = [this] {
        if (OnCloseHeidenhainGraphics) OnCloseHeidenhainGraphics();
    };
    around_->LoadProgram = [this](const std::string& path) { return OnLoadDemoCnc && OnLoadDemoCnc(path); };
    around_->ProgramSaved = [this](const std::string& path) {
        if (OnProgramSaved) OnProgramSaved(path);
    };
    around_->NewBillet = [this] {
        if (OnNewBilletForProgram) OnNewBilletForProgram();
    };
    around_->LinkNextCommand = [this](const std::string& command) {
        if (hooks_.SetLinkNextCommand) hooks_.SetLinkNextCommand(command);
    };
    // The auto store is given a function and not a value for the running program, so it can ask
    // for the state of the moment.
    autoStore_ = std::make_unique<heidenhain::AutoStore>(heidenhain::AutoStoreParts{
        context.Config, context.Panel, *grid_, *around_, screen_.PanelDataFolder,
        [this] { return c_.App.ProgramRunning; }, context.TimerMode});

    // Each neighbour object is built before the class that works through it, here for the menu and
    // below for the keypad.
    menuAround_ = std::make_unique<MenuAround>(*this);
    menu_ = std::make_unique<heidenhain::PanelMenu>(
        heidenhain::PanelMenuParts{context.Panel, screen_, keys_, *menuAround_});
    pellithAround_ = std::make_unique<PellithAround>(*this);
    pellith_ = std::make_unique<heidenhain::PellithKeys>(keys_, *pellithAround_);

    heidenhain::CrtForm& w = *window_;
    // The tick is set once now, because the form-show hook that also sets it is not in place yet.
    w.SetAutoStoreChecked(autoStore_->Checked());
    w.OnMenuCommand = [this](const std::string& item) { MenuCommand(item); };
    w.OnHelp = [this] { menu_->ShowContextHelp(); };
    // Sound behaviour: the window comes back whole at its next showing, so
    // a keypad item left on would tick an item whose window shows its
    // keypads; the panel's keypad goes off with the panel.
    w.OnFormClosing = [this] { pellith_->SwitchOff(); };
    // Feed rate, tool number and tick may have changed while the window was hidden, so they are
    // shown afresh. ApplyTimer then takes up the auto store that hiding had stopped.
    w.OnFormShow = [this] {
        c_.Display.ShowFeedRate(c_.State.FeedRate);
        c_.Display.ShowToolNumber();
        window_->SetAutoStoreChecked(autoStore_->Checked());
        autoStore_->ApplyTimer();
    };
    w.OnFormHide = [this] { autoStore_->Stop(); };
}

// Sends a menu item, by its name, to the class that handles it. The names differ, so one call runs
// one branch at most, and an unknown name does nothing.
void HeidenhainPanelParts::MenuCommand(const std::string& item) {
    heidenhain::PanelMenu& m = *menu_;
    if (item == "Help1") m.Help1Click();
    if (item == "GMHelp1") m.GMHelp1Click();
    if (item == "AutoStore1") {
        autoStore_->AutoStore1Click();
        // The tick is read back from the auto store and not simply turned over, so it shows the
        // state the click really led to.
        window_->SetAutoStoreChecked(autoStore_->Checked());
    }
    if (item == "PellithLink") pellith_->PellithLinkClick();
    if (item == "OldPellithLink") pellith_->OldPellithLinkClick();
    // The click's answer becomes the tick, so the item shows what the menu reports and not merely
    // that it was pressed.
    if (item == "Vuzu328Link") window_->SetItemChecked(item, m.Vuzu328LinkClick());
    if (item == "DatumX") m.DatumXClick();
    if (item == "DatumY") m.DatumYClick();
    if (item == "DatumZ") m.DatumZClick();
    if (item == "Print1") m.Print1Click();
    if (item == "ClosePanel1") m.ClosePanel1Click();
}

// The release flag belongs to the keypad link, which hands it over by pointer. Without that flag
// the code is dropped.
void HeidenhainPanelParts::PellithAction(int code) {
    if (hooks_.KeypadReleaseSeen) pellith_->PellithAction(code, *hooks_.KeypadReleaseSeen);
}

void HeidenhainPanelParts::ShowMachineLinkItem() {
    if (window_) window_->SetItemChecked("Vuzu328Link", c_.Host.Switches().Vuzu328Link);
}

// A null screen is allowed: the grid then gets the base class's screen again.
void HeidenhainPanelParts::UseGraphicsScreen(heidenhain::GraphicsScreen* screen) { around_->Screen = screen; }

// Puts the panel's program into the main editor, where the run reads it. This happens only with
// the panel on screen and the Run or Single Block lamp lit. For example, HeidenHain155 with LedRun
// lit copies the conversational grid, while HeidenHainISO1 copies the ISO list. With another
// control, or neither lamp lit, the editor keeps its text.
void HeidenhainPanelParts::CopyGridBeforeRun() {
    const auto dialect = c_.Control.Checked;
    const bool conversational = dialect == shared::ControlType::Heidenhain145 ||
                                dialect == shared::ControlType::HeidenHain155 ||
                                dialect == shared::ControlType::HeidenHain355;
    const bool iso = dialect == shared::ControlType::HeidenHainISO1;
    // The switch and the window are both asked, since the layout may count the panel as shown
    // after its window was closed.
    if (!(conversational || iso) || !c_.Host.Switches().ShowMdiPanel1 || !window_ || !window_->isVisible()) return;
    if (!lamps_.Lit(heidenhain::Lamp::LedRun) && !lamps_.Lit(heidenhain::Lamp::LedSingleBlock)) return;
    // The conversational copy returns here, so the test for a held run below concerns the ISO list
    // alone.
    if (conversational) {
        grid_->CopyGridToEditor();
        return;
    }
    // A held run goes on with the program it started; CurrentLine stays.
    if (!c_.App.ProgramRunning) around_->SetEditorLines(grid_->State().IsoList);
}

// A new editor is made for each call over the same panel, grid and lamps, so anything that must
// last from one call to the next has to be kept in those.
heidenhain::IsoEditor HeidenhainPanelParts::IsoEditor() {
    return heidenhain::IsoEditor({c_.Panel, *grid_, lamps_, *around_});
}

void HeidenhainPanelParts::ShowIsoPage(int line) {
    IsoEditor().ShowIsoPage(line);
    // The ISO page is written to the records first; the refresh then makes the window show it.
    if (window_) window_->Refresh();
}

// Makes a block typed at the panel the whole program of the coming run. It looks at the MDI,
// Incremental Jog and Manual lamps, where CopyGridBeforeRun looks at Run and Single Block.
void HeidenhainPanelParts::TakeEnteredBlock() {
    // Every Cycle Start says afresh whether it runs a typed block.
    c_.Panel.EnteredBlockRun = false;
    if (!c_.Host.Switches().ShowMdiPanel1 || !window_ || !window_->isVisible()) return;
    using heidenhain::Lamp;
    if (!lamps_.Lit(Lamp::LedMdi) && !lamps_.Lit(Lamp::LedIncJog) && !lamps_.Lit(Lamp::LedManual)) return;
    // This replaces the editor's whole text with one line. The program itself stays in the grid,
    // from which CopyGridBeforeRun can copy it again.
    around_->SetEditorLines({grid_->State().MdiBlockText});
    c_.State.CurrentLine = 0;
    c_.Panel.EnteredBlockRun = true;
}

// Builds the keys that need the run and binds each set as it is made. The window must exist, and
// run, numbers and commsArray must last until StopModeKeys, since the key classes work on them.
void HeidenhainPanelParts::UseModeKeys(RunControlContext& run, shared::NumberStyle& numbers,
                                       std::vector<std::string>& commsArray) {
    modeKeys_ = std::make_unique<heidenhain::ModeKeys>(
        heidenhain::ModeKeyParts{run, numbers, commsArray, c_.Panel, lamps_, *grid_, keys_, *window_, *around_});
    modeKeys_->Bind();
    // Built before the shared parts below, which refer to it.
    machine_ = std::make_unique<Machine>(*this, run);
    const heidenhain::BlockDialogueParts dialogueParts{
        c_.Panel,  dialogueState_,      *grid_,   lamps_, keys_, *window_, *around_, numbers, c_.State.FeedRate,
        c_.Host.Switches().ParameterMode, run.Jog.JogAxisIndex, *machine_};
    // The dialogue comes first because the editing, program and ISO keys are all built on it.
    dialogue_ = std::make_unique<heidenhain::BlockDialogue>(dialogueParts);
    dialogue_->Bind();
    editingKeys_ = std::make_unique<heidenhain::EditingKeys>(dialogueParts, *dialogue_);
    editingKeys_->Bind();
    programKeys_ = std::make_unique<heidenhain::ProgramKeys>(dialogueParts, *dialogue_);
    programKeys_->Bind();
    isoDialogue_ = std::make_unique<heidenhain::IsoDialogue>(dialogueParts, *dialogue_);
    isoDialogue_->Bind();
    // The two dialogues need each other: the ISO one takes the block dialogue when it is built, so
    // the way back can only be set afterwards.
    dialogue_->UseIsoDialogue(isoDialogue_.get());
    isoCursorKeys_ = std::make_unique<heidenhain::IsoCursorKeys>(dialogueParts, *dialogue_, *isoDialogue_);
    isoCursorKeys_->Bind();
}

// Takes the keys down in the reverse order of UseModeKeys, each set unbound before it is deleted,
// so that no key is left calling an object that is gone. Every step tests its pointer, so a second
// call, or one without UseModeKeys before it, does nothing.
void HeidenhainPanelParts::StopModeKeys() {
    if (isoCursorKeys_) isoCursorKeys_->Unbind();
    isoCursorKeys_.reset();
    // The block dialogue outlives the ISO dialogue by a few steps, so it must let go of the
    // pointer first.
    if (dialogue_) dialogue_->UseIsoDialogue(nullptr);
    if (isoDialogue_) isoDialogue_->Unbind();
    isoDialogue_.reset();
    if (programKeys_) programKeys_->Unbind();
    programKeys_.reset();
    if (editingKeys_) editingKeys_->Unbind();
    editingKeys_.reset();
    if (dialogue_) dialogue_->Unbind();
    dialogue_.reset();
    // Deleted only after the dialogue and the editing and program keys, which were given a
    // reference to it.
    machine_.reset();
    if (modeKeys_) modeKeys_->Unbind();
    modeKeys_.reset();
}

// The keys go first because they work on the window. The window's hooks are then emptied, so that
// its closing or hiding cannot call into this half-ended object.
HeidenhainPanelParts::~HeidenhainPanelParts() {
    StopModeKeys();
    autoStore_->Stop();
    if (window_) {
        window_->OnMenuCommand = nullptr;
        window_->OnHelp = nullptr;
        window_->OnFormClosing = nullptr;
        window_->OnFormShow = nullptr;
        window_->OnFormHide = nullptr;
    }
    // The grid can still call through around_, so it loses the window before the window is
    // deleted.
    around_->Window = nullptr;
    // Deleted here, while the grid, lamps and keys it refers to still exist. If the main window
    // has already deleted it, the pointer is null and nothing happens.
    delete window_.data();
}

// Collects what the panel's axis shift needs from the machine and the display, then runs it on the
// text typed in the window's entry line.
void HeidenhainPanelParts::ShowAxisShift() {
    shared::MachineSettings& settings = c_.Machine.Machine.Settings;
    heidenhain::AxisShiftParts parts{c_.State, settings, c_.Numbers, {}, nullptr, nullptr};
    parts.How.TurningMode = c_.Host.TurningMode();
    parts.How.AutoToolOffsets = settings.AutoToolOffsets;
    // Without a hook to ask with there is no answer at all, which is different from an empty text.
    parts.How.AskDiameter = [this]() -> std::optional<std::string> {
        if (!OnAskText) return std::nullopt;
        return OnAskText(c_.Messages.Text(kMsgTouchedDiameterCaption), c_.Messages.Text(kMsgTouchedDiameterPrompt));
    };
    parts.UseDatumDisplay = [this] { c_.Display.Values.AbsolutePositionDisplay = true; };
    // The position is read when this function is called, not when it is set up, so it shows the
    // tool where it stands by then. Turning shows X and Z only.
    parts.ShowPositions = [this] {
        const shared::Point3& at = c_.State.ToolPosition;
        if (c_.Host.TurningMode())
            c_.Display.ShowPositionXZ(at.X, at.Z);
        else
            c_.Display.ShowPositionXYZ(at.X, at.Y, at.Z);
    };
    heidenhain::ShowAxisShift(window_->EntryText(), lamps_, parts);
}

// Copies the panel's state into the interpreter's view. These are values of the moment, so the
// view must be filled again after a lamp or the window changes.
void HeidenhainPanelParts::FillPanelView(interpreter::PanelView& view) const {
    view.HeidenhainPanelVisible = window_->isVisible();
    view.LedEdit155 = lamps_.Lit(heidenhain::Lamp::LedEdit155);
    view.LedRun = lamps_.Lit(heidenhain::Lamp::LedRun);
    view.LedSingleBlock = lamps_.Lit(heidenhain::Lamp::LedSingleBlock);
}

// The frame's width is used, borders included: on a screen 1920 wide, a frame of 600 gets its left
// edge at 1320.
void HeidenhainPanelParts::PlaceAtRightEdge(int screenWidth) { window_->SetWindowLeft(screenWidth - window_->FrameWidth()); }

void HeidenhainPanelParts::RebuildProgramGrid() { grid_->RebuildProgramGrid(); }

// Works on a copy of the editor's lines, from the program's start line onward, so lines before it
// are outside the range asked for.
void HeidenhainPanelParts::SignIsoProgramWords() {
    EditorWidget& editor = *c_.Window.Editor();
    std::vector<std::string> lines = editor.Lines();
    // A negative start becomes 0; turned into an unsigned size as it stands, -1 would be a huge
    // line number.
    const int start = std::max(dialogueState_.ProgramStartLine, 0);
    heidenhain::SignIsoProgramWords(lines, static_cast<std::size_t>(start));
    // The text is put back only if a word changed, so an unchanged program does not have its lines
    // set again.
    if (lines != editor.Lines()) editor.SetLines(lines);
}

}  // namespace trunovo::app
