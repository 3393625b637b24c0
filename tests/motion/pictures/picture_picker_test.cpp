// The picture picker's records and routines with a fake design window: the
// modes of FormShow, OK in material and design mode, the lathe's datum
// boxes, the colour picks and the loading of a picked design picture by
// picture group.
#include <gtest/gtest.h>

#include "motion/pictures/picker_fixture.h"

namespace trunovo::motion {
namespace {

// The three colour bytes are equal, so the result does not depend on whether red or blue comes
// first in the number.
constexpr int kGrey = 0x808080;

// Reading red alone is enough for a brightness, since the samples checked with it are painted in
// grey.
int Level(const QImage& image, int x, int y) { return qRed(image.pixel(x, y)); }

using PickerFormTest = PickerFixture;

TEST_F(PickerFormTest, TheWindowStartsWithItsDefinedFieldsAndBoxes) {
    const BilletFields& f = Form.Fields;
    EXPECT_EQ(Form.Caption, "Bitmap Form");
    // The six texts are compared as one list, so a failure prints them together and a swapped pair
    // is easy to see.
    EXPECT_EQ(std::vector<std::string>({f.EditBilletLength, f.EditBilletWidth, f.EditBilletDepth, f.EditBilletX,
                                        f.EditBilletY, f.EditBilletZ}),
              std::vector<std::string>({"200", "200", "20", "0", "0", "0"}));
    EXPECT_TRUE(Picker.MaterialPickMode);
    EXPECT_FALSE(Settings.ChuckFace);
    EXPECT_TRUE(Settings.EndOfBar);
}

TEST_F(PickerFormTest, MaterialModeOnAMillTakesAllSixBilletTexts) {
    // The six values differ from one another and from the start values, so a field that was
    // skipped or filled from the wrong setting fails the comparison.
    Settings.EditBilletLength = "150";
    Settings.EditBilletWidth = "90";
    Settings.EditBilletDepth = "25";
    Settings.EditBilletX = "1";
    Settings.EditBilletY = "2";
    Settings.EditBilletZ = "-3";
    PickerContext c = Context();
    FormShow(c);
    EXPECT_EQ(Form.Caption, "Select Material");
    EXPECT_TRUE(Form.BilletSizesVisible && Form.ColourPanelsVisible && Form.BilletYAndDepthVisible);
    EXPECT_FALSE(Form.LatheBoxesVisible);
    const BilletFields& f = Form.Fields;
    EXPECT_EQ(std::vector<std::string>({f.EditBilletLength, f.EditBilletWidth, f.EditBilletDepth, f.EditBilletX,
                                        f.EditBilletY, f.EditBilletZ}),
              std::vector<std::string>({"150", "90", "25", "1", "2", "-3"}));
}

// FormShow brings the length of 80 into the form but leaves the form's Z shift of 7 alone,
// although the settings hold -5. OK then copies the other way, so that 7 replaces the -5.
TEST_F(PickerFormTest, OnALatheTheZShiftKeepsItsTextAndOkCopiesItBack) {
    Lathe();
    Offer({"BRASS"}, 0);
    Settings.EditBilletLength = "80";
    Settings.EditBilletZ = "-5";
    Form.Fields.EditBilletZ = "7";
    PickerContext c = Context();
    FormShow(c);
    EXPECT_TRUE(Form.LatheBoxesVisible);
    EXPECT_FALSE(Form.BilletYAndDepthVisible);
    EXPECT_EQ(Form.Fields.EditBilletLength, "80");
    EXPECT_EQ(Form.Fields.EditBilletZ, "7");

    // Changed after FormShow, so the 120 found in the settings afterwards can only have come from
    // the form through OK.
    Form.Fields.EditBilletLength = "120";
    OKbuttonClick(c);
    EXPECT_EQ(Settings.EditBilletLength, "120");
    EXPECT_EQ(Settings.EditBilletZ, "7");
    // The billet is built anew, then the shading follows it.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"new billet", "save material"}));
}

TEST_F(PickerFormTest, ALatheShowsItsBoxesBeforeItsSetUpHasRun) {
    // A program started on a lathe: the kind's set-up records are still
    // those of the start.
    UseLathe();
    PickerContext c = Context();
    // The fixture's UseLathe was called without its Lathe(), so Kind has not been touched.
    // FormShow therefore has to recognise the lathe from the machine's own records to show the
    // right boxes.
    FormShow(c);
    EXPECT_TRUE(Form.LatheBoxesVisible);
    EXPECT_FALSE(Form.BilletYAndDepthVisible);
}

// The lathe is set up so that its boxes would appear in material mode, which makes their absence a
// result of the design mode. The caption set beforehand also stays, whereas material mode replaces
// it.
TEST_F(PickerFormTest, DesignModeHidesTheBilletTheBoxesAndTheSamples) {
    Lathe();
    Picker.MaterialPickMode = false;
    Form.Caption = "Turning Tools";
    PickerContext c = Context();
    FormShow(c);
    EXPECT_FALSE(Form.BilletSizesVisible || Form.LatheBoxesVisible || Form.ColourPanelsVisible);
    EXPECT_EQ(Form.Caption, "Turning Tools");
}

// Two paths are involved. The picked path is the design window's folder plus the name and is just
// stored in the form, while the picture that gets loaded comes from the milling material folder,
// since the fake's group starts as Billet and the machine is a mill.
TEST_F(PickerFormTest, WithTheDesignWindowShownOkLoadsThePictureAndLeavesTheBilletAlone) {
    Offer({"OAK", "STEEL"}, 1);
    Settings.EditBilletLength = "150";
    Form.Fields.EditBilletLength = "300";
    Design.Shown = true;
    Design.Folder = "C:\\Pictures";
    WritePicture("Material/Milling/STEEL.bmp", 4, 4, Qt::gray);
    PickerContext c = Context();
    OKbuttonClick(c);
    EXPECT_EQ(Form.PickedPicturePath, "C:\\Pictures\\STEEL.bmp");
    // The form says 300 and the settings 150. Without the design window OK would copy the 300
    // over, so the kept 150 proves that the billet part was skipped.
    EXPECT_EQ(Settings.EditBilletLength, "150");
    EXPECT_TRUE(Host.Calls.empty());
    ASSERT_EQ(Design.Loaded.size(), 1u);
    EXPECT_EQ(Design.Loaded[0], Dir.File("Material/Milling/STEEL.bmp"));
}

// With no selection there is no name to build a path from. Both routines have to return before
// they copy sizes, call the host, load a picture or show a message, whether the design window is
// visible or not.
TEST_F(PickerFormTest, AnEmptyListMakesOkAndTheDesignLoadDoNothing) {
    Offer({}, -1);
    for (const bool designShown : {false, true}) {
        Design.Shown = designShown;
        PickerContext c = Context();
        OKbuttonClick(c);
        LoadPickedDesignPicture(c);
    }
    EXPECT_TRUE(Host.Calls.empty());
    EXPECT_TRUE(Design.Loaded.empty());
    EXPECT_TRUE(Shown.Texts.empty());
    EXPECT_EQ(Settings.EditBilletLength, "200");
}

// Only in material mode: a picture picked for the design window is no
// material, and loading it would leave the billet without its picture.
TEST_F(PickerFormTest, AListClickPicksTheNameAndLoadsItsMaterialInMaterialModeOnly) {
    Offer({"OAK", "STEEL"}, 0);
    for (const bool material : {true, false}) {
        Picker.MaterialPickMode = material;
        // One fixture serves both passes, so the call recorded in material mode has to go before
        // design mode is checked.
        Host.Calls.clear();
        PickerContext c = Context();
        BitmapListBoxClick(c, 1);
        EXPECT_EQ(Picker.ItemIndex, 1);
        EXPECT_EQ(Picker.BitmapName, "STEEL");
        EXPECT_EQ(Host.Calls, material ? std::vector<std::string>{"load material"} : std::vector<std::string>{})
            << material;
    }
}

// The two flags behave like a pair of radio buttons: a click on either sets both, and unchecking
// one checks the other, so there is no state with neither or both set.
TEST_F(PickerFormTest, ExactlyOneOfChuckFaceAndEndOfBarIsChecked) {
    struct Case {
        bool chuckFaceClicked;  // else End of Bar
        bool nowChecked;
        bool chuckFace, endOfBar;
    };
    const Case cases[] = {
        {true, true, true, false},   // checking ChuckFace unchecks End of Bar
        {true, false, false, true},  // unchecking ChuckFace checks End of Bar
        {false, true, false, true},  // checking End of Bar unchecks ChuckFace
        {false, false, true, false}, // unchecking End of Bar checks ChuckFace
    };
    for (const Case& k : cases) {
        shared::MachineSettings s;
        // Both flags start as the opposite of the expected result. A handler that wrote one of
        // them and left the other would fail in every row.
        s.ChuckFace = !k.chuckFace;
        s.EndOfBar = !k.endOfBar;
        if (k.chuckFaceClicked)
            ChuckFaceClick(s, k.nowChecked);
        else
            EndOfBarClick(s, k.nowChecked);
        EXPECT_EQ(s.ChuckFace, k.chuckFace) << k.chuckFaceClicked << k.nowChecked;
        EXPECT_EQ(s.EndOfBar, k.endOfBar) << k.chuckFaceClicked << k.nowChecked;
    }
}

using PickerColourTest = PickerFixture;

// Half the width is taken in whole numbers and the comparison is strict. 45 gives 22, so 21 is
// left and 22 is not; 46 gives 23, so 22 is left. A width of 1 gives 0, and even column 0 counts
// as right.
TEST_F(PickerColourTest, TheLeftHalfIsBelowHalfTheWidthInWholePixels) {
    EXPECT_TRUE(LeftHalf(21, 45));
    EXPECT_FALSE(LeftHalf(22, 45));
    EXPECT_TRUE(LeftHalf(22, 46));
    EXPECT_FALSE(LeftHalf(23, 46));
    EXPECT_FALSE(LeftHalf(0, 1));
}

TEST_F(PickerColourTest, AMillsPlanAndSidePicksPaintOnlyTheSamplesAndSaveTheColourFile) {
    WriteMaterial("Oak", QColor(90, 60, 30), {"0", "0", "0", "0", "0", "TRUE", "TRUE"});
    FormCreate(Shading);
    // Copies taken before the picks. Painting in the store later does not reach them, since a
    // QImage detaches from its copies when it is written to.
    const QImage plan = Store.Gradient2();
    const QImage side = Store.Gradient3();
    PickerContext c = Context();

    // The answer has to be queued before the click, because ColourMouseUp asks for the colour
    // while it runs.
    Boxes.QueueColour(kGrey);
    // The last argument says whether the click was on the left half. On a mill it ends up as the
    // caption, "FALSE" here and "TRUE" for the side pick below.
    ColourMouseUp(c, ColourSample::Plan, false);
    EXPECT_EQ(Store.Gradient2Panel.Caption, "FALSE");
    EXPECT_EQ(Store.Gradient2Panel.Colour, kGrey);
    // The linear ramp across, reversed: column 0 is the brightest.
    EXPECT_EQ(Level(Store.DepthColor, 0, 9), 255);
    // Column 37 is line 1 of 38: round(255 / 38).
    EXPECT_EQ(Level(Store.DepthColor, kSampleWidth - 1, 9), 7);

    Boxes.QueueColour(0x404040);
    ColourMouseUp(c, ColourSample::Side, true);
    EXPECT_EQ(Store.Gradient3Panel.Caption, "TRUE");
    EXPECT_EQ(Store.Gradient3Panel.Colour, 0x404040);

    // The view pictures follow at OK, from the captions and colours.
    EXPECT_EQ(Store.Gradient2(), plan);
    EXPECT_EQ(Store.Gradient3(), side);
    // The picks are saved at once, as decimal numbers: the plan colour in the second line of the
    // material's file and the side colour in the third.
    const auto saved = platform::ReadTextLines(Dir.File("Oak.txt"));
    ASSERT_TRUE(saved);
    ASSERT_GE(saved->size(), 3u);
    EXPECT_EQ((*saved)[1], std::to_string(kGrey));
    EXPECT_EQ((*saved)[2], std::to_string(0x404040));
    // Neither pick reports changed graphics to the host, in contrast to a tool pick.
    EXPECT_TRUE(Host.Calls.empty());
}

// The tool colour belongs to the first line of the material's text, and this pick does tell the
// host that the graphics changed, because the tool body is painted straight away.
TEST_F(PickerColourTest, AToolPickPaintsTheToolBodyAndMarksTheViewsChanged) {
    WriteMaterial("Oak", QColor(90, 60, 30), {"0", "0", "0"});
    FormCreate(Shading);
    PickerContext c = Context();
    Boxes.QueueColour(kGrey);
    ColourMouseUp(c, ColourSample::Tool, true);
    EXPECT_EQ(Store.Gradient1Panel.Caption, "TRUE");
    EXPECT_EQ(Store.Gradient1Panel.Colour, kGrey);
    // Forward: brightest (200) in the middle of the 38 columns.
    EXPECT_EQ(Level(Store.ToolColor, 19, 9), 200);
    EXPECT_EQ(Level(Store.ToolColor, 0, 9), 0);
    EXPECT_EQ(Store.Memo1[0], std::to_string(kGrey));
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"graphics changed"}));

    // The second click needs an answer of its own. It repeats the colour, so the caption is the
    // one thing expected to change.
    Boxes.QueueColour(kGrey);
    ColourMouseUp(c, ColourSample::Tool, false);
    EXPECT_EQ(Store.Gradient1Panel.Caption, "FALSE");
}

