#pragma once
// Reaching the started program's controls by their object names, as a
// student reaches them by their captions, and its billet's plan cells.
#include <gtest/gtest.h>

#include <QAbstractButton>

#include <cstdint>

#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "shared/number_text.h"

namespace trunovo::app {

template <class T = QWidget>
T* Find(TrunovoProgram& program, const char* name) {
    return program.Window().findChild<T*>(QString::fromLatin1(name));
}

inline void Click(TrunovoProgram& program, const char* name) {
    auto* button = Find<QAbstractButton>(program, name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

// The plan cell under a billet position (millimetres from its lower left
// corner): the material height left there.
inline std::int32_t CellAt(TrunovoProgram& program, float x, float y) {
    const motion::GraphicsState& g = program.Graphics();
    return program.Grid().At(shared::RoundHalfEven(x * g.GraphicsScale),
                             g.PlanBilletHeight - shared::RoundHalfEven(y * g.GraphicsScale));
}

}  // namespace trunovo::app
