#pragma once
// The automatic tool paths over the design set-up's pockets and tool-path
// list, with rows that record each scan and leave one pass in the scanned
// group, as the real rows leave their passes, so that the tool paths made
// from the groups can be checked without the row geometry.
#include <string>
#include <vector>

#include "design/autopath/auto_toolpath.h"
#include "design/entities/entity_constructors.h"
#include "design/shapes/shapes_fixture.h"

namespace trunovo::design {

// Which generator a scan ran.
enum class RowKind { Milling, Facing, Turning };

struct RowScan {
    RowKind Kind;
    bool Inside;
    int Group;
    std::vector<int> Listed;
    bool ToolpathMode;
    // The pass it left.
    int Pass;
};

class RecordingRows final : public ClearingRows {
public:
    RecordingRows(DesignModel& model, AreaClearingState& clearing) : m_(model), clearing_(clearing) {}
    void ClearRowsMilling(bool insideGroup) override { Scan(RowKind::Milling, insideGroup); }
    void ClearRowsFacing(bool insideGroup) override { Scan(RowKind::Facing, insideGroup); }
    void ClearRowsTurning(bool insideGroup) override { Scan(RowKind::Turning, insideGroup); }
    std::vector<RowScan> Scans;

private:
    void Scan(RowKind kind, bool inside) {
        std::vector<int> listed;
        for (int i = 0; i < m_.ToolpathList.Count(); ++i) listed.push_back(m_.ToolpathList.NumberAt(i));
        AddTraverse(m_, {1000, 1000}, {1000, 1001});
        const int pass = m_.EntityCount();
        m_.Geom(pass).Group = m_.Clicks.CurrentGroup;
        Scans.push_back({kind, inside, m_.Clicks.CurrentGroup, listed, clearing_.ToolpathMode, pass});
    }
    DesignModel& m_;
    AreaClearingState& clearing_;
};

struct AutopathFixture : ShapesFixture {
    AutopathFixture() {
        for (const auto& [number, text] : std::vector<std::pair<int, std::string>>{
                 {116, "Tool"}, {548, "Delete the existing toolpaths first?"}, {693, "No usable tool in the drawing"},
                 {731, "Holes"}})
            Table.RaduvaVoridova[static_cast<std::size_t>(number)] = text;
    }

    // A selected tool item of the type whose picture is `width` wide.
    int Tool(int type, float width) {
        const int n = Model.Entities.AddGeom();
        TGeom& g = Model.Geom(n);
        g.GeomType = static_cast<std::uint16_t>(type);
        g.StartX = 100;
        g.EndX = 100 + width;
        g.Selected = 1;
        return n;
    }
    // An anticlockwise rectangle tagged as an inside or outside 3D shape at
    // the depth; its first line is the head.
    int Tagged(bool inside, float x0, float y0, float x1, float y1, float depth = -5) {
        const std::vector<int> sides = Rectangle(x0, y0, x1, y1);
        for (int n : sides) Model.Geom(n).EndDepth = depth;
        List({sides[0]});
        // Left of an anticlockwise outline is its inside, right its outside.
        Model.Geom(sides[0]).OffsetSide = inside ? 2 : 1;
        EXPECT_TRUE(inside ? Shapes.Inside3dButtonClick() : Shapes.Outside3dButtonClick());
        return sides[0];
    }
    // The names in the tool-path list, in list order.
    const std::vector<std::string>& Names() const { return Model.Paths.ToolPathListBox.Items; }
    std::vector<int> ItemsOf(const std::string& name) const {
        std::vector<int> items;
        for (const Ttoolpath& p : Model.Paths.Toolpaths)
            if (p.Name == name)
                for (int i = 0; i < p.Items.Count(); ++i) items.push_back(p.Items.NumberAt(i));
        return items;
    }
    // The entities of the group, in entity order.
    std::vector<int> GroupOf(int head) const {
        std::vector<int> members;
        for (int n = 1; n <= Model.EntityCount(); ++n)
            if (Model.Geom(n).Group == head) members.push_back(n);
        return members;
    }

    AreaClearingState Clearing;
    RecordingRows Rows{Model, Clearing};
    int Repaints = 0, GraphicsRedraws = 0;
    AutoToolpathCommands Auto{{Model, Table, Numbers, Boxes, Setup.Modes(), Setup.Pockets(), Setup.Toolpaths(),
                               Setup.Redraw().Display(), Clearing, Rows, [this] { ++Repaints; },
                               [this] { ++GraphicsRedraws; }}};
};

}  // namespace trunovo::design
