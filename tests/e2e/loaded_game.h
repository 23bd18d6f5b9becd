// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/game_app.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature_manager.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/persistence/save_manager.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"

// The real game's content loaded in this process, with a user folder of its own; the game's
// class-wide state is cleared afterwards so that the next test starts from nothing.
class LoadedGame : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        user = std::filesystem::temp_directory_path() /
               ("quorvik_loaded_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(user);
    }
    void TearDown() override {
        ClearGame();
        std::error_code ignored;
        std::filesystem::remove_all(user, ignored);
    }
    // Ends the game and clears its class-wide state, as quitting the program would.
    void ClearGame() {
        app.reset();
        GameManager::view = nullptr;
        GameManager::explorationView = nullptr;
        ItemManager::items.clear();
        CharacterManager::characters.clear();
        CreatureManager::creatures.clear();
        SaveManager::bestiary.reset();
        Party::instance = nullptr;
        MapManager::instance = nullptr;
        MapManager::currentMap = nullptr;
        MapManager::maps.clear();
        CombatView::defaultStragetgy = nullptr;
    }
    // Loads the game from the source tree's data (or a copy of it); a fatal failure names the first problem.
    void Load(const std::string& dataDir = QUORVIK_SOURCE_DIR "/data") {
        AppOptions options;
        options.headless = true;
        options.dataDir = dataDir;
        options.userDir = user.string();
        app = std::make_unique<GameApp>(options);
        const auto problems = app->Load();
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    std::filesystem::path user;
    std::unique_ptr<GameApp> app;
};
