// SPDX-License-Identifier: MIT
#include "game/managers/text_container.h"
#include "game/rules/items/item_ambrosia.h"
#include "game/rules/items/item_tome.h"
#include "game/rules_fixture.h"

namespace {

// Checks how items are drawn as loot, priced, labelled, described and used up. Random values are
// scripted, so loot tests state the draws in the order GetRandomItem asks for them: the level,
// then for each try a rarity walk and the copy's charges, then the bonus steps. Draw also fails
// when scripted values are left over, which makes the number of draws part of what is tested.
// Value and label tests work on a default Item without a scene; text and use tests build
// prototypes, spells and heroes through the fixture.
class LootTest : public RulesTest {
protected:
    // A draw of 0 keeps the nominal level 1; then the rarity walk, the copy's charges, the bonus steps.
    Item* Draw(std::vector<int> draws, int level = 1, int mapLevel = 1) {
        auto random = Draws(std::move(draws));
        Item* item = ItemManager::GetRandomItem(level, mapLevel, groups);
        EXPECT_TRUE((*random)->Exhausted());
        // The calls are copied out because the scripted source goes away with this function. They
        // hold the bounds asked for, the upper one exclusive.
        calls = (*random)->calls;
        return item;
    }
    std::vector<Group> groups{Group::weapon};
    std::vector<std::pair<int, int>> calls;
};

TEST_F(LootTest, ItemsAreFoundByExactLevelAndASharedGroup) {
    Item& a = MakeItem("A", WearableType::Weapon, 2, {Group::goblin, Group::weapon});
    MakeItem("B", WearableType::Weapon, 3, {Group::weapon});
    MakeItem("C", WearableType::Weapon, 2, {Group::undead});
    EXPECT_EQ(ItemManager::GetItems(2, &groups), std::vector<Item*>{&a});
    EXPECT_TRUE(ItemManager::GetItems(2, nullptr).empty());
    EXPECT_TRUE(ItemManager::GetItems(4, &groups).empty());
}

TEST_F(LootTest, TheRarityWalkPicksTheFirstPrototypeWhoseWeightCoversTheDraw) {
    Item& common = MakeItem("Common");
    common.rarity = 100;
    MakeItem("Middle").rarity = 200;
    MakeItem("Rare").rarity = 300;
    // The weights are summed as the walk goes: Common covers 0 to 100, Middle up to 300, Rare the
    // rest. The bound of 599 is exclusive, so 598 is the highest draw.
    const std::pair<int, const char*> cases[] = {{0, "Common"},   {100, "Common"}, {101, "Middle"},
                                                 {300, "Middle"}, {301, "Rare"},   {598, "Rare"}};
    for (auto [draw, name] : cases) {
        Item* item = Draw({0, draw, -1, 99}, 3, 0);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->itemName, name) << draw;
        EXPECT_FALSE(ItemManager::IsPrototype(item));
        // The last draw is the bonus step: a creature above the map's level gives the 1 % chance.
        EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 10000}, {0, 599}, {-1, 0}, {0, 100}}));
    }
}

TEST_F(LootTest, ALowerLevelIsTriedWhenTheDrawnLevelHasNothing) {
    MakeItem("Knife", WearableType::Weapon, 1);
    // Nominal level 5 with the draw 9999 turns into level 7; only level 1 has items.
    Item* item = Draw({9999, 0, -1, 50}, 5, 5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->itemName, "Knife");
    // With no item of the group to be found, the search ends after the level draw and asks for
    // nothing more.
    groups = {Group::dragon};
    EXPECT_EQ(Draw({0}, 1, 1), nullptr);
}

