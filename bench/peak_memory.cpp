// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <sstream>
#include <string>

#include "app/fight_simulation.h"
#include "game/views/exploration_view.h"
#include "game/world/region.h"
#include "game_options.h"
#include "largest_map.h"

// A program of its own, so that the peak it reports is this game's alone.
namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux counts kilobytes
}

// A whole game's worth of memory: everything loaded (and every tune rendered), a thousand steps on
// the largest map with frames drawn, then fights of every region; the peak resident size of the
// process. Runs once: the peak is the process's, not the iteration's.
void BM_FullGamePeakMemory(benchmark::State& state) {
    for (auto _ : state) {
        GameOnLargestMap game;
        GameApp& app = game.app;
        if (!game.error.empty()) {
            state.SkipWithError(game.error.c_str());
            return;
        }
        for (int step = 0; step < 1000; ++step) {
            ExplorationView::instance->OnButton(step % 2 ? kLeft : kRight);
            app.Frame(game.platform);
        }
        std::ostringstream ignored;
        int fights = 0;
        for (Region* region : MapManager::regions) {
            FightTally tally;
            if (region && SimulateFights(app, {2, region->Object().Name(), 3}, ignored, &tally).empty())
                fights += tally.won + tally.lost + tally.calledOff;
        }
        state.counters["fights"] = fights;
    }
    state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_FullGamePeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
