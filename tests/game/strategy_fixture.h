// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/combat/strategy.h"
#include "game/managers/data_manager.h"
#include "game/rules_fixture.h"
#include "game/ui/cursor.h"

// Readable names for the steps in failure messages.
inline void PrintTo(StrategyStep::Kind kind, std::ostream* out) {
    // Indexed by the numeric value of the kind, so the names must keep the order of the
    // enumerators. A new kind needs its name at the same position, or the lookup reads the wrong
    // entry or runs past the end.
    static const char* const names[] = {"None", "Attack", "Move", "Cast", "Reroll", "GiveUp"};
    *out << names[static_cast<int>(kind)];
}

// A battle on an open 7 x 7 battlefield whose cell (0, 0) lies at (10, 20, 5), with a combat view that
// can queue steps and a turn cursor. Tests place the fighters; the monster to move is the first one.
class StrategyTest : public RulesTest {
protected:
    // Builds the scene objects and points the static combat state at them. One attack and one move
    // are left by default; tests overwrite these for other situations.
    StrategyTest() {
        auto& combat = scene.Root().AddChild("Combat");
        view = &combat.AddComponent<CombatView>();
        view->combatAction = &combat.AddChild("Action");
        view->combatAction->Attach(registry.Create("CombatActionObject"));
        CombatView::instance = view;
        auto& origo = scene.Root().AddChild("Origo");
        // An origin away from zero makes a mix-up of map cells and world positions visible.
        origo.localPosition = {10, 20, 5};
        CombatView::combatMapOrigoStatic = &origo;
        battlefield = &scene.Root().AddChild("Field").AddComponent<CombatMap>();
        encounter = &scene.Root().AddChild("Fight").AddComponent<CombatEncounter>();
        encounter->combatMap = battlefield;
        CombatView::combatEncounter = encounter;
        CombatView::combatants.clear();
        CombatView::actionQueue.clear();
        DataManager::cursor = &scene.Root().AddChild("Cursor").AddComponent<Cursor>();
        CombatView::attacks = CombatView::moves = 1;
    }
    // The combat state is static and outlives the fixture, so every pointer into this scene is
    // dropped before the next test can see it.
    ~StrategyTest() override {
        CombatView::instance = nullptr;
        CombatView::combatMapOrigoStatic = nullptr;
        CombatView::combatEncounter = nullptr;
        CombatView::combatants.clear();
        CombatView::actionQueue.clear();
        CombatView::attacks = CombatView::moves = 0;
        DataManager::cursor = nullptr;
    }

    // Adds a fighter at the end of the list, so the order of calls is the order in which fighters
    // are searched and drawn. At(3, 5, true) makes \"Hero 35\" at (13, 25, 5); hp 0 makes a dead
    // one.
    Creature& At(int x, int y, bool player = false, int hp = 5) {
        auto& c =
            Add<Creature>(scene.Root().AddChild("C" + std::to_string(x) + std::to_string(y)), "Creature");
        c.creatureName = (player ? "Hero " : "Monster ") + std::to_string(x) + std::to_string(y);
        c.setPlayer(player);
        c.hpActual = c.hpFull = hp;
        c.position(Cell(x, y));
        CombatView::combatants.push_back(&c);
        return c;
    }
    static rt::Vec3 Cell(int x, int y) { return {10.0f + x, 20.0f + y, 5}; }
    // The same cell with z = 0, as aims at a computed spot have it, where Cell keeps the height of
    // the origin.
    static rt::Vec3 Flat(int x, int y) { return {10.0f + x, 20.0f + y, 0}; }
    static GridPos Where(const Combatant& c) { return CombatView::GetMapPosition(&c); }

    Spell& MonsterSpell(Creature& caster, const std::string& name, SpellType type, SpellTarget target,
                        int weight) {
        Spell& spell = MakeSpell(name, type, 1, 2);
        spell.target = target;
        // Spells and weights are matched by index, so both lists grow together.
        caster.spells.push_back(&spell);
        caster.spellWeights.push_back(weight);
        return spell;
    }

    // These three point to components of the scene and are not owned here.
    CombatView* view = nullptr;
    CombatMap* battlefield = nullptr;
    CombatEncounter* encounter = nullptr;
};
