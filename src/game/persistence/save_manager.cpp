// SPDX-License-Identifier: MIT
#include "game/persistence/save_manager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/persistence/bestiary_file.h"
#include "runtime/core/log.h"
#include "runtime/scene/scene.h"
#include "runtime/storage/persistent_files.h"
#include "runtime/text/collation.h"

namespace {
constexpr const char* kBestiaryFile = "bestiary.dat";

std::optional<std::vector<uint8_t>> ReadWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return bytes;
}
}  // namespace

void SaveManager::Created() {
    bestiary.reset();
    bestiaryPath.clear();
    preferences = GetScene().Services().preferences;
    SetUpSlots();
}

void SaveManager::Destroyed() {
    preferences = nullptr;
    ForgetSlots();
}

void SaveManager::Started() {
    const rt::PersistentFiles* files = GetScene().Services().files;
    bestiaryPath = files ? files->Folder() + "/" + kBestiaryFile : std::string();
}

bool SaveManager::Listed(const Creature* creature) {
    return std::find(bestiary->begin(), bestiary->end(), creature) != bestiary->end();
}

bool SaveManager::AddToBestiary(const Creature* creature) {
    if (!bestiary) bestiary.emplace();
    Creature* found = CreatureManager::GetCreature(creature);
    if (!found || Listed(found)) return false;
    bestiary->push_back(found);
    std::stable_sort(bestiary->begin(), bestiary->end(), [](const Creature* a, const Creature* b) {
        return rt::CompareText(a->creatureName, b->creatureName) < 0;
    });
    return true;
}

void SaveManager::SaveBestiary() {
    if (!bestiary) return;
    std::vector<std::string> names;
    names.reserve(bestiary->size());
    for (const Creature* creature : *bestiary) names.push_back(creature->creatureName);
    auto bytes = EncodeBestiary(names);
    std::string error = "no data folder";
    if (!bytes) {
        error = bytes.error().ToString();
    } else if (!bestiaryPath.empty() && rt::PersistentFiles::WriteAtomically(bestiaryPath, *bytes, &error)) {
        return;
    }
    rt::Log::Error("warning: the bestiary was not saved to '" + bestiaryPath + "': " + error +
                   "; it is kept for the next save");
}

void SaveManager::DiscardBestiaryFile(const std::string& reason) {
    std::error_code ignored;
    std::filesystem::remove(bestiaryPath, ignored);
    rt::Log::Error("warning: deleted the unreadable bestiary '" + bestiaryPath + "' (" + reason +
                   "); starting a new one");
}

bool SaveManager::LoadBestiary() {
    bestiary.emplace();
    std::error_code ec;
    if (bestiaryPath.empty() || !std::filesystem::is_regular_file(bestiaryPath, ec)) return false;
    const auto bytes = ReadWholeFile(bestiaryPath);
    if (!bytes) {
        DiscardBestiaryFile("cannot read it");
        return false;
    }
    const auto names = DecodeBestiary(*bytes);
    if (!names) {
        DiscardBestiaryFile(names.error().ToString());
        return false;
    }
    for (const std::string& name : *names) {
        Creature* creature = CreatureManager::GetCreature(name);
        if (creature && !Listed(creature)) bestiary->push_back(creature);
    }
    return true;
}
