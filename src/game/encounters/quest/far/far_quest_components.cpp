// SPDX-License-Identifier: MIT
#include "game/encounters/quest/far/far_quest_components.h"

#include "game/encounters/quest/far/encounter_love_shack.h"
#include "game/encounters/quest/far/encounter_martklif_cave_entrance.h"
#include "game/encounters/quest/far/encounter_mladen.h"
#include "game/encounters/quest/far/encounter_myrene.h"
#include "game/encounters/quest/far/encounter_niklos.h"
#include "game/encounters/quest/far/encounter_rorric.h"
#include "game/encounters/quest/far/encounter_telescope.h"
#include "game/encounters/quest/far/encounter_veselin.h"
#include "game/encounters/quest/far/encounter_well.h"
#include "runtime/scene/component_registry.h"

// Registers nine quest encounter classes with the component registry, each under a string key
// equal to its class name. Scene data uses that string to name the component, so it has to stay
// the same even if the C++ class is renamed. A new quest class needs its header included above as
// well as a line here, because Register takes the class itself as its template argument.
void RegisterFarQuestComponents(rt::ComponentRegistry& registry) {
    registry.Register<EncounterMyrene>("EncounterMyrene");
    registry.Register<EncounterWell>("EncounterWell");
    registry.Register<EncounterVeselin>("EncounterVeselin");
    registry.Register<EncounterLoveShack>("EncounterLoveShack");
    registry.Register<EncounterMladen>("EncounterMladen");
    registry.Register<EncounterRorric>("EncounterRorric");
    registry.Register<EncounterTelescope>("EncounterTelescope");
    registry.Register<EncounterMartklifCaveEntrance>("EncounterMartklifCaveEntrance");
    registry.Register<EncounterNiklos>("EncounterNiklos");
}
