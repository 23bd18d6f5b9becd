// SPDX-License-Identifier: MIT
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "runtime/core/log.h"
#include "runtime/storage/persistent_files.h"
#include "runtime/storage/preferences.h"
#include "support/file_faults.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using Bytes = std::vector<uint8_t>;

// Exercises file storage and the preferences built on it against a real temporary folder, so the
// checks see what ends up on disk. The fixture starts from an absent folder, opens a
// PersistentFiles over it and gathers log lines; afterwards it removes the folder. Tests plant and
// inspect files with Put, Text and Names, which go round the storage object. System failures come
// from swapping calls through ScopedFileCalls or from a ReadOnlyFolder, mostly in an inner scope
// that ends before the results are checked. A second Preferences over the same files stands for a
// restart.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("storage_test_" + std::to_string(::getpid()));
        // A process id can come round again after a run that died before TearDown, so leftovers go
        // first. Nothing here creates the folder again, though tests call Put before any Write:
        // they count on the PersistentFiles constructor to make it.
        fs::remove_all(folder);
        files = std::make_unique<rt::PersistentFiles>(folder.string());
        rt::Log::SetSink([this](const std::string& line) { log.push_back(line); });
    }
    void TearDown() override {
        // The sink captured this, so it has to go before the fixture is destroyed.
        rt::Log::SetSink(nullptr);
        fs::remove_all(folder);
    }

    // A file that cannot be opened reads as an empty string, so a missing file and an empty one
    // look alike here.
    std::string Text(const std::string& name) const {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // The stream is a temporary: it closes at the end of the statement, so the text is on view to
    // the next call. An existing file is cut to nothing first, and a failed open goes unnoticed.
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    // Tests compare the result with whole lists, so a leftover whose name merely begins with the
    // prefix makes them fail too.
    std::vector<std::string> Names(const std::string& prefix) const {
        return NamesStartingWith(folder, prefix);
    }

    fs::path folder;
    std::unique_ptr<rt::PersistentFiles> files;
    std::vector<std::string> log;
};

TEST_F(StorageTest, WriteReadCopyDelete) {
    EXPECT_FALSE(files->Exists("a.sav"));
    ASSERT_TRUE(files->Write("a.sav", {1, 2, 3}));
    EXPECT_TRUE(files->Exists("a.sav"));
    // The prefix would also match a temporary file named after the target, so this shows that none
    // remained.
    EXPECT_EQ(Names("a.sav"), std::vector<std::string>{"a.sav"});
    ASSERT_TRUE(files->Copy("a.sav", "b.sav"));
    EXPECT_EQ(files->Read("b.sav"), (Bytes{1, 2, 3}));
    // The new content is shorter than the old: a write that did not replace the whole file would
    // leave 2 and 3 behind the 9.
    ASSERT_TRUE(files->Write("b.sav", {9}));
    EXPECT_EQ(files->Read("b.sav"), (Bytes{9}));
    EXPECT_TRUE(files->Delete("a.sav"));
    EXPECT_FALSE(files->Exists("a.sav"));
    std::string error;
    EXPECT_FALSE(files->Read("a.sav", &error).has_value());
    EXPECT_THAT(error, HasSubstr("No such file or directory"));
}

TEST_F(StorageTest, NamesCannotReachOutsideTheFolder) {
    // The storage sits one level down, so a name that climbed out with ".." would land in the
    // fixture's folder, where it can be seen and is cleaned up.
    rt::PersistentFiles inner((folder / "inner").string());
    // Joining an absolute path to a folder with the filesystem library drops the folder, so
    // "/tmp/escape.sav" needs refusing as much as "..". The empty name would mean the folder
    // itself.
    for (const char* name : {"../escape.sav", "/tmp/escape.sav", "..", "", "a/b"}) {
        std::string error;
        EXPECT_FALSE(inner.Write(name, {1}, &error)) << name;
        EXPECT_FALSE(inner.Exists(name)) << name;
        EXPECT_FALSE(inner.SetAside(name)) << name;
    }
    EXPECT_FALSE(fs::exists(folder / "escape.sav"));
}

// Two copies of the game may share the folder: a write must not touch another's file in progress.
TEST_F(StorageTest, AWriteLeavesOtherWritersFilesInProgressAlone) {
    // This is the name a writer with one fixed temporary name would choose; such a writer would
    // overwrite the text or rename it away.
    Put("a.sav.tmp", "theirs");
    ASSERT_TRUE(files->Write("a.sav", {1}));
    ASSERT_TRUE(files->Write("a.sav", {2}));
    EXPECT_EQ(Text("a.sav.tmp"), "theirs");
    EXPECT_EQ(files->Read("a.sav"), Bytes{2});
    EXPECT_EQ(Names("a.sav"), (std::vector<std::string>{"a.sav", "a.sav.tmp"}));
}

