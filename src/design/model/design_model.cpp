/*
 * Reads picture sizes and sets up the arc scratch that the drawing tools share.
 */
#include "design/model/design_model.h"

#include "platform/picture.h"

namespace trunovo::design {

bool PictureHolder::Load(const std::string& path, platform::PictureRefusal* refusal) {
    const std::optional<QImage> picture = platform::LoadPicture(path, refusal);
    if (!picture || picture->width() < 1 || picture->height() < 1) return false;
    Width = picture->width();
    Height = picture->height();
    return true;
}

// drawing_ is declared after ArcScratch, but all members exist before this body runs.
DesignModel::DesignModel(const DesignModelContext& context) : context_(context) { ArcScratch.Drawing = &drawing_; }

shared::PlaneGeometry& DesignModel::PrepareArcScratch() {
    // There is one ArcScratch per model, so each call resets these values for earlier holders of
    // the reference too, and picks up a changed DrawingTolerance.
    ArcScratch.ArcCentreKnown = false;
    ArcScratch.DrawingAccuracy = DrawingTolerance;
    ArcScratch.Drawing = &drawing_;
    return ArcScratch;
}

bool DesignModel::SameWithinTolerance(float a, float b) const { return shared::SameWithin(a, b, DrawingTolerance); }

}  // namespace trunovo::design
