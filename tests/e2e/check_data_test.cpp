// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "e2e/game_run.h"
#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/encounters/encounter_inn.h"
#include "game/encounters/encounter_shop.h"
#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/rules/character.h"
#include "game/rules/character_nadezhda.h"
#include "game/rules/character_sprite_set.h"
#include "game/rules/character_template.h"
#include "game/rules/items/item_tome.h"
#include "game/rules/spells/spell.h"
#include "game/world/party.h"
#include "support/scripted_random.h"

namespace {

namespace fs = std::filesystem;

// Checks the game's data in two ways: by running the program with --check-data as a child process,
// and by loading the data into a GameApp here and looking through its catalogues. CheckData
// returns the child's exit code and output; the tests of broken data copy the data into a Scratch
// folder, spoil one place and look for the message about it. RulesContent loads the data afresh
// for each test and resets static lists and pointers afterwards, because they outlive the app.
const std::string kData = QUORVIK_SOURCE_DIR "/data";

// A scratch folder for one test, removed afterwards.
class Scratch {
public:
    Scratch() {
        // The process id keeps test programs running side by side apart, and the counter keeps the
        // folders within one program apart.
        static int counter = 0;
        path = fs::temp_directory_path() /
               ("quorvik_check_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(path / "user");
    }
    ~Scratch() {
        // With an error_code, remove_all reports a failure instead of throwing it out of the
        // destructor; a folder that cannot be removed is simply left behind.
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

struct Checked {
    int exitCode;
    std::string output;
};

Checked CheckData(const fs::path& dataDir, const Scratch& scratch) {
    const fs::path output = scratch.path / "output.txt";
    // The redirection of errors comes after that of the output, so both end up in the one file.
    // The other way round, errors would go to wherever the test's own output goes.
    const std::string command = std::string(QUORVIK_BINARY) + " --check-data --data '" + dataDir.string() +
                                "' --user-dir '" + (scratch.path / "user").string() + "' >'" +
                                output.string() + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    // std::system returns a wait status, from which the exit code has to be unpacked. Without a
    // normal exit there is no code, and -1 matches neither the 0 nor the 1 that the tests expect.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(CheckData, TheGamesOwnDataPasses) {
    Scratch scratch;
    const Checked checked = CheckData(kData, scratch);
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    // Errors are part of this text, so even a stray warning fails the test when the exit code is
    // 0.
    EXPECT_EQ(checked.output, "");
}

TEST(CheckData, ABrokenReferenceIsNamedWithItsFileObjectAndField) {
    Scratch scratch;
    const fs::path copy = scratch.path / "data";
    fs::copy(kData, copy, fs::copy_options::recursive);
    // Only the name inside the quotes changes, so the file still parses and the failure has to
    // come from looking the spell up.
    ASSERT_TRUE(
        ReplaceInFile(copy / "scenes/rules/items.json", "\"/Spells/Minor Heal\"", "\"/Spells/Major Heal\""));
    const Checked checked = CheckData(copy, scratch);
    EXPECT_EQ(checked.exitCode, 1);
    EXPECT_NE(checked.output.find("scenes/rules/items.json"), std::string::npos) << checked.output;
    EXPECT_NE(checked.output.find("/Items/Potions/Healing Potion"), std::string::npos) << checked.output;
    EXPECT_NE(checked.output.find("Item.spell"), std::string::npos) << checked.output;
    EXPECT_NE(checked.output.find("/Spells/Major Heal"), std::string::npos) << checked.output;
}

TEST(CheckData, AWayOntoAWallIsNamedWithItsFileAndObject) {
    Scratch scratch;
    const fs::path copy = scratch.path / "data";
    fs::copy(kData, copy, fs::copy_options::recursive);
    // The foot of the cliff path moved onto the wall of the keep.
    ASSERT_TRUE(
        ReplaceInFile(copy / "scenes/quests_far.json",
                      "\"name\": \"Cliff foot\",\n              \"position\": [\n                302.5,\n"
                      "                15.5,",
                      "\"name\": \"Cliff foot\",\n              \"position\": [\n                301.5,\n"
                      "                3.5,"));
    const Checked checked = CheckData(copy, scratch);
    EXPECT_EQ(checked.exitCode, 1);
    // The moved marker at 301.5, 3.5 is reported by the cell it lies in, [301, 3].
    EXPECT_NE(checked.output.find("scenes/quests_far.json: /Far quests/Ways/Fishers' path: leads to /Far "
                                  "quests/Markers/Cliff foot [301, 3] on "),
              std::string::npos)
        << checked.output;
    EXPECT_NE(checked.output.find("where nobody can stand"), std::string::npos) << checked.output;
}

// The content itself, loaded as the game loads it.
class RulesContent : public ::testing::Test {
protected:
    void SetUp() override {
        AppOptions options;
        options.headless = true;
        options.dataDir = kData;
        options.userDir = (scratch.path / "user").string();
        app = std::make_unique<GameApp>(options);
        const auto problems = app->Load();
        // The message is built only when the assertion fails, so front() is never called on an
        // empty list. A failure here skips the test's body, but TearDown still runs.
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void TearDown() override {
        // The lists and pointers below are static, so anything left in them would still be there
        // when the next test loads its own app.
        app.reset();
        GameManager::view = nullptr;
        ItemManager::items.clear();
        CharacterManager::characters.clear();
        Party::instance = nullptr;
    }
    template <class T>
    std::vector<T*> All() {
        return app->GetScene().Root().GetComponentsInChildren<T>(true);
    }
    // Declared before the app, so that it is destroyed after it and the user folder outlasts the
    // app using it.
    Scratch scratch;
    std::unique_ptr<GameApp> app;
};

TEST_F(RulesContent, TheCatalogueHoldsEveryKindOfItemOverAllLevels) {
    std::map<WearableType, std::set<int>> levels;
    for (const Item* item : ItemManager::items) levels[item->type].insert(item->level);
    for (WearableType type : {WearableType::Weapon, WearableType::Shield, WearableType::Hat,
                              WearableType::Armour, WearableType::Amulet, WearableType::None}) {
        // Indexing the map makes an empty set for a type that no item has. This check has to be
        // fatal, because the next two lines read the first and last element. The set is sorted, so
        // those are the lowest and highest level: 1, 4 and 12 would pass, 2 and 12 would not.
        ASSERT_FALSE(levels[type].empty()) << static_cast<int>(type);
        EXPECT_EQ(*levels[type].begin(), 1) << static_cast<int>(type);
        EXPECT_GE(*levels[type].rbegin(), 10) << static_cast<int>(type);
    }
    // One item anywhere in the catalogue is enough for each of these checks.
    auto any = [](auto test) {
        return std::any_of(ItemManager::items.begin(), ItemManager::items.end(), test);
    };
    EXPECT_TRUE(any([](Item* i) { return i->chargesMax > 0 && i->spell; }));
    EXPECT_TRUE(any([](Item* i) { return i->combatSpell; }));
    EXPECT_TRUE(any([](Item* i) { return i->hitSpell; }));
    EXPECT_TRUE(any([](Item* i) { return !i->abilities.empty(); }));
    EXPECT_TRUE(any([](Item* i) { return i->legendary; }));
    EXPECT_TRUE(any([](Item* i) { return i->TypeName() == "ItemAcorn"; }));
    EXPECT_TRUE(any([](Item* i) { return i->TypeName() == "ItemAmbrosia"; }));
    std::set<std::string> tomes;
    for (ItemTome* tome : All<ItemTome>()) {
        tomes.insert(tome->GetLabel());
        ASSERT_NE(tome->tomeSpell, nullptr) << tome->itemName;
        EXPECT_NE(tome->GetLabel().find(tome->tomeSpell->spellName), std::string::npos) << tome->itemName;
        // The placeholder must have been filled in by the time loading is done.
        EXPECT_EQ(tome->flavorText.find("[SPELL]"), std::string::npos) << tome->itemName;
    }
    EXPECT_TRUE(tomes.count("Tome of Haste")) << tomes.size();
    // Tomes that share a label count once, so this asks for three different ones.
    EXPECT_GE(tomes.size(), 3u);

    // Any level and a common group always yields something.
    const std::vector<Group> groups{Group::weapon, Group::armour, Group::jewel, Group::potion};
    for (int level = 1; level <= 12; ++level)
        EXPECT_NE(ItemManager::GetRandomItem(level, level, groups), nullptr);
}

// A defeated monster draws its loot at its own level from its own groups, and a shop its stock at the
// shop's level from the shop's groups: each must find something at exactly that level.
TEST_F(RulesContent, EveryMonsterAndEveryShopFindsItemsOfItsOwnLevel) {
    for (const Creature* creature : CreatureManager::creatures)
        for (Group group : creature->groups) {
            // Each group is asked for by itself; asked for together, a group without items could
            // hide behind one that has some.
            const std::vector<Group> one{group};
            EXPECT_FALSE(ItemManager::GetItems(creature->level, &one).empty())
                << creature->creatureName << " group " << static_cast<int>(group);
        }
    const auto shops = All<EncounterShop>();
    EXPECT_GE(shops.size(), 3u);
    for (const EncounterShop* shop : shops)
        EXPECT_FALSE(ItemManager::GetItems(shop->level, &shop->groups).empty()) << shop->shopName;
}

TEST_F(RulesContent, SpellsCoverEveryTypeTargetAndSpecialKind) {
    std::set<SpellType> types;
    std::set<SpellTarget> targets;
    std::set<std::string> kinds;
    for (Spell* spell : CharacterManager::spells) {
        types.insert(spell->type);
        targets.insert(spell->target);
        kinds.insert(spell->TypeName());
        // Other types of spell may leave the creature null.
        if (spell->type == SpellType::Summon) {
            EXPECT_NE(spell->creature, nullptr) << spell->spellName;
        }
    }
    // The sets count different values, not spells. The numbers are exact, so a spell with a tenth
    // type would need this one raised.
    EXPECT_EQ(types.size(), 9u);
    EXPECT_EQ(targets.size(), 4u);
    for (const char* kind : {"SpellDropGold", "SpellGateway", "SpellStealGold", "SpellSummonRandomCreature"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
}

TEST_F(RulesContent, TemplatesAndPortraitsServeEveryPlayableClass) {
    std::map<CharacterClass, int> jobs;
    // A count starts at 0 when its class is first looked up, so a class without templates fails
    // the checks below as 0.
    for (const CharacterTemplate* job : CharacterManager::characterTemplates) ++jobs[job->characterClass];
    for (CharacterClass c : {CharacterClass::warrior, CharacterClass::ranger, CharacterClass::wizard})
        EXPECT_GE(jobs[c], 2) << static_cast<int>(c);
    EXPECT_GE(jobs[CharacterClass::animal], 1);
    const auto sets = All<CharacterSpriteSet>();
    ASSERT_EQ(sets.size(), 3u);
    for (CharacterSpriteSet* set : sets) {
        std::set<std::pair<bool, bool>> looks;
        for (int k = 0; k < static_cast<int>(set->sprites.size()); ++k) {
            // This chooses the entry that the calls below report on, so it has to come first.
            set->selected(k);
            EXPECT_NE(set->sprite(), nullptr);
            looks.insert({set->isMale(), set->isBlack()});
        }
        // Two flags make at most 2 * 2 = 4 pairs, so four means that every combination turns up in
        // the set.
        EXPECT_EQ(looks.size(), 4u);
    }
}

TEST_F(RulesContent, CompanionsStartEquippedAtTheirInnsAndComeBackForANewGame) {
    Character* oskar = CharacterManager::GetCharacter("Oskar");
    ASSERT_NE(oskar, nullptr);
    ASSERT_NE(oskar->itemWeapon, nullptr);
    EXPECT_EQ(oskar->itemWeapon->itemName, "Short Sword");
    // The sword bears the catalogue's name but must not be the prototype itself.
    EXPECT_FALSE(ItemManager::IsPrototype(oskar->itemWeapon));
    // The cast gives null for a missing character as well as for one of another type, so one check
    // covers both.
    auto* nadezhda = dynamic_cast<CharacterNadezhda*>(CharacterManager::GetCharacter("Nadezhda"));
    ASSERT_NE(nadezhda, nullptr);
    ASSERT_NE(nadezhda->spellWine, nullptr);
    // Starting a fight is all it takes: the effect must be above 0 with no spell cast by the test.
    nadezhda->StartCombat();
    EXPECT_GT(nadezhda->GetEffect(SpellEffect::Strong), 0);

    int companions = 0;
    // The comparison adds 1 for each character whose object is not named Player.
    for (Character* c : CharacterManager::characters) companions += c->Object().Name() != "Player";
    EXPECT_GE(companions, 4);
    // Changing the experience and taking the weapon away gives the reset one thing to clear and
    // one to restore.
    oskar->xp = 5000;
    oskar->RemoveItem(oskar->itemWeapon, true);
    CharacterManager::ResetCharacters();
    EXPECT_EQ(oskar->xp, 0);
    ASSERT_NE(oskar->itemWeapon, nullptr);
    // Being somewhere among the patrons is not enough: he has to stand first in the list again.
    EXPECT_EQ(oskar->home->patrons.front(), oskar);
}

}  // namespace