// The order is what makes a write survive a crash: without the first flush the new name could
// point at content not yet on disk, and without the last the rename itself could be lost.
TEST_F(StorageTest, TheFileIsFlushedBeforeTheRenameAndTheFolderAfter) {
    ScopedFileCalls spy;
    std::vector<std::string> calls;
    // The replacements below call these copies. Going through spy.calls() instead would make each
    // replacement call itself without end.
    const auto fsync = spy.real().fsync;
    const auto rename = spy.real().rename;
    spy.calls().fsync = [&](int fd) {
        // Only a descriptor arrives here, so its kind has to be asked of the system to tell the
        // file's flush from the folder's.
        struct stat info;
        ::fstat(fd, &info);
        calls.push_back(S_ISDIR(info.st_mode) ? "flush folder" : "flush file");
        return fsync(fd);
    };
    spy.calls().rename = [&](const char* from, const char* to) {
        // Only the target is recorded, because the temporary name it comes from is not part of
        // what is promised.
        calls.push_back(std::string("rename to ") + fs::path(to).filename().string());
        return rename(from, to);
    };
    ASSERT_TRUE(files->Write("a.sav", {1, 2, 3}));
    EXPECT_EQ(calls, (std::vector<std::string>{"flush file", "rename to a.sav", "flush folder"}));
}

// Imitates a failed system call: the reason goes into errno and the result is -1. The caller must
// read errno before another call changes it.
int Failing(int code) {
    errno = code;
    return -1;
}

// One way for a write to fail. inject swaps a single system call for one that fails with code, and
// says is the start of the expected message, before the path.
struct WriteFault {
    const char* name;
    // The code is passed in, so the error injected and the error expected come from the same table
    // entry.
    std::function<void(rt::FileCalls& calls, int code)> inject;
    int code;
    const char* says;
};

// GoogleTest finds this by the argument's type; without it a failure would print the struct as raw
// bytes.
void PrintTo(const WriteFault& value, std::ostream* out) { *out << value.name; }

const WriteFault kWriteFaults[] = {
    {"NoSpace",
     [](rt::FileCalls& c, int code) {
         c.write = [code](int, const void*, size_t) -> ssize_t { return Failing(code); };
     },
     ENOSPC, "cannot write"},
    {"FlushFails", [](rt::FileCalls& c, int code) { c.fsync = [code](int) { return Failing(code); }; }, EIO,
     "cannot write"},
    {"RenameFails",
     [](rt::FileCalls& c, int code) {
         c.rename = [code](const char*, const char*) { return Failing(code); };
     },
     EXDEV, "cannot replace"},
};

// StorageTest is already a Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class WriteFaultTest : public StorageTest, public ::testing::WithParamInterface<WriteFault> {};

// A write that fails says why in the system's words, keeps the old file and leaves nothing behind.
TEST_P(WriteFaultTest, SaysWhyAndKeepsTheOldFile) {
    // Written while the calls still work, so there is an old file to lose.
    ASSERT_TRUE(files->Write("a.sav", {1}));
    std::string error;
    {
        // The real calls come back at the end of this scope, before the file is read back and the
        // folder listed.
        ScopedFileCalls fault;
        GetParam().inject(fault.calls(), GetParam().code);
        EXPECT_FALSE(files->Write("a.sav", {2}, &error));
    }
    // The whole message is compared. For NoSpace it is "cannot write", the full path of a.sav, a
    // colon and the system's text for ENOSPC.
    EXPECT_EQ(error, std::string(GetParam().says) + " " + (folder / "a.sav").string() + ": " +
                         std::generic_category().message(GetParam().code));
    EXPECT_EQ(files->Read("a.sav"), Bytes{1});
    EXPECT_EQ(Names("a.sav"), std::vector<std::string>{"a.sav"});
}

INSTANTIATE_TEST_SUITE_P(Faults, WriteFaultTest, ::testing::ValuesIn(kWriteFaults),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageTest, InAReadOnlyFolderWritesAndSettingAsideSayWhyAndChangeNothing) {
    Put("a.sav", "old");
    std::string writeError, asideError;
    {
        // The guard ends before the checks, and TearDown needs a writable folder to remove it. On
        // Unix, creating and renaming entries depends on the folder's permission, not on that of
        // a.sav.
        ReadOnlyFolder readOnly(folder);
        EXPECT_FALSE(files->Write("a.sav", {1}, &writeError));
        EXPECT_FALSE(files->SetAside("a.sav", &asideError));
    }
    EXPECT_THAT(writeError, HasSubstr("Permission denied"));
    EXPECT_THAT(asideError,
                HasSubstr("cannot move " + (folder / "a.sav").string() + " aside: Permission denied"));
    EXPECT_EQ(Text("a.sav"), "old");
    EXPECT_EQ(Names("a.sav"), std::vector<std::string>{"a.sav"});
}