// On a lathe the plan pick repaints the view picture at once, whereas on a mill that picture waits
// for OK.
TEST_F(PickerColourTest, OnALatheThePlanPickPaintsTheViewPictureWithTheWedge) {
    Lathe();
    // A red plan colour first.
    WriteMaterial("Brass", QColor(200, 180, 60), {"0", "255", "0"});
    FormCreate(Shading);
    const QPoint middle(Store.Gradient2().width() / 2, Store.Gradient2().height() / 2);
    const QRgb before = Store.Gradient2().pixel(middle);
    // Makes sure that the starting colour is not grey already. Otherwise the equal channels
    // checked after the pick would prove nothing.
    EXPECT_NE(qRed(before), qGreen(before));
    PickerContext c = Context();
    Boxes.QueueColour(kGrey);
    // The right half too gives "TRUE" on a lathe.
    ColourMouseUp(c, ColourSample::Plan, false);
    EXPECT_EQ(Store.Gradient2Panel.Caption, "TRUE");
    // The view picture itself is shaded in the grey picked.
    const QRgb after = Store.Gradient2().pixel(middle);
    EXPECT_EQ(qRed(after), qGreen(after));
    EXPECT_EQ(qGreen(after), qBlue(after));
    EXPECT_EQ(Store.Memo1[1], std::to_string(kGrey));
}

