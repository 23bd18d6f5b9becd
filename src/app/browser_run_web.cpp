// SPDX-License-Identifier: MIT
#include <emscripten.h>

#include <algorithm>
#include <optional>

#include "app/browser_run.h"
#include "platform/web/web_platform.h"

// clang-format off
EM_JS(void, quorvik_web_ended, (int code, int frames, double frameMilliseconds, double longestMilliseconds), {
    Module.quorvik.ended(code, {frames: frames, milliseconds: frameMilliseconds, longest: longestMilliseconds});
});
// clang-format on

namespace {
struct BrowserRun {
    GameApp* app;
    WebPlatform* platform;
    std::optional<int> frameLimit;
    // Spent in the game's frames, for what a frame costs in the browser (the longest makes a tune).
    double frameMilliseconds = 0, longestMilliseconds = 0;
};

void Step(void* argument) {
    auto* run = static_cast<BrowserRun*>(argument);
    const double started = emscripten_get_now();
    const bool more =
        (!run->frameLimit || run->app->FrameNumber() < *run->frameLimit) && run->app->Frame(*run->platform);
    const double spent = emscripten_get_now() - started;
    run->frameMilliseconds += spent;
    run->longestMilliseconds = std::max(run->longestMilliseconds, spent);
    if (more) return;
    emscripten_cancel_main_loop();
    const int code = run->app->Finish();
    run->app->Preferences().Flush();
    quorvik_web_ended(code, run->app->FrameNumber(), run->frameMilliseconds, run->longestMilliseconds);
}
}  // namespace

int RunInBrowser(GameApp& app, const AppOptions& options) {
    WebPlatform::Settings settings;
    if (options.headless || options.sizeGiven) {
        settings.width = options.width;
        settings.height = options.height;
    }
    settings.fixedClock = options.headless;
    // Both live on as long as the page: the main loop below never returns to the caller's frame.
    static WebPlatform platform(settings);
    static BrowserRun run{&app, &platform, options.frames};
    if (options.headless && !run.frameLimit) run.frameLimit = app.ScriptLength() + 1;
    platform.AttachAudio(app.Audio().GetMixer());
    emscripten_set_main_loop_arg(Step, &run, 0, 1);
    return 0;
}
