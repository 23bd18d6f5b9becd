// SPDX-License-Identifier: MIT
// The bestiary: which monsters the player has defeated, kept in a file across games.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/persistence/bestiary_file.h"
#include "game/persistence/save_manager.h"
#include "game/persistence/save_schema.h"
#include "nrbf/nrbf.h"
#include "runtime/core/log.h"
#include "runtime/scene/scene.h"
#include "runtime/storage/persistent_files.h"
#include "support/file_faults.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;
using ::testing::HasSubstr;
using ::testing::Not;

// A bestiary file whose list is one run of nulls: some 150 bytes, however many nulls.
Bytes BestiaryOfNulls(int32_t nulls) {
    // Begins with a valid one-name file, so the records around the list stay as the encoder writes
    // them and only the array record at index 2, after the stream's first record and the class
    // record, is changed.
    nrbf::Stream stream = *nrbf::ReadStream(*EncodeBestiary({"Orc"}));
    nrbf::ArrayRecord* array = stream.records.at(2).Array();
    // The declared length and the length of the null run must agree. One record stands for the
    // whole run, so a list of 16777216 nulls needs no more element records than a list of one.
    array->lengths = {nulls};
    array->elements = {nrbf::Record{{}, nrbf::NullRecord{nrbf::RecordType::kObjectNullMultiple, nulls}}};
    return *nrbf::WriteStream(stream);
}

