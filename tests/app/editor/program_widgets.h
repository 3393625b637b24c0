#pragma once
// Reaching the started program's controls by their object names, as a
// student reaches them by their captions, and its billet's plan cells.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QTest>

#include <cstdint>
#include <memory>

#include "app/ui/main_window.h"
#include "app/ui/run/program_simulation.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "shared/text/number_text.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {

// The program started on a copy of the installation, with manual timers and
// scripted boxes; the boxes start empty.
struct StartedProgramTest : ::testing::Test {
    testing::TempFolder Dir;
    platform::ScriptedResponder Boxes;
    std::unique_ptr<TrunovoProgram> Program;

    void SetUp() override {
        ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, Dir.Path()));
        Program = std::make_unique<TrunovoProgram>(Dir.Path(), Boxes, platform::TimerMode::Manual);
        ASSERT_TRUE(Program->Start());
        Boxes.Clear();
    }
    // A menu item of the main window by its name.
    void Trigger(const char* item) {
        QAction* action = Program->Window().MenuItem(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    // A control of the Control Type menu, taken without a message.
    void Choose(const char* control) {
        Trigger(control);
        EXPECT_TRUE(Boxes.Texts().empty()) << control;
    }
};

template <class T = QWidget>
T* Find(TrunovoProgram& program, const char* name) {
    return program.Window().findChild<T*>(QString::fromLatin1(name));
}

inline void Click(TrunovoProgram& program, const char* name) {
    auto* button = Find<QAbstractButton>(program, name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// A button pressed with the mouse, as a student presses it: it must be
// shown and enabled.
inline void PressWithMouse(TrunovoProgram& program, const char* name) {
    auto* button = Find<QAbstractButton>(program, name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isVisible()) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    QTest::mouseClick(button, Qt::LeftButton);
}

// One increment jog of the main window's jog pad, drawn to its end by the
// machine timer's ticks.
inline void JogOnce(TrunovoProgram& program, const char* key) {
    Click(program, key);
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int tick = 0; tick < 1000 && timer.Enabled(); ++tick) timer.Tick();
}

// The plan cell under a billet position (millimetres from its lower left
// corner): the material height left there.
inline std::int32_t CellAt(TrunovoProgram& program, float x, float y) {
    const motion::GraphicsState& g = program.Graphics();
    return program.Grid().At(shared::RoundHalfEven(x * g.GraphicsScale),
                             g.PlanBilletHeight - shared::RoundHalfEven(y * g.GraphicsScale));
}

}  // namespace trunovo::app
