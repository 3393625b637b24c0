// Every step the simulation draws goes through the move queue, so producing
// and consuming steps bounds how fast a program can be shown. A generated
// milling program of 10 000 blocks (straight moves and arcs, graphics scale
// 2, stamp step 10) is cut into steps and taken off the queue block by
// block, as the simulation timer takes it:
//   - typed: the consumer reads each step's fields;
//   - text: the same steps, each written as its line into a queue of text
//     lines and read back with the word reader, as a queue that holds only
//     text makes its producer and consumer do.
// Both report steps per second.
#include <benchmark/benchmark.h>

#include <cmath>
#include <deque>
#include <string>
#include <vector>

#include "interpreter/state/interpreter_host.h"
#include "interpreter/state/interpreter_state.h"
#include "motion/display/graphics_state.h"
#include "motion/pictures/drawing_import.h"
#include "motion/queue/motion_host.h"
#include "motion/queue/motion_steps.h"
#include "motion/queue/move_queue.h"
#include "shared/settings/configuration.h"
#include "shared/machine/machine_type_context.h"
#include "shared/text/run_lines.h"
#include "shared/text/word_reader.h"

namespace {

using namespace trunovo;

struct Block {
    bool Arc = false;
    bool Rapid = false;
    shared::Point3 End;
    shared::Point3 Centre;
    float StartAngle = 0, EndAngle = 0, Radius = 0;
};

// Pockets of the usual shape: a rapid to the start, a plunge, straight
// sides and half-circle ends of radius 5 to 20 mm, and a retract.
std::vector<Block> MakeProgram(int blocks) {
    std::vector<Block> program;
    program.reserve(static_cast<std::size_t>(blocks));
    shared::Point3 at;
    for (int n = 0; static_cast<int>(program.size()) < blocks; ++n) {
        const float x = static_cast<float>(n % 20) * 12.0f;
        const float y = static_cast<float>(n % 7) * 9.0f;
        const float r = 5.0f + static_cast<float>(n % 4) * 5.0f;
        const float length = 20.0f + static_cast<float>(n % 5) * 10.0f;
        const auto line = [&](bool rapid, shared::Point3 end) {
            program.push_back({false, rapid, end, {}, 0, 0, 0});
            at = end;
        };
        const auto halfCircle = [&](float startAngle, float endAngle, shared::Point3 centre) {
            Block b{true, false, {}, centre, startAngle, endAngle, r};
            b.End = {centre.X + r * std::cos(endAngle), centre.Y + r * std::sin(endAngle), at.Z};
            program.push_back(b);
            at = b.End;
        };
        line(true, {x, y, 5});
        line(false, {x, y, -2});
        line(false, {x + length, y, -2});
        halfCircle(-1.5707964f, 1.5707964f, {x + length, y + r, -2});
        line(false, {x, y + 2 * r, -2});
        halfCircle(1.5707964f, 4.712389f, {x, y + r, -2});
        line(true, {x, y, 5});
    }
    program.resize(static_cast<std::size_t>(blocks));
    return program;
}

const std::vector<Block>& Program() {
    static const std::vector<Block> program = MakeProgram(10000);
    return program;
}

struct Motion {
    Motion() {
        control.Checked = shared::ControlType::FanucMill1;
        graphics.GraphicsScale = 2;
        graphics.StampStep = 10;
        run.Running = true;
        state.FeedRate = 250;
    }

    // Cuts one block into steps.
    void Produce(const Block& b, int line) {
        interpreter::InterpreterState& s = state;
        s.CurrentLine = line;
        s.RapidMove = b.Rapid;
        s.PreviousPosition = s.ToolPosition;
        s.ToolPosition = b.End;
        if (b.Arc) {
            s.ArcCentre = b.Centre;
            s.ModalMotionCode = "G03";
            steps.ArcMove(b.StartAngle, b.EndAngle, b.Radius, b.Radius, b.End.Z);
        } else {
            s.ModalMotionCode = b.Rapid ? "G00" : "G01";
            steps.LinearMove(true, b.End.X, b.End.Y, b.End.Z);
        }
    }

    shared::NumberStyle numbers;
    motion::MoveQueue queue{numbers};
    interpreter::InterpreterState state;
    shared::ControlSelection control;
    shared::ConfigurationState config;
    shared::MachineTypeState machine;
    interpreter::RecordInterpreterHost host{control, config, machine};
    shared::RunLines programLines;
    motion::GraphicsState graphics;
    motion::BilletCulling culling;
    motion::RecordMotionHost run;
    motion::LastPointDrawing drawing;
    motion::NoInspectionImport import;
    motion::MotionSteps steps{{queue, state, host, programLines, graphics, culling, run, drawing, import}};
};

void BM_TypedQueue(benchmark::State& bench) {
    Motion m;
    long steps = 0;
    float sum = 0;
    for (auto _ : bench) {
        int line = 0;
        for (const Block& b : Program()) {
            m.Produce(b, line++);
            while (!m.queue.Empty()) {
                const motion::QueueEntry& entry = m.queue.Entry(0);
                if (entry.Kind == motion::EntryKind::Step) {
                    sum += entry.Step.X + entry.Step.Y + entry.Step.Z + entry.Step.Feed;
                    ++steps;
                }
                m.queue.DeleteHead();
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    bench.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TypedQueue)->Unit(benchmark::kMillisecond);

void BM_TextQueue(benchmark::State& bench) {
    Motion m;
    std::deque<std::string> textQueue;
    shared::WordReader words;
    long steps = 0;
    float sum = 0;
    for (auto _ : bench) {
        int line = 0;
        for (const Block& b : Program()) {
            m.Produce(b, line++);
            for (; !m.queue.Empty(); m.queue.DeleteHead()) textQueue.push_back(m.queue.Line(0));
            while (!textQueue.empty()) {
                const std::string& text = textQueue.front();
                if (text.find('*') != std::string::npos || text.find('!') != std::string::npos) {
                    sum += words.WordValue('X', text) + words.WordValue('Y', text) + words.WordValue('Z', text) +
                           words.WordValue('F', text) + words.WordValue('L', text);
                    ++steps;
                }
                textQueue.pop_front();
            }
        }
    }
    benchmark::DoNotOptimize(sum);
    bench.counters["steps_per_second"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TextQueue)->Unit(benchmark::kMillisecond);

}  // namespace
