// SPDX-License-Identifier: MIT
// Saved games when files go wrong: unreadable slots are kept aside, failed writes and interrupted
// writes leave the previous file whole, and a failed load leaves the game as it was.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "e2e/saved_game_fixture.h"
#include "support/file_faults.h"
#include "game/persistence/bestiary_file.h"

namespace {

namespace fs = std::filesystem;

struct Unreadable {
    const char* name;
    std::vector<uint8_t> (*bytes)(const std::vector<uint8_t>& good);
};

const Unreadable kUnreadable[] = {
    {"Truncated",
     [](const std::vector<uint8_t>& good) {
         return std::vector<uint8_t>(good.begin(), good.begin() + good.size() / 2);
     }},
    {"Random",
     [](const std::vector<uint8_t>& good) {
         std::vector<uint8_t> noise(good.size());
         uint32_t x = 12345;
         for (uint8_t& b : noise) b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 16);
         return noise;
     }},
    {"ForeignType", [](const std::vector<uint8_t>&) { return *EncodeBestiary({"Goblin"}); }},
};

class UnreadableSlot : public SavedGame, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableSlot, ShowsAsEmptyIsKeptAsideIsToldOnceAndTheOtherSlotsStillLoad) {
    ASSERT_TRUE(SaveManager::Save());
    const std::vector<uint8_t> good = Bytes(Slot(0));
    const std::vector<uint8_t> bad = GetParam().bytes(good);
    Write(Slot(1), bad);
    Write(Slot(2), good);
    const auto previews = SaveManager::LoadSavePreviews();
    EXPECT_TRUE(previews[0] && previews[2]);
    EXPECT_FALSE(previews[1]);
    EXPECT_FALSE(fs::exists(Slot(1)));
    const auto aside = NamesStartingWith(user, "vosk_2.sav.unreadable-");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(Bytes(user / aside[0]), bad);
    EXPECT_TRUE(SaveManager::TakeUnreadableNotice());
    EXPECT_FALSE(SaveManager::TakeUnreadableNotice());
    EXPECT_TRUE(SaveManager::Load(2));
    // A second unreadable file of the same slot is kept beside the first.
    Write(Slot(1), bad);
    EXPECT_FALSE(SaveManager::Load(1));
    EXPECT_EQ(NamesStartingWith(user, "vosk_2.sav.unreadable-").size(), 2u);
    EXPECT_TRUE(SaveManager::TakeUnreadableNotice());
}

TEST_P(UnreadableSlot, ALoadThatFailsLeavesTheGameAsItWas) {
    ASSERT_TRUE(SaveManager::Save());
    Write(Slot(1), GetParam().bytes(Bytes(Slot(0))));
    TheParty().gold = 1234;
    SaveManager::encounters.front()->state(EncounterState::done);
    SaveManager::saveSlot = 3;
    const std::string before = GameText();
    EXPECT_FALSE(SaveManager::Load(1));
    EXPECT_EQ(GameText(), before);
    EXPECT_EQ(SaveManager::saveSlot, 3);
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableSlot, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SavedGame, AnEnumValueTheGameDoesNotKnowMakesTheFileUnreadable) {
    SaveState state = SaveManager::BuildSaveState();
    state.characters->characters->front().characterClass = static_cast<CharacterClass>(7);
    WriteState(Slot(0), state);
    EXPECT_FALSE(SaveManager::Load(0));
    EXPECT_TRUE(SaveManager::TakeUnreadableNotice());
}

// Ends a test's file size limit however the test ends.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, SIG_IGN);  // a write past the limit then fails with EFBIG, as on a full disk
        rlimit limit = old_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        signal(SIGXFSZ, SIG_DFL);
    }

private:
    rlimit old_{};
};

TEST_F(SavedGame, ASaveThatDoesNotFitKeepsThePreviousFileAndSaysWhy) {
    ASSERT_TRUE(SaveManager::Save());
    const std::vector<uint8_t> previous = Bytes(Slot(0));
    TheParty().gold = 4321;
    bool saved = true;
    {
        FileSizeLimit full(previous.size() / 2);
        saved = SaveManager::Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(SaveManager::lastSaveError.find("cannot write"), std::string::npos)
        << SaveManager::lastSaveError;
    EXPECT_EQ(Bytes(Slot(0)), previous);
    EXPECT_EQ(Files(), (std::vector<std::string>{"vosk_1.sav"}));  // no half-written leftovers
    EXPECT_TRUE(SaveManager::Save());
    EXPECT_TRUE(SaveManager::lastSaveError.empty());
}

TEST_F(SavedGame, ASaveIntoAReadOnlyFolderKeepsThePreviousFileAndSaysWhy) {
    ASSERT_TRUE(SaveManager::Save());
    const std::vector<uint8_t> previous = Bytes(Slot(0));
    TheParty().gold = 4321;
    bool saved = true;
    {
        ReadOnlyFolder readOnly(user);
        saved = SaveManager::Save();
    }
    EXPECT_FALSE(saved);
    EXPECT_NE(SaveManager::lastSaveError.find("Permission denied"), std::string::npos)
        << SaveManager::lastSaveError;
    EXPECT_EQ(Bytes(Slot(0)), previous);
}

TEST_F(SavedGame, AWriterStoppedBeforeItsRenameLeavesThePreviousFileLoadable) {
    const int gold = TheParty().gold;
    ASSERT_TRUE(SaveManager::Save());
    const std::vector<uint8_t> previous = Bytes(Slot(0));
    TheParty().gold = 4321;
    std::vector<uint8_t> whole;
    {
        // The writer stops where a crash would: the new file is whole and flushed, the rename never comes.
        ScopedFileCalls calls;
        calls.calls().rename = [&](const char* from, const char*) {
            whole = Bytes(from);
            errno = EIO;
            return -1;
        };
        EXPECT_FALSE(SaveManager::Save());
    }
    EXPECT_EQ(Bytes(Slot(0)), previous);
    ASSERT_TRUE(DecodeSaveState(whole).ok());
    // What a crash there leaves behind, a whole new file under a name no slot uses, is ignored.
    Write(user / "vosk_1.sav.tmp-a1b2c3", whole);
    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(SaveManager::Load(0));
    EXPECT_EQ(TheParty().gold, gold);
    const auto previews = SaveManager::LoadSavePreviews();
    EXPECT_TRUE(previews[0]);
    EXPECT_FALSE(previews[1] || previews[2] || previews[3]);
}

}  // namespace
