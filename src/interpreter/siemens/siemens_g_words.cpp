/*
 * Takes one G word from a block and turns it into modal state. The tests run in sequence without
 * excluding each other, so one code can act in several. The move resolvers later read the motion
 * code left in ModalMotionCode.
 */
#include <optional>
#include <string>

#include "interpreter/reader/block_words.h"
#include "interpreter/reader/g_code_words.h"
#include "interpreter/reader/ignored_codes.h"
#include "interpreter/siemens/siemens_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

void ApplySiemensGCodeWord(InterpreterContext& c, std::string_view text) {
    const std::optional<std::string> taken = TakeGCode(c, text);
    if (!taken) return;
    const std::string& code = *taken;
    InterpreterState& s = c.State;

    if (const std::optional<int> coordinate = IgnoredCoordinateCode(c.Host.Control(), false, code)) {
        NoteIgnoredCode(c, *coordinate, code);
        s.FrameWordsBlock = 1;
    }
    if (code == "G16") s.PolarMode = 1;
    if (code == "G15") s.PolarMode = 0;
    // ApplyPoleWords picks its base point by this code: the programmed position for G110, the last
    // pole for G112, otherwise the origin.
    if (shared::IsOneOf(code, {"G52", "G110", "G111", "G112"})) s.ModalMotionCode = code;
    if (code == "G00") {
        s.BlockCycleCode = s.ModalMotionCode = "G00";
        s.RapidMove = 1;
        s.CipMode = 0;
    }
    ApplyCommonGCode(c, code, text);
    if (IsDrillingCode(code)) {
        s.CipMode = 0;
        StartDrillingCycle(c, code, text);
    }
    if (shared::IsOneOf(code, {"G01", "G02", "G03", "G28"})) {
        // RewriteCipBlock turns a CIP block into a G01, G02 or G03 block and sets CipBlock;
        // without this test that rewritten word would end the CIP mode it belongs to.
        if (!s.CipBlock) s.CipMode = 0;
        s.RapidMove = 0;
        s.ModalMotionCode = s.BlockCycleCode = code;
    }
    if (code == "G41") StartCutterComp(s, true);
    if (code == "G42") StartCutterComp(s, false);
    if (IsDrillingCode(code) || code == "G00" || code == "G05") s.ModalMotionCode = s.BlockCycleCode = code;
    if (code == "G80") s.CycleModeActive = 0;
}

}  // namespace trunovo::interpreter
