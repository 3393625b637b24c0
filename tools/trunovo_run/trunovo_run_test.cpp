// trunovo-run as a user runs it: the program on a copy of the shipped
// installation, its output compared with golden runs and with the path the
// program describes, and an endless program stopped at the block limit with
// its memory flat. Each run is a child process; TRUNOVO_RUN names it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/state/golden_file.h"
#include "platform/text_file.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

extern char** environ;

namespace trunovo {
namespace {

struct ChildRun {
    int Status = -1;     // the exit status; -1 when the child did not exit
    long PeakKb = 0;     // its peak resident memory
    std::string Out;     // what it wrote on standard output (unless discarded)
    std::string Err;
};

// The environment of the child: the parent's, with the sanitizer's
// quarantine of freed memory off, so that the peak shows what the run holds
// rather than what the allocator keeps back.
std::vector<std::string> ChildEnvironment() {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "ASAN_OPTIONS=", 13) != 0) env.emplace_back(*e);
    env.emplace_back("ASAN_OPTIONS=detect_leaks=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0");
    return env;
}

// Runs trunovo-run with the arguments; its standard output goes to outPath
// ("/dev/null" to discard it) and is read back otherwise.
ChildRun RunTool(const std::vector<std::string>& args, const testing::TempFolder& dir,
                 const std::string& outPath = {}) {
    const std::string out = outPath.empty() ? dir.File("stdout.txt") : outPath;
    const std::string err = dir.File("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> argText = {TRUNOVO_RUN};
    argText.insert(argText.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : argText) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> envText = ChildEnvironment();
    std::vector<char*> envp;
    for (std::string& e : envText) envp.push_back(e.data());
    envp.push_back(nullptr);

    ChildRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, TRUNOVO_RUN, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << TRUNOVO_RUN << ": " << std::strerror(spawned);
        return run;
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) {
        ADD_FAILURE() << "lost the child";
        return run;
    }
    run.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.PeakKb = usage.ru_maxrss;
    if (outPath.empty()) run.Out = platform::ReadTextBytes(out).value_or("");
    run.Err = platform::ReadTextBytes(err).value_or("");
    return run;
}

// A copy of the shipped installation, and a program written beside it.
struct Installation {
    Installation() { EXPECT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path())); }
    std::string Program(const std::string& name, const std::vector<std::string>& lines) const {
        const std::string path = dir.File(name);
        EXPECT_TRUE(platform::WriteTextLines(path, lines));
        return path;
    }
    ChildRun Run(const std::string& program, std::vector<std::string> options = {},
                 const std::string& outPath = {}) const {
        std::vector<std::string> args = {"--control", "FANUC0M", "--data", dir.Path()};
        args.insert(args.end(), options.begin(), options.end());
        args.push_back(program);
        return RunTool(args, dir, outPath);
    }
    testing::TempFolder dir;
};

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

struct Step {
    float X = 0, Y = 0, Z = 0;
    int Line = 0;
};

// The step lines ("* X.. Y.. Z.. L.. F.." or "!" for rapid) of the output.
std::vector<Step> Steps(const std::string& output) {
    std::vector<Step> steps;
    for (const std::string& line : SplitLines(output)) {
        if (line.empty() || (line[0] != '*' && line[0] != '!')) continue;
        Step s;
        const char* text = line.c_str() + line.find('X');
        if (std::sscanf(text, "X%f Y%f Z%f L%d", &s.X, &s.Y, &s.Z, &s.Line) == 4) steps.push_back(s);
    }
    return steps;
}

std::vector<Step> StepsOfLine(const std::string& output, int line) {
    std::vector<Step> steps;
    for (const Step& s : Steps(output))
        if (s.Line == line) steps.push_back(s);
    return steps;
}

// Golden runs of the mends, one folder each under tests/interpreter/cases:
// program.fnm and expected.txt, the whole output of trunovo-run on the
// shipped installation with the Fanuc 0M chosen. TRUNOVO_REGENERATE_GOLDEN
// rewrites expected.txt (see golden_file.h).
class TrunovoRunGolden : public ::testing::TestWithParam<const char*> {};

TEST_P(TrunovoRunGolden, MatchesItsExpectedOutput) {
    const std::string folder = interpreter::testing::kGoldenCases + "/" + GetParam();
    Installation shipped;
    const ChildRun run = shipped.Run(folder + "/program.fnm");
    EXPECT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    interpreter::testing::ExpectGoldenFile(folder + "/expected.txt", run.Out);
}

