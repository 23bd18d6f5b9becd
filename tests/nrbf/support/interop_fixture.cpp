// SPDX-License-Identifier: MIT
#include "support/interop_fixture.h"

namespace nrbf::test {

// Before a suite's tests, the interop program fills one shared directory with samples; if that
// fails, the reason stays in problem_ and SetUp fails each test with it.
std::unique_ptr<TempDir> InteropTest::dir_;
std::string InteropTest::problem_;

void InteropTest::SetUpTestSuite() {
    dir_ = std::make_unique<TempDir>();
    problem_ = MonoMissing();
    if (!problem_.empty()) return;
    const CommandResult written = RunInterop({"write", dir_->path().string()});
    if (written.exitCode != 0) problem_ = "the interop program failed to write its samples";
}

void InteropTest::TearDownTestSuite() { dir_.reset(); }

void InteropTest::SetUp() {
    if (!problem_.empty()) FAIL() << problem_;
}

std::vector<uint8_t> InteropTest::FormatterBytes(const std::string& sample) {
    return ReadFile(dir_->path() / (sample + ".bin"));
}

std::string InteropTest::MonoText(const std::vector<std::string>& arguments) {
    const CommandResult result = RunInterop(arguments);
    // EXPECT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(result.exitCode, 0) << "interop program failed: " << arguments[0];
    return result.output;
}

}  // namespace nrbf::test
