#pragma once
// The design window's set-up with a drawing to save as a tool design: entities
// built field by field, the active datum where the test puts it, and the
// tool design writers of the set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {

struct ToolDesignFixture : DesignSetupFixture {
    ToolDesignFixture() {
        Milling();
        Table.RaduvaVoridova[633] = "Select Material";
        Table.RaduvaVoridova[634] = "Select Tool";
        Table.RaduvaVoridova[636] = "Select Punch";
        Table.RaduvaVoridova[694] = "The drawing has no billet square";
    }

    // An entity of the type from start to end, selected unless told not.
    int Entity(int type, shared::Point2 start, shared::Point2 end, bool selected = true) {
        const int n = Add(type);
        TGeom& g = Model.Geom(n);
        g.StartX = start.X;
        g.StartY = start.Y;
        g.EndX = end.X;
        g.EndY = end.Y;
        g.Selected = selected ? 1 : 0;
        return n;
    }
    int Arc(int type, shared::Point2 start, shared::Point2 end, shared::Point2 centre, float radius) {
        const int n = Entity(type, start, end);
        Model.Geom(n).CentreX = centre.X;
        Model.Geom(n).CentreY = centre.Y;
        Model.Geom(n).Radius = radius;
        return n;
    }
    int Square(shared::Point2 start, shared::Point2 end) { return Entity(geom_type::BilletSquare, start, end, false); }

    // The scripted save dialog answers with the file in the scratch folder.
    void Answer(const std::string& name) { FileDialogs.Answers.push_back(services::FileDialogChoice{Dir.File(name)}); }

    ToolDesignFiles& Designs = Setup.ToolDesigns();
};

}  // namespace trunovo::design