// g42_d_word: an outside contour with G42 D1 (the shipped tool 1, radius 5).
// g18_quarter_arc: G18 G02 X0 Z10 I-10 from (10, 0, 0). g17_full_circle_after_g18:
// a helical G17 circle from a position a G18 move rounded. spindle_on_mcode:
// M03 and M05 as the machine's M-code list names them.
INSTANTIATE_TEST_SUITE_P(Cases, TrunovoRunGolden,
                         ::testing::Values("g42_d_word", "g18_quarter_arc", "g17_full_circle_after_g18",
                                           "spindle_on_mcode"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

std::string CaseProgram(const char* name) { return interpreter::testing::kGoldenCases + "/" + name + "/program.fnm"; }

// The installation's M-code list names the spindle's codes.
TEST(TrunovoRun, M03QueuesTheSpindleOnRecordOfTheMachine) {
    Installation shipped;
    const ChildRun run = shipped.Run(CaseProgram("spindle_on_mcode"));
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<std::string> lines = SplitLines(run.Out);
    const std::vector<std::string> on = {"MCODE", "SPINDLEON", "M03"};
    const auto at = std::search(lines.begin(), lines.end(), on.begin(), on.end());
    ASSERT_NE(at, lines.end()) << run.Out;
    EXPECT_EQ(*(at + 3), "1");  // the block's line
    const std::vector<std::string> off = {"MCODE", "SPINDLEOFF", "M05"};
    EXPECT_NE(std::search(lines.begin(), lines.end(), off.begin(), off.end()), lines.end());
}

// The tool's radius (5) comes with the D word: every step of the four
// sides keeps 5 outside the 60 x 40 rectangle, and the corners go round it.
TEST(TrunovoRun, G42TakesTheRadiusOfItsDRow) {
    Installation shipped;
    const ChildRun run = shipped.Run(CaseProgram("g42_d_word"));
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<Step> steps = Steps(run.Out);
    int onContour = 0;
    for (const Step& s : steps) {
        if (s.Line < 4 || s.Line > 7) continue;
        ++onContour;
        // Outside the rectangle by the radius: on a side's offset line or
        // on a corner's arc of radius 5.
        const float dx = std::max({0.0f - s.X, s.X - 60.0f, 0.0f});
        const float dy = std::max({0.0f - s.Y, s.Y - 40.0f, 0.0f});
        EXPECT_NEAR(std::hypot(dx, dy), 5.0f, 0.02f) << "X" << s.X << " Y" << s.Y << " L" << s.Line;
    }
    EXPECT_GT(onContour, 10);
}

// A program that calls a program file runs on after the return as the
// program does: the file is looked for beside the program (not in the
// working folder), and the main program's later blocks are run from memory.
TEST(TrunovoRun, AMainProgramRunsOnAfterTheFileItCalls) {
    Installation shipped;
    shipped.Program("O2000.fnm", {"O2000", "G01 X20. Y10. F500.", "M99"});
    const std::string main =
        shipped.Program("main.fnm", {"O0001", "G00 X0 Y0 Z5.", "M98 P2000", "G01 X30. F500.", "G01 Y-5.", "M30"});
    const ChildRun run = shipped.Run(main);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<Step> called = StepsOfLine(run.Out, 1);
    ASSERT_FALSE(called.empty());
    // Line 1 is both the called G01 and the main G00; the G01 ends at (20, 10).
    EXPECT_NEAR(called.back().X, 20.0f, 1e-3f);
    EXPECT_NEAR(called.back().Y, 10.0f, 1e-3f);
    const std::vector<Step> after = StepsOfLine(run.Out, 3);
    ASSERT_FALSE(after.empty());
    EXPECT_NEAR(after.back().X, 30.0f, 1e-3f);
    EXPECT_NEAR(after.back().Y, 10.0f, 1e-3f);
    const std::vector<Step> last = StepsOfLine(run.Out, 4);
    ASSERT_FALSE(last.empty());
    EXPECT_NEAR(last.back().X, 30.0f, 1e-3f);
    EXPECT_NEAR(last.back().Y, -5.0f, 1e-3f);
}

// The POSITION line is where the tool went, with fine steps and with
// keyword blocks alike: after ROT RPL=90, X10 Y0 of the turned frame is
// X0 Y10 (10 along X turned a quarter about the work zero). With keyword
// blocks it used to name the frame's X10 Y0.
TEST(TrunovoRun, ThePositionAfterARotationIsWhereTheToolWent) {
    Installation shipped;
    const std::string program =
        shipped.Program("rot.cnc", {"G90 G17 G00 X0 Y0 Z5", "ROT RPL=90", "G00 X10 Y0", "M30"});
    for (const bool keywords : {false, true}) {
        SCOPED_TRACE(keywords ? "keyword blocks" : "steps");
        std::vector<std::string> options = {"--control", "SIEMENS802DMILL"};
        if (keywords) options.push_back("--keywords");
        const ChildRun run = shipped.Run(program, options);
        ASSERT_EQ(run.Status, 0) << run.Err;
        const std::vector<std::string> lines = SplitLines(run.Out);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "POSITION X0.000 Y10.000 Z5.000");
    }
}

// G18 G02 X0 Z10 I-10 from (10, 0, 0) is clockwise seen from +Y: a quarter
// circle about the origin through the +X +Z quadrant.
TEST(TrunovoRun, AG18QuarterArcCutsThroughThePlusXPlusZQuadrant) {
    Installation shipped;
    const ChildRun run = shipped.Run(CaseProgram("g18_quarter_arc"));
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<Step> arc = StepsOfLine(run.Out, 2);
    ASSERT_GT(arc.size(), 4u);
    for (const Step& s : arc) {
        EXPECT_GT(s.X, -0.01f);
        EXPECT_GT(s.Z, -0.01f);
        EXPECT_NEAR(std::hypot(s.X, s.Z), 10.0f, 0.02f);
        EXPECT_NEAR(s.Y, 0.0f, 1e-3f);
    }
    EXPECT_NEAR(arc.back().X, 0.0f, 1e-3f);
    EXPECT_NEAR(arc.back().Z, 10.0f, 1e-3f);
}

// The G18 move leaves X at 12.3457; the helical circle ends at 12.34567,
// 0.00003 away, and goes once round about (2.34567, 0) while Z falls from 0
// to -3 with the angle.
TEST(TrunovoRun, AHelicalFullCircleAfterG18MovesGoesOnceRound) {
    Installation shipped;
    const ChildRun run = shipped.Run(CaseProgram("g17_full_circle_after_g18"));
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<Step> circle = StepsOfLine(run.Out, 3);
    ASSERT_GT(circle.size(), 8u);
    bool quadrant[4] = {};
    float lastZ = 0;
    for (const Step& s : circle) {
        const float x = s.X - 2.34567f;
        EXPECT_NEAR(std::hypot(x, s.Y), 10.0f, 0.02f);
        quadrant[(x >= 0 ? 0 : 1) + (s.Y >= 0 ? 0 : 2)] = true;
        EXPECT_LE(s.Z, lastZ + 1e-3f);
        lastZ = s.Z;
    }
    for (bool seen : quadrant) EXPECT_TRUE(seen);
    EXPECT_NEAR(circle.back().Z, -3.0f, 1e-3f);
    EXPECT_NEAR(circle.back().X, 12.346f, 1e-3f);
}

// Another machine type of the control is chosen by its name; one the
// installation does not have is refused with the names it has.
TEST(TrunovoRun, MachineChoosesAnotherMachineTypeOfTheControl) {
    Installation shipped;
    // A copy of the milling machine that checks decimal points instead of
    // correcting them.
    const auto mch = platform::ReadTextLines(shipped.dir.File("Metric/Machine Tools/Milling/Milling.Mch"));
    ASSERT_TRUE(mch.has_value());
    std::vector<std::string> checking = *mch;
    for (std::string& line : checking)
        if (line.rfind("DECIMAL POINT GROUP", 0) == 0) line = "DECIMAL POINT GROUP =0";
    ASSERT_TRUE(platform::WriteTextLines(shipped.dir.File("Metric/Machine Tools/Milling/Checking.Mch"), checking));
    const std::string program = shipped.Program("Points.fnm", {"G00 X10 Y5.5 Z2.", "M30"});

    // The remembered machine corrects the missing point; the other stops.
    EXPECT_EQ(shipped.Run(program).Status, 0);
    const ChildRun checked = shipped.Run(program, {"--machine", "Checking"});
    EXPECT_EQ(checked.Status, 1);
    EXPECT_NE(checked.Err.find("Decimal point missing"), std::string::npos) << checked.Err;

    const ChildRun unknown = shipped.Run(program, {"--machine", "Lathe"});
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_NE(unknown.Err.find("no machine type Lathe"), std::string::npos) << unknown.Err;
    EXPECT_NE(unknown.Err.find("Checking, Milling"), std::string::npos) << unknown.Err;
}

// M99 without a call restarts the program, as the real control does: the
// run stops at the block limit with exit status 1 and says so, and holds
// no more memory than a ten-block run, whatever it printed.
TEST(TrunovoRun, AnEndlessProgramStopsAtTheBlockLimitWithFlatMemory) {
    Installation shipped;
    const std::vector<std::string> body = {"G01 X60. Y0 Z-1. F2000.", "Y40.", "X0", "Y0"};
    std::vector<std::string> ten = {"G00 X0 Y0 Z2."};
    for (int k = 0; k < 2; ++k) ten.insert(ten.end(), body.begin(), body.end());
    ten.push_back("M30");
    std::vector<std::string> endless = {"G00 X0 Y0 Z2."};
    endless.insert(endless.end(), body.begin(), body.end());
    endless.push_back("M99");

    const ChildRun small = shipped.Run(shipped.Program("Ten.fnm", ten), {}, "/dev/null");
    ASSERT_EQ(small.Status, 0) << small.Err;
    // 4000 blocks print about half a million lines, which kept would
    // take tens of megabytes.
    const ChildRun looping =
        shipped.Run(shipped.Program("Endless.fnm", endless), {"--max-blocks", "4000"}, "/dev/null");
    EXPECT_EQ(looping.Status, 1);
    EXPECT_NE(looping.Err.find("did not end after 4000 blocks"), std::string::npos) << looping.Err;
    EXPECT_NE(looping.Err.find("--max-blocks"), std::string::npos) << looping.Err;
    // The allocator's own slack aside.
    EXPECT_LE(looping.PeakKb, small.PeakKb + small.PeakKb / 20 + 4096)
        << "endless " << looping.PeakKb << " KiB, ten blocks " << small.PeakKb << " KiB";
}

struct KeywordMove {
    bool Rapid = false;
    float X = 0, Z = 0;
    int Line = 0;
};

// The straight moves of keyword output: "FASTLINEAR" or "FEEDLINEAR" and
// five value lines (X, Y, Z, feed, line).
std::vector<KeywordMove> KeywordMoves(const std::string& output) {
    const std::vector<std::string> lines = SplitLines(output);
    std::vector<KeywordMove> moves;
    for (std::size_t i = 0; i + 5 < lines.size(); ++i) {
        if (lines[i] != "FASTLINEAR" && lines[i] != "FEEDLINEAR") continue;
        KeywordMove m;
        m.Rapid = lines[i] == "FASTLINEAR";
        m.X = std::stof(lines[i + 1]);
        m.Z = std::stof(lines[i + 3]);
        m.Line = std::stoi(lines[i + 5]);
        moves.push_back(m);
    }
    return moves;
}

// A shaft stepping out by 1.01 (radius) every 5 mm, roughed with G71 U2
// R0.5 (a step is kept when it lies more than 1 from the last kept X: the
// shoulder ends (16.01, -5), (17.02, -10), (18.03, -15)) and finished with
// G70. As keyword blocks, the first rough pass from the start (25, 2):
// rapid to 17.02 + U 0.2 (U0.4 on the diameter) at Z 2 + W 0.1, feed to Z -10 + 0.1 (the point
// kept from line 8), retract out to 18.03 + 0.2 + 0.5 + R/2 and up by R,
// rapid back to Z 2.1. Positions count from the run's work zero, which the
// end of the run (the G70's start, X 25, Z 2) gives.
TEST(TrunovoRun, TheLatheRoughPassesGoOutAsKeywordBlocks) {
    Installation shipped;
    const std::string program = shipped.Program(
        "Rough.fnl", {"O0001", "G00 X50. Z2.", "G71 U2. R0.5", "G71 P10 Q20 U0.4 W0.1 F0.2", "N10 G00 X30.",
                      "G01 Z-5.", "X32.02", "Z-10.", "X34.04", "Z-15.", "X36.06", "N20 Z-20.", "G70 P10 Q20", "M30"});
    const ChildRun run = RunTool({"--control", "FANUC0T", "--keywords", "--data", shipped.dir.Path(), program},
                                 shipped.dir);
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    float endX = 0, endZ = 0;
    const std::vector<std::string> lines = SplitLines(run.Out);
    ASSERT_FALSE(lines.empty());
    ASSERT_EQ(std::sscanf(lines.back().c_str(), "POSITION X%f Y%*f Z%f", &endX, &endZ), 2) << lines.back();
    const float zeroX = endX - 25, zeroZ = endZ - 2;

    const std::vector<KeywordMove> moves = KeywordMoves(run.Out);
    const auto feed = std::find_if(moves.begin(), moves.end(), [](const KeywordMove& m) { return !m.Rapid; });
    ASSERT_GE(feed - moves.begin(), 1);
    ASSERT_GE(moves.end() - feed, 3);
    const KeywordMove expected[] = {
        {true, 17.22f, 2.1f, 8}, {false, 17.22f, -9.9f, 8}, {true, 18.98f, -9.4f, 8}, {true, 18.98f, 2.1f, 8}};
    for (int k = 0; k < 4; ++k) {
        const KeywordMove& m = *(feed - 1 + k);
        SCOPED_TRACE(k);
        EXPECT_EQ(m.Rapid, expected[k].Rapid);
        EXPECT_NEAR(m.X - zeroX, expected[k].X, 2e-3f);
        EXPECT_NEAR(m.Z - zeroZ, expected[k].Z, 2e-3f);
        EXPECT_EQ(m.Line, expected[k].Line);
    }
    // The finishing pass (line 11, Z-20.) ends the contour at X 18.03 + 0.2
    // and Z -20 + 0.1 with the allowances, and G70's at X 18.03, Z -20.
    const auto finishes = std::count_if(moves.begin(), moves.end(), [&](const KeywordMove& m) {
        return m.Line == 11 && !m.Rapid && std::fabs(m.Z - zeroZ + 20) < 0.2f;
    });
    EXPECT_EQ(finishes, 2);
}

// The shipped Fanuc 0T thread example runs to its end, its G76 thread ended
// once; post-processed, the G76 is one threading record of six values: an
// outside thread (the root X 27.4 lies inside the start X 31), the root as
// a radius, the first depth Q400, the end Z, the lead F2. and the speed
// S600 of its block.
TEST(TrunovoRun, TheShippedThreadExampleRunsAndPostProcessesItsThreadAsOneRecord) {
    Installation shipped;
    const std::string program = std::string(TRUNOVO_DATA) + "/CncFiles/Fanuc0T/Groove and thread.fnl";
    const ChildRun run = shipped.Run(program, {"--control", "FANUC0T"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err, "");
    const std::vector<std::string> lines = SplitLines(run.Out);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "END OF THREADING"), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "THREADING"), 0);

    const ChildRun keywords = shipped.Run(program, {"--control", "FANUC0T", "--keywords"});
    ASSERT_EQ(keywords.Status, 0) << keywords.Err;
    const std::vector<std::string> out = SplitLines(keywords.Out);
    ASSERT_EQ(std::count(out.begin(), out.end(), "THREADING"), 1);
    const auto record = std::find(out.begin(), out.end(), "THREADING");
    ASSERT_GE(out.end() - record, 7);
    EXPECT_EQ(std::vector<std::string>(record + 1, record + 7),
              (std::vector<std::string>{"1", "  13.700", "   0.400", " -26.000", "   2.000", "600"}));
    EXPECT_EQ(std::count(out.begin(), out.end(), "END OF THREADING"), 0);
}

