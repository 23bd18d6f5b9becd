// SPDX-License-Identifier: MIT
#include "fuzz_support.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "app/palette_file.h"

#ifndef QUORVIK_SOURCE_DIR
#error "the fuzz targets need QUORVIK_SOURCE_DIR"
#endif

namespace fs = std::filesystem;

namespace fuzz {

std::string DataDir() { return QUORVIK_SOURCE_DIR "/data"; }

namespace {
fs::path ScratchRoot() {
    std::error_code error;
    if (fs::is_directory("/dev/shm", error)) return "/dev/shm";
    return fs::temp_directory_path();
}

// Links every entry of `from` into `to`: the maps folder file by file (fuzzed maps and tilesets go
// beside the real ones they refer to), everything else whole.
void LinkTree(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path target = to / entry.path().filename();
        if (entry.is_directory() && entry.path().filename() == "maps") {
            LinkTree(entry.path(), target);
            continue;
        }
        fs::create_symlink(entry.path(), target);
    }
}
}  // namespace

const std::string& ScratchDataDir() {
    static const std::string dir = [] {
        const fs::path root = ScratchRoot() / ("quorvik_fuzz_" + std::to_string(::getpid()));
        fs::remove_all(root);
        LinkTree(DataDir(), root);
        // The folder goes when the fuzzer ends normally; a crashed run leaves it in the scratch area.
        static const std::string removeAtExit = root.string();
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(removeAtExit, ignored);
        });
        return root.string();
    }();
    return dir;
}

void WriteFile(const std::string& path, const uint8_t* data, size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    Require(file != nullptr, "cannot create the scratch file");
    Require(size == 0 || std::fwrite(data, 1, size, file) == size, "cannot write the scratch file");
    Require(std::fclose(file) == 0, "cannot close the scratch file");
}

const rt::Palette& GamePalette() {
    static const rt::Palette palette = [] {
        std::vector<std::string> problems;
        auto loaded = LoadPaletteFile(DataDir() + "/palette.json", &problems);
        Require(loaded.has_value(), "the game's palette does not load");
        return *loaded;
    }();
    return palette;
}

void Require(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "fuzz: property broken: %s\n", what);
    std::abort();
}

void InChild(const std::function<void()>& work, unsigned seconds) {
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = ::fork();
    Require(child >= 0, "cannot fork");
    if (child == 0) {
        ::alarm(seconds);
        work();
        std::_Exit(0);  // no leak check: the child's class-wide state is dropped with it by design
    }
    int status = 0;
    pid_t waited;
    while ((waited = ::waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    Require(waited == child, "cannot wait for the child");
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    if (WIFSIGNALED(status))
        std::fprintf(stderr, "fuzz: the child died of signal %d (%s)\n", WTERMSIG(status),
                     strsignal(WTERMSIG(status)));
    else
        std::fprintf(stderr, "fuzz: the child ended with exit code %d\n", WEXITSTATUS(status));
    std::abort();
}

}  // namespace fuzz
