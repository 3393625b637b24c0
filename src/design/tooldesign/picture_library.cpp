#include "design/tooldesign/picture_library.h"

#include <vector>

#include "design/tooldesign/tooldesign_messages.h"
#include "platform/paths.h"
#include "platform/picture.h"
#include "shared/geometry/bitmap_groups.h"
#include "shared/messages/shared_messages.h"

namespace trunovo::design {
namespace {

constexpr const char* kChuckLibrary = "Chuck Library";

// What the picker offers for a picture group.
struct LibraryChoice {
    const std::vector<std::string>* Names = nullptr;
    std::string Caption;
    std::string Folder;
    // The file name after the first entry that becomes CurrentPictureFile;
    // nothing: CurrentPictureFile stays (the tools place their own file).
    const char* FirstFileSuffix = nullptr;
};

LibraryChoice ChoiceOfGroup(const PictureLibraryContext& c, int group) {
    const DesignModel& m = c.Model;
    const services::ResourceLists& l = c.Lists;
    const bool turning = m.TurningMode();
    const bool punch = !turning && m.PunchControl();
    const std::string tool = c.Messages.Text(kMsgPickTool);
    switch (group) {
        case bitmap_group::Billet: {
            const std::string material = c.Messages.Text(kMsgPickMaterial);
            if (turning) return {&c.Materials.Turn, material, l.TurnMateriallist.Folder, ".bmp"};
            if (punch) return {&c.Materials.Punch, material, l.PunchMaterialList.Folder, ".bmp"};
            return {&c.Materials.Mill, material, l.MillMaterialList.Folder, ".bmp"};
        }
        case bitmap_group::Chuck:
            // A turning chuck is drawn at rest ("1") and turning ("2").
            if (turning) return {&l.TurnChuckListBox, kChuckLibrary, l.TurnChuckList.Folder, "1.bmp"};
            if (punch) return {&l.PunchChuckListBox, kChuckLibrary, l.PunchChuckList.Folder, ".bmp"};
            return {&l.MillChuckListBox, kChuckLibrary, l.MillChuckList.Folder, ".bmp"};
        case bitmap_group::ExternalTurn:
        case bitmap_group::InternalTurn:
            return {&l.TurnToolListBox, tool, c.Dialogs.OpenTurnToolDesign.InitialFolder, nullptr};
        case bitmap_group::MillingTool:
            return {&l.MillToolListBox, tool, c.Dialogs.OpenMillToolDesign.InitialFolder, nullptr};
        case bitmap_group::PunchNibble:
            return {&l.PunchToolListBox, c.Messages.Text(kMsgPickPunch), c.Dialogs.OpenPunchToolDesign.InitialFolder,
                    nullptr};
        default: return {};
    }
}

// "Misc": any picture, through the misc dialog; the picker is not shown.
void LoadMiscPicture(PictureLibraryContext& c) {
    DesignModel& m = c.Model;
    FileDialogDefault& misc = c.Dialogs.OpenMiscDialog;
    m.PickerFolder = misc.InitialFolder;
    services::FileDialogRequest request;
    request.Kind = services::FileDialogKind::OpenMisc;
    request.InitialFolder = platform::RealPath(misc.InitialFolder);
    request.Filters = {{"Bitmaps (*.bmp)", "*.bmp"}, {"All Files(*.*)", "*.*"}};
    const auto choice = c.FileDialogs.Run(request);
    if (!choice || !platform::FileExists(platform::RealPath(choice->FileName))) return;
    // A picture larger than the program shows is refused: the misc item
    // keeps the picture it had.
    platform::PictureRefusal refusal = platform::PictureRefusal::None;
    const bool loaded = m.Picture.Load(choice->FileName, &refusal);
    if (!loaded && refusal == platform::PictureRefusal::TooLarge) {
        m.Messages().ShowMessagePaused(c.Messages.Text(shared::kMsgPictureTooLarge) + "  " + choice->FileName);
        return;
    }
    // The dialog keeps the file: the next misc item shows it.
    misc.FileName = choice->FileName;
    m.Dialogs.PictureFile = choice->FileName;
}

void PointPickerAt(PictureLibraryContext& c, const std::string& caption, const std::string& folder) {
    c.Form.Caption = caption;
    c.Model.PickerFolder = folder;
}

}  // namespace

void LoadBitmapClick(PictureLibraryContext& c) {
    const int group = c.Model.BitMapGroup;
    if (group == bitmap_group::Misc) {
        LoadMiscPicture(c);
        return;
    }
    const LibraryChoice choice = ChoiceOfGroup(c, group);
    if (choice.Names == nullptr) return;
    PointPickerAt(c, choice.Caption, choice.Folder);
    motion::PickerState& p = c.Picker;
    p.BitmapListBox = *choice.Names;
    p.ItemIndex = p.BitmapListBox.empty() ? -1 : 0;
    p.BitmapName = p.BitmapListBox.empty() ? std::string() : p.BitmapListBox.front();
    // An empty library offers nothing: the picture chosen last stays.
    if (choice.FirstFileSuffix != nullptr && !p.BitmapListBox.empty())
        c.Model.CurrentPictureFile = choice.Folder + "\\" + p.BitmapName + choice.FirstFileSuffix;
    // The picker hides its billet sizes and colours.
    p.MaterialPickMode = false;
    c.View.ShowPickerModal();
}

void ChooseMillToolBitmapFolder(PictureLibraryContext& c) {
    PointPickerAt(c, c.Messages.Text(kMsgPickTool), c.Dialogs.OpenMillToolDesign.InitialFolder);
}

void ChooseTurnToolBitmapFolder(PictureLibraryContext& c) {
    PointPickerAt(c, c.Messages.Text(kMsgPickTool), c.Dialogs.OpenTurnToolDesign.InitialFolder);
}

void ChoosePunchToolBitmapFolder(PictureLibraryContext& c) {
    PointPickerAt(c, c.Messages.Text(kMsgPickTool), c.Dialogs.OpenPunchToolDesign.InitialFolder);
}

}  // namespace trunovo::design
