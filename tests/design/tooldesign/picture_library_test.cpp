// Load Bitmap: what the picker offers for each picture group and machine
// kind, where it looks and which picture comes first; Misc asks for a file
// instead; the tool selection's folders.
#include <gtest/gtest.h>

#include "design/tooldesign/picture_library.h"
#include "design/tooldesign/tool_design_fixture.h"
#include "platform/picture.h"
#include "shared/geometry/bitmap_groups.h"
#include "shared/messages/shared_messages.h"
#include "support/claimed_bmp.h"

namespace trunovo::design {
namespace {

// Stands in for the picker window: it returns at once without choosing anything, so what the
// picker state holds afterwards is what LoadBitmapClick itself put there.
class RecordingPicker final : public PicturePickerView {
public:
    explicit RecordingPicker(const motion::PickerState& picker) : picker_(picker) {}
    void ShowPickerModal() override {
        ++Shows;
        // The mode is copied at the moment of the call, since a look after LoadBitmapClick returns
        // could not tell whether it was set before the picker opened.
        ModeWhenShown = picker_.MaterialPickMode;
    }
    int Shows = 0;
    bool ModeWhenShown = true;

private:
    const motion::PickerState& picker_;
};

// Gives each library its own folder and its own names, so a list taken from the wrong machine kind
// or group shows up in the comparison. Nothing under "/inst" has to exist, as the picker tests
// compare only names and paths.
struct PictureLibrary : ToolDesignFixture {
    PictureLibrary() {
        auto list = [](services::PictureFileList& l, const char* folder) { l.Folder = std::string("/inst/") + folder; };
        list(Lists.TurnMateriallist, "Material/Turning");
        list(Lists.MillMaterialList, "Material/Milling");
        list(Lists.PunchMaterialList, "Material/Punch and Nibble");
        list(Lists.TurnChuckList, "Turning Chucks");
        list(Lists.MillChuckList, "Milling Chucks");
        list(Lists.PunchChuckList, "Punch and Nibble Heads");
        Materials.Turn = {"COPPER"};
        Materials.Mill = {"BRASS", "NYLON"};
        Materials.Punch = {"ALUMINIUM", "STEEL"};
        Lists.TurnChuckListBox = {"CHUCK"};
        Lists.MillChuckListBox = {"VICE", "CLAMP"};
        Lists.PunchChuckListBox = {"HOLDER"};
        Lists.TurnToolListBox = {"BORING", "ROUGHING"};
        Lists.MillToolListBox = {"ENDMILL", "DRILL"};
        Lists.PunchToolListBox = {"ROUND#"};
        // The tool libraries take their folder from the open dialogs' InitialFolder, whereas
        // materials and chucks take it from the Folder of their picture list.
        Dialogs.OpenTurnToolDesign.InitialFolder = "\\inst\\Turning Tools";
        Dialogs.OpenMillToolDesign.InitialFolder = "\\inst\\Milling Tools";
        Dialogs.OpenPunchToolDesign.InitialFolder = "\\inst\\Punch and Nibble";
        Dialogs.OpenMiscDialog.InitialFolder = Dir.Path();
        // Both start with recognisable old values, so a test can tell a field that was left alone
        // from one that was overwritten or emptied.
        Model.CurrentPictureFile = "before.bmp";
        Picker.BitmapName = "old";
    }

