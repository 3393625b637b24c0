// The billet's rectangles, outline and values from the settings, the
// material model a new billet starts, and the refusal of sizes the model
// cannot be built from.
#include <gtest/gtest.h>

#include "shared/machine/machine_kind_test_fixture.h"

namespace trunovo::shared {
namespace {

// Checks how billet sizes typed as text become pixel rectangles, and which material model is
// started for them. The fixture begins on a mill at scale 2 with a billet of 100 by 50 by 20. A
// test changes the settings, control or view, calls SetupBilletGeometry, and reads the results
// back from Billet, Tools.Main and Coordinates. InitBilletGrid is called only after a setup that
// succeeded. Log holds the outgoing calls in order, so it is cleared where only the later ones
// count.
struct BilletTest : MachineKindFixture, ::testing::Test {
    BilletTest() {
        Control.Checked = ControlType::FanucMill1;
        Views.Scale = 2.0f;
        MachineSettings& s = Machine.Settings;
        s.EditBilletLength = "100";
        s.EditBilletWidth = "50";
        s.EditBilletDepth = "20";
    }
    // The control and the turning mode are switched together; a test has to run
    // SetupBilletGeometry again afterwards to get the lathe's values.
    void UseLathe() {
        Control.Checked = ControlType::FanucTurn1;
        Config.TurningMode = 1;
    }
};

TEST_F(BilletTest, MillBilletOfOneHundredByFiftyByTwentyAtTwoPixelsPerMillimetre) {
    // At scale 2 the plan is 200 by 100 pixels: left (800 - 200) / 2 = 300, top (600 - 100) / 2 =
    // 250 plus the frame's 30, giving 280. Both side views are 20 * 2 = 40 high and end 10 pixels
    // above the bottom of their area.
    Billet.Frame = {800, 600, 30, 560, 400, 150};
    ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
    EXPECT_EQ(Billet.PlanBillet, (PixelBox{300, 280, 200, 100}));
    EXPECT_EQ(Billet.SideBillet, (PixelBox{300, 30 + 560 - 40 - 10, 200, 40}));
    EXPECT_EQ(Billet.SidePanel, (PixelBox{300, 400 + 150 - 40 - 10, 200, 40}));
    EXPECT_TRUE(Billet.SidePanelInFront);
    EXPECT_FLOAT_EQ(Billet.BilletZSize, 20.0f);
    EXPECT_FLOAT_EQ(Billet.BilletDepthValue, 20.0f);
    // The outline is centred in the plan picture.
    EXPECT_EQ(Tools.Main.BilletRect, (PixelBox{300, 250, 200, 100}));
    // The whole log is compared, so setup alone must not start the material model; that waits for
    // InitBilletGrid.
    EXPECT_EQ(Log, (CallLog{"billet changed"}));

    InitBilletGrid(BilletCtx);
    EXPECT_EQ(Log.back(), "height grid");
}

TEST_F(BilletTest, ZoomScalesTheOutlineAndTheSidePanelButNotTheBillet) {
    // With zoom the side panel is 200 * 1.5 = 300 by 40 * 1.5 = 60, and the outline 300 by 150.
    // The outline is centred with its zoomed width, so its left edge is 250.
    Views.Zoom = 1.5f;
    ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
    EXPECT_EQ(Billet.PlanBillet.Width, 200);
    EXPECT_EQ(Billet.SidePanel.Width, 300);
    EXPECT_EQ(Billet.SidePanel.Height, 60);
    EXPECT_EQ(Tools.Main.BilletRect.Width, 300);
    EXPECT_EQ(Tools.Main.BilletRect.Height, 150);
    EXPECT_EQ(Tools.Main.BilletRect.Left, (800 - 300) / 2);
}

TEST_F(BilletTest, PartZoomTakesLengthWidthAndShiftsFromTheDraggedRectangle) {
    Machine.Settings.EditBilletX = "1";
    Machine.Settings.EditBilletY = "2";
    Machine.Settings.EditBilletZ = "-3";
    // The numbers arrive as padded text, so leading blanks must be accepted. 30 and 40 at scale 2
    // give a plan of 60 by 80, while the Z shift still comes from the settings.
    Billet.PartZoom = {true, "  30.000", "  40.000", "   5.500", "   6.000"};
    ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
    EXPECT_EQ(Billet.PlanBillet.Width, 60);
    EXPECT_EQ(Billet.PlanBillet.Height, 80);
    EXPECT_EQ(Billet.SideBillet.Width, 60);
    EXPECT_EQ(Billet.SideBillet.Height, 40);  // the depth is the dialog's
    EXPECT_FLOAT_EQ(Billet.BilletShift.X, 5.5f);
    EXPECT_FLOAT_EQ(Billet.BilletShift.Y, 6.0f);
    EXPECT_FLOAT_EQ(Billet.BilletShift.Z, -3.0f);

    // The dragged texts stay in place here; clearing the flag alone must bring back the typed
    // sizes and shifts.
    Billet.PartZoom.Active = false;
    ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
    EXPECT_EQ(Billet.PlanBillet.Width, 200);
    EXPECT_FLOAT_EQ(Billet.BilletShift.X, 1.0f);
    EXPECT_FLOAT_EQ(Billet.BilletShift.Y, 2.0f);
}

TEST_F(BilletTest, OutlineTopOnALatheAndOnAMill) {
    // The tops are whole-number divisions, and their order matters: 500 / 3 gives 166, doubled
    // 332, whereas 500 * 2 / 3 would give 333.
    struct Case {
        bool lathe;
        bool backCutting;
        int top;
    } const cases[] = {
        {true, true, ((600 - 100) / 3) * 2},  // two thirds of the free height down
        {true, false, (600 - 100) / 3},       // one third
        {false, true, (600 - 100) / 2},       // a mill is centred, back cutting or not
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.lathe ? (k.backCutting ? "lathe, back cutting" : "lathe") : "mill");
        Config.TurningMode = k.lathe ? 1 : 0;
        Control.Checked = k.lathe ? ControlType::FanucTurn1 : ControlType::FanucMill1;
        Machine.Settings.BackCutting = k.backCutting;
        // 35 at scale 2 is the 70 pixels expected as the turned billet's left edge.
        Machine.Tools.SetCell(1, 8, "35");  // the lathe chuck's length
        ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
        EXPECT_EQ(Tools.Main.BilletRect.Top, k.top);
        EXPECT_EQ(Tools.Main.BilletRect.Height, 100);
        // A turned billet starts where the chuck ends.
        if (k.lathe) {
            EXPECT_EQ(Tools.Main.BilletRect.Left, 70);
        }
        // The Z size is the billet's length on a lathe and its depth on a mill.
        EXPECT_FLOAT_EQ(Billet.BilletZSize, k.lathe ? 100.0f : 20.0f);
    }
}

TEST_F(BilletTest, WorkDatumZFollowsTheZShiftUnlessToolOffsetsAreAutomatic) {
    Machine.Settings.EditZaxisShift = "-45";
    // Automatic offsets give a datum of 0, but a link that is on takes precedence and brings the
    // shift of -45 back.
    struct Case {
        bool autoOffsets;
        bool linked;
        float z;
    } const cases[] = {{true, false, 0.0f}, {false, false, -45.0f}, {true, true, -45.0f}};
    for (const Case& k : cases) {
        Machine.Settings.AutoToolOffsets = k.autoOffsets;
        Neighbours.LinkOn = k.linked;
        // A value no case expects, so a setup that left the datum alone would fail, even where 0
        // is the answer.
        Coordinates.WorkDatum.Z = 99;
        ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
        EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Z, k.z) << k.autoOffsets << k.linked;
    }
}

