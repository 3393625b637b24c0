// The program's own dialogs as the composition root wires them.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// Builds the program on a scratch folder, without calling Start, and checks that its dialogs are
// tied to its state. A value in the cycle definition reaches its form, closing the alarm resets
// the link's flags, and changed captions retitle the windows. Each test has a program of its own,
// so nothing carries over.
TEST(DialogsWiring, CycleDefInfoShowsTheProgramsCycleDefinitionWithoutWaiting) {
    testing::TempFolder dir;
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    QAction* item = program.Window().MenuItem(QStringLiteral("CycleDefInfo1"));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->text(), QStringLiteral("Cycle Def Info"));
    EXPECT_TRUE(program.Window().Menu(QStringLiteral("Options1"))->actions().contains(item));

    // Set before the item is triggered, so -8 is found below only if opening the form brings the
    // program's current value into it.
    program.CycleDef().TotalHoleDepth = "-8";
    item->trigger();  // returns: the window is modeless
    EXPECT_TRUE(program.CycleDefForm().isVisible());
    EXPECT_EQ(program.CycleDefForm().findChild<QLineEdit*>(QStringLiteral("TotalHoleDepth"))->text(),
              QStringLiteral("-8"));
    program.CycleDefForm().close();

    // The cutting data waits hidden for the design window.
    EXPECT_FALSE(program.CuttingDataForm().isVisible());
}

TEST(DialogsWiring, ClosingTheAlarmClearsTheLinksAlarmAndDialogsFollowTheTexts) {
    testing::TempFolder dir;
    shared::SharedDialogs dialogs;
    // One dialogs object is both the program's responder and the set handed to UseDialogs. It is
    // declared before the program and so outlives it.
    TrunovoProgram program(dir.Path(), dialogs, platform::TimerMode::Manual);
    program.UseDialogs(dialogs);

    // The flags start true, so a false afterwards proves they were reset.
    program.LinkAlarm() = {true, true, true, nullptr};
    dialogs.ShowAlarm("Emergency Stop");
    dialogs.CloseAlarm();
    EXPECT_FALSE(program.LinkAlarm().TimeOut);
    EXPECT_FALSE(program.LinkAlarm().EmergencyStop);
    EXPECT_FALSE(program.LinkAlarm().UnSafe);

    program.Captions().Set("TConfirmForm", "Please Confirm");
    program.Captions().Set(shared::CaptionStore::Caption("TCycleDefForm", "DatumShift"), "Datum Shift");
    program.Captions().Changed();
    EXPECT_EQ(dialogs.ConfirmForm().windowTitle(), QStringLiteral("Please Confirm"));
    EXPECT_EQ(program.CycleDefForm().findChild<QWidget*>(QStringLiteral("DatumShift"))->property("title").toString(),
              QStringLiteral("Datum Shift"));
}

}  // namespace
}  // namespace trunovo::app
