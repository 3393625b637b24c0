// The Heidenhain 155 panel's status line and read-outs in the whole
// program, keys clicked by name: in MDI, the REF key lights its lamps and
// leaves the number of decimals alone, so the feed reads "F 500,000" and a
// position three decimals as before; only INCH gives them four, and REF
// does not take them back.
#include <gtest/gtest.h>

#include <QLineEdit>

#include <string>

#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "motion/display/readout_sinks.h"

namespace trunovo::app::testing {
namespace {

class HeidenhainStatusLineProgram : public Heidenhain155PanelFixture {
protected:
    std::string Feed() { return Form().Field("FeedEdit")->text().toStdString(); }
    std::string X() {
        std::string text = Form().Text(motion::ReadoutField::X_axes155);
        return text.erase(0, text.find_first_not_of(' '));
    }
    bool Lit(heidenhain::Lamp lamp) { return Form().Lamps().Lit(lamp); }
    // What a run shows as it goes: the feed and the tool's place.
    void ShowRunReadouts() {
        Program->Display().ShowFeedRate(500.0f);
        Program->Display().ShowPositionXYZ(300.0f, 200.0f, 230.0f);
    }
};

TEST_F(HeidenhainStatusLineProgram, RefLeavesTheDecimalsOfTheFeedAndThePositionsAsTheyWere) {
    // Feed 500 in a field of 8 with 3 decimals: " 500.000" after the F;
    // with 4 decimals "500.0000" fills the field. The screen writes commas.
    Press("ButtonMdi155 SpeedButton60");
    ASSERT_TRUE(Lit(heidenhain::Lamp::LedRef155));
    ShowRunReadouts();
    EXPECT_EQ(Feed(), "F 500,000");
    EXPECT_EQ(X(), "300,000");

    Press("ButtonInch155");
    ShowRunReadouts();
    EXPECT_EQ(Feed(), "F500,0000");
    EXPECT_EQ(X(), "300,0000");
    // REF put out again keeps INCH's four.
    Press("SpeedButton60");
    ASSERT_FALSE(Lit(heidenhain::Lamp::LedRef155));
    ShowRunReadouts();
    EXPECT_EQ(Feed(), "F500,0000");
    EXPECT_EQ(X(), "300,0000");
}

}  // namespace
}  // namespace trunovo::app::testing
