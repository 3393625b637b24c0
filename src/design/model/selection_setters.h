#pragma once
// The change panel's setters: one value of the cutting-data window at a
// time written into every selected entity that carries it, and the type
// names by which the program writer picks each entity's command template.
#include <string>

#include "design/model/design_model.h"

namespace trunovo::design {

// Types that carry feed, spindle speed, depths and retract: 0-6, 10-12,
// 16-25 and 29; billet pictures (8) and text items (13) only when the user
// edits them on purpose in Edit mode.
bool CarriesCuttingValues(int type, bool editMode);

// Reverse marks the linking lines the profile writer turns round at. All
// eligible selected entities (types 0, 2, 3, 8, 10-13, 29) get the inverse of
// the first one's mark, so mixed marks end up alike. Fast traverses are never
// marked. The caller redraws.
void ReverseGeomClick(DesignModel& model);
// The tool number text into every selected entity, cut to its field.
void ChangeToolNoClick(DesignModel& model);
// The feed, spindle, start, end and cut depth of the cutting-data window
// into every selected entity that carries them; numbers are read with the
// system's reader, which reports a text that is no number.
void ChangeFeedRateClick(DesignModel& model, bool editMode);
void SpindleSpeedClick(DesignModel& model, bool editMode);
void StartDepthClick(DesignModel& model, bool editMode);
void EndDepthClick(DesignModel& model, bool editMode);
void CutDepthClick(DesignModel& model, bool editMode);

// The Z feed into every selected entity that carries cutting values (Edit
// mode or not).
void ChangeFeedRateZClick(DesignModel& model);
// Initial depth, pitch, finishing cuts, pecking depth, depths of cut, step
// over, spindle limit and surface speed, the thread values and the
// percentage cut into every selected entity, whatever its type. Each value
// is read once: a text that is no number is reported once.
void ChangeCuttingValues(DesignModel& model);
// The axis and centre letters of the plane button that is down (XY: X Y Z
// I J K, XZ: X Z Y I K J, YZ: Y Z X J K I) into every selected entity;
// with ZX down they stay.
void SetAxisLettersOfSelection(DesignModel& model);
// Selected picture items become the kind of the picture group's item.
void SetPictureKindOfSelection(DesignModel& model);
// Every value of the cutting-data window into the selection, as the Change
// button and the window's own apply button write them: letters, feed, Z
// feed, spindle, the depths, retract, tool number, the other values, and in
// Edit mode the picture kind.
void ChangeSelectionCuttingData(DesignModel& model, bool editMode);

// Type names for the program writer: lines, arcs and points get their
// command's name (the arcs in the template spelling "ClockWise Arc" and
// "Anti ClockWise Arc"); selected shapes, tool items and billet squares
// (types 1, 4, 5, 10-12, 16, 25, 29) take the chosen cycle, cut to 50.
void SetSelectionTypeNames(DesignModel& model, const std::string& chosenCycle);

}  // namespace trunovo::design
