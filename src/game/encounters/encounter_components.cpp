// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_components.h"

#include "game/encounters/encounter_fixed_combat.h"
#include "game/encounters/encounter_fixed_combat_extended.h"
#include "game/encounters/encounter_golden_gate.h"
#include "game/encounters/encounter_mini_manager.h"
#include "game/encounters/encounter_mirror_mirror.h"
#include "game/encounters/encounter_npc_bark.h"
#include "game/encounters/encounter_npc_simple.h"
#include "game/encounters/encounter_ok.h"
#include "game/encounters/encounter_portal.h"
#include "game/encounters/encounter_random_combat.h"
#include "game/encounters/encounter_shop.h"
#include "game/encounters/encounter_shrine.h"
#include "game/encounters/encounter_story_step.h"
#include "game/encounters/encounter_treasure.h"
#include "game/encounters/end/end_components.h"
#include "game/encounters/quest/far/far_quest_components.h"
#include "runtime/scene/component_registry.h"

// Enters the encounter classes in the component registry, each under a string equal to its class
// name, then lets the far quest and end sequence groups add theirs. Scene data names a component
// by this string, so when a class is renamed the string has to stay, or scenes already written
// would no longer match it. A new general encounter needs its include and a line here; one that
// belongs to a group goes into the function of that group.
void RegisterEncounterComponents(rt::ComponentRegistry& registry) {
    registry.Register<EncounterMiniManager>("EncounterMiniManager");
    registry.Register<EncounterOK>("EncounterOK");
    registry.Register<EncounterTreasure>("EncounterTreasure");
    registry.Register<EncounterNPCBark>("EncounterNPCBark");
    registry.Register<EncounterNPCSimple>("EncounterNPCSimple");
    registry.Register<EncounterStoryStep>("EncounterStoryStep");
    registry.Register<EncounterMirrorMirror>("EncounterMirrorMirror");
    registry.Register<EncounterGoldenGate>("EncounterGoldenGate");
    registry.Register<EncounterPortal>("EncounterPortal");
    registry.Register<EncounterShop>("EncounterShop");
    registry.Register<EncounterShrine>("EncounterShrine");
    registry.Register<EncounterFixedCombat>("EncounterFixedCombat");
    registry.Register<EncounterFixedCombatExtended>("EncounterFixedCombatExtended");
    registry.Register<EncounterRandomCombat>("EncounterRandomCombat");
    // The two groups register through functions of their own, so the headers of their single
    // classes need not be included here.
    RegisterFarQuestComponents(registry);
    RegisterEndSequenceComponents(registry);
}
