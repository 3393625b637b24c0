// The screen's numbers, the comma display, the entry field's columns, the
// lamps, the key dispatcher's error protocol and the datum set from the
// entry field.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "panels/heidenhain/dialogue/axis_shift.h"
#include "panels/heidenhain/keys/key_dispatcher.h"
#include "panels/heidenhain/keys/panel_keys.h"
#include "panels/heidenhain/keys/panel_lamps.h"
#include "panels/heidenhain/screen/crt_geometry.h"

namespace trunovo::heidenhain {
namespace {

// Checks the parts of the screen and keypad that can run without a window: geometry, comma
// display, entry columns, lamps, key dispatch and the datum shift. The first three are plain
// functions, tested against tables of cases. PanelLamps spreads its lamps over its own state and
// the shared panel record, so tests set one side and read the other. KeyDispatcher takes an error
// down before it looks for a bound handler, and ShowAxisShift reads the lit axis lamps to decide
// which datums to change.
TEST(CrtGeometry, ClientHeightIsTheKeypadSeventeenRowsAndFourPixels) {
    // 269 + 17 * 16 + 4 = 545; with rows of 15 pixels it is 269 + 255 + 4 = 528.
    EXPECT_EQ(CrtClientHeight(269, 16), 545);
    EXPECT_EQ(CrtClientHeight(269, 15), 528);
    // The column unit of the 378-pixel window.
    EXPECT_EQ(ColumnUnit(378), 12);
    // Eight more pixels of width do not yet make the unit larger.
    EXPECT_EQ(ColumnUnit(386), 12);
}

TEST(CrtGeometry, PointsBecomeCommasOnlyInTheCoordinateBoxes) {
    struct Case {
        const char* Field;
        bool Comma;
    };
    const std::vector<Case> cases = {
        {"Line2a_3", true},   {"Line2a_2", true},  {"Line2a_1", false}, {"Line1a_4", false}, {"Line1a_0", false},
        {"Line4b_1", true},   {"Line3b_3", true},  {"Line3b_0", false}, {"Line1b_4", false}, {"EditLinea_2", true},
        {"EditLinea_1", false}, {"EditLineb_1", true}, {"FeedEdit", true}, {"DatumxEdit", true},
        {"ZposEdit", true},   {"ToolEdit", false}, {"SpeedEdit", false}, {"McodeEdit", false},
        {"DatumEDit", false}, {"CCedit", false},   {"ACTLedit", false},  {"Line5a_2", false},
    };
    // The a and b boxes differ by one place: Line2a_1 keeps its point while Line4b_1 shows a
    // comma. The edit lines follow the same rule, and tool, speed and M code fields keep the
    // point.
    for (const Case& c : cases) EXPECT_EQ(HasCommaDisplay(c.Field), c.Comma) << c.Field;

    // Each pass turns the first point; the handler's passes end when none
    // is left.
    EXPECT_EQ(CommaOnce("12.5"), std::optional<std::string>("12,5"));
    std::string text = "1.2.3";
    int passes = 0;
    // The first pass gives "1,2.3", the second "1,2,3". The third returns nullopt instead of the
    // unchanged text, and that alone ends the loop.
    while (const auto shown = CommaOnce(text)) {
        text = *shown;
        ++passes;
    }
    EXPECT_EQ(text, "1,2,3");
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(CommaOnce("F100"), std::nullopt);
}

TEST(CrtGeometry, ColumnsOneToNineMarkAnEditField) {
    struct Case {
        int Column;
        std::optional<int> Line, Field;
    };
    const std::vector<Case> cases = {{0, {}, {}}, {1, 0, 1}, {4, 0, 4}, {5, 1, 0},
                                     {7, 1, 2},   {9, 1, 4}, {10, {}, {}}, {-1, {}, {}}};
    for (const Case& c : cases) {
        const std::optional<EntryField> field = EntryFieldOfColumn(c.Column);
        // This has to stop the test on a mismatch, since the lines below read both optionals.
        ASSERT_EQ(field.has_value(), c.Line.has_value()) << c.Column;
        if (!field) continue;
        EXPECT_EQ(field->Line, *c.Line) << c.Column;
        EXPECT_EQ(field->Field, *c.Field) << c.Column;
    }
}

// Own and Panel must stay declared before Lamps, because members are initialised in that order and
// Lamps is built from them. Lamps works on the very Panel held here, so a change made in the
// record shows through Lit.
struct LampFixture : ::testing::Test {
    shared::HeidenhainPanelState Panel;
    PanelLampState Own;
    PanelLamps Lamps{Own, Panel};
};

TEST_F(LampFixture, ClearModeLedsPutsOutTheTwelveModeLampsOnly) {
    // The cast needs the Lamp values to run from 0 to kLampCount - 1 without a gap. Lighting them
    // all first shows which ones the clear leaves alone.
    for (std::size_t i = 0; i < kLampCount; ++i) Lamps.Set(static_cast<Lamp>(i), true);
    // EDIT and MDI are the shared record's.
    EXPECT_TRUE(Panel.LedEdit);
    EXPECT_TRUE(Panel.LedMdi);
    Lamps.ClearModeLeds();
    for (const Lamp dark : {Lamp::LedEdit, Lamp::LedEdit155, Lamp::LedManual, Lamp::Ledmanual155, Lamp::LedMdi,
                            Lamp::LedMdi155, Lamp::LedSingleBlock, Lamp::LedSingleBlock155, Lamp::LedRun,
                            Lamp::LedRun155, Lamp::LedIncJog, Lamp::LedIncJog155})
        EXPECT_FALSE(Lamps.Lit(dark)) << LampName(dark);
    for (const Lamp lit : {Lamp::LedInch, Lamp::LedInch155, Lamp::LedRef, Lamp::LedRef155, Lamp::Xled,
                           Lamp::Zled155, Lamp::LedP, Lamp::LedI155, Lamp::LedRLeft, Lamp::LedRright155})
        EXPECT_TRUE(Lamps.Lit(lit)) << LampName(lit);
    EXPECT_FALSE(Panel.LedEdit);
    EXPECT_FALSE(Panel.LedMdi);

    // The axis lamps of both keypads go out together, unlike in SelectedAxis, which looks at one
    // keypad's.
    Lamps.ClearAxisLeds();
    for (const Lamp dark : {Lamp::Xled, Lamp::Yled, Lamp::Zled, Lamp::Xled155, Lamp::Yled155, Lamp::Zled155})
        EXPECT_FALSE(Lamps.Lit(dark)) << LampName(dark);
    EXPECT_TRUE(Lamps.Lit(Lamp::LedInch));
}

TEST_F(LampFixture, TheSelectedAxisIsTheFirstLitOfZXY) {
    EXPECT_EQ(Lamps.SelectedAxis(), std::nullopt);
    Lamps.Set(Lamp::Yled, true);
    // The result is the axis index, X 0, Y 1 and Z 2, not the place in the search order. Lighting
    // Y, then X, then Z gives 1, 0 and 2, as each newly lit lamp comes earlier in the order Z, X,
    // Y.
    EXPECT_EQ(Lamps.SelectedAxis(), 1);
    Lamps.Set(Lamp::Xled, true);
    EXPECT_EQ(Lamps.SelectedAxis(), 0);
    Lamps.Set(Lamp::Zled, true);
    EXPECT_EQ(Lamps.SelectedAxis(), 2);
    // The 155 keypad's lamps are not the ones tested.
    Lamps.ClearAxisLeds();
    Lamps.Set(Lamp::Zled155, true);
    EXPECT_EQ(Lamps.SelectedAxis(), std::nullopt);
    // The run's compensation lamps show on both keypads.
    Panel.LedRLeft = true;
    EXPECT_TRUE(Lamps.Lit(Lamp::LedRleft155));
}

TEST(PanelKeys, EveryKeyIsDrawnOnceAndEverySenderHasAName) {
    std::vector<std::string> names;
    for (const KeyCap& cap : KeyCaps()) {
        // Comparing addresses, not names, also catches a doubled name: the lookup can return only
        // one of the two entries.
        EXPECT_EQ(KeyCapNamed(cap.Name), &cap);
        names.push_back(cap.Name);
        // The digit keys share one sender, so the handler can tell them apart only by DigitChar.
        if (cap.Sends == PanelKey::Button1) {
            EXPECT_TRUE(cap.DigitChar >= '0' && cap.DigitChar <= '9') << cap.Name;
        }
        if (cap.Sends == PanelKey::ButtonPoint) {
            EXPECT_EQ(cap.DigitChar, ',') << cap.Name;
        }
    }
    std::sort(names.begin(), names.end());
    // adjacent_find sees equal neighbours only, which is why the names are sorted first.
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    for (std::size_t k = 0; k < kPanelKeyCount; ++k)
        EXPECT_STRNE(PanelKeyName(static_cast<PanelKey>(k)), "") << k;
    // Three keypads' ENT keys are three senders.
    EXPECT_EQ(KeyCapNamed("ButtonEnt")->Sends, PanelKey::ButtonEnt);
    EXPECT_EQ(KeyCapNamed("ButtonEnt155")->Sends, PanelKey::ButtonEnt155);
    EXPECT_EQ(KeyCapNamed("ISOEnt")->Sends, PanelKey::ISOEnt);
    EXPECT_EQ(KeyCapNamed("SpeedButton21")->Sends, PanelKey::Button1);
    EXPECT_EQ(KeyCapNamed("SpeedButton21")->DigitChar, '9');
    // Each lamp sits on one key; all thirty are drawn.
    int lamps = 0;
    for (const KeyCap& cap : KeyCaps()) lamps += cap.Led ? 1 : 0;
    EXPECT_EQ(lamps, static_cast<int>(kLampCount));
}

TEST(KeyDispatcher, AnyKeyPutsBackThePromptAnErrorCovered) {
    shared::HeidenhainPanelState panel;
    KeyDispatcher keys(panel);
    std::vector<PanelKey> ran;
    keys.Bind(PanelKey::ButtonEnt155, [&](PanelKey key) { ran.push_back(key); });
    int pressed = 0;
    keys.OnPressed = [&] { ++pressed; };
    // ShowPrompt1 also keeps the text in SavedPrompt, from which the prompt comes back once the
    // error is taken down.
    shared::ShowPrompt1(panel, "TOOL DEF   NUMBER ?");
    panel.CrtErrorShown = panel.ErrorPanelVisible = true;

    // An unbound key does nothing else but takes the error down.
    keys.Press(PanelKey::Button1, '7');
    EXPECT_FALSE(panel.CrtErrorShown);
    EXPECT_FALSE(panel.ErrorPanelVisible);
    EXPECT_EQ(panel.Prompt1, "TOOL DEF   NUMBER ?");
    EXPECT_EQ(panel.SavedPrompt, "TOOL DEF   NUMBER ?");
    EXPECT_EQ(keys.DigitChar(), '7');
    EXPECT_TRUE(ran.empty());

    keys.Press(PanelKey::ButtonEnt155);
    EXPECT_EQ(ran, std::vector<PanelKey>{PanelKey::ButtonEnt155});
    // A key without a character leaves the last one.
    EXPECT_EQ(keys.DigitChar(), '7');
    EXPECT_EQ(pressed, 2);
}

struct AxisShiftFixture : ::testing::Test {
    AxisShiftFixture() {
        State.ToolPosition = {100.f, 50.f, 20.f};
        State.WorkDatum = {1.f, 2.f, 3.f};
        Numbers.DecimalPlaces = 3;
        Parts.How.AutoToolOffsets = true;
        Parts.ShowPositions = [this] { ++Shown; };
    }
    shared::CoordinateState State;
    shared::MachineSettings Settings;
    shared::NumberStyle Numbers;
    shared::HeidenhainPanelState Panel;
    PanelLampState Own;
    PanelLamps Lamps{Own, Panel};
    // Parts is given State, Settings and Numbers, so these must be declared above it; the tests
    // read the results straight from them.
    AxisShiftParts Parts{State, Settings, Numbers, {}, nullptr, nullptr};
    int Shown = 0;
};

TEST_F(AxisShiftFixture, TheLitAxesReadTheEnteredValueAtTheTool) {
    Lamps.Set(Lamp::Xled, true);
    Lamps.Set(Lamp::Zled, true);
    // X becomes 100 - 25 = 75 and Z becomes 20 - 25 = -5. Y is not lit: its datum stays 2 and its
    // shift text is set to "0".
    ShowAxisShift("25", Lamps, Parts);
    // datum = position - value: the tool then reads 25.
    EXPECT_FLOAT_EQ(State.WorkDatum.X, 75.f);
    EXPECT_FLOAT_EQ(State.WorkDatum.Y, 2.f);
    EXPECT_FLOAT_EQ(State.WorkDatum.Z, -5.f);
    EXPECT_EQ(Settings.EditXaxisShift, "  75.000");
    EXPECT_EQ(Settings.EditYaxisShift, "0");
    EXPECT_EQ(Settings.EditZaxisShift, "  -5.000");
    EXPECT_EQ(Shown, 1);
}

TEST_F(AxisShiftFixture, AnEntryThatIsNoNumberTakesThePositionAndAnEmptyEntryNothing) {
    Lamps.Set(Lamp::Yled, true);
    // An empty entry returns before anything is changed, and the positions are not redrawn.
    ShowAxisShift("", Lamps, Parts);
    EXPECT_FLOAT_EQ(State.WorkDatum.Y, 2.f);
    EXPECT_EQ(Shown, 0);

    // Text that is no number counts as 0, so the datum of Y becomes 50 - 0 = 50.
    ShowAxisShift("abc", Lamps, Parts);
    EXPECT_FLOAT_EQ(State.WorkDatum.Y, 50.f);
    EXPECT_FLOAT_EQ(State.WorkDatum.X, 1.f);
    EXPECT_EQ(Settings.EditYaxisShift, "  50.000");
    EXPECT_EQ(Settings.EditXaxisShift, "0");
    EXPECT_EQ(Shown, 1);
}

}  // namespace
}  // namespace trunovo::heidenhain
