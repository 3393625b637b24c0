#pragma once
// The expected-output file of a golden run: compared with what the run
// wrote, or, with TRUNOVO_REGENERATE_GOLDEN set, rewritten from it on
// purpose (the test is then reported as skipped). Nothing is rewritten
// otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/text_file.h"

namespace trunovo::interpreter::testing {

inline void ExpectGoldenFile(const std::string& expectedPath, const std::string& output) {
    if (std::getenv("TRUNOVO_REGENERATE_GOLDEN")) {
        ASSERT_TRUE(platform::WriteTextBytes(expectedPath, output));
        GTEST_SKIP() << "golden file regenerated on request";
    }
    const auto expected = platform::ReadTextBytes(expectedPath);
    ASSERT_TRUE(expected.has_value()) << expectedPath;
    EXPECT_EQ(output, *expected);
}

}  // namespace trunovo::interpreter::testing
