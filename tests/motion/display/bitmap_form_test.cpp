// The picture picker window offscreen: its controls follow the records and
// the mode, the lathe's boxes keep one of ChuckFace and End of Bar checked,
// a click on a colour sample picks by half, the help contexts, and its
// control images in material mode on a lathe and on a mill.
//
// With TRUNOVO_REGENERATE_GOLDEN set, the run writes the control images
// instead of comparing: look at them before committing them.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "motion/pictures/picker_fixture.h"
#include "motion/ui/bitmap_form.h"
#include "shared/messages/modal_dialog_helper.h"
#include "support/control_image.h"

namespace trunovo::motion {
namespace {

// Captions is declared before Window because Window's constructor takes it. The window gets its
// context through a callable, so each request builds it from the fixture's current state.
struct BitmapFormWindow : PickerFixture {
    shared::CaptionStore Captions;
    std::vector<int> Helped;
    TBitmapForm Window{[this] { return Context(); }, Captions};

    BitmapFormWindow() {
        Window.OnHelp = [this](int context) { Helped.push_back(context); };
        // The second argument is the index of the chosen entry, so BRASS starts out selected.
        Offer({"ALUMINIUM", "BRASS", "STEEL"}, 1);
    }
    // FormShow and the records on the controls, as ShowModal does before
    // it waits.
    void Prepare() {
        PickerContext c = Context();
        // The records must be settled by FormShow before ShowRecords copies them to the controls;
        // in reverse, the controls would show what was there before.
        FormShow(c);
        Window.ShowRecords();
    }
    // Delivers an enter event directly, since no real mouse moves here. sendEvent returns only
    // after the event is handled, so a local object is enough.
    void Enter(QWidget* widget) {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(widget, &enter);
    }
};

TEST_F(BitmapFormWindow, MaterialModeOnALatheShowsTheBoxesAndTheSettingsSizes) {
    // The machine kind and settings are put in place before Prepare, which is when the controls
    // take them over.
    Lathe();
    Settings.EditBilletLength = "75";
    Settings.BackCutting = true;
    Prepare();
    EXPECT_EQ(Window.windowTitle(), "Select Material");
    EXPECT_EQ(Window.List()->count(), 3);
    EXPECT_EQ(Window.List()->currentRow(), 1);
    EXPECT_EQ(Window.findChild<QLineEdit*>("BitmapName")->text(), "BRASS");
    EXPECT_EQ(Window.Field("EditBilletLength")->text(), "75");
    // The window itself is never shown in this test, so isVisible() would be false for every
    // control. isVisibleTo asks whether the control would appear if the window did.
    EXPECT_FALSE(Window.Field("EditBilletY")->isVisibleTo(&Window));
    EXPECT_TRUE(Window.Field("EditBilletZ")->isVisibleTo(&Window));
    EXPECT_TRUE(Window.Box("ChuckFace")->isVisibleTo(&Window));
    EXPECT_TRUE(Window.Box("BackCutting")->isChecked());

    Window.Box("ChuckFace")->click();
    EXPECT_TRUE(Settings.ChuckFace);
    EXPECT_FALSE(Settings.EndOfBar);
    EXPECT_FALSE(Window.Box("EndOfBar")->isChecked());
    // A second click unchecks ChuckFace, and EndOfBar has to come on in its place, so the two are
    // never both off.
    Window.Box("ChuckFace")->click();
    EXPECT_TRUE(Window.Box("EndOfBar")->isChecked());
    Window.Box("BackCutting")->click();
    EXPECT_FALSE(Settings.BackCutting);

    // A typed size is the picker's until OK.
    Window.Field("EditBilletWidth")->setText(QString());
    QTest::keyClicks(Window.Field("EditBilletWidth"), "42");
    EXPECT_EQ(Form.Fields.EditBilletWidth, "42");
    // The two copies differ at this point: the picker's fields hold 42 while the settings keep
    // 200.
    EXPECT_EQ(Settings.EditBilletWidth, "200");
}

TEST_F(BitmapFormWindow, DesignModeHidesTheBilletTheBoxesAndTheSamples) {
    Picker.MaterialPickMode = false;
    Prepare();
    EXPECT_FALSE(Window.findChild<QGroupBox*>("BilletSizes1")->isVisibleTo(&Window));
    EXPECT_FALSE(Window.Box("EndOfBar")->isVisibleTo(&Window));
    for (const char* panel : {"DepthColorPanel", "SideColorPanel", "ToolColorPanel"})
        EXPECT_FALSE(Window.findChild<QWidget*>(panel)->isVisibleTo(&Window)) << panel;
    EXPECT_EQ(Window.windowTitle(), "Bitmap Form");
}

TEST_F(BitmapFormWindow, OkAndADoubleClickRunTheOkAndClose) {
    Prepare();
    // The click is arranged before ShowModal, which does not return until the window is closed.
    testing::WhileModal(Window, [&] {
        Window.findChild<QPushButton*>("OKbutton")->click();
    });
    Window.ShowModal();
    EXPECT_FALSE(Window.isVisible());
    EXPECT_FALSE(Picker.Visible);
    // No list entry was clicked in this run, so no material is loaded, and the new billet has to
    // come before the saving.
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"new billet", "save material"}));

    // The host's record is emptied so that the list checked at the end belongs to the second run
    // alone.
    Host.Calls.clear();
    testing::WhileModal(Window, [&] {
        EXPECT_TRUE(Picker.Visible);
        // The list's signals are emitted directly, so no screen position is needed. The single
        // click comes first, as it does in a real double click, and is what loads the material.
        Q_EMIT Window.List()->itemClicked(Window.List()->item(2));
        EXPECT_EQ(Picker.BitmapName, "STEEL");
        Q_EMIT Window.List()->itemDoubleClicked(Window.List()->item(2));
    });
    Window.ShowModal();
    EXPECT_EQ(Host.Calls, (std::vector<std::string>{"load material", "new billet", "save material"}));
}

