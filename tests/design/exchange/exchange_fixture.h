#pragma once
// The design window's set-up on a new milling drawing (three datums on
// tool 1, the layer "BILLET"), with its DXF exchange and plot import, and
// small DXF texts built from their entity lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "design/setup/design_setup_fixture.h"

namespace trunovo::design {

struct ExchangeFixture : DesignSetupFixture {
    ExchangeFixture() {
        // The import's own texts, short.
        Table.RaduvaVoridova.resize(std::max<std::size_t>(Table.RaduvaVoridova.size(), 810));
        for (const auto& [number, text] : std::vector<std::pair<int, std::string>>{
                 {750, "Not imported:"},
                 {751, "a code that is no number at line"},
                 {752, "a code without its value at line"},
                 {753, "cut off; it starts at line"},
                 {754, "no number at line"},
                 {755, "too large at line"},
                 {756, "a binary file"},
                 {757, "too many entities at line"},
                 {758, "Left out:"},
                 {759, "Other units:"},
                 {760, "closing segment"},
                 {761, "bulge"},
                 {799, "nothing to draw"},
                 {800, "doubled"},
                 {801, "zero-length LINE"},
                 {802, "off the plane"}})
            Table.RaduvaVoridova[static_cast<std::size_t>(number)] = text;
        Milling();
        Files.ResetDrawing();
        Base = Model.EntityCount();
    }

    // An ENTITIES section holding the lines, as a writer that writes
    // nothing else would.
    static std::vector<std::string> Section(std::initializer_list<std::string> entities) {
        std::vector<std::string> lines = {"  0", "SECTION", "  2", "ENTITIES", "  0"};
        lines.insert(lines.end(), entities);
        lines.insert(lines.end(), {"ENDSEC", "  0", "EOF"});
        return lines;
    }
    // The scan of the lines followed by the circle tools, as the menu
    // command runs them.
    void Import(const std::vector<std::string>& lines) {
        Dxf.DesignWorkList = lines;
        Dxf.ReScaleDxfClick();
        Dxf.AssignDxfCircleTools();
    }
    // The entities the import appended.
    int Imported() const { return Model.EntityCount() - Base; }
    const TGeom& New(int k) { return Model.Geom(Base + k); }

    DxfExchange& Dxf = Setup.Dxf();
    PlotImport& Plots = Setup.Plots();
    int Base = 0;
};

inline void ExpectPoint(float x, float y, float ex, float ey, const char* what, double tolerance = 1e-4) {
    EXPECT_NEAR(x, ex, tolerance) << what;
    EXPECT_NEAR(y, ey, tolerance) << what;
}

}  // namespace trunovo::design
