#include "design/setup/design_setup.h"

#include <algorithm>

#include "design/files/drawing_messages.h"
#include "design/model/design_text.h"
#include "design/model/model_operations.h"
#include "design/setup/setup_messages.h"
#include "design/setup/unit_defaults.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/machine/machine_data_path.h"
#include "shared/messages/shared_messages.h"
#include "shared/text/number_parse.h"

namespace trunovo::design {

void PlaneMenuChecks::Check(int plane) {
    MillingXYPlane = plane == drawing_plane::XY;
    MillingXZPlane = plane == drawing_plane::XZ;
    MillingYZPlane = plane == drawing_plane::YZ;
    Turning1 = plane == drawing_plane::ZX;
}

DesignSetup::DesignSetup(const DesignSetupContext& context)
    : c_(context),
      templates_({s_.Formats.CncFormatFolder, c_.Machine.InstallFolder, c_.Machine.Messages, c_.Machine.Messenger,
                  c_.Boxes}) {
    templates_.ListOfCnctypesClick = [this] { ListOfCnctypesClick(); };
    templates_.SetMachineDataFolder = [this] {
        shared::SetMachineDataFolder(c_.Machine.Machine.Folder, c_.Machine.Config, c_.Machine.Control,
                                     c_.Machine.InstallFolder);
    };
    values_.ShowCuttingData = [this] { c_.Neighbours.ShowCuttingData(); };
}

void DesignSetup::UseWindow(DesignWindowView* window) {
    window_ = window ? window : &noWindow_;
    c_.Files.UseWindow(window);
    dxf_.UseWindow(window);
    mouse_.UseWindow(window);
    windowCommands_.UseWindow(window);
}

std::string DesignSetup::KindWord() const { return shared::MachineKindFolder(c_.Machine.Config, c_.Machine.Control); }

std::string DesignSetup::DesignConfigFile() const { return c_.Machine.InstallFolder + "\\Draventa.cfg"; }

DesignFolderInputs DesignSetup::FolderInputs() const {
    DesignFolderInputs in;
    in.InstallFolder = c_.Machine.InstallFolder;
    in.CncDir = c_.Machine.Config.CncDir;
    in.MaterialFolder = c_.MaterialFolder;
    in.ToolPictureFolder = c_.Machine.Machine.Values.ToolFolders[1];
    in.Metric = Metric();
    in.KindWord = KindWord();
    in.PunchPictureTitle = c_.Machine.Messages.Text(kMsgPunchPictureTitle);
    return in;
}

void DesignSetup::InitDesignForm() {
    DesignModel& m = c_.Model;
    s_.DesignReady = 0;
    s_.Tools = DesignToolValues{};
    m.CurrentPlane = drawing_plane::XY;
    window_->CollapseMenuPanels();
    m.Modes.DrawTool = 2;
    m.Modes.ClickStage = 0;
    m.View.ViewZoom = 10;
    m.Modes.Down = ModeButton::DrawGeom;
    m.RapidDrawing = false;
    s_.CopyMode = false;
    s_.CopyOnCaption = c_.Machine.Messages.Text(kMsgCopyOff);
    c_.Model.Entry.CentreXLabel.Text = c_.Machine.Messages.Text(kMsgCentreX);
    c_.Model.Entry.CentreYlabel.Text = c_.Machine.Messages.Text(kMsgCentreY);
    entry_.SetupEntryPanel();
    window_->ShowSetup();
}

void DesignSetup::InitDesignFolders() {
    DesignModel& m = c_.Model;
    m.Writer.NumberKind = number_kind::Real;
    m.Writer.DefineTools = false;
    m.Writer.DefineBillet = false;
    s_.Clearing.ToolpathMode = false;
    s_.UnitFactor = Metric() ? 1.0f : 25.4f;
    c_.Neighbours.SetUnitFactor(s_.UnitFactor);
    SetUnitDefaults(m, Metric());
    m.PullDown.Dragging = false;
    m.Picture = PictureHolder{};
    SetDialogs(PunchToolFolder::Installation);
    MakeStudentsFolders();
    FillCncFormats();
    SetPlotFileDialogs(FolderInputs(), s_.Dialogs);

    const std::string fonts = c_.Machine.InstallFolder + "\\FONTSHP";
    s_.FontShpBox.Items = platform::ListFolder(platform::RealPath(fonts), "*", platform::ListWhat::Folders);
    s_.FontShpBox.ItemIndex = s_.FontShpBox.Items.empty() ? -1 : 0;

    m.Extents = DrawingExtents{};
    m.SelectedList.Clear();
    const int width = window_->DrawingAreaWidth();
    const int height = window_->DrawingAreaHeight();
    // Without a drawing image there is nothing to fit: the zoom stays.
    if (width > 0 && height > 0)
        m.View.ViewZoom = s_.UnitFactor * 0.75f *
                          std::min(static_cast<float>(width) / 300.0f, static_cast<float>(height) / 200.0f);
    // The drawing goes with the machine kind and units. A Control Type
    // switch has asked already (its answer holds here); the set-up's
    // reload of the configuration has not, and Cancel keeps the drawing.
    if (c_.Files.MayThrowAwayDrawing()) {
        if (s_.DesignReady) {
            // The window has been shown: it is left as New Drawing leaves
            // it, datums in place, so that the next import or tool has a
            // drawing to add to.
            c_.Files.ResetDrawing();
        } else {
            // At start-up the first showing resets the drawing.
            m.Entities.Clear();
            // The tool paths and the drawing's name went with its
            // entities: the Build CNC list and the program heading show
            // only what is there.
            m.Paths.Clear();
            m.ToolpathList.Clear();
            m.OrderedList.Clear();
        }
        c_.Files.StartedAfresh();
    }
    if (const auto snap = EditNumber(m.Settings.SnapValue)) s_.SnapDistance = *snap;
    window_->ClearDrawingImage();
    m.ListOfLayers.ItemIndex = m.ListOfLayers.Items.empty() ? -1 : 0;
    window_->CentreView();

    ChooseFormat(Turning() ? c_.Machine.Config.LastTurningPost : c_.Machine.Config.LastMillingPost);
    SetCncTypeText(s_.Formats.ListOfCnctypes.Chosen());
    SelectCncFormatFolder(s_.Formats, c_.Machine.InstallFolder, Metric(), KindWord());
    FillPostList();
    kindBeforeSwitch_ = kindOfFormats_;
    kindOfFormats_ = KindWord();
    window_->ShowSetup();
}

void DesignSetup::SetupDesignFolders() {
    SetDialogs(PunchToolFolder::ToolPictureFolder);
    MakeStudentsFolders();
    const int remembered = s_.Formats.ListOfCnctypes.ItemIndex;
    FillCncFormats();
    // A choice that stays with the machine kind starts at the first format.
    // One that changed the kind keeps the format remembered for the new
    // kind, which the kind's set-up has just chosen: starting at the first
    // would overwrite what was remembered for that kind.
    const bool kindChanged = !kindBeforeSwitch_.empty() && kindBeforeSwitch_ != KindWord();
    ChooseFormat(kindChanged ? remembered : 0);
    kindBeforeSwitch_ = kindOfFormats_ = KindWord();
    ListOfCnctypesClick();
    FillPostList();
    window_->ShowSetup();
}

void DesignSetup::SetDialogs(PunchToolFolder punch) {
    SetDialogDefaults(FolderInputs(), punch, s_.Dialogs);
    c_.Files.Dialogs.OpenDrawingFolder = s_.Dialogs.OpenDrawingDialog.InitialFolder;
    // Its folder is where the snapshots go.
    c_.Files.Dialogs.StoreDrawingFileName = s_.Dialogs.StoreDrawingDialog.FileName;
    PictureDialogs& pictures = c_.Model.Dialogs;
    pictures.TurningToolFile = s_.Dialogs.OpenTurnToolDesign.FileName;
    pictures.MillingToolFile = s_.Dialogs.OpenMillToolDesign.FileName;
    pictures.PunchToolFile = s_.Dialogs.OpenPunchToolDesign.FileName;
    pictures.PictureFile = s_.Dialogs.OpenMiscDialog.FileName;
}

void DesignSetup::MakeStudentsFolders() {
    // No students' folder yet: nothing to make, and nothing at the root.
    if (c_.Machine.Config.CncDir.empty()) return;
    std::string firstFailed;
    for (const std::string& folder : StudentsDesignFolders(FolderInputs())) {
        const std::string real = platform::RealPath(folder);
        if (platform::FolderExists(real) || platform::MakeFolders(real)) continue;
        if (std::find(reportedFolders_.begin(), reportedFolders_.end(), real) != reportedFolders_.end()) continue;
        reportedFolders_.push_back(real);
        if (firstFailed.empty()) firstFailed = real;
    }
    // One message: a folder that cannot be written usually fails every
    // folder below it, and every later set-up again.
    if (!firstFailed.empty())
        c_.Machine.Messenger.ShowMessagePaused(c_.Machine.Messages.Text(shared::kMsgCannotBeWritten) + "  " +
                                               firstFailed);
}

void DesignSetup::FillCncFormats() {
    const std::string folder = CncFormatListFolder(c_.Machine.InstallFolder, Metric(), KindWord());
    if (FillCncFormatList(s_.Formats, folder)) return;
    if (!Metric() && !Turning() && c_.Model.PunchControl()) {
        // An installation without inch punch formats keeps the list it had.
        c_.Machine.Messenger.ShowMessagePaused(folder);
        return;
    }
    // A kind without formats lists none; the previous kind's would not fit.
    s_.Formats.ListFolder = folder;
    s_.Formats.ListOfCnctypes = ListChoice{};
}

void DesignSetup::ChooseFormat(int index) {
    ListChoice& list = s_.Formats.ListOfCnctypes;
    const int count = static_cast<int>(list.Items.size());
    list.ItemIndex = index >= 0 && index < count ? index : (count > 0 ? 0 : -1);
}

void DesignSetup::FillPostList() {
    const ListChoice& list = s_.Formats.ListOfCnctypes;
    c_.PostList.Items = list.Items;
    c_.PostList.ItemIndex = list.ItemIndex;
    c_.PostList.Text = list.Chosen();
}

void DesignSetup::ListOfCnctypesClick() {
    CncFormatChoice& f = s_.Formats;
    SetCncTypeText(f.ListOfCnctypes.Chosen());
    SelectCncFormatFolder(f, c_.Machine.InstallFolder, Metric(), KindWord());
    templates_.ShowFormatTemplates(f.ListOfCnctypes.ItemIndex >= 0 && !f.CNCtype.empty());
    // An empty list chooses nothing, and must not wipe what was remembered
    // (the units share the remembered index).
    if (f.ListOfCnctypes.ItemIndex >= 0)
        (Turning() ? c_.Machine.Config.LastTurningPost : c_.Machine.Config.LastMillingPost) =
            f.ListOfCnctypes.ItemIndex;
    FillPostList();
}

void DesignSetup::SetCncTypeText(const std::string& text) {
    if (text != s_.Formats.CNCtype) c_.Model.Writer.PunchAndNibbleFormat = false;
    s_.Formats.CNCtype = text;
}

void DesignSetup::UpDateButtonClick() {
    c_.Machine.Messenger.ShowMessagePaused(s_.Formats.CncFormatFolder + "   " + s_.Formats.CNCtype);
}

void DesignSetup::ResetWriterState() {
    shared::SetMachineDataFolder(c_.Machine.Machine.Folder, c_.Machine.Config, c_.Machine.Control,
                                 c_.Machine.InstallFolder);
    c_.Model.Writer.LastToolText = "-1";
    c_.Model.Writer.SubroutineNumber = 1;
    c_.Model.Writer.LastFeed = 0;
    c_.Model.Writer.LastFeedZ = 0;
    templates_.ResetTemplateList();
}

void DesignSetup::ResetProgramState() {
    ResetWriterState();
    if (!s_.DesignReady) {
        window_->PlaceCoordinatePanel();
        s_.Tools.ZoomPending = false;
        c_.Files.ResetDrawing();
        s_.DesignReady = 1;
    }
    window_->Redraw();
}

void DesignSetup::ResetProgramStateQuiet() { ResetWriterState(); }

void DesignSetup::FormShow() { ResetProgramState(); }

void DesignSetup::CopyOnClick() {
    s_.CopyMode = !s_.CopyMode;
    s_.CopyOnCaption = c_.Machine.Messages.Text(s_.CopyMode ? kMsgCopyOn : kMsgCopyOff);
    window_->ShowSetup();
}

void DesignSetup::QuitClick() {
    const std::vector<std::string> lines = {ExtractFileNamePart(s_.Dialogs.OpenMachineType.FileName), "PLANEXYZ",
                                            Turning() ? "Turning" : "Milling"};
    const std::string path = platform::RealPath(DesignConfigFile());
    if (!platform::WriteTextLines(path, lines))
        c_.Machine.Messenger.ShowMessagePaused(c_.Machine.Messages.Text(shared::kMsgFileNotReadOrWritten) + "  " + path);
    c_.Files.WriteDrawingFile(c_.Files.SnapshotPath(kRedoSnapshot), true);
    window_->CloseDesignWindow();
}

std::optional<float> DesignSetup::EditNumber(const std::string& text) {
    return TextToFloatChecked(text, c_.Machine.Messenger);
}

bool DesignSetup::GridValueChange(const std::string& text) {
    if (!EditNumber(text)) return false;
    c_.Model.Settings.GridValue = text;
    window_->ClearDrawingImage();
    window_->Redraw();
    return true;
}

bool DesignSetup::SnapValueChange(const std::string& text) {
    const auto value = EditNumber(text);
    if (!value) return false;
    c_.Model.Settings.SnapValue = text;
    s_.SnapDistance = *value;
    return true;
}

}  // namespace trunovo::design
