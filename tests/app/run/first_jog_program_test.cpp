// The first increment jog after a machine's set-up, in the whole program:
// it starts where the set-up placed the tool, so it moves the tool by the
// increment and cuts nothing on its way (it once started from the origin,
// through the billet).
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <cstdint>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/run/run_control_parts.h"

namespace trunovo::app {
namespace {

struct FirstJogProgram : StartedProgramTest {
    // The material left: the plan cells on a mill, the bar's radii on a lathe.
    std::vector<std::int32_t> Material() {
        std::vector<std::int32_t> cells;
        const motion::HeightGrid& grid = Program->Grid();
        for (int y = 0; y < grid.Rows(); ++y)
            for (int x = 0; x < grid.Stride(); ++x) cells.push_back(grid.At(x, y));
        for (const motion::LatheRecord& r : Program->Lathe().Records) {
            cells.push_back(r.Outer);
            cells.push_back(r.Bore);
        }
        return cells;
    }
};

TEST_F(FirstJogProgram, StartsWhereTheSetUpPlacedTheTool) {
    const struct {
        const char* control;  // nullptr: the mill the program starts on
        const char* key;
        float shared::Point3::*axis;
    } cases[] = {
        {nullptr, "Zminus", &shared::Point3::Z},
        {"FanucTurn1", "Xminus", &shared::Point3::X},
    };
    for (const auto& c : cases) {
        const char* label = c.control ? c.control : "mill";
        // Each case on a program of its own, its first jog since start-up.
        Program.reset();
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start()) << label;
        Boxes.Clear();
        if (c.control) Choose(c.control);
        QCoreApplication::processEvents();
        Click(*Program, "JogButton");
        Program->ControlStrips().Strips().SelectJogStep(true, 0);
        ASSERT_FLOAT_EQ(Program->ControlStrips().Jog().JogIncrement, 10.0f) << label;
        const shared::Point3 placed = Program->Display().Display.ShownPosition;
        const std::vector<std::int32_t> before = Material();

        JogOnce(*Program, c.key);
        shared::Point3 expected = placed;
        expected.*c.axis -= 10.0f;
        const shared::Point3 now = Program->Display().Display.ShownPosition;
        EXPECT_FLOAT_EQ(now.X, expected.X) << label;
        EXPECT_FLOAT_EQ(now.Y, expected.Y) << label;
        EXPECT_FLOAT_EQ(now.Z, expected.Z) << label;
        EXPECT_TRUE(Material() == before) << label;
        EXPECT_TRUE(Boxes.Texts().empty()) << label;
    }
}

}  // namespace
}  // namespace trunovo::app
