#pragma once
// The machine-kind set-ups, New Billet and the set-up directives as the
// program runs them: the records they write (what the windows show for the
// kind, the billet's geometry, the lesson player's library flag), the
// material model a new billet starts (the height grid or the lathe
// profile), and their neighbours. The graphics scale, the billet's copies
// in the graphics and the interpreter, the help file and the view scales
// are served here; the main window's own actions, the run's Cancel Cycle
// and the X axis key come through the hooks the composition root sets.
#include <functional>
#include <string>
#include <vector>

#include "services/run/app_state.h"
#include "app/commands/new_billet.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/graphics_state.h"
#include "motion/billet/height_grid.h"
#include "motion/turning/lathe_profile.h"
#include "shared/machine/billet_geometry.h"
#include "shared/messages/caption_store.h"
#include "shared/text/editor_lines.h"
#include "shared/machine/machine_kind_setup.h"
#include "shared/settings/setup_directives.h"
#include "shared/settings/settings_neighbours.h"
#include "shared/tooling/tool_pages.h"

namespace trunovo::app {

using services::AppState;

struct MachineKindPartsContext {
    AppState& App;
    shared::ToolPages& Pages;
    shared::SettingsNeighbours& Settings;
    shared::EditorLines& Editor;
    motion::GraphicsState& Graphics;
    motion::HeightGrid& Grid;
    motion::LatheProfile& Lathe;
    // The billet corners of BLK FORM lines.
    interpreter::InterpreterState& State;
    // The billet's extent and shift, and the view boxes, as the interpreter
    // reads them.
    interpreter::InterpreterHost& Host;
    shared::MessageTable& Messages;
    shared::CaptionStore& Captions;
};

class MachineKindParts final : public shared::MachineKindNeighbours,
                               public shared::BilletViews,
                               public shared::DirectiveNeighbours {
public:
    explicit MachineKindParts(const MachineKindPartsContext& context);
    MachineKindParts(const MachineKindParts&) = delete;
    MachineKindParts& operator=(const MachineKindParts&) = delete;

    shared::MachineKindViews& Views() { return views_; }
    shared::BilletGeometry& Billet() { return billet_; }
    shared::DirectiveState& Directives() { return directives_; }

    // The set-up of a kind; false when it was refused.
    bool SetupMachineKind(shared::MachineKind kind);
    // New Billet (app/commands/new_billet.h), which the program runs through
    // OnNewBillet. The set-ups, the settings dialog and the directives ask
    // for a full rebuild.
    void NewBillet(NewBilletSender sender = NewBilletSender::Other);
    std::function<void(NewBilletSender)> OnNewBillet;
    // The same billet rebuilt for graphics of another size (a zoom, a
    // resize of the window): what the run has cut stays cut.
    void NewBilletAtNewScale();
    // What New Billet builds the billet from: the scale fitted to the room
    // the views give it; the billet's geometry (also built alone at
    // start-up once the graphics are sized; false when its sizes were
    // refused); the material model over the billet as it stands.
    void CalculateGraphicsScale();
    bool SetupBilletGeometry();
    void InitBilletGrid();
    // The directives of the program in the main editor, after a load.
    void ReadHeaderDirectives();
    // The directives of a program that was loaded somewhere else.
    void ReadHeaderDirectives(const shared::EditorLines& program);
    void ApplySetupDirective(const std::string& line);
    void ApplyLessonDirectives(const std::vector<std::string>& lessonProgram);

    // Whether the kind switch left the main window's graphics timer
    // running; OnGraphicsTimer switches the timer itself.
    bool GraphicsTimerEnabled() const { return graphicsTimer_; }
    // The views' graphics timer, which the set-ups and the layout stop and
    // start; the program forwards it.
    std::function<void(bool enabled)> OnGraphicsTimer;

    // --- the main window's actions, set by the composition root ---
    std::function<void()> OnSelectTools;
    std::function<void()> OnXAxisButton;
    std::function<void()> OnCancelCycle;
    std::function<void()> OnSetupToolProfile;
    // The graphics-speed bar's position.
    std::function<void(int)> OnGraphicsSpeed;
    // The billet is shaded anew from the material picture a [MATERIAL]
    // directive named.
    std::function<void()> OnRefreshBilletShading;
    // The picture lists pointed at the installation's folders again.
    std::function<void()> OnSetResourceFolders;
    // The windows show the kind's record again.
    std::function<void()> OnViewsChanged;
    // The program's help: selects the named help file and gives back the
    // one in force.
    std::function<std::string(const std::string&)> OnSelectHelpFile;
    // The design window's folders, and its XY or ZX plane.
    std::function<void()> OnInitDesignFolders;
    std::function<void(shared::DesignPlane)> OnDesignPlaneClick;

    // --- MachineKindNeighbours ---
    void StopGraphicsTimer() override { SetGraphicsTimer(false); }
    void StartGraphicsTimer() override { SetGraphicsTimer(true); }
    void CancelCycle() override;
    void SetResourceFolders() override;
    void X_AxisButtonClick() override;
    void SelectHelpFile(const std::string& name) override;
    void SelectToolsClick() override;
    void ApplyMenuTexts() override;
    void SetExtraScale(float scale) override { c_.Graphics.ExtraScale = scale; }
    void SetMotionStepPixels(int pixels) override { c_.Graphics.StampStep = pixels; }
    void SetupToolProfile() override;
    void KindViewsChanged() override;
    void InitDesignFolders() override {
        if (OnInitDesignFolders) OnInitDesignFolders();
    }
    void DesignPlaneClick(shared::DesignPlane plane) override {
        if (OnDesignPlaneClick) OnDesignPlaneClick(plane);
    }

    // --- BilletViews ---
    void BilletGeometryChanged(const shared::BilletGeometry& billet) override;
    void InitHeightGrid() override;
    void BuildLatheProfile(bool fill) override;
    void MakeRoundBilletGrid() override;

    // --- DirectiveNeighbours ---
    void SetGraphicsSpeedPosition(int position) override;
    void RefreshBilletShading() override {
        if (OnRefreshBilletShading) OnRefreshBilletShading();
    }
    void ReadBlkForm(const std::string& line) override;
    // A Heidenhain ISO blank corner, into the same records as BLK FORM.
    void SetBlankCorner(shared::BlankCorner corner, const shared::BlankCornerWords& words);
    // A tool a program defined joins the library from the selected tool row,
    // which the main window's tool field shows.
    void AddProgramTool(int row);
    bool ToolPathChecked() const override { return c_.Host.Switches().ToolPath; }
    void NewBillet1Click() override { NewBillet(); }

private:
    void SetGraphicsTimer(bool enabled);
    shared::BlankFormTarget BlankTarget();

    MachineKindPartsContext c_;
    shared::MachineKindViews views_;
    shared::BilletGeometry billet_;
    shared::DirectiveState directives_;
    bool graphicsTimer_ = true;
    shared::BilletContext billetContext_;
    shared::MachineKindContext kindContext_;
    shared::DirectiveContext directiveContext_;
};

}  // namespace trunovo::app
