#pragma once
// The post-processor's design trace drawn into the design window's own
// drawing: every traced move becomes an entity of the model (marked as not
// drawn by hand, so its handle leads back to its program line), every tool
// layer a named tool path, and the drawing is then written as a program
// through the chosen CNC format into the post-processor's pane.
#include <string>
#include <vector>

#include "design/model/design_model.h"
#include "design/setup/design_setup.h"
#include "design/writer/program_writer.h"
#include "services/programs/design_trace.h"

namespace trunovo::design {

// Colours of traced turning moves: feed red, rapid blue.
inline constexpr std::int32_t kTraceRed = 255;
inline constexpr std::int32_t kTraceBlue = 16711680;

struct DesignTraceWindowContext {
    DesignModel& Model;
    // The tool-path list and Show Layer.
    DesignSetup& Setup;
    ProgramWriter& Writer;
    // Ends the post-process run's hold on the written program's pane.
    ProgramWriterNeighbours& Simulator;
    // Set by the import and export commands: the post-process run leaves
    // its start to them.
    const bool& ImportStartsRun;
};

class DesignTraceWindow final : public services::DesignWindowTrace {
public:
    explicit DesignTraceWindow(const DesignTraceWindowContext& context) : c_(context) {}

    bool InspectionMode() const override { return c_.Model.VeskarActive; }
    bool ImportMode() const override { return c_.ImportStartsRun; }
    int EntityCount() const override { return c_.Model.EntityCount(); }
    void EnsureLayer(const std::string& name) override;
    void AddEntity(const services::DesignEntity& entity) override;
    std::vector<std::string> LayerNames() const override { return c_.Model.ListOfLayers.Items; }
    // The layer chosen and shown as Show Layer shows it for the main
    // window: its entities selected and listed, no repaint.
    void SelectLayer(const std::string& name) override;
    void SelectToolItemsByNumber(const std::string& layer) override;
    // The listed entities become the tool path of that name.
    void CreateToolPath(const std::string& name) override;
    void TrunovoButtonClick() override;

private:
    // The entity's fields that every traced entity carries.
    void Stamp(int n, const services::DesignEntity& e, int plane);
    void AddPicture(const services::DesignEntity& e);
    void AddArc(const services::DesignEntity& e, int plane);

    DesignTraceWindowContext c_;
};

// The drawing plane of a traced entity: XY 0, YZ 2, ZX 3.
int TracePlane(services::DesignPlane plane);
// The picture group of a traced picture item by its group name; the billet
// for a name that is none of them.
int TracePictureGroup(const std::string& group);

}  // namespace trunovo::design
