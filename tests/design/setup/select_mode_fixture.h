#pragma once
// The design set-up on a model in Select mode, as the editing commands
// (corners, trims) expect it: the texts a suite cites, makers for lines, arcs
// and circles, and the entities listed as picking or ordering leaves them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "design/intersection/kernel_fixture.h"
#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {

struct SelectModeFixture : DesignSetupFixture {
    using Texts = std::vector<std::pair<int, std::string>>;

    explicit SelectModeFixture(const Texts& texts) {
        for (const auto& [number, text] : texts) Table.RaduvaVoridova[static_cast<std::size_t>(number)] = text;
        Model.Modes.Down = ModeButton::SelectGeom;
    }

    int Line(shared::Point2 start, shared::Point2 end) { return MakeLine(Model, start, end); }
    int Arc(int type, shared::Point2 centre, float radius, shared::Point2 start, shared::Point2 end) {
        return MakeArc(Model, type, centre, radius, start, end);
    }
    int Circle(shared::Point2 centre, float radius) { return MakeCircle(Model, centre, radius); }

    // The entities listed (selected) in this order.
    void List(const std::vector<int>& numbers) {
        Model.ToolpathList.Clear();
        for (int n : numbers) {
            Model.Geom(n).Selected = 1;
            Model.ToolpathList.Add(n);
        }
    }
};

}  // namespace trunovo::design