// A Siemens 802D Mill program: MCALL stores CYCLE81 (retract 10, reference
// 0, safety 2, depth -5) and HOLES2 drills it at four holes round (50, 50),
// from (70, 50), the hole nearer the tool, anticlockwise. At each hole the
// tool goes down from the retract plane to 15 below it.
TEST(TrunovoRun, ASiemensHoleCircleDrillsTheStoredCycleAtEachHole) {
    Installation shipped;
    const std::string program = shipped.Program(
        "Circle.cnc", {"G00 X80 Y40 Z10", "MCALL CYCLE81(10,0,2,-5)", "HOLES2(50,50,20,0,90,4)", "MCALL", "M30"});
    const ChildRun run = shipped.Run(program, {"--control", "SIEMENS802DMILL"});
    ASSERT_EQ(run.Status, 0) << run.Err;
    const std::vector<Step> steps = StepsOfLine(run.Out, 2);
    ASSERT_FALSE(steps.empty()) << run.Out;
    const float top = steps.front().Z;  // the tool stands at Z10 as it moves to the first hole
    const float holes[][2] = {{70, 50}, {50, 70}, {30, 50}, {50, 30}};
    std::size_t from = 0;
    for (const auto& hole : holes) {
        // The hole's deepest step, after the last hole's.
        const auto deepest = std::find_if(steps.begin() + static_cast<std::ptrdiff_t>(from), steps.end(),
                                          [&](const Step& s) {
                                              return std::fabs(s.X - hole[0]) < 1e-3f && std::fabs(s.Y - hole[1]) < 1e-3f &&
                                                     std::fabs(s.Z - (top - 15)) < 1e-3f;
                                          });
        ASSERT_NE(deepest, steps.end()) << "X" << hole[0] << " Y" << hole[1] << "\n" << run.Out;
        from = static_cast<std::size_t>(deepest - steps.begin());
    }
    for (const Step& s : steps) EXPECT_GE(s.Z, top - 15 - 1e-3f);
    EXPECT_NEAR(steps.back().Z, top, 1e-3f);
}

