// A tool design file is read from disk once per change: asked again while
// its size and time stand, the kept lines answer (even had its bytes been
// swapped behind its back); a new time, a new size, another path or a
// missing file are read (or found missing) afresh.
#include "shared/tooling/design_file_cache.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace trunovo::shared {
namespace {

using Lines = std::vector<std::string>;

TEST(DesignFileCache, ReadsAFileOncePerChange) {
    testing::TempFolder temp;
    const std::string path = temp.File("Cutter.dsg");
    temp.WriteBytes("Cutter.dsg", "DESIGN SIZE MM CUTTER DESIGN\r\nLENGTH\r\n50\r\n");
    DesignFileCache cache;
    EXPECT_EQ(cache.Read(path), Lines({"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "50"}));

    // Same size and time: the kept lines, not the disk.
    const auto time = std::filesystem::last_write_time(path);
    temp.WriteBytes("Cutter.dsg", "DESIGN SIZE MM CUTTER DESIGN\r\nLENGTH\r\n60\r\n");
    std::filesystem::last_write_time(path, time);
    EXPECT_EQ(cache.Read(path), Lines({"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "50"}));

    // A new time: read again.
    std::filesystem::last_write_time(path, time + std::chrono::seconds(2));
    EXPECT_EQ(cache.Read(path), Lines({"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "60"}));
    // A new size at the same time: read again.
    temp.WriteBytes("Cutter.dsg", "DESIGN SIZE MM CUTTER DESIGN\r\nLENGTH\r\n600\r\n");
    std::filesystem::last_write_time(path, time + std::chrono::seconds(2));
    EXPECT_EQ(cache.Read(path), Lines({"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "600"}));

    // The program wrote the file itself, within the same second and at the
    // same size: told so, the cache reads it again.
    temp.WriteBytes("Cutter.dsg", "DESIGN SIZE MM CUTTER DESIGN\r\nLENGTH\r\n700\r\n");
    std::filesystem::last_write_time(path, time + std::chrono::seconds(2));
    EXPECT_EQ(cache.Read(path), Lines({"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "600"}));
    cache.Forget();
    EXPECT_EQ(cache.Read(path), Lines({"DESIGN SIZE MM CUTTER DESIGN", "LENGTH", "700"}));

    // Another file, and a missing one.
    temp.WriteBytes("Drill.dsg", "DESIGN SIZE MM CUTTER DESIGN\r\n");
    EXPECT_EQ(cache.Read(temp.File("Drill.dsg")), Lines({"DESIGN SIZE MM CUTTER DESIGN"}));
    std::filesystem::remove(temp.File("Drill.dsg"));
    EXPECT_EQ(cache.Read(temp.File("Drill.dsg")), std::nullopt);
}

// Changing between tools asks for two designs in turn: each is read once
// while unchanged; beyond the designs kept, the least recently asked-for
// one is read again.
TEST(DesignFileCache, KeepsSeveralDesignsAndLetsTheOldestGo) {
    testing::TempFolder temp;
    DesignFileCache cache;
    const auto name = [](std::size_t i) { return "T" + std::to_string(100 + i) + ".dsg"; };
    for (std::size_t i = 0; i <= DesignFileCache::kKeptDesigns; ++i) temp.WriteBytes(name(i), "LENGTH\r\n10\r\n");
    // Asks for the design, after its bytes were swapped for others of the
    // same size at the same time: the kept lines show it was not read.
    const auto askSwapped = [&](std::size_t i, const char* bytes) {
        const std::string path = temp.File(name(i));
        const auto time = std::filesystem::last_write_time(path);
        temp.WriteBytes(name(i), bytes);
        std::filesystem::last_write_time(path, time);
        return cache.Read(path);
    };

    EXPECT_EQ(cache.Read(temp.File(name(0))), Lines({"LENGTH", "10"}));
    EXPECT_EQ(cache.Read(temp.File(name(1))), Lines({"LENGTH", "10"}));
    EXPECT_EQ(askSwapped(0, "LENGTH\r\n20\r\n"), Lines({"LENGTH", "10"}));
    EXPECT_EQ(askSwapped(1, "LENGTH\r\n20\r\n"), Lines({"LENGTH", "10"}));

    // Every other design asked for once more: design 1 is now the least
    // recently asked-for and is let go, design 0 stays.
    EXPECT_EQ(cache.Read(temp.File(name(0))), Lines({"LENGTH", "10"}));
    for (std::size_t i = 2; i <= DesignFileCache::kKeptDesigns; ++i) cache.Read(temp.File(name(i)));
    EXPECT_EQ(askSwapped(0, "LENGTH\r\n30\r\n"), Lines({"LENGTH", "10"}));
    EXPECT_EQ(askSwapped(1, "LENGTH\r\n30\r\n"), Lines({"LENGTH", "30"}));
}

}  // namespace
}  // namespace trunovo::shared
