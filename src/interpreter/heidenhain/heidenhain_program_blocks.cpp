/*
 * Routes a program block to the handler for its line class; the handlers that need the line get it
 * whole and read their own words from it.
 */
#include "interpreter/heidenhain/heidenhain_program_blocks.h"

#include "interpreter/heidenhain/heidenhain_cycle_blocks.h"
#include "interpreter/heidenhain/heidenhain_program_flow.h"
#include "interpreter/heidenhain/heidenhain_tool_blocks.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/heidenhain_line_class.h"

namespace trunovo::interpreter {

bool ExecuteHeidenhainProgramBlock(InterpreterContext& c, int lineClass, const std::string& line) {
    switch (lineClass) {
        case shared::kLineToolDef: DefineHeidenhainTool(c, line); break;
        case shared::kLineToolCall: CallHeidenhainTool(c, line); break;
        case shared::kLineCyclDef: DefineHeidenhainCycle(c, line); break;
        case shared::kLineLabel: EndLabelSection(c, line); break;
        // The one class whose handler decides the result. The others give true, and so does a
        // class not listed here, for which nothing is done.
        case shared::kLineCallLabel: return CallLabel(c, line);
        case shared::kLineEndPgm: EndHeidenhainProgram(c); break;
        case shared::kLineCallPgm: CallHeidenhainProgram(c, line); break;
        case shared::kLineBlkForm: c.Host.ReadBlkForm(line); break;
        default: break;
    }
    return true;
}

}  // namespace trunovo::interpreter
