#pragma once
// The inspection import into the design window's drawing: while the
// "Inspect" item is checked, a drawing-import run's moves, arcs, punch hits
// and datum shifts become entities of the model, each on its tool's layer
// and linked to its program line (not drawn by hand), so that hovering a
// handle in the design window shows that line in the editor.
#include <cstdint>
#include <string>

#include "design/model/design_model.h"
#include "motion/pictures/drawing_import.h"

namespace trunovo::design {

// The drawing colour of an import colour; -1 for Unchanged.
std::int32_t InspectionColour(motion::EntityColour colour);

class ImportedRunMoves final : public motion::InspectionImport {
public:
    explicit ImportedRunMoves(DesignModel& model) : model_(model) {}

    bool VeskarActive() const override { return model_.VeskarActive; }
    void EnsureLayer(const std::string& name) override;
    void AddTraverse(const motion::TraverseEntity& entity) override;
    void StoreArc(const motion::ArcEntity& entity) override;
    void AddCircle(const motion::CircleEntity& entity) override;
    void AddDatum(const shared::Point2& at, const std::string& layer, int programLine) override;

private:
    // A lathe's run lies in the ZX plane (Z across), any other in XY.
    int RunPlane() const;
    void Mark(int n, motion::EntityColour colour, const std::string& layer, int programLine);

    DesignModel& model_;
};

}  // namespace trunovo::design
