/*
 * Ties a cycle definition form to a CycleDefinition record and checks the traffic both ways: the
 * record is loaded when the form is shown or when ShowCycleDefinition is called, and edits, check
 * boxes and radio buttons write back as the operator uses them. Other tests cover the defaults,
 * the fit of the controls inside the window, the red axis labels and the captions taken from
 * numbered menu-text lines. Controls are found by object name, and the rotation direction is the
 * index of its radio button.
 */
#include "shared/ui/cycle_def_form.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "shared/messages/caption_store.h"
#include "shared/messages/message_table.h"
#include "shared/ui/caption_applier.h"

namespace trunovo::shared {
namespace {

struct EditText {
    const char* edit;
    const char* text;
};
// Used twice: for a fresh form, and again after captions were applied, to show that they left the
// values alone.
constexpr EditText kDefaults[] = {
    {"ThreeDimLineX", "0"},   {"ThreeDimLineY", "0"},      {"ThreeDimLineZ", "0"},
    {"DatumShiftX", "0"},     {"DatumShiftY", "0"},        {"DatumShiftZ", "0"},
    {"SetUpClearance", "0"},  {"TotalHoleDepth", "0"},     {"PeckingDepth", "0"},
    {"DwellTimeinSecs", "0"}, {"FeedRate", "300"},         {"MillingDepth", "0"},
    {"FeedrateforPecking", "300"}, {"FirstSideLength", "0"}, {"SecondSideLength", "0"},
    {"SelectedCycleEdit", ""}, {"CycleDefMcode", ""},      {"CentreOnX", "0"},
    {"CentreOnY", "0"},       {"NoofDRilledHoles", "1"},   {"Rotate", "0"},
};

class CycleDefFormTest : public ::testing::Test {
protected:
    // Matches both type and object name, so a control of that name but of another class also gives
    // null.
    template <class T>
    T* Find(const char* name) {
        return form.findChild<T*>(QString::fromLatin1(name));
    }
    // A missing edit yields a marker text instead of a crash. The marker differs from an empty
    // value, so a missing edit cannot pass for an empty one.
    QString Text(const char* edit) {
        auto* e = Find<QLineEdit>(edit);
        return e ? e->text() : QStringLiteral("<missing>");
    }
    // Returns the buttons in the order they are held by the group, so that position 0 or 1 equals
    // the record's Direction. An absent group gives an empty list, which the size assertion in the
    // first test catches before any indexing.
    std::vector<QRadioButton*> Directions() {
        auto* group = Find<QGroupBox>("Direction");
        if (!group) return {};
        const auto list = group->findChildren<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly);
        return {list.begin(), list.end()};
    }

    // Declared before the form that is built on it, so that it is also destroyed after it.
    CycleDefinition definition;
    TCycleDefForm form{definition};
};

TEST_F(CycleDefFormTest, BeforeAnyCycleShowsTheDefaults) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Cycle Def Form"));
    EXPECT_EQ(form.size(), QSize(600, 312));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.show();
    EXPECT_FALSE(form.isModal());
    for (const EditText& d : kDefaults) EXPECT_EQ(Text(d.edit), QString::fromLatin1(d.text)) << d.edit;
    for (const char* mirror : {"MirrorOnX", "MirrorOnY", "MirrorOnZ"}) {
        ASSERT_NE(Find<QCheckBox>(mirror), nullptr) << mirror;
        EXPECT_FALSE(Find<QCheckBox>(mirror)->isChecked()) << mirror;
    }
    const auto directions = Directions();
    ASSERT_EQ(directions.size(), 2u);
    EXPECT_EQ(directions[0]->text(), QStringLiteral("Rotation ClockWise"));
    EXPECT_EQ(directions[1]->text(), QStringLiteral("Rotation Anti-ClockWise"));
    EXPECT_TRUE(directions[0]->isChecked());
    // Every control lies inside the window.
    for (QWidget* child : form.findChildren<QWidget*>()) {
        // Hidden controls may have any geometry, so only those on screen are measured.
        if (!child->isVisible()) continue;
        // A child's position is relative to its parent, which may be a group box; mapTo turns it
        // into form coordinates before the comparison.
        EXPECT_TRUE(form.rect().contains(QRect(child->mapTo(&form, QPoint(0, 0)), child->size())))
            << child->objectName().toStdString();
    }
    form.close();
}

