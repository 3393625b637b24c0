// Painting the windows at once, as after a file dialog closes and before a
// long program is read: every shown part is painted, with no event loop.
#include "platform/ui/busy_cursor.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QWidget>

namespace trunovo::platform {
namespace {

class PaintCount final : public QObject {
public:
    int Paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Paints;
        return false;
    }
};

// The program editor is a scroll area: its text is on a page inside it,
// which a repaint of the window alone left out, so that the closed dialog
// stayed pictured over the program while it was read.
TEST(PaintWindowsNow, PaintsEveryShownPartOfEveryWindowIncludingAnEditorsText) {
    QWidget window;
    window.resize(600, 400);
    auto* editor = new QPlainTextEdit(&window);
    editor->setGeometry(0, 0, 300, 400);
    editor->setPlainText(QStringLiteral("O0001\nM30"));
    auto* label = new QLabel(QStringLiteral("X 300.000"), &window);
    label->setGeometry(310, 0, 200, 30);
    auto* hidden = new QLabel(QStringLiteral("hidden"), &window);
    hidden->setGeometry(310, 40, 200, 30);
    hidden->hide();
    window.show();
    QApplication::processEvents();

    PaintCount text, shown, notShown;
    editor->viewport()->installEventFilter(&text);
    label->installEventFilter(&shown);
    hidden->installEventFilter(&notShown);
    PaintWindowsNow();
    EXPECT_EQ(text.Paints, 1);
    EXPECT_EQ(shown.Paints, 1);
    EXPECT_EQ(notShown.Paints, 0);
}

}  // namespace
}  // namespace trunovo::platform