TEST_F(StorageTest, SettingAsideKeepsEveryFileUnderAFreshName) {
    std::vector<std::string> kept;
    // The same name is set aside twice in quick succession, so a suffix that could repeat would
    // lose "first".
    for (const char* text : {"first", "second"}) {
        Put("a.sav", text);
        auto aside = files->SetAside("a.sav");
        ASSERT_TRUE(aside);
        kept.push_back(fs::path(*aside).filename().string());
        EXPECT_THAT(kept.back(), ::testing::StartsWith("a.sav.unreadable-"));
        EXPECT_FALSE(files->Present("a.sav"));
    }
    ASSERT_NE(kept[0], kept[1]);
    EXPECT_EQ(Text(kept[0]), "first");
    EXPECT_EQ(Text(kept[1]), "second");

    // A folder can occupy a file's name as well. Setting it aside has to carry its contents along.
    fs::create_directory(folder / "b.sav");
    Put("b.sav/inside", "x");
    auto aside = files->SetAside("b.sav");
    ASSERT_TRUE(aside);
    EXPECT_EQ(Text(fs::path(*aside).filename().string() + "/inside"), "x");
}

TEST_F(StorageTest, PreferencesSurviveARestartAndKeepTheirKinds) {
    {
        rt::Preferences preferences(files.get());
        preferences.SetInt("ScanlineTransparency", 2);
        preferences.SetFloat("MusicVolume", 0.5f);
        preferences.Flush();
    }
    rt::Preferences again(files.get());
    // Each default differs from the stored value, so a lost setting cannot pass as a kept one.
    EXPECT_EQ(again.GetInt("ScanlineTransparency", 0), 2);
    EXPECT_FLOAT_EQ(again.GetFloat("MusicVolume", 1), 0.5f);
    EXPECT_EQ(again.GetInt("MusicVolume", 7), 7);  // a float is not an int
    EXPECT_EQ(again.GetInt("Missing", 3), 3);
    // Starting without a file, asking for a missing key and asking for the wrong kind are ordinary
    // events and earn no warning.
    EXPECT_TRUE(log.empty());
}

// A hand-edited file writes whole numbers without a point: a volume of 0 is still a volume.
TEST_F(StorageTest, AWholeNumberReadsAsAFloatButNotTheOtherWayRound) {
    Put("preferences.json", R"({"MusicVolume": 0, "SoundVolume": 0.5})");
    rt::Preferences preferences(files.get());
    EXPECT_FLOAT_EQ(preferences.GetFloat("MusicVolume", 1), 0.0f);
    // 0.5 is refused and the default 7 returned, rather than being cut down to 0.
    EXPECT_EQ(preferences.GetInt("SoundVolume", 7), 7);
}

// Keys of other kinds, from a newer game or a hand edit, survive a rewrite as they were.
TEST_F(StorageTest, ARewriteOfThePreferencesKeepsEveryKey) {
    // The values are picked to be damaged by a narrow store: -1e300 is beyond a float, 10000000000
    // is beyond a 32-bit int, and null could be mistaken for an absent key.
    const nlohmann::json others = {{"PlayerName", "Ælfrun"}, {"Fullscreen", true},     {"Nothing", nullptr},
                                   {"Recent", {1, 2, 3}},    {"Window", {{"w", 640}}}, {"Huge", 10000000000},
                                   {"Tiny", -1e300}};
    // A copy, so that others stays untouched and can serve as the base of the expected result too.
    nlohmann::json stored = others;
    stored["ScanlineTransparency"] = 2;
    Put("preferences.json", stored.dump());
    rt::Preferences preferences(files.get());
    // The limit of a 32-bit int is 2147483647; keeping just the low 32 bits of 10000000000 would
    // give 1410065408.
    EXPECT_EQ(preferences.GetInt("Huge", 5), 5);  // not a wrapped int
    EXPECT_TRUE(preferences.HasKey("PlayerName"));
    preferences.SetInt("ScanlineTransparency", 1);
    preferences.SetFloat("MusicVolume", 0.25f);
    preferences.Flush();

    nlohmann::json expected = others;
    expected["ScanlineTransparency"] = 1;
    expected["MusicVolume"] = 0.25f;
    // Comparing parsed values leaves key order and spacing free. 0.25 is exact in binary, so it
    // passes from float to double and through text unchanged.
    EXPECT_EQ(nlohmann::json::parse(Text("preferences.json")), expected);
    EXPECT_TRUE(log.empty());
}

