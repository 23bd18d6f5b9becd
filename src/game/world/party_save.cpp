// SPDX-License-Identifier: MIT
// The party's part of a saved game.
#include "game/managers/character_manager.h"
#include "game/managers/data_manager.h"
#include "game/persistence/save_records.h"
#include "game/rules/character.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/ship.h"
#include "runtime/scene/scene_object.h"

namespace {
// Copies the party's state into a save record and back. Members are saved by object name and
// looked up again in the roster; only slots 1 and 2 are stored, and loading leaves slot 0 as it
// is. Loading moves the party to its saved place before boarding, because Board picks the ship by
// the cell the party stands on.
std::string MemberName(const std::vector<Character*>& characters, size_t slot) {
    const Character* member = slot < characters.size() ? characters[slot] : nullptr;
    return member ? member->Object().Name() : kNoPartyMember;
}

// "NULL" is no object name a roster character can have, so it finds nobody.
Character* RosterCharacter(const std::string& name) {
    return name == kNoPartyMember ? nullptr : CharacterManager::GetCharacter(name);
}

bool IsTriple(const std::optional<std::vector<int>>& values) { return values && values->size() == 3; }
}  // namespace

SaveParty Party::Save() const {
    SaveParty save;
    save.gold = gold;
    save.partyCharacter2Name = MemberName(characters, 1);
    save.partyCharacter3Name = MemberName(characters, 2);
    save.formation = characterPositions;
    save.partyPosition = SavedPosition(Object().WorldPosition());
    save.partyRespawnPosition = SavedPosition(respawnPosition);
    save.shipRespawnPosition = SavedPosition(shipRespawnPosition);
    if (lastShip) save.lastShip = lastShip->Object().Name();
    save.steps = steps;
    save.day = day;
    save.turnOrder = characterTurnOrder;
    return save;
}

void Party::Load(const SaveParty& save) {
    gold = save.gold;
    // Slots 1 and 2 are written by index below, so the list gets its full size first; slots added
    // here start as null.
    characters.resize(DataManager::PARTYSIZE, nullptr);
    characters[1] = RosterCharacter(save.partyCharacter2Name);
    characters[2] = RosterCharacter(save.partyCharacter3Name);
    // A formation that is missing or not three long keeps the current one, while such a turn order
    // falls back to 0, 1, 2.
    if (IsTriple(save.formation)) characterPositions = *save.formation;
    characterTurnOrder = IsTriple(save.turnOrder) ? *save.turnOrder : std::vector<int>{0, 1, 2};
    const auto position = PositionFromSave(save.partyPosition);
    // Without a usable saved position the party stays where it is, and both respawn points keep
    // their values too.
    if (position)
        Portal(*position, PositionFromSave(save.partyRespawnPosition).value_or(respawnPosition),
               PositionFromSave(save.shipRespawnPosition).value_or(shipRespawnPosition));
    // The map manager boarded by the cell the party stood on before loading; the saved cell decides.
    Board();
    // Must follow Board, because ResetSprite records a boarded ship as the last one; the saved
    // name has the final word.
    lastShip = save.lastShip ? MapManager::GetShip(*save.lastShip) : nullptr;
    steps = save.steps;
    day = save.day;
}
