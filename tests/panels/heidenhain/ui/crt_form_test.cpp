// The Heidenhain panel's window offscreen in a fixed font (DejaVu Sans
// Mono, 13 pixels): its size and rows, the prompt and error protocol, the
// entry field's marking, the comma display, the lamps and axis letters,
// the keypads' keys and the read-outs; and the screen grabbed and probed
// at the rows of its layout.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>
#include <string>
#include <vector>

#include "panels/heidenhain/grid_fixture.h"
#include "panels/heidenhain/screen/crt_geometry.h"
#include "panels/heidenhain/ui/crt_form.h"
#include "support/text_ink.h"

namespace trunovo::heidenhain::testing {
namespace {

// The text colour Choose gives every dialect but the 145. It differs from the yellow highlight and
// from black, so palette checks and ink counts can tell the three apart.
constexpr services::PanelColour kRampEnd = 0x2060C0;
constexpr services::PanelColour kRampStart = 0xC04020;

// Only the Fixedsys face is replaced; the other fonts keep their defaults, which the check on the
// bold lines relies on. The size is set in pixels, not points, so that row heights do not follow
// the screen's resolution.
CrtFonts FixedFonts() {
    CrtFonts fonts = DefaultCrtFonts();
    fonts.Fixedsys = QFont(QStringLiteral("DejaVu Sans Mono"));
    fonts.Fixedsys.setPixelSize(13);
    return fonts;
}

// Base and Text are the roles a line edit paints with. Labels use Window and WindowText, so the
// tests read those two from the palette directly.
QColor Back(const QWidget* w) { return w->palette().color(QPalette::Base); }
QColor Fore(const QWidget* w) { return w->palette().color(QPalette::Text); }

// Form is declared last and built in the constructor body, so the lamps, keys and screen state
// handed to it exist before it and are destroyed after it. Keep that order when adding members.
struct CrtFormFixture : GridFixture {
    CrtFormFixture() {
        Form = std::make_unique<CrtForm>(CrtFormParts{Panel, Grid, Lamps, Keys, Screen, Around}, nullptr, FixedFonts());
    }

    // The Control Type handler's order for a dialect: the lamps, the
    // colours, the keypad.
    void Choose(shared::ControlType type) {
        // Set before the calls on the form, because the form reads the dialect from here: its 145
        // line routines act or do nothing according to this value.
        Around.Control = type;
        Form->ClearModeLeds();
        const bool is145 = type == shared::ControlType::Heidenhain145;
        if (type == shared::ControlType::HeidenHain355)
            Form->HideLeds155();
        else
            Form->ShowLeds155();
        // True for the 145 as well as the 155 and ISO dialects; only the 355 leaves the linear
        // move key in its own place.
        Form->PlaceLinearMoveKey(type != shared::ControlType::HeidenHain355);
        // The 145 gets lime for both text and highlight, so no line stands out by colour. The
        // others get two different colours.
        Form->ApplyCrtFonts(is145 ? services::kLime : kRampEnd, is145 ? services::kLime : services::kYellow);
        // Exactly one of the two keypads is shown. The position display comes with the second one
        // and covers rows 4 to 11, so a test that looks at the program lines there has to hide it
        // again.
        Form->SetPartVisible(services::HeidenhainPart::HeidenPanel, is145);
        Form->SetPartVisible(services::HeidenhainPart::Heiden155, !is145);
        Form->SetPartVisible(services::HeidenhainPart::Heid155PosForm, !is145);
    }

    QLineEdit* Field(const std::string& name) { return Form->Field(name); }
    QLineEdit* EditField(int line, int k) { return Field(LineFieldName(kEditLines[static_cast<std::size_t>(line)], k)); }

