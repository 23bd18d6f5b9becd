// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "runtime/storage/persistent_files.h"
#include "runtime/storage/preferences.h"

namespace {

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("storage_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder;
};

TEST_F(StorageTest, WriteReadCopyDelete) {
    rt::PersistentFiles files(folder.string());
    EXPECT_FALSE(files.Exists("a.sav"));
    ASSERT_TRUE(files.Write("a.sav", {1, 2, 3}));
    EXPECT_TRUE(files.Exists("a.sav"));
    EXPECT_FALSE(std::filesystem::exists(folder / "a.sav.tmp"));
    ASSERT_TRUE(files.Copy("a.sav", "b.sav"));
    EXPECT_EQ(files.Read("b.sav"), (std::vector<uint8_t>{1, 2, 3}));
    ASSERT_TRUE(files.Write("b.sav", {9}));
    EXPECT_EQ(files.Read("b.sav"), (std::vector<uint8_t>{9}));
    EXPECT_TRUE(files.Delete("a.sav"));
    EXPECT_FALSE(files.Exists("a.sav"));
    EXPECT_FALSE(files.Read("a.sav").has_value());
}

TEST_F(StorageTest, NamesCannotReachOutsideTheFolder) {
    rt::PersistentFiles files((folder / "inner").string());
    for (const char* name : {"../escape.sav", "/tmp/escape.sav", "..", "", "a/b"}) {
        std::string error;
        EXPECT_FALSE(files.Write(name, {1}, &error)) << name;
        EXPECT_FALSE(files.Exists(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.sav"));
}

TEST_F(StorageTest, PreferencesSurviveARestartAndKeepTheirKinds) {
    rt::PersistentFiles files(folder.string());
    {
        rt::Preferences preferences(&files);
        preferences.SetInt("ScanlineTransparency", 2);
        preferences.SetFloat("MusicVolume", 0.5f);
        preferences.Flush();
    }
    rt::Preferences again(&files);
    EXPECT_EQ(again.GetInt("ScanlineTransparency", 0), 2);
    EXPECT_FLOAT_EQ(again.GetFloat("MusicVolume", 1), 0.5f);
    EXPECT_EQ(again.GetInt("MusicVolume", 7), 7);  // a float is not an int
    EXPECT_EQ(again.GetInt("Missing", 3), 3);
}

TEST_F(StorageTest, ADamagedPreferencesFileFallsBackToDefaults) {
    rt::PersistentFiles files(folder.string());
    std::ofstream(folder / "preferences.json") << "{ not json";
    rt::Preferences preferences(&files);
    EXPECT_EQ(preferences.GetInt("ScanlineTransparency", 0), 0);
    preferences.SetInt("ScanlineTransparency", 1);
    preferences.Flush();
    EXPECT_EQ(rt::Preferences(&files).GetInt("ScanlineTransparency", 0), 1);
}

}  // namespace
