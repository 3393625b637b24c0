#pragma once
// A suite of whole-program tests of the Fanuc panels: one program, started
// on a copy of the installation with the four Fanuc controls' folders,
// made before the suite's first test and ended after its last, and the
// steps the tests take on it (a main-window menu item, a panel's window
// and model, a panel key clicked as the operator clicks it).
#include <gtest/gtest.h>

#include <QAction>
#include <QToolButton>

#include <memory>
#include <string>

#include "app/ui/main_window.h"
#include "app/ui/setup/control_menu_parts.h"
#include "app/ui/trunovo_program.h"
#include "panels/fanuc/model/panel_window_model.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

struct FanucSuiteProgram {
    FanucSuiteProgram() {
        copied = testing::CopyInstallation(TRUNOVO_DATA, Dir.Path());
        for (const char* folder : {"Fanuc0M", "Fanuc0T", "Fanuc21iM", "Fanuc21iT"})
            copied = copied && testing::CopyFolderTree(TRUNOVO_DATA, folder, Dir.Path());
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        started = copied && Program->Start();
    }
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
    bool copied = false;
    bool started = false;
};

// Each suite derives with itself as Suite, which gives it a program of its
// own.
template <class Suite>
class FanucPanelSuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shared_ = new FanucSuiteProgram; }
    static void TearDownTestSuite() {
        delete shared_;
        shared_ = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(shared_->started);
        Boxes().Clear();
    }

    TrunovoProgram& Program() { return *shared_->Program; }
    platform::ScriptedResponder& Boxes() { return shared_->Boxes; }
    QAction* Item(const char* name) { return Program().Window().MenuItem(QString::fromLatin1(name)); }
    fanuc::FanucPanelWindow& Window(fanuc::Panel panel) {
        return Program().ControlMenus().FanucPanels().Window(panel);
    }
    fanuc::PanelWindowModel& Model(fanuc::Panel panel) { return Window(panel).Model(); }
    // A key of the panel clicked; it must be there and enabled.
    void Press(fanuc::Panel panel, const std::string& key) {
        QToolButton* button = Window(panel).Key(key);
        ASSERT_NE(button, nullptr) << key;
        ASSERT_TRUE(button->isEnabled()) << key;
        button->click();
    }

    inline static FanucSuiteProgram* shared_ = nullptr;
};

}  // namespace trunovo::app
