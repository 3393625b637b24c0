// The panel window's menu "&Utils", its keypads cut off for an external
// keypad (the window grabbed offscreen and probed), and the help topic the
// mouse sets as it passes over the keys.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QEnterEvent>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QToolButton>

#include <memory>
#include <string>
#include <vector>

#include "panels/heidenhain/grid_fixture.h"
#include "panels/heidenhain/screen/crt_geometry.h"
#include "panels/heidenhain/ui/crt_form.h"

namespace trunovo::heidenhain::testing {
namespace {

// The two keypads' background colours as the window paints them.
constexpr QRgb kStandardKeypad = 0x8c9094;
constexpr QRgb kKeypad155 = 0x5c646c;

struct KeypadMenuForm : GridFixture {
    KeypadMenuForm() {
        CrtFonts fonts = DefaultCrtFonts();
        fonts.Fixedsys = QFont(QStringLiteral("DejaVu Sans Mono"));
        fonts.Fixedsys.setPixelSize(13);
        Form = std::make_unique<CrtForm>(CrtFormParts{Panel, Grid, Lamps, Keys, Screen, Around}, nullptr, fonts);
        // The 155 keypad, as the 155, 355 and ISO controls show it.
        Form->SetPartVisible(services::HeidenhainPart::HeidenPanel, false);
        Form->SetPartVisible(services::HeidenhainPart::Heiden155, true);
        Form->show();
    }
    QImage Grab() const { return Form->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Rows of the image holding a pixel of the colour.
    static int RowsWith(const QImage& image, QRgb colour) {
        int rows = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFFu) == colour) {
                    ++rows;
                    break;
                }
            }
        }
        return rows;
    }
    void Enter(QWidget* widget) {
        QEnterEvent event(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QCoreApplication::sendEvent(widget, &event);
    }
    void MoveOver(QWidget* widget) {
        QMouseEvent event(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &event);
    }
    PanelLampState Own;
    PanelLamps Lamps{Own, Panel};
    KeyDispatcher Keys{Panel};
    CrtScreenState Screen;
    std::unique_ptr<CrtForm> Form;
};

TEST_F(KeypadMenuForm, TheUtilsMenuOffersItsElevenItemsInOrder) {
    QMenu* utils = Form->menuBar()->findChild<QMenu*>(QStringLiteral("Utils1"));
    ASSERT_NE(utils, nullptr);
    EXPECT_EQ(utils->title(), QStringLiteral("&Utils"));
    std::vector<std::string> names, captions;
    for (const QAction* item : utils->actions()) {
        names.push_back(item->objectName().toStdString());
        captions.push_back(item->text().toStdString());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Help1", "GMHelp1", "AutoStore1", "PellithLink", "OldPellithLink",
                                               "Vuzu328Link", "DatumZ", "DatumX", "DatumY", "Print1",
                                               "ClosePanel1"}));
    EXPECT_EQ(captions, (std::vector<std::string>{"&Help", "G M Help", "Auto Store", "&Pellith Link",
                                                  "&Old Pellith Link", "Machine &Link", "Datum &Z", "Datum &X",
                                                  "Datum &Y", "&Print", "&Close Panel"}));
    // A chosen item is reported by name; a check mark stays for the
    // command to set.
    std::vector<std::string> chosen;
    Form->OnMenuCommand = [&](const std::string& item) { chosen.push_back(item); };
    Form->MenuItem("OldPellithLink")->trigger();
    Form->MenuItem("DatumY")->trigger();
    EXPECT_EQ(chosen, (std::vector<std::string>{"OldPellithLink", "DatumY"}));
    EXPECT_FALSE(Form->MenuItem("OldPellithLink")->isChecked());
    Form->SetItemChecked("OldPellithLink", true);
    EXPECT_TRUE(Form->MenuItem("OldPellithLink")->isChecked());
}

