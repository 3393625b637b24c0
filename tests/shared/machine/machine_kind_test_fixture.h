/*
 * Six of the classes below stand in for a window, and each holds a reference to the same CallLog
 * and appends a short text for the calls worth ordering. MachineKindFixture owns that log, the
 * state objects and the contexts that tie them together, from machine type through tooling to
 * billet, machine kind and directives. A test picks a control with ChooseAndSetUp, then compares
 * positions from Find or numbers from Count. What the set-ups read back from the windows comes
 * from public fields such as LinkOn, Row and Scale, which a test may set beforehand.
 */
#pragma once
// The machine-kind set-ups, the billet and the directives on a copy of the
// shipped installation, with neighbours that write every call into one log
// so that tests can see the order of calls across windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "shared/machine/billet_geometry.h"
#include "shared/machine/machine_data_path.h"
#include "shared/machine/machine_file.h"
#include "shared/machine/machine_kind.h"
#include "shared/machine/machine_kind_setup.h"
#include "shared/messages/caption_store.h"
#include "shared/settings/setup_directives.h"
#include "shared/tooling/tool_pages.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::shared {

using CallLog = std::vector<std::string>;

// Default stream formatting drops trailing zeros and keeps six significant digits, so (1.0f, 2.5f,
// 0) gives "1 2.5 0". Expected log entries have to be spelled that way.
inline std::string Xyz(float x, float y, float z) {
    std::ostringstream o;
    o << x << ' ' << y << ' ' << z;
    return o.str();
}

class LoggingMachineNeighbours final : public MachineNeighbours {
public:
    explicit LoggingMachineNeighbours(CallLog& log) : log_(log) {}
    bool LinkOn = false;
    void ShowMachineLabel(const std::string& text) override { log_.push_back("label " + text); }
    bool AskYesNo(const std::string& question) override {
        log_.push_back("ask " + question);
        // Every question is logged and then declined, so tests see the path a set-up takes after a
        // no.
        return false;
    }
    void BringJogBoxToFront(bool /*metric*/) override { log_.push_back("jog box"); }
    bool MachineLinkOn() const override { return LinkOn; }
    // The set-ups read no tooling file with a library line to add.
    void AddToolToLibrary() override {}
    // The set-ups' logs follow the billet, not its shading.
    void ReloadMaterialPicture() override {}
    // The row and the scale are fixed here. They do not follow Row in LoggingToolingNeighbours or
    // Scale in ScaleViews, so changing those does not change what this interface reports.
    int CurrentToolRow() const override { return 1; }
    float GraphicsScale() const override { return 1.0f; }
    void SetLastQueuedPosition(const Point3& p) override { log_.push_back("start " + Xyz(p.X, p.Y, p.Z)); }
    void QueueLinearMove(bool queue, float x, float y, float z) override {
        // The flag becomes the first word, so Count("queue ") and Count("draw ") tell the two
        // sorts of move apart.
        log_.push_back(std::string(queue ? "queue " : "draw ") + Xyz(x, y, z));
    }

private:
    CallLog& log_;
};

class LoggingToolingNeighbours final : public ToolingNeighbours {
public:
    explicit LoggingToolingNeighbours(CallLog& log) : log_(log) {}
    // SetCurrentToolRow changes this without a log entry. A new row shows only in later entries
    // that print it, for instance "T button 3" after the row was set to 3.
    int Row = 1;
    bool Started = true;
    int CurrentToolRow() const override { return Row; }
    void SetCurrentToolRow(int row) override { Row = row; }
    bool StartupFinished() const override { return Started; }
    std::string ToolLabelText() const override { return std::to_string(Row); }
    void ShowToolLabel(int row) override { log_.push_back("tool label " + std::to_string(row)); }
    void TbuttonClick() override { log_.push_back("T button " + std::to_string(Row)); }

private:
    CallLog& log_;
};

// Keeps its values in plain fields and has no log. A scale stored through SetGraphicsScale is what
// the next GraphicsScale returns, and SetGraphicsChanged only counts, so redraw marks never sit
// between the entries whose order is tested.
class ScaleViews final : public ToolViews {
public:
    float Scale = 1.0f, Zoom = 1.0f;
    float GraphicsScale() const override { return Scale; }
    void SetGraphicsScale(float scale) override { Scale = scale; }
    float ViewZoom() const override { return Zoom; }
    float ToolProfileWidth() const override { return 0.0f; }
    void SetGraphicsChanged() override { ++GraphicsChanges; }
    int GraphicsChanges = 0;
};