// An empty answer stands for a cancelled chooser. The sample, the panel's colour, the file and the
// host's calls must all stay as they were, and the 2 is simply the plan colour read from the
// file's second line.
TEST_F(PickerColourTest, ACancelledChooserChangesNothing) {
    WriteMaterial("Oak", QColor(90, 60, 30), {"1", "2", "3"});
    FormCreate(Shading);
    const QImage sample = Store.DepthColor;
    PickerContext c = Context();
    Boxes.QueueColour(std::nullopt);
    ColourMouseUp(c, ColourSample::Plan, true);
    EXPECT_EQ(Store.DepthColor, sample);
    EXPECT_EQ(Store.Gradient2Panel.Colour, 2);
    EXPECT_EQ(Dir.ReadBytes("Oak.txt"), platform::JoinTextLines({"1", "2", "3"}));
    EXPECT_TRUE(Host.Calls.empty());
}

using PickedDesignTest = PickerFixture;

// No picture is written to the scratch folder, so every lookup here misses. The message is the
// full path that was tried, which shows which material folder the machine led to.
TEST_F(PickedDesignTest, OnlyAMissingMillingOrPunchBilletPictureIsReported) {
    Offer({"OAK"}, 0);
    Design.Group = picture_group::Billet;
    PickerContext c = Context();
    LoadPickedDesignPicture(c);
    ASSERT_EQ(Shown.Texts.size(), 1u);
    EXPECT_EQ(Shown.Texts[0], Folders.MillMaterial + "\\OAK.bmp");

    Shown.Texts.clear();
    UsePunch();
    LoadPickedDesignPicture(c);
    ASSERT_EQ(Shown.Texts.size(), 1u);
    EXPECT_EQ(Shown.Texts[0], Folders.PunchMaterial + "\\OAK.bmp");

    Shown.Texts.clear();
    // These groups and the lathe's billet miss in the same way but stay silent, so a message is
    // tied to the billet group on a mill or a punch.
    for (const int group : {picture_group::Chuck, picture_group::MillingTool, picture_group::ExternalTurn}) {
        Design.Group = group;
        LoadPickedDesignPicture(c);
    }
    Lathe();
    Design.Group = picture_group::Billet;
    LoadPickedDesignPicture(c);
    EXPECT_TRUE(Shown.Texts.empty());
    EXPECT_TRUE(Design.Loaded.empty());
}

