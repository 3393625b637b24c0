// The program list over the run's lines as AUTO shows it: the list reads
// the lines where the editor keeps them, and the view's questions about the
// number of rows cost the editor nothing in proportion to the program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListView>

#include <string>
#include <vector>

#include "app/ui/editor/program_lines_model.h"
#include "shared/text/run_lines.h"
#include "support/counting_editor_lines.h"

namespace trunovo::app {
namespace {

std::vector<std::string> Raster(int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i) lines.push_back("G01 X" + std::to_string(i) + ".500 Y1.000");
    return lines;
}

// The list set up as the main window's: every row one line of one font.
struct ShownList {
    ShownList() {
        view.setUniformItemSizes(true);
        view.setModel(&model);
        view.resize(300, 400);
        view.show();
        QApplication::processEvents();
    }
    ProgramLinesModel model;
    QListView view;
};

TEST(ProgramLinesModel, AutoAsksTheEditorItsLineCountOnlyAfterAChange) {
    constexpr int kLines = 100000;
    testing::CountingEditorLines editor;
    editor.SetLines(Raster(kLines));
    shared::RunLines run;
    run.ReadFrom(&editor);
    ShownList list;

    // AUTO: the list shows the run's lines, which are the editor's.
    editor.Counted = 0;
    list.model.ShowLinesOf(run);
    QApplication::processEvents();
    list.view.scrollToBottom();
    QApplication::processEvents();
    EXPECT_EQ(list.model.rowCount(), kLines);
    // Once to count the rows; a view that placed each of them asked more
    // than once a row before.
    EXPECT_LE(editor.Counted, 2);

    // A line typed into the editor: counted anew once.
    editor.SetLines(Raster(kLines + 1));
    editor.Counted = 0;
    list.model.LinesChanged();
    QApplication::processEvents();
    EXPECT_EQ(list.model.rowCount(), kLines + 1);
    EXPECT_LE(editor.Counted, 2);
    const QModelIndex last = list.model.index(kLines);
    EXPECT_EQ(list.model.data(last).toString().toStdString(), "G01 X100000.500 Y1.000");
    EXPECT_FALSE(list.model.data(list.model.index(kLines + 1)).isValid());
}

// Lines handed over are counted as they are; a change to the run's lines
// afterwards is shown.
TEST(ProgramLinesModel, ShowsTheLinesItIsGivenAndTheirChanges) {
    ShownList list;
    list.model.SetLines({"O0001", "M30"});
    EXPECT_EQ(list.model.rowCount(), 2);
    EXPECT_EQ(list.model.data(list.model.index(1)).toString(), QStringLiteral("M30"));

    shared::RunLines run({"O0002"});
    list.model.ShowLinesOf(run);
    EXPECT_EQ(list.model.rowCount(), 1);
    run = std::vector<std::string>{"O0002", "G00 X0", "M30"};
    list.model.LinesChanged();
    EXPECT_EQ(list.model.rowCount(), 3);
    EXPECT_EQ(list.model.data(list.model.index(2)).toString(), QStringLiteral("M30"));
    EXPECT_EQ(list.model.rowCount(QModelIndex(list.model.index(0))), 0);
}

}  // namespace
}  // namespace trunovo::app
