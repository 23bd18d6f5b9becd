// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <string>

#include "game/managers/game_manager.h"
#include "game/views/exploration_view.h"
#include "game_options.h"
#include "largest_map.h"

namespace {

// One step on the largest map the way the keypad makes it: the move with the overview and shadows it
// redraws, the regions and the random-encounter roll, then the trigger contacts of the frame.
void BM_OverworldStep(benchmark::State& state) {
    GameOnLargestMap game;
    GameApp& app = game.app;
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    ExplorationView& view = *ExplorationView::instance;
    bool right = true;
    for (auto _ : state) {
        view.OnButton(right ? kRight : kLeft);
        app.GetScene().Triggers().Step();
        right = !right;
    }
    const rt::Cell last = right ? game.start : rt::Cell{game.start.x + 1, game.start.y, 0};
    if (Party::instance->GetGridPosition() != last)
        state.SkipWithError("the party did not pace where it was put");
    if (GameManager::GetView() != &view) state.SkipWithError("a step opened another view");
    state.counters["cells"] = MapManager::currentMap->x * MapManager::currentMap->y;
}
BENCHMARK(BM_OverworldStep)->Unit(benchmark::kMicrosecond);

}  // namespace