// A data folder of its own, a monster catalogue and a started SaveManager. The components' hooks are
// called directly so the creatures' own start-up (hit point draws) stays out of these tests.
class BestiaryTest : public ::testing::Test {
protected:
    // The order matters: the folder must be known before PersistentFiles, the scene receives a raw
    // pointer to those files, and the monsters must hang below the catalogue before its Created
    // hook runs.
    BestiaryTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        // Parameterised tests have a '/' in their names, as in "Files/UnreadableBestiaryTest".
        // Left in place, it would turn the one folder name into nested folders.
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test processes running side by side out of each other's folders.
        // Ids get reused, so whatever an earlier run left under the same name is removed first.
        folder = fs::temp_directory_path() / ("bestiary_test_" + std::to_string(::getpid()) + "_" + name);
        fs::remove_all(folder);
        files = std::make_unique<rt::PersistentFiles>(folder.string());
        scene = std::make_unique<rt::Scene>(rt::SceneServices{nullptr, nullptr, files.get()});
        catalogue = &scene->Root().AddChild("Creatures").AddComponent<CreatureManager>();
        for (const char* name : {"Orc", "Troll", "Wolf", "Bat", "Ant"})
            MakeCreature(catalogue->Object(), name);
        saves = &scene->Root().AddChild("SaveManager").AddComponent<SaveManager>();
        catalogue->Created();
        saves->Created();
        saves->Started();
        // Installed last, so lines logged during start-up are not collected and the tests can
        // count exactly what their own steps report.
        rt::Log::SetSink([this](const std::string& line) { log.push_back(line); });
    }
    // The sink captures this fixture, and the static list holds pointers to creatures of this
    // scene. Both outlive the fixture unless they are reset here, and the next test would then
    // start with dangling pointers.
    ~BestiaryTest() override {
        rt::Log::SetSink(nullptr);
        CreatureManager::creatures.clear();
        SaveManager::bestiary.reset();
        SaveManager::bestiaryPath.clear();
        fs::remove_all(folder);
    }

    // The parent decides the role: below the catalogue's object a creature becomes a template once
    // Created has run, while below any other object it is a copy that merely shares a name.
    static Creature& MakeCreature(rt::SceneObject& parent, const std::string& name) {
        auto& creature = parent.AddChild(name).AddComponent<Creature>();
        creature.creatureName = name;
        return creature;
    }
    Creature* Template(const std::string& name) { return CreatureManager::GetCreature(name); }

    // What the end of a fight does with each defeated monster.
    static void Defeat(const Creature* creature) {
        // AddToBestiary returns true just for a new entry, so beating a known monster again causes
        // no write.
        if (SaveManager::AddToBestiary(creature)) SaveManager::SaveBestiary();
    }

    // Reads the list in its stored order. value() throws if no list exists yet, so a test that
    // forgets to create one fails at once.
    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const Creature* creature : SaveManager::bestiary.value())
            names.push_back(creature->creatureName);
        return names;
    }

    fs::path File() const { return folder / "bestiary.dat"; }
    // A file that is missing or cannot be opened gives an empty result, just as an empty file
    // does. Tests that care about the difference check fs::exists as well.
    static Bytes BytesOf(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    Bytes FileBytes() const { return BytesOf(File()); }
    // Returns bare file names, so callers must put the folder in front before opening one.
    std::vector<std::string> SetAside() const {
        return NamesStartingWith(folder, "bestiary.dat.unreadable-");
    }
    void WriteFile(const Bytes& bytes) const {
        // The temporary stream is destroyed at the end of the statement, which flushes and closes
        // the file before any code under test reads it. Existing contents are truncated.
        std::ofstream(File(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
    // Declared before the scene, because members are destroyed in reverse order: the scene, which
    // holds a raw pointer to these files, has to go first.
    std::unique_ptr<rt::PersistentFiles> files;
    std::unique_ptr<rt::Scene> scene;
    CreatureManager* catalogue = nullptr;
    SaveManager* saves = nullptr;
    std::vector<std::string> log;
};

TEST_F(BestiaryTest, StartsWithNoListAndAPathInTheDataFolder) {
    EXPECT_EQ(SaveManager::bestiaryPath, files->Folder() + "/bestiary.dat");
    EXPECT_FALSE(SaveManager::bestiary.has_value());
    // No list in memory is different from an empty list. Saving in that state must write nothing,
    // or a save made before the first load could replace a stored list with an empty one.
    SaveManager::SaveBestiary();
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(BestiaryTest, WithoutAFileTheListIsEmptyAndNothingIsWrittenUntilAFirstDefeat) {
    // A missing file makes the load return false but is not an error: the list becomes empty
    // rather than absent, and the log stays clean.
    EXPECT_FALSE(SaveManager::LoadBestiary());
    ASSERT_TRUE(SaveManager::bestiary.has_value());
    EXPECT_TRUE(SaveManager::bestiary->empty());
    EXPECT_FALSE(fs::exists(File()));
    Defeat(Template("Orc"));
    EXPECT_TRUE(fs::exists(File()));
    EXPECT_TRUE(log.empty());
}

TEST_F(BestiaryTest, TheSameMonsterTwiceIsListedOnceAndTheFileRewrittenOnlyForNewOnes) {
    Defeat(Template("Orc"));
    const Bytes first = FileBytes();
    // The file is backdated by an hour so that any rewrite shows in its time. Two writes in quick
    // succession could otherwise carry the same timestamp and hide a needless save.
    const auto past = fs::last_write_time(File()) - std::chrono::hours(1);
    fs::last_write_time(File(), past);

    EXPECT_FALSE(SaveManager::AddToBestiary(Template("Orc")));
    Defeat(Template("Orc"));
    EXPECT_EQ(fs::last_write_time(File()), past);
    EXPECT_EQ(Listed(), std::vector<std::string>{"Orc"});

    Defeat(Template("Wolf"));
    EXPECT_NE(fs::last_write_time(File()), past);
    EXPECT_NE(FileBytes(), first);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Orc", "Wolf"}));
}

// The copy is looked up by name and the catalogue's own creature is what gets listed. A pointer to
// the copy would dangle once the fight's objects are gone, and comparing pointers would list Troll
// twice.
TEST_F(BestiaryTest, AFightingCopyEntersAsItsTemplate) {
    rt::SceneObject& fight = scene->Root().AddChild("Fight");
    const Creature& copy = MakeCreature(fight, "Troll");
    EXPECT_TRUE(SaveManager::AddToBestiary(&copy));
    ASSERT_EQ(SaveManager::bestiary->size(), 1u);
    EXPECT_EQ(SaveManager::bestiary->front(), Template("Troll"));
    EXPECT_FALSE(SaveManager::AddToBestiary(Template("Troll")));
}

TEST_F(BestiaryTest, NewNamesSortIntoPlace) {
    for (const char* name : {"Wolf", "Orc", "Troll"}) Defeat(Template(name));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Orc", "Troll", "Wolf"}));
    // Both names belong in front of the three already listed, so appending them would fail here.
    // The file has to carry the same order as the list in memory.
    for (const char* name : {"Bat", "Ant"}) Defeat(Template(name));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ant", "Bat", "Orc", "Troll", "Wolf"}));
    EXPECT_EQ(*DecodeBestiary(FileBytes()), Listed());
}

// Comparing plain UTF-8 bytes would give Emu, Orc, eel, Élan, since capitals come before small
// letters and the accented letter comes last. The expected order ignores case and treats É as an
// E.
TEST_F(BestiaryTest, SortsCaseAndAccentsLikeAReader) {
    for (const char* name : {"Élan", "eel", "Emu"}) MakeCreature(catalogue->Object(), name);
    // The catalogue's hook runs a second time so that the three monsters added after the fixture's
    // set-up can be found by name.
    catalogue->Created();
    for (const char* name : {"Emu", "Orc", "Élan", "eel"}) Defeat(Template(name));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"eel", "Élan", "Emu", "Orc"}));
}

TEST_F(BestiaryTest, NoCreatureOrAnUnknownNameIsRefused) {
    rt::SceneObject& fight = scene->Root().AddChild("Fight");
    // Refusing the null creature still leaves an empty list behind, because an add that finds no
    // list creates one first. The assertion after it relies on that.
    EXPECT_FALSE(SaveManager::AddToBestiary(nullptr));
    ASSERT_TRUE(SaveManager::bestiary.has_value());
    EXPECT_FALSE(SaveManager::AddToBestiary(&MakeCreature(fight, "Phantom")));
    EXPECT_TRUE(SaveManager::bestiary->empty());
}

// Loading does not sort: Wolf stays ahead of Orc as stored. Phantom has no template and is skipped
// in memory, while the file keeps the name until a save writes the shorter list over it.
TEST_F(BestiaryTest, LoadingKeepsTheFilesOrderAndDropsUnknownNamesUntilTheNextSave) {
    const Bytes stored = *EncodeBestiary({"Wolf", "Phantom", "Orc"});
    WriteFile(stored);
    EXPECT_TRUE(SaveManager::LoadBestiary());
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Wolf", "Orc"}));
    EXPECT_EQ(SaveManager::bestiary->front(), Template("Wolf"));
    EXPECT_EQ(FileBytes(), stored);
    SaveManager::SaveBestiary();
    EXPECT_EQ(*DecodeBestiary(FileBytes()), (std::vector<std::string>{"Wolf", "Orc"}));
}

TEST_F(BestiaryTest, LoadingReplacesTheListInMemory) {
    // Puts Ant in memory first, so a load that merged the file into the list instead of replacing
    // it would show both names.
    Defeat(Template("Ant"));
    WriteFile(*EncodeBestiary({"Troll"}));
    EXPECT_TRUE(SaveManager::LoadBestiary());
    EXPECT_EQ(Listed(), std::vector<std::string>{"Troll"});
}

TEST_F(BestiaryTest, TheWrittenStreamIsOneSaveStateBestiaryWithAMonstersStringArray) {
    for (const char* name : {"Orc", "Ant"}) Defeat(Template(name));
    const Bytes bytes = FileBytes();
    auto stream = nrbf::ReadStream(bytes);
    ASSERT_TRUE(stream.ok()) << stream.error().ToString();
    // Checks the raw records first: the class record sits at index 1 and carries the library it
    // refers to. The decoder alone would not show a changed layout, since encoder and decoder
    // could change together.
    const nrbf::Record& rootRecord = stream->records.at(1);
    ASSERT_EQ(rootRecord.libraries.size(), 1u);
    EXPECT_EQ(rootRecord.libraries[0].name, kSaveLibrary);
    const auto& root = std::get<nrbf::ClassRecord>(rootRecord.body);
    EXPECT_EQ(root.layout->name, "SaveStateBestiary");
    ASSERT_EQ(root.layout->members.size(), 1u);
    EXPECT_EQ(root.layout->members[0].name, "monsters");
    EXPECT_EQ(root.layout->members[0].type.binary, nrbf::BinaryType::kStringArray);

    // Read back with a schema of its own, as any other reader of the file would.
    auto schema = std::make_shared<nrbf::Schema>(kSaveLibrary);
    schema->Add("SaveStateBestiary", {{"monsters", nrbf::type::StringArray()}});
    auto graph = nrbf::ReadGraph(bytes, schema, {.rootClass = "SaveStateBestiary"});
    ASSERT_TRUE(graph.ok()) << graph.error().ToString();
    // Problems met while reading through the view are gathered here, so it is checked after the
    // last read to cover them all.
    nrbf::ErrorLog errors;
    const nrbf::ArrayView monsters = nrbf::View::Root(*graph, errors).GetArray("monsters");
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters.String(0), "Ant");
    EXPECT_EQ(monsters.String(1), "Orc");
    EXPECT_TRUE(errors.ok());
}

