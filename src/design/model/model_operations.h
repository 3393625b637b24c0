#pragma once
// Operations on the whole model: layers, planes, datums, billet and tool
// items, and selection by tool number or by a window. Entity numbers passed
// in are 1 to EntityCount; a lookup that finds nothing returns false or -1,
// or leaves the model as it was.
#include <string>

#include "design/model/design_model.h"

namespace trunovo::design {

// Adds the name to the layer list when no layer is named exactly so (letter
// case counts), then chooses item 0.
void EnsureLayer(DesignModel& model, const std::string& name);
// Chooses the layer named so, letter case aside; of several the last; with
// none the choice stays.
void SelectLayerByName(DesignModel& model, const std::string& name);

// Writes the axis and centre letters of the plane whose button is down into
// entity n, and captions the two axis labels.
void SetGeomAxisLetters(DesignModel& model, int n);
// CurrentPlane and the XZ-plane flag from the plane button that is down.
void UpdatePlaneFromButtons(DesignModel& model);

// Every active datum of CurrentPlane that is not erased becomes a plain
// datum, and entity n the active one; its start becomes ActiveDatumPoint.
// The caller has made CurrentPlane the plane of n.
void ActivateDatum(DesignModel& model, int n);
// Activates a datum of CurrentPlane: the first active datum that is not
// erased, else the first plain datum that is not erased, else the first
// plain datum at all; nothing when the plane has none.
void ActivateDatumForPlane(DesignModel& model);

// Whether there is a billet square; the first one becomes
// BilletSquareEntity and is no longer erased.
bool FindBilletSquare(DesignModel& model);
bool HasBilletBitmap(const DesignModel& model);
// The highest number of an external turning tool item, or of a selected
// internal turning, milling or punch tool item; -1 when there is none.
int FindLastToolItem(const DesignModel& model);

// Selects every tool item whose tool number is exactly the value after "L"
// in the upper-cased layer name ("Tool 3_b" gives "3"), appending each to
// ToolpathList. A name without such a value selects nothing.
void SelectToolItemsByNumber(DesignModel& model, const std::string& layerName);
// Selects the entities of CurrentPlane whose midpoint, rounded to whole
// units, lies in the window between the two corners widened by one unit,
// leaving out hidden, erased, fixed, already selected entities and active
// datums; each is appended to ToolpathList.
void SelectInsideWindow(DesignModel& model, shared::Point2 corner1, shared::Point2 corner2);
// Clears the selection: no entity selected, chained or marked for a
// side; the three work lists emptied; a drawing or selection window in
// progress ended; the entry panel's entity number "0". The window repaints.
void ClearSelectedGeom(DesignModel& model);
// The entity number edit shows the text: when it names an entity, that
// entity's ChainNumber becomes its own number (so each entity a constructor
// shows there starts its chain at itself). Any other text changes nothing.
void GeomNumberEditChange(DesignModel& model, const std::string& text);

// The lighter clear before Edit or Offset mode picks a new entity: nothing
// selected, the three work lists emptied, the entity number "0"; chains
// and offset sides stay.
void DeselectAll(DesignModel& model);

// The members of CurrentGroup selected (each appended to ToolpathList) or
// deselected: first those tagged plain geometry (RoleTag -1), then the
// others. Erased members take no part. The two halves on their own serve
// the automatic tool paths.
void SelectGroup(DesignModel& model, bool select);
void SelectGroupGeometry(DesignModel& model, bool select);
void SelectGroupToolpaths(DesignModel& model, bool select);

// The cutting-data window's retract (read as a number, reported when it is
// none) into every selected entity that carries one: types 0-6, 10-12,
// 16-25 and 29, and 8 and 13 only in Edit mode.
void RetractClick(DesignModel& model, bool editMode);

}  // namespace trunovo::design