// Something unusable under the preferences' name. make receives the full path and may create a
// thing that is no regular file; says is a part of the warning it must cause.
struct BadPreferences {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* says;
};

void PrintTo(const BadPreferences& value, std::ostream* out) { *out << value.name; }

// The table below lies outside the fixture, so its entries cannot use Put.
void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// The first three fail in the parser: a lone 0xff byte is not UTF-8, and 1e400 exceeds the largest
// double, about 1.8e308. The array parses but has no keys. The last two fail in the system's read.
// Opening a pipe that has no writer normally blocks, so that case also shows that loading does not
// hang.
const BadPreferences kBadPreferences[] = {
    {"NotJson", [](const fs::path& f) { Write(f, "{ not json"); }, "is not JSON"},
    {"NotUtf8", [](const fs::path& f) { Write(f, "{\"a\": \"\xff\"}"); }, "is not JSON"},
    {"NumberOutOfRange", [](const fs::path& f) { Write(f, "{\"MusicVolume\": 1e400}"); }, "is not JSON"},
    {"NotAnObject", [](const fs::path& f) { Write(f, "[1, 2]"); }, "holds no object of settings"},
    {"AFolder", [](const fs::path& f) { fs::create_directory(f); }, "Is a directory"},
    {"APipe", [](const fs::path& f) { ::mkfifo(f.c_str(), 0644); }, "Invalid argument"},
};

class BadPreferencesTest : public StorageTest, public ::testing::WithParamInterface<BadPreferences> {};

TEST_P(BadPreferencesTest, IsSetAsideWithAWarningAndTheDefaultsUsed) {
    const fs::path file = folder / "preferences.json";
    GetParam().make(file);
    rt::Preferences preferences(files.get());
    EXPECT_EQ(preferences.GetInt("ScanlineTransparency", 7), 7);
    EXPECT_FALSE(files->Present("preferences.json"));
    const auto aside = Names("preferences.json.unreadable-");
    // Both sizes are asserted because the first elements are read below.
    ASSERT_EQ(aside.size(), 1u);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr(file.string()));
    EXPECT_THAT(log[0], HasSubstr(GetParam().says));
    // The name in the warning must be the one found on disk, or the player could not recover the
    // old settings.
    EXPECT_THAT(log[0], HasSubstr("moved it aside to " + (folder / aside[0]).string()));

    // With the bad file out of the way its name is free again, so settings can be saved as usual.
    preferences.SetInt("ScanlineTransparency", 1);
    preferences.Flush();
    EXPECT_EQ(rt::Preferences(files.get()).GetInt("ScanlineTransparency", 0), 1);
    // The fresh object read a good file, so no second warning came.
    EXPECT_EQ(log.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Files, BadPreferencesTest, ::testing::ValuesIn(kBadPreferences),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StorageTest, BadPreferencesThatCannotBeSetAsideStayAndAreNotWrittenOver) {
    Put("preferences.json", "{ not json");
    {
        ReadOnlyFolder readOnly(folder);
        // Declared after the guard and so destroyed before it: the folder is still read-only
        // throughout this object's life.
        rt::Preferences preferences(files.get());
        EXPECT_EQ(preferences.GetInt("ScanlineTransparency", 7), 7);
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr("could not be moved aside"));
    EXPECT_THAT(log[0], HasSubstr("Permission denied"));
    EXPECT_THAT(log[0], Not(HasSubstr("moved it aside")));

    // Where only the setting aside fails, the bad file still is not replaced.
    ScopedFileCalls fault;
    const auto rename = fault.real().rename;
    fault.calls().rename = [rename](const char* from, const char* to) {
        // Targets tell the two kinds of rename apart. Replacing preferences.json would go through
        // if it were tried, so the file can survive only because Flush leaves it alone.
        return std::string(to).find(".unreadable-") == std::string::npos ? rename(from, to) : Failing(EBUSY);
    };
    rt::Preferences preferences(files.get());
    preferences.SetInt("ScanlineTransparency", 1);
    preferences.Flush();
    EXPECT_EQ(Text("preferences.json"), "{ not json");
    EXPECT_EQ(Names("preferences.json"), std::vector<std::string>{"preferences.json"});
}

}  // namespace