class LoggingSettingsNeighbours final : public SettingsNeighbours {
public:
    explicit LoggingSettingsNeighbours(CallLog& log) : log_(log) {}
    bool PanelShown = false;
    bool MdiPanelShown() const override { return PanelShown; }
    void NewBillet1Click() override { log_.push_back("new billet"); }
    void SaveProgramAs() override { log_.push_back("save as"); }
    void LoadProgramErrorList(const std::string& name) override { log_.push_back("error list " + name); }
    // Steps the machine-kind switch does not take: kept apart from the log.
    void ShowToolNumber() override { Unlogged.push_back("tool number"); }
    void SetThreadLead(float) override { Unlogged.push_back("thread lead"); }
    void SetArcRadiusTolerance(float) override { Unlogged.push_back("arc tolerance"); }
    void UpdateToolPosition() override { Unlogged.push_back("tool position"); }
    CallLog Unlogged;

private:
    CallLog& log_;
};

class LoggingKindNeighbours final : public MachineKindNeighbours {
public:
    LoggingKindNeighbours(CallLog& log, const MachineKindViews& views) : log_(log), views_(views) {}
    // Starts as running, so a stop without a later start is visible here after the set-up, while
    // the log shows where the two calls fell.
    bool TimerRunning = true;
    // The windows' record as it stood when the extra scale was reset.
    std::optional<MachineKindViews> AtExtraScale;

    void StopGraphicsTimer() override {
        TimerRunning = false;
        log_.push_back("stop graphics timer");
    }
    void StartGraphicsTimer() override {
        TimerRunning = true;
        log_.push_back("start graphics timer");
    }
    void CancelCycle() override { log_.push_back("cancel cycle"); }
    void SetResourceFolders() override { log_.push_back("resource folders"); }
    void X_AxisButtonClick() override { log_.push_back("X axis"); }
    void SelectHelpFile(const std::string& name) override { log_.push_back("help " + name); }
    void SelectToolsClick() override { log_.push_back("select tools"); }
    void ApplyMenuTexts() override { log_.push_back("menu texts"); }
    void SetExtraScale(float scale) override {
        // views_ refers to the live record, which may change again after this call, so its values
        // are copied now. The optional stays empty when the scale is never set, and a second call
        // replaces the first copy.
        AtExtraScale = views_;
        // std::to_string prints a float with six decimals, so a scale of 1 is logged as "extra
        // scale 1.000000", unlike the short form Xyz gives.
        log_.push_back("extra scale " + std::to_string(scale));
    }
    void SetMotionStepPixels(int pixels) override { log_.push_back("step pixels " + std::to_string(pixels)); }
    void SetupToolProfile() override { log_.push_back("tool profile"); }
    void RequestFullRedraw() override { log_.push_back("full redraw"); }
    void UpdateControlIndex() override { log_.push_back("control index"); }
    void InitDesignFolders() override { log_.push_back("design folders"); }
    void DesignPlaneClick(DesignPlane plane) override {
        // Only XY is told apart: a plane with any other value is logged as "design ZX".
        log_.push_back(plane == DesignPlane::XY ? "design XY" : "design ZX");
    }

private:
    CallLog& log_;
    const MachineKindViews& views_;
};

class LoggingBilletViews final : public BilletViews {
public:
    explicit LoggingBilletViews(CallLog& log) : log_(log) {}
    void BilletGeometryChanged(const BilletGeometry&) override { log_.push_back("billet changed"); }
    void InitHeightGrid() override { log_.push_back("height grid"); }
    void BuildLatheProfile(bool fill) override { log_.push_back(fill ? "lathe profile filled" : "lathe profile"); }
    void MakeRoundBilletGrid() override { log_.push_back("round billet"); }

private:
    CallLog& log_;
};

class LoggingDirectiveNeighbours final : public DirectiveNeighbours {
public:
    explicit LoggingDirectiveNeighbours(CallLog& log) : log_(log) {}
    bool ToolPath = false;
    // Position changes are stored here and not logged, so a test reads the final position from
    // this field. The start value lies just below the maximum of 100 reported by the next method.
    int SpeedPosition = 95;
    int GraphicsSpeedMaximum() const override { return 100; }
    void SetGraphicsSpeedPosition(int position) override { SpeedPosition = position; }
    void RefreshBilletShading() override { log_.push_back("shading"); }
    void ReadBlkForm(const std::string& line) override { log_.push_back("blk form " + line); }
    bool ToolPathChecked() const override { return ToolPath; }
    void NewBillet1Click() override { log_.push_back("new billet"); }

private:
    CallLog& log_;
};

// The whole program around the set-ups, on a scratch installation that is
// also the students' folder unless a test moves the students elsewhere.
struct MachineKindFixture {
    // The order of the members matters, because C++ initialises them from top to bottom.
    // InstallFolder asks Dir for its path, the neighbours bind to Log, and each context is built
    // from members declared above it. Moving a context above one of its parts would hand it an
    // object that is not constructed yet.
    testing::TempFolder Dir;
    std::string InstallFolder = Dir.File("install");
    CallLog Log;

