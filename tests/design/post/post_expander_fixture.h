#pragma once
// A template expander over a design model of its own, with recording
// neighbours: the feed clears, tool positions and punch patterns asked for.
#include <cmath>
#include <string>
#include <vector>

#include "design/post/mill_post_expander.h"
#include "design/design_model_fixture.h"

namespace trunovo::design {

using PostLines = std::vector<std::string>;
// pi/2 in single precision, as an entity keeps its angles.
inline constexpr float kHalfPi = 1.5707963705062866f;

struct RecordingPostNeighbours final : PostWriterNeighbours {
    void ClearLastEmittedFeed() override { ++FeedClears; }
    void SetToolPositionXY(float x, float y) override { Positions.push_back({x, y}); }
    void RunPunchPattern(std::string_view code, const std::string& command, PunchStrikeSink& strikes) override {
        Patterns.push_back(std::string(code) + ":" + command);
        for (const shared::Point2& p : StrikesPerPattern) strikes.CapturePunchStrike(p.X, p.Y);
    }

    int FeedClears = 0;
    std::vector<shared::Point2> Positions;
    std::vector<std::string> Patterns;
    // The strikes each pattern run makes.
    std::vector<shared::Point2> StrikesPerPattern;
};

struct PostExpanderFixture : DesignModelFixture {
    shared::NumberStyle Numbers;
    shared::MachineSettings Machine;
    shared::MessageTable Table;
    RecordingPostNeighbours Neighbours;
    MillPostExpander Expander{{Model, Numbers, Machine, Table, Messages, Neighbours}};
    PostWriterState& W = Model.Writer;

    // A line from (x1, y1) to (x2, y2) in the XY plane with its axis
    // letters and type name.
    int AddLine(float x1, float y1, float x2, float y2, std::string_view typeName = "Linear Traverse") {
        const int n = Add(geom_type::LinearTraverse);
        TGeom& g = Model.Geom(n);
        g.StartX = x1;
        g.StartY = y1;
        g.EndX = x2;
        g.EndY = y2;
        g.TypeName = typeName;
        g.AxisLetters = {FixedText<kLetterWidth>("X"), FixedText<kLetterWidth>("Y"), FixedText<kLetterWidth>("Z")};
        g.CentreLetters = {FixedText<kLetterWidth>("I"), FixedText<kLetterWidth>("J"), FixedText<kLetterWidth>("K")};
        g.StartAngle = std::atan2(y2 - y1, x2 - x1);
        return n;
    }
    std::string Expand(std::string_view line, int e, int i = -1) { return Expander.ExpandMillPostLine(line, e, i); }
};

}  // namespace trunovo::design
