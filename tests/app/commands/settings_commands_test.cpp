// The settings dialog's commands of the "&Billet/Tooling" menu and the
// calculator panel's "Offsets" button.
#include "app/commands/settings_commands.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace trunovo::app {
namespace {

using CallLog = std::vector<std::string>;
using shared::SettingsPage;

// The returned words are the ones the expected call logs are written in, so they must match the
// tests letter for letter; SelectTooling comes out as "Tooling". The switch has no default, and a
// value outside the listed pages falls through to "?".
std::string PageName(SettingsPage page) {
    switch (page) {
        case SettingsPage::MachineSettings: return "MachineSettings1";
        case SettingsPage::BilletSettings: return "BilletSettings1";
        case SettingsPage::ToolOffsets: return "ToolOffsets1";
        case SettingsPage::SelectTooling: return "Tooling";
        case SettingsPage::MachineControl: return "MachineControl";
        case SettingsPage::RS232Options: return "RS232Options";
    }
    return "?";
}

// Stands in for the dialog and the main window. Every action appends one line to Log, so a test
// can compare a whole sequence at once, order included. The two mode queries are not logged; tests
// set them through Turning and Parameter.
class RecordingSettingsHost final : public SettingsCommandsHost {
public:
    bool Turning = false, Parameter = false;
    CallLog Log;
    // What the dialog leaves in the work shifts while it is open.
    std::function<void()> WhileOpen;

    bool TurningMode() const override { return Turning; }
    bool ParameterMode() const override { return Parameter; }
    void ShowSettingsModal(SettingsPage page) override {
        Log.push_back("modal " + PageName(page));
        // Runs inside the modal call, as a user's typing would, so its edits are in place before
        // the command gets control back. The test for an empty function is needed because calling
        // one throws.
        if (WhileOpen) WhileOpen();
    }
    void ShowSettings(SettingsPage page) override { Log.push_back("show " + PageName(page)); }
    void CloseSettings() override { Log.push_back("close"); }
    void SetPageTabVisible(SettingsPage page, bool visible) override {
        Log.push_back((visible ? "tab " : "no tab ") + PageName(page));
    }
    void ToolLibraryListClick() override { Log.push_back("library click"); }
    void ShowSelectedToolImages() override { Log.push_back("tool images"); }
    void SetupToolProfile() override { Log.push_back("tool profile"); }
    void ShowPositionXYZ(float x, float y, float z) override {
        std::ostringstream o;
        // Default stream formatting drops trailing zeros, so 1.0f is logged as "1" and the
        // position reads "XYZ 1 2 3".
        o << "XYZ " << x << ' ' << y << ' ' << z;
        Log.push_back(o.str());
    }
    void ShowPositionXZ(float x, float z) override {
        std::ostringstream o;
        o << "XZ " << x << ' ' << z;
        Log.push_back(o.str());
    }
};

struct SettingsCommandsTest : ::testing::Test {
    shared::MachineSettings Settings;
    shared::CoordinateState Coordinates;
    shared::MessageTable Messages;
    shared::RecordingMessenger Shown;
    RecordingSettingsHost Host;
    // Must stay below the five members it is built from, since members are initialised in
    // declaration order. Tests change those members later and expect the command to see it.
    SettingsCommandsContext Context{Settings, Coordinates, Messages, Shown, Host};

