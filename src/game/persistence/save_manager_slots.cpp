// SPDX-License-Identifier: MIT
// The four save slots: writing the current game into one, reading one back, and their previews.
#include <filesystem>

#include "game/encounters/encounter_inn.h"
#include "game/encounters/encounter_records.h"
#include "game/encounters/encounter_serializable.h"
#include "game/managers/character_manager.h"
#include "game/managers/data_manager.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/save_records.h"
#include "game/rules/character.h"
#include "game/rules/character_sprite.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/core/log.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"
#include "runtime/storage/persistent_files.h"

namespace {
namespace fs = std::filesystem;

// The old file is looked for in the same folder as the slots.
constexpr const char* kOldSaveFile = "vosk.sav";

// File names count from one while slots count from zero: slot 0 is vosk_1.sav and slot 3 is
// vosk_4.sav.
std::string SlotFileName(int slot) { return "vosk_" + std::to_string(slot + 1) + ".sav"; }

// The range is checked before the array is read, so a negative or too large slot never indexes
// pathes. A path is empty when the scene offers no file storage, and then no slot is valid.
bool ValidSlot(int slot) {
    return slot >= 0 && slot < SaveManager::kSlots && !SaveManager::pathes[slot].empty();
}

// With the error code passed in, a file system failure comes back as false instead of an
// exception.
bool IsFile(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

// Inns are matched by object name: the first one of that name takes the record, and a record that
// matches none is dropped. Guests whose names find no character are left out. Visibility is set
// once the patron list is filled.
void LoadInns(const std::vector<SaveInn>& saved) {
    for (const SaveInn& record : saved)
        for (EncounterInn* inn : SaveManager::inns) {
            if (inn->Object().Name() != record.name) continue;
            inn->patrons.clear();
            for (const std::string& name : record.characters)
                if (Character* guest = CharacterManager::GetCharacter(name)) inn->patrons.push_back(guest);
            inn->SetVisibility();
            break;
        }
}

EncounterRecords EncounterPart(const SaveState& state) {
    // A null list stands for no entries at all; lists of unequal length are read up to the shortest.
    EncounterRecords records;
    records.encounterNames = state.encounterNames.value_or(std::vector<std::string>{});
    records.encounterStates = state.encounterStates.value_or(std::vector<EncounterState>{});
    records.encounterSavedString = state.encounterSavedString.value_or(std::vector<std::string>{});
    records.encounterSavedData = state.encounterSavedData.value_or(std::vector<int>{});
    if (!state.encounterStates) records.encounterNames.clear();
    return records;
}
}  // namespace

void SaveManager::Describe(rt::FieldSet<SaveManager>& fields) {
    fields.Add("encounterParentObject", &SaveManager::encounterParentObject).Add("pc", &SaveManager::pc);
}

// Empties what SetUpSlots fills, so that object pointers collected earlier do not stay in the
// lists.
void SaveManager::ForgetSlots() {
    encounters.clear();
    inns.clear();
    pathes = {};
    PCName.clear();
    saveSlot = 0;
    lastSaveError.clear();
    unreadableNotice_ = false;
}

// The paths must be filled before MigrateOldSave looks at the first one. Without file storage they
// stay empty, and the slot checks then keep saving, loading and deleting away from the disk.
void SaveManager::SetUpSlots() {
    ForgetSlots();
    if (const rt::PersistentFiles* files = GetScene().Services().files)
        for (int slot = 0; slot < kSlots; ++slot) pathes[slot] = files->Folder() + "/" + SlotFileName(slot);
    // Preview finds the player's own record by comparing names with this one.
    PCName = pc ? pc->Object().Name() : "";
    MigrateOldSave();
    if (encounterParentObject) {
        encounters = encounter_records::Collect(*encounterParentObject);
        inns = encounterParentObject->GetComponentsInChildren<EncounterInn>(true);
    }
}

// A game saved before there were slots becomes the first slot; the old file stays where it was.
void SaveManager::MigrateOldSave() {
    // A file already in the first slot is left alone, so the copy is made only while that slot has
    // none.
    if (pathes[0].empty() || IsFile(pathes[0])) return;
    const std::string old = fs::path(pathes[0]).replace_filename(kOldSaveFile).string();
    if (!IsFile(old)) return;
    std::string error;
    const auto bytes = rt::PersistentFiles::ReadWhole(old, &error);
    if (!bytes || !rt::PersistentFiles::WriteAtomically(pathes[0], *bytes, &error))
        rt::Log::Error("warning: the old saved game was not copied into the first slot: " + error);
}

// Without a party the field stays null, and ApplySaveState then leaves the party as it is.
SaveState SaveManager::BuildSaveState() {
    SaveState state;
    if (Party::instance) state.party = Party::instance->Save();
    state.characters = CharacterManager::Save();
    state.map = MapManager::Save();
    EncounterRecords records = encounter_records::Save(encounters);
    state.encounterNames = std::move(records.encounterNames);
    state.encounterStates = std::move(records.encounterStates);
    state.encounterSavedString = std::move(records.encounterSavedString);
    state.encounterSavedData = std::move(records.encounterSavedData);
    // The list is made even when there are no inns, so the file holds an empty list and not a null
    // one.
    state.inns.emplace();
    for (const EncounterInn* inn : inns) {
        SaveInn& record = state.inns->emplace_back();
        record.name = inn->Object().Name();
        for (const Character* guest : inn->patrons)
            if (guest) record.characters.push_back(guest->Object().Name());
    }
    return state;
}

// The whole game is encoded in memory first, so a failure there never touches the file on disk.
// Whichever step fails, its text ends up in lastSaveError and in the log.
bool SaveManager::Save() {
    lastSaveError.clear();
    if (!ValidSlot(saveSlot)) {
        lastSaveError = "there is no save slot " + std::to_string(saveSlot);
        return false;
    }
    // Kept from one save to the next, so that saving does not allocate the file's bytes anew.
    static std::vector<uint8_t> bytes;
    const nrbf::Status encoded = EncodeSaveState(BuildSaveState(), bytes);
    if (!encoded.ok()) {
        lastSaveError = encoded.error().ToString();
    } else if (rt::PersistentFiles::WriteAtomically(pathes[saveSlot], bytes, &lastSaveError)) {
        return true;
    }
    rt::Log::Error("warning: the game was not saved to '" + pathes[saveSlot] + "': " + lastSaveError);
    return false;
}

// An empty slot gives nothing and stays silent. A file that cannot be read or decoded is moved
// aside, which empties the slot, and raises the notice that TakeUnreadableNotice hands out.
std::optional<SaveState> SaveManager::ReadSlot(int slot) {
    if (!ValidSlot(slot) || !IsFile(pathes[slot])) return std::nullopt;
    std::string problem;
    const auto bytes = rt::PersistentFiles::ReadWhole(pathes[slot], &problem);
    // A failed read is wrapped as an error result, so that it takes the same way out as a failed
    // decode.
    auto state = bytes ? DecodeSaveState(*bytes)
                       : nrbf::Result<SaveState>(nrbf::Error{nrbf::ErrorCode::kTruncated, problem});
    if (state.ok()) return std::move(*state);
    std::string notMoved;
    const auto aside = rt::PersistentFiles::MoveAside(pathes[slot], &notMoved);
    unreadableNotice_ = true;
    rt::Log::Error("warning: the saved game '" + pathes[slot] + "' cannot be read (" +
                   state.error().ToString() + "); " + (aside ? "kept as '" + *aside + "'" : notMoved));
    return std::nullopt;
}

// Everything is reset first, so encounters and inns the save does not mention do not keep their
// state from the game that was running. Null parts of the state are skipped.
void SaveManager::ApplySaveState(const SaveState& state) {
    Reset();
    if (state.map) MapManager::Load(*state.map);
    if (state.party && Party::instance) Party::instance->Load(*state.party);
    if (state.characters) CharacterManager::Load(*state.characters);
    encounter_records::Apply(encounters, EncounterPart(state));
    if (state.inns) LoadInns(*state.inns);
}

// The slot is read and decoded before anything is applied, so a bad file leaves the running game
// untouched. Only a successful load makes this the slot that the next Save writes to.
bool SaveManager::Load(int slot) {
    const std::optional<SaveState> state = ReadSlot(slot);
    if (!state) return false;
    ApplySaveState(*state);
    saveSlot = slot;
    return true;
}

// Deleting a slot that has no file is no error, and a failed removal is not reported.
void SaveManager::Delete(int slot) {
    std::error_code ignored;
    if (ValidSlot(slot)) fs::remove(pathes[slot], ignored);
}

// Tells only that a file is there; whether it can be decoded shows when ReadSlot tries.
bool SaveManager::SaveStateExists(int slot) { return ValidSlot(slot) && IsFile(pathes[slot]); }

bool SaveManager::SaveStateExists() {
    for (int slot = 0; slot < kSlots; ++slot)
        if (SaveStateExists(slot)) return true;
    return false;
}

void SaveManager::Reset() {
    encounter_records::ResetAll(encounters);
    for (EncounterInn* inn : inns) inn->Reset();
}

// Reading the notice clears it, so several unreadable files found in one pass are reported once.
bool SaveManager::TakeUnreadableNotice() {
    const bool notice = unreadableNotice_;
    unreadableNotice_ = false;
    return notice;
}

// The result has one entry per slot, in slot order, with nothing for an empty or unreadable one.
// Each file is decoded in full, so merely listing the previews can move a bad file aside.
std::vector<std::optional<SaveManager::SaveStatePreview>> SaveManager::LoadSavePreviews() {
    std::vector<std::optional<SaveStatePreview>> previews;
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::optional<SaveState> state = ReadSlot(slot);
        previews.push_back(state ? Preview(*state) : std::nullopt);
    }
    return previews;
}