    PanelLampState Own;
    PanelLamps Lamps{Own, Panel};
    KeyDispatcher Keys{Panel};
    CrtScreenState Screen;
    std::unique_ptr<CrtForm> Form;
};

TEST_F(CrtFormFixture, FormCreateFixesTheSizeFromTheMeasuredRow) {
    // The expected sizes come from the same font the form is given, so the test holds for whatever
    // row height the platform's font engine yields.
    const QFontMetrics metrics(FixedFonts().Fixedsys);
    EXPECT_EQ(Screen.CrtCharHeight, metrics.height());
    EXPECT_EQ(Screen.CrtCharWidth, metrics.horizontalAdvance(QLatin1Char('A')));
    const int h = Screen.CrtCharHeight;
    EXPECT_EQ(Form->objectName(), QStringLiteral("TCrtForm"));
    EXPECT_EQ(Form->Client()->width(), 378);
    // A keypad of 269 pixels, the 17 rows 0 to 16, and 4 pixels between them.
    EXPECT_EQ(Form->Client()->height(), 269 + 17 * h + 4);
    // An absolute check for the common case: with 16-pixel rows, 269 + 272 + 4 = 545. Other row
    // heights rely on the formula alone.
    if (h == 16) {
        EXPECT_EQ(Form->Client()->height(), 545);
    }
    EXPECT_EQ(Screen.CrtFormHeight, Form->height());
    EXPECT_EQ(Form->y(), 0);
    EXPECT_EQ(Form->palette().color(QPalette::Window), QColor(Qt::black));
    // Both keypads stand on the window's bottom edge, 17 rows below the top.
    EXPECT_EQ(Form->Part(services::HeidenhainPart::HeidenPanel)->geometry(), QRect(0, 17 * h + 4, 378, 269));
    // This keypad starts 4 pixels higher and is 4 taller, so both end at 17 * h + 273, the bottom
    // of the client area.
    EXPECT_EQ(Form->Part(services::HeidenhainPart::Heiden155)->geometry(), QRect(0, 17 * h, 378, 273));

    // Lines one column unit (12) in, 30 units wide, on their rows.
    struct Row {
        const char* Name;
        int Row;
    };
    for (const Row r : std::vector<Row>{{"PromptLine1", 0}, {"PromptLine", 1}, {"EditLinea", 2}, {"EditLineb", 3},
                                        {"Line1a", 4}, {"Line2b", 7}, {"Line4b", 11}, {"CrtLine0", 12},
                                        {"CrtLine1", 13}, {"CrtLine2", 14}, {"Crtline3", 15}, {"CrtLine4", 15},
                                        {"StatusLine", 16}})
        EXPECT_EQ(Form->Line(r.Name)->geometry(), QRect(12, r.Row * h, 360, h)) << r.Name;
    // The error panel lies on row 0, the row of PromptLine1, and covers it instead of replacing
    // its text. That is what lets the prompt reappear unchanged.
    EXPECT_EQ(Form->Line("ErrorPanel")->geometry(), QRect(12, 0, 348, h));
    EXPECT_EQ(Field("LcdPanel155")->geometry(), QRect(240, 0, 96, h));

    // The fields of the program lines in characters, Line1b's narrower.
    const int w = Screen.CrtCharWidth;
    // Field positions are relative to the line that holds them, hence y = 0 on whatever row the
    // line stands.
    EXPECT_EQ(Field("Line1b_1")->geometry(), QRect(4 * w, 0, 13 * w, h));
    EXPECT_EQ(Field("Line1b_4")->geometry(), QRect(39 * w, 0, 5 * w, h));
    EXPECT_EQ(Field("Line2b_1")->geometry(), QRect(4 * w, 0, 14 * w, h));
    EXPECT_EQ(Field("EditLinea_3")->geometry(), QRect(30 * w, 0, 11 * w, h));
    // The CRT lines' fields in column units; of an overlapping pair the
    // later lies on top.
    EXPECT_EQ(Field("DatumEDit")->geometry(), QRect(0, 0, 84, h));
    // DatumEDit ends at 84 and this field starts at 72, so they overlap by 12 pixels. On the
    // status line FeedEdit ends at 336 and McodeEdit starts at 300, an overlap of 36.
    EXPECT_EQ(Field("DatumxEdit")->geometry(), QRect(72, 0, 144, h));
    EXPECT_EQ(Field("FeedEdit")->geometry(), QRect(216, 0, 120, h));
    EXPECT_EQ(Field("McodeEdit")->geometry(), QRect(300, 0, 60, h));
    QLabel* status = Form->Line("StatusLine");
    // Qt paints siblings in the order of the child list, so the higher index is the field drawn on
    // top. Creating or raising these fields in another order would change which one is covered.
    EXPECT_GT(status->children().indexOf(Field("McodeEdit")), status->children().indexOf(Field("FeedEdit")));
    const QObjectList& crtLine1 = Form->Line("CrtLine1")->children();
    EXPECT_GT(crtLine1.indexOf(Field("DatumxEdit")), crtLine1.indexOf(Field("DatumEDit")));

    // The position display over rows 4 to 11, the axis letters one unit
    // before their values.
    EXPECT_EQ(Form->Part(services::HeidenhainPart::Heid155PosForm)->geometry(), QRect(10, 4 * h, 358, 8 * h));
    QLabel* x = Form->Line("X_axes155");
    QLabel* y = Form->Line("Y_axes155");
    QLabel* z = Form->Line("Z_Axes155");
    // The three values are stacked without gaps, each starting where the one above ends. Their
    // spacing follows the height of the X value, not the CRT row height.
    EXPECT_EQ(x->y(), 0);
    EXPECT_EQ(y->y(), x->height());
    EXPECT_EQ(z->y(), y->y() + x->height());
    const QLabel* letter = Form->Line("LabelX");
    // One letter's width stays free between the axis letter and its sign.
    EXPECT_EQ(Form->Line("LabelXSign")->x(), letter->x() + 2 * letter->width());
    EXPECT_EQ(Form->Line("LabelZsign")->y(), z->y());
    // X and Y share row 14 in two columns; Z stands under X on row 15. Each label is one character
    // wide plus 3 pixels.
    EXPECT_EQ(Form->Line("Panelx")->geometry(), QRect(72, 14 * h, w + 3, h));
    EXPECT_EQ(Form->Line("Panely")->geometry(), QRect(216, 14 * h, w + 3, h));
    EXPECT_EQ(Form->Line("PanelZ")->geometry(), QRect(72, 15 * h, w + 3, h));
}

// The error is a separate label over the prompt, with a flag in the shared record. A key first
// takes the error away and then still does its own work.
TEST_F(CrtFormFixture, AnyKeyAfterAnErrorRestoresThePromptExactly) {
    Choose(shared::ControlType::HeidenHain155);
    Form->ShowPrompt1("BEGIN PGM  1  MM");
    // The saved copy must match to the character; the doubled spaces would reveal any trimming.
    EXPECT_EQ(Panel.SavedPrompt, "BEGIN PGM  1  MM");
    Form->ShowCrtError("KEY NON-FUNCTIONAL");
    QLabel* error = Form->Line("ErrorPanel");
    EXPECT_TRUE(Panel.CrtErrorShown);
    // These tests never show the window, so isVisible would be false for every widget. isHidden
    // reports the widget's own state and works without a shown parent.
    EXPECT_FALSE(error->isHidden());
    EXPECT_EQ(error->text(), QStringLiteral("KEY NON-FUNCTIONAL"));
    EXPECT_EQ(error->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(error->palette().color(QPalette::WindowText), QColor(Qt::black));
    // The prompt stays underneath.
    EXPECT_EQ(Form->Line("PromptLine1")->text(), QStringLiteral("BEGIN PGM  1  MM"));

    Form->Key("button7_155")->click();
    EXPECT_FALSE(Panel.CrtErrorShown);
    EXPECT_TRUE(error->isHidden());
    EXPECT_EQ(Form->Line("PromptLine1")->text(), QStringLiteral("BEGIN PGM  1  MM"));
    EXPECT_EQ(Panel.SavedPrompt, "BEGIN PGM  1  MM");
    // The click that dismissed the error was not swallowed: the digit still reached the
    // dispatcher.
    EXPECT_EQ(Keys.DigitChar(), '7');

    // The grid's error goes to the same panel.
    Grid.ShowCrtError(kMsgKeyNonFunctional);
    // Checked in the shared record, since the grid reports its error there; the label itself is
    // not read at this point.
    EXPECT_TRUE(Panel.ErrorPanelVisible);
}

// PromptLine is inverse, black on the highlight, only while it holds a prompt. Clearing has to
// reset the ground as well as the text, or an empty yellow bar would stay on row 1. PromptLine1
// keeps the opposite colours, yellow on black.
TEST_F(CrtFormFixture, PromptLinesInTheirColours) {
    Choose(shared::ControlType::HeidenHain155);
    Form->ShowPrompt("X =");
    QLabel* prompt = Form->Line("PromptLine");
    EXPECT_EQ(prompt->palette().color(QPalette::Window), QColor(Qt::yellow));
    EXPECT_EQ(prompt->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(prompt->text(), QStringLiteral("X ="));
    Form->ClearPrompt();
    EXPECT_EQ(prompt->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(prompt->text().isEmpty());
    Form->ShowPrompt1("MANUAL OPERATION");
    QLabel* prompt1 = Form->Line("PromptLine1");
    EXPECT_EQ(prompt1->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_EQ(prompt1->palette().color(QPalette::WindowText), QColor(Qt::yellow));
}

// The second line pair holds the current program row, so Line2a and Line2b take the highlight
// together with PromptLine1. The fields inside a line must follow its colour, because they paint
// themselves.
TEST_F(CrtFormFixture, ApplyCrtFontsGivesTheCurrentPairTheHighlight) {
    Choose(shared::ControlType::HeidenHain155);
    const QColor text = QColor::fromRgb(kRampEnd);
    const QColor highlight(Qt::yellow);
    for (const char* name : {"PromptLine1", "Line2a", "Line2b"})
        EXPECT_EQ(Form->Line(name)->palette().color(QPalette::WindowText), highlight) << name;
    // PromptLine belongs to the plain group here: it turns inverse only when ShowPrompt gives it
    // text.
    for (const char* name : {"PromptLine", "Line1a", "Line1b", "Line3a", "Line4b", "EditLinea", "StatusLine"})
        EXPECT_EQ(Form->Line(name)->palette().color(QPalette::WindowText), text) << name;
    // The fields show their line's colour.
    EXPECT_EQ(Fore(Field("Line2a_3")), highlight);
    EXPECT_EQ(Fore(Field("Line3b_1")), text);
    EXPECT_EQ(Fore(Field("FeedEdit")), text);
    EXPECT_EQ(Form->Line("Line2a")->font().family(), QStringLiteral("DejaVu Sans Mono"));
    // The bold "System" lines keep their face.
    for (const char* name : {"CrtLine0", "CrtLine1", "CrtLine4"}) {
        // ApplyCrtFonts passes these lines over, so they stay at 15 pixels bold while the others
        // take the 13-pixel face.
        EXPECT_TRUE(Form->Line(name)->font().bold()) << name;
        EXPECT_EQ(Form->Line(name)->font().pixelSize(), 15) << name;
    }
    EXPECT_EQ(Field("DatumxEdit")->font(), Form->Line("CrtLine1")->font());
    EXPECT_EQ(Field("CCedit")->font(), Form->Line("CrtLine4")->font());
    EXPECT_FALSE(Form->Line("CrtLine2")->font().bold());

    Choose(shared::ControlType::Heidenhain145);
    // Qt::green is 0x00FF00. With both colours equal, highlighted and plain lines look the same.
    for (const char* name : {"PromptLine1", "Line2a", "Line1a", "StatusLine"})
        EXPECT_EQ(Form->Line(name)->palette().color(QPalette::WindowText), QColor(Qt::green)) << name;
}

TEST_F(CrtFormFixture, HighlightEntryFieldMarksOneFieldOutsideThe145) {
    // Each cell holds its own index, so a field showing the wrong cell is caught along with a
    // wrong colour.
    for (int cell = 0; cell < 10; ++cell) Grid.State().Buffer[static_cast<std::size_t>(cell)] = "c" + std::to_string(cell);
    const QColor yellow(Qt::yellow), black(Qt::black);
    struct Case {
        shared::ControlType Dialect;
        int Column;
        int MarkedLine, MarkedField;  // -1: none
    };
    const std::vector<Case> cases = {{shared::ControlType::HeidenHain155, 0, -1, -1},
                                     {shared::ControlType::HeidenHain355, 7, 1, 2},
                                     {shared::ControlType::HeidenHainISO1, 3, 0, 3},
                                     {shared::ControlType::HeidenHain155, 10, -1, -1}};
    // One form serves all the cases, so a mark left over from an earlier column would fail the
    // next case.
    for (const Case& c : cases) {
        Choose(c.Dialect);
        Form->HighlightEntryField(c.Column);
        for (int line = 0; line < 2; ++line) {
            for (int k = 0; k < 5; ++k) {
                const bool marked = line == c.MarkedLine && k == c.MarkedField;
                QLineEdit* field = EditField(line, k);
                EXPECT_EQ(Back(field), marked ? yellow : black) << c.Column << " " << line << k;
                EXPECT_EQ(Fore(field), marked ? black : yellow) << c.Column << " " << line << k;
                EXPECT_EQ(field->text(), QString::fromStdString("c" + std::to_string(line * 5 + k)));
            }
        }
    }
    // The 145: the whole block one lime bar with black text, whatever the
    // column.
    Choose(shared::ControlType::Heidenhain145);
    // Columns 0 and 12 mark nothing in the other dialects; here they must still give the full bar.
    for (const int column : {0, 3, 7, 12}) {
        Form->HighlightEntryField(column);
        for (int line = 0; line < 2; ++line) {
            // The line's own ground is lime too, so the gaps between its fields do not break the
            // bar.
            EXPECT_EQ(Form->Line(kEditLines[static_cast<std::size_t>(line)])->palette().color(QPalette::Window),
                      QColor(Qt::green));
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(Back(EditField(line, k)), QColor(Qt::green)) << column;
                EXPECT_EQ(Fore(EditField(line, k)), black) << column;
            }
        }
    }
}

TEST_F(CrtFormFixture, TheCoordinateFieldsShowADecimalComma) {
    QLineEdit* coordinate = Field("Line2a_3");
    // Counts every textChanged, including those raised when the field's handler sets the text
    // again.
    QSignalSpy runs(coordinate, &QLineEdit::textChanged);
    coordinate->setText(QStringLiteral("12.5"));
    EXPECT_EQ(coordinate->text(), QStringLiteral("12,5"));
    // The first setText has already raised signals, so the count starts afresh.
    runs.clear();
    coordinate->setText(QStringLiteral("1.2.3"));
    EXPECT_EQ(coordinate->text(), QStringLiteral("1,2,3"));
    // Each run replaces one point and sets the text again: "1.2.3", then "1,2.3", then "1,2,3".
    // That is one signal for the text set and one for each of its two points.
    EXPECT_EQ(runs.count(), 3);
    // The block word and the tool keep their points; the grid too.
    Field("Line2a_1")->setText(QStringLiteral("CYCL DEF 1.0"));
    EXPECT_EQ(Field("Line2a_1")->text(), QStringLiteral("CYCL DEF 1.0"));
    Field("ToolEdit")->setText(QStringLiteral("T1.5"));
    EXPECT_EQ(Field("ToolEdit")->text(), QStringLiteral("T1.5"));
    Row(4) = {" 4", "L", "X+10.500", "Y-2.250", "", "", "F100", "", "", ""};
    // Row 4 is the current row and so lands in the Line2 pair, its cell 2 in Line2a_2.
    Form->ShowHeidenhainDisplay(interpreter::HeidenhainRowsAround(Grid.Rows(), 4));
    EXPECT_EQ(Field("Line2a_2")->text(), QStringLiteral("X+10,500"));
    // The comma belongs to the display only. Writing it back would alter the stored program.
    EXPECT_EQ(Row(4)[2], "X+10.500");
}

TEST_F(CrtFormFixture, TheLinePairsShowTheRowsAroundTheCurrentOne) {
    FillRows(3);
    // The row before row 0 is row 999: the view wraps round, so the program's end shows above its
    // first line.
    Row(999) = {" 999", "END PGM", "", "", "", "", "", "", "", ""};
    Form->ShowHeidenhainDisplay(interpreter::HeidenhainRowsAround(Grid.Rows(), 0));
    EXPECT_EQ(Field("Line1a_1")->text(), QStringLiteral("END PGM"));
    // The current row sits in the second pair, with one row before it and two after: rows 0, 1 and
    // 2 fill pairs 2, 3 and 4.
    EXPECT_EQ(Field("Line2a_0")->text(), QStringLiteral(" 0"));
    EXPECT_EQ(Field("Line2a_2")->text(), QStringLiteral("X0"));
    EXPECT_EQ(Field("Line3a_2")->text(), QStringLiteral("X1"));
    EXPECT_EQ(Field("Line4a_2")->text(), QStringLiteral("X2"));
}

TEST_F(CrtFormFixture, TheScreenShowsTheSharedRecord) {
    Choose(shared::ControlType::HeidenHain155);
    // The captions are indexed in screen order, Line1a, Line1b, Line2a, so index 2 is Line2a.
    Panel.CrtLinePanels[2] = "caption";
    Panel.EditLineaVisible = true;
    Panel.IsoEditLines[1] = "N10 G01";
    Panel.LcdPanel155Visible = true;
    // The record was written directly; Refresh is what carries it to the widgets. EditLineb stays
    // hidden because only EditLinea's flag was set.
    Form->Refresh();
    EXPECT_EQ(Form->Line("Line2a")->text(), QStringLiteral("caption"));
    EXPECT_FALSE(Form->Line("EditLinea")->isHidden());
    EXPECT_TRUE(Form->Line("EditLineb")->isHidden());
    EXPECT_EQ(Form->Line("ISOEditLine_B")->text(), QStringLiteral("N10 G01"));
    EXPECT_FALSE(Field("LcdPanel155")->isHidden());

    Form->ClearCrtLinePanels();
    EXPECT_TRUE(Form->Line("Line2a")->text().isEmpty());
    // The 145 line routines leave the other dialects alone.
    Form->HideCrtLinePanels145();
    EXPECT_FALSE(Form->Line("Line1a")->isHidden());
    // In these dialects the edit lines and the program lines take turns: showing one group hides
    // the other, and ShowCrtLinePanels reverses it.
    Form->SwitchCrtToEditLines();
    EXPECT_TRUE(Form->Line("Line1a")->isHidden());
    EXPECT_FALSE(Form->Line("EditLineb")->isHidden());
    Form->ShowCrtLinePanels();
    EXPECT_FALSE(Form->Line("Line4b")->isHidden());
    EXPECT_TRUE(Form->Line("EditLinea")->isHidden());
    // Only the dialect value changes, without Choose, to show that the routine that did nothing
    // above now acts. The 145 hides and shows program and edit lines together, since its layout
    // displays both at once.
    Around.Control = shared::ControlType::Heidenhain145;
    Form->HideCrtLinePanels145();
    EXPECT_TRUE(Form->Line("Line1a")->isHidden());
    EXPECT_TRUE(Form->Line("EditLinea")->isHidden());
    Form->ShowCrtLinePanels145();
    EXPECT_FALSE(Form->Line("Line1a")->isHidden());
    EXPECT_FALSE(Form->Line("EditLinea")->isHidden());

    Form->LayOutIsoScreen();
    // Laying out the ISO screen also restarts its entry: dialogue step and word index both go to
    // 1.
    EXPECT_EQ(Panel.DialogueStep, 1);
    EXPECT_EQ(Grid.State().Iso.IsoWordIndex, 1);
    const int h = Screen.CrtCharHeight;
    EXPECT_EQ(Form->findChild<QWidget*>(QStringLiteral("ISOEditor"))->geometry(), QRect(12, 2 * h, 360, 8 * h));
    EXPECT_EQ(Form->findChild<QWidget*>(QStringLiteral("ISOEditPanel"))->geometry(), QRect(12, 3 * h, 360, 4 * h));
    EXPECT_EQ(Form->Line("ISOLcdPanel")->pos(), QPoint(12, 3 * h));
    // The eighth line starts (8 - 1) rows down and spans the full 378 pixels, without the 12-pixel
    // indent of the other lines.
    EXPECT_EQ(Form->Line("ISOLine_8")->geometry(), QRect(0, 7 * h, 378, h));
}

TEST_F(CrtFormFixture, LampsAndTheSelectedAxisLetter) {
    Choose(shared::ControlType::HeidenHain155);
    const QColor yellow(Qt::yellow), black(Qt::black);
    // With no axis lamp lit, every letter must be plain yellow on black.
    Form->HighlightSelectedAxis();
    for (const char* name : {"LabelX", "LabelY", "LabelZ", "Panelx", "Panely", "PanelZ"}) {
        EXPECT_EQ(Form->Line(name)->palette().color(QPalette::Window), black) << name;
        EXPECT_EQ(Form->Line(name)->palette().color(QPalette::WindowText), yellow) << name;
    }
    // With two axis lamps lit only one letter is marked, and Z wins over Y. The mark goes to both
    // LabelZ and PanelZ, so it shows in the position display and in the program layout alike.
    Lamps.Set(Lamp::Yled, true);
    Lamps.Set(Lamp::Zled, true);
    Form->HighlightSelectedAxis();
    EXPECT_EQ(Form->Line("LabelZ")->palette().color(QPalette::Window), yellow);
    EXPECT_EQ(Form->Line("PanelZ")->palette().color(QPalette::WindowText), black);
    EXPECT_EQ(Form->Line("LabelY")->palette().color(QPalette::Window), black);

    // A lamp is lit while it is enabled; the 155 lamps hide in the 355.
    Form->ClearAxisLeds();
    Lamps.Set(Lamp::LedRun, true);
    Lamps.Set(Lamp::LedRun155, true);
    Lamps.Set(Lamp::LedInch155, true);
    Form->Refresh();
    EXPECT_TRUE(Form->LampControl(Lamp::LedRun155)->isEnabled());
    EXPECT_FALSE(Form->LampControl(Lamp::Zled155)->isEnabled());
    // Takes effect on the lamp widgets without another Refresh. The inch lamp is not a mode lamp
    // and stays lit.
    Form->ClearModeLeds();
    EXPECT_FALSE(Form->LampControl(Lamp::LedRun)->isEnabled());
    EXPECT_TRUE(Form->LampControl(Lamp::LedInch155)->isEnabled());
    Form->HideLeds155();
    EXPECT_TRUE(Form->LampControl(Lamp::LedInch155)->isHidden());
    EXPECT_FALSE(Form->LampControl(Lamp::LedInch)->isHidden());
    // Hiding touches the widget only. The lamp's state is kept, so it is still right when the
    // lamps are shown again.
    EXPECT_TRUE(Lamps.Lit(Lamp::LedInch155));
    Form->ShowLeds155();
    EXPECT_FALSE(Form->LampControl(Lamp::LedInch155)->isHidden());
}

TEST_F(CrtFormFixture, KeypadsKeysAndTheLinearMoveKey) {
    // Every key of the three keypads, each reaching the dispatcher as its
    // sender.
    std::vector<PanelKey> pressed;
    // Every key gets the same recording handler, so a click that reached the wrong key, or two
    // keys, shows in the list.
    for (std::size_t k = 0; k < kPanelKeyCount; ++k)
        Keys.Bind(static_cast<PanelKey>(k), [&](PanelKey key) { pressed.push_back(key); });
    for (const KeyCap& cap : KeyCaps()) {
        QAbstractButton* key = Form->Key(cap.Name);
        ASSERT_NE(key, nullptr) << cap.Name;
        pressed.clear();
        key->click();
        // Compared with what the cap sends, not with its name, and exactly one press is allowed.
        EXPECT_EQ(pressed, std::vector<PanelKey>{cap.Sends}) << cap.Name;
        // Zero means the cap types no character, so the dispatcher's last digit says nothing about
        // it.
        if (cap.DigitChar != 0) {
            EXPECT_EQ(Keys.DigitChar(), cap.DigitChar) << cap.Name;
        }
    }
    // Keys are children of their keypad, so hiding a keypad through SetPartVisible takes its keys
    // with it.
    EXPECT_EQ(Form->Key("SpeedButton29")->parentWidget(), Form->Part(services::HeidenhainPart::ISOPanel));
    EXPECT_EQ(Form->Key("button0")->parentWidget(), Form->Part(services::HeidenhainPart::HeidenPanel));
    EXPECT_EQ(Form->Key("Cr")->parentWidget(), Form->Part(services::HeidenhainPart::StkeyPanel));
    EXPECT_EQ(Form->Part(services::HeidenhainPart::ISOPanel)->pos(), QPoint(4, 8));

    QAbstractButton* linear = Form->Key("ButtonL155");
    QAbstractButton* circle = Form->Key("Cr");
    // Recorded before any Choose, because choosing a dialect moves the linear key.
    const QPoint linearPlace = linear->pos(), circlePlace = circle->pos();
    Choose(shared::ControlType::HeidenHain155);
    // Outside the 355 the linear key takes the place of Cr, which must be hidden or the two would
    // overlap. Going back to the 355 restores both.
    EXPECT_EQ(linear->pos(), circlePlace);
    EXPECT_TRUE(circle->isHidden());
    Choose(shared::ControlType::HeidenHain355);
    EXPECT_EQ(linear->pos(), linearPlace);
    EXPECT_EQ(circle->pos(), circlePlace);
    EXPECT_FALSE(circle->isHidden());
}

TEST_F(CrtFormFixture, TheWindowIsTheReadoutsSink) {
    using F = motion::ReadoutField;
    Choose(shared::ControlType::HeidenHain155);
    for (const F field : {F::FeedEdit, F::ToolEdit, F::SpeedEdit, F::x_axes, F::y_axes, F::z_axes, F::X_axes155,
                          F::Y_axes155, F::Z_Axes155, F::LabelXSign, F::LabelYSign, F::LabelZsign, F::DatumZedit,
                          F::YposEDit, F::ZposEdit}) {
        Form->SetText(field, "12.5");
        // Text returns what the field displays, so a coordinate set with a point reads back with a
        // comma.
        const std::string shown = HasCommaDisplay(motion::ReadoutFieldName(field)) ? "12,5" : "12.5";
        EXPECT_EQ(Form->Text(field), shown) << motion::ReadoutFieldName(field);
    }
    EXPECT_EQ(Form->Text(F::FeedLabel), "");
    EXPECT_TRUE(Form->FieldShown(F::X_axes155));
    Form->SetPartVisible(services::HeidenhainPart::Heid155PosForm, false);
    // A field counts as shown only if the part holding it is. DatumZedit lies outside the position
    // display and is not affected.
    EXPECT_FALSE(Form->FieldShown(F::X_axes155));
    EXPECT_TRUE(Form->FieldShown(F::DatumZedit));
}

using trunovo::testing::CountInk;

// The screen as drawn: black rows, the prompt line in inverse video, the
// current pair's text in the highlight and a lit lamp.
TEST_F(CrtFormFixture, TheScreenProbedAtItsRows) {
    const int h = Screen.CrtCharHeight;
    for (const shared::ControlType type : {shared::ControlType::Heidenhain145, shared::ControlType::HeidenHain155}) {
        const bool is145 = type == shared::ControlType::Heidenhain145;
        Choose(type);
        // Choose shows the position display for the 155, and it would cover the program lines
        // probed below.
        Form->SetPartVisible(services::HeidenhainPart::Heid155PosForm, false);
        FillRows(4);
        // Row 1 is current, so row 0 fills the pair on screen rows 4 and 5, and row 1 the
        // highlighted pair on rows 6 and 7.
        Form->ShowHeidenhainDisplay(interpreter::HeidenhainRowsAround(Grid.Rows(), 1));
        Form->ShowPrompt("PROMPT");
        // Both AUTO lamps are lit so that one sequence serves both keypads; only the lamp on the
        // visible keypad is probed later.
        Lamps.Set(Lamp::LedRun, true);
        Lamps.Set(Lamp::LedRun155, true);
        Form->Refresh();
        // Grabbing renders the widgets without a shown window. RGB32 pixels carry a full alpha
        // byte, hence the 0xFFFFFF masks in the comparisons.
        const QImage image = Form->Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(image.size(), QSize(378, 269 + 17 * h + 4));
        const QRgb highlight = is145 ? 0x00FF00 : 0xFFFF00;
        const QRgb text = is145 ? 0x00FF00 : kRampEnd;
        // Left of the lines the screen is black on every row.
        for (int row = 0; row < 17; ++row)
            EXPECT_EQ(image.pixel(4, row * h + h / 2) & 0xFFFFFFu, 0u) << row;
        // Row 1: the prompt in inverse video.
        EXPECT_EQ(image.pixel(12 + 350, h + h / 2) & 0xFFFFFFu, highlight);
        // Rows 6 and 7, the current pair: its text in the highlight; the
        // pair before it in the text colour.
        EXPECT_GT(CountInk(image, QRect(12, 6 * h, 360, h), highlight), 0);
        EXPECT_GT(CountInk(image, QRect(12, 4 * h, 360, h), text), 0);
        // For the 145 both colours are the same lime, so the absence of highlight can be tested
        // only in the other dialect.
        if (!is145) {
            EXPECT_EQ(CountInk(image, QRect(12, 4 * h, 360, h), highlight), 0);
        }
        // The AUTO lamp of the keypad shown, lit red.
        const Lamp lamp = is145 ? Lamp::LedRun : Lamp::LedRun155;
        const QFrame* led = Form->LampControl(lamp);
        // The lamp's position is relative to its parent, so its centre is mapped to the client
        // area before the image is read.
        const QPoint centre = led->mapTo(Form->Client(), led->rect().center());
        EXPECT_EQ(image.pixel(centre) & 0xFFFFFFu, 0xFF3020u) << LampName(lamp);
        Lamps.ClearModeLeds();
    }
}

// The status line's M code field shows the last M code the G and M code
// window handed on to the panel.
TEST_F(CrtFormFixture, RefreshShowsTheLastMCodeInTheStatusLine) {
    // Written straight into the shared record, so the test covers the copy made by Refresh and not
    // the way a code gets there.
    Panel.McodeEdit = "M03";
    Form->Refresh();
    EXPECT_EQ(Field("McodeEdit")->text(), QStringLiteral("M03"));
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
