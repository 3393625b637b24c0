/*
 * Builds the cutting data form on a plain CuttingData record and checks both directions of the
 * link between them: showing the form fills its edits from the record, and typing writes back into
 * the record. A table of expected fields pins the order, captions, default texts and hints, while
 * the other tests cover showing fields by name, laying them out from a template's parameter lines,
 * the OK button and captions from the store. Children are looked up by their Qt object names, so
 * those names are part of what is tested.
 */
#include "shared/ui/cutting_data_form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "shared/messages/caption_store.h"
#include "shared/ui/caption_applier.h"
#include "support/control_image.h"

namespace trunovo::shared {
namespace {

// One row pairs an edit with its label by object name. An empty hint means the edit must have no
// tooltip at all, since the hint is compared and not skipped.
struct Expected {
    const char* edit;
    const char* label;
    const char* caption;
    const char* text;
    const char* hint;
};
// The form's fields in order, as the design window expects to find them.
constexpr Expected kFields[] = {
    {"ToolNumberEdit", "ToolnumberLabel", "Toolnumber", "1", "Toolnumber"},
    {"FeedRateEdit", "FeedRateLabel", "Feedrate XY", "240", "Feedrate on XY"},
    {"FeedRateZEdit", "FeedRateZLabel", "Feedrate Z", "240", "Feedrate on Z"},
    {"SpindleSpeedEdit", "SpindleSpeedLabel", "Spindle Speed", "2500", "Spindle Speed"},
    {"StartDepthEdit", "StartDepthLabel", "Start Depth", "0", ""},
    {"EndDepthEdit", "EndDepthLabel", "End Depth", "-30", ""},
    {"RetractEdit", "RetractLabel", "Retract", "2", "Retract value "},
    {"CutDepthEdit", "CutDepthLabel", "Cut Depth", "-2", "Depth of cut for each pass"},
    {"PitchEdit", "PitchLabel", "Pitch", "1.0", ""},
    {"XfinishCutEdit", "XfinishCutLabel", "X Finish Cut", "1.0", ""},
    {"YfinishCutedit", "YfinishCutLabel", "Y Finish Cut", "1.0", ""},
    {"ZfinishCutedit", "ZfinishCutLabel", "Z Finish Cut", "1.0", ""},
    {"InitialDepthEdit", "InitialDepthLabel", "Initial Depth", "10", ""},
    {"ThreadFinishPassEdit", "ThreadFinishPassLabel", "Thread Finish Pass", "0.1", ""},
    {"ThreadChamferEdit", "ThreadChamferLabel", "Thread Chamfer", "10", ""},
    {"ThreadAngleEdit", "ThreadAngleLabel", "Thread Angle", "60", ""},
    {"ThreadMinCutDepthEdit", "ThreadMinCutDepthLabel", "Thread Min Cut Depth", "10", ""},
    {"ThreadDepthEdit", "ThreadDepthLabel", "Thread Depth", "10", ""},
    {"ThreadFirstPassDepthEdit", "ThreadFirstPassDepthLabel", "Thread First Pass Depth", "0.1", ""},
    {"PercentageCutEdit", "PercentagecutLabel", "Percentage Cut", "50", ""},
    {"ThreadFinishAllowanceEdit", "ThreadFinishAllowanceLabel", "Thread Finish Allowance", "0.1", ""},
    {"PeckingDepthEdit", "PeckingDepthLabel", "Pecking Depth", "1", ""},
    {"StepOverValueEdit", "StepoverValueLabel", "Step Over Value", "2", ""},
    {"DepthOfCutOnZEdit", "DepthOfcutOnZLabel", "Depth Of Cut On Z", "2", ""},
    {"DepthOfCutOnXEdit", "DepthOfCutOnXLabel", "Depth Of Cut On X", "2", ""},
    {"DepthOfCutOnYEdit", "DepthOfCutOnYLabel", "Depth Of Cut On Y", "2", ""},
    {"SurfaceSpindleSpeedEdit", "SurfaceSpindleSpeedLabel", "Surface Spindle Speed", "50", ""},
    {"MaxSpindleSpeedEdit", "MaxSpindleSpeedLabel", "Max Spindle Speed", "22", ""},
};

class CuttingDataFormTest : public ::testing::Test {
protected:
    // The lookup is by exact, case-sensitive object name and gives null for an unknown one. Only
    // the first test asserts that the fields exist; the later ones use the result directly, so a
    // renamed field crashes them.
    QLineEdit* Edit(const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QLabel* Label(const char* name) { return form.findChild<QLabel*>(QString::fromLatin1(name)); }

    // Must stay declared before the form: members are built in this order and destroyed in
    // reverse, so the record exists for the form's whole life.
    CuttingData data;
    TCuttingDataForm form{data};
};

TEST_F(CuttingDataFormTest, StartsWithEveryFieldHiddenAndHoldingItsDefault) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cutting Data Form"));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form.isVisible());
    // The literal count also catches an edit added to the form but not to the table, which the
    // loop below would not notice.
    EXPECT_EQ(form.findChildren<QLineEdit*>().size(), 28);
    // An assertion that stops the test, because the loop uses the same index for both lists and
    // would read past the end of a shorter one.
    ASSERT_EQ(TCuttingDataForm::Fields().size(), std::size(kFields));
    for (std::size_t i = 0; i < std::size(kFields); ++i) {
        const Expected& f = kFields[i];
        EXPECT_STREQ(TCuttingDataForm::Fields()[i].edit, f.edit);
        QLineEdit* edit = Edit(f.edit);
        QLabel* label = Label(f.label);
        ASSERT_NE(edit, nullptr) << f.edit;
        ASSERT_NE(label, nullptr) << f.label;
        EXPECT_EQ(edit->text(), QString::fromLatin1(f.text)) << f.edit;
        EXPECT_EQ(edit->toolTip(), QString::fromLatin1(f.hint)) << f.edit;
        EXPECT_EQ(label->text(), QString::fromLatin1(f.caption)) << f.label;
        EXPECT_EQ(label->buddy(), edit) << f.label;
        // The form has not been shown, so isVisible() would be false for every child. isHidden()
        // looks at the child's own state and can fail here.
        EXPECT_TRUE(edit->isHidden()) << f.edit;
        EXPECT_TRUE(label->isHidden()) << f.label;
    }
}

TEST_F(CuttingDataFormTest, ShowsTheFieldsTheDesignWindowAsksForAndHidesThemAgain) {
    // The result tells whether a field of that name exists. The edit's name is enough to bring up
    // its label too, as checked below.
    EXPECT_TRUE(form.ShowCuttingDataField("PeckingDepthEdit", true));
    EXPECT_FALSE(form.ShowCuttingDataField("NoSuchEdit", true));
    // A child counts as visible only when its window is shown, so the form has to be shown before
    // the isVisible() checks mean anything.
    form.show();
    EXPECT_TRUE(Edit("PeckingDepthEdit")->isVisible());
    EXPECT_TRUE(Label("PeckingDepthLabel")->isVisible());
    EXPECT_FALSE(Edit("PitchEdit")->isVisible());
    form.HideCuttingDataFields();
    // The form is still open here, so this can only be false because the field itself was hidden.
    EXPECT_FALSE(Edit("PeckingDepthEdit")->isVisible());
    form.close();
}

TEST_F(CuttingDataFormTest, TheTemplatesParameterLinesLayItOutAndItLooksAsItsControlImage) {
    QWidget* buttons = form.findChild<QWidget*>(QStringLiteral("Panel2"));
    ASSERT_NE(buttons, nullptr);
    // Without parameter lines: no field, and just the button panel below 6.
    form.LayoutCuttingDataForm({"G00[AXIS1END]"}, 217);
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) EXPECT_TRUE(edit->isHidden());
    EXPECT_EQ(form.height(), 6 + buttons->height());

