// The tooling in the whole program: the settings dialog's tool pages show the
// loaded machine type's tooling, and the Tooling menu opens the tool library
// window on it.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QTableWidget>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "shared/ui/select_tooling_page.h"
#include "shared/ui/tool_offsets_page.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

TEST(Tooling, ThePagesAndTheLibraryWindowShowTheMachinesTooling) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());

    shared::TOptionTabDlg& dialog = program.OptionTabDlg();
    ASSERT_NE(dialog.ToolOffsets(), nullptr);
    // What opening the dialog shows.
    dialog.ShowSettings();
    EXPECT_EQ(dialog.ToolOffsets()->Grid()->item(0, 1)->text(), "SLOTDRILL");
    EXPECT_EQ(dialog.Tooling()->BitMapList()->count(), 5);
    EXPECT_EQ(dialog.Tooling()->ChuckList()->count(), 3);

    QAction* selectTools = program.Window().MenuItem(QStringLiteral("SelectTools1"));
    ASSERT_NE(selectTools, nullptr);
    selectTools->trigger();
    motion::TCncDisplay& library = program.Tooling().LibraryWindow();
    EXPECT_TRUE(library.isVisible());
    EXPECT_EQ(library.windowTitle(), "Select Tooling");
    EXPECT_EQ(library.ToolLibraryList()->count(), 5);
    EXPECT_EQ(library.ToolLibraryList()->currentRow(), 0);
    EXPECT_EQ(library.ToolList()->currentItem()->text(), "SLOTDRILL");

    // A lathe control: its lists and the lathe chuck's pictures.
    program.Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
    dialog.ShowSettings();
    EXPECT_EQ(dialog.Tooling()->BitMapList()->count(), 5);
    EXPECT_EQ(dialog.Tooling()->ChuckList()->item(0)->text(), "CHUCK1");
    EXPECT_FALSE(program.Tooling().State().Main.Image7.Image.isNull());
    EXPECT_TRUE(boxes.Texts().empty());
    program.Window().close();
}

}  // namespace
}  // namespace trunovo::app
