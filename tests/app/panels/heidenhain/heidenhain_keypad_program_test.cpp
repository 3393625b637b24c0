// The Heidenhain panel's menu and an external Pellith keypad in the whole
// program. The keypad plays on a pseudo-terminal standing for COM 2 of the
// ".dnc" settings, one byte a key event. On the 355 panel: the "&Utils"
// items with the caption store's captions, Pellith Link cutting the window
// to its screen, EDIT from the keypad, the link off again, and Close Panel
// switching the panel off. On the 155 panel over its memory program: the
// keypad's view key refused while the graphics screen is open, and its ENT
// and NO ENT on the screen's menu; Print into a PDF and Close Panel during
// a block dialogue.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

#include <cstdlib>

#include "app/editor/scripted_editor_dialogs.h"
#include "app/panels/heidenhain/heidenhain_program_fixture.h"
#include "app/ui/link/program_dnc_link.h"
#include "app/ui/panels/heidenhain_graphics_parts.h"
#include "panels/heidenhain/screen/crt_geometry.h"
#include "support/pty_peer.h"

namespace trunovo::app::testing {

using services::kModeEdit;
namespace {

using heidenhain::Lamp;

// A conversational panel shown over its control's memory, with the keypad
// on the pseudo-terminal.
class KeypadPanelProgram : public HeidenhainPanelFixture {
protected:
    KeypadPanelProgram(const char* item, const char* folder) : HeidenhainPanelFixture(item, folder) {}

    void SetUp() override {
        ASSERT_TRUE(Peer.Ok());
        ::setenv("TRUNOVO_COM2", Peer.SlavePath().c_str(), 1);
        HeidenhainPanelFixture::SetUp();
        Boxes.Clear();
    }
    void TearDown() override { ::unsetenv("TRUNOVO_COM2"); }

    link::DncLink& Dnc() { return Program->DncLink().Link(); }
    QAction* PanelItem(const char* name) { return Form().MenuItem(name); }
    // The keypad timer's ticks: it offers the last code each time.
    void Ticks(int n) {
        for (int tick = 0; tick < n; ++tick) Program->DncLink().PellithTimer().Tick();
    }
    // A key pressed on the keypad, held for a few ticks, then released.
    void Tap(int code) {
        Peer.Send(std::string(1, static_cast<char>(code)));
        ASSERT_TRUE(::trunovo::testing::WaitUntil([&] { return Dnc().Keypad().PendingKeyCode == code; }));
        Ticks(3);
        Peer.Send(std::string(1, static_cast<char>(0x80 | code)));
        ASSERT_TRUE(::trunovo::testing::WaitUntil([&] { return Dnc().Keypad().KeyReleased; }));
        Ticks(1);
        EXPECT_FALSE(Dnc().Keypad().KeyReleased) << code << ": the panel took the release";
    }

