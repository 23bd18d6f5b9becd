// SPDX-License-Identifier: MIT
#include <iostream>

#include "app/game_app.h"
#include "app/options.h"
#include "platform/headless/headless_platform.h"
#include "platform/sdl/sdl_platform.h"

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
    const auto problems = app.Load();
    for (const auto& problem : problems) std::cerr << problem << '\n';
    if (options.checkData) return problems.empty() ? 0 : 1;
    if (!problems.empty()) return 1;

    if (options.headless) {
        HeadlessPlatform platform(options.width, options.height);
        return app.Run(platform);
    }
    std::string error;
    auto platform = SdlPlatform::Create("Quorvik", options.width, options.height, &error);
    if (!platform) {
        std::cerr << "quorvik: " << error << '\n';
        return 1;
    }
    return app.Run(*platform);
}
