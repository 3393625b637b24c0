// The POS and OFFSET keys, MESUR and INPUT's offset part on the four
// panels with the program's key handlers: which page a key shows, what a
// measured or typed entry writes into the tool table, the work datum and
// the settings, and the refusals while Auto Tool Offsets is ticked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "panels/fanuc/keys/offset_page_keys.h"
#include "panels/fanuc/panel_keys_fixture.h"

namespace trunovo::fanuc {
namespace {

using Lines = std::vector<std::string>;
using testing::PanelKeysFixture;

// A panel in JOG with Auto Tool Offsets off, its OFFSET key pressed.
struct OffsetScreen : PanelKeysFixture {
    explicit OffsetScreen(Panel panel, int offset = 1) : Id(panel) {
        run.machine.Settings.AutoToolOffsets = false;
        run.config.TurningMode = VariantOf(panel).Lathe ? 1 : 0;
        Parts(Id).Around.Offset = offset;
        keys.ModeKeyClick(Id, ModeKey::Jog);
        keys.KeyClick(Id, "OfsetButton");
    }
    void Measure(const shared::Point3& position) {
        run.state.ToolPosition = position;
        keys.KeyPress(Id, "OfsetMesur");
        keys.KeyRelease(Id, "OfsetMesur");
    }
    void Input(const std::string& address) {
        Model(Id).SetAddress(address);
        Model(Id).InputButtonClick();
    }
    const std::string& Cell(int row, int column) const { return run.machine.Tools.Cell(row, column); }
    PanelWindowState& S() { return Screen(Id); }

