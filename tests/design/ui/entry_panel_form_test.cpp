// The design window's entry panel offscreen: the mode buttons as one radio
// group, the panel in Edit mode on an arc against its control image, keys
// refused by the numeric edits, an entity's cutting data in the
// cutting-data window, Erase Datum, the read-out panel's drag and the lower
// row laid out again by a resize.
// TRUNOVO_REGENERATE_GOLDEN rewrites the control image (support/control_image.h).
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include "design/ui/design_form.h"
#include "design/ui/design_form_fixture.h"
#include "design/ui/drawing_image.h"
#include "shared/ui/cutting_data_form.h"
#include "support/control_image.h"

namespace trunovo::design {
namespace {

// Works the entry panel from two sides: through mouse and keys on its buttons and edits, and
// through the model and Setup directly where a test needs an entity listed without a click. The
// mode and the listed entity decide which fields are visible and what their labels say, and the
// tests read both back from the widgets. The label texts are looked up by number in a table, which
// is filled before the window is first shown.
struct EntryPanelFormTest : DesignFormFixture {
    EntryPanelFormTest() {
        const std::pair<int, const char*> texts[] = {
            {471, "Start Point"}, {472, "End Point"}, {477, "Move From"}, {479, "Move To"},
            {486, "Start"},       {487, "End"},       {488, "Select an entity to edit"}, {544, "Radius"}};
        for (const auto& [number, text] : texts) Table.RaduvaVoridova[static_cast<std::size_t>(number)] = text;
        ShowForm();
    }
    QPushButton* Button(const char* name) { return Form.Control<QPushButton>(QString::fromLatin1(name)); }
    QLineEdit* Edit(const char* name) { return Form.Control<QLineEdit>(QString::fromLatin1(name)); }
    QString LabelText(const char* name) { return Form.Control<QLabel>(QString::fromLatin1(name))->text(); }
    bool Shown(const char* name) { return Form.Control<QWidget>(QString::fromLatin1(name))->isVisible(); }
};

TEST_F(EntryPanelFormTest, TheModeButtonsAreOneGroupAndMoveShowsItsFields) {
    EXPECT_TRUE(Button("DrawGeom")->isChecked());
    QTest::mouseClick(Button("MoveGeom"), Qt::LeftButton);
    const char* modes[] = {"DrawGeom", "EditGeom", "SelectGeom", "OffsetGeom", "Zoom",
                           "Pan",      "MoveGeom", "RotateGeom", "Mirror"};
    // Exactly one button may be down: pressing MoveGeom must also have released DrawGeom.
    for (const char* name : modes) EXPECT_EQ(Button(name)->isChecked(), std::string_view(name) == "MoveGeom") << name;
    EXPECT_EQ(LabelText("StartPointLabel"), QStringLiteral("Move From"));
    EXPECT_EQ(LabelText("EndPointLabel"), QStringLiteral("Move To"));
    for (const char* name : {"StartPointX", "EndPointY", "Go1", "Go2", "NumberOfCopiesEdit"}) EXPECT_TRUE(Shown(name)) << name;
    for (const char* name : {"RotateEdit", "MirrorX", "Radius"}) EXPECT_FALSE(Shown(name)) << name;
    // Fields stand 6 pixels apart.
    const QRect x = Edit("StartPointX")->geometry(), y = Edit("StartPointY")->geometry();
    // left + width is the first pixel right of the field: at left 10 and width 50, the next field
    // starts at 66.
    EXPECT_EQ(y.left(), x.left() + x.width() + 6);
}

TEST_F(EntryPanelFormTest, InEditModeAnArcShowsItsValuesLikeItsControlImage) {
    const int n = Model.Entities.AddGeom();
    TGeom& g = Model.Geom(n);
    g.GeomType = geom_type::ClockwiseArc;
    g.StartX = 30;
    g.StartY = 10;
    g.EndX = 20;
    g.EndY = 20;
    g.CentreX = 20;
    g.CentreY = 10;
    g.Radius = 10;
    // Radians here, degrees in the edit: the end lies a quarter turn from the start, so 1.5707964
    // shows as 90.
    g.EndAngle = 1.5707964f;
    QTest::mouseClick(Button("EditGeom"), Qt::LeftButton);
    EXPECT_EQ(LabelText("StartPointLabel"), QStringLiteral("Select an entity to edit"));
    EXPECT_FALSE(Shown("StartPointX"));

    // Listed by hand in place of a pick. This comes before the set-up, since with nothing listed
    // Edit mode shows its prompt instead.
    Model.ToolpathList.Add(n);
    Setup.EntryPanel().SetupEntryPanel();
    Setup.Values().ShowGeomValues(n);
    Setup.Values().ShowCuttingDataOfGeom(n);
    Form.ShowEntryPanel();
    QApplication::processEvents();
    EXPECT_EQ(LabelText("RadiusLabel"), QStringLiteral("Radius"));
    EXPECT_EQ(Edit("Radius")->text(), QStringLiteral("10."));
    EXPECT_EQ(Edit("CentreXedit")->text(), QStringLiteral("20."));
    EXPECT_EQ(Edit("endangleEdit")->text(), QStringLiteral("90."));
    // Only the panel is grabbed, so changes elsewhere in the window leave the control image valid.
    const QImage shot = Form.Control<QWidget>("PanelD")->grab().toImage().convertToFormat(QImage::Format_RGB32);
    testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/design/cases", "entry_panel_edit_arc");
}

TEST_F(EntryPanelFormTest, TheNumericEditsSwallowTheKeysTheirValuesCannotHold) {
    // Keys go in one by one, and a refused one is left out. StartPointX takes -1, refuses the
    // second minus, takes 2.3, refuses the second point, takes 4 and refuses x, which leaves
    // -12.34. Radius refuses just the x, and GridValue drops the minus after the 1.
    struct Case {
        const char* Edit;
        const char* Typed;
        const char* Holds;
    } const cases[] = {
        {"StartPointX", "-1-2.3.4x", "-12.34"},
        {"Radius", "-1-2.3.4x", "-1-2.3.4"},
        {"OffsetEdit", "-5-.2.", "-5.2"},
        {"GridValue", "1-0.5.", "10.5"},
    };
    for (const Case& c : cases) {
        QLineEdit* edit = Edit(c.Edit);
        // An edit may be hidden or disabled in the current mode, and a disabled widget ignores its
        // keys.
        edit->setEnabled(true);
        edit->setVisible(true);
        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(c.Typed));
        EXPECT_EQ(edit->text().toStdString(), c.Holds) << c.Edit;
    }
    // The centre edit tests for a sign, not for where it stands.
    QLineEdit* centre = Edit("CentreXedit");
    centre->setVisible(true);
    // setText leaves the cursor at the end, so the minus is typed behind the 1.
    centre->setText(QStringLiteral("1"));
    QTest::keyClicks(centre, QStringLiteral("-"));
    EXPECT_EQ(centre->text(), QStringLiteral("1-"));
    // Backspace still deletes.
    QTest::keyClick(centre, Qt::Key_Backspace);
    EXPECT_EQ(centre->text(), QStringLiteral("1"));
}

TEST_F(EntryPanelFormTest, AnEntitysCuttingDataReachesTheCuttingDataWindowsEdits) {
    shared::TCuttingDataForm cutting(Cutting);
    // The hook refers to the local window, so it may be called only while this test body runs.
    Setup.Values().ShowCuttingData = [&cutting] { cutting.ShowCuttingData(); };
    const int n = Model.Entities.AddGeom();
    TGeom& g = Model.Geom(n);
    g.GeomType = geom_type::FastTraverse;
    g.ToolNumber = "12";
    g.FeedXY = 350;
    g.PercentageCut = 75.5f;
    Setup.Values().ShowCuttingDataOfGeom(n);
    EXPECT_EQ(cutting.findChild<QLineEdit*>(QStringLiteral("ToolNumberEdit"))->text(), QStringLiteral("12"));
    // The feed is a number and gets its decimal point; the tool number is text and stays as it was
    // given.
    EXPECT_EQ(cutting.findChild<QLineEdit*>(QStringLiteral("FeedRateEdit"))->text(), QStringLiteral("350."));
    EXPECT_EQ(cutting.findChild<QLineEdit*>(QStringLiteral("PercentageCutEdit"))->text(), QStringLiteral("75.5"));
    // A fast traverse makes the indicator dash-dotted: its middle column
    // has white gaps now.
    EXPECT_TRUE(Model.RapidDrawing);
    Form.ShowEntryPanel();
    const QImage& fast = Form.FastImage();
    int white = 0;
    // The mask drops the alpha byte, and each white pixel adds 1.
    for (int y = 0; y < fast.height(); ++y) white += (fast.pixel(fast.width() / 2, y) & 0xFFFFFFu) == 0xFFFFFFu;
    EXPECT_GT(white, 0);
}

TEST_F(EntryPanelFormTest, EraseDatumErasesTheActiveDatumOfThePlane) {
    // The first show left three active datums, one per milling plane.
    ASSERT_EQ(Model.Geom(1).GeomType, geom_type::ActiveDatum);
    ASSERT_EQ(Model.Geom(1).Plane, drawing_plane::XY);
    Button("Erasedatum")->click();
    // Erasing sets a flag: the datum keeps its number, so the next one is still entity 2.
    EXPECT_EQ(Model.Geom(1).Erased, 1);
    EXPECT_EQ(Model.Geom(2).Erased, 0);
}

TEST_F(EntryPanelFormTest, TheReadOutPanelDraggedPastTheRightStaysFlushAndAResizeRelaysTheRow) {
    QWidget* panel = Form.Control<QWidget>("PullDownPanel");
    QWidget* handle = Form.Control<QWidget>("Shape1");
    QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(4, 4));
    // Built by hand to carry the held left button and to end 2000 pixels right of the press, well
    // past the window's edge.
    QMouseEvent move(QEvent::MouseMove, QPointF(4 + 2000, 4), handle->mapToGlobal(QPointF(4 + 2000, 4)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(4, 4));
    const QWidget* scroll = Form.Control<QWidget>("ScrollBox1");
    EXPECT_EQ(panel->x() + panel->width(), scroll->x() + Form.Image()->width());

    // Twelve buttons share the width less 120 pixels, rounded down: 1100 gives 81. The panel is
    // measured at each call, so the same formula serves before and after the resize.
    const auto rowWidth = [this] { return (Form.Control<QWidget>("PanelC")->width() - 120) / 12; };
    EXPECT_EQ(Button("DrawGeom")->width(), rowWidth());
    Form.resize(1100, 640);
    QApplication::processEvents();
    EXPECT_EQ(Button("DrawGeom")->width(), rowWidth());
    // (800 - 120) / 12 is 56; a wider button shows that the row really grew, not that both sides
    // above kept an old width.
    EXPECT_GT(Button("DrawGeom")->width(), (800 - 120) / 12);
    EXPECT_EQ(Button("Zoom")->y(), Button("DrawGeom")->y() + Button("DrawGeom")->height() + 3);
}

}  // namespace
}  // namespace trunovo::design