std::optional<SaveManager::SaveStatePreview> SaveManager::Preview(const SaveState& state) {
    SaveStatePreview preview;
    const SaveParty party = state.party.value_or(SaveParty{});
    const auto& records = state.characters ? state.characters->characters : std::nullopt;
    for (const SaveCharacter& record : records.value_or(std::vector<SaveCharacter>{})) {
        if (record.name == PCName) {
            for (const CharacterSprite* portrait : CharacterManager::characterSprites)
                if (portrait->Object().Name() == record.sprite) preview.party[0] = portrait->sprite;
            preview.name = record.characterName;
            preview.levelAndClass = "(Level " + std::to_string(DataManager::GetCharacterLevel(record.xp)) +
                                    " " + record.template_ + ")";
        }
        // Member 0 is the player, set above; 1 stands for partyCharacter2Name and 2 for
        // partyCharacter3Name. Their sprites come from the characters in the scene, not from the
        // saved record.
        for (size_t member = 1; member < 3; ++member) {
            const std::string& name = member == 1 ? party.partyCharacter2Name : party.partyCharacter3Name;
            const Character* character = CharacterManager::GetCharacter(record.name);
            if (record.name == name && character) preview.party[member] = character->sprite;
        }
    }
    // The vignette is left unset when the saved position does not have exactly three numbers.
    if (const auto position = PositionFromSave(party.partyPosition); position && MapManager::instance)
        preview.vignette = MapManager::instance->GetVignette(MapManager::GetGridPosition(*position));
    return preview;
}
