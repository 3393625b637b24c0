#pragma once
// The expected-output file of a golden run: compared with what the run
// wrote, or, with TRUNOVO_REGENERATE_GOLDEN set, rewritten from it on
// purpose (the test is then reported as skipped). Nothing is rewritten
// otherwise.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/text_file.h"

namespace trunovo::testing {}

namespace trunovo::interpreter::testing {

// The shared test support (temporary folders, installation copies) answers
// to testing:: here too, whichever of the two a file sees first.
using namespace ::trunovo::testing;

// One folder per golden case: the program and the expected output.
inline const std::string kGoldenCases = std::string(TRUNOVO_TEST_DATA) + "/interpreter/cases";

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