TEST_F(BestiaryTest, AnUnwritableFileIsReportedWithTheReasonAndTheListKept) {
    // The parent folder does not exist, so the save cannot create its file. The load before it
    // finds no file and logs nothing, which leaves the save's message as the single line.
    SaveManager::bestiaryPath = (folder / "missing" / "bestiary.dat").string();
    Defeat(Template("Orc"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0],
                HasSubstr("cannot write " + SaveManager::bestiaryPath + ": No such file or directory"));
    EXPECT_EQ(Listed(), std::vector<std::string>{"Orc"});
}

TEST_F(BestiaryTest, AFullDiskIsNamedAndTheOldFileKept) {
    Defeat(Template("Orc"));
    const Bytes before = FileBytes();
    {
        ScopedFileCalls fault;
        fault.calls().write = [](int, const void*, size_t) -> ssize_t {
            errno = ENOSPC;
            return -1;
        };
        Defeat(Template("Wolf"));
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr("No space left on device"));
    EXPECT_EQ(FileBytes(), before);
    // The prefix would also match a half-written temporary file beside the real one, so this shows
    // that the failed save cleaned up after itself.
    EXPECT_EQ(NamesStartingWith(folder, "bestiary.dat"), std::vector<std::string>{"bestiary.dat"});
    // Wolf stays in memory although the write failed, so a later successful save would include it.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Orc", "Wolf"}));
}

