// A tool design file is read from disk once per change: asked again while
// its size and time stand, the kept lines answer (even had its bytes been
// swapped behind its back); a new time, a new size, another path or a
// missing file are read (or found missing) afresh.
#include "shared/design_file_cache.h"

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

    // Another file, and a missing one.
    temp.WriteBytes("Drill.dsg", "DESIGN SIZE MM CUTTER DESIGN\r\n");
    EXPECT_EQ(cache.Read(temp.File("Drill.dsg")), Lines({"DESIGN SIZE MM CUTTER DESIGN"}));
    std::filesystem::remove(temp.File("Drill.dsg"));
    EXPECT_EQ(cache.Read(temp.File("Drill.dsg")), std::nullopt);
}

}  // namespace
}  // namespace trunovo::shared
