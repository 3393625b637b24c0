#pragma once
// The whole program started on a copy of the shipped installation, for
// tests that draw and pick in the design window with the mouse: clicks at
// drawing coordinates and presses on the window's buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <vector>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "design/ui/design_form.h"
#include "design/ui/drawing_image.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

struct DesignMouseProgram : ::testing::Test {
    DesignMouseProgram() {
        EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        EXPECT_TRUE(Program->Start());
        Boxes.Clear();
    }
    design::DesignForm& Form() { return Program->DesignWindow().Form(); }
    void ClickAt(QPoint at) {
        design::DrawingImage* image = Form().Image();
        QTest::mouseMove(image, at);
        QTest::mouseClick(image, Qt::LeftButton, {}, at);
    }
    void ClickOn(shared::Point2 p) {
        const platform::CanvasPoint at =
            Program->DesignWindow().Setup().Redraw().DrawingToScreen(p, Form().Image()->Picture());
        ClickAt({at.X, at.Y});
    }
    // The window opened by its main-menu item.
    void OpenDesignWindow() {
        Program->Window().MenuItem(QStringLiteral("DesignOptions"))->trigger();
        ASSERT_TRUE(Form().isVisible());
    }
    // A click on entity n's middle handle, which picks it in Select mode.
    void ClickMiddleOf(int n) {
        const design::ScreenRect& mid = Program->Design().Geom(n).HandleRects[2];
        ClickAt({(mid.Left + mid.Right) / 2, (mid.Top + mid.Bottom) / 2});
    }
    void Press(const char* button) { QTest::mouseClick(Form().Control<QPushButton>(button), Qt::LeftButton); }
    // The closed polygon through the corners drawn one line a side, in
    // their order; the number of its first line.
    int DrawPolygon(const std::vector<shared::Point2>& corners) {
        const int first = Program->Design().EntityCount() + 1;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            ClickOn(corners[k]);
            ClickOn(corners[(k + 1) % corners.size()]);
        }
        return first;
    }
    // Entity n picked in Select mode and the contour ordered from it.
    void PickAndOrder(int n) {
        Press("SelectGeom");
        ClickMiddleOf(n);
        Press("OrderButton");
    }

    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;
};

}  // namespace trunovo::app