TEST_F(BilletTest, SizesThatAreNoPositiveNumbersOrTooLargeAreRefusedAndTheBilletKept) {
    ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
    const BilletGeometry before = Billet;
    const PixelBox outline = Tools.Main.BilletRect;
    // One size is wrong in each case, so length, width and depth are each shown to be checked.
    // 3000 is a proper number, but at scale 2 it needs 6000 pixels, above the limit of 4096.
    struct Case {
        const char* length;
        const char* width;
        const char* depth;
    } const cases[] = {{"0", "50", "20"},  {"-100", "50", "20"}, {"abc", "50", "20"}, {"", "50", "20"},
                       {"100", "50", "0"}, {"100", "1e9", "20"}, {"3000", "50", "20"}, {"100", "50", "nan"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.length) + " x " + k.width + " x " + k.depth);
        Machine.Settings.EditBilletLength = k.length;
        Machine.Settings.EditBilletWidth = k.width;
        Machine.Settings.EditBilletDepth = k.depth;
        // Emptied on each pass, so that one refusal must show exactly one message and announce no
        // changed billet.
        Shown.Texts.clear();
        Log.clear();
        EXPECT_FALSE(SetupBilletGeometry(BilletCtx));
        EXPECT_EQ(Shown.Texts, std::vector<std::string>{Messages.Text(730)});
        EXPECT_TRUE(Log.empty());
        EXPECT_EQ(Billet.PlanBillet, before.PlanBillet);
        EXPECT_EQ(Billet.SideBillet, before.SideBillet);
        EXPECT_EQ(Tools.Main.BilletRect, outline);
    }
    // The largest plan the model takes still passes.
    Machine.Settings.EditBilletLength = "2048";
    Machine.Settings.EditBilletWidth = "2048";
    Machine.Settings.EditBilletDepth = "20";
    EXPECT_TRUE(SetupBilletGeometry(BilletCtx));
    // 2048 at scale 2 is 4096 pixels, exactly the limit, so the limit itself is allowed.
    EXPECT_EQ(Billet.PlanBillet.Width, kMaxBilletPixels);
}