TEST_F(BestiaryTest, InAReadOnlyFolderAnUnreadableFileStaysAndNothingClaimsOtherwise) {
    WriteFile({0x00, 0x01, 0x02});
    {
        // Moving a file aside needs write permission on its folder, so the rename fails and the
        // file keeps its place. The single log line comes from the load; the defeat that follows
        // adds no second one.
        ReadOnlyFolder readOnly(folder);
        EXPECT_FALSE(SaveManager::LoadBestiary());
        Defeat(Template("Orc"));
    }
    EXPECT_EQ(FileBytes(), (Bytes{0x00, 0x01, 0x02}));
    EXPECT_TRUE(SetAside().empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr(File().string()));
    EXPECT_THAT(log[0], HasSubstr("could not be moved aside"));
    EXPECT_THAT(log[0], HasSubstr("Permission denied"));
    EXPECT_THAT(log[0], Not(HasSubstr("deleted")));
    EXPECT_THAT(log[0], Not(HasSubstr("moved it aside")));
}

TEST_F(BestiaryTest, AnUnreadableFileThatCannotBeMovedAsideIsNeverWrittenOver) {
    WriteFile({0x00, 0x01, 0x02});
    {
        ScopedFileCalls fault;
        const auto rename = fault.real().rename;
        fault.calls().rename = [rename](const char* from, const char* to) {
            // Just the rename to a set-aside name fails; any other rename reaches the real call.
            // An ordinary save could therefore succeed here, and the unchanged bytes prove that it
            // is held back while the unreadable file is in the way.
            if (std::string(to).find(".unreadable-") == std::string::npos) return rename(from, to);
            errno = EBUSY;
            return -1;
        };
        EXPECT_FALSE(SaveManager::LoadBestiary());
        Defeat(Template("Orc"));
    }
    EXPECT_EQ(FileBytes(), (Bytes{0x00, 0x01, 0x02}));
    EXPECT_TRUE(SetAside().empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr("Device or resource busy"));
    EXPECT_EQ(Listed(), std::vector<std::string>{"Orc"});
}

TEST_F(BestiaryTest, InAReadOnlyFolderAFailedSaveSaysWhy) {
    {
        // Unlike the case with an unreadable file, nothing is in the way here, so the save is
        // attempted and its failure has to be logged.
        ReadOnlyFolder readOnly(folder);
        Defeat(Template("Orc"));
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr("cannot write " + File().string() + ": Permission denied"));
}

