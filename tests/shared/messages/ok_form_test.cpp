/*
 * Checks the text input box, from the arithmetic that places it to the answers of the real form.
 * AskText blocks until the box closes, so clicks and readings are queued beforehand with
 * WhileModal. It returns the edited text on OK and nothing otherwise, and it also notes the
 * outcome in the shared DialogAnswers, which in turn supplies the optional anchor for the
 * position.
 */
#include "shared/ui/ok_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "modal_dialog_helper.h"

namespace trunovo::shared {
namespace {

using testing::WhileModal;

// The box goes 10 pixels right of the anchor and its own height plus 10 above it: for (300, 400)
// and height 100 that is 310 and 400 - 100 - 10 = 290. The result may be negative, since this
// function knows nothing of the screen.
TEST(PlaceInputBox, StandsAboveAndRightOfTheAnchor) {
    struct Case {
        ScreenPoint anchor;
        int clientHeight;
        ScreenPoint expected;
    } const cases[] = {
        {{300, 400}, 100, {310, 290}},
        {{0, 0}, 100, {10, -110}},
        {{-20, 50}, 0, {-10, 40}},
    };
    for (const Case& c : cases) {
        const ScreenPoint at = PlaceInputBox(c.anchor, c.clientHeight);
        EXPECT_EQ(at.X, c.expected.X);
        EXPECT_EQ(at.Y, c.expected.Y);
    }
}

class OkFormTest : public ::testing::Test {
protected:
    QLineEdit* Edit() { return form.findChild<QLineEdit*>(QStringLiteral("InputEdit")); }
    QPushButton* Button(const char* name) { return form.findChild<QPushButton*>(QString::fromLatin1(name)); }

    DialogAnswers answers;
    TOkForm form{answers};
};

TEST_F(OkFormTest, IsTheInputBoxWithItsPromptAndButtons) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Input Box"));
    EXPECT_EQ(form.size(), QSize(263, 100));
    auto* prompt = form.findChild<QLabel*>(QStringLiteral("Prompt"));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->text(), QStringLiteral("Enter string"));
    EXPECT_EQ(prompt->font().pixelSize(), 16);
    ASSERT_NE(Button("OK"), nullptr);
    ASSERT_NE(Button("Cancel"), nullptr);
}

TEST_F(OkFormTest, OkGivesTheEditedTextAndCancelOrCloseGivesNothing) {
    WhileModal(form, [&] {
        EXPECT_EQ(form.windowTitle(), QStringLiteral("New Program"));
        EXPECT_EQ(Edit()->text(), QStringLiteral("O0001"));
        // The text must come back with \xE9 as a single Latin-1 byte, not as the two bytes of
        // UTF-8.
        Edit()->setText(QString::fromLatin1("O0002 \xE9"));
        QTest::mouseClick(Button("OK"), Qt::LeftButton);
    });
    EXPECT_EQ(form.AskText("New Program", "Program name", "O0001"), std::optional<std::string>("O0002 \xE9"));
    EXPECT_EQ(answers.InputBoxResult, 1);

    WhileModal(form, [&] { QTest::mouseClick(Button("Cancel"), Qt::LeftButton); });
    EXPECT_EQ(form.AskText("", "", "x"), std::nullopt);
    EXPECT_EQ(answers.InputBoxResult, 0);
    // An empty title brings back the default, so "New Program" from the question before does not
    // stay on the box.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Input Box"));

    // A close after an OK still answers Cancel.
    WhileModal(form, [&] { QTest::mouseClick(Button("OK"), Qt::LeftButton); });
    ASSERT_TRUE(form.AskText("", "", "x"));
    WhileModal(form, [&] { form.close(); });
    EXPECT_EQ(form.AskText("", "", "x"), std::nullopt);
}

TEST_F(OkFormTest, StandsBesideTheAnchorWhenOneIsSet) {
    const QRect area = form.screen()->availableGeometry();
    // Coordinates are taken from the screen's usable area, because a taskbar or a second monitor
    // can move its corner away from (0, 0).
    answers.InputBoxAnchor = ScreenPoint{area.left() + 100, area.top() + 300};
    QPoint at;
    WhileModal(form, [&] {
        // The position is read while the box is open, after the form has placed itself.
        at = form.pos();
        form.close();
    });
    form.AskText("", "", "");
    EXPECT_EQ(at, QPoint(area.left() + 110, area.top() + 300 - 110));

    // An anchor at the screen's corner keeps the box on the screen.
    answers.InputBoxAnchor = ScreenPoint{area.left(), area.top()};
    WhileModal(form, [&] {
        at = form.pos();
        form.close();
    });
    form.AskText("", "", "");
    // The plain arithmetic would put the top 110 pixels above the usable area. Only the y value is
    // pulled back to the edge; x keeps its 10 pixels.
    EXPECT_EQ(at, QPoint(area.left() + 10, area.top()));
}

}  // namespace
}  // namespace trunovo::shared
