#pragma once
// A small simulator billet for the part model to be carved into: a height
// grid of 60 x 40 cells 50 high and a lathe profile of 60 columns of
// outer value 10, at 2 pixels per millimetre, with no billet shift.
#include "design/clearing/part_carving.h"
#include "motion/billet/height_grid.h"
#include "motion/turning/lathe_profile.h"

namespace trunovo::design {

struct CarvingTarget {
    CarvingTarget() {
        Grid.Allocate(60, 40, kUncut);
        Lathe.Records.assign(60, motion::LatheRecord{10, 0, 0});
    }

    static constexpr int kUncut = 50;
    motion::HeightGrid Grid;
    motion::LatheProfile Lathe;
    float Scale = 2;
    shared::Point3 Shift;
    int Uncut = kUncut;
    bool GraphicsChanged = false;

    PartModelTarget Target() { return {Grid, Lathe, Scale, Shift, Uncut, GraphicsChanged}; }
};

}  // namespace trunovo::design
