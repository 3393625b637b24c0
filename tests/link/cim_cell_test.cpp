// The CIM cell's hand-shake on a scratch cell folder: the command file's
// "GO" starts a cycle through a recording cycle start, which a test may
// make refuse, and is answered with "MOTION" only when a run started.
#include "link/cim_cell.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace trunovo::link {
namespace {

// The cycle start as the cell sees it: it starts a run unless told to
// refuse, when it shows its refusal as the pendant's checks do.
class RecordingCell final : public CimCellNeighbours {
public:
    RecordingCell(std::string folder, shared::Messenger& messenger) : folder_(std::move(folder)), m_(messenger) {}
    std::string CellFolder() const override { return folder_; }
    void CycleStart() override {
        ++Starts;
        if (Refuse)
            m_.ShowMessagePaused("refused");
        else
            Running = true;
    }
    bool ProgramRunning() const override { return Running; }

    int Starts = 0;
    bool Refuse = false;
    bool Running = false;

private:
    std::string folder_;
    shared::Messenger& m_;
};

struct CimCellTest : ::testing::Test {
    testing::TempFolder Dir;
    shared::MessageTable Messages;
    shared::RecordingMessenger Shown;
    RecordingCell Cell{Dir.Path(), Shown};
    CimCell Cim{{Cell, Messages, Shown}, platform::TimerMode::Manual};

    // The cell writes the file. Each writing gets a time of its own, as
    // writings half a second apart do; the file system's clock may give
    // two quick ones in a test the same time.
    void Command(const std::string& bytes) {
        Dir.WriteBytes(kCimCommandFileName, bytes);
        const std::filesystem::path path(Dir.File(kCimCommandFileName));
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(++writes_));
    }
    std::string CommandBytes() const { return Dir.ReadBytes(kCimCommandFileName); }
    int writes_ = 0;
    void Ticks(int count) {
        for (int k = 0; k < count; ++k) ASSERT_TRUE(Cim.CimActiveTimer().Tick());
    }
};

TEST_F(CimCellTest, ThePollIsAHalfSecondTimerThatWaitsForTheCellProgram) {
    platform::Timer& timer = Cim.CimActiveTimer();
    EXPECT_EQ(timer.Name(), "CimActiveTimer");
    EXPECT_EQ(timer.Interval(), 500);
    EXPECT_FALSE(timer.Enabled());
    Command("GO\r\n");
    EXPECT_FALSE(timer.Tick());
    EXPECT_EQ(Cell.Starts, 0);
    Cim.EnableCimActiveTimer();
    EXPECT_TRUE(timer.Enabled());
}

TEST_F(CimCellTest, GoStartsTheCycleAndIsAnsweredWithMotionKeepingTheOtherLines) {
    Cim.EnableCimActiveTimer();
    Command("GO\r\nkeep\r\n");
    Ticks(1);
    EXPECT_EQ(Cell.Starts, 1);
    EXPECT_TRUE(Cell.Running);
    EXPECT_EQ(CommandBytes(), "MOTION\r\nkeep\r\n");
    // "MOTION" starts nothing more; the cell must write "GO" again.
    Ticks(3);
    EXPECT_EQ(Cell.Starts, 1);
    EXPECT_TRUE(Shown.Texts.empty());
    Cell.Running = false;
    Command("GO\n");
    Ticks(1);
    EXPECT_EQ(Cell.Starts, 2);
    EXPECT_EQ(CommandBytes(), "MOTION\r\n");
}

TEST_F(CimCellTest, ARefusedStartLeavesGoAndIsTriedAgainOnlyWhenTheCellWritesItAnew) {
    Cim.EnableCimActiveTimer();
    Cell.Refuse = true;
    Command("GO\r\nkeep\r\n");
    Ticks(4);
    EXPECT_EQ(Cell.Starts, 1);
    EXPECT_EQ(Shown.Texts, std::vector<std::string>{"refused"});
    EXPECT_EQ(CommandBytes(), "GO\r\nkeep\r\n");

    // The cell writes "GO" again: a new try, which now starts.
    Cell.Refuse = false;
    Command("GO\r\nkeep\r\n");
    Ticks(1);
    EXPECT_EQ(Cell.Starts, 2);
    EXPECT_EQ(CommandBytes(), "MOTION\r\nkeep\r\n");
    EXPECT_EQ(Shown.Texts.size(), 1u);
}

TEST_F(CimCellTest, AnythingButAFirstLineGoStartsNothingAndLeavesTheFile) {
    Cim.EnableCimActiveTimer();
    Ticks(2);  // no command file at all
    for (const char* bytes : {"go\r\n", "GO \r\n", " GO\r\n", "G", "", "\r\nGO\r\n", "MOTION\r\nGO\r\n", "GOGO\r\n"}) {
        Command(bytes);
        Ticks(2);
        EXPECT_EQ(CommandBytes(), bytes) << bytes;
    }
    EXPECT_EQ(Cell.Starts, 0);
    EXPECT_TRUE(Shown.Texts.empty());
}

TEST_F(CimCellTest, TheCommandFileIsFoundWhateverTheCaseOfItsName) {
    Cim.EnableCimActiveTimer();
    Dir.WriteBytes("CIMLIST.TXT", "GO\r\n");
    Ticks(1);
    EXPECT_EQ(Cell.Starts, 1);
    EXPECT_EQ(Dir.ReadBytes("CIMLIST.TXT"), "MOTION\r\n");
}

}  // namespace
}  // namespace trunovo::link
