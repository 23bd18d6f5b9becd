// SPDX-License-Identifier: MIT
// The bestiary as the game meets it at start-up: the save manager knows its file before the monster
// catalogue reads it, so monsters defeated in earlier runs are listed again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "e2e/loaded_game.h"
#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/persistence/bestiary_file.h"
#include "game/persistence/save_manager.h"
#include "game/world/party.h"
#include "support/file_faults.h"

namespace {

namespace fs = std::filesystem;

// Puts a bestiary.dat into the user folder, loads the game and checks which monsters
// SaveManager::bestiary then lists. WriteFile has to run before Load, since the file is read at
// start-up, and Listed only after the test has seen that the bestiary is set. One test writes an
// encoded list, the other bytes that do not decode.
class BestiaryAtStartUp : public LoadedGame {
protected:
    void WriteFile(const std::vector<uint8_t>& bytes) {
        std::ofstream out(user / "bestiary.dat", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const Creature* creature : SaveManager::bestiary.value())
            names.push_back(creature->creatureName);
        return names;
    }
};

TEST_F(BestiaryAtStartUp, ListsTheMonstersOfTheFileAndDropsUnknownNames) {
    // The unknown name stands between two known ones, so the result shows that reading goes on
    // past it and keeps the order.
    const auto bytes = EncodeBestiary({"Goblin", "Nobody Knows Me", "Wolf"});
    ASSERT_TRUE(bytes);
    WriteFile(*bytes);
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(SaveManager::bestiary);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Goblin", "Wolf"}));
    EXPECT_EQ(SaveManager::bestiaryPath, (user / "bestiary.dat").string());
}

TEST_F(BestiaryAtStartUp, AnUnreadableFileIsMovedAsideAndTheListStartsEmpty) {
    WriteFile({0x00, 0x01, 0x00, 0x00, 0x00, 0xff});
    ASSERT_NO_FATAL_FAILURE(Load());
    ASSERT_TRUE(SaveManager::bestiary);
    EXPECT_TRUE(Listed().empty());
    // The file is kept under a new name: the old name must be gone and exactly one renamed file
    // must be there.
    EXPECT_FALSE(fs::exists(user / "bestiary.dat"));
    EXPECT_EQ(NamesStartingWith(user, "bestiary.dat.unreadable-").size(), 1u);
}

}  // namespace