// Chucks and milling tools get a "1" after the picked name, so JAW is looked up as JAW1.bmp. The
// lathe's billet and turning tools use the name as it stands.
TEST_F(PickedDesignTest, EachGroupLoadsItsPictureName) {
    struct Case {
        int group;
        bool lathe;
        const char* file;  // below the scratch folder
    };
    const Case cases[] = {
        {picture_group::Billet, true, "Material/Turning/JAW.bmp"},
        {picture_group::Chuck, true, "Turning Chucks/JAW1.bmp"},
        {picture_group::Chuck, false, "Milling Chucks/JAW1.bmp"},
        {picture_group::MillingTool, false, "Milling Tools/JAW1.bmp"},
        {picture_group::ExternalTurn, true, "Turning Tools/JAW.bmp"},
    };
    Offer({"JAW"}, 0);
    for (const Case& k : cases) {
        if (k.lathe) Lathe();
        else {
            // The fixture lives through all rows, so a mill row has to undo the turning mode and
            // the control type left by the lathe row before it.
            Config.TurningMode = 0;
            Control.Checked = shared::ControlType::FanucMill1;
        }
        WritePicture(k.file, 4, 4, Qt::gray);
        Design.Group = k.group;
        Design.Loaded.clear();
        PickerContext c = Context();
        LoadPickedDesignPicture(c);
        ASSERT_EQ(Design.Loaded.size(), 1u) << k.file;
        EXPECT_EQ(Design.Loaded[0], Dir.File(k.file));
    }
    // The file handed to the design window keeps the backslashes of its tool folder, while the
    // loaded path is expected in the form that Dir.File gives.
    EXPECT_EQ(Design.DesignFiles[picture_group::MillingTool], Dir.Path() + "\\Milling Tools\\JAW1.bmp");
    // Misc loads nothing.
    Design.Group = picture_group::Misc;
    Design.Loaded.clear();
    PickerContext c = Context();
    LoadPickedDesignPicture(c);
    EXPECT_TRUE(Design.Loaded.empty());
}

