// SPDX-License-Identifier: MIT
#include "game/world/ship.h"

#include "game/world/map_manager.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_object.h"

void Ship::Started() { position = MapManager::GetGridPosition(Object().WorldPosition()); }

rt::SpriteRef Ship::GetSprite() const {
    auto* renderer = Object().GetComponent<rt::SpriteRenderer>();
    return renderer ? renderer->sprite : nullptr;
}

void Ship::SetPosition(const rt::Vec3& newPosition) { SetPosition(MapManager::GetGridPosition(newPosition)); }

void Ship::SetPosition(const rt::Cell& newPosition) {
    position = newPosition;
    Object().SetWorldPosition(MapManager::GetWorldPositionCenter(newPosition));
}
