// The stop of a linked run, against a Mint controller played on a
// pseudo-terminal: RESET, and each fault that ends a run, at many moments of
// the run (inside the wait after each frame the program writes, and between
// the driver's ticks, while a move is held for buffer room among them). A
// linked machine is real metal: "ST" is the first frame after the stop, and
// no motion frame follows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <algorithm>
#include <optional>

#include "app/link/machine_link_fixture.h"
#include "link/link_messages.h"
#include "link/link_move_driver.h"
#include "link/mint_link.h"

namespace trunovo::app {
namespace {

constexpr char kStop[] = "W ST6";
// A write frame gives the controller 50 ms: "ST" must be on the line before
// the wait of the frame after the stop has ended.
constexpr std::int64_t kOneFrameMs = 50;

struct PtyLinkStop : PtyMachineLinkRun {
    void SetUp() override {
        PtyMachineLinkRun::SetUp();
        if (HasFatalFailure()) return;
        peer.OnFrame = [this](const testing::MintFrame& frame) { Answer(frame); };
    }
    void TearDown() override { LinkClock().OnWait = nullptr; }

    platform::ManualClock& LinkClock() { return static_cast<platform::ManualClock&>(program.MachineLink().Clock()); }
    link::MintLink& Mint() { return program.MachineLink().Link(); }
    bool Running() { return program.App().ProgramRunning; }

    // The controller answers every request, unless silent. It also keeps
    // the link's promise about its buffer: a buffered move ("VA", "CA")
    // comes only after the answer to a request sent since the move before
    // said the buffer has room (status bit 1 clear).
    void Answer(const testing::MintFrame& frame) {
        const std::string text = frame.Describe();
        if (frame.FrameKind == testing::MintFrame::Kind::Write) lastWrite = text;
        if (text.rfind("W CA", 0) == 0) arcSent = true;
        const bool buffered = text.rfind("W VA", 0) == 0 || text.rfind("W CA", 0) == 0;
        if (buffered) {
            if (!roomSinceMove) unannouncedMoves.push_back(text);
            roomSinceMove = false;
        }
        const std::string reply = controller.Answer(frame);
        if (reply.empty() || silent) return;
        peer.Send(reply);
        if ((static_cast<unsigned char>(reply[0]) & 0x02) == 0) roomSinceMove = true;
    }

    std::vector<std::string> FramesSince(std::size_t from) {
        peer.ReadAvailable();
        const std::vector<std::string> all = peer.FrameTexts();
        if (from >= all.size()) return {};
        return {all.begin() + static_cast<std::ptrdiff_t>(from), all.end()};
    }
    std::size_t FrameCount() {
        peer.ReadAvailable();
        return peer.FrameTexts().size();
    }
    bool StopSince(std::size_t from) {
        const std::vector<std::string> frames = FramesSince(from);
        return std::find(frames.begin(), frames.end(), kStop) != frames.end();
    }

    // A fresh run of the program from its first line: an idle RESET puts
    // the program back to its top.
    void StartFromTheTop() {
        if (!Running()) Click(program, "ResetButton");
        boxes.Clear();
        NewFrames();
        StartRun(program_);
    }
    // The driver's tick called after the run, as a late timer event would.
    void LateTicks() {
        for (int tick = 0; tick < 5; ++tick) {
            program.MachineLink().Driver().Vuzu328TimerTimer();
            Round();
        }
    }