TEST_F(PickedDesignTest, ATurningToolsDesignGivesItsPlacementAndItsGroup) {
    Lathe();
    WritePicture("Turning Tools/BORE.bmp", 4, 4, Qt::gray);
    WriteLines("Turning Tools/BORE.dsg", {"design size mm int turn", "LENGTH", "25.5", "WIDTH", "4", "DEPTH", "20"});
    Offer({"BORE"}, 0);
    Design.Group = picture_group::ExternalTurn;
    PickerContext c = Context();
    LoadPickedDesignPicture(c);
    EXPECT_TRUE(Form.PickedDesignLoaded);
    EXPECT_FLOAT_EQ(Form.PickedDesignLine2, 25.5f);
    EXPECT_FLOAT_EQ(Form.PickedDesignLine4, 4.0f);
    // "int" in lower case names an internal tool.
    EXPECT_EQ(Design.Group, picture_group::InternalTurn);
    // The picture is filed under the external group, the one in force when the load began. The
    // change to internal comes from the design and does not move it.
    EXPECT_EQ(Design.DesignFiles[picture_group::ExternalTurn], Dir.Path() + "\\Turning Tools\\BORE.bmp");

    WriteLines("Turning Tools/BORE.dsg", {"DESIGN SIZE MM EXT TURN", "LENGTH", "30", "WIDTH", "8"});
    // This load starts in the internal group. The same folder serves both groups, so BORE is found
    // again and its new first line switches the group back.
    LoadPickedDesignPicture(c);
    EXPECT_EQ(Design.Group, picture_group::ExternalTurn);
    EXPECT_FLOAT_EQ(Form.PickedDesignLine2, 30.0f);
    EXPECT_TRUE(Shown.Texts.empty());
}

