// SPDX-License-Identifier: MIT
#include "runtime/storage/persistent_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <system_error>

namespace rt {

namespace fs = std::filesystem;

namespace {

// The system's own words for an error number: "No space left on device", "Permission denied".
std::string Reason(int code) { return std::generic_category().message(code); }

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Flushes the folder's list of names, so a rename in it outlasts a crash. Some file systems cannot
// flush a folder; the rename has happened either way, so that is no failure of the write.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    FileCalls::Current().fsync(fd);
    ::close(fd);
}

bool WriteAll(int fd, const std::vector<uint8_t>& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = FileCalls::Current().write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

// Makes an empty file of a fresh name from a template ending in XXXXXX, so the name is ours alone.
int MakeUnique(std::string& name) { return ::mkstemp(name.data()); }

bool ReadAll(int fd, std::vector<uint8_t>& bytes) {
    uint8_t buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) return true;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

}  // namespace

FileCalls& FileCalls::Current() {
    static FileCalls calls{::write, ::fsync, ::rename};
    return calls;
}

PersistentFiles::PersistentFiles(std::string folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
}

std::optional<std::string> PersistentFiles::PathOf(const std::string& name, std::string* error) const {
    // Names come from the game, but a name must never reach outside the folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos) {
        Fail(error, "invalid file name '" + name + "'");
        return std::nullopt;
    }
    return folder_ + "/" + name;
}

bool PersistentFiles::Exists(const std::string& name) const {
    auto path = PathOf(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool PersistentFiles::Present(const std::string& name) const {
    auto path = PathOf(name);
    return path && PresentAt(*path);
}

bool PersistentFiles::PresentAt(const std::string& path) {
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

bool PersistentFiles::WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                      std::string* error) {
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = MakeUnique(temporary);
    if (fd < 0) return Fail(error, "cannot write " + path + ": " + Reason(errno));
    // The bytes must be on disk before the name points at them, or a crash can leave an empty file.
    bool written = WriteAll(fd, bytes) && FileCalls::Current().fsync(fd) == 0;
    int code = errno;
    if (::close(fd) != 0 && written) {
        written = false;
        code = errno;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return Fail(error, "cannot write " + path + ": " + Reason(code));
    }
    if (FileCalls::Current().rename(temporary.c_str(), path.c_str()) != 0) {
        code = errno;
        ::unlink(temporary.c_str());
        return Fail(error, "cannot replace " + path + ": " + Reason(code));
    }
    SyncFolder(FolderOf(path));
    return true;
}

bool PersistentFiles::Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) {
    auto path = PathOf(name, error);
    return path && WriteAtomically(*path, bytes, error);
}

std::optional<std::vector<uint8_t>> PersistentFiles::ReadWhole(const std::string& path, std::string* error) {
    // Not blocking: a pipe of that name would otherwise wait for a writer forever.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        Fail(error, "cannot read " + path + ": " + Reason(errno));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    struct stat info;
    int code = 0;
    try {
        if (::fstat(fd, &info) != 0) {
            code = errno;
        } else if (!S_ISREG(info.st_mode)) {
            code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        } else if (!ReadAll(fd, bytes)) {
            code = errno;
        }
    } catch (const std::bad_alloc&) {
        code = EFBIG;
    }
    ::close(fd);
    if (code != 0) {
        Fail(error, "cannot read " + path + ": " + Reason(code));
        return std::nullopt;
    }
    return bytes;
}

std::optional<std::vector<uint8_t>> PersistentFiles::Read(const std::string& name, std::string* error) const {
    auto path = PathOf(name, error);
    if (!path) return std::nullopt;
    return ReadWhole(*path, error);
}

bool PersistentFiles::Copy(const std::string& from, const std::string& to, std::string* error) {
    auto bytes = Read(from, error);
    return bytes && Write(to, *bytes, error);
}

bool PersistentFiles::Delete(const std::string& name) {
    auto path = PathOf(name);
    std::error_code ec;
    return path && fs::remove(*path, ec);
}

std::optional<std::string> PersistentFiles::MoveAside(const std::string& path, std::string* error) {
    const auto failed = [&](int code) {
        Fail(error, "cannot move " + path + " aside: " + Reason(code));
        return std::nullopt;
    };
    struct stat info;
    if (::lstat(path.c_str(), &info) != 0) return failed(errno);
    // The new name is taken first, empty, so nothing else can have it; the rename replaces it.
    std::string aside = path + ".unreadable-XXXXXX";
    const bool folder = S_ISDIR(info.st_mode);
    if (folder) {
        if (!::mkdtemp(aside.data())) return failed(errno);
    } else {
        const int fd = MakeUnique(aside);
        if (fd < 0) return failed(errno);
        ::close(fd);
    }
    if (FileCalls::Current().rename(path.c_str(), aside.c_str()) != 0) {
        const int code = errno;
        if (folder) {
            ::rmdir(aside.c_str());
        } else {
            ::unlink(aside.c_str());
        }
        return failed(code);
    }
    SyncFolder(FolderOf(path));
    return aside;
}

std::optional<std::string> PersistentFiles::SetAside(const std::string& name, std::string* error) {
    auto path = PathOf(name, error);
    if (!path) return std::nullopt;
    return MoveAside(*path, error);
}

std::string PersistentFiles::DefaultFolder(const std::string& game) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + game;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::string(home) + "/.local/share/" + game;
    return "./" + game + "-data";
}

}  // namespace rt
