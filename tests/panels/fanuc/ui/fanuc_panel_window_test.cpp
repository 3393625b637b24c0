// The panel windows offscreen in a fixed font (DejaVu Sans Mono, 13
// pixels): the client area the model remembers, the parts of the two
// layouts, the keys' lamps, the menu, printing into a PDF, and control
// images of the four character screens.
//
// With TRUNOVO_REGENERATE_GOLDEN set the screens are written as control
// images instead of compared: do that on purpose, and look at them first.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>

#include <cmath>
#include <cstdlib>
#include <memory>

#include "panels/fanuc/keys/address_keys.h"
#include "panels/fanuc/keys/cursor_keys.h"
#include "panels/fanuc/keys/word_edit_keys.h"
#include "panels/fanuc/panel_window_fixture.h"
#include "panels/fanuc/ui/control_image.h"
#include "panels/fanuc/ui/fanuc_panel_window.h"
#include "panels/fanuc/ui/screen_text.h"
#include "platform/ui/printing.h"
#include "support/pdf_text.h"
#include "support/temp_folder.h"

namespace trunovo::fanuc::testing {
namespace {

struct PanelWindowUi {
    explicit PanelWindowUi(Panel panel)
        : Strip(ProgramStrip()),
          Model(PanelWindowParts{VariantOf(panel), Keys, Editor, RapidMove, Absolute, Strip, Steps, Around,
                                 [] {}, platform::TimerMode::Manual}),
          Window(std::make_unique<FanucPanelWindow>(Model, Modal, nullptr, FixedScreenFont())) {}

    QImage Strip;
    PanelRecord Keys;
    shared::PlainEditorLines Editor;
    std::uint8_t RapidMove = 0;
    bool Absolute = false;
    interpreter::ModalCodeDisplay Modal;
    RecordingSteps Steps;
    RecordingNeighbours Around;
    PanelWindowModel Model;
    std::unique_ptr<FanucPanelWindow> Window;
};

using trunovo::testing::PdfText;

TEST(FanucPanelWindows, TheClientAreaIsTheRememberedFullLayoutWithItsPartsInPlace) {
    for (const Panel panel : kAllPanels) {
        PanelWindowUi ui(panel);
        FanucPanelWindow& w = *ui.Window;
        const PanelWindowState& s = ui.Model.State();
        const bool is21i = VariantOf(panel).Series21i;
        SCOPED_TRACE(VariantOf(panel).Caption);
        EXPECT_EQ(w.objectName().toStdString(), VariantOf(panel).WindowClass);
        EXPECT_EQ(w.windowTitle().toStdString(), VariantOf(panel).Caption);
        // The screen is 40 or 43 cells of "A" wide.
        const int cell = QFontMetrics(FixedScreenFont()).horizontalAdvance(QLatin1Char('A'));
        EXPECT_EQ(s.ScreenWidth, (is21i ? 40 : 43) * cell);
        EXPECT_EQ(w.Client()->size(), QSize(s.FullLayoutSize.Width, s.FullLayoutSize.Height));
        EXPECT_EQ(w.Screen().geometry(), QRect(0, 0, s.ScreenWidth, s.ScreenHeight));
        EXPECT_EQ(w.KeyPad()->geometry().left(), s.ScreenWidth);
        EXPECT_EQ(w.KeyPad()->width(), s.Frame.KeyPadWidth);
        EXPECT_EQ(w.MachineKeys()->geometry().bottom() + 1, s.FullLayoutSize.Height);
        EXPECT_EQ(w.MachineKeys()->width(), s.FullLayoutSize.Width);
        if (is21i) {
            EXPECT_EQ(s.ScreenHeight, 292 - 25 - 2);
            EXPECT_EQ(w.SoftKeyPanel()->geometry(), QRect(0, s.ScreenHeight + 2, s.ScreenWidth, 25));
        } else {
            EXPECT_EQ(s.ScreenHeight, 18 * QFontMetrics(FixedScreenFont()).height());
        }
        // The help context at creation, and the menu in its order.
        QMenu* utils = w.menuBar()->findChild<QMenu*>(QStringLiteral("ShowAll1"));
        ASSERT_NE(utils, nullptr);
        EXPECT_EQ(utils->title(), QStringLiteral("&Utils"));
        const QList<QAction*> items = utils->actions();
        ASSERT_EQ(items.size(), static_cast<qsizetype>(VariantOf(panel).Menu.size()));
        for (qsizetype k = 0; k < items.size(); ++k)
            EXPECT_EQ(items[k]->objectName().toStdString(), VariantOf(panel).Menu[static_cast<std::size_t>(k)].Name);
    }
}

TEST(FanucPanelWindows, TheCompactLayoutShowsTheScreenOnlyAndTheFullLayoutComesBackExactly) {
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc21iT}) {
        PanelWindowUi ui(panel);
        FanucPanelWindow& w = *ui.Window;
        const PanelWindowState& s = ui.Model.State();
        SCOPED_TRACE(VariantOf(panel).Caption);
        const QSize full = w.Client()->size();
        ui.Keys.JogGroupIndex = 3;
        ui.Model.ShowPellithLayout();
        EXPECT_TRUE(w.KeyPad()->isHidden());
        EXPECT_TRUE(w.MachineKeys()->isHidden());
        if (panel == Panel::Fanuc0M) {
            EXPECT_EQ(w.Client()->size(), QSize(s.ScreenWidth, s.ScreenHeight + 25));
            EXPECT_FALSE(w.SoftKeyPanel()->isHidden());
            for (const char* name : {"MdiButton_", "IncJogButton_", "LowButton_", "MedLButton_", "MedButton_",
                                     "MesurButton_"})
                EXPECT_FALSE(w.Key(name)->isHidden()) << name;
            // MEDL is the selected rate: its caption is red.
            EXPECT_TRUE(w.Key("MedLButton_")->styleSheet().contains(QStringLiteral("red")));
            EXPECT_FALSE(w.Key("MedButton_")->styleSheet().contains(QStringLiteral("red")));
        } else {
            EXPECT_EQ(w.Client()->size(), QSize(s.ScreenWidth, s.ScreenHeight));
        }
        ui.Model.RestorePanelLayout();
        EXPECT_EQ(w.Client()->size(), full);
        EXPECT_FALSE(w.KeyPad()->isHidden());
        EXPECT_FALSE(w.MachineKeys()->isHidden());
        EXPECT_EQ(w.SoftKeyPanel()->isHidden(), panel == Panel::Fanuc0M);
    }
}

