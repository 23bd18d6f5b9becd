// SPDX-License-Identifier: MIT
// The monster catalogue as the game loads it: every template is usable, random fights find monsters at
// every level, and the summoning spells still find theirs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include "e2e/loaded_game.h"
#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/spells/spell.h"
#include "game/rules/spells/spell_summon_random_creature.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

namespace {

namespace fs = std::filesystem;

class CreatureCatalogue : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_FALSE(CreatureManager::creatures.empty());
    }
    rt::SceneObject* Find(const std::string& path) { return app->GetScene().Find(path); }

    // Levels that have monsters of each group, over the templates random fights can pick.
    static std::map<Group, std::set<int>> LevelsByGroup() {
        std::map<Group, std::set<int>> levels;
        for (const Creature* creature : CreatureManager::creatures)
            for (Group group : creature->groups) levels[group].insert(creature->level);
        return levels;
    }
};

TEST_F(CreatureCatalogue, EveryTemplateIsUsable) {
    std::set<std::string> names;
    for (const Creature* c : CreatureManager::creatures) {
        SCOPED_TRACE(c->Object().Path());
        EXPECT_FALSE(c->creatureName.empty());
        EXPECT_TRUE(names.insert(c->creatureName).second) << "named twice: " << c->creatureName;
        EXPECT_GE(c->level, 1);
        EXPECT_LE(c->level, 12);
        EXPECT_GE(c->hpMin, 1);
        EXPECT_LE(c->hpMin, c->hpMax);
        EXPECT_LE(c->meleeMinDamage, c->meleeMaxDamage);
        EXPECT_LE(c->rangeMinDamage, c->rangeMaxDamage);
        EXPECT_TRUE(c->meleeMaxDamage > 0 || c->rangeMaxDamage > 0) << "it cannot attack";
        EXPECT_EQ(c->spellWeights.size(), c->spells.size());
        for (size_t k = 0; k < c->spells.size() && k < c->spellWeights.size(); ++k) {
            EXPECT_NE(c->spells[k], nullptr);
            EXPECT_GT(c->spellWeights[k], 0);
        }
        EXPECT_GE(c->numAttacks, 1);
        EXPECT_GE(c->numMoves, 1);
        EXPECT_GT(c->experienceValue, 0);
        EXPECT_FALSE(c->description.empty());
        EXPECT_TRUE(c->sprite);
        // An archer or a breather shows what it throws.
        if (c->rangeMaxDamage > 0) {
            EXPECT_TRUE(c->projectileSprite);
        }
        // A hit area uses the ranged numbers, so an area attacker needs them.
        if (c->areaAttack) {
            EXPECT_GT(c->rangeMaxDamage, 0);
        }
    }
}

TEST_F(CreatureCatalogue, RandomFightsFindAtLeastTwoMonstersAtEveryLevel) {
    std::vector<Group> all;
    for (const auto& [group, levels] : LevelsByGroup()) all.push_back(group);
    for (int level = 1; level <= 12; ++level)
        EXPECT_GE(CreatureManager::GetCreatures(level, all).size(), 2u) << "level " << level;
}

TEST_F(CreatureCatalogue, EachGroupSpansSeveralLevels) {
    const auto levels = LevelsByGroup();
    EXPECT_GE(levels.size(), 8u);
    for (const auto& [group, seen] : levels)
        EXPECT_GE(seen.size(), 3u) << rt::EnumNames<Group>::values[static_cast<int>(group)].second;
}

// The monsters of random fights are tougher and more rewarding level by level, from 3 to 8 hit points and
// 1 to 3 damage at the start. The lords of the lairs and the familiars, which no table draws, are
// shaped for their own fights.
TEST_F(CreatureCatalogue, StrengthAndRewardGrowWithTheLevel) {
    std::map<int, std::vector<const Creature*>> byLevel;
    for (const Creature* c : CreatureManager::creatures)
        if (!c->groups.empty()) byLevel[c->level].push_back(c);
    ASSERT_EQ(byLevel.size(), 12u);
    auto mean = [&](int level, auto value) {
        const auto& list = byLevel[level];
        return std::accumulate(list.begin(), list.end(), 0.0,
                               [&](double sum, const Creature* c) { return sum + value(c); }) /
               static_cast<double>(list.size());
    };
    auto experience = [](const Creature* c) { return c->experienceValue; };
    auto hitPoints = [](const Creature* c) { return c->hpMin + c->hpMax; };
    for (int level = 2; level <= 12; ++level) {
        EXPECT_GT(mean(level, experience), mean(level - 1, experience)) << "level " << level;
        EXPECT_GT(mean(level, hitPoints), mean(level - 1, hitPoints)) << "level " << level;
    }
    for (const Creature* c : byLevel[1]) {
        SCOPED_TRACE(c->creatureName);
        EXPECT_GE(c->hpMin, 3);
        EXPECT_LE(c->hpMax, 8);
        EXPECT_LE(std::max(c->meleeMaxDamage, c->rangeMaxDamage), 3);
    }
}

