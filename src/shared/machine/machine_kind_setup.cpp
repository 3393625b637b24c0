#include "shared/machine/machine_kind_setup.h"

#include <optional>

#include "platform/paths.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_type.h"
#include "shared/machine/mcode_list.h"
#include "shared/messages/shared_messages.h"
#include "shared/run/run_state.h"
#include "shared/tooling/tool_position.h"
#include "shared/tooling/tooling_file.h"

namespace trunovo::shared {

namespace {

constexpr int kMsgRefusedWhileLinked = 161;
constexpr int kMsgPartZoomBillet = 599;
constexpr int kMsgPartZoomBar = 600;
constexpr int kMsgFlipGraphics = 601;
constexpr int kMsgCastingShape = 603;

constexpr int kMillingLinkAxes = 6;
constexpr int kTurningLinkAxes = 3;

// One run of a set-up. The steps are in the order the set-up takes them;
// where a kind skips a step or orders it differently, the step says so.
class KindSetup {
public:
    KindSetup(MachineKindContext& c, MachineKind kind)
        : c_(c), t_(c.Tooling()), m_(c.Machine()), v_(c.Views), n_(c.Neighbours), kind_(kind) {}

    bool Run();

private:
    bool Milling() const { return kind_ == MachineKind::Milling; }
    bool Punch() const { return kind_ == MachineKind::PunchAndNibble; }
    bool Turning() const { return kind_ == MachineKind::Turning; }
    bool Metric() const { return m_.Config.MetricUnits != 0; }
    const std::string& Name() const { return m_.Config.MachineFileName; }

    void ShowToolOptionsMenu();
    void PlaceFlipGraphics();
    void ResetScaleAndKind();
    void ShowYAxisKeys() { v_.YAxisKeysVisible = !Turning(); }
    void ChooseListedMachine();
    void LoadMachineFiles();
    void EmptyEditor();
    void ParkTool();
    void ShowToolingPictures();
    void LayOutToolPreviews();
    void ReadStudentsOrInstallation();
    // Whether the student has a tooling file of the machine type, taken
    // before anything of the set-up may write one from the tools in the
    // table (the previous machine's).
    void NoteStudentsTooling();
    // The T field shows tool 1 and its tool change runs.
    void ChangeToToolOne() {
        t_.Neighbours.SetCurrentToolRow(1);
        t_.Neighbours.TbuttonClick();
    }
    std::string InstallBase() const;

