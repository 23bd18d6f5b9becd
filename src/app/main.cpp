// SPDX-License-Identifier: MIT
#include <iostream>

#include "app/fight_simulation.h"
#include "app/gallery.h"
#include "app/game_app.h"
#include "app/options.h"
#include "app/world_map_export.h"
#include "game/world/quick_start.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"
#include "runtime/audio/wav_writer.h"

namespace {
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
    GameApp app(options);
    if (auto error = app.AddScript(options.pressList, options.scriptFile)) {
        std::cerr << "quorvik: " << *error << '\n';
        return 2;
    }
    auto problems = app.Load();
    if (options.checkData) {
        const auto pictures = app.CheckOtherPictures();
        problems.insert(problems.end(), pictures.begin(), pictures.end());
    }
    for (const auto& problem : problems) std::cerr << problem << '\n';
    if (options.checkData) return problems.empty() ? 0 : 1;
    if (!problems.empty()) return 1;
    if (!options.music.empty() || !options.sound.empty()) return RenderAudio(app, options);
    if (!options.worldMapDir.empty()) {
        const std::string error = ExportWorldMaps(app.GetScene(), options.worldMapDir, std::cout);
        if (!error.empty()) std::cerr << "quorvik: --world-map: " << error << '\n';
        return error.empty() ? 0 : 1;
    }
    if (options.simulateFights) {
        const FightSimulation simulation{*options.simulateFights, options.simulateRegion,
                                         options.simulatePartyLevel};
        const std::string error = SimulateFights(app, simulation, std::cout);
        if (!error.empty()) std::cerr << "quorvik: --simulate-fights: " << error << '\n';
        return error.empty() ? 0 : 1;
    }
    if (options.fightChance) SetFightChanceEverywhere(*options.fightChance);
    if (options.quickStart) {
        if (auto error = QuickStart()) {
            std::cerr << "quorvik: --quick-start: " << *error << '\n';
            return 1;
        }
    }
    if (!options.galleryDir.empty()) {
        HeadlessPlatform platform(options.width, options.height);
        return RunGallery(app, platform, options.galleryDir);
    }

    if (options.headless) {
        // Without --frames a headless run plays its script and stops.
        HeadlessPlatform platform(options.width, options.height);
        return app.Run(platform, options.frames.value_or(app.ScriptLength() + 1));
    }
    std::string error;
    auto platform = SdlPlatform::Create("Quorvik", options.width, options.height, &error);
    if (!platform) {
        std::cerr << "quorvik: " << error << '\n';
        return 1;
    }
    return app.Run(*platform, options.frames);
}