TEST(FanucPanelWindows, TheKeypadItemsTicksFollowTheKeypadLink) {
    trunovo::testing::TempFolder folder;
    folder.WriteBytes("Fanuc0M/Fanuc0M.kcd", "AUTO_:=3\r\nEDIT_:=?\r\n");
    PanelWindowUi ui(Panel::Fanuc0M);
    ui.Around.Students = folder.Path();
    QAction* pellith = ui.Window->MenuItem("PellithLink");
    QAction* custom = ui.Window->MenuItem("CustomLink1");
    ASSERT_TRUE(pellith && custom);
    // A bad key file: nothing switched, the clicked item unticked again.
    custom->trigger();
    EXPECT_FALSE(custom->isChecked());
    EXPECT_FALSE(ui.Model.PellithLinkOn());
    // A port that will not open leaves Pellith Link unticked.
    ui.Around.PortOpens = false;
    pellith->trigger();
    EXPECT_FALSE(pellith->isChecked());
    ui.Around.PortOpens = true;
    pellith->trigger();
    EXPECT_TRUE(pellith->isChecked());
    EXPECT_FALSE(custom->isChecked());
    EXPECT_TRUE(ui.Window->KeyPad()->isHidden());
    // The other item switches the link off: neither stays ticked.
    custom->trigger();
    EXPECT_FALSE(pellith->isChecked());
    EXPECT_FALSE(custom->isChecked());
    EXPECT_FALSE(ui.Window->KeyPad()->isHidden());
}

