// The Mint motion controller linked on COM 1 and the text-command link to a
// Morrel controller on COM 2 at once, each played on its own
// pseudo-terminal: what one controller reports moves the picture, never the
// other machine.
#include <gtest/gtest.h>

#include <QAction>

#include "app/link/machine_link_fixture.h"
#include "app/ui/link/program_morrel_link.h"
#include "link/morrel_link.h"
#include "shared/text/text_clean.h"

namespace trunovo::app {
namespace {

struct PtyTwoLinks : PtyMachineLinkRun {
    void SetUp() override {
        PtyMachineLinkRun::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(morrel.Ok());
        program.MorrelLink().Port().SetDevicePath(morrel.SlavePath());
        QAction* item = program.Window().MenuItem(QStringLiteral("MachineLink1"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        ASSERT_TRUE(program.Host().Switches().MachineLink1) << ::testing::PrintToString(boxes.Texts());
    }
    // The text link's time on by a millisecond; each command the Morrel
    // peer has seen whole is answered with its echo, the reply and DC1.
    void MorrelStep(const std::string& positionReply) {
        ProgramMorrelLink& m = program.MorrelLink();
        m.ManualClock().Advance(1);
        if (m.ManualClock().MonotonicMs() % link::kMorrelTimerMs == 0) m.Link().MorrelTimer().Tick();
        morrel.ReadAvailable();
        const std::string& in = morrel.Received();
        for (std::size_t cr = in.find('\r', seen2); cr != std::string::npos; cr = in.find('\r', seen2)) {
            commands.push_back(in.substr(seen2, cr - seen2));
            seen2 = cr + 1;
        }
        const link::MorrelLink& l = m.Link();
        if (answered < commands.size() && !l.Sending() && !l.Records().ReplyReceived) {
            const std::string& command = commands[answered++];
            if (command == link::kPositionPoll) ++positionReplies;
            morrel.Send(command + (command == link::kPositionPoll ? positionReply : std::string(" ok")) + "\x11");
            ASSERT_TRUE(testing::WaitUntil([&] { return l.Records().ReplyReceived; }));
        }
    }

    testing::PtyPeer morrel;
    std::size_t seen2 = 0;
    std::size_t answered = 0;
    int positionReplies = 0;
    std::vector<std::string> commands;
};

// The Morrel controller reports X 123.45, Y 20 and then Y -20 (outside the
// Y travel of 0 to 200), and Z 5, in hundredths of a millimetre. In EDIT,
// with the Mint controller linked, the tool is drawn there; the Mint
// machine is sent no move (MA 24690,4000,1000 for the first report), and
// no travel-limit box comes up, however often the position comes.
TEST_F(PtyTwoLinks, ATextLinkPositionReplyMovesThePictureOnlyNeverTheMintMachine) {
    Click(program, "EditButton");
    NewFrames();
    boxes.Clear();
    for (int ms = 0; ms < 40000 && positionReplies < 8 && !HasFatalFailure(); ++ms) {
        MorrelStep(positionReplies < 4 ? " X12345 Y2000 Z500 ok" : " X12345 Y-2000 Z500 ok");
        // The Mint side's timers go on as in the program: its driver would
        // send whatever move was queued for it.
        if (ms % 200 == 0) Round();
    }
    ASSERT_GE(positionReplies, 8);
    for (int round = 0; round < 5; ++round) Round();
    EXPECT_TRUE(NewMoves().empty());
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    // The Mint controller's own reports draw the tool where it stands; the
    // next Morrel report, with no Mint poll after it, draws it there.
    for (int ms = 0; ms < 5000 && positionReplies < 9 && !HasFatalFailure(); ++ms)
        MorrelStep(" X12345 Y-2000 Z500 ok");
    const auto& shown = program.Display().Shown.PositionText;
    EXPECT_EQ(shared::RemoveBlanks(shown.X), "123.450");
    EXPECT_EQ(shared::RemoveBlanks(shown.Y), "-20.000");
    EXPECT_EQ(shared::RemoveBlanks(shown.Z), "5.000");
    EXPECT_FLOAT_EQ(program.Interpreter().ToolPosition.X, 123.45f);
}

}  // namespace
}  // namespace trunovo::app
