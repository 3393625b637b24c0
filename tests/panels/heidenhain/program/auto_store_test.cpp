// Auto Store on a manual timer in a temporary students' folder: what one
// turn writes (the ISO list as <n>.ISO and Memory.Clt, the settings of both
// names) and the turns that write nothing; the timer runs only while the
// item is checked and the ISO panel is on screen.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "panels/heidenhain/grid_fixture.h"
#include "panels/heidenhain/program/auto_store.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "support/temp_folder.h"

namespace trunovo::heidenhain::testing {
namespace {

using shared::ControlType;
using Lines = std::vector<std::string>;

class AutoStoreTurns : public GridFixture {
protected:
    AutoStoreTurns() {
        Around.Control = ControlType::HeidenHainISO1;
        Around.Folder = "\\Heidis0\\";
        Around.CncDir = Settings.Path();
        Config.CncDir = Settings.Path();
        Config.AutoStore = true;
        Students.WriteBytes("Heidis0/.keep", "");
    }
    // The files of the control folder under the students' folder.
    std::set<std::string> Written() const {
        std::set<std::string> names;
        for (const QString& name : QDir(QString::fromStdString(Students.File("Heidis0"))).entryList(QDir::Files))
            names.insert(name.toStdString());
        return names;
    }
    std::string SettingsCall(const char* base) const {
        return "SaveMachineSettings " + Settings.Path() + "/Heidis0/" + base;
    }

    ::trunovo::testing::TempFolder Students, Settings;
    shared::ConfigurationState Config;
    std::string DataFolder = Students.Path();
    bool Running = false;
    AutoStore Store{{Config, Panel, Grid, Around, DataFolder, [this] { return Running; },
                     platform::TimerMode::Manual}};
};

TEST_F(AutoStoreTurns, ATurnWritesTheListUnderItsNumberAndAsTheMemory) {
    const Lines list = {"%123 G71 *", "N10 G00 X+10 *", "N99999 %123 G71 *"};
    Grid.State().IsoList = list;
    Store.ApplyTimer();
    ASSERT_TRUE(Store.Timer().Enabled());
    ASSERT_TRUE(Store.Timer().Tick());
    EXPECT_EQ(Written(), (std::set<std::string>{"123.ISO", "Memory.Clt"}));
    EXPECT_EQ(platform::ReadTextLines(Students.File("Heidis0/123.ISO")), list);
    EXPECT_EQ(platform::ReadTextLines(Students.File("Heidis0/Memory.Clt")), list);
    // The settings go to the folder the settings form names at this turn.
    EXPECT_EQ(Around.Calls, (Lines{SettingsCall("123"), SettingsCall("Memory")}));
    EXPECT_EQ(ProgramNumber, "123");

    // A file of that number in another spelling is written over, not
    // doubled.
    QFile::rename(QString::fromStdString(Students.File("Heidis0/123.ISO")),
                  QString::fromStdString(Students.File("Heidis0/123.iso")));
    Grid.State().IsoList.push_back("N20 X+20 *");
    ASSERT_TRUE(Store.Timer().Tick());
    EXPECT_EQ(Written(), (std::set<std::string>{"123.iso", "Memory.Clt"}));
    EXPECT_EQ(platform::ReadTextLines(Students.File("Heidis0/123.iso"))->size(), 4u);
}

TEST_F(AutoStoreTurns, TurnsThatWriteNothing) {
    struct Case {
        const char* Name;
        std::function<void()> SetUp;
    };
    const std::vector<Case> cases = {
        {"no number after %", [&] { Grid.State().IsoList = {"% G71 *", "N10 X+1 *"}; }},
        {"no % at all", [&] { Grid.State().IsoList = {"N10 G00 X+1 *"}; }},
        {"an empty list", [&] { Grid.State().IsoList.clear(); }},
        {"a dialogue open", [&] { Panel.DialogueOpen = true; }},
        {"a program running", [&] { Running = true; }},
        {"the 155 chosen", [&] { Around.Control = ControlType::HeidenHain155; }},
        {"the panel hidden", [&] { Around.Shown = false; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Grid.State().IsoList = {"%55 G71 *"};
        Panel.DialogueOpen = false;
        Running = false;
        Around.Control = ControlType::HeidenHainISO1;
        Around.Shown = true;
        Around.Calls.clear();
        c.SetUp();
        Store.Timer().SetEnabled(true);
        Store.Timer().Tick();
        EXPECT_TRUE(Written().empty());
        EXPECT_TRUE(Around.Calls.empty()) << ::testing::PrintToString(Around.Calls);
    }
}

TEST_F(AutoStoreTurns, TheTimerRunsOnlyWhileCheckedWithTheIsoPanelShown) {
    struct Case {
        const char* Name;
        ControlType Control;
        bool Shown, Checked, Runs;
    };
    const std::vector<Case> cases = {
        {"ISO, checked", ControlType::HeidenHainISO1, true, true, true},
        {"ISO, unchecked", ControlType::HeidenHainISO1, true, false, false},
        {"ISO, panel hidden", ControlType::HeidenHainISO1, false, true, false},
        {"155, checked", ControlType::HeidenHain155, true, true, false},
        {"355, checked", ControlType::HeidenHain355, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Around.Control = c.Control;
        Around.Shown = c.Shown;
        Config.AutoStore = c.Checked;
        Store.ApplyTimer();
        EXPECT_EQ(Store.Timer().Enabled(), c.Runs);
    }
    EXPECT_EQ(Store.Timer().Interval(), 5000);

    // The menu item toggles the setting and the timer with it.
    Around.Control = ControlType::HeidenHainISO1;
    Around.Shown = true;
    Config.AutoStore = false;
    Store.AutoStore1Click();
    EXPECT_TRUE(Config.AutoStore);
    EXPECT_TRUE(Store.Timer().Enabled());
    Store.AutoStore1Click();
    EXPECT_FALSE(Config.AutoStore);
    EXPECT_FALSE(Store.Timer().Enabled());

    // Another control chosen while the timer runs: its next turn ends it.
    Store.AutoStore1Click();
    Around.Control = ControlType::HeidenHain155;
    Store.Timer().Tick();
    EXPECT_FALSE(Store.Timer().Enabled());
}

TEST_F(AutoStoreTurns, AFolderThatCannotBeWrittenIsSaidOnceAndTheTimerStops) {
    Around.Folder = "\\NoSuchFolder\\";
    Grid.State().IsoList = {"%8 G71 *"};
    Store.ApplyTimer();
    ASSERT_TRUE(Store.Timer().Tick());
    const std::string path =
        platform::RealPath(platform::JoinPath(platform::JoinPath(Students.Path(), "\\NoSuchFolder\\"), "8.ISO"));
    EXPECT_EQ(Around.Calls, Lines{"Paused NOT WRITTEN  " + path});
    EXPECT_FALSE(Store.Timer().Enabled());
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
