// SPDX-License-Identifier: MIT
#include "game/encounters/portal_trip.h"

#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

namespace portal_trip {

// Checks a portal's target and carries the party through it. Go relies on this check having run at
// start-up, since it does not report a missing target itself.
void RequireTarget(const rt::SceneObject* target, const rt::SceneObject& owner) {
    if (!target) throw rt::AuthoringError("No target for portal " + owner.Name());
}

void Go(Map* newMap, const rt::SceneObject* target, const rt::SceneObject* respawnPosition,
        const rt::SceneObject* shipRespawnPosition) {
    if (newMap) MapManager::SetMap(newMap);
    // The map has already changed by now, even when there is no party to move.
    if (!Party::instance) return;
    Party& party = *Party::instance;
    const rt::Vec3 destination = target ? target->WorldPosition() : rt::Vec3{};
    // Without a respawn point, a ship respawn point is ignored as well.
    if (!respawnPosition) {
        party.Portal(destination);
        return;
    }
    const rt::Vec3 shipRespawn =
        shipRespawnPosition ? shipRespawnPosition->WorldPosition() : party.shipRespawnPosition;
    party.Portal(destination, respawnPosition->WorldPosition(), shipRespawn);
}

}  // namespace portal_trip
