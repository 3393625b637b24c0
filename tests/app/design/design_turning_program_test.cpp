// The lathe's program writer in the whole program: a lathe drawing stored,
// loaded again in the design window and handed to the simulator by the
// Trunovo button through the fixture lathe format of the writer's tests.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "app/design/design_program_fixture.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "design/writer/turning_drawing.h"
#include "platform/text_file.h"

namespace trunovo::app {
namespace {

struct DesignTurningProgram : DesignProgramFixture {
    DesignTurningProgram() {
        EXPECT_TRUE(testing::CopyFolderTree(TRUNOVO_TEST_DATA "/design/cases", "writer_turn",
                                            Dir.File("CncFormat/Metric/Turning")));
        Launch();
        Program->Window().MenuItem(QStringLiteral("DesignOptions"))->trigger();
        Program->Window().MenuItem(QStringLiteral("FanucTurn1"))->trigger();
        auto* formats = Form().Control<QListWidget>("ListOfCnctypes");
        const auto found = formats->findItems(QStringLiteral("writer_turn"), Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1);
        if (!found.empty()) {
            formats->setCurrentItem(found.front());
            formats->itemClicked(found.front());
        }
    }
    // The items picked and stored as a tool path of the name.
    void Store(const char* name, const std::vector<int>& items) {
        Model().ToolpathList.Clear();
        for (int n : items) {
            Model().Geom(n).Selected = 1;
            Model().ToolpathList.Add(n);
        }
        auto* edit = Form().Control<QLineEdit>(QStringLiteral("ToolPathedit"));
        ASSERT_NE(edit, nullptr);
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(name));
        Click("CreateToolpath");
    }
};

TEST_F(DesignTurningProgram, TheTrunovoButtonWritesALoadedLatheDrawingsGoldenProgramAndItsToolRows) {
    const design::TurningDrawing d = design::AddTurningDrawing(Model());
    Store("Outer", d.Outer);
    Store("Thread", d.Thread);
    ASSERT_EQ(Form().Control<QListWidget>("ToolPathListBox")->count(), 2);
    const std::string drawing = Dir.File("lathe.drf");
    Dialog(drawing, "StoreDrawing");
    Program->DrawingFiles().ResetDrawing();
    ASSERT_TRUE(Model().Paths.ToolPathListBox.Items.empty());
    Dialog(drawing, "LoadDrawing");
    Program->Window().Editor()->SetLines({"old program"});

    Click("TrunovoButton");
    const auto golden = platform::ReadTextLines(TRUNOVO_TEST_DATA "/design/cases/turning_program/program.fnl");
    ASSERT_TRUE(golden.has_value());
    EXPECT_EQ(Program->Window().Editor()->Lines(), *golden);
    // Tool 1 drawn 16 long and 20 high, tool 2 12 by 10: on a lathe the
    // half length and the height.
    const shared::ToolTable& tools = Program->MachineType().Tools;
    EXPECT_EQ(tools.Cell(1, 1), "ROUGHING");
    EXPECT_EQ(tools.Cell(2, 1), "THREADING");
    EXPECT_EQ(tools.Cell(1, 4), "8");
    EXPECT_EQ(tools.Cell(1, 5), "20");
    EXPECT_EQ(tools.Cell(2, 4), "6");
    EXPECT_EQ(tools.Cell(2, 5), "10");
    EXPECT_FALSE(Form().isVisible());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
