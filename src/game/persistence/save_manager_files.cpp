// SPDX-License-Identifier: MIT
// Saved games reach the disk through the stored-files layer: a new file is written whole beside the old
// one and renamed over it, and a file that cannot be read is put aside, never deleted.
#include "game/persistence/save_manager.h"
#include "runtime/core/log.h"
#include "runtime/storage/persistent_files.h"

bool SaveManager::WriteFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes,
                                      std::string* error) {
    return rt::PersistentFiles::WriteAtomically(path, bytes, error);
}

std::string SaveManager::MoveFileAside(const std::string& path) {
    std::string error;
    auto aside = rt::PersistentFiles::MoveAside(path, &error);
    if (!aside) rt::Log::Error("warning: " + error);
    return aside.value_or(std::string());
}

std::optional<std::vector<uint8_t>> SaveManager::ReadSlotFile(const std::string& path) {
    return rt::PersistentFiles::ReadWhole(path, nullptr);
}
