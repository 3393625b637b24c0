/*
 * Checks the yes/no question box at two levels: first the layout arithmetic alone, against a table
 * of numbers, then a real form that is opened and answered. AskConfirm does not return until the
 * box closes, so each test that opens it queues its clicks, keys and checks with WhileModal before
 * making the call. The form writes its answer into the DialogAnswers it was built with, and that
 * record outlives a single question. The tests therefore look at the return value and at the
 * record, also after an earlier Yes.
 */
#include "shared/ui/confirm_form.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "modal_dialog_helper.h"
#include "shared/messages/caption_store.h"
#include "shared/ui/caption_applier.h"

namespace trunovo::shared {
namespace {

using testing::WhileModal;

// The box is as wide as the characters times the width of an A, limited by maxWidth, but the floor
// of four buttons (4 x 49 = 196) wins over that limit. For 40 characters of 9 pixels the width is
// 360 and the middle 180, so Yes starts at 180 - 2 - 49 = 129 and No at 180 + 2 = 182.
TEST(LayOutConfirmBox, WidensWithTheQuestionAndKeepsTheButtonsAboutTheMiddle) {
    struct Case {
        // A maxWidth of 1 << 20 keeps the screen limit out of the rows that check something else.
        // The 2000000000 x 50 row does reach it: the product does not fit in a 32-bit int and must
        // still end at the limit, not wrap to a negative width.
        int characters, widthOfA, maxWidth;
        ConfirmLayout expected;
    } const cases[] = {
        {9, 9, 1 << 20, {196, 47, 100}},     // one word: four buttons wide
        {0, 9, 1 << 20, {196, 47, 100}},     // empty question
        {21, 9, 1 << 20, {196, 47, 100}},    // 189 < 196
        {28, 7, 1 << 20, {196, 47, 100}},    // exactly 196
        {40, 9, 1 << 20, {360, 129, 182}},   // wider than four buttons
        {41, 9, 1 << 20, {369, 133, 186}},   // odd width: div 2 truncates
        {500, 9, 1000, {1000, 449, 502}},    // held to the screen
        {500, 9, 100, {196, 47, 100}},       // never below four buttons
        {2000000000, 50, 1 << 20, {1 << 20, (1 << 19) - 51, (1 << 19) + 2}},  // no overflow
        {-3, 9, 1 << 20, {196, 47, 100}},
    };
    for (const Case& c : cases) {
        const ConfirmLayout got = LayOutConfirmBox(c.characters, c.widthOfA, 49, c.maxWidth);
        EXPECT_EQ(got.Width, c.expected.Width) << c.characters << " x " << c.widthOfA;
        EXPECT_EQ(got.YesLeft, c.expected.YesLeft) << c.characters << " x " << c.widthOfA;
        EXPECT_EQ(got.NoLeft, c.expected.NoLeft) << c.characters << " x " << c.widthOfA;
        // The buttons stand 4 pixels apart.
        EXPECT_EQ(got.NoLeft - (got.YesLeft + 49), 4);
    }
}

class ConfirmFormTest : public ::testing::Test {
protected:
    QPushButton* Yes() { return form.findChild<QPushButton*>(QStringLiteral("YesButton")); }
    QPushButton* No() { return form.findChild<QPushButton*>(QStringLiteral("NoButton")); }
    QLabel* Message() { return form.findChild<QLabel*>(QStringLiteral("MessageLabel")); }

