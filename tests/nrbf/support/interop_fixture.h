// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/mono.h"

namespace nrbf::test {

// Writes every sample with BinaryFormatter once per test program, into a directory of its own.
// Fails every test, loudly, when Mono cannot run.
class InteropTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static const TempDir& dir() { return *dir_; }
    // The bytes BinaryFormatter wrote for a sample.
    static std::vector<uint8_t> FormatterBytes(const std::string& sample);
    // The interop program's output; fails the test if it does not exit cleanly.
    static std::string MonoText(const std::vector<std::string>& arguments);

private:
    static std::unique_ptr<TempDir> dir_;
    static std::string problem_;
};

}  // namespace nrbf::test
