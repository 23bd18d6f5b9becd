// SPDX-License-Identifier: MIT
#include "game/combat/combat_components.h"

#include "game/combat/combat_action.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature_explosive.h"
#include "game/combat/creature_stages.h"
#include "game/views/combat_casting_view.h"
#include "game/views/combat_inventory_view.h"
#include "game/views/victory_view.h"
#include "runtime/scene/component_registry.h"

// Ties the names used in scene data to the component classes they stand for, all in one call. The
// strings are the contract with that data, so a class can be renamed freely as long as its string
// stays. The call has to come before a scene that uses these names is loaded.
void RegisterCombatComponents(rt::ComponentRegistry& registry) {
    registry.Register<CombatView>("CombatView");
    registry.Register<CombatMap>("CombatMap");
    registry.Register<CombatEncounter>("CombatEncounter");
    registry.Register<CombatActionObject>("CombatActionObject");
    registry.Register<CombatCastingView>("CombatCastingView");
    registry.Register<CombatInventoryView>("CombatInventoryView");
    registry.Register<VictoryView>("VictoryView");
    registry.Register<CreatureExplosive>("CreatureExplosive");
    registry.Register<CreatureStages>("CreatureStages");
}
