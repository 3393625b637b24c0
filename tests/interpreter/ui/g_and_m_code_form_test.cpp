// The "G and Mcode Form" window over the interpreter's records, offscreen:
// what it shows at creation, the operator's tool number and feed, the M
// code handed on to the Heidenhain panel, and the window after a short run
// of an Emco Turn 242 program.
#include "interpreter/ui/g_and_m_code_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QClipboard>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <string>

#include "interpreter/driver/headless_run.h"
#include "interpreter/fanuc/fanuc_test_fixture.h"
#include "shared/machine/machine_settings.h"
#include "shared/messages/caption_store.h"
#include "shared/messages/message_table.h"
#include "shared/ui/caption_applier.h"
#include "support/control_image.h"

namespace trunovo::interpreter {
namespace {

class GandMCodeFormTest : public ::testing::Test {
protected:
    QLineEdit* Edit(const char* name) { return form.findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString Text(const char* name) {
        QLineEdit* edit = Edit(name);
        return edit ? edit->text() : QStringLiteral("<missing>");
    }
    // The operator's whole entry at once, pasted over the old one (typed,
    // every key's text on the way counts as an entry of its own).
    void Type(const char* name, const char* text) {
        QLineEdit* edit = Edit(name);
        ASSERT_NE(edit, nullptr) << name;
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        edit->setFocus();
        edit->selectAll();
        if (*text) QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        else QTest::keyClick(edit, Qt::Key_Delete);
        ASSERT_EQ(edit->text(), QString::fromLatin1(text)) << name;
    }
    QAbstractButton* Mode(int item) {
        auto* group = form.findChild<QGroupBox*>(QStringLiteral("ProgrammingMode"));
        if (!group) return nullptr;
        const auto buttons = group->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        return item < buttons.size() ? buttons[item] : nullptr;
    }

    InterpreterState state;
    shared::HeidenhainPanelState panel;
    shared::NumberStyle numbers;
    TGandMCodeForm form{state, panel, numbers, platform::TimerMode::Manual};
};

TEST_F(GandMCodeFormTest, ShowsTheStateItWasCreatedWithAndStaysOnTop) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("G and Mcode Form"));
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    form.show();
    EXPECT_FALSE(form.isModal());
    EXPECT_EQ(Text("ToolNumber"), QStringLiteral("1"));
    EXPECT_EQ(Text("Tooloffset"), QStringLiteral("1"));
    // The start feed, 8 wide with 3 decimals.
    EXPECT_EQ(Text("Feedrate1"), QStringLiteral(" 500.000"));
    ASSERT_NE(Mode(1), nullptr);
    EXPECT_EQ(Mode(0)->text(), QStringLiteral("Absolute Mode"));
    EXPECT_EQ(Mode(1)->text(), QStringLiteral("Incremental Mode"));
    EXPECT_TRUE(Mode(0)->isChecked());
    auto* machine = form.findChild<QLabel*>(QStringLiteral("MachineOn"));
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->text(), QStringLiteral("Machine Off"));
    // The controls nothing writes keep their defaults and take no entry.
    for (const char* kept : {"SpindleSpeed", "DiamOffset", "ArcCentreX", "ArcCentreY", "ArcCenterZ", "ArcRadius"}) {
        ASSERT_NE(Edit(kept), nullptr) << kept;
        EXPECT_TRUE(Edit(kept)->text().isEmpty()) << kept;
        EXPECT_FALSE(Edit(kept)->isEnabled()) << kept;
    }
    // Every control lies inside the window.
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (!child->isVisible()) continue;
        EXPECT_TRUE(form.rect().contains(QRect(child->mapTo(&form, QPoint(0, 0)), child->size())))
            << child->objectName().toStdString();
    }
    form.close();

    // Opened again later it shows the state of then.
    state.CurrentToolRow = 4;
    state.FeedRate = 0.25f;
    state.AbsoluteMode = 0;
    form.show();
    EXPECT_EQ(Text("ToolNumber"), QStringLiteral("4"));
    EXPECT_EQ(Text("Feedrate1"), QStringLiteral("   0.250"));
    EXPECT_TRUE(Mode(1)->isChecked());
    form.close();
}

TEST_F(GandMCodeFormTest, AToolNumberFrom1To99ChoosesTheToolRowAndAnythingElseNothing) {
    form.show();
    const std::pair<const char*, int> cases[] = {
        {"7", 7}, {"100", 7}, {"x", 7}, {"0", 7}, {"", 7}, {"-3", 7}, {"7.5", 7}, {"99", 99}, {"1", 1},
    };
    for (const auto& [typed, row] : cases) {
        Type("ToolNumber", typed);
        EXPECT_EQ(state.CurrentToolRow, row) << '"' << typed << '"';
    }
    form.close();
}

