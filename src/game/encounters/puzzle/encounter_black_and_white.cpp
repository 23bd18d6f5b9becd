// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/encounter_black_and_white.h"

#include "game/encounters/puzzle/encounter_switch.h"
#include "game/encounters/puzzle/puzzle_effects.h"
#include "game/world/map_manager.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_object.h"

// Runs a two-gate lever puzzle that keeps its state in the gates' active flags instead of a field.
// The setter writes gates, tiles and levers together, and the getter reads the gates back.
// FlipSwitch counts the levers and, when they all agree, goes through Open, which sets the state
// and flashes at the gate.
void EncounterBlackAndWhite::Describe(rt::FieldSet<EncounterBlackAndWhite>& fields) {
    fields.Add("magicEffect", &EncounterBlackAndWhite::magicEffect)
        .Add("whiteGate", &EncounterBlackAndWhite::whiteGate)
        .Add("blackGate", &EncounterBlackAndWhite::blackGate)
        .Add("tileGate", &EncounterBlackAndWhite::tileGate)
        .Add("tileWall", &EncounterBlackAndWhite::tileWall);
}

void EncounterBlackAndWhite::Started() {
    if (!whiteGate || !blackGate) throw rt::AuthoringError("No gates for " + Object().Name());
    // Kept from start-up, so the setter can still reach levers it has deactivated and bring them
    // back on `none`.
    switches = Object().GetComponentsInChildren<EncounterSwitch>(true);
}

EncounterState EncounterBlackAndWhite::state() const {
    // The black gate is asked first, so `inactive` wins if both gates are off.
    if (blackGate && !blackGate->ActiveSelf()) return EncounterState::inactive;
    if (whiteGate && whiteGate->ActiveSelf()) return EncounterState::none;
    return EncounterState::active;
}

void EncounterBlackAndWhite::state(EncounterState newState) {
    if (whiteGate) whiteGate->SetActive(newState != EncounterState::active);
    if (blackGate) blackGate->SetActive(newState != EncounterState::inactive);
    // An open gate's cell gets tileGate and a closed one tileWall, so the map agrees with the gate
    // object.
    SetGateTile(whiteGate, newState == EncounterState::active ? tileGate : tileWall);
    SetGateTile(blackGate, newState == EncounterState::inactive ? tileGate : tileWall);
    for (EncounterSwitch* lever : switches) lever->Object().SetActive(newState == EncounterState::none);
}

void EncounterBlackAndWhite::SetGateTile(rt::SceneObject* gate, const rt::Tile* tile) {
    if (gate && tile) MapManager::SetTile(tile, gate->WorldPosition());
}

void EncounterBlackAndWhite::FlipSwitch() {
    int on = 0, off = 0;
    // With three levers on and one off, neither count is zero and both gates stay as they are.
    for (EncounterSwitch* lever : switches) (lever->switched ? on : off) += 1;
    if (on == 0) Open(EncounterState::active, whiteGate);
    if (off == 0) Open(EncounterState::inactive, blackGate);
}

void EncounterBlackAndWhite::Open(EncounterState newState, rt::SceneObject* gate) {
    state(newState);
    if (gate) puzzle_effects::FlashAt(*this, magicEffect, gate->WorldPosition(), magicSeconds);
}