    services::ResourceLists Lists;
    shared::BilletPictureLists Materials;
    motion::PickerState Picker;
    motion::BitmapFormState Form;
    // An alias into the setup's state, not a copy: the folders set in the constructor and the file
    // name chosen later are read and written there.
    DesignDialogDefaults& Dialogs = Setup.State().Dialogs;
    // Members are initialised in the order they are declared, so Picker has to stand before View,
    // and everything handed to Context before Context.
    RecordingPicker View{Picker};
    PictureLibraryContext Context{Model, Dialogs, Lists, Materials, Table, Picker, Form, FileDialogs, View};
};

// Billet and chuck pictures follow the machine kind, while the tool groups follow the group alone:
// ExternalTurn on a mill still offers the turning tools.
TEST_F(PictureLibrary, EachGroupAndKindOffersItsLibrary) {
    // Left unscoped so that a kind converts to a number for std::to_string in the trace text.
    enum Kind { OnLathe, OnMill, OnPunch };
    struct Case {
        int group;
        Kind kind;
        std::vector<std::string> names;
        const char* caption;
        const char* folder;
        const char* current;  // CurrentPictureFile after
    };
    // For billets and chucks the current picture becomes the folder, a backslash, the first name
    // and ".bmp": "/inst/Material/Milling" with "BRASS" gives "/inst/Material/Milling\BRASS.bmp".
    // The lathe's "CHUCK" is the exception, its file being "CHUCK1.bmp". Tool groups leave
    // "before.bmp" in place.
    const Case cases[] = {
        {bitmap_group::Billet, OnLathe, {"COPPER"}, "Select Material", "/inst/Material/Turning",
         "/inst/Material/Turning\\COPPER.bmp"},
        {bitmap_group::Billet, OnMill, {"BRASS", "NYLON"}, "Select Material", "/inst/Material/Milling",
         "/inst/Material/Milling\\BRASS.bmp"},
        {bitmap_group::Billet, OnPunch, {"ALUMINIUM", "STEEL"}, "Select Material", "/inst/Material/Punch and Nibble",
         "/inst/Material/Punch and Nibble\\ALUMINIUM.bmp"},
        {bitmap_group::Chuck, OnLathe, {"CHUCK"}, "Chuck Library", "/inst/Turning Chucks",
         "/inst/Turning Chucks\\CHUCK1.bmp"},
        {bitmap_group::Chuck, OnPunch, {"HOLDER"}, "Chuck Library", "/inst/Punch and Nibble Heads",
         "/inst/Punch and Nibble Heads\\HOLDER.bmp"},
        {bitmap_group::Chuck, OnMill, {"VICE", "CLAMP"}, "Chuck Library", "/inst/Milling Chucks",
         "/inst/Milling Chucks\\VICE.bmp"},
        {bitmap_group::ExternalTurn, OnMill, {"BORING", "ROUGHING"}, "Select Tool", "\\inst\\Turning Tools",
         "before.bmp"},
        {bitmap_group::InternalTurn, OnLathe, {"BORING", "ROUGHING"}, "Select Tool", "\\inst\\Turning Tools",
         "before.bmp"},
        {bitmap_group::MillingTool, OnPunch, {"ENDMILL", "DRILL"}, "Select Tool", "\\inst\\Milling Tools", "before.bmp"},
        {bitmap_group::PunchNibble, OnLathe, {"ROUND#"}, "Select Punch", "\\inst\\Punch and Nibble", "before.bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.group) + " " + std::to_string(c.kind));
        if (c.kind == OnLathe) Turning();
        if (c.kind == OnMill) Milling();
        if (c.kind == OnPunch) Punch();
        Model.BitMapGroup = c.group;
        // Put back for each case, because a billet or chuck case overwrites it and the tool cases
        // after it expect it untouched.
        Model.CurrentPictureFile = "before.bmp";
        // Set to true beforehand, so that the false seen by the view proves LoadBitmapClick
        // cleared it before showing the picker.
        Picker.MaterialPickMode = true;
        // The view lives through the whole loop, so each case counts from the shows before it.
        const int shows = View.Shows;
        LoadBitmapClick(Context);
        EXPECT_EQ(View.Shows, shows + 1);
        EXPECT_FALSE(View.ModeWhenShown);
        EXPECT_EQ(Picker.BitmapListBox, c.names);
        EXPECT_EQ(Picker.ItemIndex, 0);
        EXPECT_EQ(Picker.BitmapName, c.names.front());
        EXPECT_EQ(Form.Caption, c.caption);
        EXPECT_EQ(Model.PickerFolder, c.folder);
        EXPECT_EQ(Model.CurrentPictureFile, c.current);
    }
    EXPECT_TRUE(FileDialogs.Requests.empty());
}

// Only the milling list is emptied and no machine kind is chosen here, so the test relies on the
// fixture starting as a mill. The picker still opens, with index -1 and the name "old" cleared.
TEST_F(PictureLibrary, AnEmptyLibraryKeepsThePictureChosenLast) {
    Materials.Mill.clear();
    Model.BitMapGroup = bitmap_group::Billet;
    LoadBitmapClick(Context);
    EXPECT_EQ(View.Shows, 1);
    EXPECT_TRUE(Picker.BitmapListBox.empty());
    EXPECT_EQ(Picker.ItemIndex, -1);
    EXPECT_EQ(Picker.BitmapName, "");
    EXPECT_EQ(Model.CurrentPictureFile, "before.bmp");
}

TEST_F(PictureLibrary, MiscAsksForAPictureAndTheHolderTakesItsSize) {
    QImage photo(30, 12, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    ASSERT_TRUE(platform::SavePictureBmp(photo, Dir.File("photo.bmp")));
    Model.BitMapGroup = bitmap_group::Misc;

    // Cancelled, then a file that is not there, then a picture.
    Answer("missing.bmp");
    // A cancelled dialog is an answer without a value. Pushed to the front, it is used before
    // "missing.bmp", and "photo.bmp" comes last, so the final checks see the one load that
    // succeeds.
    FileDialogs.Answers.push_front(std::nullopt);
    Answer("photo.bmp");
    for (int i = 0; i < 3; ++i) LoadBitmapClick(Context);
    EXPECT_EQ(View.Shows, 0);
    // Three requests for three clicks: neither the cancelled dialog nor the missing file keeps the
    // next click from asking again.
    ASSERT_EQ(FileDialogs.Requests.size(), 3u);
    EXPECT_EQ(FileDialogs.Requests[0].Kind, services::FileDialogKind::OpenMisc);
    // The dialog gets the folder as a real path, while PickerFolder keeps the spelling set in
    // InitialFolder.
    EXPECT_EQ(FileDialogs.Requests[0].InitialFolder, platform::RealPath(Dir.Path()));
    EXPECT_EQ(Model.PickerFolder, Dir.Path());
    EXPECT_EQ(Model.Picture.Width, 30);
    EXPECT_EQ(Model.Picture.Height, 12);
    // The chosen path is recorded twice, in the model's own dialogs and in the setup's dialog
    // defaults.
    EXPECT_EQ(Model.Dialogs.PictureFile, Dir.File("photo.bmp"));
    EXPECT_EQ(Dialogs.OpenMiscDialog.FileName, Dir.File("photo.bmp"));
}

// A picture larger than the program shows is refused with its message:
// the misc item keeps the picture chosen before it.
TEST_F(PictureLibrary, MiscRefusesAPictureTooLargeAndKeepsTheOneBefore) {
    QImage photo(30, 12, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    ASSERT_TRUE(platform::SavePictureBmp(photo, Dir.File("photo.bmp")));
    Dir.WriteBytes("poster.bmp", testing::ClaimedBmp(5000, 5000));
    Table.RaduvaVoridova[shared::kMsgPictureTooLarge] = "Too large:";
    Model.BitMapGroup = bitmap_group::Misc;
    // The small photo has to be loaded first: it supplies the 30 by 12 size and the path that must
    // survive the refusal.
    Answer("photo.bmp");
    Answer("poster.bmp");
    LoadBitmapClick(Context);
    LoadBitmapClick(Context);
    // The message is the table's text, two spaces and the full path of the refused file.
    EXPECT_EQ(Messages.Texts, std::vector<std::string>{"Too large:  " + Dir.File("poster.bmp")});
    EXPECT_EQ(Model.Picture.Width, 30);
    EXPECT_EQ(Model.Picture.Height, 12);
    EXPECT_EQ(Model.Dialogs.PictureFile, Dir.File("photo.bmp"));
    // The refused file does not become the dialog's file name either, so both records still name
    // the photo.
    EXPECT_EQ(Dialogs.OpenMiscDialog.FileName, Dir.File("photo.bmp"));
}

TEST_F(PictureLibrary, ToolSelectionPointsThePickerAtTheKindsToolDesigns) {
    // Plain function pointers let one loop run the three choosers, each paired with the
    // InitialFolder it should pass on.
    const std::pair<void (*)(PictureLibraryContext&), const char*> choices[] = {
        {&ChooseMillToolBitmapFolder, "\\inst\\Milling Tools"},
        {&ChooseTurnToolBitmapFolder, "\\inst\\Turning Tools"},
        {&ChoosePunchToolBitmapFolder, "\\inst\\Punch and Nibble"},
    };
    for (const auto& [choose, folder] : choices) {
        // Reset each round, since all three set the same caption and one left by the round before
        // would hide a chooser that sets none.
        Form.Caption = "Bitmap Form";
        choose(Context);
        EXPECT_EQ(Model.PickerFolder, folder);
        EXPECT_EQ(Form.Caption, "Select Tool");
    }
    // Choosing a folder only prepares the picker's folder and caption; it does not open the
    // picker.
    EXPECT_EQ(View.Shows, 0);
}

}  // namespace
}  // namespace trunovo::design