TEST_F(LootTest, QualityRisesStepByStepWithTheChanceOfThePlace) {
    // At equal levels the chance is 8. Each map level above that doubles it, 16, 32, 64, and the
    // next step, 128, is held at 75. A difference of 39 gives 75 as well.
    const std::tuple<int, int, int> chances[] = {{4, 1, 1},  {3, 1, 1},  {2, 1, 4},  {1, 1, 8},  {1, 2, 16},
                                                 {1, 3, 32}, {1, 4, 64}, {1, 5, 75}, {1, 40, 75}};
    for (auto [level, mapLevel, chance] : chances)
        EXPECT_EQ(ItemManager::BonusChance(level, mapLevel), chance);

    Item& sword = MakeItem("Sword", WearableType::Weapon);
    sword.bonus = 4;  // a random item's authored quality does not count
    // A draw succeeds when it is below the chance of 8: 7 and 7 raise the bonus twice and 8 ends
    // it. If the authored 4 counted, the result would be higher.
    EXPECT_EQ(Draw({0, 0, -1, 7, 7, 8})->bonus, 2);
    EXPECT_EQ(Draw({0, 0, -1, 74, 0, 0, 0, 0, 0, 0}, 1, 5)->bonus, 6);  // capped, with a last draw at six
}

TEST_F(LootTest, LegendaryItemsKeepTheirBonusAndAreNeverDrawnTwice) {
    Item& crown = MakeItem("Crown", WearableType::Hat);
    crown.legendary = true;
    crown.bonus = 3;
    // No bonus draw is scripted: a legendary item skips those steps.
    Item* first = Draw({0, 0, -1});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->bonus, 3);
    EXPECT_EQ(first->GetLongLabel(), "Crown +3\n" + TextContainer::InfoItemLegendary);

    Character& hero = MakeCharacter("Hero");
    MakeParty({&hero});
    hero.AddItem(first, false, false);
    // The hero holds the crown, so every copy is refused. After the level draw come five pairs of
    // walk and charges, and then the search gives up.
    EXPECT_EQ(Draw({0, 0, -1, 0, -1, 0, -1, 0, -1, 0, -1}), nullptr);
    scene.Tick(0);
    EXPECT_EQ(scene.Root().Find("Crown"), nullptr);  // the refused copies are gone

    MakeItem("Helmet", WearableType::Hat).rarity = 3;
    // Crown 1000, Helmet 3: the walk draws 0..1001 and only 1001 gets past the crown; here it comes
    // after one refused crown.
    Item* other = Draw({0, 0, -1, 1001, -1, 99});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->itemName, "Helmet");
}

TEST_F(LootTest, CopiesRollTheirChargesAnew) {
    Item& wand = MakeItem("Wand");
    wand.chargesMin = 2;
    wand.chargesMax = 5;
    Item* copy = Draw({0, 0, 5, 99});
    // The bound is chargesMax + 1, so the highest charge of 5 can be drawn.
    EXPECT_EQ(calls[2], std::make_pair(2, 6));
    EXPECT_EQ(copy->charges, 5);
}

TEST(ItemValue, QualityCompoundsAndChargesMultiply) {
    struct Case {
        int baseValue, bonus, charges, value;
    };
    // Without charges the positive bonuses fit a factor of 1.8 for each point, rounded at every
    // step: 7, 13, 23, 41, 74, 133, 239. Rounding once at the end would give 238. With charges
    // each point adds half the base value instead: 10 x 1.5 x 4 = 60. Halves go to the even
    // number, 4.5 to 4 and 7.5 to 8.
    const Case cases[] = {{100, 0, -1, 100}, {100, 2, -1, 324}, {100, -1, -1, 67}, {100, -2, -1, 45},
                          {10, 1, 4, 60},    {10, 0, 4, 40},    {1, 3, 1, 2},      {3, 1, 1, 4},
                          {5, 1, 1, 8},      {7, 6, 0, 239}};
    for (const Case& c : cases) {
        Item item;
        item.baseValue = c.baseValue;
        item.bonus = c.bonus;
        item.charges = c.charges;
        EXPECT_EQ(item.getValue(), c.value) << c.baseValue << " " << c.bonus << " " << c.charges;
    }
    Item cheap;
    cheap.baseValue = 1;
    // Half of 1 must still cost 1. Otherwise the fraction is cut, not rounded: 324 x 33 / 100 =
    // 106.92 gives 106.
    EXPECT_EQ(cheap.getShopValue(50), 1);
    cheap.baseValue = 324;
    EXPECT_EQ(cheap.getShopValue(150), 486);
    EXPECT_EQ(cheap.getShopValue(33), 106);
}