    // Three different values, so a swapped or dropped axis shows up in the logged position.
    SettingsCommandsTest() { Coordinates.ToolPosition = {1, 2, 3}; }
    CallLog Run(SettingsCommand command) {
        // Only the log is emptied here. Messages and the work datum carry over from one run to the
        // next, so tests that loop reset those themselves.
        Host.Log.clear();
        SettingsCommandClick(Context, command);
        return Host.Log;
    }
};

TEST_F(SettingsCommandsTest, EachCommandOpensItsPageAndTakesWhatTheDialogChanged) {
    struct Case {
        SettingsCommand command;
        CallLog calls;
    } const cases[] = {
        {SettingsCommand::MachineSettings1, {"modal MachineSettings1", "tool images", "tool profile", "XYZ 1 2 3"}},
        {SettingsCommand::BilletSettings1, {"modal BilletSettings1", "tool images", "XYZ 1 2 3"}},
        {SettingsCommand::ToolOffsets1,
         {"show ToolOffsets1", "library click", "close", "modal ToolOffsets1", "tool images", "tool profile",
          "XYZ 1 2 3"}},
        {SettingsCommand::SelectTooling1, {"modal Tooling", "tool images", "tool profile", "XYZ 1 2 3"}},
    };
    for (const Case& k : cases) {
        // Without this reset, the shifts taken by the previous command would satisfy the checks
        // below even if this one read nothing.
        Coordinates.WorkDatum = {};
        Host.WhileOpen = [this] {
            Settings.EditXaxisShift = "10";
            // The texts also cover number forms the command has to accept: a decimal comma,
            // "-20,5" giving -20.5, and a leading blank, " 30" giving 30.
            Settings.EditYaxisShift = "-20,5";
            Settings.EditZaxisShift = " 30";
        };
        EXPECT_EQ(Run(k.command), k.calls);
        // The shifts are read once the dialog has closed.
        EXPECT_FLOAT_EQ(Coordinates.WorkDatum.X, 10.0f);
        EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Y, -20.5f);
        EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Z, 30.0f);
        Settings = {};
    }
    EXPECT_TRUE(Shown.Texts.empty());

    // A lathe shows X and Z only.
    Host.Turning = true;
    // WhileOpen is still set, so the shifts are typed again, but only the last call matters: from
    // the position 1, 2, 3 the Y value 2 is left out.
    EXPECT_EQ(Run(SettingsCommand::BilletSettings1).back(), "XZ 1 3");
}

TEST_F(SettingsCommandsTest, UnreadableShiftsAreReportedZFirst) {
    Settings.EditXaxisShift = "x?";
    Settings.EditYaxisShift = "y?";
    Settings.EditZaxisShift = "z?";
    Coordinates.WorkDatum = {5, 5, 5};
    Run(SettingsCommand::MachineSettings1);
    // Stops the test before Texts is indexed if fewer messages came.
    ASSERT_EQ(Shown.Texts.size(), 3u);
    // Each message has to quote the text that could not be read, which is how the order Z, X, Y is
    // recognised.
    EXPECT_NE(Shown.Texts[0].find("z?"), std::string::npos) << Shown.Texts[0];
    EXPECT_NE(Shown.Texts[1].find("x?"), std::string::npos) << Shown.Texts[1];
    EXPECT_NE(Shown.Texts[2].find("y?"), std::string::npos) << Shown.Texts[2];
    // An unreadable shift counts as zero; the earlier 5 is not kept.
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.X, 0.0f);
}

TEST_F(SettingsCommandsTest, TheGraphicsScreenRefusesTheDialogButNotTheOffsets) {
    Host.Parameter = true;
    for (const SettingsCommand command : {SettingsCommand::MachineSettings1, SettingsCommand::BilletSettings1,
                                          SettingsCommand::ToolOffsets1, SettingsCommand::SelectTooling1}) {
        Shown.Texts.clear();
        Coordinates.WorkDatum = {7, 8, 9};
        // An empty log means that no page was opened and that the tool pictures and the position
        // were not refreshed either.
        EXPECT_TRUE(Run(command).empty());
        EXPECT_EQ(Shown.Texts, std::vector<std::string>{Messages.Text(127)});
        EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Z, 9.0f);
    }
    // OffsetsClick is called directly and not through Run, so the log is emptied by hand.
    Host.Log.clear();
    OffsetsClick(Context);
    // Parameter is still true here. The other five tabs are hidden first, then the offsets page is
    // opened with the plain show, not the modal one, and the datum stays at 9.
    EXPECT_EQ(Host.Log, (CallLog{"no tab RS232Options", "no tab MachineSettings1", "no tab Tooling",
                                 "no tab BilletSettings1", "no tab MachineControl", "tab ToolOffsets1",
                                 "show ToolOffsets1"}));
    EXPECT_FLOAT_EQ(Coordinates.WorkDatum.Z, 9.0f);
}

}  // namespace
}  // namespace trunovo::app
