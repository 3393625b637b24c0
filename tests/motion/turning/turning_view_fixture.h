#pragma once
// The turning view over its own records: a bar 100 mm long and 40 mm
// across at 2 pixels a millimetre (200 profile columns, 80 pixels across),
// its outline at (40, 60) of a 300 x 200 main picture, the face at the
// outline's right end (Auto Tool Offsets and End of Bar), cut from the
// front. The tool is a single cutting point unless a test takes a shipped
// design; the run's timers and the chips' random numbers are recorded.
#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <deque>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/machine_displays.h"
#include "motion/billet/cut_state.h"
#include "motion/display/display_state.h"
#include "motion/display/graphics_state.h"
#include "motion/display/readouts.h"
#include "motion/pictures/picture_blocks.h"
#include "motion/queue/motion_host.h"
#include "motion/shading/billet_shading.h"
#include "motion/shading/shading_store.h"
#include "motion/tools/tool_profile.h"
#include "motion/tools/tool_setup.h"
#include "motion/turning/lathe_profile.h"
#include "motion/turning/turning_view.h"
#include "platform/random_source.h"
#include "platform/text_file.h"
#include "platform/timer.h"
#include "shared/machine/control_type.h"
#include "shared/machine/machine_type_context.h"
#include "shared/messages/message_table.h"
#include "shared/messages/messenger.h"
#include "shared/run/run_timer_control.h"
#include "shared/settings/configuration.h"
#include "shared/text/number_parse.h"
#include "shared/text/number_text.h"
#include "shared/tooling/tool_design.h"
#include "shared/tooling/tooling_state.h"

namespace trunovo::motion::testing {

struct RecordingRunTimers final : shared::RunTimerControl {
    void StopRunTimers() override { ++Stops; }
    void StartRunTimers() override { ++Starts; }
    int Starts = 0, Stops = 0;
};

// Random numbers from a list, then 0; every n asked for is kept.
struct ScriptedRandom final : platform::RandomSource {
    int Random(int n) override {
        Asked.push_back(n);
        if (Values.empty()) return 0;
        const int v = Values.front();
        Values.pop_front();
        return v;
    }
    std::deque<int> Values;
    std::vector<int> Asked;
};

struct TurningViewFixture {
    static constexpr float kScale = 2.0f;
    static constexpr int kColumns = 200;
    static constexpr int kAcross = 80;  // the bar's diameter in pixels
    static constexpr int kLeft = 40, kTop = 60;

    TurningViewFixture() {
        config.TurningMode = 1;
        control.Checked = shared::ControlType::FanucTurn1;
        shared::MachineSettings& s = machine.Settings;
        s.EditBilletLength = "100";
        s.EditBilletWidth = "40";
        s.AutoToolOffsets = true;
        s.EndOfBar = true;
        s.BackCutting = false;
        graphics.GraphicsScale = kScale;
        graphics.PlanBilletWidth = kColumns;
        graphics.PlanBilletHeight = kAcross;
        BuildLatheProfile(lathe, graphics, true);
        display.Image4.SetSize(300, 200);
        display.BilletRect = {kLeft, kTop, kColumns, kAcross};
        display.PlanView = true;
        host.Switches().View3d = false;
        run.Running = false;
        UsePointTool(true);
    }

    // A tool that cuts at its reference point only.
    void UsePointTool(bool external) {
        tool.Profile = {};
        tool.Profile.Turning = true;
        tool.Profile.ExternalTool = external;
        tool.Profile.TurnPoints = {{0, 0}};
        tooling.ExternalTurningTool = external;
    }

