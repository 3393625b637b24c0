#pragma once
// The corner fixture's model and set-up, with the texts the shape, lead
// and pocket commands cite.
#include "design/corners/corner_fixture.h"

namespace trunovo::design {

struct ShapesFixture : CornerFixture {
    ShapesFixture() {
        for (const auto& [number, text] : std::vector<std::pair<int, std::string>>{
                 {415, "Nothing selected to make a toolpath from"},
                 {420, "The lead angle must be between 0 and 90 degrees"},
                 {688, "The pocket stopped at its largest number of rings:"},
                 {691, "Choose the offset side first"},
                 {692, "Nothing selected to pocket"}})
            Table.RaduvaVoridova[static_cast<std::size_t>(number)] = text;
    }
    // A rectangle of four lines running anticlockwise from (x0, y0).
    std::vector<int> Rectangle(float x0, float y0, float x1, float y1) {
        return Polyline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, true);
    }
    ShapeCommands& Shapes = Setup.Shapes();
};

}  // namespace trunovo::design