    ::trunovo::testing::PtyPeer Peer;
};

class Keypad355Program : public KeypadPanelProgram {
protected:
    Keypad355Program() : KeypadPanelProgram("HeidenHain355", "Heid355") {}
};

class Keypad155Program : public KeypadPanelProgram {
protected:
    Keypad155Program() : KeypadPanelProgram("HeidenHain155", "Heid155") {}
};

TEST_F(Keypad355Program, PellithLinkCutsTheWindowAndTheKeypadsEditLightsTheEditLamps) {
    QMenu* utils = Form().menuBar()->findChild<QMenu*>(QStringLiteral("Utils1"));
    ASSERT_NE(utils, nullptr);
    EXPECT_EQ(utils->title(), QStringLiteral("&Utils"));
    std::vector<std::string> captions;
    for (const QAction* item : utils->actions()) captions.push_back(item->text().toStdString());
    EXPECT_EQ(captions, (std::vector<std::string>{"&Help", "G M Help", "Auto Store", "&Pellith Link",
                                                  "&Old Pellith Link", "Machine &Link", "Datum &Z", "Datum &X",
                                                  "Datum &Y", "&Print", "&Close Panel"}));

    const int fullHeight = Form().height();
    QAction* link = PanelItem("PellithLink");
    ASSERT_TRUE(link->isEnabled()) << "offered by the 355";
    link->trigger();
    ASSERT_TRUE(Dnc().Rs232Pellith().IsOpen()) << ::testing::PrintToString(Boxes.Texts());
    EXPECT_TRUE(link->isChecked());
    EXPECT_TRUE(Program->DncLink().PellithTimer().Enabled());
    EXPECT_EQ(Program->Simulation().CommsArray(), std::vector<std::string>{""});
    EXPECT_EQ(Form().height(), fullHeight - heidenhain::kHeidenPanelHeight);

    // EDIT (57) acts once its release has come.
    Peer.Listen();
    ASSERT_FALSE(Form().Lamps().Lit(Lamp::LedEdit155));
    Peer.Send(std::string(1, static_cast<char>(57)));
    ASSERT_TRUE(::trunovo::testing::WaitUntil([&] { return Dnc().Keypad().PendingKeyCode == 57; }));
    Ticks(3);
    EXPECT_FALSE(Form().Lamps().Lit(Lamp::LedEdit155)) << "not while the key is held";
    Peer.Send(std::string(1, static_cast<char>(0x80 | 57)));
    ASSERT_TRUE(::trunovo::testing::WaitUntil([&] { return Dnc().Keypad().KeyReleased; }));
    Ticks(1);
    EXPECT_TRUE(Form().Lamps().Lit(Lamp::LedEdit155));
    EXPECT_TRUE(Form().Lamps().Lit(Lamp::LedEdit));
    EXPECT_EQ(Program->App().MachineMode, kModeEdit);

    // Off: the timer stops and the window is whole again.
    link->trigger();
    EXPECT_FALSE(link->isChecked());
    EXPECT_FALSE(Program->DncLink().PellithTimer().Enabled());
    EXPECT_EQ(Form().height(), fullHeight);

    // Close Panel: the window closes and the panel is switched off.
    PanelItem("ClosePanel1")->trigger();
    EXPECT_FALSE(Form().isVisible());
    EXPECT_FALSE(Item("ShowMdiPanel1")->isChecked());
    EXPECT_TRUE(Boxes.Texts().empty()) << ::testing::PrintToString(Boxes.Texts());
}

TEST_F(Keypad155Program, TheKeypadOnTheGraphicsScreen) {
    // The Old layout: the 155 panel does not offer Pellith Link.
    EXPECT_FALSE(PanelItem("PellithLink")->isEnabled());
    PanelItem("OldPellithLink")->trigger();
    ASSERT_TRUE(PanelItem("OldPellithLink")->isChecked()) << ::testing::PrintToString(Boxes.Texts());
    Peer.Listen();

    // AUTO and MOD from the keypad: the graphics screen.
    Tap(102);
    Tap(33);
    HeidenhainGraphicsParts& graphics = Program->HeidenhainGraphics();
    ASSERT_TRUE(graphics.Form().isVisible());
    // The keypad's plan view key presses the main window's, which refuses.
    Boxes.Clear();
    Tap(48);
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Program->Messages().Text(127)});

    // START, MOD: the menu; DOWN DOWN and the keypad's ENT (the 155's)
    // choose PLAN VIEW 2; its NO ENT closes the screen.
    Tap(57);
    ASSERT_TRUE(Program->App().ProgramRunning);
    Tap(33);
    ASSERT_TRUE(graphics.Screen().MenuOn);
    Tap(45);
    Tap(45);
    EXPECT_EQ(graphics.Screen().Choice(), motion::kChoicePlanView2);
    Tap(68);
    EXPECT_FALSE(graphics.Screen().MenuOn);
    Tap(39);
    EXPECT_FALSE(graphics.Form().isVisible());
    EXPECT_FALSE(Program->App().ProgramRunning);
}

TEST_F(Keypad155Program, PrintOnlyForYAndClosePanelWaitsForTheDialogue) {
    ScriptedEditorDialogs printer;
    Program->Files().UseDialogs(nullptr, &printer);
    const std::string pdf = Dir.File("panel.pdf");
    printer.PdfPath = pdf;
    const struct {
        std::optional<std::string> answer;
        bool printed;
    } answers[] = {{"yes", false}, {std::nullopt, false}, {"y", true}, {"Y", true}};
    for (const auto& a : answers) {
        QFile::remove(QString::fromStdString(pdf));
        Boxes.QueueText(a.answer);
        PanelItem("Print1")->trigger();
        EXPECT_EQ(QFileInfo::exists(QString::fromStdString(pdf)), a.printed) << a.answer.value_or("(cancel)");
    }
    Program->Files().UseDialogs(nullptr, nullptr);
    // The input box asked with its caption, prompt and "N".
    ASSERT_FALSE(Boxes.History().empty());
    EXPECT_EQ(Boxes.History().back().caption, Program->Messages().Text(700));
    EXPECT_EQ(Boxes.History().back().text, Program->Messages().Text(701));

    // EDIT, L: a block dialogue is open; Close Panel refuses.
    Press("ButtonEdit155 ButtonL155");
    ASSERT_TRUE(Program->HeidenhainPanel().DialogueOpen);
    Boxes.Clear();
    PanelItem("ClosePanel1")->trigger();
    EXPECT_EQ(Boxes.Texts(), std::vector<std::string>{Program->Messages().Text(156)});
    EXPECT_TRUE(Form().isVisible());
    EXPECT_TRUE(Item("ShowMdiPanel1")->isChecked());
}

}  // namespace
}  // namespace trunovo::app::testing
