#pragma once
// The design window in the program: its set-up over the program's drawing,
// drawing files, machine type and post list, and its window, built hidden
// at start-up and kept for the whole run. The set-up's calls out of the
// design subsystem (the link's unit factor, the cutting-data window's feed
// label) reach the program through the hooks below.
#include <functional>
#include <memory>
#include <string>

#include "design/clearing/part_carving.h"
#include "design/files/drawing_files.h"
#include "design/pictures/design_bitmap.h"
#include "design/post/mill_post_expander.h"
#include "design/post/turning_post_expander.h"
#include "design/setup/design_setup.h"
#include "design/simulator/design_trace_window.h"
#include "design/simulator/simulator_exchange.h"
#include "design/ui/design_form.h"
#include "design/writer/program_writer.h"
#include "services/programs/post_list.h"
#include "services/run/app_state.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/caption_store.h"
#include "shared/ui/caption_applier.h"
#include "shared/ui/cutting_data_form.h"

namespace trunovo::app {

using services::AppState;
using services::PostListRecord;

struct DesignWindowPartsContext {
    AppState& App;
    design::DesignModel& Model;
    design::DrawingFiles& Files;
    shared::MachineTypeContext& Machine;
    PostListRecord& PostList;
    shared::CaptionStore& Captions;
    platform::MessageBoxes& Boxes;
    // The program's number style, whose decimals a template may set.
    shared::NumberStyle& Numbers;
    // The simulator's side of the program writer.
    design::PostWriterNeighbours& PostNeighbours;
    // The simulator's side of New Program, End Program and the hand-over.
    design::ProgramWriterNeighbours& WriterNeighbours;
    // The simulator's billet the drawn part is carved into.
    design::PartModelTarget Carving;
    // The simulation's scale, which Save Bitmap lends to the design while
    // it renders.
    float& GraphicsScale;
    // The simulator's side of the import, the post-process entry and the
    // "3D" button.
    design::SimulatorNeighbours& Simulator;
    // The design window's own timers (the pocket rings): manual in tests.
    platform::TimerMode Timers = platform::TimerMode::Live;
};

class DesignWindowParts final : public design::DesignSetupNeighbours {
public:
    explicit DesignWindowParts(const DesignWindowPartsContext& context);
    ~DesignWindowParts() override;

    design::DesignSetup& Setup() { return setup_; }
    design::DesignForm& Form() { return *form_; }
    // The template expander of milling and punching formats.
    design::MillPostExpander& PostExpander() { return expander_; }
    // The program writer behind the Build CNC panel's program buttons.
    design::ProgramWriter& Writer() { return writer_; }
    // The drawn part carved into the simulator's billet or a part picture.
    design::PartCarving& Carving() { return *carving_; }
    // "Save Bitmap", and the tool designer's picture saves.
    design::DesignBitmapSaver& Bitmaps() { return *bitmaps_; }
    // The exchange with the simulator: the post-process entry, import,
    // export, "Inspect" and "3D".
    design::SimulatorExchange& Exchange() { return *exchange_; }
    // The post-processor's trace drawn into this window's drawing.
    design::DesignTraceWindow& Trace() { return *trace_; }

    // Sets the window up once the message table has been read.
    void MessagesLoaded();
    // "&Draventa": the window shown and brought to the front.
    void ShowDesignWindow();
    // The program's cutting-data window: Change opens it, and its OK runs
    // Change.
    void UseCuttingDataForm(shared::TCuttingDataForm& form);

    std::function<void(float)> OnUnitFactor;
    // The cutting-data window shows its record again.
    std::function<void()> OnShowCuttingData;
    // The main window shows a program line; the picture picker's size of
    // the designed tool it read.
    std::function<void(int)> OnShowProgramLine;
    std::function<design::DesignedToolSize()> OnDesignedSize;

    // --- DesignSetupNeighbours ---
    void SetUnitFactor(float factor) override;
    void SetFeedRateLabel(const std::string& text) override;
    void ShowCuttingData() override;
    void OpenCuttingDataWindow() override;
    bool ProgramRunning() const override { return c_.App.ProgramRunning; }
    void ShowProgramLine(int line) override;
    design::DesignedToolSize DesignedSize() const override;
    void RequestGraphicsRedraw() override { c_.Carving.GraphicsChanged = true; }

private:
    DesignWindowPartsContext c_;
    design::DesignSetup setup_;
    design::MillPostExpander expander_;
    design::TurningPostExpander turningExpander_;
    design::ProgramWriter writer_;
    std::unique_ptr<design::DesignForm> form_;
    std::unique_ptr<design::PartCarving> carving_;
    std::unique_ptr<design::DesignBitmapSaver> bitmaps_;
    std::unique_ptr<design::SimulatorExchange> exchange_;
    std::unique_ptr<design::DesignTraceWindow> trace_;
    std::unique_ptr<shared::CaptionBinding> texts_;
    shared::TCuttingDataForm* cuttingData_ = nullptr;
};

}  // namespace trunovo::app