TEST_F(BestiaryTest, EachUnreadableFileGetsANameOfItsOwn) {
    WriteFile({0x01});
    EXPECT_FALSE(SaveManager::LoadBestiary());
    // The second bad file arrives right after the first. If both got the same set-aside name, the
    // later one would replace the earlier one.
    WriteFile({0x02});
    EXPECT_FALSE(SaveManager::LoadBestiary());
    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 2u);
    std::vector<Bytes> kept = {BytesOf(folder / aside[0]), BytesOf(folder / aside[1])};
    // The names need not sort in the order the files were set aside, so the contents are sorted
    // before they are compared.
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<Bytes>{{0x01}, {0x02}}));
}

// A run of nulls costs its few bytes however long it is; an array longer than any a saved game holds
// is refused with that reason.
TEST_F(BestiaryTest, NullRunsAreReadForNothingAndOverlongListsRefusedWithTheReason) {
    // Exactly at the limit the file is accepted. Nulls name no monster, so the list comes out
    // empty without a warning.
    WriteFile(BestiaryOfNulls(kMaxSavedArrayLength));
    EXPECT_TRUE(SaveManager::LoadBestiary());
    EXPECT_TRUE(Listed().empty());
    EXPECT_TRUE(log.empty());

    // One null more, 16777217, crosses the limit. The file is then treated as unreadable and set
    // aside, even though its records are well formed.
    WriteFile(BestiaryOfNulls(kMaxSavedArrayLength + 1));
    EXPECT_FALSE(SaveManager::LoadBestiary());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0],
                HasSubstr("16777217 elements, more than 16777216: no array of a saved game is longer"));
    EXPECT_EQ(SetAside().size(), 1u);
}

// A stream of one record of the given class and member, in our library.
Bytes OneRecord(const std::string& className, nrbf::MemberType type,
                const std::function<nrbf::NodeId(nrbf::Graph&)>& value) {
    // The stream is built with a schema of its own, so it is valid in itself and can be refused
    // only because its class or member type is not what a bestiary has. The value comes from a
    // callback because its node must be created in this same graph.
    auto schema = std::make_shared<nrbf::Schema>(kSaveLibrary);
    schema->Add(className, {{"monsters", std::move(type)}});
    nrbf::Graph graph(schema);
    const nrbf::NodeId root = graph.NewObject(className);
    graph.SetNode(root, "monsters", value(graph));
    graph.SetRoot(root);
    return *nrbf::WriteGraph(graph);
}

Bytes Truncated() {
    Bytes bytes = *EncodeBestiary({"Orc", "Wolf"});
    // The full file for Orc and Wolf has 160 bytes, so 80 remain, and the cut falls inside the
    // library name, which covers bytes 23 to 84.
    bytes.resize(bytes.size() / 2);
    return bytes;
}

Bytes Garbage() {
    Bytes bytes(64);
    // A fixed formula gives the same bytes in every run: 11, 48, 85 and so on, wrapping at 256. A
    // real file starts with 0, so this one differs from its first byte.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    return bytes;
}

