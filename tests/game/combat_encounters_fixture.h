// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/encounters_fixture.h"
#include "game/managers/text_container.h"
#include "game/views/exploration_view.h"
#include "game/views/victory_view.h"

// The encounters that lead into a fight, with a real combat screen and victory screen: the party
// (the hero alone) moves first, and a test decides the battle by felling one side during the hero's
// turn, which the hero then ends, so that the fight closes through the victory screen as in play.
class CombatEncountersTest : public EncountersFixture {
protected:
    void SetUp() override {
        EncountersFixture::SetUp();
        auto& combat = scene.Root().AddChild("Combat");
        combatView = &Made<CombatView>(combat, "CombatView");
        combatView->combatMapOrigo = &combat.AddChild("Origo");
        combatView->combatAction = &combat.AddChild("Action");
        combatView->combatAction->Attach(registry.Create("CombatActionObject"));
        combatView->combatAction->SetActive(false);
        victory = &Activated<VictoryView>(scene.Root().AddChild("Victory"), "VictoryView");
        Activated<CombatMap>(combat.AddChild("Grass"), "CombatMap").defaultMap = true;
        scene.Activate(combat);
        MapManager::defaultCombatMap = combat.Find("Grass")->GetComponent<CombatMap>();
        creatures = &scene.Root().AddChild("Creatures");
        goblin = &Monster("Goblin");
        wolf = &Monster("Wolf");
    }
    void TearDown() override {
        CombatView::actionQueue.clear();
        CombatView::instance = nullptr;
        CombatView::combatEncounter = nullptr;
        CombatView::lastView = nullptr;
        CombatView::combatants.clear();
        CombatView::itemsInstantiated.clear();
        CombatView::attacks = CombatView::moves = 0;
        VictoryView::instance = nullptr;
        ExplorationView::autosave = false;
        MapManager::defaultCombatMap = nullptr;
        EncountersFixture::TearDown();
    }

    Creature& Monster(const std::string& name) {
        auto& creature = Activated<Creature>(creatures->AddChild(name), "Creature");
        creature.creatureName = name;
        creature.hpMin = creature.hpMax = creature.hpFull = creature.hpActual = 6;
        creature.sprite = Picture(name);
        return creature;
    }
    // An encounter of type T standing on the map with its fight beside it, started as scene data is.
    template <class T>
    T& Fixed(const std::string& type, std::vector<EnemyFixed> enemies) {
        auto& object = encounters->AddChild(type);
        auto& fight = Made<CombatEncounter>(object, "CombatEncounter");
        fight.enemiesFixed = std::move(enemies);
        T& encounter = Made<T>(object, type);
        encounter.combatEncounter = &fight;
        encounter.vignetteEnemySprites = {Picture("goblin figure"), Picture("wolf figure")};
        scene.Activate(object);
        encounter.Reset();
        return encounter;
    }
    std::vector<EnemyFixed> TwoMonsters() const {
        return {EnemyFixed({2, 5}, goblin, 0), EnemyFixed({4, 5}, wolf, 0)};
    }

    // On the hero's turn the monsters (or the hero) fall and the hero passes: the end of the turn
    // finds one side gone and shows the victory screen, whose OK leads back to the encounter.
    void EndBattle(bool won) {
        ASSERT_TRUE(Current(*combatView));
        ASSERT_EQ(CombatView::selectedCombatant(), hero);
        ASSERT_EQ(combatView->combatState, CombatState::Turn);
        if (won) {
            for (Combatant* monster : Monsters()) monster->hpActual = 0;
        } else {
            hero->hpActual = 0;
        }
        Press(6);
        ASSERT_TRUE(Current(*victory));
        EXPECT_EQ(victory->lastView, CombatView::lastView);
        EXPECT_EQ(MainText(),
                  won ? TextContainer::CombatResolutionWon + "\n" : TextContainer::CombatResolutionLost);
        EXPECT_TRUE(CombatView::combatants.empty());
        Press(4);
        // The exploration view revives a fallen party; its stand-in here does not.
        hero->hpActual = hero->hpFull;
    }
    std::vector<std::string> Figures() const {
        return {FigureShows(0), FigureShows(1), FigureShows(2), FigureShows(3)};
    }
    std::vector<Combatant*> Monsters() const {
        std::vector<Combatant*> found;
        for (Combatant* c : CombatView::combatants)
            if (!c->isPlayer()) found.push_back(c);
        return found;
    }

    CombatView* combatView = nullptr;
    VictoryView* victory = nullptr;
    rt::SceneObject* creatures = nullptr;
    Creature* goblin = nullptr;
    Creature* wolf = nullptr;
};
