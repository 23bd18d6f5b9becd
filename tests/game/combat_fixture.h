// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/combat/combat_action.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/rules_fixture.h"
#include "runtime/render/sprite_renderer.h"

// A battle built in code: a combat view with its carrier template and projectile, the shared icons, a
// 7 x 7 battlefield whose cell (x, y) lies at the scene position (x, y, 0), and fighters placed by the
// test straight onto their cells (no hit-point draws).
class CombatTest : public RulesTest {
protected:
    CombatTest() {
        // Every step clears the keypad; an earlier test's engine may have left its buttons behind.
        QuorvikEngine::buttonsStatic = {};
        auto& combat = scene.Root().AddChild("Combat");
        view = &combat.AddComponent<CombatView>();
        view->combatMapOrigo = &combat.AddChild("Origo");
        view->combatAction = &combat.AddChild("Action");
        view->combatAction->Attach(registry.Create("CombatActionObject"));
        view->combatAction->SetActive(false);
        view->projectileObject = &combat.AddChild("Projectile");
        view->projectileObject->AddComponent<rt::SpriteRenderer>();
        view->Created();
        battlefield = &combat.AddChild("Field").AddComponent<CombatMap>();
        encounter = &scene.Root().AddChild("Fight").AddComponent<CombatEncounter>();
        encounter->combatMap = battlefield;
        CombatView::combatEncounter = encounter;
        auto& icons = scene.Root().AddChild("Icons");
        for (rt::SceneObject** icon : {&DataManager::iconHit, &DataManager::iconMiss, &DataManager::iconMagic,
                                       &DataManager::iconArea, &DataManager::iconPoison}) {
            *icon = &icons.AddChild("Icon");
            (*icon)->SetActive(false);
        }
        DataManager::iconAreaRenderer = &DataManager::iconArea->AddComponent<rt::SpriteRenderer>();
        CombatView::attacks = 1;
        CombatView::moves = 1;
        // These battles have no party, which would end them after the first roll; the end of a battle
        // has tests of its own.
        encounter->won = true;
    }
    ~CombatTest() override {
        CombatView::actionQueue.clear();
        CombatView::combatants.clear();
        CombatView::instance = nullptr;
        CombatView::combatEncounter = nullptr;
        CombatView::combatMapOrigoStatic = nullptr;
        CombatView::attacks = CombatView::moves = 0;
        CombatView::halfAttack = false;
        DataManager::iconHit = DataManager::iconMiss = DataManager::iconMagic = nullptr;
        DataManager::iconArea = DataManager::iconPoison = nullptr;
        DataManager::iconAreaRenderer = nullptr;
        DataManager::explosionIconSprite = nullptr;
        GameManager::fastCombat = false;
    }

    static rt::Vec3 Cell(int x, int y) { return {static_cast<float>(x), static_cast<float>(y), 0}; }

    // A creature standing on (x, y) with the given hit points, on the monsters' side unless `player`.
    template <class T = Creature>
    T& Monster(const std::string& name, int x, int y, bool player = false, int hp = 10,
               const std::string& type = "Creature") {
        T& c = Add<T>(scene.Root().AddChild(name), type);
        c.creatureName = name;
        c.setPlayer(player);
        c.hpFull = c.hpActual = hp;
        Place(c, x, y);
        return c;
    }
    Character& Member(const std::string& name, int x, int y) {
        Character& c = MakeCharacter(name);
        Place(c, x, y);
        return c;
    }
    static void Place(Combatant& c, int x, int y) {
        c.position(Cell(x, y));
        CombatView::combatants.push_back(&c);
    }
    // A template to summon or to change into: not on the battlefield, rolling 4 hit points when copied.
    Creature& Template(const std::string& name) {
        auto& c = Add<Creature>(scene.Root().AddChild(name), "Creature");
        c.creatureName = name;
        c.hpMin = c.hpMax = 4;
        return c;
    }

    // The queued steps, head first, as the type of each.
    template <class T>
    static bool Queued(size_t k) {
        const auto& queue = CombatView::actionQueue;
        return k < queue.size() && queue[k] && dynamic_cast<T*>(queue[k]->action.get());
    }
    template <class T>
    static T& Step(size_t k) {
        return dynamic_cast<T&>(*CombatView::actionQueue.at(k)->action);
    }
    // A long pause at the head of the queue: what is added behind it waits, as it does behind any
    // running step.
    static void Hold() { CombatView::AddAction(std::make_unique<CombatActionWait>(999.0f, true), false); }
    // Plays the queue out in frames of a tenth of a second.
    void RunQueue() {
        for (int frame = 0; frame < 1000 && !CombatView::actionQueue.empty(); ++frame) scene.Tick(0.1f);
        ASSERT_TRUE(CombatView::actionQueue.empty()) << "the queue never ran out";
    }
    static bool Shown(const rt::SceneObject* icon) { return icon->ActiveSelf(); }

    CombatView* view = nullptr;
    CombatMap* battlefield = nullptr;
    CombatEncounter* encounter = nullptr;
};
