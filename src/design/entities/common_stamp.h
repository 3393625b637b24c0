#pragma once
// What every constructor gives a new entity before its own fields: colour,
// layer, flags, plane and axis letters, and the cutting data of the
// cutting-data window.
#include "design/model/design_model.h"

namespace trunovo::design {

// The cutting values a constructor takes from the window; the others stay 0
// for it to set.
struct StampOptions {
    bool StartDepth = true;
    bool EndDepth = true;
    bool InitialDepthAndStepOver = true;
    // The plane of the entity; CurrentPlane when negative.
    int Plane = -1;
};

// Appends an entity and stamps it; returns its number.
int AddStampedGeom(DesignModel& model, const StampOptions& options = {});
// Sets the entity's start and end points.
void PlaceEnds(TGeom& g, shared::Point2 start, shared::Point2 end);
// Every point of the entity at (x, y), no radius, no angles.
void PlaceAtPoint(TGeom& g, float x, float y);
// Shows the number in the entry panel's entity-number edit.
void ShowGeomNumber(DesignModel& model, int n);

}  // namespace trunovo::design
