// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/ui/save_state_preview.h"
#include "runtime/render/sprite.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Character;
class Creature;
class EncounterInn;
class IEncounterSerializable;
struct SaveState;

// What the game keeps in the player's data folder. The bestiary lists every kind of monster the
// player has defeated, across all games, so it lives in a file of its own beside the saved games.
class SaveManager : public rt::Component {
public:
    // The bestiary file, in the data folder; empty when the scene has no data folder.
    inline static std::string bestiaryPath;
    // Catalogue templates, sorted by name; none until the first load or addition, so a game that never
    // loaded it cannot overwrite the file with an empty list.
    inline static std::optional<std::vector<Creature*>> bestiary;

    void Created() override;
    void Started() override;
    void Destroyed() override;

    // Lists the template a defeated creature (a template or a fighting copy) was made from. False when
    // there is no creature, no template of its name, or the template is listed already.
    static bool AddToBestiary(const Creature* creature);
    // Rewrites the file with the listed names; a failure is logged and the list kept in memory.
    static void SaveBestiary();
    // Replaces the list with the file's: false when there is no file, and for an unreadable one, which
    // is moved aside, never deleted. Names no template has any more are left out.
    static bool LoadBestiary();

    // The option flags and volumes in the stored preferences, kept across games and runs.
    static void SaveSettings();
    static void LoadSettings();

    // Saved games, one file for each of four slots.

    static constexpr int kSlots = 4;
    // What the player is told, once, after a slot file could not be read.
    static constexpr const char* kUnreadableSaveText =
        "A saved game could not be read. It has been kept aside.";

    rt::SceneObject* encounterParentObject = nullptr;
    inline static std::vector<IEncounterSerializable*> encounters;
    inline static std::vector<EncounterInn*> inns;
    inline static std::array<std::string, kSlots> pathes;
    inline static std::string PCName;
    Character* pc = nullptr;
    inline static int saveSlot = 0;

    // Why the last Save() failed, for the alert; empty after a save that was written.
    inline static std::string lastSaveError;

    // Writes the current game into slot `saveSlot`. False, with the reason in lastSaveError, when the
    // file cannot be written; the slot's previous file is then untouched.
    static bool Save();
    // Reads the whole slot first: a file that is missing or cannot be read changes nothing in the game
    // and answers false; an unreadable one is moved aside and the player told (TakeUnreadableNotice).
    static bool Load(int slot);
    static void Delete(int slot);
    static bool SaveStateExists();
    static bool SaveStateExists(int slot);
    using SaveStatePreview = ::SaveStatePreview;  // what the slot screens draw
    // One entry per slot, in slot order; none for an empty or unreadable slot.
    static std::vector<std::optional<SaveStatePreview>> LoadSavePreviews();
    // A new game: every collected encounter and inn as authored.
    static void Reset();
    // True once after a slot file was found unreadable and moved aside, so the player hears of it once.
    static bool TakeUnreadableNotice();

    // The slot's file as records, or none when it is missing or unreadable (then moved aside).
    static std::optional<SaveState> ReadSlot(int slot);
    // The records of the current game, as Save() writes them.
    static SaveState BuildSaveState();
    // Hands decoded records to the party, roster, maps, encounters and inns.
    static void ApplySaveState(const SaveState& state);

    static void Describe(rt::FieldSet<SaveManager>& fields);

private:
    void SetUpSlots();
    static void ForgetSlots();
    static void MigrateOldSave();
    static std::optional<SaveStatePreview> Preview(const SaveState& state);
    inline static bool unreadableNotice_ = false;

    static bool Listed(const Creature* creature);
    static void SetBestiaryFileAside(const std::string& problem);

    // An unreadable bestiary that could not be moved aside stays, and is never written over.
    inline static bool keepBestiaryFile = false;
};
