// SPDX-License-Identifier: MIT
// The battle screen itself, played by the real combat view: three roster adventurers lent to the party
// against two goblins and a wolf on the default battlefield, on the first member's turn and then
// aiming an attack at the goblin beside them. What a page lends (the party's line-up) is given back,
// and the monsters' copies go with the fight.
#include <string>
#include <vector>

#include "app/gallery_pages.h"
#include "game/combat/combat_action.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature_manager.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/world/party.h"
#include "runtime/scene/scene.h"
#include "runtime/scene/scene_object.h"

namespace {

// The fight of the pages: made once, kept in the scene, its set-up renewed for each page.
class Fight {
public:
    bool Begin(rt::Scene& scene) {
        Party* party = Party::instance;
        CombatView* view = CombatView::instance;
        Creature* goblin = CreatureManager::GetCreature("Goblin");
        Creature* wolf = CreatureManager::GetCreature("Wolf");
        if (!party || !view || !goblin || !wolf) return false;
        std::vector<Character*> lent;
        for (const char* name : {"Oskar", "Tamsin", "Corvin"})
            if (Character* c = CharacterManager::GetCharacter(name)) lent.push_back(c);
        if (lent.empty()) return false;
        if (!encounter_) {
            rt::SceneObject& object = scene.Root().AddChild("GalleryFight");
            encounter_ = &object.AddComponent<CombatEncounter>();
            scene.Activate(object);
        }
        // The first member starts at (2, 1) of the battlefield, the goblin right in front of them.
        encounter_->enemiesFixed = {EnemyFixed({2, 2}, goblin, 0), EnemyFixed({5, 5}, goblin, 0),
                                    EnemyFixed({3, 5}, wolf, 0)};
        savedCharacters_ = party->characters;
        savedPositions_ = party->characterPositions;
        savedTurns_ = party->characterTurnOrder;
        party->characters = lent;
        party->characterPositions = {0, 1, 2};
        party->characterTurnOrder = {0, 1, 2};
        view->SetupCombat(encounter_);
        GameManager::PushView(view);
        return true;
    }
    // Closes the fight the way its end does, without the victory screen.
    void End() {
        Party* party = Party::instance;
        if (!party || GameManager::GetView() != CombatView::instance) return;
        GameManager::PopView();
        CombatView::actionQueue.clear();
        for (Combatant* combatant : CombatView::combatants) combatant->EndCombat();  // the copies go
        CombatView::combatants.clear();
        CharacterManager::CleanChractersFromCombat();
        CombatView::combatEncounter = nullptr;
        party->characters = savedCharacters_;
        party->characterPositions = savedPositions_;
        party->characterTurnOrder = savedTurns_;
    }

private:
    CombatEncounter* encounter_ = nullptr;
    std::vector<Character*> savedCharacters_;
    std::vector<int> savedPositions_, savedTurns_;
};

Fight fight;

GalleryPage BattlePage(const char* name, std::vector<int> keys) {
    return {name,
            [keys](GalleryContext& c) {
                BeginScreen(c);
                if (!fight.Begin(c.windows.GetScene())) return;
                for (int key : keys) GameManager::OnButton(key);
            },
            [](GalleryContext&) { fight.End(); }};
}
}  // namespace

std::vector<GalleryPage> BattlePages() {
    return {
        BattlePage("battle_turn", {}),
        BattlePage("battle_target", {0}),  // Attack: the cursor on the goblin in front
    };
}