    // A shipped turning tool: its outline at this scale, its holder the
    // design's length across by its width up, its picture when one ships.
    void UseShippedTool(const std::string& name, bool external) {
        const std::string folder = std::string(TRUNOVO_DATA) + "/Turning Tools/";
        const auto lines = platform::ReadTextLines(folder + name + ".dsg");
        ASSERT_TRUE(lines.has_value()) << name;
        ToolProfileInputs inputs;
        inputs.TurningMode = true;
        inputs.GraphicsScale = kScale;
        inputs.ExternalTool = external;
        tool.Profile = {};
        BuildToolProfile(tool.Profile, *lines, inputs);
        tooling.ExternalTurningTool = external;
        // Read as the tool pictures read them: the numbers stand right-aligned.
        const double length = shared::DesignNumber(*lines, shared::kDesignLengthLine).value_or(0.0f);
        const double width = shared::DesignNumber(*lines, shared::kDesignWidthLine).value_or(0.0f);
        tooling.Main.TurnToolHolder.Width = shared::RoundHalfEven(length * kScale);
        tooling.Main.TurnToolHolder.Height = shared::RoundHalfEven(width * kScale);
        tooling.Main.TurnToolHolderPicture.Image = QImage(QString::fromStdString(folder + name + ".bmp"));
    }

    // The shipped steel, shaded for this bar as a new billet shades it.
    void ShadeSteel() {
        ShadingSizes sizes;
        sizes.TurnBilletLength = kColumns;
        sizes.TurnBilletHeight = kAcross;
        shading.MaterialPicturePath = std::string(TRUNOVO_DATA) + "/Material/Turning/Steel.bmp";
        FormCreate(shadingContext);
        FitShadingPanelsToBillet(shadingContext, sizes);
        RefreshBilletShading(shadingContext);
    }

    // Shading pictures whose every pixel says where it came from: red 1
    // for Gradient2, 2 for Gradient3, 3 for the material picture; green
    // its column, blue its row. Sized as a new billet sizes them.
    static QImage Tagged(int tag, int width, int height) {
        QImage picture(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) picture.setPixel(x, y, qRgb(tag, x, y));
        return picture;
    }
    void TagShading() {
        shading.Gradient2Panel.Picture = Tagged(1, kAcross / 2 + 2, kAcross + 2);
        shading.Gradient3Panel.Picture = Tagged(2, kAcross / 2 + 2, kAcross + 2);
        shading.ScrollPlanImage.Picture = Tagged(3, kColumns + 2, kAcross + 2);
    }

    interpreter::HostSwitches& Switches() { return host.Switches(); }
    shared::MachineSettings& Settings() { return machine.Settings; }
    // A tool position in machine units (X a radius).
    void At(float x, float z) { view.ShowNewMoveTurn({x, 0, z}); }
    // Outer radii of the profile, to see what a move cut.
    std::vector<std::int32_t> Outers() const {
        std::vector<std::int32_t> all;
        for (const LatheRecord& r : lathe.Records) all.push_back(r.Outer);
        return all;
    }
    QRgb Image4At(int x, int y) const { return display.Image4.Image().pixel(x, y) & 0xFFFFFFu; }

    shared::NumberStyle numbers;
    interpreter::InterpreterState state;
    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    interpreter::SpindleCoolantDisplay spindle;

    GraphicsState graphics;
    LatheProfile lathe;
    CutState cut;
    ToolShape tool;
    DisplayState display;
    RecordMotionHost run;
    shared::ToolingState tooling;
    QImage turnImage = NewRgb32Picture(300, 200, platform::kWhite);
    float obliqueShift = 1.0f;

    ShadingStore shading;
    bool roundPunch = false;
    platform::LcgRandom shadingRandom{4711};
    shared::MessageTable messages;
    shared::RecordingMessenger shown;
    ShadingContext shadingContext{shading, config, control, roundPunch, shadingRandom, messages, shown};

    ReadoutState readoutState;
    ReadoutValues values;
    RecordingReadoutSink mainPanel;
    ReadoutSinks sinks{nullptr, nullptr, nullptr, nullptr, nullptr, &mainPanel, nullptr};
    Readouts readouts{{readoutState, state, host, numbers, values, sinks, &spindle, nullptr}};

    platform::Timer partOffTimer{"PartOffTimer", 100, platform::TimerMode::Manual};
    RecordingRunTimers runTimers;
    ScriptedRandom chips;
    TurningView view{{display, graphics, lathe, cut, tool, shading, turnImage, tooling, state, host, run, readouts,
                      obliqueShift, partOffTimer, runTimers, chips}};
};

}  // namespace trunovo::motion::testing
