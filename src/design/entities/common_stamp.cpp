/*
 * Gives a new entity the settings shared by all kinds, then leaves its shape to the caller.
 * AddStampedGeom appends the record, fills in flags, layer, plane and cutting values, and returns
 * the number by which the caller fetches the record. PlaceEnds and PlaceAtPoint then write
 * coordinates only, so angles and midpoints that depend on them are set afterwards.
 */
#include "design/entities/common_stamp.h"

#include "design/model/model_operations.h"
#include "shared/text/number_parse.h"

namespace trunovo::design {

int AddStampedGeom(DesignModel& model, const StampOptions& options) {
    const int n = model.Entities.AddGeom();
    TGeom& g = model.Geom(n);
    g.Colour = model.CurrentColour;
    g.Selected = 0;
    g.Layer = model.ListOfLayers.Chosen();
    g.Hidden = g.Erased = g.Fixed = 0;
    g.OffsetSide = 0;
    g.Drawn = 1;
    g.Group = 0;
    g.SourceEntity = 0;
    g.RoleTag = -1;
    g.PositionCode = 7;
    SetGeomAxisLetters(model, n);
    // Plane 0 is a valid choice; only a negative option falls back to the current plane.
    g.Plane = static_cast<std::uint16_t>(options.Plane >= 0 ? options.Plane : model.CurrentPlane);

    // A text that is no number is reported and taken as 0; the entity is
    // made all the same.
    const shared::CuttingData& data = model.Cutting();
    shared::Messenger& messages = model.Messages();
    const auto number = [&messages](const std::string& text) { return shared::TextToFloat(text, messages); };
    // Tool number and spindle speed stay text, so a value that is no number is not reported here.
    g.ToolNumber = data.ToolNumberEdit;
    g.FeedXY = number(data.FeedRateEdit);
    g.FeedZ = number(data.FeedRateZEdit);
    g.SpindleText = data.SpindleSpeedEdit;
    if (options.StartDepth) g.StartDepth = number(data.StartDepthEdit);
    if (options.EndDepth) g.EndDepth = number(data.EndDepthEdit);
    g.CutDepth = number(data.CutDepthEdit);
    g.Retract = number(data.RetractEdit);
    if (options.InitialDepthAndStepOver) {
        g.InitialDepth = number(data.InitialDepthEdit);
        g.StepOver = number(data.StepOverValueEdit);
    }
    return n;
}

void PlaceEnds(TGeom& g, shared::Point2 start, shared::Point2 end) {
    g.StartX = start.X;
    g.StartY = start.Y;
    g.EndX = end.X;
    g.EndY = end.Y;
}

void PlaceAtPoint(TGeom& g, float x, float y) {
    g.StartX = g.EndX = g.MidX = g.CentreX = x;
    g.StartY = g.EndY = g.MidY = g.CentreY = y;
    g.Radius = g.StartAngle = g.EndAngle = 0;
}

void ShowGeomNumber(DesignModel& model, int n) { GeomNumberEditChange(model, std::to_string(n)); }

}  // namespace trunovo::design
