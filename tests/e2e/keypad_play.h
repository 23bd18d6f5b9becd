// SPDX-License-Identifier: MIT
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_dump.h"
#include "e2e/loaded_game.h"
#include "game/combat/combat_view.h"
#include "game/rules/combatant.h"
#include "platform/headless/headless_platform.h"
#include "runtime/core/random.h"

// The real game in this process, played through its keypad input one frame a press, as a player's
// keys reach it, and read back through the screen dump.
class KeypadPlay : public LoadedGame {
protected:
    void TearDown() override {
        LoadedGame::TearDown();
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(std::random_device{}()));
    }

    // A keypad button pressed in the next frame, through the game's input as a player's key is.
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
    // A member's turn waits for the keypad.
    static bool MembersTurn() {
        Combatant* c = CombatView::selectedCombatant();
        return GameManager::GetView() == CombatView::instance && c && c->isPlayer() &&
               CombatView::instance->combatState == CombatState::Turn;
    }

    HeadlessPlatform platform{576, 1024};
};
