// SPDX-License-Identifier: MIT
#include <cmath>

#include "game/managers/data_manager.h"
#include "game/rules/character.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/ship.h"
#include "runtime/scene/scene_object.h"

rt::Cell Party::GetGridPosition() const { return MapManager::GetGridPosition(Object().WorldPosition()); }

rt::Cell Party::TargetCell(rt::Vec2 direction) const {
    return GetGridPosition() + rt::Cell{static_cast<int>(std::lround(direction.x)),
                                        static_cast<int>(std::lround(direction.y)), 0};
}

bool Party::CanMove(rt::Vec2 direction) const {
    const rt::Cell target = TargetCell(direction);
    if (MapManager::IsLand(target)) return true;
    if (ship && ship->chartered() && MapManager::IsWater(target)) return true;
    return MapManager::GetShip(target) != nullptr;
}

void Party::Step(rt::Vec2 direction) {
    gridLastPosition = GetGridPosition();
    rt::Vec3 position = Object().WorldPosition();
    position.x += direction.x;
    position.y += direction.y;
    Object().SetWorldPosition(position);
}

void Party::Move(rt::Vec2 direction) {
    lastMove = direction;
    const bool wasAboard = ship != nullptr;
    const rt::Cell target = TargetCell(direction);
    if (!ship) {
        if (MapManager::IsLand(target)) {
            Step(direction);
        } else if ((ship = MapManager::GetShip(target))) {
            Step(direction);
            ship->SetPosition(GetGridPosition());
            ResetSprite();
        }
    } else if (MapManager::IsWater(target)) {
        Ship* other = MapManager::GetShip(target);
        if (other || ship->chartered()) Step(direction);
        if (other) ship = other;
        ship->SetPosition(GetGridPosition());
    } else if (MapManager::IsLand(target)) {
        ship = nullptr;
        Step(direction);
        ResetSprite();
    }
    ShowLeftShip();
    // Only a change asks for a tune: asked again during a cross-fade, the same tune would start over.
    if ((ship != nullptr) != wasAboard) MapManager::StartMusic();
    CountStep();
    MapManager::UpdateMap(true);
    MapManager::DrawMap();
    MapManager::DoRandomEncounter();
}

// Every step counts, even one into a wall: a day passes every so many steps and rests the living.
void Party::CountStep() {
    if (++steps < DataManager::stepsPerDay) return;
    steps -= DataManager::stepsPerDay;
    for (Character* c : Members()) {
        if (c->hpActual != 0 && c->hpActual < c->hpFull) c->hpActual += 1;
        c->DoRestore(1, false);
    }
    AddDay(1);
}

void Party::MoveBack() {
    Object().SetWorldPosition(MapManager::GetWorldPositionCenter(gridLastPosition));
    if (ship) {
        ship->SetPosition(gridLastPosition);
    } else if (Ship* waiting = MapManager::GetShip(gridLastPosition)) {
        ship = waiting;
        ShowLeftShip();
        ship->Object().SetActive(false);
        hiddenShip = ship;
        ResetSprite();
    }
}

// Hidden while the party is aboard, a ship boarded by moving back must show again once the party is
// off it: hidden, it would be left off the overview and never met, nor chartered, again.
void Party::ShowLeftShip() {
    if (!hiddenShip || hiddenShip == ship) return;
    hiddenShip->Object().SetActive(true);
    hiddenShip = nullptr;
}

void Party::Board() {
    ship = MapManager::GetShip(GetGridPosition());
    ShowLeftShip();
    ResetSprite();
}

void Party::ResetSprite() {
    if (!spriteRenderer) return;
    if (ship) {
        spriteRenderer->sprite = ship->GetSprite();
        lastShip = ship;
    } else {
        spriteRenderer->sprite = !characters.empty() && characters[0] ? characters[0]->sprite : nullptr;
    }
}

void Party::Portal(const rt::Vec3& target) {
    Object().SetWorldPosition(target);
    MapManager::UpdateMap(true);
}

void Party::Portal(const rt::Vec3& target, const rt::Vec3& newRespawnPosition,
                   const rt::Vec3& newShipRespawnPosition) {
    Portal(target);
    SetRespawnPosition(newRespawnPosition, newShipRespawnPosition);
}

void Party::SetRespawnPosition(const rt::Vec3& newRespawnPosition, const rt::Vec3& newShipRespawnPosition) {
    respawnPosition = newRespawnPosition;
    shipRespawnPosition = newShipRespawnPosition;
}

void Party::Respawn(bool revive) {
    Object().SetWorldPosition(respawnPosition);
    if (lastShip) lastShip->SetPosition(shipRespawnPosition);
    // The party may wake on another map than it fell on: the darkness is that map's.
    MapManager::SetMap(MapManager::MapUnderParty());
    MapManager::UpdateMap(true);
    ResetSprite();
    if (revive) {
        gold = 0;
        Heal();
        Restore();
    }
    AddDay(1);
}

void Party::AddDay(int days) {
    day += days;
    OnDayPasses.Invoke();
}

void Party::Reset() {
    gold = DataManager::STARTINGGOLD;
    for (size_t slot = 1; slot < characters.size(); ++slot) characters[slot] = nullptr;
    characterPositions = {1, 3, 5};
    characterTurnOrder = {0, 1, 2};
    ship = nullptr;
    ShowLeftShip();
    lastShip = nullptr;
    // The day count carries on: a new game does not turn back the calendar.
    if (startingRespawnPosition) respawnPosition = startingRespawnPosition->WorldPosition();
    if (startingShipRespawnPosition) shipRespawnPosition = startingShipRespawnPosition->WorldPosition();
    steps = 0;
}

// An object can be both an encounter and an area; the encounter hears first.
void Party::OnTriggerEnter(rt::SceneObject& other) {
    if (auto* encounter = other.GetComponent<IEncounter>()) onEncounterEnter.Invoke(encounter);
    if (auto* area = other.GetComponent<IArea>()) onAreaEnter.Invoke(area);
}

void Party::OnTriggerExit(rt::SceneObject& other) {
    if (auto* encounter = other.GetComponent<IEncounter>()) onEncounterExit.Invoke(encounter);
    if (auto* area = other.GetComponent<IArea>()) onAreaExit.Invoke(area);
}