    // Must stay declared before the form, which keeps using it after construction: members are
    // built in this order and destroyed in reverse.
    DialogAnswers answers;
    TConfirmForm form{answers};
};

TEST_F(ConfirmFormTest, StartsAtItsDefaultSizeWithYesAndNo) {
    EXPECT_EQ(form.size(), QSize(284, 133));
    ASSERT_NE(Yes(), nullptr);
    ASSERT_NE(No(), nullptr);
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Yes()->text(), QStringLiteral("YES"));
    EXPECT_EQ(No()->text(), QStringLiteral("NO"));
    EXPECT_EQ(Yes()->width(), 49);
    EXPECT_EQ(No()->width(), 49);
    EXPECT_EQ(answers.ConfirmAnswer, 0);
}

TEST_F(ConfirmFormTest, AnswersWithTheButtonClickedAndShowsTheQuestion) {
    for (const bool yes : {true, false, true}) {
        QString shown;
        WhileModal(form, [&] {
            shown = Message()->text();
            QTest::mouseClick(yes ? Yes() : No(), Qt::LeftButton);
        });
        EXPECT_EQ(form.AskConfirm("Save changes?"), yes);
        EXPECT_EQ(answers.ConfirmAnswer, yes ? 1 : 0);
        EXPECT_EQ(shown, QStringLiteral("Save changes?"));
        EXPECT_FALSE(form.isVisible());
    }
}

TEST_F(ConfirmFormTest, ClosingWithoutAButtonAnswersNoEvenAfterAnEarlierYes) {
    // Leaves a Yes in the shared record first, so that a form which failed to reset it would
    // answer true to the questions below.
    WhileModal(form, [&] { QTest::mouseClick(Yes(), Qt::LeftButton); });
    ASSERT_TRUE(form.AskConfirm("Overwrite the file?"));

    WhileModal(form, [&] { form.close(); });
    EXPECT_FALSE(form.AskConfirm("Delete the tool?"));
    EXPECT_EQ(answers.ConfirmAnswer, 0);

    WhileModal(form, [&] { QTest::keyClick(&form, Qt::Key_Escape); });
    EXPECT_FALSE(form.AskConfirm("Delete the tool?"));

    // Enter presses neither button.
    WhileModal(form, [&] {
        // A QDialog normally clicks its default button on Enter, which here would answer a
        // question by accident. The box has to be still open after the key, and is then closed by
        // hand so that AskConfirm can return.
        QTest::keyClick(&form, Qt::Key_Return);
        EXPECT_TRUE(form.isVisible());
        form.close();
    });
    EXPECT_FALSE(form.AskConfirm("Delete the tool?"));
}

TEST_F(ConfirmFormTest, LaysItselfOutForTheQuestionWhenShown) {
    // The font depends on the platform, so the width is measured and not assumed. "Save?" has five
    // characters, and the fixed numbers 196, 47 and 100 hold only while those five stay under the
    // four-button floor.
    const int widthOfA = QFontMetrics(Message()->font()).horizontalAdvance(QLatin1Char('A'));
    ASSERT_LT(5 * widthOfA, 196) << "the font is too large for a one-word question";
    WhileModal(form, [&] {
        EXPECT_EQ(form.width(), 196);
        EXPECT_EQ(Yes()->x(), 47);
        EXPECT_EQ(No()->x(), 100);
        form.close();
    });
    form.AskConfirm("Save?");

    const std::string longer(60, 'x');
    // The same function gives the expected numbers, fed with the real font and the width of the
    // form's screen less 40 pixels. With an A of 9 pixels and a wide enough screen, 60 characters
    // give a width of 540.
    const ConfirmLayout expected = LayOutConfirmBox(60, widthOfA, 49, form.screen()->availableGeometry().width() - 40);
    WhileModal(form, [&] {
        EXPECT_EQ(form.width(), expected.Width);
        EXPECT_EQ(Yes()->x(), expected.YesLeft);
        EXPECT_EQ(No()->x(), expected.NoLeft);
        form.close();
    });
    form.AskConfirm(longer);
}

TEST_F(ConfirmFormTest, TakesItsCaptionsFromTheCaptionStore) {
    CaptionStore captions;
    captions.Set(CaptionStore::Caption("TConfirmForm", "YesButton"), "JA");
    captions.Set(CaptionStore::Caption("TConfirmForm", "NoButton"), "NEIN");
    // A key with the form name alone is the window title. The stored text is Latin-1, one byte per
    // character, so \xE4 has to arrive in the title as the same letter that the UTF-8 literal
    // below spells.
    captions.Set("TConfirmForm", "Bitte best\xE4tigen");
    CaptionBinding binding(&form, captions);
    EXPECT_EQ(Yes()->text(), QStringLiteral("JA"));
    EXPECT_EQ(No()->text(), QStringLiteral("NEIN"));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Bitte best\u00e4tigen"));

    captions.Set(CaptionStore::Caption("TConfirmForm", "YesButton"), "OUI");
    // The binding stays live after it is made: a language change sets new captions and then
    // announces them once with Changed.
    captions.Changed();
    EXPECT_EQ(Yes()->text(), QStringLiteral("OUI"));
}

}  // namespace
}  // namespace trunovo::shared
