// New Billet, the billet and tooling commands, the material and the picture
// lists in the whole program, started on a copy of the installation.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>

#include "app/commands/machine_kind_parts.h"
#include "app/ui/setup/billet_parts.h"
#include "app/ui/main_window.h"
#include "app/ui/run/program_slice_view.h"
#include "motion/ui/bitmap_form.h"
#include "app/editor/program_widgets.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "platform/text_file.h"
#include "shared/machine/billet_settings_file.h"
#include "shared/messages/modal_dialog_helper.h"
#include "shared/ui/option_tab_dlg.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

using services::LayoutSender;
using services::ResourceLists;
namespace {

using Names = std::vector<std::string>;

// Runs each check on a started program: a test chooses a control, triggers a menu command or
// clicks a button, and reads the outcome from the program's own state, such as the graphics scale,
// the height grid, the lathe profile or the message boxes. Settings() is a mutable reference, so a
// test can change a billet value without a dialog and see which command picks it up. Graphics()
// and Grid() are read-only here; cells are cut through Program->Grid(). Dialogs that wait are
// answered by a callback set up before the command that opens them.
struct BilletWiring : StartedProgramTest {
    shared::MachineSettings& Settings() { return Program->MachineType().Settings; }
    const motion::GraphicsState& Graphics() { return Program->Graphics(); }
    const motion::HeightGrid& Grid() { return Program->Grid(); }
};

// New Billet refills the cut cells but keeps the old scale and size even though the length setting
// has changed; only the control switch at the end measures the billet again.
TEST_F(BilletWiring, TheMenuItemRestoresTheCutBilletWithoutANewScale) {
    Choose("FanucMill1");
    const float scale = Graphics().GraphicsScale;
    const int width = Graphics().PlanBilletWidth;
    // An uncut cell holds the side view's billet height, so this is the value a restored cell must
    // have.
    const std::int32_t full = Graphics().SideBilletHeight;
    ASSERT_GT(Grid().Width(), 10);
    // Cuts the first ten cells of row 3 right through; the width check above makes sure they
    // exist.
    for (int x = 0; x < 10; ++x) Program->Grid().MutableRow(3)[x] = 0;

    // A longer billet waits for the next rebuild.
    Settings().EditBilletLength = "400";
    Trigger("NewBillet1");
    EXPECT_FLOAT_EQ(Graphics().GraphicsScale, scale);
    EXPECT_EQ(Graphics().PlanBilletWidth, width);
    for (int x = 0; x < 10; ++x) EXPECT_EQ(Grid().Row(3)[x], full) << x;

    // A control switch rebuilds everything, the scale first.
    Choose("FanucMill1");
    // Relies on a length of 400 giving another scale than the billet the control started with.
    EXPECT_NE(Graphics().GraphicsScale, scale);
    // The grid has a cell on both edges, 0 to PlanBilletWidth inclusive, hence one column more
    // than the width.
    EXPECT_EQ(Grid().Width(), Graphics().PlanBilletWidth + 1);
}

// Each cell's offset from the centre is divided by the half width and half height, so the
// ellipse's edge is at r = 1 whatever the billet's proportions. With w = 200 and h = 100, cell
// (20, 50) gives dx = -0.8 and r = 0.64, inside; the corner (0, 0) gives 1 + 1 = 2, outside; cell
// (10, 50) gives 0.81 and is skipped.
TEST_F(BilletWiring, ARoundMillingBilletHasMaterialOnlyInsideItsEllipse) {
    Choose("FanucMill1");
    Settings().RoundBillet = true;
    Trigger("NewBillet1");
    const int w = Graphics().PlanBilletWidth;
    const int h = Graphics().PlanBilletHeight;
    const std::int32_t full = Graphics().SideBilletHeight;
    ASSERT_GT(w, 20);
    ASSERT_GT(h, 20);
    const double cx = w / 2.0, cy = h / 2.0;
    int inside = 0, outside = 0;
    // Both loops include the last index because the grid is one cell larger than the billet each
    // way.
    for (int y = 0; y <= h; ++y) {
        for (int x = 0; x <= w; ++x) {
            const double dx = (x - cx) / cx, dy = (y - cy) / cy;
            const double r = dx * dx + dy * dy;
            // The ring walk rounds to whole cells: the edge itself is left
            // out of the comparison.
            if (r < 0.8) {
                ++inside;
                EXPECT_EQ(Grid().At(x, y), full) << x << ", " << y;
            } else if (r > 1.2) {
                ++outside;
                EXPECT_EQ(Grid().At(x, y), 0) << x << ", " << y;
            }
        }
    }
    // Without these counts the test would also pass if no cell had been compared.
    EXPECT_GT(inside, 0);
    EXPECT_GT(outside, 0);

    // A lathe's bar is round whatever the box says: every column uncut.
    Choose("FanucTurn1");
    // Set again after the switch, so the lathe check does not depend on the switch having kept it.
    Settings().RoundBillet = true;
    Trigger("NewBillet1");
    const motion::LatheProfile& lathe = Program->Lathe();
    // An empty profile would let the loop below pass without checking anything.
    ASSERT_FALSE(lathe.Records.empty());
    for (const motion::LatheRecord& r : lathe.Records) {
        // Outer is compared with the whole plan height, not half of it, and a Bore of 0 means
        // solid material.
        EXPECT_EQ(r.Outer, Graphics().PlanBilletHeight);
        EXPECT_EQ(r.Bore, 0);
    }
}

TEST_F(BilletWiring, AResizeLaysTheBilletOutInsideTheSimulationView) {
    MainWindow& window = Program->Window();
    for (const char* control : {"FanucMill1", "CNCGravik", "FanucTurn1"}) {
        SCOPED_TRACE(control);
        Choose(control);
        for (const QSize size : {QSize(900, 640), QSize(1250, 900)}) {
            window.resize(size);
            // Called directly so that the layout is done before the sizes are read, whether or not
            // the resize event has been delivered yet.
            window.FormResize(LayoutSender::MainWindow);
            const QSize view = window.Simulation()->size();
            const platform::Canvas& image4 = Program->Display().Display.Image4;
            // Image4 fills the view inside the plan panel's bevel.
            EXPECT_EQ(image4.Width(), view.width() - 2);
            EXPECT_EQ(image4.Height(), view.height() - 2);
            const shared::PixelBox& outline = Program->Tooling().State().Main.BilletRect;
            EXPECT_GE(outline.Left, 0);
            EXPECT_GE(outline.Top, 0);
            EXPECT_LE(outline.Left + outline.Width, image4.Width());
            EXPECT_LE(outline.Top + outline.Height, image4.Height());
            // Keeps a collapsed outline from passing the bounds checks above. For a picture 898
            // wide the quarter is 224 in whole numbers, so the outline must be at least 225.
            EXPECT_GT(outline.Width, image4.Width() / 4);
            // The drawing places the tool by the same outline.
            EXPECT_EQ(Program->Display().Display.BilletRect.Top, outline.Top);
            EXPECT_EQ(Program->Display().Display.BilletRect.Left, outline.Left);
        }
    }
    EXPECT_TRUE(Boxes.Texts().empty());
}

// The lists are compared in order and character for character, including the signs at the end of
// the punch names. Adding a picture to the installation's folders means extending the names here.
TEST_F(BilletWiring, ThePictureListsComeFromTheInstallation) {
    const ResourceLists& lists = Program->Tooling().Resources();
    EXPECT_EQ(lists.MillToolListBox, (Names{"BALLNOSE", "DRILL", "ENDMILL", "FACEMILL", "SLOTDRILL"}));
    EXPECT_EQ(lists.TurnToolListBox, (Names{"BORING", "FINISHING", "GROOVING", "ROUGHING", "THREADING"}));
    EXPECT_EQ(lists.PunchToolListBox, (Names{"RECTANGLE[", "ROUND#", "SQUARE!"}));
    EXPECT_EQ(lists.MillChuckListBox, (Names{"ARBOR", "ER25", "ER32"}));
    EXPECT_EQ(lists.TurnChuckListBox, Names{"CHUCK"});
    EXPECT_EQ(lists.PunchChuckListBox, Names{"HOLDER"});
    const shared::BilletPictureLists& materials = Program->MachineType().BilletPictures;
    EXPECT_EQ(materials.Mill, (Names{"ALUMINIUM", "OAK", "WAX"}));
    EXPECT_EQ(materials.Turn, (Names{"BRASS", "STEEL"}));
    EXPECT_EQ(materials.Punch, (Names{"ALUMINIUM", "STEEL"}));
}

TEST_F(BilletWiring, SelectToolsShowsTheLibraryOnlyFromItsButton) {
    motion::TCncDisplay& library = Program->Tooling().LibraryWindow();
    // Both references are taken once and read after each switch: the same window and state serve
    // the lathe and the mill, and only the list's contents change.
    const shared::ToolLibraryWindowState& w = Program->Tooling().State().Library;
    Choose("FanucTurn1");
    // The set-up filled the window's list without showing it.
    EXPECT_FALSE(library.isVisible());
    EXPECT_EQ(w.ToolList, Program->Tooling().Resources().TurnToolListBox);
    Choose("FanucMill1");
    EXPECT_EQ(w.ToolList, Program->Tooling().Resources().MillToolListBox);
    EXPECT_FALSE(library.isVisible());

    Trigger("SelectTools1");
    EXPECT_TRUE(library.isVisible());
    EXPECT_EQ(library.windowTitle(), QStringLiteral("Select Tooling"));
    library.hide();
}

// The tool library window is captioned with the SelectTools button's hint
// as the message file words it, not with a text of its own.
TEST_F(BilletWiring, TheLibraryWindowIsCaptionedWithTheButtonsHintFromTheMessageFile) {
    // The running program is destroyed before the message file is changed, and a second one is
    // started on the same folder so that it reads the new wording. References into the first
    // program would dangle, so the window is fetched again further down.
    Program.reset();
    const std::string file = Dir.File("messages/Heiden.msg");
    auto lines = *platform::ReadTextLines(file);
    // A message's text is the line after its number, so the number must be found and must not be
    // the last line.
    const auto number = std::find(lines.begin(), lines.end(), "#622");
    ASSERT_TRUE(number != lines.end() && number + 1 != lines.end());
    *(number + 1) = "Choose The Tooling";
    ASSERT_TRUE(platform::WriteTextLines(file, lines));
    Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
    ASSERT_TRUE(Program->Start());

    auto* button = Find<QToolButton>(*Program, "SelectTools");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Choose The Tooling"));
    button->click();
    motion::TCncDisplay& library = Program->Tooling().LibraryWindow();
    EXPECT_TRUE(library.isVisible());
    EXPECT_EQ(library.windowTitle(), QStringLiteral("Choose The Tooling"));
    library.hide();
}

// A billet file read on a lathe shades the billet with the picture it
// names at once, not only at the next new billet.
TEST_F(BilletWiring, ALatheBilletFileShadesTheBilletWithItsPictureAtOnce) {
    Choose("FanucTurn1");
    // A reference into the running program, so the last check sees the new path without fetching
    // the store again.
    const motion::ShadingStore& store = Program->SliceView().Shading().Store();
    // The shipped lathe's billet is brass.
    ASSERT_TRUE(store.MaterialPicturePath.ends_with("Brass.bmp")) << store.MaterialPicturePath;
    ASSERT_TRUE(platform::WriteTextLines(Dir.File("Part.set"), {"Billet Image =\\Steel.bmp"}));
    // The name is passed without the .set ending the file was written with. No New Billet is
    // triggered between this load and the checks, so the load alone must change the shading.
    ASSERT_TRUE(shared::LoadBilletSettings(Dir.File("Part"), Program->MachineTypeFiles()));
    EXPECT_TRUE(Settings().BilletImageFile.ends_with("Steel.bmp")) << Settings().BilletImageFile;
    EXPECT_EQ(store.MaterialPicturePath, Settings().BilletImageFile);
}

TEST_F(BilletWiring, TheGraphicsScreenRefusesNewBilletAndTheSettingsPages) {
    Choose("FanucMill1");
    // All three commands must be refused before a dialog opens, which is why none of them is given
    // a callback to close one.
    Program->Host().Switches().ParameterMode = true;
    Trigger("NewBillet1");
    Trigger("BilletSettings1");
    Trigger("ToolOffsets1");
    const std::string refused = Program->Messages().Text(127);
    EXPECT_EQ(Boxes.Texts(), (Names{refused, refused, refused}));
    EXPECT_FALSE(Program->OptionTabDlg().isVisible());
}

TEST_F(BilletWiring, TheBilletPageTakesTheWorkShiftsItLeaves) {
    Choose("FanucMill1");
    // Automatic offsets would keep the work datum's Z at the billet's top.
    Settings().AutoToolOffsets = false;
    shared::TOptionTabDlg& dialog = Program->OptionTabDlg();
    // The callback is registered first because the trigger below does not return until the dialog
    // is closed. It changes the shift texts while the page is open, and the work datum must hold
    // them as numbers afterwards.
    testing::WhileModal(dialog, [&] {
        EXPECT_EQ(dialog.PageControl()->currentWidget(), dialog.Page(shared::SettingsPage::BilletSettings));
        Settings().EditXaxisShift = "12.5";
        Settings().EditYaxisShift = "-3";
        Settings().EditZaxisShift = "-40";
        dialog.done(QDialog::Accepted);
    });
    Trigger("BilletSettings1");
    const shared::Point3& datum = Program->Interpreter().WorkDatum;
    EXPECT_FLOAT_EQ(datum.X, 12.5f);
    EXPECT_FLOAT_EQ(datum.Y, -3.0f);
    EXPECT_FLOAT_EQ(datum.Z, -40.0f);
}

TEST_F(BilletWiring, APickedMaterialBecomesTheBilletsPicture) {
    Choose("FanucMill1");
    BilletParts& billets = Program->Billets();
    motion::TBitmapForm& picker = billets.PickerWindow();
    testing::WhileModal(picker, [&] {
        ASSERT_EQ(picker.List()->count(), 3);
        // Index 1 is OAK, as the milling materials are listed as ALUMINIUM, OAK, WAX.
        QListWidgetItem* oak = picker.List()->item(1);
        ASSERT_EQ(oak->text(), QStringLiteral("OAK"));
        // A click takes the material while the picker is still open.
        Q_EMIT picker.List()->itemClicked(oak);
        EXPECT_EQ(Settings().MaterialName, "OAK");
        picker.findChild<QPushButton*>(QStringLiteral("OKbutton"))->click();
    });
    billets.MaterialClick();
    EXPECT_FALSE(billets.Picker().Visible);
    // The path is compared as text: the folder is joined with a forward slash while the rest keeps
    // its backslashes.
    EXPECT_EQ(Settings().BilletImageFile, Dir.Path() + "/Material\\Milling\\OAK.bmp");
    EXPECT_TRUE(Boxes.Texts().empty());
}

// Reaches the same commands through the main window's own buttons and label instead of the menu,
// and checks that they have the same effect.
TEST_F(BilletWiring, TheSpeedButtonsTheOffsetsKeyAndTheMaterialSample) {
    Choose("FanucMill1");
    MainWindow& window = Program->Window();
    const float scale = Graphics().GraphicsScale;
    Program->Grid().MutableRow(2)[2] = 0;
    // A shorter billet that must not change the scale, just as the longer one did not from the
    // menu.
    Settings().EditBilletLength = "50";
    auto* newBillet = window.findChild<QToolButton*>(QStringLiteral("NewBillet"));
    ASSERT_NE(newBillet, nullptr);
    newBillet->click();
    EXPECT_EQ(Grid().Row(2)[2], Graphics().SideBilletHeight);
    EXPECT_FLOAT_EQ(Graphics().GraphicsScale, scale);

    auto* selectTools = window.findChild<QToolButton*>(QStringLiteral("SelectTools"));
    ASSERT_NE(selectTools, nullptr);
    selectTools->click();
    EXPECT_TRUE(Program->Tooling().LibraryWindow().isVisible());
    Program->Tooling().LibraryWindow().hide();

    // "Offsets" shows the tool offsets alone and does not wait.
    auto* offsets = window.findChild<QPushButton*>(QStringLiteral("Offsets"));
    ASSERT_NE(offsets, nullptr);
    offsets->click();
    shared::TOptionTabDlg& dialog = Program->OptionTabDlg();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.PageControl()->currentWidget(), dialog.Page(shared::SettingsPage::ToolOffsets));
    // A tab may be visible only if it holds the tool offsets page, so each of the others must be
    // hidden.
    for (int page = 0; page < dialog.PageControl()->count(); ++page)
        EXPECT_EQ(dialog.PageControl()->isTabVisible(page),
                  dialog.PageControl()->widget(page) == dialog.Page(shared::SettingsPage::ToolOffsets))
            << page;
    dialog.hide();

    auto* sample = window.findChild<QLabel*>(QStringLiteral("Material"));
    ASSERT_NE(sample, nullptr);
    motion::TBitmapForm& picker = Program->Billets().PickerWindow();
    // Set only inside the callback; without it the test would pass even if the click opened no
    // picker.
    bool shown = false;
    testing::WhileModal(picker, [&] {
        shown = true;
        picker.done(QDialog::Accepted);
    });
    QTest::mouseClick(sample, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(Boxes.Texts().empty());
}

}  // namespace
}  // namespace trunovo::app
