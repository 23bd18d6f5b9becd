// SPDX-License-Identifier: MIT
#include "game/encounters/quest/wild/wild_quest_components.h"

#include "game/encounters/quest/wild/encounter_leszek.h"
#include "game/encounters/quest/wild/encounter_milos.h"
#include "game/encounters/quest/wild/encounter_mushrooms.h"
#include "game/encounters/quest/wild/encounter_rabbit.h"
#include "game/encounters/quest/wild/encounter_zivan.h"
#include "runtime/scene/component_registry.h"

// Ties each encounter type of the wild quests to the string by which scene data asks for it.
// Renaming a class is harmless, but changing a string breaks the link to scenes that still use the
// old one.
void RegisterWildQuestComponents(rt::ComponentRegistry& registry) {
    registry.Register<EncounterMilos>("EncounterMilos");
    registry.Register<EncounterLeszek>("EncounterLeszek");
    registry.Register<EncounterZivan>("EncounterZivan");
    registry.Register<EncounterMushrooms>("EncounterMushrooms");
    registry.Register<EncounterRabbit>("EncounterRabbit");
}
