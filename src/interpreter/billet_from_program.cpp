/*
 * Hands the editor's lines, unfiltered and in order, to the host's BLK FORM reader unless
 * Heidenhain ISO is selected.
 */
#include "interpreter/billet_from_program.h"

#include "interpreter/interpreter_context.h"

namespace trunovo::interpreter {

void ReadBilletFromProgram(InterpreterContext& c) {
    if (c.Host.Control().IsHeidenhainIso()) return;
    const int count = c.Editor.LineCount();
    for (int i = 0; i < count; ++i) c.Host.ReadBlkForm(c.Editor.Line(i));
}

}  // namespace trunovo::interpreter
