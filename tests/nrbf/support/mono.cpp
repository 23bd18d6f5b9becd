// SPDX-License-Identifier: MIT
#include "support/mono.h"

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace nrbf::test {
namespace {

// Child processes are run through the shell and their output captured, next to small helpers for
// files and temporary directories. RunInterop puts the runtime and the program before the
// arguments, and RunCommand quotes each word so that the shell takes it literally. Inside single
// quotes nothing is special but the quote itself, so it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

CommandResult RunCommand(const std::vector<std::string>& command) {
    std::string line;
    for (const std::string& arg : command) line += Quote(arg) + " ";
    CommandResult result;
    FILE* pipe = popen(line.c_str(), "r");
    // The exit code keeps its initial -1.
    if (!pipe) return result;
    char buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = pclose(pipe);
    // A program the shell cannot find shows up as exit code 127; -1 means there was no normal
    // exit.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string MonoMissing() {
    const std::string mono = NRBF_MONO;
    // CMake stores a value ending in NOTFOUND when a search fails.
    if (mono.empty() || mono.find("NOTFOUND") != std::string::npos) {
        return "Mono is not installed (run tools/bootstrap.sh, then configure again)";
    }
    if (!std::filesystem::exists(NRBF_INTEROP_EXE)) return std::string("missing ") + NRBF_INTEROP_EXE;
    return {};
}

CommandResult RunInterop(const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {NRBF_MONO, NRBF_INTEROP_EXE};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunCommand(command);
}

// A file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The process id separates parallel test programs, the counter separates directories within
    // one.
    path_ = std::filesystem::temp_directory_path() /
            ("nrbf_test_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace nrbf::test
