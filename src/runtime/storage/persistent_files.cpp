// SPDX-License-Identifier: MIT
#include "runtime/storage/persistent_files.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace rt {

namespace fs = std::filesystem;

PersistentFiles::PersistentFiles(std::string folder) : folder_(std::move(folder)) {
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
}

std::optional<std::string> PersistentFiles::PathOf(const std::string& name) const {
    // Names come from the game, but a name must never reach outside the folder.
    if (name.empty() || name == "." || name == ".." || name.find('/') != std::string::npos ||
        name.find('\\') != std::string::npos || name.find('\0') != std::string::npos)
        return std::nullopt;
    return folder_ + "/" + name;
}

bool PersistentFiles::Exists(const std::string& name) const {
    auto path = PathOf(name);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool PersistentFiles::WriteAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                      std::string* error) {
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            if (error) *error = "cannot write " + temporary;
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    fs::rename(temporary, path, ec);
    if (ec) {
        if (error) *error = "cannot replace " + path + ": " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

bool PersistentFiles::Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) {
    auto path = PathOf(name);
    if (!path) {
        if (error) *error = "invalid file name '" + name + "'";
        return false;
    }
    return WriteAtomically(*path, bytes, error);
}

std::optional<std::vector<uint8_t>> PersistentFiles::Read(const std::string& name) const {
    auto path = PathOf(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool PersistentFiles::Copy(const std::string& from, const std::string& to, std::string* error) {
    auto bytes = Read(from);
    if (!bytes) {
        if (error) *error = "cannot read '" + from + "'";
        return false;
    }
    return Write(to, *bytes, error);
}

bool PersistentFiles::Delete(const std::string& name) {
    auto path = PathOf(name);
    std::error_code ec;
    return path && fs::remove(*path, ec);
}

std::string PersistentFiles::DefaultFolder(const std::string& game) {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/" + game;
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/" + game;
    return "./" + game + "-data";
}

}  // namespace rt
