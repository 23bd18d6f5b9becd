// SPDX-License-Identifier: MIT
// The monster AI's hot path: one step of a monster with the better path finding on a crowded
// battlefield, the walk alone and the whole step with its queued pause.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "game/combat/combat_action.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/combat/strategy_better_move.h"
#include "game/game_components.h"
#include "runtime/core/random.h"
#include "runtime/scene/component_registry.h"
#include "runtime/scene/scene.h"

namespace {

// Twelve fighters and a few rocks on the 7 x 7 battlefield; the monster to move stands at the back
// behind two of its allies, with the party spread along the bottom rows:
//   y6  . m . M . m .
//   y5  . # m m m # .
//   y4  . . . # . . .
//   y3  # . . . . . #
//   y2  . . . . # . .
//   y1  . H . H . H .
//   y0  H . . H . . H
class CrowdedBattle {
public:
    CrowdedBattle() {
        rt::RegisterRuntimeComponents(registry);
        RegisterGameComponents(registry);
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(11));
        auto& combat = scene.Root().AddChild("Combat");
        view = &combat.AddComponent<CombatView>();
        view->combatAction = &combat.AddChild("Action");
        view->combatAction->Attach(registry.Create("CombatActionObject"));
        CombatView::instance = view;
        CombatView::combatMapOrigoStatic = &scene.Root().AddChild("Origo");
        auto& battlefield = scene.Root().AddChild("Field").AddComponent<CombatMap>();
        battlefield.blockers = {{1, 5}, {5, 5}, {3, 4}, {0, 3}, {6, 3}, {4, 2}};
        auto& encounter = scene.Root().AddChild("Fight").AddComponent<CombatEncounter>();
        encounter.combatMap = &battlefield;
        CombatView::combatEncounter = &encounter;
        CombatView::combatants.clear();
        mover = &Fighter(3, 6, false);
        for (GridPos cell : {GridPos{1, 6}, {5, 6}, {2, 5}, {3, 5}, {4, 5}}) Fighter(cell.x, cell.y, false);
        for (GridPos cell : {GridPos{1, 1}, {3, 1}, {5, 1}, {0, 0}, {3, 0}, {6, 0}})
            Fighter(cell.x, cell.y, true);
        start = mover->position();
    }
    ~CrowdedBattle() {
        ClearQueue();
        CombatView::instance = nullptr;
        CombatView::combatEncounter = nullptr;
        CombatView::combatMapOrigoStatic = nullptr;
        CombatView::combatants.clear();
    }

    Creature& Fighter(int x, int y, bool player) {
        auto& c =
            static_cast<Creature&>(scene.Root()
                                       .AddChild("Fighter " + std::to_string(CombatView::combatants.size()))
                                       .Attach(registry.Create("Creature")));
        c.setPlayer(player);
        c.hpActual = c.hpFull = 10;
        c.position({static_cast<float>(x), static_cast<float>(y), 0});
        CombatView::combatants.push_back(&c);
        return c;
    }
    void ClearQueue() {
        for (CombatActionObject* carrier : CombatView::actionQueue)
            if (carrier) scene.Destroy(carrier->Object());
        CombatView::actionQueue.clear();
        scene.Tick(0);
    }

    rt::ComponentRegistry registry;
    rt::Scene scene{rt::SceneServices{nullptr, nullptr, nullptr, &registry, nullptr}};
    CombatView* view = nullptr;
    Creature* mover = nullptr;
    rt::Vec3 start;
    StrategyBetterMove strategy;
};

// The distance field and the step it leads to.
void BM_BetterMoveWalk(benchmark::State& state) {
    CrowdedBattle battle;
    for (auto _ : state) {
        battle.mover->position(battle.start);
        battle.strategy.MoveTowards(battle.mover, nullptr);
        benchmark::DoNotOptimize(battle.mover->position());
    }
}
BENCHMARK(BM_BetterMoveWalk)->Unit(benchmark::kMicrosecond);

// The whole step: the weighted choice, the walk, and the pause and next step it queues.
void BM_BetterMoveMonsterStep(benchmark::State& state) {
    CrowdedBattle battle;
    int queued = 0;
    for (auto _ : state) {
        battle.mover->position(battle.start);
        CombatView::moves = CombatView::attacks = 1;
        benchmark::DoNotOptimize(battle.strategy.DoTurn(battle.mover));
        if (++queued == 16) {
            state.PauseTiming();
            battle.ClearQueue();
            queued = 0;
            state.ResumeTiming();
        }
    }
}
BENCHMARK(BM_BetterMoveMonsterStep)->Unit(benchmark::kMicrosecond);

}  // namespace
