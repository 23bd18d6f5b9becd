// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "game/combat/combat_action_projectile.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature_manager.h"
#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/world/quick_start.h"
#include "game_options.h"
#include "platform/headless/headless_platform.h"
#include "runtime/scene/scene_object.h"

namespace {

// Nine monsters against the party of three, on the default battlefield.
CombatEncounter& CrowdedFight() {
    CombatView& view = *CombatView::instance;
    auto& encounter = view.Object().AddChild("Bench fight").AddComponent<CombatEncounter>();
    Creature* monster = CreatureManager::creatures.front();
    // Cells fill left to right and then upwards: i = 0 to 6 takes x 0 to 6 on row 4, and i = 7 and
    // 8 wrap to (0, 5) and (1, 5). All nine entries point at the same creature.
    for (int i = 0; i < 9; ++i) encounter.enemiesFixed.emplace_back(GridPos{i % 7, 4 + i / 7}, monster, 0);
    return encounter;
}

// One frame of a battle of twelve while a projectile flies and an area picture shows: update plus
// software render of the whole console.
void BM_BattleFrame(benchmark::State& state) {
    GameApp app(BenchOptions());
    // The order matters: the quick start needs loaded content, and the last two tests guard the
    // pointer and the front() that CrowdedFight uses unchecked.
    if (!app.Load().empty() || QuickStart() || !CombatView::instance || CreatureManager::creatures.empty()) {
        state.SkipWithError("content did not load");
        return;
    }
    WaitForTunes(app);
    HeadlessPlatform platform(576, 1024);
    // An untimed frame before the fight is set up, which keeps first-frame work out of the
    // measurement.
    app.Frame(platform);
    CombatView& view = *CombatView::instance;
    view.SetupCombat(&CrowdedFight());
    GameManager::PushView(&view);
    // Read after SetupCombat, and copied, so the flight path stays the same even if the combatants
    // move later.
    const rt::Vec3 from = CombatView::combatants.front()->position();
    const rt::Vec3 to = CombatView::combatants.back()->position();
    for (auto _ : state) {
        // Refilled only once the queue has drained, so projectiles follow one another instead of
        // piling up.
        if (CombatView::actionQueue.empty())
            CombatView::AddAction(std::make_unique<CombatActionProjectile>(
                                      DataManager::defaultIconAreaEffectSprite, from, to, 10.0f),
                                  false);
        if (DataManager::iconArea) {
            DataManager::iconArea->SetWorldPosition(to);
            DataManager::iconArea->SetActive(true);
        }
        benchmark::DoNotOptimize(app.Frame(platform));
    }
    // Both counters are read after the last frame; still_fighting at 0 means another view had
    // taken over, so some of the timed frames were not of the battle.
    state.counters["combatants"] = static_cast<double>(CombatView::combatants.size());
    state.counters["still_fighting"] = GameManager::GetView() == &view ? 1 : 0;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
