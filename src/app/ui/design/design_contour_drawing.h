#pragma once
// The design window's drawing model as the contour cycle's geometry engine.
// The cycle works on a sheet of its own: BeginContour keeps everything of
// the model that drawing, selecting and offsetting touch (entities, layers,
// tool paths, the work lists, plane, side, edits, corner values, view) and
// starts an empty XY drawing; EndContour puts it all back exactly, so the
// user's drawing, its selection and its view are as they were whatever the
// cycle did. Nothing is written to a file: the copy is exact, a drawing
// file would round its points.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "design/model/design_model.h"
#include "interpreter/moves/contour_drawing.h"
#include "shared/messages/message_table.h"

namespace trunovo::app {

class DesignContourDrawing final : public interpreter::ContourDrawing {
public:
    DesignContourDrawing(design::DesignModel& model, const shared::MessageTable& messages);
    ~DesignContourDrawing() override;

    // The design window shows the drawing again once the user's is back.
    std::function<void()> OnShowDrawing;

    bool Inspecting() const override { return model_.VeskarActive; }
    void BeginContour() override;
    void EndContour() override;
    void AddLine(bool rapid, shared::Point2 from, shared::Point2 to) override;
    void AddArc(bool clockwise, shared::Point2 from, shared::Point2 to, shared::Point2 centre,
                float radius) override;
    int EntityCount() const override { return model_.EntityCount(); }
    interpreter::ContourEntity Entity(int n) const override;
    void SetColour(int n, int colour) override;
    void SetFixed(int n) override;
    bool OffsetContour(const std::vector<int>& entities, interpreter::ContourSide side,
                       std::optional<float> distance) override;
    // Only an entity the run has drawn since the user's drawing came back
    // takes a colour: the user's own entities are never recoloured.
    void ColourLastEntity(int colour) override;

private:
    struct KeptDrawing;

    design::DesignModel& model_;
    const shared::MessageTable& messages_;
    std::unique_ptr<KeptDrawing> kept_;
    // The user's entity count when the drawing came back; -1 before.
    int userCount_ = -1;
};

}  // namespace trunovo::app
