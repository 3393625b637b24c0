#pragma once
// The whole program on a scratch copy of the shipped installation, for
// tests of the design window: its buttons clicked, the drawing clicked at
// drawing points, and the drawing files' dialogs answered.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>

#include "app/editor/scripted_file_dialogs.h"
#include "app/ui/trunovo_program.h"
#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::FileDialogChoice;

struct DesignProgramFixture : ::testing::Test {
    DesignProgramFixture() { EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path())); }
    // Starts the program on the installation as the test has laid it.
    void Launch() {
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        EXPECT_TRUE(Program->Start());
        Boxes.Clear();
    }
    design::DesignForm& Form() { return Program->DesignWindow().Form(); }
    design::DesignModel& Model() { return Program->Design(); }
    void Click(const char* button) {
        auto* b = Form().Control<QPushButton>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        ASSERT_TRUE(b->isEnabled()) << button;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // A click on the drawing at a drawing point.
    void ClickAt(shared::Point2 p) {
        const design::ViewTransform& v = Model().View;
        design::DrawingImage* image = Form().Image();
        const QPoint at(v.WorldToScreenX(p.X), image->Picture().height() - v.WorldToScreenY(p.Y));
        QTest::mouseMove(image, at);
        QTest::mouseClick(image, Qt::LeftButton, {}, at);
    }
    // A "&Design Files" item whose dialog answers with the file.
    void Dialog(const std::string& file, const char* item) {
        ScriptedFileDialogs dialogs;
        dialogs.Answers.push_back(FileDialogChoice{file, 1});
        Program->DrawingDialogs().UseInstead(&dialogs);
        Form().MenuItem(QString::fromLatin1(item))->trigger();
        Program->DrawingDialogs().UseInstead(nullptr);
        ASSERT_EQ(dialogs.Requests.size(), 1u);
    }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
};

}  // namespace trunovo::app
