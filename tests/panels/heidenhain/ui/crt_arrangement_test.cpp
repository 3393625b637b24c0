// The panel window set up for a dialect and arranged for its modes,
// offscreen in a fixed font: the rows of the program, entry and 145
// layouts, the position display, the rule and the small read-outs of the
// program layout, the directory and file list outside them, the colours,
// and the window's show and close events; the screen grabbed and probed.
#include <gtest/gtest.h>

#include <QAction>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <memory>
#include <string>
#include <vector>

#include "panels/heidenhain/grid_fixture.h"
#include "panels/heidenhain/screen/crt_geometry.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "shared/text/heidenhain_line_class.h"
#include "support/temp_folder.h"
#include "support/text_ink.h"

namespace trunovo::heidenhain::testing {
namespace {

using shared::ControlType;

constexpr QRgb kStart = 0xC04020;
constexpr QRgb kEnd = 0x2080F0;

CrtFonts ArrangementFonts() {
    CrtFonts fonts = DefaultCrtFonts();
    fonts.Fixedsys = QFont(QStringLiteral("DejaVu Sans Mono"));
    fonts.Fixedsys.setPixelSize(13);
    return fonts;
}

// A ramp whose third row runs from the start colour (x = 1) to the end
// colour (the last column).
QImage Ramp() {
    QImage ramp(12, 4, QImage::Format_RGB32);
    ramp.fill(Qt::gray);
    ramp.setPixel(1, 2, kStart);
    ramp.setPixel(11, 2, kEnd);
    return ramp;
}

struct Arrangement : GridFixture {
    Arrangement() {
        Around.CncDir = Students.Path();
        Around.Texts[10] = "MANUAL OPERATION";
        Form = std::make_unique<CrtForm>(CrtFormParts{Panel, Grid, Lamps, Keys, Screen, Around}, nullptr,
                                         ArrangementFonts());
        Form->UseColourRamp(&RampPicture);
    }

    // The dialect chosen with the panel shown, the window set up and on
    // screen, then the mode's lamp lit.
    void Choose(ControlType type, const char* folder) {
        Around.Control = type;
        Around.Folder = folder;
        Form->SetUpCrtForm();
        Form->show();
    }
    void Light(Lamp lamp) {
        Lamps.ClearModeLeds();
        Lamps.Set(lamp, true);
    }
    int RowOf(const char* name) const { return Form->Line(name)->y() / Screen.CrtCharHeight; }
    QWidget* Positions() const { return Form->Part(services::HeidenhainPart::Heid155PosForm); }
    bool Visible(const QWidget* w) const { return w->isVisibleTo(Form.get()); }
    QColor Fore(const QWidget* w) const { return w->palette().color(QPalette::Text); }
    QColor Back(const QWidget* w) const { return w->palette().color(QPalette::Base); }
    void ExpectRows(const std::vector<std::pair<const char*, int>>& rows) const {
        for (const auto& [name, row] : rows) EXPECT_EQ(RowOf(name), row) << name;
    }

