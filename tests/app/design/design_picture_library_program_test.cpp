// The design window's picture library in the whole program: Tooling > Select
// Tools points the picture picker at the machine kind's tool designs, and
// Load Bitmap with "Milling Tool" chosen offers the milling tools, whose
// picker is checked against its control image.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QTest>

#include <algorithm>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/editor/program_widgets.h"
#include "design/ui/design_form.h"
#include "motion/ui/bitmap_form.h"
#include "shared/geometry/bitmap_groups.h"
#include "shared/messages/modal_dialog_helper.h"
#include "shared/text/text_clean.h"
#include "support/control_image.h"

namespace trunovo::app {
namespace {

struct PictureLibraryProgram : StartedProgramTest {
    design::DesignModel& Model() { return Program->Design(); }
    const design::DesignDialogDefaults& Dialogs() { return Program->DesignWindow().Setup().State().Dialogs; }
    motion::BitmapFormState& PickerForm() { return Program->Billets().PickerForm(); }
};

TEST_F(PictureLibraryProgram, SelectToolsPointsThePickerAtTheKindsToolDesigns) {
    Choose("FanucMill1");
    PickerForm().Caption = "Bitmap Form";
    Trigger("SelectTools1");
    EXPECT_EQ(Model().PickerFolder, Dialogs().OpenMillToolDesign.InitialFolder);
    EXPECT_EQ(Model().PickerFolder, Dir.Path() + "\\Milling Tools");
    EXPECT_EQ(PickerForm().Caption, Program->Messages().Text(634));

    Choose("FanucTurn1");
    Trigger("SelectTools1");
    EXPECT_EQ(Model().PickerFolder, Dir.Path() + "\\Turning Tools");
    Program->Tooling().LibraryWindow().hide();
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(PictureLibraryProgram, LoadBitmapOffersTheMillingToolsAndPicksTheFirst) {
    Choose("FanucMill1");
    design::DesignForm& form = Program->DesignWindow().Form();
    form.show();
    Model().BitMapGroup = shared::bitmap_group::MillingTool;
    const std::vector<std::string>& tools = Program->Tooling().Resources().MillToolListBox;
    ASSERT_FALSE(tools.empty());

    motion::TBitmapForm& picker = Program->Billets().PickerWindow();
    bool shown = false;
    testing::WhileModal(picker, [&] {
        shown = true;
        EXPECT_EQ(picker.windowTitle(), QStringLiteral("Select Tool"));
        ASSERT_EQ(picker.List()->count(), static_cast<int>(tools.size()));
        EXPECT_EQ(picker.List()->currentRow(), 0);
        EXPECT_EQ(picker.Field("BitmapName")->text().toStdString(), tools.front());
        // Design mode: the billet sizes and the colour samples are hidden.
        EXPECT_FALSE(picker.Sample("ToolColor")->isVisible());
        testing::ExpectControlImage(picker.grab().toImage(), std::string(TRUNOVO_TEST_DATA) + "/app/cases",
                                    "picker_milling_tool");
        picker.findChild<QPushButton*>(QStringLiteral("OKbutton"))->click();
    });
    auto* load = form.Control<QPushButton>(QStringLiteral("LoadBitmap"));
    ASSERT_TRUE(load->isEnabled());
    load->click();
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Program->Billets().Picker().MaterialPickMode);
    // The picker joins the milling tools' folder and the name chosen.
    EXPECT_EQ(PickerForm().PickedPicturePath, Dir.Path() + "\\Milling Tools\\" + tools.front() + ".bmp");
    form.hide();
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

// A tool picked for the drawing is shown in the picker and loaded into the
// drawing; the simulator's billet keeps its material, and the material
// sample afterwards offers the materials again, not the tools.
TEST_F(PictureLibraryProgram, AToolPickedForTheDrawingLeavesTheBilletsMaterial) {
    Choose("FanucMill1");
    const shared::MachineSettings& settings = Program->MachineType().Settings;
    const std::string material = settings.MaterialName;
    const std::string materialFile = settings.BilletImageFile;
    ASSERT_FALSE(material.empty());
    design::DesignForm& form = Program->DesignWindow().Form();
    form.show();
    Model().BitMapGroup = shared::bitmap_group::MillingTool;
    const std::vector<std::string>& tools = Program->Tooling().Resources().MillToolListBox;
    const auto endmill = std::find(tools.begin(), tools.end(), "ENDMILL");
    ASSERT_NE(endmill, tools.end());
    const int row = static_cast<int>(endmill - tools.begin());

    motion::TBitmapForm& picker = Program->Billets().PickerWindow();
    testing::WhileModal(picker, [&] {
        QListWidget* list = picker.List();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
        EXPECT_EQ(picker.Field("BitmapName")->text(), QStringLiteral("ENDMILL"));
        // The end mill's first picture is shown beside the list.
        auto* preview = picker.findChild<QLabel*>(QStringLiteral("PicturePreview"));
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        EXPECT_FALSE(preview->pixmap().isNull());
        picker.findChild<QPushButton*>(QStringLiteral("OKbutton"))->click();
    });
    form.Control<QPushButton>(QStringLiteral("LoadBitmap"))->click();
    EXPECT_EQ(Dialogs().OpenMillToolDesign.FileName, Dir.Path() + "\\Milling Tools\\ENDMILL1.bmp");
    EXPECT_EQ(settings.MaterialName, material);
    EXPECT_EQ(settings.BilletImageFile, materialFile);
    form.hide();

    // The material sample: the materials are offered with the billet's own
    // selected, and closing the picker keeps it.
    const std::vector<std::string>& materials = Program->MachineType().BilletPictures.Mill;
    testing::WhileModal(picker, [&] {
        QStringList shown;
        for (int i = 0; i < picker.List()->count(); ++i) shown << picker.List()->item(i)->text();
        QStringList expected;
        for (const std::string& m : materials) expected << QString::fromStdString(m);
        EXPECT_EQ(shown, expected);
        // The billet's own material, its name as the picture file spells it.
        EXPECT_EQ(shared::UpperAscii(picker.Field("BitmapName")->text().toStdString()), shared::UpperAscii(material));
        EXPECT_FALSE(picker.findChild<QLabel*>(QStringLiteral("PicturePreview"))->isVisible());
        picker.reject();
    });
    Program->Billets().MaterialClick();
    EXPECT_EQ(shared::UpperAscii(settings.MaterialName), shared::UpperAscii(material));
    EXPECT_EQ(shared::UpperAscii(settings.BilletImageFile), shared::UpperAscii(materialFile));
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

}  // namespace
}  // namespace trunovo::app
