// The design window's picture library in the whole program: Tooling > Select
// Tools points the picture picker at the machine kind's tool designs, and
// Load Bitmap with "Milling Tool" chosen offers the milling tools, whose
// picker is checked against its control image.
#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "app/program_widgets.h"
#include "design/ui/design_form.h"
#include "motion/ui/bitmap_form.h"
#include "shared/bitmap_groups.h"
#include "shared/modal_dialog_helper.h"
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

}  // namespace
}  // namespace trunovo::app
