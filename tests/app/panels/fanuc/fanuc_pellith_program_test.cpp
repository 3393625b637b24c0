// The external Pellith keypad driving the Fanuc 0M panel in the whole
// program: COM 2 of the ".dnc" settings is a pseudo-terminal whose other
// end plays the keypad, one byte a key event. With the panel's Pellith
// Link on the window is in its compact layout; EDIT, AUTO and CYCLE START
// from the keypad run the panel's program, and CTRL F1 switches the link
// off again.
#include <gtest/gtest.h>

#include <QAction>

#include <cstdlib>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/link/program_dnc_link.h"
#include "app/ui/main_window.h"
#include "app/ui/panels/main_panels.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/setup/control_menu_parts.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "support/copy_tree.h"
#include "support/pty_peer.h"

namespace trunovo::app {

using services::kModeAuto;
namespace {

using fanuc::Panel;

struct PtyKeypadProgram : StartedProgramTest {
    void SetUp() override {
        ASSERT_TRUE(peer.Ok());
        ::setenv("TRUNOVO_COM2", peer.SlavePath().c_str(), 1);
        StartedProgramTest::SetUp();
    }
    void TearDown() override { ::unsetenv("TRUNOVO_COM2"); }

    fanuc::FanucPanelWindow& Window() { return Program->ControlMenus().FanucPanels().Window(Panel::Fanuc0M); }
    link::KeypadState& Keypad() { return Program->DncLink().Link().Keypad(); }
    // The keypad timer's ticks until the panel has taken the key event.
    void Dispatch() {
        for (int tick = 0; tick < 3; ++tick) Program->DncLink().PellithTimer().Tick();
    }
    // A key pressed and released on the keypad.
    void Tap(int code) {
        peer.Send(std::string(1, static_cast<char>(code)));
        ASSERT_TRUE(testing::WaitUntil([&] { return Keypad().PendingKeyCode == code && !Keypad().KeyReleased; }));
        Dispatch();
        peer.Send(std::string(1, static_cast<char>(0x80)));
        ASSERT_TRUE(testing::WaitUntil([&] { return Keypad().KeyReleased; }));
        Dispatch();
        EXPECT_EQ(Keypad().PendingKeyCode, 0) << code;
        EXPECT_FALSE(Keypad().KeyReleased) << code;
    }

    testing::PtyPeer peer;
};

TEST_F(PtyKeypadProgram, EditAutoCycleStartFromTheKeypadRunTheZeroMsProgram) {
    Choose("FanucMill1");
    if (!Program->Window().MenuItem(QStringLiteral("ShowMdiPanel1"))->isChecked()) Trigger("ShowMdiPanel1");
    ASSERT_TRUE(Window().isVisible());
    Program->ControlMenus().FanucPanels().SetProgramList(Panel::Fanuc0M,
                                                         {"O0001 ;", "G00 X10. Y12. Z5. ;", "M30 ;"});
    Boxes.Clear();

    QAction* item = Window().MenuItem("PellithLink");
    item->trigger();
    ASSERT_TRUE(Program->DncLink().Link().Rs232Pellith().IsOpen()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_TRUE(item->isChecked());
    EXPECT_TRUE(Program->DncLink().PellithTimer().Enabled());
    // The compact layout: the screen and the strip of six buttons only.
    const fanuc::PanelWindowState& s = Window().Model().State();
    EXPECT_EQ(s.Layout, fanuc::PanelLayout::Compact);
    EXPECT_EQ(Window().centralWidget()->width(), s.ScreenWidth);
    EXPECT_LT(Window().centralWidget()->width(), s.FullLayoutSize.Width);

    peer.Listen();
    for (const int code : {22, 14, 8}) Tap(code);
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_EQ(Program->App().MachineMode, kModeAuto);
    EXPECT_TRUE(Program->App().ProgramRunning);
    EXPECT_TRUE(Program->Simulation().MachineTimer().Enabled());
    // The run took the panel's program through its OUTPUT/START.
    const std::vector<std::string> editor = Program->Window().Panels()->MainEditor()->Lines();
    ASSERT_FALSE(editor.empty());
    EXPECT_NE(editor[0].find("O0001"), std::string::npos) << ::testing::PrintToString(editor);
    // Still compact while the link is on.
    EXPECT_EQ(s.Layout, fanuc::PanelLayout::Compact);

    // CTRL F1: the link off, the port closed and the whole panel back.
    Tap(79);
    EXPECT_FALSE(item->isChecked());
    EXPECT_FALSE(Program->DncLink().Link().KeypadLinkOn());
    EXPECT_FALSE(Program->DncLink().PellithTimer().Enabled());
    EXPECT_FALSE(Program->DncLink().Link().Rs232Pellith().IsOpen());
    EXPECT_EQ(s.Layout, fanuc::PanelLayout::Full);
    EXPECT_EQ(Window().centralWidget()->width(), s.FullLayoutSize.Width);
}

}  // namespace
}  // namespace trunovo::app