TEST(FanucPanelWindows, TheSelectedModeAndRateKeysStandDisabledAndTheTraverseKeyShowsItsFace) {
    PanelWindowUi ui(Panel::Fanuc21iM);
    FanucPanelWindow& w = *ui.Window;
    EXPECT_FALSE(w.Key("Edit")->isEnabled());
    EXPECT_TRUE(w.Key("FanucAuto")->isEnabled());
    EXPECT_FALSE(w.Key("Med100")->isEnabled());
    EXPECT_TRUE(w.Key("Low1")->isEnabled());
    EXPECT_FALSE(w.Key("TrvrsOff")->isHidden());
    EXPECT_TRUE(w.Key("TrvrsOn")->isHidden());
    ui.Keys.SelectedModeKey = ModeKey::Auto;
    ui.Keys.JogGroupIndex = 4;
    ui.Keys.TrvrsOnShown = true;
    ui.Model.Refresh();
    EXPECT_TRUE(w.Key("Edit")->isEnabled());
    EXPECT_FALSE(w.Key("FanucAuto")->isEnabled());
    EXPECT_FALSE(w.Key("Low1")->isEnabled());
    EXPECT_TRUE(w.Key("TrvrsOff")->isHidden());
    EXPECT_FALSE(w.Key("TrvrsOn")->isHidden());
    // The brightness keys act on the screen colour as they go down.
    w.Key("SpeedButton13")->pressed();
    EXPECT_EQ(ui.Model.State().ColourIndex, 50);
    w.Key("SpeedButton14")->pressed();
    w.Key("SpeedButton14")->pressed();
    EXPECT_EQ(ui.Model.State().ColourIndex, 30);
    // Other keys go to the panel's key steps by name.
    w.Key("PlusX")->click();
    w.Key("FastKey1")->click();
    EXPECT_EQ(ui.Steps.Calls, (std::vector<std::string>{"key PlusX", "key FastKey1"}));
}

TEST(FanucPanelWindows, PrintAnsweredYWritesTheWindowIntoAPdfAndYesPrintsNothing) {
    ::trunovo::testing::TempFolder dir;
    for (const auto& [answer, printed] : {std::pair{"Y", true}, std::pair{"yes", false}}) {
        PanelWindowUi ui(Panel::Fanuc0M);
        const std::string pdf = dir.File(std::string("panel-") + answer + ".pdf");
        ui.Window->OnPrint = [&](QWidget& window, const std::string& caption) {
            platform::PrintWindowToPdf(pdf, window, caption);
        };
        ui.Around.Answer = answer;
        ui.Window->MenuItem("Print1")->trigger();
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(pdf)), printed) << answer;
        if (!printed) continue;
        const auto text = PdfText(pdf);
        if (!text) GTEST_SKIP() << "pdftotext is not installed";
        EXPECT_NE(text->find("GE FANUC 0M"), std::string::npos) << *text;
        EXPECT_NE(text->find("PROGRAM"), std::string::npos) << *text;
    }
}

TEST(FanucPanelWindows, TheFourScreensMatchTheirControlImages) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")))
        GTEST_SKIP() << "the fixed font is not installed";
    for (const Panel panel : kAllPanels) {
        PanelWindowUi ui(panel);
        const PanelVariant& v = VariantOf(panel);
        ui.Model.State().ProgramName = "O0012";
        ui.Model.State().ProgramList = {"O0012 ;", "N10 G00 X0. Y0. Z5. ;", "N20 G01 Z-2. F100. ;", "N30 X50. ;", "M30 ;"};
        ui.Keys.ModeLabel = "EDIT";
        ui.Model.FormShow();
        ui.Model.State().Address = "G01";
        ui.Model.State().BlockNumber = "N0010";
        using RF = motion::ReadoutField;
        ui.Model.SetText(RF::FeedLabel, "F 100.000");
        ui.Model.SetText(RF::Speedlabel, "S1200");
        ui.Model.SetText(RF::ToolLabel, "T1");
        ui.Model.SetText(RF::X_Axes, "  25.000");
        ui.Model.SetText(RF::Z_AXes, "  -2.500");
        // The lathes show their position page, with the large digits and
        // the absolute label inverse on the 21i.
        if (v.Lathe) {
            ui.Absolute = true;
            ui.Model.State().Page = ScreenPage::Pos;
            ui.Model.State().Title = "ACTUAL POSITION (ABSOLUTE)";
            ui.Model.ShowSoftKeyLabels();
            ui.Model.ShowPanelScreen();
        }
        ui.Model.Refresh();
        QImage image(ui.Window->Screen().size(), QImage::Format_RGB32);
        ui.Window->Screen().render(&image);
        // Probes before the whole picture: the background and the text
        // colour of each kind of screen.
        const QRgb background = image.pixel(image.width() / 2, image.height() / 2 + 40);
        if (v.Series21i) {
            EXPECT_EQ(background & 0xFFFFFF, 0xD6D8E1u) << v.Caption;
        } else {
            EXPECT_EQ(background & 0xFFFFFF, 0x000000u) << v.Caption;
        }
        bool textColour = false;
        for (int y = 0; y < image.height() && !textColour; ++y)
            for (int x = 0; x < image.width() && !textColour; ++x)
                textColour = (image.pixel(x, y) & 0xFFFFFF) == v.Text;
        EXPECT_TRUE(textColour) << v.Caption;
        CompareWithControlImage(image, v.WindowClass);
    }
}

