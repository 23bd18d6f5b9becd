// SPDX-License-Identifier: MIT
// The bestiary: which monsters the player has defeated, kept in a file across games.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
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

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A data folder of its own, a monster catalogue and a started SaveManager. The components' hooks are
// called directly so the creatures' own start-up (hit point draws) stays out of these tests.
class BestiaryTest : public ::testing::Test {
protected:
    BestiaryTest() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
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
        rt::Log::SetSink([this](const std::string& line) { log.push_back(line); });
    }
    ~BestiaryTest() override {
        rt::Log::SetSink(nullptr);
        CreatureManager::creatures.clear();
        SaveManager::bestiary.reset();
        SaveManager::bestiaryPath.clear();
        fs::remove_all(folder);
    }

    static Creature& MakeCreature(rt::SceneObject& parent, const std::string& name) {
        auto& creature = parent.AddChild(name).AddComponent<Creature>();
        creature.creatureName = name;
        return creature;
    }
    Creature* Template(const std::string& name) { return CreatureManager::GetCreature(name); }

    // What the end of a fight does with each defeated monster.
    static void Defeat(const Creature* creature) {
        if (SaveManager::AddToBestiary(creature)) SaveManager::SaveBestiary();
    }

    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const Creature* creature : SaveManager::bestiary.value())
            names.push_back(creature->creatureName);
        return names;
    }

    fs::path File() const { return folder / "bestiary.dat"; }
    Bytes FileBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    void WriteFile(const Bytes& bytes) const {
        std::ofstream(File(), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    fs::path folder;
    std::unique_ptr<rt::PersistentFiles> files;
    std::unique_ptr<rt::Scene> scene;
    CreatureManager* catalogue = nullptr;
    SaveManager* saves = nullptr;
    std::vector<std::string> log;
};

TEST_F(BestiaryTest, StartsWithNoListAndAPathInTheDataFolder) {
    EXPECT_EQ(SaveManager::bestiaryPath, files->Folder() + "/bestiary.dat");
    EXPECT_FALSE(SaveManager::bestiary.has_value());
    SaveManager::SaveBestiary();
    EXPECT_FALSE(fs::exists(File()));
}

TEST_F(BestiaryTest, WithoutAFileTheListIsEmptyAndNothingIsWrittenUntilAFirstDefeat) {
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
    for (const char* name : {"Bat", "Ant"}) Defeat(Template(name));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"Ant", "Bat", "Orc", "Troll", "Wolf"}));
    EXPECT_EQ(*DecodeBestiary(FileBytes()), Listed());
}

TEST_F(BestiaryTest, SortsCaseAndAccentsLikeAReader) {
    for (const char* name : {"Élan", "eel", "Emu"}) MakeCreature(catalogue->Object(), name);
    catalogue->Created();
    for (const char* name : {"Emu", "Orc", "Élan", "eel"}) Defeat(Template(name));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"eel", "Élan", "Emu", "Orc"}));
}

TEST_F(BestiaryTest, NoCreatureOrAnUnknownNameIsRefused) {
    rt::SceneObject& fight = scene->Root().AddChild("Fight");
    EXPECT_FALSE(SaveManager::AddToBestiary(nullptr));
    ASSERT_TRUE(SaveManager::bestiary.has_value());
    EXPECT_FALSE(SaveManager::AddToBestiary(&MakeCreature(fight, "Phantom")));
    EXPECT_TRUE(SaveManager::bestiary->empty());
}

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
    nrbf::ErrorLog errors;
    const nrbf::ArrayView monsters = nrbf::View::Root(*graph, errors).GetArray("monsters");
    ASSERT_EQ(monsters.size(), 2u);
    EXPECT_EQ(monsters.String(0), "Ant");
    EXPECT_EQ(monsters.String(1), "Orc");
    EXPECT_TRUE(errors.ok());
}

TEST_F(BestiaryTest, AnUnwritableFileIsReportedAndTheListKept) {
    SaveManager::bestiaryPath = (folder / "missing" / "bestiary.dat").string();
    Defeat(Template("Orc"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(SaveManager::bestiaryPath), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("cannot write"), std::string::npos) << log[0];
    EXPECT_EQ(Listed(), std::vector<std::string>{"Orc"});
}

// A stream of one record of the given class and member, in our library.
Bytes OneRecord(const std::string& className, nrbf::MemberType type,
                const std::function<nrbf::NodeId(nrbf::Graph&)>& value) {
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
    bytes.resize(bytes.size() / 2);
    return bytes;
}

Bytes Garbage() {
    Bytes bytes(64);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    return bytes;
}

struct Corrupt {
    const char* name;
    std::function<Bytes()> bytes;
};

const Corrupt kCorrupt[] = {
    {"Empty", [] { return Bytes{}; }},
    {"Truncated", Truncated},
    {"Garbage", Garbage},
    {"WrongRootClass",
     [] {
         return OneRecord("SaveStateParty", nrbf::type::StringArray(),
                          [](nrbf::Graph& g) { return g.NewStringArray({g.NewString("Orc")}); });
     }},
    {"WrongMemberType",
     [] {
         return OneRecord("SaveStateBestiary", nrbf::type::Int32Array(), [](nrbf::Graph& g) {
             return g.NewInt32Array({1, 2});
         });
     }},
};

class CorruptBestiaryTest : public BestiaryTest, public ::testing::WithParamInterface<Corrupt> {};

TEST_P(CorruptBestiaryTest, IsDeletedAndTheListStartsEmpty) {
    Defeat(Template("Ant"));
    WriteFile(GetParam().bytes());
    EXPECT_FALSE(SaveManager::LoadBestiary());
    EXPECT_FALSE(fs::exists(File()));
    ASSERT_TRUE(SaveManager::bestiary.has_value());
    EXPECT_TRUE(SaveManager::bestiary->empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(File().string()), std::string::npos) << log[0];
}

INSTANTIATE_TEST_SUITE_P(Files, CorruptBestiaryTest, ::testing::ValuesIn(kCorrupt),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