void WriteBytes(const fs::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// One way to spoil the file. The name becomes part of the test's name, so it must be unique and
// consist of letters, digits or underscores.
struct Unreadable {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* says;  // what the warning gives as the reason
};

// GoogleTest finds this by argument-dependent lookup and prints the name for a failing case;
// without it, the output would be a dump of the struct's bytes.
void PrintTo(const Unreadable& value, std::ostream* out) { *out << value.name; }

Unreadable Stored(const char* name, std::function<Bytes()> bytes, const char* says) {
    // The bytes are produced when the test runs, not while the global table is being initialised,
    // so the encoder is not called before main.
    return {name, [bytes](const fs::path& file) { WriteBytes(file, bytes()); }, says};
}

const Unreadable kUnreadable[] = {
    Stored(
        "Empty", [] { return Bytes{}; }, "truncated"),
    Stored("Truncated", Truncated, "truncated"),
    Stored("Garbage", Garbage, "is not a bestiary"),
    Stored(
        "OneBitFlipped",
        [] {
            Bytes bytes = *EncodeBestiary({"Orc", "Wolf"});
            // Byte 100 lies in the class name, which starts at 17 + 6 + 62 + 6 = 91. Its tenth
            // letter 'B' (0x42) becomes 'F' (0x46), so every length still fits but the class is no
            // longer the expected one.
            bytes[100] ^= 0x04;
            return bytes;
        },
        "is not a bestiary"),
    Stored(
        "WrongRootClass",
        [] {
            // Member name, type and contents are those of a real bestiary; the class name alone is
            // wrong.
            return OneRecord("SaveStateParty", nrbf::type::StringArray(),
                             [](nrbf::Graph& g) { return g.NewStringArray({g.NewString("Orc")}); });
        },
        "unknown class SaveStateParty"),
    Stored(
        "WrongMemberType",
        [] {
            // Here the class and member names are right, and the element type alone causes the
            // refusal.
            return OneRecord("SaveStateBestiary", nrbf::type::Int32Array(), [](nrbf::Graph& g) {
                return g.NewInt32Array({1, 2});
            });
        },
        "schema mismatch"),
    {"AFolder", [](const fs::path& file) { fs::create_directory(file); }, "Is a directory"},
};

class UnreadableBestiaryTest : public BestiaryTest, public ::testing::WithParamInterface<Unreadable> {};

TEST_P(UnreadableBestiaryTest, IsMovedAsideNeverDeletedAndANewListStarts) {
    // Leaves Ant in memory, so the empty list after the failed load shows that old entries were
    // dropped. The file is then removed to free the path, which one case needs for a folder.
    Defeat(Template("Ant"));
    fs::remove(File());
    GetParam().make(File());
    // A folder has no bytes to compare, so for that case the test checks that what was moved aside
    // is still a folder.
    const bool folderInTheWay = fs::is_directory(File());
    const Bytes unreadable = folderInTheWay ? Bytes{} : FileBytes();

    EXPECT_FALSE(SaveManager::LoadBestiary());
    ASSERT_TRUE(SaveManager::bestiary.has_value());
    EXPECT_TRUE(SaveManager::bestiary->empty());
    EXPECT_FALSE(fs::exists(File()));
    const auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    const fs::path kept = folder / aside[0];
    EXPECT_EQ(fs::is_directory(kept), folderInTheWay);
    if (!folderInTheWay) {
        EXPECT_EQ(BytesOf(kept), unreadable);
    }
    ASSERT_EQ(log.size(), 1u);
    EXPECT_THAT(log[0], HasSubstr(File().string()));
    EXPECT_THAT(log[0], HasSubstr(GetParam().says));
    EXPECT_THAT(log[0], HasSubstr("moved it aside to " + kept.string()));

    // With the bad file out of the way, saving works again, and the new file holds Orc without the
    // earlier Ant.
    Defeat(Template("Orc"));
    EXPECT_EQ(*DecodeBestiary(FileBytes()), std::vector<std::string>{"Orc"});
}

INSTANTIATE_TEST_SUITE_P(Files, UnreadableBestiaryTest, ::testing::ValuesIn(kUnreadable),
                         [](const auto& info) { return std::string(info.param.name); });

// Players' files hold these bytes, as .NET's BinaryFormatter writes a bestiary of Orc and Wolf in a
// library named like ours; a change of the library's name, or of anything else here, orphans them.
TEST(BestiaryFileTest, TheBytesOfAFileArePinned) {
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes, since it takes the length from the literal. Built from a
    // plain character pointer, the first part would end at its first byte and be empty.
    const std::string_view parts[] = {
        "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"sv,
        "\x0c\x02\x00\x00\x00\x3e"sv,
        "Quorvik, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null"sv,
        "\x05\x01\x00\x00\x00\x11"sv,
        "SaveStateBestiary"sv,
        "\x01\x00\x00\x00\x08"sv,
        "monsters"sv,
        "\x06\x02\x00\x00\x00\x09\x03\x00\x00\x00"sv,
        "\x11\x03\x00\x00\x00\x02\x00\x00\x00\x06\x04\x00\x00\x00\x03"sv,
        "Orc"sv,
        "\x06\x05\x00\x00\x00\x04"sv,
        "Wolf"sv,
        "\x0b"sv,
    };
    Bytes pinned;
    for (std::string_view part : parts) pinned.insert(pinned.end(), part.begin(), part.end());
    // Catches a part that was mistyped or lost before the contents are compared.
    ASSERT_EQ(pinned.size(), 160u);
    // Encoding shows that new files keep this form, and decoding shows that files already written
    // stay readable. Either direction could break without the other.
    EXPECT_EQ(*EncodeBestiary({"Orc", "Wolf"}), pinned);
    EXPECT_EQ(*DecodeBestiary(pinned), (std::vector<std::string>{"Orc", "Wolf"}));
}

}  // namespace
