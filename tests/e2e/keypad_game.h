// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_dump.h"
#include "e2e/loaded_game.h"
#include "platform/headless/headless_platform.h"

// The real game loaded in this process and played on its keypad: each press goes in through the
// game's input in a frame of its own, as a player's key does; what is on the screen is read from the
// dump a scripted run would write.
class KeypadGame : public LoadedGame {
protected:
    void Press(int button) {
        ASSERT_EQ(app->AddScript(std::to_string(button) + "@" + std::to_string(app->FrameNumber() + 1), ""),
                  std::nullopt);
        app->Frame(platform, false);
    }
    void Presses(const std::string& keys) {
        std::istringstream in(keys);
        for (int button = 0; in >> button;) ASSERT_NO_FATAL_FAILURE(Press(button));
    }
    void Frames(int count) {
        for (int k = 0; k < count; ++k) app->Frame(platform, false);
    }
    // Kept for looking at when QUORVIK_SHOTS names a folder; drawn in a frame of its own.
    void Shot(const std::string& name) {
        app->Frame(platform);
        const char* dir = std::getenv("QUORVIK_SHOTS");
        if (!dir || !*dir) return;
        std::string error;
        EXPECT_TRUE(app->WriteScreenshot((std::filesystem::path(dir) / (name + ".png")).string(), &error))
            << error;
    }

    nlohmann::json Dump() const { return DumpScreen(app->GetScene(), app->Mapping()); }
    std::string View() const { return Dump()["view"]; }
    // The nine labels, empty for a button without a function.
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        const nlohmann::json dump = Dump();
        for (const auto& button : dump["buttons"])
            labels.push_back(button["active"].get<bool>() ? button["label"].get<std::string>() : "");
        return labels;
    }
    std::string MainText() const {
        const nlohmann::json texts = Dump()["texts"];
        const char* const path = "/WindowScreen/MainText/Text";
        return texts.contains(path) ? texts[path].get<std::string>() : "";
    }

    HeadlessPlatform platform{576, 1024};
};