    MachineKindContext& c_;
    ToolingContext& t_;
    MachineTypeContext& m_;
    MachineKindViews& v_;
    MachineKindNeighbours& n_;
    MachineKind kind_;
    std::optional<bool> studentsHadTooling_;
};

void KindSetup::ShowToolOptionsMenu() {
    // The tool generators are for turning tools, and for a supervisor.
    v_.ToolOptionsVisible = Turning();
    v_.ToolOptionsEnabled = !Turning() || m_.Config.SupervisorMode;
}

void KindSetup::PlaceFlipGraphics() {
    if (!Turning()) {
        v_.FlipGraphicsVisible = false;
        v_.ButtonSideViewVisible = true;
        return;
    }
    // A lathe has no side view; flipping the picture takes its button's place.
    v_.FlipGraphics.Left = v_.ButtonSideView.Left;
    v_.FlipGraphics.Top = v_.ButtonSideView.Top;
    v_.ButtonSideViewVisible = false;
    v_.FlipGraphicsVisible = true;
    v_.FlipGraphicsPressed = false;
}

void KindSetup::ResetScaleAndKind() {
    n_.SetExtraScale(1.0f);
    m_.Config.TurningMode = Turning() ? 1 : 0;
    if (Turning()) n_.SetResourceFolders();
}

std::string KindSetup::InstallBase() const {
    return platform::JoinPath(m_.InstallFolder, m_.Machine.Folder.MachineDataPath + CutAtFirstDot(Name()));
}

void KindSetup::NoteStudentsTooling() {
    if (studentsHadTooling_) return;
    const std::string base = platform::JoinPath(m_.Config.CncDir,
                                                m_.Machine.Folder.MachineDataPath + CutAtFirstDot(Name()));
    studentsHadTooling_ = platform::IsPlainName(CutAtFirstDot(Name())) &&
                          platform::FileExists(platform::RealPath(base + ".tlg"));
}

void KindSetup::ChooseListedMachine() {
    const std::vector<std::string>& list = m_.Machine.Folder.MachineFileList;
    if (IsMachineFileListed(m_) || list.empty()) return;
    m_.Config.MachineFileName = CutAtFirstDot(list.front());
    StoreMachineFileName(m_.Config, m_.Control);
    NoteStudentsTooling();
    // As the machine list's click would, without first saving the machine
    // being left: the data folder is already the new kind's, so that save
    // would write the old kind's machine and tooling under the new name.
    if (platform::IsPlainName(Name())) LoadBilletSettings(InstallBase(), m_);
    m_.Neighbours.ShowMachineLabel(m_.Messages.Text(kMsgActiveMachine) + "  " + Name());
    LoadMachineType(Name(), m_);
    LoadMcodeList(Name(), m_);
    c_.Settings.LoadProgramErrorList(Name());
    c_.Pages.LoadToolingClick();
}

void KindSetup::LoadMachineFiles() {
    m_.Neighbours.ShowMachineLabel(m_.Messages.Text(kMsgActiveMachine) + "  " + Name());
    if (Punch() && !Metric() && platform::IsPlainName(Name())) LoadBilletSettings(InstallBase(), m_);
    LoadMachineType(Name(), m_);
    // A metric lathe reads its M codes too: without them it would go on with
    // the previous machine's.
    LoadMcodeList(Name(), m_);
    if (Turning() && Metric()) return;
    c_.Settings.LoadProgramErrorList(Name());
    if (!Turning()) c_.Pages.LoadToolingClick();
}

void KindSetup::EmptyEditor() {
    // The program in the editor is of the control being left; the operator
    // may keep it first.
    SaveIfModified(c_.Editor, c_.Settings.MdiPanelShown(), t_.Boxes, m_.Messages,
                   [this] { c_.Settings.SaveProgramAs(); });
    c_.Editor.SetLines({});
    c_.Editor.SetModified(false);
}

void KindSetup::ParkTool() {
    const Point3& range = m_.Machine.Values.TravelRanges;
    CoordinateState& s = t_.Coordinates;
    s.ToolPosition.X = s.PreviousPosition.X = range.X;
    s.ToolPosition.Z = s.PreviousPosition.Z = range.Z;
    if (!Turning()) s.ToolPosition.Y = s.PreviousPosition.Y = range.Y;
}

void KindSetup::ShowToolingPictures() {
    SelectToolingPage& page = t_.Tools.Tooling;
    if (Turning()) {
        if (!page.BitMapList.empty()) t_.LoadPicture(page.Image1, t_.TurningToolFolder(), page.BitMapList.front(), ".bmp");
        if (page.ChuckList.empty()) return;
        const std::string& chuck = page.ChuckList.front();
        t_.LoadPicture(page.Image2, t_.TurningChuckFolder(), chuck, "1.bmp");
        t_.LoadPicture(page.Image3, t_.TurningChuckFolder(), chuck, "2.bmp");
        t_.LoadPicture(page.Image5, t_.TurningChuckFolder(), chuck, "3.bmp");
        return;
    }
    if (!page.BitMapList.empty()) {
        const std::string& tool = page.BitMapList.front();
        t_.LoadPicture(page.Image1, t_.ToolFolder(), tool, "1.bmp");
        t_.LoadPicture(page.Image2, t_.ToolFolder(), tool, "2.bmp");
        t_.LoadPicture(page.Image3, t_.ToolFolder(), tool, "3.bmp");
    }
    if (!page.ChuckList.empty()) t_.LoadPicture(page.Image5, t_.ChuckFolder(), page.ChuckList.front(), ".bmp");
}

void KindSetup::LayOutToolPreviews() {
    v_.ToolPreviewPanels = !Turning();
    if (!Turning()) t_.Tools.ExternalTurningTool = true;
    c_.Pages.ShowToolGroovePanels();
    c_.Pages.WriteToolWidthCell();
    if (Turning()) return;
    SelectToolingPage& page = t_.Tools.Tooling;
    page.Panel3.Left = page.DialogWidth / 50 + page.BitMapListBox.Left + page.BitMapListBox.Width;
    page.Panel3.Top = page.Panel7.Top;
    page.Panel3.Height = page.Panel7.Height;
    page.Panel3.Width = page.Panel7.Width;
}

void KindSetup::ReadStudentsOrInstallation() {
    // A student's saved lathe or punch comes back; the installation's copy
    // stands in for what the student has not saved. A mill's billet is
    // always the student's own.
    const std::string studentsDir = platform::JoinPath(m_.Config.CncDir, m_.Machine.Folder.MachineDataDir);
    v_.OffsetFileFolder = Milling() || platform::FolderExists(studentsDir)
                              ? studentsDir
                              : platform::JoinPath(m_.InstallFolder, m_.Machine.Folder.MachineDataDir);
    v_.OffsetFileName.clear();

    const auto students = ActiveMachineBase(m_);
    if (!students) return;
    const bool studentsBillet =
        Milling() || platform::FileExists(platform::RealPath(CutBaseAtFirstDot(*students) + ".set"));
    LoadBilletSettings(studentsBillet ? *students : InstallBase(), m_);

    if (studentsHadTooling_.value_or(false)) {
        ReadToolingFile(*students, m_);
        return;
    }
    // Loading the tooling earlier in the set-up may have given the student a
    // copy made from the previous machine's tools; the installation's
    // tooling takes its place.
    ReadToolingFile(InstallBase(), m_);
    if (platform::FileExists(platform::RealPath(CutBaseAtFirstDot(*students) + ".tlg"))) WriteToolingFile(*students, m_);
}

bool KindSetup::Run() {
    CoordinateState& s = t_.Coordinates;

    if (Milling()) n_.UpdateControlIndex();
    RestoreMachineFileName(m_.Config, m_.Control);
    FillSyntaxCheckerList(m_.Machine.Syntax,
                          platform::JoinPath(m_.InstallFolder, "\\SyntaxChecker\\" + KindFolderName(kind_) + "\\"));
    if (Milling())
        t_.Tools.Current.RoundTool = true;
    else
        n_.StopGraphicsTimer();

    if (m_.Neighbours.MachineLinkOn()) {
        m_.Messenger.ShowMessagePaused(m_.Messages.Text(kMsgRefusedWhileLinked));
        // The graphics go on as they were before the refused switch.
        if (!Milling()) n_.StartGraphicsTimer();
        return false;
    }

    if (!Punch()) {
        n_.CancelCycle();
        v_.MemoPanelVisible = false;
        v_.WriteWizardLine = 0;
    } else if (c_.Settings.ProgramRunning()) {
        // The punch set-up has no step of its own for a run, but a run of
        // the machine being left must not go on cutting under the press.
        n_.CancelCycle();
    }
    if (Punch()) {
        ShowYAxisKeys();
        ResetScaleAndKind();
        PlaceFlipGraphics();
        ShowToolOptionsMenu();
    } else {
        ShowToolOptionsMenu();
        PlaceFlipGraphics();
        ResetScaleAndKind();
        if (Milling()) ShowYAxisKeys();
    }
    SetMachineDataFolder(m_.Machine.Folder, m_.Config, m_.Control, m_.InstallFolder);
    if (Turning()) ShowYAxisKeys();
    ChooseListedMachine();

    if (Milling()) n_.StopGraphicsTimer();
    if (Turning())
        n_.SetMotionStepPixels(1);
    else
        v_.FlipGraphicsPressed = true;

    NoteStudentsTooling();
    LoadMachineFiles();
    EmptyEditor();
    ParkTool();

    if (Punch()) n_.SelectHelpFile("Trunovo");
    m_.Config.TurningMode = Turning() ? 1 : 0;
    v_.PartZoomHint = m_.Messages.Text(Turning() ? kMsgPartZoomBar : kMsgPartZoomBillet);
    v_.FlipGraphicsHint = m_.Messages.Text(Turning() ? kMsgFlipGraphics : kMsgCastingShape);
    if (Turning()) {
        // The lathe chuck stands at the left edge of the plan view.
        t_.Tools.Main.TurnToolChuck.Left = v_.PlanViewBevelWidth;
        v_.TurnToolChuckVisible = true;
    }
    v_.TurnedBilletHold = Turning();
    v_.ControlPageYFields = !Turning();

    if (!Punch()) n_.X_AxisButtonClick();
    c_.Pages.LoadToolingLists();
    ShowToolingPictures();
    LayOutToolPreviews();
    v_.YLimitFields = !Turning();
    v_.BilletYAndDepth = !Turning();
    n_.ApplyMenuTexts();
    if (!Turning()) {
        const std::vector<std::string>& designs = t_.Tools.Tooling.BitMapList;
        if (!designs.empty()) t_.LoadDesignLines(t_.ToolFolder(), designs.front());
        v_.TurnToolChuckVisible = false;
    }

    v_.SliceDepthFactor = Turning() ? 1.0f : 0.4f;
    v_.SliceSpacing = Turning() ? 1 : 100;
    if (Turning()) v_.Views = {false, true, false, false, ViewButton::PlanView};
    n_.InitDesignFolders();
    v_.Plane = Turning() ? DesignPlane::ZX : DesignPlane::XY;
    n_.DesignPlaneClick(v_.Plane);
    v_.DepthColorWhite = Turning();
    m_.Neighbours.SetLastQueuedPosition(s.ToolPosition);
    if (Turning()) {
        s.ToolOffsetActive = 1;
    } else {
        v_.Views = {true, false, false, false, ViewButton::View3d};
        t_.Neighbours.ShowToolLabel(1);
        n_.SelectHelpFile("trunovo");
    }
    s.AbsoluteMode = 1;
    // The plan view's tool outline means nothing on a lathe.
    v_.GraphicToolDiamVisible = !Turning();
    SetMachineDataFolder(m_.Machine.Folder, m_.Config, m_.Control, m_.InstallFolder);
    ReadStudentsOrInstallation();

    c_.Settings.NewBillet1Click();
    if (Turning()) {
        n_.SelectToolsClick();
        t_.Neighbours.ShowToolLabel(1);
        n_.SelectHelpFile("lathrix");
        ChangeToToolOne();
        UpdateToolPosition(m_, s, c_.Billet.BilletZSize);
        s.PlaneXY = 1;
        s.PlaneXZ = 0;
        s.PlaneYZ = 0;
    } else {
        ChangeToToolOne();
        UpdateToolPosition(m_, s, c_.Billet.BilletZSize);
        n_.SelectToolsClick();
    }
    n_.SetupToolProfile();
    n_.RequestFullRedraw();
    // The view draws the tool where it stands with one feed move onto it.
    s.RapidMove = 0;
    m_.Neighbours.QueueLinearMove(true, s.ToolPosition.X, s.ToolPosition.Y, s.ToolPosition.Z);
    v_.LinkAxisCode = Turning() ? kTurningLinkAxes : kMillingLinkAxes;
    n_.StartGraphicsTimer();
    n_.KindViewsChanged();
    return true;
}

}  // namespace

bool SetupMachineKind(MachineKindContext& c, MachineKind kind) { return KindSetup(c, kind).Run(); }

bool SetupMillingMachine(MachineKindContext& c) { return SetupMachineKind(c, MachineKind::Milling); }
bool SetupPunchMachine(MachineKindContext& c) { return SetupMachineKind(c, MachineKind::PunchAndNibble); }
bool SetupTurningMachine(MachineKindContext& c) { return SetupMachineKind(c, MachineKind::Turning); }

}  // namespace trunovo::shared
