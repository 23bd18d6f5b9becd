// SPDX-License-Identifier: MIT
#include "game/persistence/save_manager.h"

#include <algorithm>

#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/persistence/bestiary_file.h"
#include "runtime/core/log.h"
#include "runtime/scene/scene.h"
#include "runtime/storage/persistent_files.h"
#include "runtime/text/collation.h"

namespace {
// Keeps the list of defeated monsters in memory and in its file. Started sets the path,
// LoadBestiary fills the list with catalogue templates, AddToBestiary extends it and SaveBestiary
// writes the names out. All of this state is static, so Created resets it for a new component.
constexpr const char* kBestiaryFile = "bestiary.dat";
}  // namespace

void SaveManager::Created() {
    bestiary.reset();
    bestiaryPath.clear();
    SetUpSlots();
}

void SaveManager::Destroyed() { ForgetSlots(); }

void SaveManager::Started() {
    const rt::PersistentFiles* files = GetScene().Services().files;
    bestiaryPath = files ? files->Folder() + "/" + kBestiaryFile : std::string();
    keepBestiaryFile = false;
}

bool SaveManager::Listed(const Creature* creature) {
    // Compares pointers and dereferences the list, so bestiary must hold a value and creature must
    // be a template.
    return std::find(bestiary->begin(), bestiary->end(), creature) != bestiary->end();
}

bool SaveManager::AddToBestiary(const Creature* creature) {
    if (!bestiary) bestiary.emplace();
    // Swaps a fighting copy for its template, so several defeats of one kind are listed once.
    Creature* found = CreatureManager::GetCreature(creature);
    if (!found || Listed(found)) return false;
    bestiary->push_back(found);
    std::stable_sort(bestiary->begin(), bestiary->end(), [](const Creature* a, const Creature* b) {
        return rt::CompareText(a->creatureName, b->creatureName) < 0;
    });
    return true;
}

void SaveManager::SaveBestiary() {
    if (!bestiary || keepBestiaryFile) return;
    std::vector<std::string> names;
    names.reserve(bestiary->size());
    for (const Creature* creature : *bestiary) names.push_back(creature->creatureName);
    auto bytes = EncodeBestiary(names);
    // This text stands when the path is empty; a failed encoding or write replaces it.
    std::string error = "no data folder";
    if (!bytes) {
        error = bytes.error().ToString();
    } else if (!bestiaryPath.empty() && rt::PersistentFiles::WriteAtomically(bestiaryPath, *bytes, &error)) {
        return;
    }
    rt::Log::Error("warning: the bestiary was not saved: " + error + "; it is kept for the next save");
}

void SaveManager::SetBestiaryFileAside(const std::string& problem) {
    std::string error;
    if (auto aside = rt::PersistentFiles::MoveAside(bestiaryPath, &error)) {
        rt::Log::Error("warning: bestiary: " + problem + "; moved it aside to " + *aside +
                       " and started a new one");
        return;
    }
    // From here SaveBestiary returns early, until Started or LoadBestiary clears the flag.
    keepBestiaryFile = true;
    rt::Log::Error("warning: bestiary: " + problem + "; it could not be moved aside (" + error +
                   ") and is left as it is; the monsters of this run will not be saved over it");
}

bool SaveManager::LoadBestiary() {
    // The list exists, though empty, even when loading fails, so later additions can be saved.
    bestiary.emplace();
    keepBestiaryFile = false;
    if (bestiaryPath.empty() || !rt::PersistentFiles::PresentAt(bestiaryPath)) return false;
    std::string error;
    const auto bytes = rt::PersistentFiles::ReadWhole(bestiaryPath, &error);
    if (!bytes) {
        SetBestiaryFileAside(error);
        return false;
    }
    const auto names = DecodeBestiary(*bytes);
    if (!names) {
        SetBestiaryFileAside(bestiaryPath + " is not a bestiary: " + names.error().ToString());
        return false;
    }
    for (const std::string& name : *names) {
        Creature* creature = CreatureManager::GetCreature(name);
        // Skips names without a template and repeated names.
        if (creature && !Listed(creature)) bestiary->push_back(creature);
    }
    return true;
}
