// trunovo-run --control KEYWORD [--machine NAME] [--inch] [--keywords]
//             [--euromac] [--max-blocks N] [--data FOLDER] PROGRAM
//
// Runs a part program headless on an installation as the program runs it:
// the installation folder (--data, the source tree's data/ by default) is
// loaded as the program's start-up loads it with the control (its
// configuration keyword) as the one last chosen: the configuration, the
// control's machine type (or --machine, another machine type of that
// control) with its settings, M codes, billet and tooling, then start-up's
// own steps. The program is loaded as the editor does and run from cycle
// start to its end; program files it calls are looked for beside it.
// --euromac runs a punch program in the Euromac line dialect ("COLPO",
// "RIPOSIZIONA" ...), as the program does on a machine type whose name
// holds "EUROMAC"; such a machine type chosen with --machine does the same.
//
// Every line the consumer takes off the move queue is printed as it is
// taken, then the final tool position; messages go to standard error.
// Exit status: 0 at a normal end; 1 when the run ended through RESET (its
// status text on standard error), which includes a program that has not
// ended after --max-blocks blocks (an M99 without a call restarts the
// program as on the real control); 2 when the control cannot run, the
// installation cannot be loaded, or the command line or program is wrong.
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>

#include "interpreter/driver/headless_run.h"
#include "platform/paths.h"
#include "platform/text_file.h"
#include "shared/settings/configuration.h"

namespace {

using namespace trunovo;

constexpr int kNormalEnd = 0;
constexpr int kResetEnd = 1;
constexpr int kCannotRun = 2;

int Usage(const std::string& problem) {
    std::fprintf(stderr, "trunovo-run: %s\n", problem.c_str());
    std::fprintf(stderr,
                 "usage: trunovo-run --control KEYWORD [--machine NAME] [--inch] [--keywords] [--euromac] [--max-blocks N] "
                 "[--data FOLDER] PROGRAM\n");
    return kCannotRun;
}

struct Arguments {
    std::string Control;
    std::string Machine;
    bool Inch = false;
    bool Keywords = false;
    bool Euromac = false;
    long MaxBlocks = interpreter::kDefaultMaxBlocks;
    std::string Data = TRUNOVO_DATA;
    std::string Program;
};

// A whole number above 0.
bool ParseCount(const std::string& text, long& count) {
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, count);
    return error == std::errc() && at == end && count > 0;
}

// Empty on success, else what is wrong.
std::string Parse(int argc, char** argv, Arguments& a) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--control" && hasValue) {
            a.Control = argv[++i];
        } else if (arg == "--machine" && hasValue) {
            a.Machine = argv[++i];
        } else if (arg == "--data" && hasValue) {
            a.Data = argv[++i];
        } else if (arg == "--max-blocks" && hasValue) {
            if (!ParseCount(argv[++i], a.MaxBlocks)) return std::string("--max-blocks wants a whole number above 0");
        } else if (arg == "--inch") {
            a.Inch = true;
        } else if (arg == "--keywords") {
            a.Keywords = true;
        } else if (arg == "--euromac") {
            a.Euromac = true;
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

void WriteLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

}  // namespace

int main(int argc, char** argv) {
    Arguments args;
    if (const std::string problem = Parse(argc, argv, args); !problem.empty()) return Usage(problem);
    const auto control = shared::ControlOfKeyword(args.Control);
    if (!control) return Usage("unknown control keyword " + args.Control);
    if (args.Euromac && *control != shared::ControlType::CNCGravik)
        return Usage("--euromac is a dialect of the punch control CNCGRAVIK only");

    interpreter::HeadlessRunOptions options;
    options.Control = *control;
    options.Metric = !args.Inch;
    options.Keywords = args.Keywords;
    options.MaxRunnerCalls = args.MaxBlocks;
    // Nothing is kept: every line goes out as it is taken, so that a long
    // or endless run holds no more than the queue.
    options.KeepRecords = false;
    interpreter::HeadlessRun run(options);
    run.OnMessage = [](const std::string& text) { std::fprintf(stderr, "%s\n", text.c_str()); };
    run.OnOutputLine = WriteLine;
    if (args.Euromac) run.State.PunchEuromacDialect = 1;
    if (!run.ControlInterpreted()) {
        std::fprintf(stderr, "trunovo-run: the control %s is not yet interpreted\n", args.Control.c_str());
        return kCannotRun;
    }
    const std::string refused = run.LoadInstallation({args.Data, args.Machine, args.Inch});
    if (!refused.empty()) {
        std::fprintf(stderr, "trunovo-run: %s: %s\n", args.Data.c_str(), refused.c_str());
        return kCannotRun;
    }
    // The machine label has chosen the dialect by the machine type's name.
    if (args.Euromac) run.State.PunchEuromacDialect = 1;
    // A file the reader refuses (too large, no regular file) has had its
    // message already; the command line was right, so no usage follows.
    if (!run.LoadProgramFile(args.Program)) {
        if (!platform::RefusalOf(platform::RealPath(args.Program)))
            std::fprintf(stderr, "trunovo-run: cannot read %s\n", args.Program.c_str());
        return kCannotRun;
    }
    // Called program files lie beside the program, as in the control's
    // program folder that the program was opened from.
    const std::string folder = std::filesystem::path(args.Program).parent_path().string();
    run.Host.Switches().OpenDialogFolder = folder.empty() ? "." : folder;
    run.Host.Switches().OpenProgramFile = args.Program;

    const interpreter::RunEnd end = run.RunToEnd();
    WriteLine(run.PositionLine());
    std::fflush(stdout);

    if (end == interpreter::RunEnd::Normal) return kNormalEnd;
    std::fprintf(stderr, "%s\n", run.State.RunStatusText.c_str());
    if (run.RunnerCalls >= args.MaxBlocks)
        std::fprintf(stderr, "trunovo-run: stopped at the block limit; --max-blocks N lets a longer program run\n");
    return kResetEnd;
}