// The 0M's directory page of thirteen stored programs in the program
// area (two lines of six names and one of one, 66 free), the program rows
// and the edit cursor gone; PRGR again gives the program page back.
TEST(FanucPanelWindows, The0MDirectoryPageMatchesItsControlImage) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")))
        GTEST_SKIP() << "the fixed font is not installed";
    ::trunovo::testing::TempFolder dir;
    for (int n = 1; n <= 13; ++n) dir.WriteBytes("Fanuc0M/O" + std::to_string(1000 + n) + ".FNM", "O1 ;\r\n");
    PanelWindowUi ui(Panel::Fanuc0M);
    ui.Around.Students = dir.Path();
    ui.Model.State().ProgramList = {"O1001 ;", "N10 G00 X0. Y0. Z5. ;", "M30 ;"};
    ui.Keys.ModeLabel = "EDIT";
    ui.Model.FormShow();
    ui.Model.PRGRButtonClick();
    ui.Model.State().Address = "O1004";
    ui.Model.Refresh();
    const CharacterScreen& screen = ui.Window->Screen();
    const auto* list = screen.findChild<ScreenText*>(QStringLiteral("CncList"));
    const auto* edit = screen.findChild<ScreenText*>(QStringLiteral("CncEdit"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(list->isVisibleTo(&screen));
    EXPECT_FALSE(edit->isVisibleTo(&screen));
    EXPECT_EQ(list->Lines(), (QStringList{" ", "LOAD PROGRAM MAXIMUM NO OF FILES 79", "NO OF FREE PROGRAMS  66", " ",
                                          "O1001 O1002 O1003 O1004 O1005 O1006",
                                          "O1007 O1008 O1009 O1010 O1011 O1012", "O1013"}));
    QImage image(ui.Window->Screen().size(), QImage::Format_RGB32);
    ui.Window->Screen().render(&image);
    CompareWithControlImage(image, "TPOsForm-directory");
    ui.Model.PRGRButtonClick();
    EXPECT_FALSE(list->isVisibleTo(&screen));
    EXPECT_TRUE(edit->isVisibleTo(&screen));
}

// The program page in AUTO as a run shows block 14 of a 20-line program:
// the page of lines 11 to 19 (rows 10 and 11 empty), the bar under row 4,
// the block's N label and the program's O label.
TEST(FanucPanelWindows, TheProgramPageMidRunMatchesItsControlImage) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")))
        GTEST_SKIP() << "the fixed font is not installed";
    for (const Panel panel : {Panel::Fanuc0M, Panel::Fanuc21iM}) {
        PanelWindowUi ui(panel);
        const PanelVariant& v = VariantOf(panel);
        SCOPED_TRACE(v.Caption);
        std::vector<std::string> list{"O0034 ;"};
        for (int k = 1; k < 20; ++k)
            list.push_back("N" + std::to_string(k * 10) + " G01 X" + std::to_string(k) + ". Y" + std::to_string(2 * k) + ". ;");
        ui.Model.State().ProgramList = list;
        ui.Keys.SelectedModeKey = ModeKey::Auto;
        ui.Keys.ModeLabel = "AUTO";
        ui.Model.FormShow();
        // The AUTO key's page height on every panel.
        ui.Model.State().LinesPerPage = 11;
        ui.Model.ShowProgramPage(0);
        ui.Model.ShowProgramPage(14);
        ui.Model.PlaceEditCursor(14);
        ui.Model.ShowBlockNumber(14);
        const PanelWindowState& s = ui.Model.State();
        ASSERT_EQ(s.PageTop, 11);
        ASSERT_EQ(s.ScreenRow, 4);
        EXPECT_EQ(s.BlockNumber, "N140");
        EXPECT_EQ(s.ProgramName, "O0034");
        ui.Model.Refresh();
        QImage image(ui.Window->Screen().size(), QImage::Format_RGB32);
        ui.Window->Screen().render(&image);

        const ScreenRect& area = s.Screen[ScreenPart::CncEdit];
        const int h = s.Cell.Height;
        const auto rowHasText = [&](int row) {
            for (int y = area.Top + (row - 1) * h; y < area.Top + row * h; ++y)
                for (int x = area.Left; x < area.Left + 12 * s.Cell.Width; ++x)
                    if ((image.pixel(x, y) & 0xFFFFFFu) == v.Text) return true;
            return false;
        };
        EXPECT_TRUE(rowHasText(1));
        EXPECT_TRUE(rowHasText(9));
        EXPECT_FALSE(rowHasText(10));
        EXPECT_FALSE(rowHasText(11));
        // The bar: one cell wide, two pixels high, in the text colour, 1
        // pixel right of the program area at the foot of row 4.
        EXPECT_EQ(s.EditCursorLeft, area.Left + 1);
        EXPECT_EQ(s.EditCursorTop, area.Top + 4 * h - (v.Series21i ? 2 : 1));
        for (const int dx : {0, s.Cell.Width - 1})
            for (const int dy : {0, 1})
                EXPECT_EQ(image.pixel(s.EditCursorLeft + dx, s.EditCursorTop + dy) & 0xFFFFFFu, v.Text) << dx << " " << dy;
        CompareWithControlImage(image, std::string(v.WindowClass) + "-program-run");
    }
}