// The Siemens 802D pocket and spigot cycles run to their end: POCKET3
// (reference plane 0, depth -4 in passes of 2) cuts down to Z-4 and ends
// at its retract plane Z10; CYCLE77 (depth -3 in one pass) cuts down to
// Z-3 and ends at its safety plane Z2. Z is measured from where the
// positioning block Z20 before the call left the tool.
TEST(TrunovoRun, SiemensPocketAndSpigotCyclesRunToTheirEnd) {
    Installation shipped;
    const struct {
        const char* Block;
        float Deepest, End;
    } cases[] = {
        {"POCKET3(10,0,2,-4,30,20,3,50,40,0,2,0,0,400,100,2,1,4)", -4, 10},
        {"CYCLE77(10,0,2,-3,,20,50,40,3,0,0,400,100,2,2,40)", -3, 2},
    };
    for (const auto& c : cases) {
        const std::string program = shipped.Program("Cycle.cnc", {"G00 X0 Y0 Z20", c.Block, "G00 Z30", "M30"});
        const ChildRun run = shipped.Run(program, {"--control", "SIEMENS802DMILL"});
        ASSERT_EQ(run.Status, 0) << c.Block << "\n" << run.Err;
        const std::vector<Step> before = StepsOfLine(run.Out, 0);
        const std::vector<Step> steps = StepsOfLine(run.Out, 1);
        ASSERT_FALSE(before.empty() || steps.empty()) << c.Block << "\n" << run.Out;
        const float offset = before.back().Z - 20;
        float deepest = steps.front().Z;
        for (const Step& s : steps) deepest = std::min(deepest, s.Z);
        EXPECT_NEAR(deepest, offset + c.Deepest, 1e-3f) << c.Block;
        EXPECT_NEAR(steps.back().Z, offset + c.End, 1e-3f) << c.Block;
    }
}

