// The design window's housekeeping in the whole program: the New Drawing
// button starts from the students' "New Drawing.tpf", Undo after Erase
// brings the entities back, and F1 over the Trunovo button opens its part
// of the shipped help page.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

#include "app/design/design_program_fixture.h"
#include "app/ui/main_window_parts.h"
#include "design/entities/entity_constructors.h"
#include "platform/help.h"

namespace trunovo::app {
namespace {

class RecordingHelpViewer final : public platform::HelpViewer {
public:
    void Open(const std::string& path, const std::string& anchor) override { Calls.push_back({path, anchor}); }
    std::vector<std::pair<std::string, std::string>> Calls;
};

struct DesignLayersProgram : DesignProgramFixture {
    DesignLayersProgram() {
        // The help pages, which the installation copy leaves out.
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_DATA, "CncHelp", Dir.Path()));
        Launch();
        Program->DesignWindow().ShowDesignWindow();
        QApplication::processEvents();
    }
};

TEST_F(DesignLayersProgram, NewDrawingWithYesStartsFromTheStudentsNewDrawingTemplate) {
    design::AddTraverse(Model(), {0, 0}, {5, 5});
    // The line was never stored: the store question, answered "no".
    Boxes.QueueYesNoCancel(platform::Answer::No);
    Click("NewDrawingButton");
    // The shipped template holds the three milling datums and the billet
    // picture, and nothing of the drawing before.
    ASSERT_EQ(Model().EntityCount(), 4);
    const int types[] = {design::geom_type::ActiveDatum, design::geom_type::ActiveDatum,
                         design::geom_type::ActiveDatum, design::geom_type::BilletItem};
    for (int n = 1; n <= 4; ++n) EXPECT_EQ(Model().Geom(n).GeomType, types[n - 1]) << n;
    EXPECT_TRUE(Boxes.Texts().size() == 1);
    EXPECT_EQ(Model().Modes.DrawTool, design::draw_tool::BilletPicture);
    EXPECT_TRUE(Model().Modes.IsDown(design::ModeButton::DrawGeom));
    EXPECT_TRUE(Form().Control<QPushButton>("ToolDesign")->isChecked());
}

TEST_F(DesignLayersProgram, UndoAfterEraseBringsTheEntitiesBack) {
    design::AddTraverse(Model(), {0, 0}, {30, 0});
    design::AddTraverse(Model(), {30, 0}, {30, 30});
    const int count = Model().EntityCount();
    for (const int n : {count - 1, count}) Model().Geom(n).Selected = 1;
    Click("Edit");
    Click("Erase");
    ASSERT_TRUE(Model().Geom(count).Erased && Model().Geom(count - 1).Erased);
    Click("Undo");
    EXPECT_EQ(Model().EntityCount(), count);
    EXPECT_FALSE(Model().Geom(count).Erased);
    EXPECT_FALSE(Model().Geom(count - 1).Erased);
}

TEST_F(DesignLayersProgram, F1OverTheTrunovoButtonOpensItsPartOfTheHelpPage) {
    RecordingHelpViewer viewer;
    Program->WindowParts().HelpViewer().UseInstead(&viewer);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(Form().Control<QPushButton>("TrunovoButton"), &enter);
    EXPECT_EQ(Form().HelpContext(), 10096);
    // F1 is the design window's while it is the active window.
    Form().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form()));
    QTest::keyClick(&Form(), Qt::Key_F1);
    Program->WindowParts().HelpViewer().UseInstead(nullptr);
    ASSERT_EQ(viewer.Calls.size(), 1u);
    const std::string page = "/CncHelp/Draventa Milling.html";
    const std::string& path = viewer.Calls[0].first;
    ASSERT_GE(path.size(), page.size());
    EXPECT_EQ(path.substr(path.size() - page.size()), page);
    EXPECT_EQ(viewer.Calls[0].second, "context-10096");
}

}  // namespace
}  // namespace trunovo::app
