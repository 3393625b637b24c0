// The datum set from the panel's entry: the lit axes take their datum from
// the tool's position less the typed value; on a lathe X is measured on the
// part (0 with automatic offsets, else the position less half the touched
// diameter), and a diameter answer that is no number leaves the datum.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "panels/heidenhain/dialogue/axis_shift.h"

namespace trunovo::heidenhain {
namespace {

TEST(AxisShift, XDatumOnMillAndLathe) {
    struct Case {
        const char* name;
        bool lathe;
        bool autoOffsets;
        std::optional<std::string> diameter;  // the question's answer; none: cancelled
        const char* entry;
        float datumAfter;
        const char* boxAfter;
    };
    // The tool at X 30; the old datum 7, its box "7".
    const Case cases[] = {
        {"mill: the position less the value", false, false, std::nullopt, "5", 25.0f, "  25.000"},
        {"lathe with automatic offsets: 0 whatever the position", true, true, std::nullopt, "0", 0.0f, "   0.000"},
        {"lathe: the position less half the diameter", true, false, std::string("40"), "0", 10.0f, "  10.000"},
        {"lathe: a diameter with a comma", true, false, std::string("20,5"), "1", 18.75f, "  18.750"},
        {"lathe: a diameter that is no number", true, false, std::string("4O"), "5", 7.0f, "7"},
        {"lathe: the question cancelled", true, false, std::nullopt, "5", 7.0f, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shared::HeidenhainPanelState panel;
        PanelLampState lampState;
        PanelLamps lamps(lampState, panel);
        lamps.Set(Lamp::Xled, true);
        shared::CoordinateState state;
        state.ToolPosition = {30.0f, 12.0f, -4.0f};
        state.WorkDatum = {7.0f, 0.0f, 0.0f};
        shared::MachineSettings settings;
        settings.EditXaxisShift = "7";
        const shared::NumberStyle numbers;
        int asked = 0, shown = 0;
        AxisShiftParts parts{state, settings, numbers, {}, nullptr, [&] { ++shown; }};
        parts.How.TurningMode = c.lathe;
        parts.How.AutoToolOffsets = c.autoOffsets;
        parts.How.AskDiameter = [&]() {
            ++asked;
            return c.diameter;
        };
        ShowAxisShift(c.entry, lamps, parts);
        EXPECT_FLOAT_EQ(state.WorkDatum.X, c.datumAfter);
        EXPECT_EQ(settings.EditXaxisShift.Text(), c.boxAfter);
        EXPECT_EQ(asked, c.lathe && !c.autoOffsets ? 1 : 0);
        // Y and Z are not lit.
        EXPECT_FLOAT_EQ(state.WorkDatum.Y, 0.0f);
        EXPECT_EQ(shown, 1);
    }
}

}  // namespace
}  // namespace trunovo::heidenhain