// The design file exists and names an internal tool, so reading it would switch the group. The
// group stays external and the picture is still loaded, which shows that just the design was
// passed over.
TEST_F(PickedDesignTest, AToolNameWithAnExclamationMarkReadsNoDesign) {
    Lathe();
    WritePicture("Turning Tools/PART!OFF.bmp", 4, 4, Qt::gray);
    WriteLines("Turning Tools/PART!OFF.dsg", {"DESIGN SIZE MM INT TURN", "LENGTH", "30", "WIDTH", "8"});
    // Set beforehand so that the false below means the load cleared it. A value left from an
    // earlier pick would otherwise describe the wrong picture.
    Form.PickedDesignLoaded = true;
    Offer({"PART!OFF"}, 0);
    Design.Group = picture_group::ExternalTurn;
    PickerContext c = Context();
    LoadPickedDesignPicture(c);
    EXPECT_FALSE(Form.PickedDesignLoaded);
    EXPECT_EQ(Design.Group, picture_group::ExternalTurn);
    EXPECT_EQ(Design.Loaded.size(), 1u);
}

TEST_F(PickedDesignTest, AShortDesignIsReportedAndThePictureStaysLoaded) {
    UsePunch();
    WritePicture("Punch and Nibble/SQ1.bmp", 4, 4, Qt::gray);
    WriteLines("Punch and Nibble/SQ1.dsg", {"DESIGN SIZE MM PUNCH", "LENGTH", "10", "WIDTH"});
    Form.PickedDesignLoaded = true;
    Offer({"SQ"}, 0);
    Design.Group = picture_group::PunchNibble;
    PickerContext c = Context();
    LoadPickedDesignPicture(c);
    EXPECT_FALSE(Form.PickedDesignLoaded);
    EXPECT_EQ(Design.Loaded.size(), 1u);
    ASSERT_EQ(Shown.Texts.size(), 1u);
    EXPECT_NE(Shown.Texts[0].find("SQ1.dsg"), std::string::npos);

    // A design of five lines or more is read for a punch.
    WriteLines("Punch and Nibble/SQ1.dsg", {"DESIGN SIZE MM PUNCH", "LENGTH", "10", "WIDTH", "6"});
    LoadPickedDesignPicture(c);
    EXPECT_TRUE(Form.PickedDesignLoaded);
    EXPECT_FLOAT_EQ(Form.PickedDesignLine4, 6.0f);
    // The first line names neither an internal nor an external turning tool, so the group stays as
    // it was.
    EXPECT_EQ(Design.Group, picture_group::PunchNibble);
}

}  // namespace
}  // namespace trunovo::motion