TEST_F(KeypadMenuForm, TheCutWindowShowsItsScreenAlone) {
    const QImage whole = Grab();
    ASSERT_EQ(Form->height(), Screen.CrtFormHeight);
    EXPECT_GT(RowsWith(whole, kKeypad155), 200);

    Form->HideKeypadPanel();
    EXPECT_EQ(Form->height(), Screen.CrtFormHeight - kHeidenPanelHeight);
    EXPECT_EQ(Form->Part(services::HeidenhainPart::Heiden155)->height(), 1);
    const QImage cut = Grab();
    ASSERT_EQ(cut.height(), Form->height());
    // The screen's 17 rows as they were; of the keypads no more than the
    // 155 keypad's one-pixel edge.
    const int screenBottom = Form->Client()->y() + kCrtRows * Screen.CrtCharHeight;
    ASSERT_LE(screenBottom, cut.height());
    EXPECT_EQ(cut.copy(0, 0, cut.width(), screenBottom), whole.copy(0, 0, whole.width(), screenBottom));
    EXPECT_LE(RowsWith(cut, kKeypad155), 1);
    EXPECT_EQ(RowsWith(cut, kStandardKeypad), 0);

    Form->ShowKeypadPanel();
    EXPECT_EQ(Form->height(), Screen.CrtFormHeight);
    EXPECT_EQ(Grab(), whole);
}

// The "Inc Jog Table" box stands on the keypad on show, on top and clear of
// every key: the 155, 355 and ISO hand-wheel entry reads it as the 145 one
// does, so it must be there to be ticked.
TEST_F(KeypadMenuForm, TheIncJogTableBoxStandsOnTheKeypadShown) {
    using services::HeidenhainPart;
    auto* table = Form->findChild<QCheckBox*>(QStringLiteral("IncJogtable"));
    ASSERT_NE(table, nullptr);
    struct Layout {
        const char* Name;
        bool Standard, Soft, Iso;
    };
    for (const Layout& layout : {Layout{"155", false, true, false}, Layout{"ISO", false, false, true},
                                 Layout{"145", true, false, false}, Layout{"155 again", false, true, false}}) {
        Form->SetPartVisible(HeidenhainPart::HeidenPanel, layout.Standard);
        Form->SetPartVisible(HeidenhainPart::Heiden155, !layout.Standard);
        Form->SetPartVisible(HeidenhainPart::StkeyPanel, layout.Soft);
        Form->SetPartVisible(HeidenhainPart::ISOPanel, layout.Iso);
        QCoreApplication::processEvents();
        auto inForm = [this](const QWidget* w) { return QRect(w->mapTo(Form.get(), QPoint(0, 0)), w->size()); };
        const QRect box = inForm(table);
        EXPECT_TRUE(table->isVisible()) << layout.Name;
        const QWidget* pad = Form->Part(layout.Standard ? HeidenhainPart::HeidenPanel : HeidenhainPart::Heiden155);
        EXPECT_TRUE(inForm(pad).contains(box)) << layout.Name;
        EXPECT_EQ(Form->childAt(box.center()), table) << layout.Name;
        for (const QToolButton* key : Form->findChildren<QToolButton*>())
            if (key->isVisible()) {
                EXPECT_FALSE(inForm(key).intersects(box)) << layout.Name << " " << key->objectName().toStdString();
            }
    }
}

TEST_F(KeypadMenuForm, TheMousePassingOverAKeySetsItsTopic) {
    Enter(Form->Key("ButtonEnt155"));
    EXPECT_EQ(Form->HelpContext(), 1050);
    Enter(Form->Key("ButtonX155"));
    EXPECT_EQ(Form->HelpContext(), 1050) << "an axis key keeps the topic";
    MoveOver(Form->Part(services::HeidenhainPart::ISOPanel));
    EXPECT_EQ(Form->HelpContext(), 5500);
    Enter(Form->findChild<QWidget*>(QStringLiteral("IncJogtable")));
    EXPECT_EQ(Form->HelpContext(), 5100);
    // F1 asks for the help at that topic.
    int asked = 0;
    Form->OnHelp = [&] { ++asked; };
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(Form.get(), &f1);
    EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace trunovo::heidenhain::testing
