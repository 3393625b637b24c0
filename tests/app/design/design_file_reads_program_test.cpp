// How often the whole program opens the tool design files while it starts
// and runs a program: every tool selection and picture refresh asks for the
// current tool's design, and the file is to be read once per change of it,
// not once per asking. The kernel counts the opens (inotify), so a reader
// that goes round the kept lines is counted too.
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/editor/program_widgets.h"
#include "app/ui/editor/editor_widget.h"
#include "app/ui/main_window.h"
#include "app/ui/trunovo_program.h"
#include "platform/scripted_responder.h"
#include "support/copy_tree.h"
#include "support/temp_folder.h"

namespace trunovo::app {
namespace {

// The opens of the ".dsg" files of one folder since the last Take.
class DesignOpens {
public:
    explicit DesignOpens(const std::string& folder) {
        fd_ = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ >= 0) watch_ = inotify_add_watch(fd_, folder.c_str(), IN_OPEN);
    }
    ~DesignOpens() {
        if (fd_ >= 0) close(fd_);
    }
    DesignOpens(const DesignOpens&) = delete;
    DesignOpens& operator=(const DesignOpens&) = delete;

    bool Watching() const { return fd_ >= 0 && watch_ >= 0; }

    // File name -> opens; the events read are gone afterwards.
    std::map<std::string, int> Take() {
        std::map<std::string, int> opens;
        alignas(inotify_event) std::array<char, 1 << 16> buffer{};
        // Each read drains what is queued; the queue is finite, and a
        // full read that names nothing ends the loop as well.
        for (int reads = 0; reads < 10000; ++reads) {
            const ssize_t n = read(fd_, buffer.data(), buffer.size());
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer.data() + at);
                if (event->mask & IN_Q_OVERFLOW) ++opens["<overflow>"];
                const std::string name = event->len > 0 ? std::string(event->name) : std::string();
                if (name.size() > 4 && (name.ends_with(".dsg") || name.ends_with(".DSG"))) ++opens[name];
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return opens;
    }

private:
    int fd_ = -1;
    int watch_ = -1;
};

int Total(const std::map<std::string, int>& opens) {
    int total = 0;
    for (const auto& [name, count] : opens) total += count;
    return total;
}

TEST(DesignFileReadsProgram, EachDesignIsReadOncePerChangeThroughStartUpAndRuns) {
    testing::TempFolder dir;
    ASSERT_TRUE(testing::CopyInstallation(TRUNOVO_DATA, dir.Path()));
    const std::string tools = dir.File("Milling Tools");
    DesignOpens opens(tools);
    ASSERT_TRUE(opens.Watching());

    platform::ScriptedResponder boxes;
    TrunovoProgram program{dir.Path(), boxes, platform::TimerMode::Manual};
    ASSERT_TRUE(program.Start());
    program.Window().MenuItem(QStringLiteral("FanucMill1"))->trigger();
    boxes.Clear();

    // Start-up and the control switch: no design file more than once.
    const std::map<std::string, int> atStart = opens.Take();
    ASSERT_FALSE(atStart.empty()) << "start-up read no tool design";
    for (const auto& [name, count] : atStart) EXPECT_EQ(count, 1) << name;

    // Two runs of a program that changes between two tools and back: each
    // change asks for the new tool's design and refreshes the pictures.
    EditorWidget* editor = program.Window().Editor();
    editor->SetLines({"O0001", "T1 M06", "G00 X10. Y10. Z5.", "T2 M06", "G00 X20.", "T1 M06", "G00 X30.", "T2 M06",
                      "G00 X40.", "M30"});
    platform::Timer& timer = program.Simulation().MachineTimer();
    for (int run = 0; run < 2; ++run) {
        Click(program, "AutoButton");
        Click(program, "go");
        ASSERT_TRUE(program.App().ProgramRunning);
        for (int tick = 0; tick < 100000 && timer.Tick(); ++tick) {
        }
        EXPECT_FALSE(program.App().ProgramRunning);
    }
    EXPECT_TRUE(boxes.Texts().empty()) << ::testing::PrintToString(boxes.Texts());
    const std::map<std::string, int> inRuns = opens.Take();
    // The two tools' designs were read at start-up or at their first
    // change, and never again while unchanged.
    for (const auto& [name, count] : inRuns) EXPECT_LE(count, atStart.contains(name) ? 0 : 1) << name;

    // A design file changed on disk is read again, once, at the next ask.
    std::map<std::string, int> seen = atStart;
    for (const auto& [name, count] : inRuns) seen[name] += count;
    for (const auto& [name, count] : seen) {
        const std::filesystem::path path = std::filesystem::path(tools) / name;
        std::filesystem::last_write_time(path, std::filesystem::last_write_time(path) + std::chrono::seconds(5));
    }
    Click(program, "AutoButton");
    Click(program, "go");
    for (int tick = 0; tick < 100000 && timer.Tick(); ++tick) {
    }
    // The run asks for both tools' designs: each is read once, whatever
    // else start-up read stays unread.
    const std::map<std::string, int> afterChange = opens.Take();
    EXPECT_GE(afterChange.size(), 2u) << ::testing::PrintToString(afterChange);
    EXPECT_EQ(Total(afterChange), static_cast<int>(afterChange.size())) << ::testing::PrintToString(afterChange);
    for (const auto& [name, count] : afterChange) EXPECT_TRUE(seen.contains(name)) << name;
}

}  // namespace
}  // namespace trunovo::app