// The keys show the run's enabled states: at start SPINDLE OFF and
// COOLANT OFF stand disabled, as the spindle is stopped and the coolant
// off; a run takes Cycle Start and gives Cancel Cycle; PROGRAM STOP
// disabled is a stop asked for.
TEST(FanucPanelWindows, TheCycleSpindleAndCoolantKeysShowTheRunsEnabledStates) {
    PanelWindowUi ui(Panel::Fanuc0T);
    FanucPanelWindow& w = *ui.Window;
    shared::RunPanelKeys run;
    interpreter::FanucMachineKeys machine;
    ui.Model.UseMachineKeys(&run, &machine);
    ui.Model.Refresh();
    for (const auto& [name, enabled] : {std::pair{"SpindleOn", true}, std::pair{"SpindleOff", false},
                                        std::pair{"Spndlccw", true}, std::pair{"CooltOn", true},
                                        std::pair{"CooltOff", false}, std::pair{"CycleStart", true},
                                        std::pair{"CancelCycle", false}, std::pair{"ProgStop", true}})
        EXPECT_EQ(w.Key(name)->isEnabled(), enabled) << name;
    run = {false, true, false};
    machine = {false, true, true, false, true};
    // A read-out the run writes brings the keys up to date.
    ui.Model.SetText(motion::ReadoutField::Speedlabel, "S500");
    for (const auto& [name, enabled] : {std::pair{"SpindleOn", false}, std::pair{"SpindleOff", true},
                                        std::pair{"CooltOn", false}, std::pair{"CooltOff", true},
                                        std::pair{"CycleStart", false}, std::pair{"CancelCycle", true},
                                        std::pair{"ProgStop", false}})
        EXPECT_EQ(w.Key(name)->isEnabled(), enabled) << name;
}

