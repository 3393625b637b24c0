/*
 * Maps a machine control to the code that interprets its blocks. BuiltInDecoders fills a table of
 * callables, and the lookups read whichever table they are given, so entries may be empty.
 * EntryFor hands back a whole runner call, while IsInterpreted only asks whether the control's own
 * entry is filled.
 */
#include "interpreter/reader/decoder_table.h"

#include "interpreter/fanuc/fanuc_mill_decoder.h"
#include "interpreter/heidenhain/heidenhain_iso_runner.h"
#include "interpreter/heidenhain/heidenhain_runner.h"
#include "interpreter/lathe/coded_turn_runner.h"
#include "interpreter/lathe/fanuc_turn_runner.h"
#include "interpreter/punch/punch_decoder.h"
#include "interpreter/punch/punch_pattern_repeat.h"
#include "interpreter/siemens/siemens_mill_decoder.h"
#include "interpreter/state/block_runner.h"

namespace trunovo::interpreter {

using shared::ControlType;

DecoderTable BuiltInDecoders() {
    DecoderTable table;
    table.FanucMillFamily = DecodeFanucMillFamily;
    table.HeidenhainConversational = DecodeHeidenhainBlock;
    table.HeidenhainIso = DecodeHeidenhainIsoBlock;
    table.FanucTurn = SimTurnMoves;
    table.CodedTurn = InterpretTurnBlock;
    table.SiemensMill = DecodeSiemensMillBlock;
    table.Punch = DecodePunchWithPatternAdvance;
    table.PunchEuromac = DecodeEuromacBlock;
    return table;
}

namespace {

bool IsCodedTurning(ControlType control) {
    return control == ControlType::EmcoTurn242 || control == ControlType::Siemens802DTurn;
}

bool IsFanucTurning(ControlType control) {
    return control == ControlType::FanucTurn1 || control == ControlType::Fanuc21iT;
}

// The result points into the caller's table, so the table must outlive it. Null means the control
// has no case here, which is not the same as a pointer to an empty entry.
const BlockDecoder* MillDecoderOf(const DecoderTable& table, ControlType control, bool punchEuromac) {
    switch (control) {
        case ControlType::Heidenhain145:
        case ControlType::HeidenHain155:
        case ControlType::HeidenHain355: return &table.HeidenhainConversational;
        case ControlType::HeidenHainISO1: return &table.HeidenhainIso;
        case ControlType::FanucMill1:
        case ControlType::Fanuc21iM:
        case ControlType::MintControl: return &table.FanucMillFamily;
        case ControlType::Siemens802DMill: return &table.SiemensMill;
        case ControlType::CNCGravik: return punchEuromac ? &table.PunchEuromac : &table.Punch;
        default: return nullptr;
    }
}

}  // namespace

RunnerEntry EntryFor(const DecoderTable& table, ControlType control, bool turningMode) {
    // Turning mode decides first: any control but the two coded ones gets FanucTurn. The entry is
    // copied, and calling an empty one throws std::bad_function_call.
    if (turningMode) return IsCodedTurning(control) ? table.CodedTurn : table.FanucTurn;
    return [](InterpreterContext& c) { InterpretMillBlock(c); };
}

bool IsInterpreted(const DecoderTable& table, ControlType control, bool punchEuromac) {
    if (IsCodedTurning(control)) return static_cast<bool>(table.CodedTurn);
    if (IsFanucTurning(control)) return static_cast<bool>(table.FanucTurn);
    const BlockDecoder* decoder = MillDecoderOf(table, control, punchEuromac);
    // Null counts as interpreted; only a decoder that was found but is empty gives false.
    return decoder == nullptr || static_cast<bool>(*decoder);
}

}  // namespace trunovo::interpreter