// A summoner doubles a fight's size, so random fights never bring more than one; a boss in its lair may
// call its court.
TEST_F(CreatureCatalogue, SummonersAreRareAndLimited) {
    int summoners = 0;
    for (const Creature* c : CreatureManager::creatures) {
        if (!c->CanSummon() || c->groups.empty()) continue;
        ++summoners;
        EXPECT_EQ(c->limited, 1) << c->creatureName;
    }
    EXPECT_GE(summoners, 1);
    EXPECT_LE(summoners, 2);
}

// The lords of the lairs are placed in fixed fights by their paths, and random fights never pick them.
TEST_F(CreatureCatalogue, BossesOnlyComeWhereTheyArePlaced) {
    std::vector<Group> all;
    for (const auto& [group, levels] : LevelsByGroup()) all.push_back(group);
    for (const char* path : {"/Creatures/Bosses/Chieftain Snagtooth", "/Creatures/Bosses/Croaking King",
                             "/Creatures/Bosses/Captain Saltblood", "/Creatures/Bosses/Barrow King",
                             "/Creatures/Bosses/Thane Ormund", "/Creatures/Bosses/Vorgrath the Eldest"}) {
        SCOPED_TRACE(path);
        rt::SceneObject* found = Find(path);
        ASSERT_NE(found, nullptr);
        const auto* boss = found->GetComponent<Creature>();
        ASSERT_NE(boss, nullptr);
        EXPECT_TRUE(boss->groups.empty());
        EXPECT_EQ(boss->limited, 1);
        const auto candidates = CreatureManager::GetCreatures(boss->level, all);
        EXPECT_EQ(std::count(candidates.begin(), candidates.end(), boss), 0);
    }
    const auto* dragon = Find("/Creatures/Bosses/Vorgrath the Eldest")->GetComponent<Creature>();
    EXPECT_EQ(dragon->level, 12);
    rt::SceneObject* breath = Find("/Spells/Monster/Dragon Breath");
    ASSERT_NE(breath, nullptr);
    EXPECT_EQ(std::count(dragon->spells.begin(), dragon->spells.end(), breath->GetComponent<Spell>()), 1);
}

// The world's tables draw on these groups: every level of a group's span has monsters of exactly that
// level, so no table within it ever falls back to weaker ones.
TEST_F(CreatureCatalogue, TheWorldsGroupsSpanTheirLevels) {
    struct Span {
        Group group;
        int from, to;
    };
    for (const Span& span : {Span{Group::outdoor, 1, 12}, Span{Group::water, 1, 12}, Span{Group::cave, 1, 12},
                             Span{Group::dungeon, 1, 12}, Span{Group::undead, 2, 12},
                             Span{Group::swamp, 1, 7}, Span{Group::orc, 3, 8}, Span{Group::giant, 6, 11},
                             Span{Group::goblin, 1, 6}, Span{Group::frogman, 1, 6}, Span{Group::pirate, 3, 8},
                             Span{Group::bandit, 1, 6}, Span{Group::dragon, 9, 12}})
        for (int level = span.from; level <= span.to; ++level)
            EXPECT_FALSE(CreatureManager::GetCreatures(level, {span.group}).empty())
                << rt::EnumNames<Group>::values[static_cast<int>(span.group)].second << " at level " << level;
}

TEST_F(CreatureCatalogue, SummoningSpellsFindTheirCreatures) {
    for (const auto& [spellPath, creaturePath] : std::map<std::string, std::string>{
             {"/Spells/Call Wolf", "/Creatures/Wolf"}, {"/Spells/Raise Dead", "/Creatures/Skeleton"}}) {
        rt::SceneObject* spell = Find(spellPath);
        rt::SceneObject* creature = Find(creaturePath);
        ASSERT_NE(spell, nullptr) << spellPath;
        ASSERT_NE(creature, nullptr) << creaturePath;
        EXPECT_EQ(spell->GetComponent<Spell>()->creature, creature->GetComponent<Creature>()) << spellPath;
    }
    auto* familiar = Find("/Spells/Summon Familiar")->GetComponent<SpellSummonRandomCreature>();
    ASSERT_NE(familiar, nullptr);
    EXPECT_EQ(familiar->CreatureDirectory, Find("/Creatures/Familiars"));
    for (const char* name : {"/Creatures/Familiars/Imp", "/Creatures/Familiars/Spirit Hound"}) {
        rt::SceneObject* found = Find(name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_NE(found->GetComponent<Creature>(), nullptr) << name;
        // Familiars only come when called: random fights never pick them.
        EXPECT_TRUE(found->GetComponent<Creature>()->groups.empty()) << name;
    }
}

}  // namespace
