// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_inn.h"
#include "game/rules/character_nadezhda.h"
#include "game/rules/character_resetter.h"
#include "game/rules/character_sprite_set.h"
#include "game/rules/character_template.h"
#include "game/rules/items/default_item.h"
#include "game/rules_fixture.h"

namespace {

// Tests how companions are registered, parked and put back to their starting state, along with
// portrait sets and a character who begins combat under a spell. Companions are children of the
// roster object that carries the CharacterManager. A test sets them up first and then calls
// StartScene, because their state at that moment is what ResetCharacters later restores. The
// manager keeps its lists in static members, so the tests read them through the class.
class RosterTest : public RulesTest {
protected:
    RosterTest() {
        roster = &scene.Root().AddChild("Roster");
        // Away from the origin, so that being parked here cannot be mistaken for an untouched
        // position.
        roster->localPosition = {40, -3, 0};
        manager = &Add<CharacterManager>(*roster, "CharacterManager");
        inn = &Add<EncounterInn>(scene.Root().AddChild("Inn"), "EncounterInn");
    }
    Character& Companion(const std::string& objectName, const std::string& type = "Character") {
        auto& object = roster->AddChild(objectName);
        auto& companion = Add<Character>(object, type);
        // The display name differs from the object name on purpose, so a lookup shows which of the
        // two it uses.
        companion.characterName = "Sir " + objectName;
        companion.attributeStrength = companion.attributeAccuracy = 12;
        companion.attributeToughness = companion.attributeAwareness = 12;
        companion.hpFull = companion.hpActual = 12;
        companion.home = inn;
        // Sits on the same object as the character; ResetCharacters is expected to undo what a
        // game did to it.
        Add(object, "CharacterResetter");
        return companion;
    }
    void StartScene() {
        // A generous supply of draws for whatever starting the scene asks for. It is not checked
        // for leftovers, so tests with different companions can share it.
        auto random = Draws(std::vector<int>(20, -1));
        scene.Activate(scene.Root());
        scene.Start();
    }
    rt::SceneObject* roster = nullptr;
    CharacterManager* manager = nullptr;
    EncounterInn* inn = nullptr;
};

TEST_F(RosterTest, CharactersAreFoundByTheirObjectNamesAndParkedAtTheManager) {
    Character& ash = Companion("Ash");
    Character& bo = Companion("Bo");
    // An inactive companion must still be registered and found.
    bo.Object().SetActive(false);
    auto& spells = scene.Root().AddChild("Spells");
    Spell& spark = Add<Spell>(spells.AddChild("Spark"), "Spell");
    // Has to be set before the scene starts, since the list of spells is expected right
    // afterwards.
    manager->spellsParent = &spells;
    StartScene();
    EXPECT_EQ(CharacterManager::characters, (std::vector<Character*>{&ash, &bo}));
    EXPECT_EQ(CharacterManager::spells, std::vector<Spell*>{&spark});
    EXPECT_EQ(CharacterManager::GetCharacter("Bo"), &bo);
    EXPECT_EQ(CharacterManager::GetCharacter("Sir Bo"), nullptr);
    ash.Object().SetWorldPosition({3, 4, 0});
    CharacterManager::CleanChractersFromCombat();
    // The position of the roster object, where the manager sits.
    EXPECT_EQ(ash.Object().WorldPosition(), (rt::Vec3{40, -3, 0}));
}

TEST_F(RosterTest, ANewGamePutsEveryCompanionBackAsAuthored) {
    Character& ash = Companion("Ash");
    Character& bo = Companion("Bo");
    // Only Ash begins at the inn; Bo has it as his home but is not among its patrons.
    inn->patrons = {&ash};
    Item& sword = MakeItem("Sword", WearableType::Weapon);
    Item& apple = MakeItem("Apple");
    auto& defaults = Add<DefaultItem>(ash.Object(), "DefaultItem");
    // Equipped items go into a slot as well as the pack, other items only into the pack: two items
    // in all, with the weapon first.
    defaults.EquippedItems = {&sword};
    defaults.OtherItems = {&apple};
    ash.inspiredBy = {&bo};
    Spell& spark = MakeSpell("Spark", SpellType::Damage, 1, 3);
    ash.spells = {&spark};
    StartScene();
    ASSERT_EQ(ash.inventory.size(), 2u);
    EXPECT_EQ(ash.itemWeapon, ash.inventory[0]);

    Party& party = MakeParty({&bo, &ash});
    // From here on the things a reset must restore are changed one by one: place, experience,
    // name, attributes, spells, friends, abilities and equipment.
    inn->RemoveCharacter(&ash);
    ash.xp = 900;
    ash.characterName = "Renamed";
    ash.attributeStrength = 17;
    ash.spells.clear();
    ash.inspiredBy.clear();
    ash.abilities = {Ability::midas};
    ash.RemoveItem(ash.inventory[0], true);
    // Bo has no default items, so this apple must be gone after the reset.
    bo.AddItem(&apple, true, false);

    {
        auto random = Draws({-1, -1});  // the two fresh copies of Ash's equipment
        CharacterManager::ResetCharacters();
        EXPECT_TRUE((*random)->Exhausted());
    }
    EXPECT_EQ(ash.characterName, "Sir Ash");
    EXPECT_EQ(ash.xp, 0);
    EXPECT_EQ(ash.attributeStrength, 12);
    EXPECT_EQ(ash.spells, std::vector<Spell*>{&spark});
    EXPECT_EQ(ash.inspiredBy, std::vector<Character*>{&bo});
    EXPECT_TRUE(ash.abilities.empty());
    EXPECT_EQ(ash.inventory.size(), 2u);
    EXPECT_NE(ash.itemWeapon, nullptr);
    EXPECT_FALSE(party.IsInParty(&ash));
    EXPECT_EQ(inn->patrons, std::vector<Character*>{&ash});
    // Bo was not at the inn when the game began, and has nothing to start with.
    EXPECT_TRUE(bo.inventory.empty());
    // A reset sends home only those who began at the inn; Bo keeps his place in the party.
    EXPECT_TRUE(party.IsInParty(&bo));
    // The inn was never moved from the origin, so this differs from the roster's place at (40, -3,
    // 0).
    EXPECT_EQ(ash.Object().WorldPosition(), (rt::Vec3{}));
}

TEST_F(RosterTest, PortraitSetsWrapTheirSelection) {
    auto& set = Add<CharacterSpriteSet>(scene.Root().AddChild("Rangers"), "CharacterSpriteSet");
    EXPECT_EQ(set.sprite(), nullptr);
    EXPECT_TRUE(set.isMale());
    EXPECT_TRUE(set.isBlack());
    // Any selection in an empty set reads as 0; wrapping by a count of zero would be a division by
    // zero.
    set.selected(5);
    EXPECT_EQ(set.selected(), 0);
    for (int k = 0; k < 3; ++k) {
        auto& portrait =
            Add<CharacterSprite>(set.Object().AddChild("P" + std::to_string(k)), "CharacterSprite");
        portrait.sprite = std::make_shared<rt::Sprite>();
        // P1 alone is male and P2 alone is black, so the two flags tell which portrait is
        // selected.
        portrait.male = k == 1;
        portrait.black = k == 2;
    }
    // An inactive portrait still counts; otherwise the wraps below would run over two instead of
    // three.
    set.Object().Find("P2")->SetActive(false);
    set.Started();
    // Negative numbers wrap to the end: -4 + 6 = 2, where the plain C++ remainder would be -1. The
    // last pair leaves portrait 2 selected for the checks after the loop.
    const std::pair<int, int> wraps[] = {{7, 1}, {-4, 2}, {-1, 2}, {3, 0}, {2, 2}};
    for (auto [written, read] : wraps) {
        set.selected(written);
        EXPECT_EQ(set.selected(), read) << written;
    }
    EXPECT_TRUE(set.isBlack());
    EXPECT_FALSE(set.isMale());
    EXPECT_EQ(set.sprite(), set.sprites[2]->sprite);
    // The range {0, 3} excludes its end, so it covers the three portraits; 1 is the male one.
    auto random = Draws({1});
    set.Randomize();
    EXPECT_EQ((*random)->calls, (std::vector<std::pair<int, int>>{{0, 3}}));
    EXPECT_TRUE(set.isMale());
}

TEST_F(RosterTest, TheWineDrinkerStartsEveryCombatUnderHerWine) {
    auto& nadia = static_cast<CharacterNadezhda&>(Companion("Nadia", "CharacterNadezhda"));
    Spell& wine = MakeSpell("Wine", SpellType::Enhance, 3, 5);
    wine.effect = SpellEffect::Berserk;
    wine.value = 1;
    // More than she can pay, so the cast works only because it is free.
    wine.spellPoints = 50;
    nadia.spellWine = &wine;
    // An effect from before the fight, which must be gone once combat starts.
    nadia.AddEffect(SpellEffect::Poisoned, 2, 3);
    // The first draw is the spell's amount, the second its duration of 4 turns.
    auto random = Draws({3, 4});
    nadia.StartCombat();
    EXPECT_EQ(nadia.GetEffects(), std::vector<SpellEffect>{SpellEffect::Berserk});
    EXPECT_EQ(nadia.effects[0].duration, 4);
    EXPECT_EQ(nadia.Attacks(), 2);
    EXPECT_TRUE(nadia.spellEffectObject->ActiveSelf());
    EXPECT_EQ(nadia.spActual, 0);  // the wine is free
}

}  // namespace
