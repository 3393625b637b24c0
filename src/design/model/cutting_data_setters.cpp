// Cutting values of the cutting-data window set on the selected entities.
#include <array>

#include "design/model/model_operations.h"
#include "design/model/selection_setters.h"
#include "shared/text/number_parse.h"

namespace trunovo::design {
namespace {

struct ValueRoutine {
    std::string shared::CuttingData::*Edit;
    float TGeom::*Field;
};

// The per-value routines in the order Change runs them (ChangeInitialDepth
// to ChangePercentageCut), Y's depth of cut before X's and the spindle
// limit before the surface speed.
constexpr std::array<ValueRoutine, 20> kValueRoutines = {{
    {&shared::CuttingData::InitialDepthEdit, &TGeom::InitialDepth},
    {&shared::CuttingData::PitchEdit, &TGeom::Pitch},
    {&shared::CuttingData::XfinishCutEdit, &TGeom::XFinishCut},
    {&shared::CuttingData::YfinishCutedit, &TGeom::YFinishCut},
    {&shared::CuttingData::ZfinishCutedit, &TGeom::ZFinishCut},
    {&shared::CuttingData::ThreadFinishPassEdit, &TGeom::ThreadFinishPass},
    {&shared::CuttingData::PeckingDepthEdit, &TGeom::PeckingDepth},
    {&shared::CuttingData::DepthOfCutOnZEdit, &TGeom::DepthOfCutZ},
    {&shared::CuttingData::DepthOfCutOnYEdit, &TGeom::DepthOfCutY},
    {&shared::CuttingData::DepthOfCutOnXEdit, &TGeom::DepthOfCutX},
    {&shared::CuttingData::StepOverValueEdit, &TGeom::StepOver},
    {&shared::CuttingData::MaxSpindleSpeedEdit, &TGeom::MaxSpindle},
    {&shared::CuttingData::SurfaceSpindleSpeedEdit, &TGeom::SurfaceSpeed},
    {&shared::CuttingData::ThreadChamferEdit, &TGeom::ThreadChamfer},
    {&shared::CuttingData::ThreadAngleEdit, &TGeom::ThreadAngle},
    {&shared::CuttingData::ThreadMinCutDepthEdit, &TGeom::ThreadMinCutDepth},
    {&shared::CuttingData::ThreadFinishAllowanceEdit, &TGeom::ThreadFinishAllowance},
    {&shared::CuttingData::ThreadDepthEdit, &TGeom::ThreadDepth},
    {&shared::CuttingData::ThreadFirstPassDepthEdit, &TGeom::ThreadFirstPassDepth},
    {&shared::CuttingData::PercentageCutEdit, &TGeom::PercentageCut},
}};

// The picture type of each item of the picture group.
constexpr std::array<int, 7> kPictureKinds = {geom_type::BilletItem,       geom_type::ChuckItem,
                                              geom_type::ExternalTurnTool, geom_type::InternalTurnTool,
                                              geom_type::MillingTool,      geom_type::PunchTool,
                                              geom_type::MiscItem};

}  // namespace

void RetractClick(DesignModel& model, bool editMode) {
    const float retract = shared::TextToFloat(model.Cutting().RetractEdit, model.Messages());
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (!g.Selected) continue;
        if (CarriesCuttingValues(g.GeomType, editMode)) g.Retract = retract;
    }
}

void ChangeFeedRateZClick(DesignModel& model) {
    const float feed = shared::TextToFloat(model.Cutting().FeedRateZEdit, model.Messages());
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (g.Selected && CarriesCuttingValues(g.GeomType, false)) g.FeedZ = feed;
    }
}

void ChangeCuttingValues(DesignModel& model) {
    for (const ValueRoutine& r : kValueRoutines) {
        // Read once per value, so a text that is no number is reported
        // once, not once for every selected entity.
        const float value = shared::TextToFloat(model.Cutting().*(r.Edit), model.Messages());
        for (int n = 1; n <= model.EntityCount(); ++n)
            if (model.Geom(n).Selected) model.Geom(n).*(r.Field) = value;
    }
}

void SetAxisLettersOfSelection(DesignModel& model) {
    // With the lathe's ZX plane down the entities keep the letters they
    // have; the milling planes give theirs as a new entity gets them.
    if (model.PlaneButtons.ZXbutton) return;
    for (int n = 1; n <= model.EntityCount(); ++n)
        if (model.Geom(n).Selected) SetGeomAxisLetters(model, n);
}

void SetPictureKindOfSelection(DesignModel& model) {
    if (model.BitMapGroup < 0 || model.BitMapGroup >= static_cast<int>(kPictureKinds.size())) return;
    const auto kind = static_cast<std::uint16_t>(kPictureKinds[static_cast<std::size_t>(model.BitMapGroup)]);
    for (int n = 1; n <= model.EntityCount(); ++n) {
        TGeom& g = model.Geom(n);
        if (g.Selected && IsBitmapItem(g.GeomType)) g.GeomType = kind;
    }
}

void ChangeSelectionCuttingData(DesignModel& model, bool editMode) {
    SetAxisLettersOfSelection(model);
    ChangeFeedRateClick(model, editMode);
    ChangeFeedRateZClick(model);
    SpindleSpeedClick(model, editMode);
    StartDepthClick(model, editMode);
    EndDepthClick(model, editMode);
    CutDepthClick(model, editMode);
    RetractClick(model, editMode);
    ChangeToolNoClick(model);
    ChangeCuttingValues(model);
    if (editMode) SetPictureKindOfSelection(model);
}

}  // namespace trunovo::design
