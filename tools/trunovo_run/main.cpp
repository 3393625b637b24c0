// trunovo-run --control KEYWORD [--inch] [--keywords] [--data FOLDER] PROGRAM
//
// Loads the program as the editor does, runs it headless from cycle start
// to its end, and prints every line the consumer took off the move queue,
// then the final tool position. Exit status: 0 at a normal end, 1 when the
// run ended through RESET (its status text on standard error), 2 when the
// control is not interpreted yet or the command line or program is wrong.
#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/driver/headless_run.h"
#include "shared/configuration.h"

namespace {

using namespace trunovo;

constexpr int kNormalEnd = 0;
constexpr int kResetEnd = 1;
constexpr int kCannotRun = 2;

int Usage(const std::string& problem) {
    std::fprintf(stderr, "trunovo-run: %s\n", problem.c_str());
    std::fprintf(stderr, "usage: trunovo-run --control KEYWORD [--inch] [--keywords] [--data FOLDER] PROGRAM\n");
    return kCannotRun;
}

struct Arguments {
    std::string Control;
    bool Inch = false;
    bool Keywords = false;
    std::string Data = TRUNOVO_DATA;
    std::string Program;
};

// Empty on success, else what is wrong.
std::string Parse(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--control" && hasValue) {
            a.Control = argv[++i];
        } else if (arg == "--data" && hasValue) {
            a.Data = argv[++i];
        } else if (arg == "--inch") {
            a.Inch = true;
        } else if (arg == "--keywords") {
            a.Keywords = true;
        } else if (arg.rfind("--", 0) == 0) {
            return "unknown or incomplete option " + arg;
        } else if (a.Program.empty()) {
            a.Program = arg;
        } else {
            return "more than one program given";
        }
    }
    if (a.Control.empty()) return "no --control given";
    if (a.Program.empty()) return "no program given";
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (const std::string problem = Parse(argc, argv, args); !problem.empty()) return Usage(problem);
    const auto control = shared::ControlOfKeyword(args.Control);
    if (!control) return Usage("unknown control keyword " + args.Control);

    interpreter::HeadlessRunOptions options;
    options.Control = *control;
    options.Metric = !args.Inch;
    options.Keywords = args.Keywords;
    options.DataFolder = args.Data;
    interpreter::HeadlessRun run(options);
    if (!run.ControlInterpreted()) {
        std::fprintf(stderr, "trunovo-run: the control %s is not yet interpreted\n", args.Control.c_str());
        return kCannotRun;
    }
    if (!run.LoadProgramFile(args.Program)) return Usage("cannot read " + args.Program);
    run.OnMessage = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };

    const interpreter::RunEnd end = run.RunToEnd();

    const std::string out = run.OutputText();
    std::fwrite(out.data(), 1, out.size(), stdout);

    if (end == interpreter::RunEnd::Normal) return kNormalEnd;
    std::fprintf(stderr, "%s\n", run.State.RunStatusText.c_str());
    return kResetEnd;
}
