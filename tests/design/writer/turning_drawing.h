#pragma once
// A lathe drawing in the turning plane (the drawing's x is Z along the bar,
// its y the radius X), written through the fixture lathe format
// tests/design/cases/writer_turn. Its program, worked out by hand from the
// templates, is tests/design/cases/turning_program/program.fnl.
//
// Tool path "Outer", tool 1: a rapid approach to Z2 X40, the rough-turning
// cycle (a rectangle, 2 deep on X, allowances 0.5 and 0.1), whose finishing
// line waits to the end of the tool path, then the profile: Z-20 at X20,
// a clockwise radius 5 up to X30 at Z-25, and on to Z-40.
// Tool path "Thread", tool 2: a rapid approach to Z5 X20, the thread cycle
// (a fast traverse of its own type name) to Z-20 X18, pitch 1.5, and the
// rapid retract.
#include <string_view>
#include <vector>

#include "design/model/design_model.h"

namespace trunovo::design {

struct TurningDrawing {
    std::vector<int> Outer;
    std::vector<int> Thread;
};

inline int AddTurningItem(DesignModel& m, int type, std::string_view typeName, float z1, float x1, float z2,
                          float x2) {
    const int n = m.Entities.AddGeom();
    TGeom& g = m.Geom(n);
    g.GeomType = static_cast<std::uint16_t>(type);
    g.Plane = 3;
    g.Drawn = 1;
    g.StartX = z1;
    g.StartY = x1;
    g.EndX = z2;
    g.EndY = x2;
    g.TypeName = typeName;
    g.AxisLetters = {FixedText<kLetterWidth>("Z"), FixedText<kLetterWidth>("X"), FixedText<kLetterWidth>("Y")};
    g.CentreLetters = {FixedText<kLetterWidth>("K"), FixedText<kLetterWidth>("I"), FixedText<kLetterWidth>("J")};
    return n;
}

inline TurningDrawing AddTurningDrawing(DesignModel& m) {
    TurningDrawing d;
    // Tool 1, the shipped roughing tool's picture drawn 16 long and 20
    // high; tool 2, the threading tool's, 12 by 10.
    const int tool1 = AddTurningItem(m, geom_type::ExternalTurnTool, "Tool Change", 60, 0, 76, 20);
    m.Geom(tool1).ToolNumber = "1";
    m.Geom(tool1).BitmapFile = "Turning Tools\\ROUGHING.bmp";
    const int approach = AddTurningItem(m, geom_type::FastTraverse, "Fast Traverse", 5, 30, 2, 20);
    const int rough = AddTurningItem(m, geom_type::Rectangle, "Rough Cycle", 2, 20, -40, 10);
    m.Geom(rough).DepthOfCutX = 2;
    m.Geom(rough).XFinishCut = 0.5f;
    m.Geom(rough).ZFinishCut = 0.1f;
    const int face = AddTurningItem(m, geom_type::LinearTraverse, "Linear Traverse", 2, 10, -20, 10);
    const int radius = AddTurningItem(m, geom_type::ClockwiseArc, "Clockwise Arc", -20, 10, -25, 15);
    m.Geom(radius).Radius = 5;
    m.Geom(radius).CentreX = -25;
    m.Geom(radius).CentreY = 10;
    const int shoulder = AddTurningItem(m, geom_type::LinearTraverse, "Linear Traverse", -25, 15, -40, 15);
    for (int n : {face, radius, shoulder}) m.Geom(n).FeedXY = 0.2f;
    d.Outer = {tool1, approach, rough, face, radius, shoulder};

    const int tool2 = AddTurningItem(m, geom_type::ExternalTurnTool, "Tool Change", 80, 0, 92, 10);
    m.Geom(tool2).ToolNumber = "2";
    m.Geom(tool2).BitmapFile = "Turning Tools\\THREADING.bmp";
    const int start = AddTurningItem(m, geom_type::FastTraverse, "Fast Traverse", 5, 30, 5, 10);
    const int thread = AddTurningItem(m, geom_type::FastTraverse, "Thread Cycle", 5, 10, -20, 9);
    m.Geom(thread).Pitch = 1.5f;
    m.Geom(thread).ThreadDepth = 0.92f;
    m.Geom(thread).ThreadFirstPassDepth = 0.3f;
    const int retract = AddTurningItem(m, geom_type::FastTraverse, "Fast Traverse", 5, 10, 50, 50);
    d.Thread = {tool2, start, thread, retract};
    return d;
}

}  // namespace trunovo::design
