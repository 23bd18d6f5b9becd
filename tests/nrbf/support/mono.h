// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace nrbf::test {

struct CommandResult {
    int exitCode = -1;
    std::string output;  // standard output
};

// Runs a program with arguments (no shell interpretation of them) and captures its output.
CommandResult RunCommand(const std::vector<std::string>& command);

// Why the interop program cannot run here, or empty when it can.
std::string MonoMissing();

// Runs tests/nrbf/interop's program under Mono.
CommandResult RunInterop(const std::vector<std::string>& arguments);

std::vector<uint8_t> ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// A fresh directory for this test process, removed by the destructor.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace nrbf::test