TEST_F(CycleDefFormTest, TheAxisLabelsOfEachGroupAreRed) {
    for (const char* group : {"ThreeDimLine", "DatumShift"}) {
        auto* box = Find<QGroupBox>(group);
        ASSERT_NE(box, nullptr) << group;
        QStringList red;
        for (QLabel* label : box->findChildren<QLabel*>())
            if (label->palette().color(QPalette::WindowText) == QColor(Qt::red)) red << label->text();
        // Compares the whole list, so an extra red label or another order of the axes fails as
        // well as a missing one.
        EXPECT_EQ(red, (QStringList{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")})) << group;
    }
}

TEST_F(CycleDefFormTest, ShowsAChangedRecordWhenShownAgain) {
    form.show();
    // The form has to be hidden first: show() on a window that is already visible would not
    // trigger a new load.
    form.hide();
    definition.TotalHoleDepth = "-12.5";
    // The byte 0xB0 is the degree sign in Latin-1. The check below decodes it the same way, so the
    // form must not treat the record as UTF-8, where this lone byte is invalid.
    definition.SelectedCycle = "Pecking \xB0";
    definition.NoofDRilledHoles = "";
    definition.MirrorOnY = true;
    definition.Direction = 1;
    form.show();
    EXPECT_EQ(Text("TotalHoleDepth"), QStringLiteral("-12.5"));
    EXPECT_EQ(Text("SelectedCycleEdit"), QString::fromLatin1("Pecking \xB0"));
    EXPECT_EQ(Text("NoofDRilledHoles"), QString());
    EXPECT_TRUE(Find<QCheckBox>("MirrorOnY")->isChecked());
    EXPECT_FALSE(Find<QCheckBox>("MirrorOnX")->isChecked());
    EXPECT_TRUE(Directions()[1]->isChecked());

    // A direction that is no item checks neither.
    definition.Direction = -1;
    // The form is already visible, so the reload is asked for directly instead of through show().
    form.ShowCycleDefinition();
    EXPECT_FALSE(Directions()[0]->isChecked());
    EXPECT_FALSE(Directions()[1]->isChecked());
    form.close();
}

TEST_F(CycleDefFormTest, TheOperatorsEditsGoIntoTheRecord) {
    form.show();
    // The default 0 is selected so that typing replaces it.
    Find<QLineEdit>("DwellTimeinSecs")->selectAll();
    QTest::keyClicks(Find<QLineEdit>("DwellTimeinSecs"), "1,5");
    // Clicked on their indicators: a wide box takes no click beyond its text.
    QCheckBox* mirror = Find<QCheckBox>("MirrorOnZ");
    QTest::mouseClick(mirror, Qt::LeftButton, {}, QPoint(6, mirror->height() / 2));
    QTest::mouseClick(Directions()[1], Qt::LeftButton, {}, QPoint(6, Directions()[1]->height() / 2));
    // The text reaches the record as typed, with its comma; nothing turns it into a number or a
    // decimal point.
    EXPECT_EQ(definition.DwellTimeinSecs, "1,5");
    EXPECT_TRUE(definition.MirrorOnZ);
    EXPECT_EQ(definition.Direction, 1);
    form.close();
}

TEST_F(CycleDefFormTest, MenuTextsReachTheirCaptionsAndLeaveTheValuesAlone) {
    // A menu-text section whose line +n reads "T<n>".
    std::vector<std::string> lines{"CYCLE DEF MENU 5/4/98"};
    // The heading is element 0, so element n holds "T" and n, and each caption checked below
    // reveals which line it was taken from.
    for (int n = 1; n <= 47; ++n) lines.push_back("T" + std::to_string(n));
    MessageTable messages;
    CaptionStore captions;
    int mode = 0;
    ApplyMenuTexts(lines, false, messages, captions, mode);
    definition.SelectedCycle = "Slot";
    // The form is never shown in this test, so the changed cycle name has to be loaded by hand.
    form.ShowCycleDefinition();
    CaptionBinding binding(&form, captions);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("T2"));
    // The checks use the even lines from 2 to 46, each once: 2 for the title, 28 and 30 for the
    // directions, the others in these tables. Two swapped captions would therefore show up.
    struct Caption {
        const char* control;
        int line;
    } const groups[] = {{"ThreeDimLine", 4}, {"DatumShift", 6}, {"Direction", 26}, {"SelectedCycle", 42}};
    for (const Caption& c : groups)
        EXPECT_EQ(Find<QGroupBox>(c.control)->title(), QStringLiteral("T%1").arg(c.line)) << c.control;
    // These captions sit on labels whose names differ from those of the edits they describe,
    // sometimes only in upper and lower case.
    const Caption panels[] = {{"SetUpClearancePanel", 8},      {"TotalHoleDepthPanel", 10},
                              {"PeckingDepthPanel", 12},        {"DwellTimeInSecsPanel", 14},
                              {"FeedRatePanel", 16},            {"MillingDepthPanel", 18},
                              {"FeedrateForPeckingPanel", 20},  {"FirstSideLengthpanel", 22},
                              {"SecondSideLengthPanel", 24},    {"CentreOnXPanel", 38},
                              {"CentreOnYPanel", 40},           {"NoofHolesPanel", 44},
                              {"CycleDefMcodePanel", 46}};
    for (const Caption& c : panels) {
        ASSERT_NE(Find<QLabel>(c.control), nullptr) << c.control;
        EXPECT_EQ(Find<QLabel>(c.control)->text(), QStringLiteral("T%1").arg(c.line)) << c.control;
    }
    const Caption mirrors[] = {{"MirrorOnX", 32}, {"MirrorOnY", 34}, {"MirrorOnZ", 36}};
    for (const Caption& c : mirrors)
        EXPECT_EQ(Find<QCheckBox>(c.control)->text(), QStringLiteral("T%1").arg(c.line)) << c.control;
    EXPECT_EQ(Directions()[0]->text(), QStringLiteral("T28"));
    EXPECT_EQ(Directions()[1]->text(), QStringLiteral("T30"));

    EXPECT_EQ(Text("SelectedCycleEdit"), QStringLiteral("Slot"));
    for (const EditText& d : kDefaults) {
        // This edit now holds "Slot", checked just above, so its default no longer applies.
        if (std::string(d.edit) == "SelectedCycleEdit") continue;
        EXPECT_EQ(Text(d.edit), QString::fromLatin1(d.text)) << d.edit;
    }
}

}  // namespace
}  // namespace trunovo::shared
