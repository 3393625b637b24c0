#pragma once
// The shape fixture with the texts the row generators cite, a group maker
// and a reader of the passes a generator appended.
#include <vector>

#include "design/clearing/clear_rows.h"
#include "design/entities/entity_constructors.h"
#include "design/shapes/shapes_fixture.h"

namespace trunovo::design {

struct ClearingFixture : ShapesFixture {
    ClearingFixture() {
        Table.RaduvaVoridova[kMsgNoRowStep] = "The clearing rows need a step above 0:";
        Table.RaduvaVoridova[kMsgTooManyRows] = "The clearing rows stopped at their largest number:";
    }
    // The entities made one group headed by the first, listed, with the
    // head's tag and end depth.
    void Group(const std::vector<int>& members, int roleTag, float endDepth) {
        for (const int n : members) Model.Geom(n).Group = members.front();
        Model.Geom(members.front()).RoleTag = roleTag;
        Model.Geom(members.front()).EndDepth = endDepth;
        Model.Clicks.CurrentGroup = members.front();
        List(members);
    }
    int BilletSquare(float x0, float y0, float x1, float y1) {
        AddBilletSquare(Model, x0, y0, x1, y1);
        return Model.EntityCount();
    }
    // An external turning tool item with the cut depth.
    int TurningTool(float cutDepth) {
        const int n = Add(geom_type::ExternalTurnTool);
        Model.Geom(n).CutDepth = cutDepth;
        return n;
    }
    ClearRowsContext Rows(RowStamps* stamps = nullptr) { return {Model, Table, State, stamps, [this] { ++Redraws; }}; }

    AreaClearingState& State = Setup.State().Clearing;
    int Redraws = 0;
};

}  // namespace trunovo::design
