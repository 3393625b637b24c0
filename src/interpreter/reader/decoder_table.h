#pragma once
// The block decoders of the dialects and the runner entries of the turning
// controls. The runner dispatches through this table; each dialect's entry
// is filled where its decoder is written, and an entry left empty steps the
// block over (the dialect is not interpreted yet).
#include <functional>

#include "shared/machine/control_type.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// Decodes the block at CurrentLine; the runner does the rest of the call.
using BlockDecoder = std::function<void(InterpreterContext&)>;
// A whole runner call, as a consumer makes it.
using RunnerEntry = std::function<void(InterpreterContext&)>;

struct DecoderTable {
    BlockDecoder HeidenhainConversational;  // Heidenhain 145, 155 and 355
    BlockDecoder HeidenhainIso;
    BlockDecoder FanucMillFamily;  // Fanuc 0M, 21i-M and Mint
    BlockDecoder SiemensMill;      // Siemens 802D Mill
    BlockDecoder Punch;            // punch and nibble, with the pattern advance
    BlockDecoder PunchEuromac;     // the Euromac punch dialect
    // The turning controls' own runner entries.
    RunnerEntry FanucTurn;  // Fanuc 0T and 21i-T
    RunnerEntry CodedTurn;  // Emco Turn 242 and Siemens 802D Turn
};

// The decoders this build holds.
DecoderTable BuiltInDecoders();

// The runner entry a consumer calls: on a lathe the coded turning entry for
// Emco Turn 242 and Siemens 802D Turn and the Fanuc turning entry for the
// others, otherwise InterpretMillBlock. Empty when that entry is not filled.
RunnerEntry EntryFor(const DecoderTable& table, shared::ControlType control, bool turningMode);

// Whether blocks of the control reach a decoder (the Morrel controls are
// stepped over by design and count as interpreted).
bool IsInterpreted(const DecoderTable& table, shared::ControlType control, bool punchEuromac = false);

}  // namespace trunovo::interpreter
