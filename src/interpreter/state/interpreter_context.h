#pragma once
// One running interpreter: its state record and everything it works with,
// gathered once by whoever runs programs (the composition root, the headless
// run) and handed to the runner and the decoders.
//
// Moves and command lines go out through the context, never to the motion
// sink directly: the context sets the stop and tool-change flags, lets a
// contour capture keep its step lines, and drops everything once RESET has
// run inside the current block.
#include <cstdint>
#include <string>

#include "interpreter/moves/contour_drawing.h"
#include "interpreter/punch/punch_capture.h"
#include "interpreter/reader/command_writer.h"
#include "interpreter/reader/decoder_table.h"
#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "interpreter/state/motion_sink.h"
#include "interpreter/state/run_control.h"
#include "shared/messages/message_table.h"
#include "shared/run/heidenhain_panel_state.h"
#include "shared/run/run_controls.h"
#include "shared/run/run_state.h"
#include "shared/run/run_timer_control.h"
#include "shared/text/editor_lines.h"
#include "shared/text/number_text.h"
#include "shared/text/word_reader.h"
#include "shared/tooling/cycle_definition.h"

namespace trunovo::interpreter {

struct InterpreterParts {
    InterpreterState& State;
    shared::CycleDefinition& Cycle;  // the cycle-definition window's record (mirrors included)
    shared::RunState& Run;           // ProgramLines
    shared::EditorLines& Editor;     // the main editor CncEDit1
    shared::HeidenhainPanelState& Panel;
    shared::CycleStartKeys& Keys;
    InterpreterHost& Host;
    MotionSink& Motion;
    RunControl& Control;
    shared::RunTimerControl& Timers;
    const shared::MessageTable& Messages;
    const shared::NumberStyle& Numbers;
    const DecoderTable& Decoders;
};

struct InterpreterContext : InterpreterParts {
    explicit InterpreterContext(const InterpreterParts& parts);
    InterpreterContext(const InterpreterContext&) = delete;
    InterpreterContext& operator=(const InterpreterContext&) = delete;

    // The word reader of the decoders: it follows the selected control and
    // writes the Heidenhain incremental rule into State.AbsoluteMode.
    shared::WordReader Words;
    // The command words, written through AddMoveCommand below.
    CommandWriter Commands;
    // The design window's punch program while it captures strikes; none
    // until a design window takes them.
    PunchCaptureOutput* PunchOutput = nullptr;
    // The design window's drawing, the contour cycle's geometry engine;
    // none until a design window takes it.
    ContourDrawing* Drawing = nullptr;

    // While the contour cycle captures its contour, every move becomes an
    // entity of Drawing (a line from where the last one ended) and command
    // lines go nowhere: the contour's blocks are drawn, not run.
    void StartDrawingCapture(shared::Point2 from);
    void StopDrawingCapture() { drawingCapture_ = false; }
    bool DrawingCapture() const { return drawingCapture_; }

    // The block of ProgramLines at an index; empty outside the program.
    std::string ProgramLine(int index) const;

    void AddMoveCommand(const std::string& text);
    // A queued move longer than kLongestMove, or to a point that is no
    // number, and an arc whose radius is, are refused (RefuseUndrawnMove).
    void QueueLinearMove(bool queue, float x, float y, float z);
    void InterpolateArc(std::uint8_t direction, int unused, float startAngle, float endAngle, float radius,
                        float secondRadius, float endZ);

private:
    // A move beyond kLongestMove: its message, and RESET ends the run.
    void RefuseUndrawnMove();

    bool drawingCapture_ = false;
    shared::Point2 drawingFrom_;
};

}  // namespace trunovo::interpreter
