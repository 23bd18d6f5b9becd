// SPDX-License-Identifier: MIT
// The game's bestiary file against Mono's BinaryFormatter, run as a program whose assembly is named
// and versioned like our save library: it reads what the game writes, the game reads what it writes,
// and both write the very same bytes, library name included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/persistence/bestiary_file.h"
#include "support/mono.h"

namespace nrbf::test {
namespace {

class BestiaryInterop : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string problem = MonoMissing(); !problem.empty()) FAIL() << problem;
    }

    // The formatter's output; fails the test if it does not exit cleanly.
    static std::string Mono(const std::string& command, const std::vector<std::string>& arguments) {
        std::vector<std::string> line = {command};
        line.insert(line.end(), arguments.begin(), arguments.end());
        const CommandResult result = RunInterop(line);
        EXPECT_EQ(result.exitCode, 0) << "the interop program failed: " << command;
        return result.output;
    }
    std::string File(const std::string& name) const { return (dir.path() / name).string(); }

    TempDir dir;
};

struct Bestiary {
    const char* name;
    std::vector<std::string> monsters;
};

void PrintTo(const Bestiary& value, std::ostream* out) { *out << value.name; }

std::vector<std::string> Many() {
    std::vector<std::string> names;
    for (int i = 0; i < 300; ++i) names.push_back("Monster " + std::to_string(i));
    return names;
}

const Bestiary kBestiaries[] = {
    {"Empty", {}},
    {"OneMonster", {"Orc"}},
    {"Sorted", {"Ant", "Bat", "eel", "Élan", "Emu", "Orc", "Wolf"}},
    {"Unicode", {"魔法使い", "Þurs", std::string(300, 'x')}},
    {"Many", Many()},
};

class BestiaryInteropTest : public BestiaryInterop, public ::testing::WithParamInterface<Bestiary> {};

TEST_P(BestiaryInteropTest, TheFormatterReadsWhatTheGameWrites) {
    auto bytes = EncodeBestiary(GetParam().monsters);
    ASSERT_TRUE(bytes.ok()) << bytes.error().ToString();
    WriteFile(File("ours.dat"), *bytes);
    EXPECT_EQ(Mono("read", {File("ours.dat")}), Mono("print", GetParam().monsters));
}

TEST_P(BestiaryInteropTest, TheGameReadsWhatTheFormatterWrites) {
    std::vector<std::string> arguments = {File("theirs.dat")};
    arguments.insert(arguments.end(), GetParam().monsters.begin(), GetParam().monsters.end());
    Mono("write", arguments);
    auto names = DecodeBestiary(ReadFile(File("theirs.dat")));
    ASSERT_TRUE(names.ok()) << names.error().ToString();
    EXPECT_EQ(*names, GetParam().monsters);
}

TEST_P(BestiaryInteropTest, BothWriteTheSameBytes) {
    std::vector<std::string> arguments = {File("theirs.dat")};
    arguments.insert(arguments.end(), GetParam().monsters.begin(), GetParam().monsters.end());
    Mono("write", arguments);
    EXPECT_EQ(*EncodeBestiary(GetParam().monsters), ReadFile(File("theirs.dat")));
}

INSTANTIATE_TEST_SUITE_P(Bestiaries, BestiaryInteropTest, ::testing::ValuesIn(kBestiaries),
                         [](const auto& info) { return std::string(info.param.name); });

// The game never writes nulls, but another writer may: single ones and runs are left out.
TEST_F(BestiaryInterop, NullsInTheFormattersBestiaryAreLeftOut) {
    Mono("write", {File("theirs.dat"), "(null)", "Orc", "(null)x3", "Wolf", "(null)x300"});
    auto names = DecodeBestiary(ReadFile(File("theirs.dat")));
    ASSERT_TRUE(names.ok()) << names.error().ToString();
    EXPECT_EQ(*names, (std::vector<std::string>{"Orc", "Wolf"}));
}

}  // namespace
}  // namespace nrbf::test