    MachineTypeState Machine;
    ConfigurationState Config;
    ControlSelection Control;
    NumberStyle Numbers;
    MessageTable Messages;
    RecordingMessenger Shown;
    LoggingMachineNeighbours Neighbours{Log};
    MachineTypeContext Context{Machine, Config, Control, InstallFolder, Numbers, Messages, Shown, Neighbours};

    CoordinateState Coordinates;
    ToolingState Tools;
    ScaleViews Views;
    LoggingToolingNeighbours Around{Log};
    platform::ScriptedResponder Boxes;
    ToolingContext Tooling{Context, Coordinates, Tools, Views, Around, Boxes};
    ToolPages Pages{Tooling};

    BilletGeometry Billet;
    LoggingBilletViews BilletOut{Log};
    BilletContext BilletCtx{Tooling, Billet, BilletOut};

    MachineKindViews KindViews;
    PlainEditorLines Editor;
    LoggingSettingsNeighbours Settings{Log};
    // Kind watches the same KindViews that KindCtx receives, which is what lets AtExtraScale show
    // how far the record had been filled in at that moment.
    LoggingKindNeighbours Kind{Log, KindViews};
    MachineKindContext KindCtx{Pages, Billet, KindViews, Editor, Settings, Kind};

    DirectiveState Directive;
    LoggingDirectiveNeighbours DirectiveOut{Log};
    DirectiveContext DirectiveCtx{Pages, Directive, DirectiveOut};

    // Googletest's fatal assertions return from the function and cannot be used in a constructor,
    // so the copy is checked with EXPECT. If a copy fails, the failure is reported and the test
    // body still runs on an incomplete installation.
    MachineKindFixture() {
        for (const char* top : {"Metric", "Inches", "SyntaxChecker", "Milling Tools", "Milling Chucks",
                                "Turning Tools", "Turning Chucks", "Punch and Nibble", "Punch and Nibble Heads"})
            EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, top, InstallFolder));
        Config.CncDir = InstallFolder;
        ApplyEdition(Machine.Folder);
        CaptionStore captions;
        // The messages folder is not among the copied ones, so the list is read straight from the
        // source data.
        Messages.LoadMessageList(std::string(TRUNOVO_DATA) + "/messages/Heiden.msg");
        Messages.BuildMessageTable(false, captions);
    }

    // Checks the control and points the tool folders at its kind, as the
    // Control Type menu does before it runs a set-up; the control's
    // remembered machine type is the given one.
    void ChooseControl(ControlType type, const std::string& machine) {
        Control.Checked = type;
        // KindOfControl gives an optional, and an empty one equals neither kind, so both flags
        // below are then false. ChooseAndSetUp dereferences the same result and therefore needs a
        // control that has a kind.
        const auto kind = KindOfControl(type);
        Machine.Values.ToolFolders =
            ToolFoldersOfKind(kind == MachineKind::Turning, kind == MachineKind::PunchAndNibble);
        Config.MachineFileName = machine;
        // This call is given only Config and Control, so the checked control and the file name
        // must both be set before it. Otherwise the name would be remembered for the control that
        // was checked earlier.
        StoreMachineFileName(Config, Control);
    }
    bool ChooseAndSetUp(ControlType type, const std::string& machine) {
        ChooseControl(type, machine);
        return SetupMachineKind(KindCtx, *KindOfControl(type));
    }

    // The position of a log entry, or the log's size when it is missing.
    std::size_t Find(const std::string& entry, std::size_t from = 0) const {
        // The start is clamped to the log's size so that the iterator stays in range. With the log
        // {"a", "b", "a"}, Find("a", 1) gives 2 and Find("c") gives 3. Because a missing entry
        // sorts after every present one, a test that an entry comes later should also check that
        // it is there.
        const auto at = std::find(Log.begin() + static_cast<std::ptrdiff_t>(std::min(from, Log.size())), Log.end(),
                                  entry);
        return static_cast<std::size_t>(at - Log.begin());
    }
    std::size_t Count(const std::string& prefix) const {
        // rfind with position 0 can match only at the start, so this is a prefix test:
        // Count("tool") takes in both "tool label 1" and "tool profile".
        return static_cast<std::size_t>(std::count_if(
            Log.begin(), Log.end(), [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    std::vector<std::string> AllShown() const {
        // Texts from the messenger come first and those from the message boxes follow, so the
        // result does not tell which of two texts from different sources was shown first.
        std::vector<std::string> all = Shown.Texts;
        for (const std::string& text : Boxes.Texts()) all.push_back(text);
        return all;
    }
};

}  // namespace trunovo::shared
