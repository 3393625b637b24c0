#pragma once
// Command lines and messages of the mill decoders, which read the block
// after the current one to see one move ahead.
//
// A block read ahead queues nothing and shows nothing. It is decoded again,
// for real, on its own runner call, so whatever it queued or showed while
// being read ahead would come twice; an M30 read ahead would even end the
// run one block early, before the block that looked ahead had been replayed.
// (The look-ahead used to queue and show them like the block's own call.)
#include <string>

#include "interpreter/reader/command_writer.h"
#include "shared/messages/messenger.h"

namespace trunovo::interpreter {

struct InterpreterContext;

// AddMoveCommand, unless the look-ahead runs.
void QueueCommand(InterpreterContext& c, const std::string& text);
// The command words, written through QueueCommand.
CommandWriter QueuedCommands(InterpreterContext& c);
// The paused message box, unless the look-ahead runs.
void ShowMessage(InterpreterContext& c, const std::string& text);

// ShowMessage as a Messenger, for the readers that report through one
// (TextToFloat).
class DecoderMessenger final : public shared::Messenger {
public:
    explicit DecoderMessenger(InterpreterContext& c) : c_(c) {}
    void ShowMessagePaused(const std::string& text) override { ShowMessage(c_, text); }

private:
    InterpreterContext& c_;
};

}  // namespace trunovo::interpreter
