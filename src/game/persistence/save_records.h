// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/encounters/encounter_state.h"
#include "game/rules/rules_enums.h"
#include "nrbf/error.h"
#include "runtime/core/math.h"

namespace nrbf {
class Schema;
}

// The records of a saved game, as plain data. Each is written as a class record of the same name
// with its members in this order; the C++ member `template_` is the stored member "template".
// An optional member is one a file may hold as null, which skips that part when loading.

struct SaveItem {
    std::string name;
    bool equipped = false;
    int charges = 0;
    int bonus = 0;

    bool operator==(const SaveItem&) const = default;
};

struct SaveCharacter {
    std::string name;
    std::string sprite;
    std::string spriteOriginal;
    CharacterClass characterClass = CharacterClass::warrior;
    CharacterClass characterClassOriginal = CharacterClass::warrior;
    std::string template_;
    std::string templateOriginal;
    std::string characterName;
    std::vector<float> position;
    int xp = 0;
    int attributeAccuracy = 0;
    int attributeStrength = 0;
    int attributeAwareness = 0;
    int attributeToughness = 0;
    int hpFull = 0;
    int hpActual = 0;
    int spFull = 0;
    int spActual = 0;
    std::optional<std::vector<std::string>> spells;
    std::optional<std::vector<SaveItem>> items;
    // Written for older readers that expected slot indices; which items are worn is in `items`.
    int itemWeapon = -1;
    int itemShield = -1;
    int itemHat = -1;
    int itemArmour = -1;
    int itemAmulet = -1;
    std::optional<std::vector<Ability>> abilities;
    std::optional<std::vector<std::string>> inspirers;

    bool operator==(const SaveCharacter&) const = default;
};

struct SaveCharacters {
    std::optional<std::vector<SaveCharacter>> characters;

    bool operator==(const SaveCharacters&) const = default;
};

// The name the party writes for an empty member slot.
inline constexpr const char* kNoPartyMember = "NULL";

struct SaveParty {
    int gold = 0;
    std::string partyCharacter2Name = kNoPartyMember;
    std::string partyCharacter3Name = kNoPartyMember;
    std::optional<std::vector<int>> formation;
    std::optional<std::vector<float>> partyPosition;
    std::optional<std::vector<float>> partyRespawnPosition;
    std::optional<std::vector<float>> shipRespawnPosition;
    std::optional<std::string> lastShip;
    int steps = 0;
    int day = 0;
    std::optional<std::vector<int>> turnOrder;

    bool operator==(const SaveParty&) const = default;
};

struct SaveShip {
    std::string name;
    std::vector<int> position;
    bool chartered = false;

    bool operator==(const SaveShip&) const = default;
};

struct SaveMapData {
    std::string name;
    std::vector<bool> visited;  // x varies fastest

    bool operator==(const SaveMapData&) const = default;
};

struct SaveMap {
    std::optional<std::vector<SaveShip>> ships;
    std::string currentMap;
    std::optional<std::vector<SaveMapData>> mapDatas;

    bool operator==(const SaveMap&) const = default;
};

struct SaveInn {
    std::string name;
    std::vector<std::string> characters;

    bool operator==(const SaveInn&) const = default;
};

// The root of a slot file. Members 4 to 7 are parallel: index i describes one encounter.
struct SaveState {
    std::optional<SaveParty> party;
    std::optional<SaveCharacters> characters;
    std::optional<SaveMap> map;
    std::optional<std::vector<std::string>> encounterNames;
    std::optional<std::vector<EncounterState>> encounterStates;
    std::optional<std::vector<std::string>> encounterSavedString;
    std::optional<std::vector<int>> encounterSavedData;
    std::optional<std::vector<SaveInn>> inns;

    bool operator==(const SaveState&) const = default;
};

// Scene positions are saved as three-element arrays; anything else reads as no position.
std::vector<float> SavedPosition(const rt::Vec3& position);
std::optional<rt::Vec3> PositionFromSave(const std::optional<std::vector<float>>& saved);

// Declares the saved-game record classes in the schema every save file is read and written with.
void AddSaveStateClasses(nrbf::Schema& schema);

// The bytes of a slot file; `out` is replaced, so a caller that saves often can keep its buffer.
nrbf::Status EncodeSaveState(const SaveState& state, std::vector<uint8_t>& out);
// A whole slot file back into records, or the reason it is not one. Null strings read as empty
// text, except `lastShip`, whose null means no ship.
nrbf::Result<SaveState> DecodeSaveState(std::span<const uint8_t> bytes);
