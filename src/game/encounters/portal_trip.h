// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/world/map.h"
#include "runtime/scene/field_set.h"

namespace rt {
class SceneObject;
}

// Where a way to another place leads (a gate, a well, a cave mouth) and carrying the party there. The
// encounters that lead somewhere keep these four fields under the same names.
namespace portal_trip {

// A way that leads nowhere is an authoring mistake, raised when the encounter starts.
void RequireTarget(const rt::SceneObject* target, const rt::SceneObject& owner);

// The map changes first, so the party arrives on a map that is already lit (or dark) as it should be.
// With a respawn point the party's respawn points move along; a way without a new ship respawn point
// leaves the ship's where it was.
void Go(Map* newMap, const rt::SceneObject* target, const rt::SceneObject* respawnPosition,
        const rt::SceneObject* shipRespawnPosition);

template <class T>
void Describe(rt::FieldSet<T>& fields) {
    fields.Add("target", &T::target)
        .Add("respawnPosition", &T::respawnPosition)
        .Add("shipRespawnPosition", &T::shipRespawnPosition)
        .Add("newMap", &T::newMap);
}

}  // namespace portal_trip
