// SPDX-License-Identifier: MIT
#include "game/combat/combat_view.h"

#include "game/combat/combat_encounter.h"
#include "game/rules/combatant.h"
#include "game/ui/text_with_shadow.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_object.h"

void CombatView::Describe(rt::FieldSet<CombatView>& fields) {
    fields.Add("combatMapRenderer", &CombatView::combatMapRenderer)
        .Add("combatMapOrigo", &CombatView::combatMapOrigo)
        .Add("combatText", &CombatView::combatText)
        .Add("projectileObject", &CombatView::projectileObject)
        .Add("combatAction", &CombatView::combatAction);
}

// A new scene forgets the last one's battle.
void CombatView::Created() {
    instance = this;
    combatMapOrigoStatic = combatMapOrigo;
    combatEncounter = nullptr;
    combatants.clear();
    selectedCombatantID = 0;
    actionQueue.clear();
}

Combatant* CombatView::selectedCombatant() {
    if (selectedCombatantID < 0 || selectedCombatantID >= static_cast<int>(combatants.size())) return nullptr;
    return combatants[selectedCombatantID];
}

// A fight can bring its own picture; otherwise the place the party stands on shows.
rt::SpriteRef CombatView::vignetteSprite() const {
    if (combatEncounter && combatEncounter->combatVignete) return combatEncounter->combatVignete;
    if (!MapManager::instance || !Party::instance) return nullptr;
    return MapManager::instance->GetVignette(Party::instance->GetGridPosition());
}