TEST_F(BilletTest, AThinBilletIsStillOnePixelHighInTheSideView) {
    // 0.1 at scale 2 is 0.2 of a pixel, which would vanish as a height of 0 without the minimum of
    // 1.
    Machine.Settings.EditBilletDepth = "0.1";
    ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
    EXPECT_EQ(Billet.SideBillet.Height, 1);
}

TEST_F(BilletTest, TheMaterialModelFollowsTheKind) {
    ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
    Log.clear();
    InitBilletGrid(BilletCtx);
    EXPECT_EQ(Log, (CallLog{"height grid"}));

    // A lathe's profile is built filled, and the turning view takes the
    // zoomed plan's size.
    UseLathe();
    // The plan stays 200 by 100 under zoom, so 300 by 150 in the turning view shows that the zoom
    // was applied there.
    Views.Zoom = 1.5f;
    ASSERT_TRUE(SetupBilletGeometry(BilletCtx));
    Log.clear();
    InitBilletGrid(BilletCtx);
    EXPECT_EQ(Log, (CallLog{"lathe profile filled"}));
    EXPECT_EQ(Billet.TurnViewWidth, 300);
    EXPECT_EQ(Billet.TurnViewHeight, 150);
}

TEST(ClearTurnToolHolderPicture, ABlankBitmapOfTheHolderSize) {
    MainToolPictures pictures;
    pictures.TurnToolHolder = {4, 5, 30, 20};
    pictures.TurnToolHolderPicture.Path = "tool.bmp";
    ClearTurnToolHolderPicture(pictures);
    EXPECT_EQ(pictures.TurnToolHolderPicture.Width(), 30);
    EXPECT_EQ(pictures.TurnToolHolderPicture.Height(), 20);
    // The last pixel of a 30 by 20 picture. A new QImage has undefined contents until it is
    // filled, so the far corner shows that the white reached the end.
    EXPECT_EQ(pictures.TurnToolHolderPicture.Image.pixelColor(29, 19), QColor(Qt::white));
    EXPECT_TRUE(pictures.TurnToolHolderPicture.Path.empty());

    // A holder without a size gets no picture, and takes its size: none.
    pictures.TurnToolHolder = {4, 5, 0, 20};
    // Only the width is 0 here; the height of 20 must be reset to 0 as well, to match the null
    // image.
    ClearTurnToolHolderPicture(pictures);
    EXPECT_TRUE(pictures.TurnToolHolderPicture.Image.isNull());
    EXPECT_EQ(pictures.TurnToolHolder.Height, 0);
}

}  // namespace
}  // namespace trunovo::shared
