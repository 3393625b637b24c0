#pragma once
// The design window as the turning tool generators draw in it: the
// program's drawing, its reset, layers, constructors, fillet, move, mirror,
// "Inside 3d" and "Centre", and the writers of the tool's picture and
// design. The generators leave the drawing of the new tool in the window.
#include "design/files/drawing_files.h"
#include "design/model/design_model.h"
#include "motion/tools/tool_design_window.h"

namespace trunovo::app {

class DesignWindowParts;

class DesignToolWindow final : public motion::ToolDesignWindow {
public:
    DesignToolWindow(design::DesignModel& model, design::DrawingFiles& files, DesignWindowParts& window)
        : model_(model), files_(files), window_(window) {}

    void ResetProgramState() override;
    void ResetDrawing() override;
    void ClearFilletMode() override;
    void EnsureLayer(const std::string& name) override;
    void SelectLayerByName(const std::string& name) override;
    int AddTraverse(shared::Point2 start, shared::Point2 end) override;
    int CopyEntity(int n) override;
    int AddMiscPicture(const std::string& path, shared::Point2 corner1, shared::Point2 corner2) override;
    int AddBilletSquare(shared::Point2 corner1, shared::Point2 corner2) override;
    int AddCircularPocket(shared::Point2 centre, float radius) override;
    void FilletCorners(const std::vector<int>& chain, bool closed, float radius) override;
    int EntityCount() const override { return model_.EntityCount(); }
    motion::ToolDrawingEntity Entity(int n) const override;
    void MoveEntities(const std::vector<int>& entities, shared::Point2 offset) override;
    void MirrorEntities(const std::vector<int>& entities, motion::ToolMirror mirror) override;
    void FillInside(const std::vector<int>& outline) override;
    void CentreAndDraw() override;
    motion::ToolFileResult SaveBitmap(const std::string& path) override;
    motion::ToolFileResult WriteTurnToolDesign(const std::string& path, motion::ToolDesignHeader header,
                                               const std::vector<int>& outline) override;
    void FinishToolDrawing() override;

private:
    // Only the listed entities selected, and listed in ToolpathList.
    void ListOnly(const std::vector<int>& entities);

    design::DesignModel& model_;
    design::DrawingFiles& files_;
    DesignWindowParts& window_;
};

}  // namespace trunovo::app
