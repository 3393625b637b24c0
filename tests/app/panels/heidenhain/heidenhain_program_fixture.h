#pragma once
// The whole program on a scratch installation with its example programs, a
// Heidenhain control chosen and no panel shown: the conversational and the
// ISO programs' tests run their programs from the main window through it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QString>
#include <memory>
#include <string>

#include "app/editor/program_widgets.h"
#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/heidenhain_panel_parts.h"
#include "app/ui/trunovo_program.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::testing {}

namespace trunovo::app::testing {

using services::FileDialogChoice;

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

// The panel's keys by control name, blank-separated, clicked in turn.
inline void PressPanelKeys(heidenhain::CrtForm& form, const std::string& keys) {
    std::size_t at = 0;
    while (at < keys.size()) {
        std::size_t end = keys.find(' ', at);
        if (end == std::string::npos) end = keys.size();
        const std::string name = keys.substr(at, end - at);
        at = end + 1;
        QAbstractButton* key = form.Key(name);
        ASSERT_NE(key, nullptr) << name;
        key->click();
    }
}

class HeidenhainProgramFixture : public ::testing::Test {
protected:
    // The Control Type menu's item of the control ("HeidenHain155").
    explicit HeidenhainProgramFixture(const char* controlItem) : controlItem_(controlItem) {}

    void SetUp() override {
        ASSERT_TRUE(trunovo::testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, "CncFiles", Dir.Path()));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Program->Window().MenuItem(QString::fromLatin1(controlItem_))->trigger();
        Boxes.Clear();
    }

    // AUTO and Cycle Start, then the machine's ticks until the run stops.
    void RunToEnd() {
        Click(*Program, "AutoButton");
        Click(*Program, "go");
        ASSERT_TRUE(Program->App().ProgramRunning);
        platform::Timer& timer = Program->Simulation().MachineTimer();
        for (int tick = 0; tick < 400000 && timer.Tick();) ++tick;
        EXPECT_FALSE(Program->App().ProgramRunning);
    }

    // File > Load Cnc Program with the dialog answering the installation's
    // file; the number of times the dialog was asked.
    std::size_t LoadThroughFileMenu(const std::string& relative) {
        ScriptedFileDialogs dialogs;
        dialogs.Answers.push_back(FileDialogChoice{Dir.File(relative), 1});
        Program->Files().UseDialogs(&dialogs, nullptr);
        Program->Window().MenuItem(QStringLiteral("LoadCncProgram1"))->trigger();
        Program->Files().UseDialogs(nullptr, nullptr);
        return dialogs.Requests.size();
    }

    // The tool stands at the programmed point (relative to the work datum).
    void ExpectToolAt(float x, float y, float z) {
        const interpreter::InterpreterState& s = Program->Interpreter();
        EXPECT_NEAR(s.ToolPosition.X, s.WorkDatum.X + x, 1e-3);
        EXPECT_NEAR(s.ToolPosition.Y, s.WorkDatum.Y + y, 1e-3);
        EXPECT_NEAR(s.ToolPosition.Z, s.WorkDatum.Z + z, 1e-3);
    }

    trunovo::testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;

private:
    const char* controlItem_;
};

// The same program with a conversational Heidenhain panel shown over its
// control's memory, its keys clicked by name as a student clicks them.
class HeidenhainPanelFixture : public HeidenhainProgramFixture {
protected:
    // The Control Type menu's item and the control's folder ("Heid155").
    HeidenhainPanelFixture(const char* controlItem, const char* folder)
        : HeidenhainProgramFixture("FanucMill1"), panelItem_(controlItem), folder_(folder) {}

    void SetUp() override {
        HeidenhainProgramFixture::SetUp();
        ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, folder_, Dir.Path()));
        Item("ShowMdiPanel1")->trigger();
        Item(panelItem_)->trigger();
        ASSERT_TRUE(Form().isVisible());
    }
    QAction* Item(const char* name) { return Program->Window().MenuItem(QString::fromLatin1(name)); }
    heidenhain::CrtForm& Form() { return Program->HeidenhainParts().Window(); }
    heidenhain::ProgramGrid& Grid() { return Program->HeidenhainParts().Grid(); }
    void Press(const std::string& keys) { PressPanelKeys(Form(), keys); }
    // A file of the control's folder, where the panel keeps its programs.
    std::string ControlFile(const std::string& name) {
        const std::string relative = "\\" + std::string(folder_) + "\\" + name;
        return platform::RealPath(platform::JoinPath(Program->Config().CncDir, relative));
    }

private:
    const char* panelItem_;
    const char* folder_;
};

class Heidenhain155PanelFixture : public HeidenhainPanelFixture {
protected:
    Heidenhain155PanelFixture() : HeidenhainPanelFixture("HeidenHain155", "Heid155") {}
};

// The panel shown, then Heidenhain ISO chosen: its memory program is the
// panel's list.
class HeidenhainIsoPanelProgram : public HeidenhainProgramFixture {
protected:
    HeidenhainIsoPanelProgram() : HeidenhainProgramFixture("FanucMill1") {}

    void SetUp() override {
        HeidenhainProgramFixture::SetUp();
        ASSERT_TRUE(trunovo::testing::CopyFolderTree(TRUNOVO_DATA, "HeidIs0", Dir.Path()));
        Program->Window().MenuItem(QStringLiteral("ShowMdiPanel1"))->trigger();
        Program->Window().MenuItem(QStringLiteral("HeidenHainISO1"))->trigger();
        Boxes.Clear();
    }
    heidenhain::CrtForm& Form() { return Program->HeidenhainParts().Window(); }
    heidenhain::ProgramGrid& Grid() { return Program->HeidenhainParts().Grid(); }
    void Press(const std::string& keys) { PressPanelKeys(Form(), keys); }
    std::string DisplayLine(int n) { return Form().Line("ISOLine_" + std::to_string(n))->text().toStdString(); }
    // The text of the highlighted display line; empty when none is.
    std::string Highlighted() {
        for (const heidenhain::IsoDisplayLineState& line : Program->HeidenhainParts().Grid().State().IsoScreen.Lines)
            if (line.Highlighted && !line.Text.empty()) return line.Text;
        return {};
    }
};

}  // namespace trunovo::app::testing
