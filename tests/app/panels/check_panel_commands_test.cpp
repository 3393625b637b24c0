// The check panel's Check of a long program: it goes on in slices between
// the window's events, each slice bounded by lines and by time, and ends
// with the result a check in one go gives.
#include "app/panels/check_panel_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/editor/edit_key.h"
#include "app/editor/editor_navigation.h"
#include "shared/text/editor_lines.h"
#include "shared/text/syntax_checker.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::AppState;
using services::NBlockNumbers;
namespace {

constexpr const char* kSliceRules =
    "[GCODE]=G01\r\n[GROUPNO]=1\r\n"
    "[PREFIX]=X\r\nNUMTYPE=REAL\r\nMIN=-999\r\nMAX=999\r\n[ENDPREFIX]\r\n"
    "[ENDGCODE]\r\n";

struct UpEditKey final : EditKey {
    bool EditDown() const override { return down; }
    void PressEdit() override { down = true; }
    bool down = false;
};

// A clock that moves on a millisecond each time it is read: a slice's time
// is spent after a known number of lines.
class TickingClock final : public platform::Clock {
public:
    std::int64_t MonotonicMs() const override { return ++ms_; }
    platform::TimeOfDay Now() const override { return {}; }
    void Wait(int) override {}
    void WaitFor(int, const std::function<bool()>&) override {}

private:
    mutable std::int64_t ms_ = 0;
};

class SlicedCheck : public ::testing::Test {
protected:
    void SetUp() override {
        shared::CaptionStore captions;
        ASSERT_TRUE(messages.LoadMessageList(TRUNOVO_DATA "/messages/Heiden.msg"));
        messages.BuildMessageTable(false, captions);
        dir.WriteBytes("SyntaxChecker/Milling/Slices.cfg", kSliceRules);
        const std::string folder = shared::SyntaxCheckerFolder(dir.Path(), config, control);
        shared::FillSyntaxCheckerList(machine.Syntax, folder);
        shared::LoadSyntaxCheckerConfig("Slices", machine.Syntax, folder);
        ASSERT_EQ(machine.Syntax.GcodeCfgCount(), 1);
    }
    CheckPanelParts Parts(const platform::Clock* clock = nullptr) {
        return {state,   app,  currentLine, numbers,   machine, install, config,
                control, editor, caret,     edit,      messenger, messages, '.',
                clock ? clock : &stillClock, platform::TimerMode::Manual};
    }
    // The program of `count` good lines with X2000 (over the rule's 999)
    // on the faulty lines.
    void Program(int count, const std::vector<int>& faulty) {
        std::vector<std::string> lines(static_cast<std::size_t>(count), "G01 X10");
        for (int line : faulty) lines[static_cast<std::size_t>(line)] = "G01 X2000";
        editor.SetLines(lines);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        caret.SetText(text);
    }
    // The check in one go: the faulty line and the box's text.
    std::pair<std::optional<int>, std::string> OneGo() {
        SyntaxChecker checker(machine.Syntax, machine.Tools, control, messages, messenger, {});
        const std::optional<int> faulty = checker.CheckLines(editor.Lines());
        return {faulty, faulty ? checker.SyntaxErrorText : std::string(kNoErrorsFound)};
    }
    std::string Progress(int checked, int of) const {
        return messages.Text(780) + "  " + std::to_string(checked) + " / " + std::to_string(of);
    }