// The whole 0T window in AUTO with SINGLE BLOCK lit: the AUTO key stands
// disabled as the mode's lamp, SINGLE BLOCK shows its lit face, the mode
// label reads AUTO and the page has 11 rows.
TEST(FanucPanelWindows, The0TInAutoWithSingleBlockLitMatchesItsControlImage) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")))
        GTEST_SKIP() << "the fixed font is not installed";
    PanelWindowUi ui(Panel::Fanuc0T);
    FanucPanelWindow& w = *ui.Window;
    std::vector<std::string> list{"O0021 ;"};
    for (int k = 1; k < 14; ++k) list.push_back("N" + std::to_string(k * 10) + " G01 X" + std::to_string(40 - k) + ". Z-" + std::to_string(k) + ". ;");
    ui.Model.State().ProgramList = list;
    ui.Keys.SelectedModeKey = ModeKey::Auto;
    ui.Keys.ModeLabel = "AUTO";
    ui.Keys.SingleBlockLit = true;
    // The 0T starts on its directory; the AUTO key, which the recording
    // steps do not press, leaves it for the program page.
    ui.Model.State().DirectoryListed = false;
    ui.Model.FormShow();
    ui.Model.State().LinesPerPage = 11;
    ui.Model.ShowProgramPage(3);
    ui.Model.ShowBlockNumber(3);
    ui.Model.Refresh();
    EXPECT_FALSE(w.Key("FanucAuto")->isEnabled());
    EXPECT_TRUE(w.Key("Edit")->isEnabled());
    QImage image(w.Client()->size(), QImage::Format_RGB32);
    w.Client()->render(&image);
    // Inside each key's left edge, beside its caption: the lit face, the
    // lamp of the selected mode and plain keys.
    const auto face = [&](const char* name) {
        const QToolButton* key = w.Key(name);
        return image.pixel(key->mapTo(w.Client(), QPoint(2, key->height() / 2))) & 0xFFFFFFu;
    };
    EXPECT_EQ(face("SinglBlock"), 0xF0E060u);
    EXPECT_EQ(face("FanucAuto"), 0x2F7D32u);
    EXPECT_EQ(face("Edit"), 0x3B4047u);
    EXPECT_EQ(face("BlockDelet"), 0x3B4047u);
    CompareWithControlImage(image, "TFanucTurnForm-auto-single-block");
}

// The 0M's page after PAGE DOWN in EDIT, then PAGE DOWN again with the G/M
// lists shown and "G" in the address line: the program rows from line 1
// (the page scrolled by one line as the cursor walked nine lines down, the
// bar under row 9) and the lists from their fifth line.
TEST(FanucPanelWindows, The0MAfterPageDownWithTheGmListsShownMatchesItsControlImage) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")))
        GTEST_SKIP() << "the fixed font is not installed";
    PanelWindowUi ui(Panel::Fanuc0M);
    std::vector<std::string> list{"O0020 ;"};
    for (int k = 1; k < 20; ++k) list.push_back("N" + std::to_string(k * 10) + " G01 X" + std::to_string(k) + ". Y5. ;");
    ui.Model.State().ProgramList = list;
    ui.Keys.ModeLabel = "EDIT";
    ui.Model.FormShow();
    ui.Model.ShowProgramPage(0);
    ui.Model.PlaceEditCursor(0);
    CursorKeys(ui.Model).PageDownClick();
    EXPECT_EQ(ui.Around.Line, 9);
    ui.Model.State().GmPanelShown = true;
    ui.Model.State().Address = "G";
    CursorKeys(ui.Model).PageDownClick();
    EXPECT_EQ(ui.Model.State().GmScrollPosition, 4);
    const CharacterScreen& screen = ui.Window->Screen();
    const auto* edit = screen.findChild<ScreenText*>(QStringLiteral("CncEdit"));
    const auto* left = screen.findChild<ScreenText*>(QStringLiteral("GcodeListonLeft"));
    const auto* right = screen.findChild<ScreenText*>(QStringLiteral("GcodeListOnRight"));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(left->isVisibleTo(&screen));
    EXPECT_EQ(edit->Lines().first().toStdString(), list[1]);
    EXPECT_EQ(left->Lines().first().toStdString(), ui.Model.State().GmLists.Left[4]);
    EXPECT_EQ(right->Lines().first().toStdString(), ui.Model.State().GmLists.Right[4]);
    QImage image(screen.size(), QImage::Format_RGB32);
    ui.Window->Screen().render(&image);
    CompareWithControlImage(image, "TPOsForm-page-down-gm");
}

