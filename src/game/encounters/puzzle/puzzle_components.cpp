// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/puzzle_components.h"

#include "game/encounters/puzzle/encounter_black_and_white.h"
#include "game/encounters/puzzle/encounter_damage.h"
#include "game/encounters/puzzle/encounter_gvozden_corridor.h"
#include "game/encounters/puzzle/encounter_pressure_plate.h"
#include "game/encounters/puzzle/encounter_remove_if_stepped.h"
#include "game/encounters/puzzle/encounter_sokoban.h"
#include "game/encounters/puzzle/encounter_switch.h"
#include "game/encounters/puzzle/encounter_teleport.h"
#include "game/encounters/puzzle/encounter_tile_switch.h"
#include "game/encounters/puzzle/encounter_tripwire.h"
#include "runtime/scene/component_registry.h"

// Ties each puzzle encounter class to the string under which scene data asks for it. The calls do
// not depend on each other, and the registry passed in holds the result.
void RegisterPuzzleComponents(rt::ComponentRegistry& registry) {
    // The name is a literal of its own, not taken from the type, so a class can be renamed in code
    // while its string stays as existing scenes spell it. A class added to this group needs its
    // own call here.
    registry.Register<EncounterSwitch>("EncounterSwitch");
    registry.Register<EncounterTileSwitch>("EncounterTileSwitch");
    registry.Register<EncounterPressurePlate>("EncounterPressurePlate");
    registry.Register<EncounterTripwire>("EncounterTripwire");
    registry.Register<EncounterSokoban>("EncounterSokoban");
    registry.Register<EncounterBlackAndWhite>("EncounterBlackAndWhite");
    registry.Register<EncounterRemoveIfStepped>("EncounterRemoveIfStepped");
    registry.Register<EncounterDamage>("EncounterDamage");
    registry.Register<EncounterTeleport>("EncounterTeleport");
    registry.Register<EncounterGvozdenCorridor>("EncounterGvozdenCorridor");
}