TEST(ItemLabels, ShowQualityAndCharges) {
    const std::tuple<int, int, const char*> cases[] = {
        {0, -1, "Wand"}, {2, 0, "Wand +2"}, {-1, 3, "Wand -1 [3]"}, {0, 1, "Wand [1]"}};
    for (auto [bonus, charges, label] : cases) {
        Item item;
        item.itemName = "Wand";
        item.bonus = bonus;
        item.charges = charges;
        EXPECT_EQ(item.GetLabel(), label);
        EXPECT_EQ(item.GetLongLabel(), label);
    }
}

TEST(ItemNumbers, WeaponNumbersNeedAWeaponAndOthersNeedAValue) {
    Item item;
    item.meleeMaxDamage = 4;
    item.toHitBonus = 0;
    item.armorClass = 2;
    item.bonus = 1;
    // The item is not a weapon yet, so its melee number counts as 0. Armour gets the bonus because
    // it has a value, 2 + 1, and resistance stays at 0.
    EXPECT_EQ(item.GetAttribute(ItemAttributes::MeleeMaxDamage), 0);
    EXPECT_EQ(item.GetAttribute(ItemAttributes::ArmorClass), 3);
    EXPECT_EQ(item.GetAttribute(ItemAttributes::Resistance), 0);
    item.type = WearableType::Weapon;
    EXPECT_EQ(item.GetAttribute(ItemAttributes::MeleeMaxDamage), 5);
    EXPECT_EQ(item.GetAttribute(ItemAttributes::ToHitBonus), 1);
}

class ItemTextTest : public RulesTest {};

TEST_F(ItemTextTest, TheDescriptionListsEveryNumberTheItemHas) {
    Item& axe = MakeItem("Axe", WearableType::Weapon);
    axe.isUsableBy = {CharacterClass::warrior, CharacterClass::ranger};
    axe.meleeMinDamage = 2;
    axe.meleeMaxDamage = 7;
    axe.rangedMinDamage = 1;
    axe.rangedMaxDamage = 3;
    axe.bonus = 1;
    axe.strengthBonus = 1;
    axe.awarenessBonus = -1;  // -1 + 1 is nothing to show
    axe.extraMoves = 2;
    axe.extraAttacks = 1;
    Spell& poison = MakeSpell("Venom", SpellType::Afflict, 2, 4);
    poison.effect = SpellEffect::Poisoned;
    axe.hitSpell = &poison;
    axe.flavorText = "Notched.";
    EXPECT_EQ(axe.GetDescription(nullptr, nullptr),
              "(Warrior, Ranger)\nMelee damage: 3 - 8\nRanged damage: 2 - 4\n" +
                  TextContainer::InfoItemOnHit +
                  "\n     Poisoned\nTo hit bonus: 1\nStrength bonus: 2\nExtra moves: 2\nExtra attacks: 1\n" +
                  TextContainer::ColorYellow + "Notched.</color>\n");

    Item& wand = MakeItem("Wand");
    wand.isUsableBy.clear();
    wand.charges = 3;
    wand.bonus = 2;
    Spell& fire = MakeSpell("Fire", SpellType::Damage, 2, 6);
    // Bonus 2 with modifyAmount 1 lifts both ends of 2 - 6 by two, so the text reads 4 - 8.
    fire.modifyAmount = 1;
    fire.target = SpellTarget::Range;
    wand.spell = &fire;
    wand.combatSpell = &poison;
    EXPECT_EQ(wand.GetDescription(nullptr, nullptr),
              TextContainer::InfoItemOncePerCombat + "\n   Effect: Poisoned\n   Target: Touch\n" +
                  "Charges left: 3\nEffect: Damage 4 - 8\nTarget: Range\n");
}