    Panel Id;
};

TEST(FanucOffsetEntry, OffsetTogglesThe0PanelsPagesAndInputKeepsThePageItWasPressedOn) {
    for (const Panel panel : kAllPanels) {
        SCOPED_TRACE(VariantOf(panel).Caption);
        const bool zero = !VariantOf(panel).Series21i;
        OffsetScreen f(panel);
        EXPECT_EQ(f.S().Page, ScreenPage::Offset);
        EXPECT_FALSE(f.S().WorkShiftPageShown);
        f.keys.KeyClick(panel, "OfsetButton");
        EXPECT_EQ(f.S().WorkShiftPageShown, zero);
        // A typed shift on the work-shift page stays there.
        f.Input("Z-10");
        EXPECT_EQ(f.S().WorkShiftPageShown, zero);
        f.keys.KeyClick(panel, "OfsetButton");
        EXPECT_FALSE(f.S().WorkShiftPageShown);
        f.keys.KeyClick(panel, "OfsetButton");
        EXPECT_EQ(f.S().WorkShiftPageShown, zero);
        // A cursor key steps the offset number and shows the offsets.
        f.keys.KeyClick(panel, "ArrowDown");
        EXPECT_FALSE(f.S().WorkShiftPageShown);
        EXPECT_EQ(f.Parts(panel).Around.Offset, 2);
        // From another screen OFFSET shows the offsets first.
        f.keys.KeyClick(panel, "PosButton");
        f.keys.KeyClick(panel, "OfsetButton");
        EXPECT_FALSE(f.S().WorkShiftPageShown);
    }
}

TEST(FanucOffsetEntry, TheOffsetPageIsDrawnFromTheTableAtTheSelectedNumber) {
    OffsetScreen lathe(Panel::Fanuc0T, 8);
    EXPECT_EQ(lathe.S().LatheOffsets.N[2], "08");
    EXPECT_EQ(lathe.S().LatheOffsets.N.back(), "16");
    EXPECT_EQ(lathe.S().OffsetCursor.Top, 13 * 4 - 1);
    OffsetScreen mill(Panel::Fanuc21iM, 15);
    EXPECT_EQ(mill.S().MillOffsets.Left[2].substr(0, 4), "  01");
    EXPECT_EQ(mill.S().MillOffsets.Right.back().substr(0, 4), "  16");
    EXPECT_EQ(mill.S().OffsetCursor.Top, 13 * 10 + 2);
    EXPECT_EQ(mill.S().OffsetCursor.Left, mill.S().Screen[ScreenPart::OffsetPageCol2].Left + 16);
    // The 21i OFFSET screen has its address line and ">" prompt, and its
    // soft key names the offsets.
    EXPECT_EQ(mill.S().AddressPrompt, ">");
    EXPECT_TRUE(mill.S().AddressLineShown);
    EXPECT_EQ(mill.S().SoftKeys[0].Text, "OFFSET");
    EXPECT_EQ(mill.S().Title, "PROGRAM");
}

TEST(FanucOffsetEntry, AMeasuredLengthOffsetIsTheMeasuredZLessTheDatumPlusTheTypedValue) {
    OffsetScreen f(Panel::Fanuc0M, 3);
    f.run.state.WorkDatum = {0, 0, 20};
    f.Measure({10, 20, 120});
    EXPECT_EQ(f.run.service.Panels().Measurement.MeasuredPosition.Z, 120.0f);
    f.Input("MZ5");
    // 120 - 20 + 5, right-aligned in 8 with three decimals.
    EXPECT_EQ(f.Cell(3, 4), " 105.000");
    EXPECT_EQ(f.S().Address, "");
    EXPECT_EQ(f.S().MillOffsets.Left[4], "  03 105.000");
    EXPECT_TRUE(f.run.around.Has("ShowPositionXYZ 10.000 20.000 120.000"));
}

TEST(FanucOffsetEntry, AMeasuredLatheOffsetTakesHalfTheDiameterAndReadsTheToolAgain) {
    OffsetScreen f(Panel::Fanuc0T, 2);
    f.run.state.WorkDatum = {10, 0, 5};
    f.Measure({70, 0, 50});
    f.Input("MX40");
    // 70 - 10 - 40 / 2.
    EXPECT_EQ(f.Cell(2, 2), "  40.000");
    EXPECT_EQ(f.Cell(2, 3), "");
    f.Input("MZ-2.5");
    // 50 - 5 - 2.5.
    EXPECT_EQ(f.Cell(2, 3), "  42.500");
    int reads = 0;
    for (const std::string& call : f.Parts(Panel::Fanuc0T).Around.Calls) reads += call == "tool table from grid";
    EXPECT_EQ(reads, 2);
    // Offset 2 is the second data row of the page from 1.
    EXPECT_EQ(f.S().LatheOffsets.X[3], "  40.000");
}

TEST(FanucOffsetEntry, AMeasuredWorkShiftMovesTheDatumAndWritesTheShiftFields) {
    OffsetScreen f(Panel::Fanuc0M);
    f.keys.KeyClick(Panel::Fanuc0M, "OfsetButton");
    ASSERT_TRUE(f.S().WorkShiftPageShown);
    f.Measure({100, 200, 50});
    f.run.state.ToolOffsetActive = 0;
    // The three words from one address line.
    f.Input("MX10MY-4MZ5");
    EXPECT_EQ(f.run.state.WorkDatum.X, 90.0f);
    EXPECT_EQ(f.run.state.WorkDatum.Y, 204.0f);
    EXPECT_EQ(f.run.state.WorkDatum.Z, 45.0f);
    const shared::MachineSettings& s = f.run.machine.Settings;
    EXPECT_EQ(s.EditXaxisShift.Text(), "  90.000");
    EXPECT_EQ(s.EditYaxisShift.Text(), " 204.000");
    EXPECT_EQ(s.EditZaxisShift.Text(), "  45.000");
    EXPECT_EQ(f.run.state.ToolOffsetActive, 1);
    const shared::Point3& m = f.run.service.Panels().Measurement.WorkShiftMeasurement;
    EXPECT_EQ((std::vector<float>{m.X, m.Y, m.Z}), (std::vector<float>{10, -4, 5}));
    EXPECT_TRUE(f.S().WorkShiftPageShown);
    EXPECT_EQ(f.S().WorkShifts.Right[5], "Y  -4.000");
    EXPECT_EQ(f.S().Address, "");
    // The 0T's X is a diameter.
    OffsetScreen lathe(Panel::Fanuc0T);
    lathe.keys.KeyClick(Panel::Fanuc0T, "OfsetButton");
    lathe.Measure({70, 0, 0});
    lathe.Input("MX40");
    EXPECT_EQ(lathe.run.state.WorkDatum.X, 50.0f);
}

TEST(FanucOffsetEntry, ATypedWorkShiftIsTheDistanceFromHomeAndTheFieldHoldsTheDatum) {
    OffsetScreen f(Panel::Fanuc0M);
    f.run.machine.Settings.EditHomeOnZ = "180";
    f.keys.KeyClick(Panel::Fanuc0M, "OfsetButton");
    f.Input("Z-10");
    EXPECT_EQ(f.run.state.WorkDatum.Z, 190.0f);
    EXPECT_EQ(f.run.machine.Settings.EditZaxisShift.Text(), " 190.000");
    EXPECT_EQ(f.S().WorkShifts.Left[6], "Z -10.000");
    EXPECT_EQ(f.S().Address, "");
    // Only the first word found is taken (Z before X).
    f.Input("X5Z2");
    EXPECT_EQ(f.run.state.WorkDatum.Z, 178.0f);
    EXPECT_EQ(f.run.state.WorkDatum.X, 0.0f);
    // A line without an axis word changes nothing and stays.
    f.Input("F3");
    EXPECT_EQ(f.S().Address, "F3");
    EXPECT_EQ(f.run.state.WorkDatum.Z, 178.0f);
}

TEST(FanucOffsetEntry, TypedOffsetsAreStoredAsTypedFirstWordOnly) {
    struct Case {
        const char* Name;
        Panel Id;
        const char* Address;
        // Columns 2, 3, 4 of offset 5 after INPUT, and the address line.
        Lines Cells;
        std::string Left;
    };
    const Case cases[] = {
        {"0T: Z before X", Panel::Fanuc0T, "X5Z2", {"", "2", ""}, ""},
        {"0T: R", Panel::Fanuc0T, "R0.4", {"", "", "0.4"}, ""},
        {"0T: no word", Panel::Fanuc0T, "F1", {"", "", ""}, "F1"},
        {"0M: Z", Panel::Fanuc0M, "Z-12.5", {"", "", "-12.5"}, ""},
        {"0M: X is no mill offset", Panel::Fanuc0M, "X3", {"", "", ""}, "X3"},
        {"21i-T: X", Panel::Fanuc21iT, "X7.5", {"7.5", "", ""}, ""},
        {"21i-M: Z", Panel::Fanuc21iM, "Z3", {"", "", "3"}, ""},
        // The 21i-M redraws and clears whether or not Z was there.
        {"21i-M: no Z", Panel::Fanuc21iM, "X3", {"", "", ""}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OffsetScreen f(c.Id, 5);
        f.Input(c.Address);
        EXPECT_EQ((Lines{f.Cell(5, 2), f.Cell(5, 3), f.Cell(5, 4)}), c.Cells);
        EXPECT_EQ(f.S().Address, c.Left);
    }
}

TEST(FanucOffsetEntry, AutoToolOffsetsRefusesTheEntriesAndLeavesTheAddressLine) {
    struct Case {
        const char* Name;
        Panel Id;
        bool WorkShiftPage;
        const char* Address;
        int Message;
    };
    const Case cases[] = {
        {"0M measured offset", Panel::Fanuc0M, false, "MZ5", kMsgToolOffsetsAutomatic},
        {"0T measured work shift", Panel::Fanuc0T, true, "MX40", kMsgWorkShiftsAutomatic},
        {"21i-T typed offset", Panel::Fanuc21iT, false, "Z1", kMsgToolOffsetsAutomatic},
        {"21i-M typed offset", Panel::Fanuc21iM, false, "Z1", kMsgToolOffsetsAutomatic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        OffsetScreen f(c.Id, 4);
        f.run.machine.Settings.AutoToolOffsets = true;
        if (c.WorkShiftPage) f.keys.KeyClick(c.Id, "OfsetButton");
        const shared::Point3 datum = f.run.state.WorkDatum;
        f.Input(c.Address);
        EXPECT_EQ(f.run.runControl.Shown, (Lines{f.run.Message(c.Message)}));
        EXPECT_EQ(f.S().Address, c.Address);
        EXPECT_EQ(f.Cell(4, 2) + f.Cell(4, 3) + f.Cell(4, 4), "");
        EXPECT_EQ(f.run.state.WorkDatum.X, datum.X);
    }
    // The 0 panels take typed offsets all the same.
    OffsetScreen typed(Panel::Fanuc0M, 4);
    typed.run.machine.Settings.AutoToolOffsets = true;
    typed.Input("Z2");
    EXPECT_EQ(typed.Cell(4, 4), "2");
}

TEST(FanucOffsetEntry, MesurIsHeldFromPressToReleaseAndCapturesOnlyOnThe0Panels) {
    OffsetScreen f(Panel::Fanuc0T);
    f.run.state.ToolPosition = {30, 0, 40};
    f.keys.KeyPress(Panel::Fanuc0T, "OfsetMesur");
    EXPECT_TRUE(f.Record(Panel::Fanuc0T).MesurHeld);
    EXPECT_EQ(f.run.service.Panels().Measurement.MeasuredPosition.X, 0.0f);
    f.keys.KeyRelease(Panel::Fanuc0T, "OfsetMesur");
    EXPECT_FALSE(f.Record(Panel::Fanuc0T).MesurHeld);
    EXPECT_EQ(f.run.service.Panels().Measurement.MeasuredPosition.X, 30.0f);
    // The compact button captures on its click.
    f.run.state.ToolPosition = {31, 0, 41};
    f.keys.KeyPress(Panel::Fanuc0T, "MesurButton_");
    f.keys.KeyRelease(Panel::Fanuc0T, "MesurButton_");
    EXPECT_EQ(f.run.service.Panels().Measurement.MeasuredPosition.X, 30.0f);
    f.keys.KeyClick(Panel::Fanuc0T, "MesurButton_");
    EXPECT_EQ(f.run.service.Panels().Measurement.MeasuredPosition.Z, 41.0f);
    // The 21i-M's MESUR only names its help topic.
    f.keys.KeyPress(Panel::Fanuc21iM, "OfsetMesur");
    f.keys.KeyRelease(Panel::Fanuc21iM, "OfsetMesur");
    EXPECT_FALSE(f.Record(Panel::Fanuc21iM).MesurHeld);
    EXPECT_EQ(f.run.service.Panels().Measurement.MeasuredPosition.Z, 41.0f);
}

TEST(FanucOffsetEntry, PosShowsTheTitleByTheDisplayAndTheBlockOfTheCurrentLine) {
    struct Case {
        Panel Id;
        int Line;
        // The block number shown ("" none), the 21i prompt.
        std::string Block;
    };
    // The list: O line, N10, N20, "%": line 3 is the last.
    const Case cases[] = {{Panel::Fanuc21iT, 3, "%"}, {Panel::Fanuc21iM, 3, ""}, {Panel::Fanuc0T, 3, ""},
                          {Panel::Fanuc0M, 2, "N20"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(VariantOf(c.Id).Caption);
        PanelKeysFixture f;
        f.Parts(c.Id).Absolute = true;
        f.Model(c.Id).LoadProgramList({"O0001 ;", "N10 G00 X0 ;", "N20 Z5. ;", "%"});
        f.Screen(c.Id).BlockNumber.clear();
        f.Parts(c.Id).Around.Line = c.Line;
        f.Record(c.Id).HelpContext = 1;
        f.keys.KeyClick(c.Id, "PosButton");
        const PanelWindowState& s = f.Screen(c.Id);
        EXPECT_EQ(s.Page, ScreenPage::Pos);
        EXPECT_EQ(s.Title, "ACTUAL POSITION (ABSOLUTE)");
        if (c.Block == "%") {
            EXPECT_FALSE(s.BlockNumber.empty());
        } else {
            EXPECT_EQ(s.BlockNumber, c.Block);
        }
        EXPECT_FALSE(s.EditCursorShown);
        if (VariantOf(c.Id).Series21i) {
            EXPECT_EQ(s.AddressPrompt, "ACT.");
            EXPECT_FALSE(s.AddressLineShown);
            EXPECT_EQ(s.SoftKeys[0].Text, "ABS");
            EXPECT_TRUE(s.SoftKeys[0].Inverse);
            // PRGR gives the address line back.
            f.keys.KeyClick(c.Id, "PRGRButton");
            EXPECT_EQ(f.Screen(c.Id).AddressPrompt, ">");
            EXPECT_TRUE(f.Screen(c.Id).AddressLineShown);
        } else {
            EXPECT_EQ(f.Record(c.Id).HelpContext, 6001);
        }
    }
    PanelKeysFixture relative;
    relative.keys.KeyClick(Panel::Fanuc0M, "PosButton");
    EXPECT_EQ(relative.Screen(Panel::Fanuc0M).Title, "ACTUAL POSITION (RELATIVE)");
}

}  // namespace
}  // namespace trunovo::fanuc
