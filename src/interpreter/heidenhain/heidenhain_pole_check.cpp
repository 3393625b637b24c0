/*
 * Tells which blocks depend on a pole, and refuses an ISO block that does while PoleSetInRun is
 * off. UsesPole judges by line class alone; the ISO check goes by the modal G code and the words
 * present, so ModalMotionCode must already hold this block's code.
 */
#include "interpreter/heidenhain/heidenhain_pole_check.h"

#include "interpreter/heidenhain/heidenhain_refusals.h"
#include "interpreter/reader/block_words.h"
#include "interpreter/state/interpreter_context.h"
#include "shared/text/heidenhain_line_class.h"
#include "shared/text/text_tests.h"

namespace trunovo::interpreter {

bool UsesPole(int lineClass) {
    return lineClass == shared::kLineCircle || lineClass == shared::kLinePolarLine ||
           lineClass == shared::kLinePolarCircle || lineClass == shared::kLinePolarTangent;
}

namespace {

bool MovesAboutIsoPole(InterpreterContext& c, const std::string& line) {
    const std::string& modal = c.State.ModalMotionCode;
    const auto has = [&](char letter) { return ReadWord(c.Words, letter, line).has_value(); };
    if (modal == "G10" || modal == "G11") return has('R') || has('H');
    if (shared::IsOneOf(modal, {"G12", "G13", "G15", "G16"})) return has('H') || has('Z');
    // A G05 with no arc before it is cut straight (after its own message):
    // it turns about nothing.
    const bool arc = modal == "G02" || modal == "G03" || (modal == "G05" && !c.State.LastArcCode.empty());
    // With an R word the arc needs no pole: "G02 X10 R5" passes, while "G02 X10" counts as turning
    // about it.
    return arc && !has('R') && (has('X') || has('Y') || has('Z'));
}

}  // namespace

bool RefuseIsoMoveWithoutPole(InterpreterContext& c, const std::string& line) {
    if (c.State.PoleSetInRun || !MovesAboutIsoPole(c, line)) return false;
    RefuseBlock(c, kMsgNoIsoPoleInRun, line);
    return true;
}

}  // namespace trunovo::interpreter