TEST_F(GandMCodeFormTest, AFeedThatIsANumberAbove0BecomesTheActiveFeed) {
    form.show();
    const std::pair<const char*, float> cases[] = {
        {"250", 250}, {"x", 250}, {"", 250}, {"0", 250}, {"-5", 250}, {"0.15", 0.15f}, {"1,5", 1.5f},
    };
    for (const auto& [typed, feed] : cases) {
        Type("Feedrate1", typed);
        EXPECT_FLOAT_EQ(state.FeedRate, feed) << '"' << typed << '"';
    }
    form.close();
}

TEST_F(GandMCodeFormTest, ANewMCodeReachesTheHeidenhainPanelShownOrNot) {
    // Hidden: the decoders write the record, the window's timer hands it on.
    state.GandMCodes.CurrentMcode = "M05";
    EXPECT_TRUE(panel.McodeEdit.empty());
    ASSERT_TRUE(form.FollowTimer().Tick());
    EXPECT_EQ(panel.McodeEdit, "M05");
    // The panel's own text stays until the code changes again.
    panel.McodeEdit = "M99";
    form.FollowTimer().Tick();
    EXPECT_EQ(panel.McodeEdit, "M99");

    form.show();
    state.GandMCodes.CurrentMcode = "M08";
    state.GandMCodes.CurrentGcode = "G02";
    state.GandMCodes.MachineOn = "Machine On";
    form.FollowTimer().Tick();
    EXPECT_EQ(Text("CurrentMcode"), QStringLiteral("M08"));
    EXPECT_EQ(Text("CurrentGcode"), QStringLiteral("G02"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("MachineOn"))->text(), QStringLiteral("Machine On"));
    EXPECT_EQ(panel.McodeEdit, "M08");
    // An operator's M code goes the same way.
    Type("CurrentMcode", "M30");
    EXPECT_EQ(panel.McodeEdit, "M30");
    EXPECT_EQ(state.GandMCodes.CurrentMcode, "M30");
    form.close();
}

TEST_F(GandMCodeFormTest, ANewJogIncrementAppliesTheToolNumberAgain) {
    form.show();
    Type("ToolNumber", "7");
    state.CurrentToolRow = 3;  // another window chose a tool since
    state.GandMCodes.JogInc = "0.100";
    form.FollowTimer().Tick();
    EXPECT_EQ(Text("JogInc"), QStringLiteral("0.100"));
    EXPECT_EQ(state.CurrentToolRow, 7);
    // Typed into the window, too.
    state.CurrentToolRow = 3;
    Type("JogInc", "1");
    EXPECT_EQ(state.GandMCodes.JogInc, "1");
    EXPECT_EQ(state.CurrentToolRow, 7);
    form.close();
}

TEST(GandMCodeFormCaptions, TheCaptionStoreNamesItsControls) {
    InterpreterState state;
    shared::HeidenhainPanelState panel;
    shared::NumberStyle numbers;
    TGandMCodeForm form{state, panel, numbers, platform::TimerMode::Manual};
    shared::CaptionStore captions;
    captions.Set("TGandMCodeForm", "Codes");
    captions.Set("TGandMCodeForm.ToolNumberLabel", "Werkzeug");
    captions.Set("TGandMCodeForm.ProgrammingMode.item1", "Kettenmass");
    shared::CaptionBinding binding(&form, captions);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Codes"));
    EXPECT_EQ(form.findChild<QLabel*>(QStringLiteral("ToolNumberLabel"))->text(), QStringLiteral("Werkzeug"));
    auto* group = form.findChild<QGroupBox*>(QStringLiteral("ProgrammingMode"));
    ASSERT_NE(group, nullptr);
    const auto buttons = group->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[1]->text(), QStringLiteral("Kettenmass"));
}

// A short Emco Turn 242 run: the window shown afterwards follows the
// record to the last codes the decoders handled.
TEST(GandMCodeFormAfterARun, ShowsTheLastGAndMCodesAndLooksAsItsControlImage) {
    HeadlessRun run(RecordingMoves(testing::FixtureOptions(shared::ControlType::EmcoTurn242)));
    shared::ApplyTravelValues(run.Machine.Settings, run.Machine.Values);
    run.LoadProgram({"(SHORT RUN)", "G97 S1000 M03", "G00 X40. Z2.", "G01 Z-10. F0.2"});
    TGandMCodeForm form{run.State, run.Panel, run.Numbers, platform::TimerMode::Manual};
    ASSERT_EQ(run.RunToEnd(), RunEnd::Normal);
    form.show();
    form.FollowTimer().Tick();
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("CurrentGcode"))->text(), QStringLiteral("G01"));
    EXPECT_EQ(form.findChild<QLineEdit*>(QStringLiteral("CurrentMcode"))->text(), QStringLiteral("M03"));
    EXPECT_EQ(run.Panel.McodeEdit, "M03");
    const QImage shot = form.grab().toImage().convertToFormat(QImage::Format_RGB32);
    trunovo::testing::ExpectControlImage(shot, std::string(TRUNOVO_TEST_DATA) + "/interpreter/ui/cases",
                                         "g_and_m_code_after_run");
    form.close();
}

}  // namespace
}  // namespace trunovo::interpreter
