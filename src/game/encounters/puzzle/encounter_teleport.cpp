// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_teleport.h"

#include "game/audio/audio_manager.h"
#include "game/encounters/portal_trip.h"
#include "game/encounters/puzzle/puzzle_effects.h"
#include "game/managers/data_manager.h"
#include "game/rules/rules_ranges.h"
#include "game/world/map.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

void EncounterTeleport::Describe(rt::FieldSet<EncounterTeleport>& fields) {
    fields.Add("target", &EncounterTeleport::target)
        .Add("respawnPosition", &EncounterTeleport::respawnPosition)
        .Add("shipRespawnPosition", &EncounterTeleport::shipRespawnPosition)
        .Add("newMap", &EncounterTeleport::newMap)
        .Add("showMagic", &EncounterTeleport::showMagic)
        .Add("damage", &EncounterTeleport::damage, rules_range::kDamage)
        .Add("teleportSound", &EncounterTeleport::teleportSound);
}

// A target inside a wall would leave the party stuck in the rock.
void EncounterTeleport::Started() {
    portal_trip::RequireTarget(target, Object());
    if (MapManager::groundTilemapStatic &&
        !MapManager::IsLand(MapManager::GetGridPosition(target->WorldPosition())))
        throw rt::AuthoringError("No land under the target of " + Object().Name());
}

// The map is back before the ride's sting is felt: a party it kills is then still standing when the map
// comes back, and wakes at its respawn point only on its return from the defeat screen.
void EncounterTeleport::Show() {
    if (teleportSound) AudioManager::PlaySound(teleportSound);
    portal_trip::Go(newMap, target, respawnPosition, shipRespawnPosition);
    Close();
    const bool killed = Hurt();
    if (showMagic) puzzle_effects::FlashOnParty(*this, DataManager::iconMagic, effectSeconds);
    if (killed) puzzle_effects::ShowDefeat();
}

bool EncounterTeleport::Hurt() {
    if (damage <= 0 || !Party::instance) return false;
    puzzle_effects::WoundParty(damage);
    if (Party::instance->IsDead()) return true;
    puzzle_effects::FlashOnParty(*this, DataManager::iconHit, effectSeconds);
    return false;
}