    testing::TempFolder dir;
    CheckPanelState state;
    AppState app;
    int currentLine = 7;
    NBlockNumbers numbers;
    shared::MachineTypeState machine;
    std::string install;
    shared::ConfigurationState config;
    shared::ControlSelection control;
    shared::PlainEditorLines editor;
    PlainEditorCaret caret;
    UpEditKey edit;
    shared::RecordingMessenger messenger;
    shared::MessageTable messages;
    platform::ManualClock stillClock;
};

TEST_F(SlicedCheck, ALongProgramIsCheckedInSlicesToTheResultOfACheckInOneGo) {
    constexpr int kSlice = CheckPanelCommands::kCheckSliceLines;
    struct Case {
        int lines;
        std::vector<int> faulty;
        int ticks;  // slices after the click's own
    };
    // A 10 000 line program: slices of 4 000 lines end after lines 4 000 and
    // 8 000, the third slice reaches the end (2 ticks). A fault at line 9 000
    // is found in the third slice too; one at 4 100 in the second (1 tick),
    // the later one never reached; one at line 10 in the click's own slice.
    const Case cases[] = {
        {10000, {}, 2}, {10000, {9000}, 2}, {10000, {4100, 9000}, 1}, {10000, {10}, 0}, {kSlice, {}, 0}, {0, {}, 0},
    };
    static_assert(kSlice == 4000, "the ticks above count slices of 4 000 lines");
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.lines << " lines, " << c.faulty.size() << " faulty");
        Program(c.lines, c.faulty);
        const auto [faulty, text] = OneGo();
        CheckPanelCommands commands(Parts());
        state.SyntaxEdit = "earlier result";
        currentLine = 7;
        commands.CheckButtonClick();
        int ticks = 0;
        if (c.ticks > 0) {
            EXPECT_TRUE(state.Checking);
            EXPECT_TRUE(commands.CheckTimer.Enabled());
            EXPECT_EQ(state.SyntaxEdit, Progress(kSlice, c.lines));
            EXPECT_EQ(currentLine, 7);
        }
        while (commands.CheckTimer.Enabled() && ticks < 100) {
            commands.CheckTimer.Tick();
            ++ticks;
            if (state.Checking) {
                EXPECT_EQ(state.SyntaxEdit, Progress(kSlice * (ticks + 1), c.lines));
            }
        }
        EXPECT_EQ(ticks, c.ticks);
        EXPECT_FALSE(state.Checking);
        EXPECT_EQ(state.SyntaxEdit, text);
        if (faulty) {
            EXPECT_EQ(faulty, c.faulty.front());
            EXPECT_EQ(currentLine, 0);
            EXPECT_EQ(caret.SelectedText(), "G01 X2000");
            EXPECT_EQ(caret.CaretPosition(), static_cast<std::size_t>(*faulty) * 8);  // "G01 X10\n" a line
        }
    }
}

TEST_F(SlicedCheck, ASliceEndsOnceItsTimeIsSpent) {
    // The clock moves 1 ms a reading: the slice's start reads it once, each
    // line before it is checked once more, so the 40 ms are spent when line
    // 39 is about to be checked: 39 lines a slice.
    TickingClock clock;
    Program(100, {});
    CheckPanelCommands commands(Parts(&clock));
    commands.CheckButtonClick();
    EXPECT_EQ(state.SyntaxEdit, Progress(39, 100));
    commands.CheckTimer.Tick();
    EXPECT_EQ(state.SyntaxEdit, Progress(78, 100));
    commands.CheckTimer.Tick();
    EXPECT_FALSE(state.Checking);
    EXPECT_EQ(state.SyntaxEdit, kNoErrorsFound);
}

TEST_F(SlicedCheck, ACheckIsGivenUpWhenItsProgramChangesLengthStartsToRunOrThePanelCloses) {
    const std::vector<std::function<void(CheckPanelCommands&)>> interruptions = {
        [this](CheckPanelCommands&) { editor.SetLines({"G01 X2000"}); },
        [this](CheckPanelCommands&) { app.ProgramRunning = true; },
        [](CheckPanelCommands& commands) { commands.SynTaxExitClick(); },
    };
    for (std::size_t k = 0; k < interruptions.size(); ++k) {
        SCOPED_TRACE(k);
        app.ProgramRunning = false;
        Program(10000, {9000});
        CheckPanelCommands commands(Parts());
        commands.CheckButtonClick();
        ASSERT_TRUE(state.Checking);
        interruptions[k](commands);
        commands.CheckTimer.Tick();
        EXPECT_FALSE(state.Checking);
        EXPECT_FALSE(commands.CheckTimer.Enabled());
        EXPECT_EQ(state.SyntaxEdit, "");
        EXPECT_EQ(caret.SelectionLength(), 0u);
        EXPECT_EQ(currentLine, 7);
    }
}

}  // namespace
}  // namespace trunovo::app
