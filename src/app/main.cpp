// SPDX-License-Identifier: MIT
#include <iostream>

#include "app/data_folder.h"
#include "app/fight_simulation.h"
#include "app/gallery.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/window_preferences.h"
#include "app/world_map_export.h"
#include "game/world/quick_start.h"
#include "platform/headless/headless_platform.h"
#ifdef __EMSCRIPTEN__
#include "app/browser_run.h"
#else
#include "platform/sdl/sdl_platform.h"
#endif
#include "runtime/audio/wav_writer.h"
#include "runtime/graphics/png_io.h"

namespace {

// Turns the command line into one run of the program: it reads the options, finds the data folder,
// loads the game and hands over to the first mode asked for. Checking data, rendering audio,
// exporting maps and simulating fights each end the program with their own result. The fight
// chance and quick start are applied after these, so they affect only the gallery and the playable
// runs. Errors go to standard error, with exit code 2 for bad options or scripts and 1 for later
// failures.
int RenderAudio(GameApp& app, const AppOptions& options) {
    const bool music = !options.music.empty();
    const std::string& name = music ? options.music : options.sound;
    auto clip = app.Audio().Library().Find(name);
    if (!clip || options.wavFile.empty()) {
        std::cerr << "quorvik: " << (clip ? "--wav FILE is needed" : "no tune or sound named '" + name + "'")
                  << '\n';
        return 1;
    }
    std::string error;
    if (!rt::RenderClipToWav(clip, options.seconds, music, options.wavFile, &error)) {
        std::cerr << "quorvik: " << error << '\n';
        return 1;
    }
    return 0;
}
#ifndef __EMSCRIPTEN__
const char* const kWindowIcon = "art/console/window_icon.png";

// The window opens where it was last (or at --size), and remembers where it was left.
int RunInWindow(GameApp& app, const AppOptions& options) {
    WindowPlacement remembered = LoadWindowPlacement(app.Preferences());
    // A size given on the command line replaces the whole remembered placement, not just its width
    // and height.
    if (options.sizeGiven) remembered = WindowPlacement{0, 0, options.width, options.height, false, false};
    std::string error;
    auto platform = SdlPlatform::Create("Quorvik", options.width, options.height, remembered, &error);
    if (!platform) {
        std::cerr << "quorvik: " << error << '\n';
        return 1;
    }
    rt::LoadResult icon = rt::LoadPng(app.DataDir() + "/" + kWindowIcon);
    // A missing or broken icon only prints a message; the game still opens.
    if (icon.Ok())
        platform->SetIcon(*icon.image);
    else
        std::cerr << "quorvik: no window icon: " << icon.error << '\n';
    const int code = app.Run(*platform, options.frames);
    // Read while the platform still exists, and flushed at once so the placement is stored before
    // the program ends. This happens whatever exit code Run gave.
    StoreWindowPlacement(app.Preferences(), platform->Placement());
    app.Preferences().Flush();
    return code;
}
#endif
}  // namespace

int main(int argc, char** argv) {
    AppOptions options;
    if (auto error = ParseOptions(argc, argv, options)) {
        std::cerr << "quorvik: " << *error << "\n" << UsageText();
        return 2;
    }
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    if (options.version) {
        std::cout << VersionText();
        return 0;
    }
    // GameApp could search for itself, but it falls back to the source folder without a word.
    // Searching here collects the folders tried, so the message can name them and the program can
    // stop.
    if (options.dataDir.empty()) {
        std::vector<std::string> looked;
        if (auto found = FindDataFolder(ProgramFolder(), &looked)) {
            options.dataDir = *found;
        } else {
            std::cerr << "quorvik: the game's data is not in";
            for (const std::string& folder : looked) std::cerr << ' ' << folder;
            std::cerr << "; give --data FOLDER or set QUORVIK_DATA\n";
            return 1;
        }
    }
    GameApp app(options);
    // Added before Load, so a mistake in the script is reported without waiting for the content.
    if (auto error = app.AddScript(options.pressList, options.scriptFile)) {
        std::cerr << "quorvik: " << *error << '\n';
        return 2;
    }
    auto problems = app.Load();
    if (options.checkData) {
        // Noted before the picture problems are added, because the world check needs a scene that
        // loaded cleanly. A bad unused picture therefore does not prevent that check.
        const bool loaded = problems.empty();
        const auto pictures = app.CheckOtherPictures();
        problems.insert(problems.end(), pictures.begin(), pictures.end());
        if (loaded) {
            const auto world = app.CheckWorld();
            problems.insert(problems.end(), world.begin(), world.end());
        }
    }
    for (const auto& problem : problems) std::cerr << problem << '\n';
    // A data check ends here even when all is well; its exit code tells whether problems were
    // found.
    if (options.checkData) return problems.empty() ? 0 : 1;
    if (!problems.empty()) return 1;
    // Audio needs the loaded library, so even this mode comes after Load. If both a tune and a
    // sound are named, RenderAudio takes the tune.
    if (!options.music.empty() || !options.sound.empty()) return RenderAudio(app, options);
    if (!options.worldMapDir.empty()) {
        // An empty string means success, here and for the fight simulation below; any other text
        // is printed and gives exit code 1.
        const std::string error = ExportWorldMaps(app.GetScene(), options.worldMapDir, std::cout);
        if (!error.empty()) std::cerr << "quorvik: --world-map: " << error << '\n';
        return error.empty() ? 0 : 1;
    }
    if (options.simulateFights) {
        const FightSimulation simulation{*options.simulateFights, options.simulateRegion,
                                         options.simulatePartyLevel, options.simulateFight};
        const std::string error = SimulateFights(app, simulation, std::cout);
        if (!error.empty()) std::cerr << "quorvik: --simulate-fights: " << error << '\n';
        return error.empty() ? 0 : 1;
    }
    // Comes after Load, when the world exists, and before quick start and the first frame.
    if (options.fightChance) SetFightChanceEverywhere(*options.fightChance);
    if (options.quickStart) {
        if (auto error = QuickStart()) {
            std::cerr << "quorvik: --quick-start: " << *error << '\n';
            return 1;
        }
    }
    // Placed after quick start, so the gallery can be drawn over a game already begun.
    if (!options.galleryDir.empty()) {
        HeadlessPlatform platform(options.width, options.height);
        return RunGallery(app, platform, options.galleryDir);
    }

#ifdef __EMSCRIPTEN__
    // In the browser --headless keeps the canvas but runs on the headless platform's clock and screen.
    return RunInBrowser(app, options);
#else
    if (options.headless) {
        // Without --frames a headless run plays its script and stops.
        HeadlessPlatform platform(options.width, options.height);
        // Frames count from 1, so a script whose last action is on frame 40 runs for 41 frames,
        // one beyond that action. An explicit --frames takes precedence, even if it cuts the
        // script short.
        return app.Run(platform, options.frames.value_or(app.ScriptLength() + 1));
    }
    return RunInWindow(app, options);
#endif
}
