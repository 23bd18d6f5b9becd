// SPDX-License-Identifier: MIT
#include "game/combat/combat_view.h"

#include "game/combat/combat_encounter.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/rules/combatant.h"
#include "game/ui/cursor.h"
#include "game/ui/text_with_shadow.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/scene_object.h"

// Registers the view's fields by name, resets the battle's class-wide state for a new scene and
// answers the small questions the turn cycle, keypad and display share. Combatants are held in
// turn order: NextCombatant moves the index on and selectedCombatant turns it into a pointer.
// SetSpell keeps a menu's choice for the targeting and casting steps that follow.
void CombatView::Describe(rt::FieldSet<CombatView>& fields) {
    fields.Add("combatMapRenderer", &CombatView::combatMapRenderer)
        .Add("combatMapOrigo", &CombatView::combatMapOrigo)
        .Add("combatText", &CombatView::combatText)
        .Add("iconSpellEffect", &CombatView::iconSpellEffect)
        .Add("topBanner", &CombatView::topBanner)
        .Add("topBannerMoves", &CombatView::topBannerMoves)
        .Add("topBannerAttacks", &CombatView::topBannerAttacks)
        .Add("projectileObject", &CombatView::projectileObject)
        .Add("music", &CombatView::music)
        .Add("combatAction", &CombatView::combatAction);
}

// A new scene forgets the last one's battle.
void CombatView::Created() {
    instance = this;
    combatMapOrigoStatic = combatMapOrigo;
    combatEncounter = nullptr;
    fightMusic = nullptr;
    // These lists hold raw pointers, so clearing them drops the references and deletes no
    // combatant, carrier or item.
    combatants.clear();
    selectedCombatantID = 0;
    actionQueue.clear();
    itemsInstantiated.clear();
    lastView = nullptr;
    attacks = moves = 0;
    halfAttack = false;
    selectedSpell = nullptr;
    selectedItem = nullptr;
}

// After the data manager has published its own icons.
void CombatView::Started() {
    if (iconSpellEffect) DataManager::spellEffectIcon = iconSpellEffect;
}

float CombatView::WAIT_POISON() { return GameManager::fastCombat ? 0.3f : 1.0f; }
float CombatView::WAIT_ENEMYSTARTTURN() { return GameManager::fastCombat ? 0.2f : 0.5f; }
float CombatView::WAIT_ENEMYENDTURN() { return GameManager::fastCombat ? 0.2f : 0.5f; }
float CombatView::WAIT_PARALYZED() { return GameManager::fastCombat ? 0.3f : 1.0f; }

Combatant* CombatView::targetCombatant() {
    // The cursor's position counts even while it is hidden; a caller that cares must test its
    // visibility itself.
    if (!DataManager::targetingCursor) return nullptr;
    return GetCombatant(GetMapPosition(DataManager::targetingCursor->position()));
}

IView* CombatView::EndView() { return lastView; }

void CombatView::NextCombatant() {
    ++selectedCombatantID;
    // The turn order is a ring: with four combatants, index 3 becomes 4 and wraps to 0. An empty
    // list also ends at 0.
    if (selectedCombatantID >= static_cast<int>(combatants.size())) selectedCombatantID = 0;
}

void CombatView::SetSpell(Spell* spell, Item* item) {
    // Both are replaced together, so passing null for both clears the previous choice.
    selectedSpell = spell;
    selectedItem = item;
}

Combatant* CombatView::selectedCombatant() {
    // Covers the empty list too: index 0 against size 0 gives none.
    if (selectedCombatantID < 0 || selectedCombatantID >= static_cast<int>(combatants.size())) return nullptr;
    return combatants[selectedCombatantID];
}

// A fight can bring its own picture; otherwise the place the party stands on shows.
rt::SpriteRef CombatView::vignetteSprite() const {
    if (combatEncounter && combatEncounter->combatVignete) return combatEncounter->combatVignete;
    if (!MapManager::instance || !Party::instance) return nullptr;
    return MapManager::instance->GetVignette(Party::instance->GetGridPosition());
}