    ::trunovo::testing::TempFolder Students;
    QImage RampPicture = Ramp();
    PanelLampState Own;
    PanelLamps Lamps{Own, Panel};
    KeyDispatcher Keys{Panel};
    CrtScreenState Screen;
    std::unique_ptr<CrtForm> Form;
};

TEST_F(Arrangement, SetUpLaysTheMemoryIntoTheGridOnTheStandardRows) {
    Students.WriteBytes("Heid155/Memory.Clt", "0 BEGIN PGM 3 MM\r\n1 L X+5 R0 F100\r\n2 END PGM 3 MM\r\n");
    Around.Editor = {"0 L X+1"};
    Form->Line("CrtLine0")->setText(QStringLiteral(" - -"));
    Form->Field("Line3a_2")->setText(QStringLiteral("X9"));
    Choose(ControlType::HeidenHain155, "\\Heid155\\");

    EXPECT_EQ((*Grid.Row(0))[1], "BEGIN PGM");
    EXPECT_EQ((*Grid.Row(1))[1], "L");
    EXPECT_EQ((*Grid.Row(2))[1], "END PGM");
    EXPECT_TRUE(Around.Editor.empty());
    EXPECT_EQ(Form->Line("PromptLine1")->text(), QStringLiteral("MANUAL OPERATION"));
    // The standard rows, every caption and field emptied.
    ExpectRows({{"PromptLine1", 0}, {"PromptLine", 1}, {"EditLinea", 2}, {"EditLineb", 3}, {"Line1a", 4},
                {"Line2b", 7}, {"Line4b", 11}, {"CrtLine0", 12}, {"CrtLine1", 13}, {"CrtLine2", 14},
                {"Crtline3", 15}, {"CrtLine4", 15}, {"StatusLine", 16}});
    EXPECT_TRUE(Form->Line("CrtLine0")->text().isEmpty());
    EXPECT_TRUE(Form->Field("Line3a_2")->text().isEmpty());
    // The screen part above the standard keypad, which the graphics window
    // covers.
    EXPECT_EQ(Screen.CrtScreenHeight, Form->height() - 269);
    EXPECT_EQ(Screen.RampStartColour, kStart & 0xFFFFFFu);
    EXPECT_EQ(Screen.RampEndColour, kEnd & 0xFFFFFFu);
    EXPECT_EQ(Fore(Form->Line("CrtLine0")), QColor(kEnd));
    EXPECT_EQ(Fore(Form->Line("CrtLine2")), QColor(kStart));
    EXPECT_EQ(Fore(Form->Line("Label9")), QColor(kStart));
    EXPECT_EQ(Back(Form->findChild<QLabel*>(QStringLiteral("HighLightBar"))), QColor(kStart));
    EXPECT_EQ(Screen.FileListIndex, 1);
}

TEST_F(Arrangement, TheProgramLayoutRebuildsItsRule) {
    Choose(ControlType::HeidenHain155, "\\Heid155\\");
    Form->SetText(motion::ReadoutField::LabelXSign, "-");
    Form->SetText(motion::ReadoutField::X_axes155, "  12.500");
    Form->SetText(motion::ReadoutField::LabelZsign, "+");
    Form->SetText(motion::ReadoutField::Z_Axes155, "   3.000");
    Form->Field("DatumxEdit")->setText(QStringLiteral("STALE"));
    Light(Lamp::LedEdit);
    Form->SetCrtForm();

    ExpectRows({{"Line1a", 2}, {"Line1b", 3}, {"Line2a", 4}, {"EditLinea", 4}, {"EditLineb", 5}, {"Line3a", 6},
                {"Line4b", 9}, {"CrtLine0", 10}, {"CrtLine1", 11}, {"CrtLine2", 12}, {"Crtline3", 13},
                {"CrtLine4", 14}, {"StatusLine", 16}});
    EXPECT_FALSE(Visible(Positions()));
    for (const char* letter : {"Panelx", "Panely", "PanelZ"}) EXPECT_TRUE(Visible(Form->Line(letter))) << letter;
    EXPECT_FALSE(Visible(Form->Field("LcdPanel155")));
    EXPECT_EQ(Form->Field("ACTLedit")->text(), QStringLiteral("ACTL."));
    EXPECT_EQ(Form->Field("DatumZedit")->text(), QStringLiteral("-  12,500"));
    EXPECT_EQ(Form->Field("ZposEdit")->text(), QStringLiteral("+   3,000"));
    EXPECT_TRUE(Form->Field("DatumxEdit")->text().isEmpty());
    EXPECT_EQ(Screen.CrtTextColour, kEnd & 0xFFFFFFu);
    EXPECT_EQ(Screen.CrtHighlightColour, kStart & 0xFFFFFFu);

    // The rule reaches just past the form's width less 20 pixels, in the
    // form's font.
    const QFontMetrics metrics(ArrangementFonts().Fixedsys);
    const QString rule = Form->Line("CrtLine0")->text();
    const int limit = Form->FrameWidth() - 20;
    ASSERT_TRUE(rule.startsWith(QStringLiteral(" -")));
    EXPECT_GT(metrics.horizontalAdvance(rule), limit);
    EXPECT_LE(metrics.horizontalAdvance(rule.chopped(2)), limit);
    // A second arrangement builds the same rule again, not a longer one.
    Form->SetCrtForm();
    EXPECT_EQ(Form->Line("CrtLine0")->text(), rule);
}

TEST_F(Arrangement, MdiShowsThePositionDisplayOverTheEntryLayout) {
    Choose(ControlType::HeidenHain355, "\\Heid355\\");
    Light(Lamp::LedEdit);
    Form->SetCrtForm();
    Light(Lamp::LedMdi);
    Form->SetCrtForm();
    ExpectRows({{"EditLinea", 2}, {"EditLineb", 3}, {"Line1a", 4}, {"Line2b", 7}, {"Line4b", 11}, {"CrtLine0", 12},
                {"CrtLine1", 13}, {"CrtLine2", 14}, {"Crtline3", 15}, {"CrtLine4", 15}, {"StatusLine", 16}});
    const int h = Screen.CrtCharHeight;
    EXPECT_TRUE(Visible(Positions()));
    EXPECT_EQ(Positions()->geometry(), QRect(10, 4 * h, 358, 8 * h));
    for (const char* letter : {"Panelx", "Panely", "PanelZ"}) EXPECT_FALSE(Visible(Form->Line(letter))) << letter;
    EXPECT_TRUE(Form->Line("CrtLine0")->text().isEmpty());
    for (const char* field : {"ACTLedit", "DatumZedit", "YposEDit", "ZposEdit"})
        EXPECT_TRUE(Form->Field(field)->text().isEmpty()) << field;
}

TEST_F(Arrangement, TheDirectoryDialogueHidesTheLinesAndKeepsTheRows) {
    Choose(ControlType::HeidenHain155, "\\Heid155\\");
    Light(Lamp::LedRun);
    Form->SetCrtForm();
    Panel.DialogueKind = shared::kDialogueProgramDirectory;
    Form->SetCrtForm();
    for (const char* name : kLinePanels) EXPECT_FALSE(Visible(Form->Line(name))) << name;
    EXPECT_FALSE(Visible(Form->Line("EditLinea")));
    EXPECT_TRUE(Visible(Form->Field("LcdPanel155")));
    EXPECT_EQ(RowOf("Line1a"), 2);
    EXPECT_EQ(RowOf("CrtLine0"), 10);

    // No dialogue kind stands for the graphics screen: the datum entry's
    // kind (the code an old keypad table gave the MOD key) keeps the lines.
    Panel.DialogueKind = shared::kDialogueDatumEntry;
    Form->SetCrtForm();
    EXPECT_TRUE(Visible(Form->Line("Line2a")));
    EXPECT_FALSE(Visible(Form->Field("LcdPanel155")));
}

TEST_F(Arrangement, The145KeepsItsLayoutInEveryMode) {
    Choose(ControlType::Heidenhain145, "\\Heid145\\");
    for (const Lamp lamp : {Lamp::LedManual, Lamp::LedEdit, Lamp::LedMdi, Lamp::LedRun}) {
        SCOPED_TRACE(LampName(lamp));
        Light(lamp);
        Form->Field("DatumZedit")->setText(QStringLiteral("1"));
        Form->SetCrtForm();
        ExpectRows({{"Line1a", 2}, {"Line2b", 5}, {"EditLinea", 6}, {"EditLineb", 7}, {"Line3a", 8},
                    {"Line4b", 11}, {"CrtLine0", 12}, {"Crtline3", 15}, {"CrtLine4", 15}, {"StatusLine", 16}});
        EXPECT_EQ(Screen.CrtTextColour, services::kLime);
        EXPECT_EQ(Screen.CrtHighlightColour, services::kLime);
        EXPECT_FALSE(Visible(Positions()));
        EXPECT_FALSE(Visible(Form->Field("LcdPanel155")));
        EXPECT_TRUE(Form->Field("DatumZedit")->text().isEmpty());
        // The edit lines' fields are painted as their line again.
        EXPECT_EQ(Back(Form->Field("EditLinea_2")), Back(Form->Line("EditLinea")));
        EXPECT_EQ(Fore(Form->Field("EditLineb_1")), Fore(Form->Line("EditLineb")));
    }
}

TEST_F(Arrangement, WithoutTheShownPanelOnlyTheEntryFieldIsEmptied) {
    Choose(ControlType::HeidenHain155, "\\Heid155\\");
    Light(Lamp::LedEdit);
    Around.Shown = false;
    Form->Field("LcdPanel155")->setText(QStringLiteral("12"));
    Form->SetCrtForm();
    EXPECT_TRUE(Form->Field("LcdPanel155")->text().isEmpty());
    EXPECT_EQ(RowOf("Line1a"), 4);
    EXPECT_TRUE(Form->Line("CrtLine0")->text().isEmpty());
    EXPECT_TRUE(Visible(Positions()));
}

TEST_F(Arrangement, OutsideTheProgramModesTheFileListTakesTheControlFolder) {
    Around.Calls.clear();
    Choose(ControlType::HeidenHain155, "\\Heid155\\");
    Form->SetFileListMask("*.HEI");
    Students.WriteBytes("Heid155/12.HEI", "0 BEGIN PGM 12 MM\r\n");
    Students.WriteBytes("Heid155/7.hei", "0 BEGIN PGM 7 MM\r\n");
    Students.WriteBytes("Heid155/Memory.Clt", "");
    Light(Lamp::LedManual);
    Form->SetCrtForm();
    EXPECT_EQ(Screen.FileListFolder, platform::JoinPath(Students.Path(), "\\Heid155\\"));
    EXPECT_EQ(Form->FileListItems(), (std::vector<std::string>{"12.HEI", "7.hei"}));
    // The directory's place: the prompt line's left, the row the first line
    // pair had when it was placed (2, before the entry layout's rows).
    const int h = Screen.CrtCharHeight;
    const QWidget* directory = Form->findChild<QListWidget*>(QStringLiteral("Heid155ListBox"));
    EXPECT_EQ(directory->geometry(), QRect(12, 2 * h, 360, 8 * h));
    EXPECT_EQ(RowOf("Line1a"), 4);

    // The ISO folder must exist: its path alone is said, the list keeps
    // its folder.
    Around.Control = ControlType::HeidenHainISO1;
    Around.Folder = "\\Heidis0\\";
    Form->SetCrtForm();
    const std::string missing = platform::JoinPath(Students.Path(), "\\Heidis0\\");
    EXPECT_TRUE(Around.Has("Paused " + missing)) << ::testing::PrintToString(Around.Calls);
    EXPECT_EQ(Screen.FileListFolder, platform::JoinPath(Students.Path(), "\\Heid155\\"));
}

TEST_F(Arrangement, AnOpenGraphicsMenuIsClosed) {
    Choose(ControlType::HeidenHain155, "\\Heid155\\");
    Around.GraphicsMenu = true;
    Panel.DialogueKind = shared::kLineToolDef;
    Light(Lamp::LedRun);
    Form->SetCrtForm();
    EXPECT_TRUE(Around.Has("CloseGraphicsMenu"));
    EXPECT_EQ(Panel.DialogueKind, -1);
    EXPECT_TRUE(Visible(Form->Line("Line2a")));
}

TEST_F(Arrangement, ShowAndCloseEvents) {
    Choose(ControlType::HeidenHain155, "\\Heid155\\");
    EXPECT_EQ(Screen.PanelDataFolder, Students.Path());
    EXPECT_FALSE(Form->PellithLinkItem()->isEnabled());
    Form->hide();
    Around.Control = ControlType::HeidenHainISO1;
    Panel.DialogueStep = 4;
    Panel.EditingStoredBlock = true;
    Form->show();
    EXPECT_TRUE(Form->PellithLinkItem()->isEnabled());
    EXPECT_EQ(Panel.DialogueStep, -1);
    EXPECT_FALSE(Panel.EditingStoredBlock);

    // Closing: a one-line editor is emptied, a longer one kept.
    for (const std::size_t lines : {std::size_t{1}, std::size_t{2}}) {
        Form->show();
        Around.Editor = std::vector<std::string>(lines, "L X+1");
        bool closed = false;
        Form->OnFormClose = [&] { closed = true; };
        Form->close();
        EXPECT_TRUE(closed);
        EXPECT_FALSE(Form->isVisible());
        EXPECT_EQ(Around.Editor.size(), lines == 1 ? 0u : 2u);
        EXPECT_EQ(Form->height(), Screen.CrtFormHeight);
    }
}

// The three arrangements of the 155 grabbed: the rule and ACTL. in the
// program layout, the position display's figures over rows 4 to 11 in the
// entry layout.
TEST_F(Arrangement, TheArrangementsProbedOnTheGrabbedScreen) {
    Choose(ControlType::HeidenHain155, "\\Heid155\\");
    Form->SetText(motion::ReadoutField::LabelXSign, "+");
    Form->SetText(motion::ReadoutField::X_axes155, "  88.000");
    const int h = Screen.CrtCharHeight;
    const auto grab = [&] { return Form->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32); };
    const auto ink = [&](const QImage& image, int firstRow, int rows, QRgb colour) {
        return ::trunovo::testing::CountInk(image, QRect(12, firstRow * h, 356, rows * h), colour);
    };

    Light(Lamp::LedEdit);
    Form->SetCrtForm();
    QImage program = grab();
    EXPECT_GT(ink(program, 10, 1, kEnd), 0);     // the rule
    EXPECT_GT(ink(program, 12, 1, kStart), 0);   // ACTL. and X
    EXPECT_EQ(ink(program, 6, 4, kStart), 0);    // no position display

    Light(Lamp::LedMdi);
    Form->SetCrtForm();
    QImage entry = grab();
    EXPECT_GT(ink(entry, 4, 3, kStart), 0);      // the position display's figures
    EXPECT_EQ(ink(entry, 12, 1, kEnd), 0);       // no rule
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
