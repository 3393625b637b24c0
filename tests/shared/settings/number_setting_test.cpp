// A number setting keeps its text as given and the number read from it
// when it was given: however the text is set (a file line, the dialog's
// field, an assignment), the number that every later use takes is the
// text's, and a copy carries both.
#include "shared/settings/number_setting.h"

#include <gtest/gtest.h>

#include <optional>

#include "shared/machine/machine_file.h"
#include "shared/machine/machine_neighbours.h"
#include "shared/machine/machine_settings.h"

namespace trunovo::shared {
namespace {

TEST(NumberSetting, ReadsItsNumberWhenItsTextIsSet) {
    struct NumberCase {
        const char* text;
        float number;
        std::optional<int> whole;
    };
    const NumberCase cases[] = {
        {"450", 450, 450},     {"  -12.5", -12.5f, std::nullopt}, {" 7 ", 7, 7},
        {"", 0, std::nullopt}, {"1e3", 1000, std::nullopt},       {"12abc", 12, std::nullopt},
        {"+3", 3, 3},          {"abc", 0, std::nullopt},          {"-0", 0, 0},
    };
    NumberSetting assigned = "99";
    for (const NumberCase& c : cases) {
        SCOPED_TRACE(c.text);
        const NumberSetting made = c.text;
        EXPECT_EQ(made.Text(), c.text);
        EXPECT_FLOAT_EQ(made.Number(), c.number);
        EXPECT_EQ(made.Whole(), c.whole);
        // A setting given a new text forgets the old number.
        assigned = std::string(c.text);
        EXPECT_FLOAT_EQ(assigned.Number(), c.number);
        EXPECT_EQ(assigned.Whole(), c.whole);
        const NumberSetting copied = assigned;
        EXPECT_FLOAT_EQ(copied.Number(), c.number);
        EXPECT_EQ(copied, made);
    }
}

TEST(NumberSetting, FileLinesAndFieldsSetTheNumbersWithTheTexts) {
    MachineSettings settings;
    MachineValues values;
    // The machine file's lines reach no neighbour.
    struct : MachineNeighbours {
        bool AskYesNo(const std::string&) override { return false; }
        void AddToolToLibrary() override {}
        void ReloadMaterialPicture() override {}
        int CurrentToolRow() const override { return 1; }
        float GraphicsScale() const override { return 1.0f; }
    } neighbours;
    ReadMachineLine("HomeOnX       = 123.5", settings, values, neighbours);
    ReadMachineLine("MaxZ          =250", settings, values, neighbours);
    ReadMachineLine("Scale Factor  =400", settings, values, neighbours);
    EXPECT_EQ(settings.EditHomeOnX, " 123.5");
    EXPECT_FLOAT_EQ(settings.EditHomeOnX.Number(), 123.5f);
    EXPECT_FLOAT_EQ(settings.EditMaxZ.Number(), 250);
    EXPECT_EQ(settings.ScaleFactor.Whole(), 400);

    // The dialog's fields set a number setting or a plain text by one key.
    const SettingsField home = &MachineSettings::EditHomeOnY;
    const SettingsField letters = &MachineSettings::Decimal_Letters;
    home.Set(settings, "-7.25");
    letters.Set(settings, "XYZ");
    EXPECT_EQ(home.Get(settings), "-7.25");
    EXPECT_FLOAT_EQ(settings.EditHomeOnY.Number(), -7.25f);
    EXPECT_EQ(letters.Get(settings), "XYZ");
    EXPECT_FALSE(SettingsField());
}

}  // namespace
}  // namespace trunovo::shared