    // The slots run ?FEED 6, ?TOOL 36, ?FEED 66. The lower-case line and the one with a trailing
    // space match no field and take no slot, so the next free top is 6 + 3 * 30 = 96.
    form.LayoutCuttingDataForm({"?FEED", "?TOOL", "?FEED", "?feed", "?CUTDEPTH "}, 217);
    form.show();
    // The template's order from 6, 30 apart; the repeated feed line moved
    // the feed field down and left its first place empty.
    EXPECT_EQ(Label("ToolnumberLabel")->pos(), QPoint(5, 36));
    // The left edge comes from the width of 217: 217 / 6 + 217 / 2 = 36 + 108 = 144 in whole
    // numbers.
    EXPECT_EQ(Edit("ToolNumberEdit")->pos(), QPoint(144, 36));
    EXPECT_EQ(Edit("FeedRateEdit")->pos(), QPoint(144, 66));
    EXPECT_EQ(Label("FeedRateLabel")->pos(), QPoint(5, 66));
    EXPECT_FALSE(Edit("CutDepthEdit")->isVisible());
    // Layout moves and shows the existing edits; it must neither create nor delete any, not even
    // for the repeated line.
    EXPECT_EQ(form.findChildren<QLineEdit*>().size(), 28);
    int shown = 0;
    for (const QLineEdit* edit : form.findChildren<QLineEdit*>()) shown += edit->isVisible();
    EXPECT_EQ(shown, 2);
    // The gap left at 6 still counts towards the height: three slots are used although only two
    // fields are shown.
    EXPECT_EQ(form.height(), 96 + buttons->height());
    EXPECT_EQ(buttons->y(), 96);
    // Converting to one fixed pixel format keeps the comparison independent of the format the grab
    // happens to return.
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/shared/cases", "cutting_data_laid_out");
    form.close();
}

TEST_F(CuttingDataFormTest, EditsGoIntoTheRecordAndOkAppliesThemAndCloses) {
    form.ShowCuttingDataField("FeedRateEdit", true);
    form.show();
    // Selecting the default 240 first makes the typed digits replace it instead of being added to
    // it.
    Edit("FeedRateEdit")->selectAll();
    QTest::keyClicks(Edit("FeedRateEdit"), "120");
    // The record is already up to date while typing, before OK is clicked.
    EXPECT_EQ(data.FeedRateEdit, "120");

    std::string feedWhenApplied;
    // Copies the value at the moment of the call, which proves that the record holds the edit by
    // the time the callback runs.
    form.ChangeButtonClick = [&] { feedWhenApplied = data.FeedRateEdit; };
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    EXPECT_EQ(feedWhenApplied, "120");
    EXPECT_FALSE(form.isVisible());

    // Without a design window the OK button still closes the window.
    form.ChangeButtonClick = nullptr;
    // Changes the record behind the closed form; the next show() has to load it. The spindle field
    // itself stays hidden, but its text can still be read.
    data.SpindleSpeedEdit = "1800";
    form.show();
    EXPECT_EQ(Edit("SpindleSpeedEdit")->text(), QStringLiteral("1800"));
    QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("BitBtn1")), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CuttingDataFormTest, TakesItsLabelsAndTitleFromTheCaptionStore) {
    CaptionStore captions;
    // A label's caption is keyed by form class and control name, the window title by the class
    // name alone. Both are set before the binding is created, whose construction applies them.
    captions.Set(CaptionStore::Caption("TCuttingDataForm", "PercentagecutLabel"), "Prozent");
    captions.Set("TCuttingDataForm", "Schnittdaten");
    CaptionBinding binding(&form, captions);
    EXPECT_EQ(Label("PercentagecutLabel")->text(), QStringLiteral("Prozent"));
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Schnittdaten"));
    // The edit beside the renamed label keeps its value: captions must not overwrite data.
    EXPECT_EQ(Edit("PercentageCutEdit")->text(), QStringLiteral("50"));
}

}  // namespace
}  // namespace trunovo::shared