TEST_F(BitmapFormWindow, ASampleClickPicksByHalfAndTheHelpFollowsTheMouse) {
    FormCreate(Shading);
    Prepare();
    QLabel* depth = Window.Sample("DepthColor");
    QLabel* tool = Window.Sample("ToolColor");
    ASSERT_NE(depth, nullptr);
    ASSERT_NE(tool, nullptr);
    // The plan sample's x is held against half its panel (46 wide: x < 23),
    // the tool sample's against half its own width (38: x < 19).
    Boxes.QueueColour(0x202020);
    // The pair of clicks at x = 22 and x = 23 pins the border: 22 is the last position below half
    // of 46, and 23 is the first that no longer is.
    QTest::mouseClick(depth, Qt::LeftButton, {}, QPoint(22, 5));
    EXPECT_EQ(Store.Gradient2Panel.Caption, "TRUE");
    // A colour is queued ahead of each click, because every click on a sample asks for one.
    Boxes.QueueColour(0x202020);
    QTest::mouseClick(depth, Qt::LeftButton, {}, QPoint(23, 5));
    EXPECT_EQ(Store.Gradient2Panel.Caption, "FALSE");
    Boxes.QueueColour(0x202020);
    // Here the border is half of 38, so 18 still falls in the first half and 19 in the second.
    QTest::mouseClick(tool, Qt::LeftButton, {}, QPoint(18, 5));
    EXPECT_EQ(Store.Gradient1Panel.Caption, "TRUE");
    Boxes.QueueColour(0x202020);
    QTest::mouseClick(tool, Qt::LeftButton, {}, QPoint(19, 5));
    EXPECT_EQ(Store.Gradient1Panel.Caption, "FALSE");
    // The sample shows what was painted.
    EXPECT_EQ(tool->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              Store.ToolColor.convertToFormat(QImage::Format_RGB32));

    // The key press goes to the window both times; only the control entered last differs, and that
    // decides which help context is reported.
    Enter(depth);
    QTest::keyClick(&Window, Qt::Key_F1);
    Enter(Window.findChild<QWidget*>("BitmaplistPanel"));
    QTest::keyClick(&Window, Qt::Key_F1);
    EXPECT_EQ(Helped, (std::vector<int>{1150, 10020}));
}

TEST_F(BitmapFormWindow, TheCaptionStoreNamesTheControls) {
    Captions.Set("TBitmapForm.ChuckFace", "Spannseite");
    Captions.Set("TBitmapForm.BilletX", "Verschiebung X");
    // The fixture's own window was built while the store was still empty, so a second one is made
    // after the captions are set.
    TBitmapForm named([this] { return Context(); }, Captions);
    EXPECT_EQ(named.Box("ChuckFace")->text(), "Spannseite");
    EXPECT_EQ(named.findChild<QLabel*>("BilletX")->text(), "Verschiebung X");
}

// The name serves three purposes: it selects the stored image, it becomes part of the test's name,
// and it is printed on failure.
struct ControlCase {
    const char* name;
    bool lathe;
};

// GoogleTest finds this function by the argument's type; without it a failure would list the raw
// bytes of the struct.
void PrintTo(const ControlCase& c, std::ostream* out) { *out << c.name; }

// The window fixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BitmapFormImages : public BitmapFormWindow, public ::testing::WithParamInterface<ControlCase> {};

TEST_P(BitmapFormImages, MatchTheStoredPictures) {
    const ControlCase& k = GetParam();
    if (k.lathe) Lathe();
    // The material picture is chosen to suit the machine, and before FormCreate and Prepare, so
    // that the grabbed window is built from these settings.
    Store.MaterialPicturePath = std::string(TRUNOVO_DATA) + (k.lathe ? "/Material/Turning/Brass.bmp"
                                                                     : "/Material/Milling/Oak.bmp");
    FormCreate(Shading);
    Settings.EditBilletLength = "120";
    Settings.EditBilletDepth = "30";
    Prepare();
    // Converting to a fixed format takes differences in the platform's own pixel layout out of the
    // comparison.
    const QImage shot = Window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The grab has to have exactly the form's nominal size in pixels, so a scaled display fails
    // here and not as a puzzling image mismatch.
    ASSERT_EQ(shot.size(), QSize(TBitmapForm::kWidth, TBitmapForm::kHeight));
    testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/motion/cases/bitmap_form", k.name);
}

// GoogleTest allows only letters, digits and underscores in these name suffixes and requires them
// to be unique, so new cases must be named accordingly.
INSTANTIATE_TEST_SUITE_P(MaterialMode, BitmapFormImages,
                         ::testing::Values(ControlCase{"material_turning", true},
                                           ControlCase{"material_milling", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trunovo::motion