    std::vector<std::string> program_{"G00 X10. Y10. Z5.", "S1200 M03", "G01 Z1. F300.", "X150.",
                                            "Y100.",             "X10.",      "Y10.",          "M30"};
    bool silent = false;
    bool roomSinceMove = true;
    std::string lastWrite;
    bool arcSent = false;
    std::vector<std::string> unannouncedMoves;
};

// Where in the run the stop comes: inside the wait after the n-th frame the
// program writes once the run has started, or before the n-th round of the
// program's timers.
struct Moment {
    bool inFrameWait;
    int index;
    std::string Name() const { return (inFrameWait ? "after frame " : "before round ") + std::to_string(index); }
};

// What is seen after one stop, against the frames on the line.
struct AfterStop {
    std::size_t from = 0;
    std::int64_t at = 0;
    std::optional<std::int64_t> stopOnLineBy;
};

std::vector<std::string> Faults(const std::vector<std::string>& after, const AfterStop& stop, bool writeFramesOnly) {
    std::vector<std::string> faults;
    std::vector<std::string> frames;
    for (const std::string& f : after)
        if (!writeFramesOnly || f.rfind("W ", 0) == 0) frames.push_back(f);
    if (frames.empty() || frames.front() != kStop)
        faults.push_back("first frame after the stop is " + (frames.empty() ? std::string("none") : frames.front()));
    if (!stop.stopOnLineBy)
        faults.push_back("no ST seen in any wait after the stop");
    else if (*stop.stopOnLineBy - stop.at > kOneFrameMs)
        faults.push_back("ST on the line " + std::to_string(*stop.stopOnLineBy - stop.at) + " ms after the stop");
    for (const std::string& f : after)
        if (PtyMachineLinkRun::IsMove(f) || f.rfind("W HM", 0) == 0) faults.push_back("motion after the stop: " + f);
    return faults;
}

// RESET at every moment of the run: "ST" first, at once, and nothing that
// moves the machine after it, not even the move the driver was preparing
// when the click came, a move held for buffer room, or a late tick.
TEST_F(PtyLinkStop, NoMotionFrameFollowsAResetAtAnyMomentOfTheRun) {
    // The run once through, to count its frame waits and rounds.
    StartFromTheTop();
    if (HasFatalFailure()) return;
    int waits = 0;
    LinkClock().OnWait = [&](int) { ++waits; };
    int rounds = 0;
    for (; rounds < 400 && Running(); ++rounds) Round();
    LinkClock().OnWait = nullptr;
    ASSERT_FALSE(Running());
    ASSERT_GT(waits, 20);

    // Every other frame (a frame and its neighbour differ in kind: the two
    // halves of a comms-bank write, a rate and its move), and every fourth
    // round: the rounds between moves differ only in where the axes are.
    std::vector<Moment> moments;
    for (int n = 1; n <= waits; n += 2) moments.push_back({true, n});
    for (int n = 0; n < rounds; n += 4) moments.push_back({false, n});
    std::vector<std::string> faults;
    int stopped = 0, heldForRoom = 0;
    for (const Moment& moment : moments) {
        StartFromTheTop();
        if (HasFatalFailure()) return;
        AfterStop stop;
        bool pressed = false;
        const auto press = [&] {
            // The end of the program may already be under way: that RESET
            // finds no run.
            if (!Running()) return;
            pressed = true;
            stop.from = FrameCount();
            stop.at = LinkClock().MonotonicMs();
            // The driver waits for the controller to make room for the next
            // move.
            if (Mint().State().BufferFull) ++heldForRoom;
            Click(program, "ResetButton");
            if (!stop.stopOnLineBy && StopSince(stop.from)) stop.stopOnLineBy = stop.at;
        };
        int wait = 0;
        LinkClock().OnWait = [&](int) {
            if (pressed) {
                if (!stop.stopOnLineBy && StopSince(stop.from)) stop.stopOnLineBy = LinkClock().MonotonicMs();
                return;
            }
            if (moment.inFrameWait && ++wait == moment.index) press();
        };
        for (int round = 0; round < 400 && Running(); ++round) {
            if (!moment.inFrameWait && round == moment.index && !pressed) press();
            Round();
        }
        if (pressed) LateTicks();
        LinkClock().OnWait = nullptr;
        if (HasFatalFailure()) return;
        if (!pressed) continue;
        ++stopped;
        if (Running()) faults.push_back(moment.Name() + ": the run goes on after RESET");
        for (const std::string& f : Faults(FramesSince(stop.from), stop, false)) faults.push_back(moment.Name() + ": " + f);
    }
    EXPECT_GE(stopped, static_cast<int>(moments.size()) * 3 / 4);
    EXPECT_GE(heldForRoom, 1);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_TRUE(unannouncedMoves.empty()) << ::testing::PrintToString(unannouncedMoves);
}

// A frame that makes the machine act: motion, homing, the command word that
// carries out an M code or a tool change, a spindle speed.
bool Acts(const std::string& frame) {
    if (PtyMachineLinkRun::IsMove(frame) || frame.rfind("W HM", 0) == 0) return true;
    for (const char* word : {"W MB6 01,18", "W MB6 01,07", "W MB6 01,4", "W MB6 01,26"})
        if (frame == word) return true;
    return frame.rfind("W MB6 04,", 0) == 0 || frame.rfind("W MB6 26,", 0) == 0;
}

// "ST" is the first frame written after the stop, and nothing acts after it.
std::vector<std::string> StopFaults(const std::vector<std::string>& after) {
    std::vector<std::string> faults;
    const auto write = std::find_if(after.begin(), after.end(), [](const std::string& f) { return f.rfind("W", 0) == 0; });
    if (write == after.end() || *write != kStop)
        faults.push_back("first frame written after the stop is " + (write == after.end() ? std::string("none") : *write));
    for (const std::string& f : after)
        if (Acts(f)) faults.push_back("acts after the stop: " + f);
    return faults;
}

// RESET clicked inside the wait of each write a Cycle Start makes before its
// run counts as running (the surface speed off, feed per minute): the start
// is cancelled with "ST" the next frame and nothing acting after it, and the
// next Cycle Start runs the program.
TEST_F(PtyLinkStop, AResetInsideTheWritesOfACycleStartCancelsTheStart) {
    std::vector<std::string> faults;
    for (int moment = 1; moment <= 4; ++moment) {
        const std::string name = "RESET in the wait of start write " + std::to_string(moment);
        if (Running()) Click(program, "ResetButton");
        Click(program, "ResetButton");
        program.Window().Editor()->SetLines(program_);
        Click(program, "AutoButton");
        NewFrames();
        std::size_t from = 0;
        int wait = 0;
        bool pressed = false;
        LinkClock().OnWait = [&](int) {
            if (pressed || ++wait != moment) return;
            pressed = true;
            from = FrameCount();
            Click(program, "ResetButton");
        };
        Click(program, "go");
        LinkClock().OnWait = nullptr;
        if (!pressed) {
            faults.push_back(name + ": the start wrote fewer frames");
            continue;
        }
        for (int round = 0; round < 20; ++round) Round();
        LateTicks();
        if (HasFatalFailure()) return;
        if (Running()) faults.push_back(name + ": the run goes on");
        for (const std::string& f : StopFaults(FramesSince(from))) faults.push_back(name + ": " + f);
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // The user starts again: the program runs and cuts.
    StartFromTheTop();
    if (HasFatalFailure()) return;
    std::vector<std::string> moves;
    for (int round = 0; round < 40 && Running(); ++round) {
        Round();
        for (const std::string& m : NewMoves()) moves.push_back(m);
    }
    EXPECT_GE(moves.size(), 3u) << ::testing::PrintToString(moves);
}

// RESET inside the wait after the location of an M code (the spindle's
// M03): its command word is dropped, not sent after "ST", and so is the
// spindle speed that follows it; the run ends.
TEST_F(PtyLinkStop, AResetInsideAnMcodeWriteDropsItsCommandWord) {
    StartFromTheTop();
    if (HasFatalFailure()) return;
    std::size_t from = 0;
    bool pressed = false;
    const std::size_t start = FrameCount();
    LinkClock().OnWait = [&](int) {
        if (pressed) return;
        const std::vector<std::string> frames = FramesSince(start);
        if (frames.empty() || frames.back() != "W MB6 18,03") return;
        pressed = true;
        from = FrameCount();
        Click(program, "ResetButton");
    };
    for (int round = 0; round < 100 && Running() && !pressed; ++round) Round();
    LinkClock().OnWait = nullptr;
    ASSERT_TRUE(pressed);
    LateTicks();
    if (HasFatalFailure()) return;
    EXPECT_FALSE(Running());
    const std::vector<std::string> faults = StopFaults(FramesSince(from));
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults) << ::testing::PrintToString(FramesSince(from));
}

// What the controller's end of the line sends in place of an answer.
struct BadLine {
    const char* Name;
    std::string Bytes;
    int Message;
};

// An answer that cannot be read, coming inside the wait after a frame the
// program writes, at every other such moment up to the program's end (whose
// own frames end the run before the answer is read): the run ends with the
// system's message, said once, "ST" goes first and nothing moves after it.
TEST_F(PtyLinkStop, NoMotionFrameFollowsAFaultAtAnyMomentOfTheRun) {
    const BadLine cases[] = {
        {"garbage", "\x01#q?!~ garbage\x03", link::kMsgReplyNotUnderstood},
        {"a very long line", std::string(2000, 'A'), link::kMsgReplyTooLong},
    };
    // The run once through, to count its frame waits.
    StartFromTheTop();
    if (HasFatalFailure()) return;
    int waits = 0;
    LinkClock().OnWait = [&](int) { ++waits; };
    for (int round = 0; round < 400 && Running(); ++round) Round();
    LinkClock().OnWait = nullptr;
    ASSERT_FALSE(Running());
    // The end of the program writes the feed mode back: two frames.
    const int lastMoment = waits - 2;
    ASSERT_GE(lastMoment, 16);
    std::vector<std::string> faults;
    for (const BadLine& bad : cases) {
        const std::string message = program.Messages().Text(bad.Message);
        int stopped = 0, moments = 0;
        for (int moment = 1; moment < lastMoment; moment += 2, ++moments) {
            const std::string name = std::string(bad.Name) + " after frame " + std::to_string(moment);
            StartFromTheTop();
            if (HasFatalFailure()) return;
            AfterStop stop;
            bool sent = false;
            int wait = 0;
            LinkClock().OnWait = [&](int) {
                if (sent) {
                    if (!stop.stopOnLineBy && StopSince(stop.from)) stop.stopOnLineBy = LinkClock().MonotonicMs();
                    return;
                }
                if (++wait != moment) return;
                sent = true;
                stop.from = FrameCount();
                stop.at = LinkClock().MonotonicMs();
                peer.Send(bad.Bytes);
                // The bytes reach the program while it waits.
                testing::WaitUntil([&] { return !Running() || StopSince(stop.from); }, 2000);
                if (!stop.stopOnLineBy && StopSince(stop.from)) stop.stopOnLineBy = stop.at;
            };
            for (int round = 0; round < 400 && Running(); ++round) Round();
            if (sent) LateTicks();
            LinkClock().OnWait = nullptr;
            if (HasFatalFailure()) return;
            if (!sent) continue;
            ++stopped;
            if (Running()) faults.push_back(name + ": the run goes on");
            const std::string& status = program.Interpreter().RunStatusText;
            if (status.rfind(message, 0) != 0) faults.push_back(name + ": status " + status);
            const std::vector<std::string> texts = boxes.Texts();
            if (std::count_if(texts.begin(), texts.end(),
                              [&](const std::string& t) { return t.rfind(message, 0) == 0; }) != 1)
                faults.push_back(name + ": boxes " + ::testing::PrintToString(texts));
            if (boxes.AlarmShown()) faults.push_back(name + ": an alarm is up");
            for (const std::string& f : Faults(FramesSince(stop.from), stop, true)) faults.push_back(name + ": " + f);
        }
        EXPECT_GE(stopped, moments * 3 / 4) << bad.Name;
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
}

// A reply that cannot be read comes as the answer to a poll between the
// driver's ticks, then the line goes: each box (791, 792, the lost line)
// opens outside every frame exchange, and for the ten seconds it stays open
// the link goes on polling and reading the answers, or has stopped cleanly
// with the line: no false time-out, and nothing reported twice.
TEST_F(PtyLinkStop, WhileAFaultBoxIsOpenThePollGoesOnAndNothingIsReportedTwice) {
    const std::string lost = program.Messages().Text(link::kMsgLineLost);
    const BadLine cases[] = {
        {"garbage", "\x01#q?!~ garbage\x03", link::kMsgReplyNotUnderstood},
        {"a very long line", std::string(2000, 'A'), link::kMsgReplyTooLong},
        {"the line goes", "", link::kMsgLineLost},
    };
    for (const BadLine& bad : cases) {
        SCOPED_TRACE(bad.Name);
        StartFromTheTop();
        if (HasFatalFailure()) return;
        for (int round = 0; round < 8 && Running(); ++round) Round();
        ASSERT_TRUE(Running());
        const std::string message = program.Messages().Text(bad.Message);
        const bool lineGoes = bad.Message == link::kMsgLineLost;
        bool answered = false;
        peer.OnFrame = [&](const testing::MintFrame& frame) {
            if (!answered && frame.FrameKind == testing::MintFrame::Kind::Read) {
                answered = true;
                peer.Send(bad.Bytes);
                return;
            }
            Answer(frame);
        };
        bool shown = false, openedInsideExchange = false;
        int answers = 0;
        boxes.OnShow([&](const platform::ScriptedResponder::Shown& box) {
            if (box.kind != platform::ScriptedResponder::Shown::Kind::Inform || box.text.rfind(message, 0) != 0) return;
            shown = true;
            openedInsideExchange = Mint().Sender().InExchange();
            // Ten seconds with the box open, the poll ticking every 100 ms.
            for (int tick = 0; tick < 100; ++tick) {
                LinkClock().Advance(100);
                Mint().Timer1().Tick();
                program.RunTimers().Vuzu328Timer.Tick();
                if (!lineGoes && testing::WaitUntil([&] { return Mint().State().EndOfAction; }, 300)) ++answers;
                QCoreApplication::processEvents();
            }
        });
        if (lineGoes) {
            peer.CloseMaster();
            testing::WaitUntil([&] { return !program.Host().Switches().MachineLink && shown; }, 5000);
        } else {
            Mint().Timer1().Tick();
            testing::WaitUntil([&] { return !Running() && shown; }, 5000);
        }
        boxes.OnShow(nullptr);
        peer.OnFrame = [this](const testing::MintFrame& frame) { Answer(frame); };
        EXPECT_TRUE(shown);
        EXPECT_FALSE(openedInsideExchange);
        EXPECT_FALSE(Running());
        EXPECT_EQ(program.Interpreter().RunStatusText.rfind(message, 0), 0u) << program.Interpreter().RunStatusText;
        // A reply every tick: each poll goes once the last answer is in.
        if (!lineGoes) EXPECT_GE(answers, 95);
        EXPECT_FALSE(program.LinkAlarm().TimeOut);
        EXPECT_FALSE(boxes.AlarmShown());
        const std::vector<std::string> texts = boxes.Texts();
        EXPECT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
    }
}

// The controller falls silent between two ticks, at several moments: the
// driver sends no move that no answer has made room for, the time-out ends
// the run with message 790, and nothing moves after it.
TEST_F(PtyLinkStop, ASilentControllerIsSentNoMoveItHasNotMadeRoomFor) {
    std::vector<std::string> faults;
    const std::string message = program.Messages().Text(link::kMsgMachineSilent);
    for (int moment = 2; moment <= 40; moment += 2) {
        const std::string name = "silent from round " + std::to_string(moment);
        StartFromTheTop();
        if (HasFatalFailure()) return;
        for (int round = 0; round < moment && Running(); ++round) Round();
        if (!Running()) break;
        silent = true;
        const std::size_t from = FrameCount();
        for (int lapse = 0; lapse < 80 && Running(); ++lapse) {
            LinkClock().Advance(250);
            Mint().Timer1().Tick();
            program.RunTimers().Vuzu328Timer.Tick();
            QCoreApplication::processEvents();
        }
        if (Running()) faults.push_back(name + ": the run goes on");
        const std::string& status = program.Interpreter().RunStatusText;
        if (status.rfind(message, 0) != 0) faults.push_back(name + ": status " + status);
        // After the stop, ticks and polls still find nothing to move.
        const std::vector<std::string> during = FramesSince(from);
        const auto stopAt = std::find(during.begin(), during.end(), kStop);
        if (stopAt == during.end()) faults.push_back(name + ": no ST");
        for (int lapse = 0; lapse < 10; ++lapse) {
            LinkClock().Advance(250);
            Mint().Timer1().Tick();
            program.MachineLink().Driver().Vuzu328TimerTimer();
            QCoreApplication::processEvents();
        }
        const std::vector<std::string> after = FramesSince(from);
        for (auto f = after.begin() + (stopAt - during.begin()); f != after.end(); ++f)
            if (IsMove(*f)) faults.push_back(name + ": motion after the stop: " + *f);
        // The controller answers again and the alarm goes.
        silent = false;
        for (int lapse = 0; lapse < 40 && (boxes.AlarmShown() || !Mint().State().EndOfAction); ++lapse) {
            LinkClock().Advance(250);
            Mint().Timer1().Tick();
            testing::WaitUntil([&] { return Mint().State().EndOfAction; }, 200);
        }
        if (boxes.AlarmShown()) faults.push_back(name + ": the alarm stays up");
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // Every buffered move came after an answer said there was room; the
    // controller's buffer (two moves) was never overrun.
    EXPECT_TRUE(unannouncedMoves.empty()) << ::testing::PrintToString(unannouncedMoves);
    EXPECT_EQ(controller.Overruns(), 0);
}

// The moments of a run that are neither a plain move nor a wait for room:
// the controller cutting an arc, the dwell being waited out, the controller
// changing the tool (its command wait on).
enum class During { Arc, Dwell, ToolChange };

const char* Name(During during) {
    switch (during) {
        case During::Arc: return "an arc";
        case During::Dwell: return "a dwell";
        case During::ToolChange: return "a tool change";
    }
    return "";
}

enum class Fault { Reset, Silence, Garbage, TooLong, LineClosed };

struct FaultCase {
    const char* name;
    Fault fault;
    int message;  // 0: RESET, whose status is the run's own
};

// An arc (a half turn about X20 Y10), a 2 s dwell and a change to tool 3
// between feed moves.
struct PtyLinkStopDuring : PtyLinkStop {
    PtyLinkStopDuring() {
        program_ = {"G00 X10. Y10. Z5.", "S1200 M03",        "G01 Z1. F300.", "G02 X30. Y10. R10.",
                    "G04 X2.",           "G01 X40.",         "T3 M06",        "G01 X50. Y20. Z1. F300.",
                    "M30"};
    }
    bool At(During during) {
        switch (during) {
            case During::Arc: return arcSent && !controller.Idle();
            case During::Dwell: return program.Simulation().State().DwellWait;
            case During::ToolChange: return lastWrite == "W MB6 01,07" && Mint().Comms1Timer().Enabled();
        }
        return false;
    }
    // The program's timers with the clock going on, so that the dwell ends.
    void TimedRound() {
        Round();
        LinkClock().Advance(100);
    }
    // Runs from the top until the moment; false when the run never came
    // to it.
    bool RunUntil(During during) {
        StartFromTheTop();
        lastWrite.clear();
        arcSent = false;
        for (int round = 0; round < 600 && Running(); ++round) {
            if (At(during)) return true;
            TimedRound();
            if (HasFatalFailure()) return false;
        }
        return false;
    }
    void Inject(Fault fault) {
        switch (fault) {
            case Fault::Reset: Click(program, "ResetButton"); break;
            case Fault::Silence:
                silent = true;
                for (int lapse = 0; lapse < 80 && Running(); ++lapse) LateTick(250);
                break;
            case Fault::Garbage:
            case Fault::TooLong:
                peer.Send(fault == Fault::Garbage ? std::string("\x01#q?!~ garbage\x03") : std::string(2000, 'A'));
                for (int lapse = 0; lapse < 40 && Running(); ++lapse) {
                    testing::WaitUntil([&] { return !Running(); }, 50);
                    LateTick(100);
                }
                break;
            case Fault::LineClosed:
                peer.CloseMaster();
                testing::WaitUntil([&] { return !Running() && !program.Host().Switches().MachineLink; }, 5000);
                break;
        }
    }
    // A tick of the driver and of the poll, as late timer events come,
    // with no wait for an answer.
    void LateTick(int ms) {
        LinkClock().Advance(ms);
        Mint().Timer1().Tick();
        program.MachineLink().Driver().Vuzu328TimerTimer();
        QCoreApplication::processEvents();
    }
    // The run ended by the fault with its message, said once; "ST" went
    // (while the line is there) and nothing moved after the fault.
    std::vector<std::string> Check(const FaultCase& c, std::size_t from) {
        std::vector<std::string> faults;
        for (int lapse = 0; lapse < 10; ++lapse) LateTick(250);
        if (Running()) faults.push_back("the run goes on");
        if (c.message != 0) {
            const std::string message = program.Messages().Text(c.message);
            const std::string& status = program.Interpreter().RunStatusText;
            if (status.rfind(message, 0) != 0) faults.push_back("status " + status);
            // The time-out is the alarm window's; the others are boxes.
            const std::vector<std::string> texts = boxes.Texts();
            if (c.fault != Fault::Silence &&
                std::count_if(texts.begin(), texts.end(),
                              [&](const std::string& t) { return t.rfind(message, 0) == 0; }) != 1)
                faults.push_back("boxes " + ::testing::PrintToString(texts));
        }
        const std::vector<std::string> after = FramesSince(from);
        if (c.fault != Fault::LineClosed && std::find(after.begin(), after.end(), kStop) == after.end())
            faults.push_back("no ST");
        for (const std::string& f : after)
            if (IsMove(f) || f.rfind("W HM", 0) == 0) faults.push_back("motion after the fault: " + f);
        return faults;
    }
    // The controller answers again and its alarm goes, for the next run.
    void Recover() {
        silent = false;
        for (int lapse = 0; lapse < 40 && (boxes.AlarmShown() || !Mint().State().EndOfAction); ++lapse) {
            LinkClock().Advance(250);
            Mint().Timer1().Tick();
            testing::WaitUntil([&] { return Mint().State().EndOfAction; }, 200);
        }
        boxes.Clear();
    }
};

// RESET, a silent controller, garbage and a reply too long, each while the
// controller cuts an arc, during the dwell and during the tool change: the
// run ends with the fault's message and nothing moves after it.
TEST_F(PtyLinkStopDuring, EachFaultDuringAnArcADwellAndAToolChangeEndsTheRunWithNoMotionAfter) {
    const FaultCase cases[] = {
        {"RESET", Fault::Reset, 0},
        {"silence", Fault::Silence, link::kMsgMachineSilent},
        {"garbage", Fault::Garbage, link::kMsgReplyNotUnderstood},
        {"a very long line", Fault::TooLong, link::kMsgReplyTooLong},
    };
    std::vector<std::string> faults;
    for (During during : {During::Arc, During::Dwell, During::ToolChange}) {
        for (const FaultCase& c : cases) {
            const std::string name = std::string(c.name) + " during " + Name(during);
            if (!RunUntil(during)) {
                faults.push_back(name + ": the run never came to it (running " + std::to_string(Running()) +
                                 ", status " + program.Interpreter().RunStatusText + ", boxes " +
                                 ::testing::PrintToString(boxes.Texts()) + ")");
                continue;
            }
            if (HasFatalFailure()) return;
            const std::size_t from = FrameCount();
            Inject(c.fault);
            for (const std::string& f : Check(c, from)) faults.push_back(name + ": " + f);
            Recover();
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_TRUE(unannouncedMoves.empty()) << ::testing::PrintToString(unannouncedMoves);
}

// What comes inside the wait after one frame of the exchange: the user's
// RESET, Cycle Stop or feed hold, or the controller falling silent or
// answering garbage from then on.
enum class Act { Reset, CycleStop, FeedHold, Silent, Garbage };

const char* Name(Act act) {
    switch (act) {
        case Act::Reset: return "RESET";
        case Act::CycleStop: return "Cycle Stop";
        case Act::FeedHold: return "feed hold";
        case Act::Silent: return "silence";
        case Act::Garbage: return "garbage";
    }
    return "";
}

// Each act inside the wait after every frame written from the Cycle Start
// click on: the start's own writes, the spindle's M code and its command
// wait, the arc, the dwell, the tool change and its command wait, the feed
// moves held for buffer room. A stop or a fault: "ST" is the first frame
// written after it, nothing acts after it and the run ends. A feed hold:
// nothing moves while it holds, and Resume takes the run on to its end.
TEST_F(PtyLinkStopDuring, EachStopAndFaultAtEveryFrameFromTheCycleStartClickOn) {
    const std::string end = program.Messages().Text(link::kMsgLinkEndOfProgram);
    const auto prepare = [&] {
        if (Running()) Click(program, "ResetButton");
        Click(program, "ResetButton");
        Recover();
        program.Window().Editor()->SetLines(program_);
        Click(program, "AutoButton");
        NewFrames();
        program.Interpreter().RunStatusText.clear();
    };
    // The run once through, to count the frames' waits from the click on.
    int waits = 0;
    prepare();
    LinkClock().OnWait = [&](int) { ++waits; };
    Click(program, "go");
    for (int round = 0; round < 600 && Running(); ++round) TimedRound();
    LinkClock().OnWait = nullptr;
    ASSERT_FALSE(Running());
    ASSERT_GT(waits, 20);
    ASSERT_EQ(program.Interpreter().RunStatusText.rfind(end, 0), 0u) << program.Interpreter().RunStatusText;

    std::vector<std::string> faults;
    int acted = 0;
    for (int moment = 1; moment <= waits; ++moment) {
        for (Act act : {Act::Reset, Act::CycleStop, Act::FeedHold, Act::Silent, Act::Garbage}) {
            // The controller's faults every third frame: each takes its time-out.
            if ((act == Act::Silent || act == Act::Garbage) && moment % 3 != (act == Act::Silent ? 1 : 2)) continue;
            const std::string name = std::string(Name(act)) + " after frame " + std::to_string(moment);
            std::size_t from = 0;
            bool done = false, atTheEnd = false;
            int wait = 0;
            prepare();
            LinkClock().OnWait = [&](int) {
                if (done || ++wait != moment) return;
                done = true;
                // The end of the program is under way: no run to stop.
                atTheEnd = !Running() || program.Interpreter().RunStatusText.rfind(end, 0) == 0;
                if (atTheEnd) return;
                from = FrameCount();
                switch (act) {
                    case Act::Reset: Click(program, "ResetButton"); break;
                    case Act::CycleStop: Click(program, "stop"); break;
                    case Act::FeedHold: Click(program, "PauseButton"); break;
                    // From the end of the round it came in: the round waits
                    // for the poll's answer.
                    case Act::Silent: break;
                    case Act::Garbage: peer.Send("\x01#q?!~ garbage\x03"); break;
                }
            };
            Click(program, "go");
            for (int round = 0; round < 600 && Running() && !done; ++round) TimedRound();
            if (HasFatalFailure()) return;
            if (!done || atTheEnd) {
                LinkClock().OnWait = nullptr;
                continue;
            }
            ++acted;
            if (act == Act::Silent) silent = true;
            if (act == Act::FeedHold) {
                // Held for a while: the poll goes on, nothing moves.
                for (int round = 0; round < 20; ++round) TimedRound();
                LinkClock().OnWait = nullptr;
                const std::vector<std::string> held = FramesSince(from);
                for (const std::string& f : held)
                    if (IsMove(f)) faults.push_back(name + ": moves under the hold: " + f);
                if (!Running()) faults.push_back(name + ": the hold ended the run");
                Click(program, "StartButton");
                for (int round = 0; round < 600 && Running(); ++round) TimedRound();
                if (Running()) faults.push_back(name + ": the run does not end after Resume");
                if (program.Interpreter().RunStatusText.rfind(end, 0) != 0)
                    faults.push_back(name + ": after Resume the run ended with " + program.Interpreter().RunStatusText);
                continue;
            }
            for (int lapse = 0; lapse < 80 && Running(); ++lapse) LateTick(250);
            for (int lapse = 0; lapse < 10; ++lapse) LateTick(250);
            LinkClock().OnWait = nullptr;
            if (Running()) faults.push_back(name + ": the run goes on");
            std::vector<std::string> after = FramesSince(from);
            // A fault is seen a little after it comes: from the stop it makes.
            if (act == Act::Silent || act == Act::Garbage) {
                const auto stop = std::find(after.begin(), after.end(), kStop);
                if (stop == after.end()) faults.push_back(name + ": no ST");
                after.erase(after.begin(), stop);
            }
            for (const std::string& f : StopFaults(after)) faults.push_back(name + ": " + f);
        }
    }
    EXPECT_GE(acted, waits * 3 / 2);
    EXPECT_TRUE(faults.empty()) << faults.size() << " " << ::testing::PrintToString(faults);
    EXPECT_TRUE(unannouncedMoves.empty()) << ::testing::PrintToString(unannouncedMoves);
}

// The line closed while the controller cuts an arc, during the dwell and
// during the tool change (one program each: the line does not come back).
struct PtyLineClosedDuring : PtyLinkStopDuring, ::testing::WithParamInterface<During> {};

TEST_P(PtyLineClosedDuring, EndsTheRunWithItsMessageAndNoMotionAfter) {
    ASSERT_TRUE(RunUntil(GetParam())) << Name(GetParam());
    if (HasFatalFailure()) return;
    const std::size_t from = FrameCount();
    Inject(Fault::LineClosed);
    const std::vector<std::string> faults = Check({"the line closed", Fault::LineClosed, link::kMsgLineLost}, from);
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    EXPECT_FALSE(program.Host().Switches().MachineLink);
}

INSTANTIATE_TEST_SUITE_P(Moments, PtyLineClosedDuring,
                         ::testing::Values(During::Arc, During::Dwell, During::ToolChange),
                         [](const ::testing::TestParamInfo<During>& info) {
                             return info.param == During::Arc     ? std::string("Arc")
                                    : info.param == During::Dwell ? std::string("Dwell")
                                                                  : std::string("ToolChange");
                         });

}  // namespace
}  // namespace trunovo::app
