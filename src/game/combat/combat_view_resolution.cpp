// SPDX-License-Identifier: MIT
// The end of a battle: when one side is gone the fight is closed and the victory screen takes over.
#include <vector>

#include "game/combat/combat_action.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/encounters/item_copies.h"
#include "game/managers/game_manager.h"
#include "game/persistence/save_manager.h"
#include "game/rules/character.h"
#include "game/views/exploration_view.h"
#include "game/views/victory_view.h"
#include "game/world/party.h"
#include "runtime/core/log.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace {
// Creatures fighting for the party do not keep it in the fight.
int LivingMembers() {
    if (!Party::instance) return 0;
    int living = 0;
    for (const Character* member : Party::instance->Members())
        if (!member->isDead()) ++living;
    return living;
}

bool AnyEnemyAlive() {
    for (Combatant* combatant : CombatView::combatants)
        if (combatant && !combatant->isPlayer() && !combatant->isDead()) return true;
    return false;
}

// Whoever fell, on either side, summoned or in a second stage; the file is written only for news.
void EnterBestiary() {
    bool added = false;
    for (Combatant* combatant : CombatView::combatants) {
        const auto* creature = dynamic_cast<const Creature*>(combatant);
        if (creature && creature->isDead() && SaveManager::AddToBestiary(creature)) added = true;
    }
    if (added) SaveManager::SaveBestiary();
}

// Nothing queued may play once the battle is decided, not even the rest of an area attack.
void DiscardQueue() {
    std::vector<CombatActionObject*> discarded;
    discarded.swap(CombatView::actionQueue);
    for (CombatActionObject* carrier : discarded)
        if (carrier) carrier->GetScene().Destroy(carrier->Object());
}

// Every monster counts, fallen or not, a second stage beside its first; the living members share it.
int ExperienceEach(int living) {
    int sum = 0;
    for (Combatant* combatant : CombatView::combatants) {
        auto* creature = dynamic_cast<Creature*>(combatant);
        if (creature && !creature->isPlayer()) sum += creature->experienceValue;
    }
    return living > 0 ? sum / living : sum;
}

int GoldFound(int gold) {
    const bool midas = Party::instance && Party::instance->HasAbility(Ability::midas);
    return midas ? gold * 3 / 2 : gold;
}

void EndFight() {
    for (Combatant* combatant : CombatView::combatants)
        if (combatant) combatant->EndCombat();
    CombatView::combatants.clear();
}

// A scene without the victory screen still leaves the fight, back to where it came from.
void ShowResult(CombatEncounter& encounter, int gold, int experience) {
    if (!GameManager::GetView()) return;
    VictoryView* victory = VictoryView::instance;
    if (!victory) {
        rt::Log::Error("The scene has no victory screen; the fight ends without one");
        GameManager::PopView();
        return;
    }
    victory->Setup(encounter.won, gold, &CombatView::itemsInstantiated, CombatView::lastView, experience);
    GameManager::PushView(victory);
}
}  // namespace

void CombatView::CombatResolution() {
    CombatEncounter* encounter = combatEncounter;
    if (!encounter || encounter->won || encounter->lost) return;
    const int living = LivingMembers();
    encounter->lost = living == 0;
    encounter->won = !AnyEnemyAlive();
    if (!encounter->won && !encounter->lost) return;
    EnterBestiary();
    DiscardQueue();
    const int experience = ExperienceEach(living);
    if (instance) item_copies::Renew(instance->Object(), encounter->items, itemsInstantiated);
    const int gold = GoldFound(encounter->gold);
    EndFight();
    ExplorationView::Autosave();
    ShowResult(*encounter, gold, experience);
}