TEST(TrunovoRun, RefusesWhatCannotRun) {
    Installation shipped;
    const std::string program = shipped.Program("P.fnm", {"M30"});
    EXPECT_EQ(shipped.Run(program, {"--max-blocks", "0"}).Status, 2);
    EXPECT_EQ(shipped.Run(program, {"--max-blocks", "many"}).Status, 2);
    testing::TempFolder empty;
    const ChildRun bare = RunTool({"--control", "FANUC0M", "--data", empty.Path(), program}, empty);
    EXPECT_EQ(bare.Status, 2);
    EXPECT_NE(bare.Err.find("message file"), std::string::npos) << bare.Err;
}

// A program file that cannot be read is no fault of the command line: the
// reader's own message (or "cannot read") is all that is said, without the
// usage after it.
TEST(TrunovoRun, AProgramThatCannotBeReadIsToldWithoutTheUsage) {
    Installation shipped;
    // Sparse: the reader refuses it by its size, before reading a byte.
    const std::string huge = shipped.Program("Huge.fnm", {"M30"});
    std::filesystem::resize_file(huge, platform::kLargestReadFile + 1);
    const ChildRun refused = shipped.Run(huge);
    EXPECT_EQ(refused.Status, 2);
    EXPECT_NE(refused.Err.find("(64 MB)"), std::string::npos) << refused.Err;
    EXPECT_EQ(refused.Err.find("usage:"), std::string::npos) << refused.Err;
    EXPECT_EQ(refused.Err.find("cannot read"), std::string::npos) << refused.Err;

    const ChildRun missing = shipped.Run(shipped.dir.File("Missing.fnm"));
    EXPECT_EQ(missing.Status, 2);
    EXPECT_NE(missing.Err.find("cannot read"), std::string::npos) << missing.Err;
    EXPECT_EQ(missing.Err.find("usage:"), std::string::npos) << missing.Err;
}

}  // namespace
}  // namespace trunovo
