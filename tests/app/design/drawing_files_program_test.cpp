// The drawing's files in the whole program: the picture folders a drawing's
// items are found in again follow the Control Type menu.
#include <gtest/gtest.h>

#include <QAction>

#include "app/ui/main_window.h"
#include "design/model/design_text.h"
#include "app/ui/trunovo_program.h"
#include "platform/paths.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// The stored picture path names a folder that does not exist here, so only its file name can be
// used to find the picture again.
TEST(DrawingFilesProgram, APunchItemWhoseFolderIsGoneIsFoundInThePunchToolFolderTheSwitchChose) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    platform::ScriptedResponder boxes;
    TrunovoProgram program(dir.Path(), boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(program.Start());
    QAction* punch = program.Window().MenuItem(QStringLiteral("CNCGravik"));
    ASSERT_NE(punch, nullptr);
    punch->trigger();
    // Drops whatever the control switch reported, so the last check of this test sees only boxes
    // raised while the drawing is read.
    boxes.Clear();

    const std::string drawing = dir.File("punched.drf");
    // The drawing is written by hand rather than stored by the program, because a stored one would
    // already name this installation's folder.
    ASSERT_TRUE(platform::WriteTextLines(
        drawing, {"BILLET", "NEWGEOM", " 16", "29", " 19", "0", " 62", "C:\\Old Install\\Punch\\Round10.bmp",
                  "ENDOFGEOM"}));
    design::DrawingFiles& files = program.DrawingFiles();
    ASSERT_TRUE(files.ReadDrawingFile(drawing, 0, false));
    ASSERT_EQ(program.Design().EntityCount(), 1);
    const std::string repointed = program.Design().Geom(1).BitmapFile;
    // The folder is replaced and the file name kept: "C:\Old Install\Punch\Round10.bmp" becomes
    // "\Punch and Nibble\Round10.bmp" below the install folder.
    EXPECT_EQ(repointed, program.App().InstallFolder + "\\Punch and Nibble\\Round10.bmp");
    // It names the installation's punch folder.
    EXPECT_TRUE(platform::FolderExists(design::ExtractFolderPart(repointed)));
    EXPECT_TRUE(boxes.Texts().empty());
}

}  // namespace
}  // namespace trunovo::app