// The 0M's MDI data page after INPUT entered G01 and X12.5: the data
// list in place of the program rows, the words on their letters' lines
// and the address line emptied by each entry.
TEST(FanucPanelWindows, The0MMdiDataPageAfterAnEntryMatchesItsControlImage) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")))
        GTEST_SKIP() << "the fixed font is not installed";
    PanelWindowUi ui(Panel::Fanuc0M);
    ui.Keys.MdiData = BareMdiData(Panel::Fanuc0M);
    ui.Keys.SelectedModeKey = ModeKey::Mdi;
    ui.Keys.ModeLabel = "MDI";
    ui.Model.FormShow();
    // The MDI key, which the recording steps do not press, shows the page.
    ui.Model.ShowModeScreen(ModeKey::Mdi);
    for (const char* word : {"G01", "X12.5"}) {
        ui.Model.State().Address = word;
        ui.Model.InputButtonClick();
    }
    const CharacterScreen& screen = ui.Window->Screen();
    const auto* data = screen.findChild<ScreenText*>(QStringLiteral("MdiGandMList"));
    const auto* edit = screen.findChild<ScreenText*>(QStringLiteral("CncEdit"));
    ASSERT_NE(data, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(data->isVisibleTo(&screen));
    EXPECT_FALSE(edit->isVisibleTo(&screen));
    EXPECT_EQ(data->Lines(), (QStringList{"   DATA", "G01", "X12.5", "Y", "Z", "F", "S", "T", "M"}));
    EXPECT_EQ(ui.Model.State().Address, "");
    QImage image(screen.size(), QImage::Format_RGB32);
    ui.Window->Screen().render(&image);
    CompareWithControlImage(image, "TPOsForm-mdi-data");
}

// The 0T in EDIT while a G word is typed: "G01" after ADRS., the G/M
// code lists over the page's lower rows, the program rows above them with
// the word X4. inserted after N10 by the letter/number keys and INSERT,
// and the bar under it.
TEST(FanucPanelWindows, The0TTypingAGWordMatchesItsControlImage) {
    if (!QFontDatabase::families().contains(QStringLiteral("DejaVu Sans Mono")))
        GTEST_SKIP() << "the fixed font is not installed";
    PanelWindowUi ui(Panel::Fanuc0T);
    ui.Model.State().ProgramList = {"O0007 ;", "N10 G00 X50. Z2. ;", "N20 G01 Z-20. F0.2 ;", "M30 ;"};
    ui.Keys.ModeLabel = "EDIT";
    ui.Model.FormShow();
    ui.Around.Line = 1;
    ui.Model.State().ScreenRow = 2;
    // The EDIT key, which the recording steps do not press, shows the
    // program page with its bar.
    ui.Model.ShowModeScreen(ModeKey::Edit);
    AddressKeys keys(ui.Model);
    for (const char* key : {"Button4X", "Button4X", "ButtonT"}) keys.AddressKeyClick(key);
    WordEditKeys(ui.Model).InsrtButtonClick();
    for (const char* key : {"Button9G", "Button0S", "Button1U"}) keys.AddressKeyClick(key);
    const PanelWindowState& s = ui.Model.State();
    EXPECT_EQ(s.ProgramList[1], "N10 X4. G00 X50. Z2. ;");
    EXPECT_EQ(s.WordColumn, 5);
    EXPECT_EQ(s.Address, "G01");
    ASSERT_TRUE(s.GmPanelShown);
    const CharacterScreen& screen = ui.Window->Screen();
    const auto* adrs = screen.findChild<ScreenText*>(QStringLiteral("Adrs"));
    const auto* left = screen.findChild<ScreenText*>(QStringLiteral("GcodeListonLeft"));
    const auto* edit = screen.findChild<ScreenText*>(QStringLiteral("CncEdit"));
    ASSERT_NE(adrs, nullptr);
    ASSERT_NE(left, nullptr);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(adrs->Text(), QStringLiteral("G01"));
    EXPECT_TRUE(left->isVisibleTo(&screen));
    EXPECT_EQ(edit->Lines().value(1).toStdString(), s.ProgramList[1]);
    const auto* bar = screen.findChild<ScreenText*>(QStringLiteral("EditCursor"));
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisibleTo(&screen));
    EXPECT_EQ(bar->x() - edit->x(), 4 * s.Cell.Width);
    QImage image(screen.size(), QImage::Format_RGB32);
    ui.Window->Screen().render(&image);
    CompareWithControlImage(image, "TFanucTurnForm-typing-gm");
}

}  // namespace
}  // namespace trunovo::fanuc::testing
