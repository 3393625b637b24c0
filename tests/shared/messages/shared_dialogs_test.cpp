/*
 * Drives the confirmation and input boxes as a user would and checks what the callers get back. A
 * modal question blocks its caller, so the action is handed to WhileModal first and the Ask call
 * that opens the box follows it. The last test changes a caption store while the dialogs are bound
 * to it and again after the binding has ended.
 */
#include "shared/ui/shared_dialogs.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "modal_dialog_helper.h"

namespace trunovo::shared {
namespace {

using testing::WhileModal;

TEST(SharedDialogs, AsksEveryQuestionThroughTheConfirmationBox) {
    SharedDialogs dialogs;
    QPushButton* yes = dialogs.ConfirmForm().findChild<QPushButton*>(QStringLiteral("YesButton"));
    WhileModal(dialogs.ConfirmForm(), [&] { QTest::mouseClick(yes, Qt::LeftButton); });
    EXPECT_TRUE(dialogs.AskYesNo("Save the program?"));
    EXPECT_EQ(dialogs.Answers().ConfirmAnswer, 1);
    // Closing the box without pressing a button counts as a no.
    WhileModal(dialogs.ConfirmForm(), [&] { dialogs.ConfirmForm().close(); });
    EXPECT_FALSE(dialogs.AskYesNo("Save the program?"));
}

TEST(SharedDialogs, AsksForTextThroughTheInputBox) {
    SharedDialogs dialogs;
    TOkForm& box = dialogs.OkForm();
    WhileModal(box, [&] {
        EXPECT_EQ(box.windowTitle(), QStringLiteral("Find"));
        box.findChild<QLineEdit*>(QStringLiteral("InputEdit"))->setText(QStringLiteral("G81"));
        QTest::mouseClick(box.findChild<QPushButton*>(QStringLiteral("OK")), Qt::LeftButton);
    });
    EXPECT_EQ(dialogs.AskText("Find", "Text to find", ""), std::optional<std::string>("G81"));
}

TEST(SharedDialogs, FollowTheCaptionStoreWhileBound) {
    CaptionStore captions;
    captions.Set(CaptionStore::Caption("TConfirmForm", "NoButton"), "NEE");
    SharedDialogs dialogs;
    {
        // The inner scope is the life of the bindings: NEE, stored before the binding, is on the
        // button as soon as BindCaptions returns, and leaving the scope unbinds before the store
        // changes again.
        const auto bindings = dialogs.BindCaptions(captions);
        QPushButton* no = dialogs.ConfirmForm().findChild<QPushButton*>(QStringLiteral("NoButton"));
        EXPECT_EQ(no->text(), QStringLiteral("NEE"));
    }
    // Unbound, a change of texts no longer reaches them (and nothing dangles).
    captions.Set(CaptionStore::Caption("TConfirmForm", "NoButton"), "NON");
    captions.Changed();
    EXPECT_EQ(dialogs.ConfirmForm().findChild<QPushButton*>(QStringLiteral("NoButton"))->text(),
              QStringLiteral("NEE"));
}

}  // namespace
}  // namespace trunovo::shared
