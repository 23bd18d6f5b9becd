// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/storage/persistent_files.h"

// Makes a folder read-only for as long as it lives. Root writes anywhere, so a test run as root
// also acts as an unprivileged user meanwhile (it can still read what others may read).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
        ::chmod(folder_.c_str(), 0555);
        if (::geteuid() == 0) asRoot_ = ::setegid(kNobody) == 0 && ::seteuid(kNobody) == 0;
    }
    ~ReadOnlyFolder() {
        if (asRoot_) {
            (void)::seteuid(0);
            (void)::setegid(0);
        }
        ::chmod(folder_.c_str(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr uid_t kNobody = 65534;
    std::filesystem::path folder_;
    bool asRoot_ = false;
};

// Lets a test put its own system calls behind the stored files (rt::FileCalls::Current()) and
// puts the real ones back when it ends.
class ScopedFileCalls {
public:
    ScopedFileCalls() : real_(rt::FileCalls::Current()) {}
    ~ScopedFileCalls() { rt::FileCalls::Current() = real_; }
    ScopedFileCalls(const ScopedFileCalls&) = delete;
    ScopedFileCalls& operator=(const ScopedFileCalls&) = delete;

    rt::FileCalls& calls() { return rt::FileCalls::Current(); }
    const rt::FileCalls& real() const { return real_; }

private:
    rt::FileCalls real_;
};

// The names in a folder that begin with prefix, sorted.
inline std::vector<std::string> NamesStartingWith(const std::filesystem::path& folder,
                                                  const std::string& prefix) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(prefix, 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
}
