// SPDX-License-Identifier: MIT
// The player's stored files as the game meets them at start-up: a damaged one never stops it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e/loaded_game.h"
#include "runtime/core/log.h"
#include "runtime/scene/scene.h"
#include "runtime/storage/preferences.h"
#include "support/file_faults.h"

namespace {

namespace fs = std::filesystem;

// Puts a directory where a stored file belongs, starts the game and checks that the obstacle is
// moved aside, one line is logged and preferences can still be written. Log lines collect in `log`
// through a sink that SetUp installs once the base fixture is up and TearDown removes before the
// base is torn down.
class StoredFilesAtStartUp : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        rt::Log::SetSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink captures `this`, so it has to go before the fixture does; a later log line
        // would otherwise write into a destroyed vector.
        rt::Log::SetSink(nullptr);
        LoadedGame::TearDown();
    }
    std::vector<std::string> log;
};

TEST_F(StoredFilesAtStartUp, AFolderWhereThePreferencesBelongIsSetAsideAndTheDefaultsUsed) {
    fs::create_directory(user / "preferences.json");
    ASSERT_NO_FATAL_FAILURE(Load());
    EXPECT_FALSE(fs::exists(user / "preferences.json"));
    EXPECT_EQ(NamesStartingWith(user, "preferences.json.unreadable-").size(), 1u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], ::testing::HasSubstr("Is a directory"));

    rt::Preferences* preferences = app->GetScene().Services().preferences;
    ASSERT_NE(preferences, nullptr);
    preferences->SetInt("ScanlineTransparency", 2);
    preferences->Flush();
    EXPECT_TRUE(fs::is_regular_file(user / "preferences.json"));
}

}  // namespace
