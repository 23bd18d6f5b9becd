// SPDX-License-Identifier: MIT
// How saved games reach the disk: a new file is written whole beside the old one and then renamed
// over it, and a file that cannot be read is put aside, never deleted.
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/persistence/save_manager.h"

namespace {
namespace fs = std::filesystem;

std::string Reason(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// A name in the same folder that no other writer, in this process or another, is using.
std::string TemporaryPath(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<size_t>(n);
    }
    return true;
}

// The rename itself is only durable once the folder is flushed too; a folder that cannot be opened
// (as on some platforms) still has the file.
void FlushFolder(const std::string& path) {
    const int fd = ::open(fs::path(path).parent_path().c_str(), O_RDONLY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool WriteTemporary(const std::string& temporary, const std::vector<uint8_t>& bytes, std::string* error) {
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) {
        if (error) *error = Reason("cannot create", temporary);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok && error) *error = Reason("cannot write", temporary);
    if (ok && SaveManager::flushToDisk && ::fsync(fd) != 0) {
        ok = false;
        if (error) *error = Reason("cannot flush", temporary);
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        if (error) *error = Reason("cannot close", temporary);
    }
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}
}  // namespace

bool SaveManager::WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                      std::string* error) {
    const std::string temporary = TemporaryPath(path);
    if (!WriteTemporary(temporary, bytes, error)) return false;
    if (beforeReplace && !beforeReplace(temporary)) {
        if (error) *error = "stopped before replacing " + path;
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        if (error) *error = Reason("cannot replace", path);
        ::unlink(temporary.c_str());
        return false;
    }
    if (flushToDisk) FlushFolder(path);
    return true;
}

std::string SaveManager::MoveFileAside(const std::string& path) {
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = path + ".unreadable" + (n > 1 ? "-" + std::to_string(n) : "");
        if (fs::exists(aside, ec)) continue;
        fs::rename(path, aside, ec);
        return ec ? std::string() : aside;
    }
    return {};
}

std::optional<std::vector<uint8_t>> SaveManager::ReadSlotFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}