TEST_F(ItemTextTest, SpecialUsesComeBeforeSpellsOutsideCombat) {
    Character& hero = MakeCharacter("Hero");
    Item& tomeItem = MakeItem("Book");
    tomeItem.specialUseItem = true;
    EXPECT_TRUE(tomeItem.CanUse(&hero, false, false, false, false, false));
    // The last argument says that a combat is on, and a special use is then refused.
    EXPECT_FALSE(tomeItem.CanUse(&hero, false, false, false, false, true));
    EXPECT_FALSE(tomeItem.CanUse(nullptr, false, false, false, false, false));

    Spell& bolt = MakeSpell("Bolt", SpellType::Damage, 1, 2);
    Item& ring = MakeItem("Ring", WearableType::Amulet);
    ring.combatSpell = &bolt;
    bolt.target = SpellTarget::Range;
    hero.inventory = {&ring};
    EXPECT_FALSE(ring.CanUse(&hero, true, false, false, false, true));  // not worn
    hero.Equip(&ring, false);
    EXPECT_TRUE(ring.CanUse(&hero, true, false, false, false, true));
    EXPECT_FALSE(ring.CanUse(&hero, false, false, false, false, true));  // nobody to hit
    ring.combatSpellUsed = true;
    EXPECT_FALSE(ring.CanUse(&hero, true, false, false, false, true));
    // Rearmed first, so that the refusal below can only come from the class.
    hero.EndCombat();
    EXPECT_FALSE(ring.combatSpellUsed);
    ring.isUsableBy = {CharacterClass::wizard};
    EXPECT_FALSE(ring.CanUse(&hero, true, false, false, false, true));
}

TEST_F(ItemTextTest, ATomeTeachesItsSpellOnceAndNamesItInItsTexts) {
    Spell& light = MakeSpell("Light", SpellType::Enhance, 1, 2);
    auto& tome = Add<ItemTome>(catalogue->AddChild("Tome"), "ItemTome");
    tome.itemName = "Tome of [SPELL]";
    tome.flavorText = "It teaches [SPELL].";
    tome.textLearn = "[CHAR] learns [SPELL]!";
    tome.textAlreadyKnows = "[CHAR] already knows [SPELL].";
    // Without a spell the placeholder stays as it is; it is filled in once tomeSpell is set and
    // Created has run.
    EXPECT_EQ(tome.GetLabel(), "Tome of [SPELL]");
    tome.tomeSpell = &light;
    auto random = Draws({-1});
    tome.Created();
    EXPECT_EQ(tome.flavorText, "It teaches Light.");
    EXPECT_EQ(tome.GetLongLabel(), "Tome of Light");
    Character& hero = MakeCharacter("Mira");
    EXPECT_EQ(tome.Teach(&hero), "Mira learns Light!");
    EXPECT_EQ(hero.spells, std::vector<Spell*>{&light});
    EXPECT_EQ(tome.Teach(&hero), "Mira already knows Light.");
    EXPECT_EQ(hero.spells.size(), 1u);
    EXPECT_EQ(tome.Teach(nullptr), std::nullopt);
}

TEST_F(ItemTextTest, AmbrosiaRaisesTheDrawnAttributesAndReportsThemInOrder) {
    auto& ambrosia = Add<ItemAmbrosia>(catalogue->AddChild("Ambrosia"), "ItemAmbrosia");
    ambrosia.textSip = " sips the ambrosia.";
    Character& hero = MakeCharacter("Mira");
    // Each draw picks an attribute: 3 is awareness and 0 strength, here twice. The report follows
    // the order of the attributes, so strength comes first although it was drawn later.
    auto random = Draws({3, 0, 0});
    EXPECT_EQ(ambrosia.Sip(hero), "Mira sips the ambrosia.\n +2 Strength\n +1 Awareness");
    EXPECT_EQ(hero.attributeStrength, 14);
    EXPECT_EQ(hero.attributeAwareness, 13);
    EXPECT_EQ(hero.attributeAccuracy, 12);
}

TEST_F(ItemTextTest, TheLastChargeUsesTheItemUp) {
    Character& hero = MakeCharacter("Hero");
    Item& potion = MakeItem("Potion");
    potion.chargesMin = potion.chargesMax = 2;
    auto random = Draws({2});
    Item* copy = hero.AddItem(&potion, true, false);
    copy->SpendCharge(&hero);
    EXPECT_EQ(copy->charges, 1);
    // At 0 the item leaves the inventory and its object is destroyed, so the pointer must not be
    // used afterwards.
    copy->SpendCharge(&hero);
    EXPECT_TRUE(hero.inventory.empty());
    scene.Tick(0);
    EXPECT_EQ(hero.Object().Find("Potion"), nullptr);
}

}  // namespace
