// SPDX-License-Identifier: MIT
#include "game/managers/text_container.h"
#include "game/rules_fixture.h"

namespace {

// Checks what a hero can carry, wear and use, and how a candidate item compares with the one worn.
// AddItem turns a prototype from the catalogue into a copy in the pack, and Equip puts an item
// into a slot while it stays in the pack. Some tests fill the inventory with prototypes directly,
// which skips the copying and the size limit. Ownership matters on removal: copies can be
// destroyed, while prototypes stay in the catalogue.
class EquipmentTest : public RulesTest {
protected:
    EquipmentTest() : hero(MakeCharacter("Hero")) {}

    // A copy in the hero's pack; copies roll their (absent) charges.
    Item* Carry(Item& prototype) {
        // The script must stay alive in a local until AddItem has returned, as the copy draws its
        // charges there.
        auto random = Draws({-1});
        return hero.AddItem(&prototype, true, false);
    }
    Character& hero;
};

TEST_F(EquipmentTest, InventorySizeGrowsWithStrengthUpToACapAndWithThePackMule) {
    // The sizes fit 9 plus the strength bonus: 1 gives 9 - 4 = 5 and 16 gives 11. At 30 the sum of
    // 17 is cut to 16, and the mule's 8 slots come on top of the cap.
    const std::tuple<int, bool, int> cases[] = {{1, false, 5},  {12, false, 9},  {16, false, 11},
                                                {16, true, 19}, {30, false, 16}, {30, true, 24}};
    for (auto [strength, mule, size] : cases) {
        hero.attributeStrength = strength;
        hero.abilities = mule ? std::vector<Ability>{Ability::packmule} : std::vector<Ability>{};
        EXPECT_EQ(hero.GetInventorySize(), size) << strength << " " << mule;
    }
}

TEST_F(EquipmentTest, EquippingReplacesTheSlotButKeepsBothItemsInThePack) {
    Item& first = *Carry(MakeItem("Axe", WearableType::Weapon));
    Item& second = *Carry(MakeItem("Mace", WearableType::Weapon));
    hero.Equip(&first, false);
    hero.Equip(&second, false);
    EXPECT_EQ(hero.Equipped(WearableType::Weapon), &second);
    EXPECT_FALSE(hero.isEquipped(&first));
    EXPECT_EQ(hero.inventory.size(), 2u);
    EXPECT_EQ(first.Object().Parent(), &hero.Object());
    EXPECT_EQ(hero.GetEquippedItems(), std::vector<Item*>{&second});
    hero.UnEquip(&second);
    EXPECT_FALSE(hero.IsEquipped(WearableType::Weapon));
}

TEST_F(EquipmentTest, ClassRestrictionsGiftedCharactersAndUnwearableItems) {
    Item& amulet = MakeItem("Orb", WearableType::Amulet);
    amulet.isUsableBy = {CharacterClass::wizard};
    Item& stone = MakeItem("Stone");
    hero.inventory = {&amulet, &stone};
    hero.Equip(&amulet, false);
    EXPECT_FALSE(hero.IsEquipped(&amulet));
    // Passing true does not help an item that has no slot.
    hero.Equip(&stone, true);
    EXPECT_FALSE(hero.IsEquipped(WearableType::None));
    hero.abilities = {Ability::gifted};
    hero.Equip(&amulet, false);
    EXPECT_TRUE(hero.IsEquipped(&amulet));
    // The gifted ability lets the amulet be worn, but HasEquipable goes by the class and does not
    // count it until the hero is a wizard.
    EXPECT_FALSE(hero.HasEquipable(WearableType::Amulet));
    hero.characterClass = CharacterClass::wizard;
    EXPECT_TRUE(hero.HasEquipable(WearableType::Amulet));
    hero.abilities.clear();
    hero.characterClass = CharacterClass::warrior;
    hero.Equip(&amulet, true);
    EXPECT_TRUE(hero.IsEquipped(&amulet));
}

TEST_F(EquipmentTest, AFullPackRefusesUnlessOverflowIsAllowed) {
    hero.attributeStrength = 1;  // five slots
    Item& potion = MakeItem("Potion");
    for (int k = 0; k < 5; ++k) ASSERT_NE(Carry(potion), nullptr);
    EXPECT_EQ(Carry(potion), nullptr);
    EXPECT_EQ(hero.inventory.size(), 5u);
    auto random = Draws({-1});
    Item* reward = hero.AddItem(&potion, true, true);
    ASSERT_NE(reward, nullptr);
    EXPECT_NE(reward, &potion);
    EXPECT_EQ(hero.inventory.size(), 6u);
    EXPECT_EQ(hero.AddItem(nullptr, true, true), nullptr);

    // Handing over the object itself moves it.
    Character& friendly = MakeCharacter("Friend");
    // Passing false takes the item out without destroying it, so the pointer can be handed on.
    hero.RemoveItem(reward, false);
    EXPECT_EQ(friendly.AddItem(reward, false, false), reward);
    EXPECT_EQ(reward->Object().Parent(), &friendly.Object());
}

TEST_F(EquipmentTest, RemovingDestroysCopiesButNeverPrototypes) {
    Item& prototype = MakeItem("Dagger", WearableType::Weapon);
    Item* copy = Carry(prototype);
    // The prototype itself is put in the pack and worn, so its removal must clear the list and the
    // slot yet leave the catalogue alone.
    hero.inventory.push_back(&prototype);
    hero.Equip(&prototype, false);
    hero.RemoveItem(&prototype, true);
    hero.RemoveItem(copy, true);
    // The lookups below come after a tick so that destroyed objects have left the scene.
    scene.Tick(0);
    EXPECT_TRUE(hero.inventory.empty());
    EXPECT_FALSE(hero.IsEquipped(WearableType::Weapon));
    EXPECT_EQ(catalogue->Find("Dagger"), &prototype.Object());
    EXPECT_EQ(hero.Object().Find("Dagger"), nullptr);

    Carry(prototype);
    hero.Equip(hero.inventory[0], false);
    hero.ResetInventory();
    scene.Tick(0);
    EXPECT_TRUE(hero.inventory.empty());
    EXPECT_EQ(hero.itemWeapon, nullptr);
    EXPECT_EQ(hero.Object().Find("Dagger"), nullptr);
}

TEST_F(EquipmentTest, ComparingListsOnlyTheNumbersThatChange) {
    const std::string plus1 = TextContainer::LightGreen("+1");
    Item& worn = MakeItem("Old Amulet", WearableType::Amulet);
    worn.strengthBonus = 1;
    Item& better = MakeItem("New Amulet", WearableType::Amulet);
    better.strengthBonus = 1;
    better.bonus = 1;
    hero.Equip(&worn, false);
    // The amulets give 1 and 1 + 1, so one point is reported; the quality is not listed by itself.
    EXPECT_EQ(hero.CompareItem(&better), "Strength: " + plus1 + "\n");
    EXPECT_EQ(hero.CompareItem(&worn), std::nullopt);

    Item& sword = MakeItem("Sword", WearableType::Weapon);
    sword.meleeMaxDamage = 6;
    Item& heavy = MakeItem("Heavy Sword", WearableType::Weapon);
    heavy.meleeMaxDamage = 4;
    // Damage compares the highest values, 4 against 6; the ranged 3 is below the melee number and
    // does not show.
    heavy.rangedMaxDamage = 3;
    heavy.resistance = 2;
    heavy.awarenessBonus = -4;  // awareness 8: armour class falls by one
    hero.Equip(&sword, false);
    EXPECT_EQ(hero.CompareItem(&heavy), "Damage: " + TextContainer::LightRed("-2") +
                                            "\nAwareness: " + TextContainer::LightRed("-4") +
                                            "\nAC: " + TextContainer::LightRed("-1") +
                                            "\nResistance: " + TextContainer::LightGreen("+2"));
    // An item that no class can use gives no comparison, although its numbers still differ.
    heavy.isUsableBy.clear();
    EXPECT_EQ(hero.CompareItem(&heavy), std::nullopt);
    EXPECT_EQ(hero.CompareItem(nullptr), std::nullopt);
}

TEST_F(EquipmentTest, MaximumDamageOfWeaponsAndOtherItems) {
    Item& bow = MakeItem("Bow", WearableType::Weapon);
    bow.rangedMaxDamage = 5;
    bow.bonus = 1;
    Item& ring = MakeItem("Ring", WearableType::Amulet);
    ring.meleeMaxDamage = 9;
    EXPECT_EQ(hero.GetMaxDamage(), 1);
    EXPECT_EQ(hero.GetMaxDamage(&bow), 6);
    EXPECT_EQ(hero.GetMaxDamage(&ring), 1);
    // 5 - 6 would be -1; the result does not fall below the 1 of bare hands.
    bow.bonus = -6;
    EXPECT_EQ(hero.GetMaxDamage(&bow), 1);
}

TEST_F(EquipmentTest, UsableItemsAndWeaponChanges) {
    Spell& heal = MakeSpell("Mend", SpellType::Heal, 2, 4);
    Item& potion = MakeItem("Potion");
    potion.spell = &heal;
    EXPECT_FALSE(hero.CanUseItem(true, true, true, true, true));
    hero.inventory = {&potion};
    EXPECT_TRUE(hero.CanUseItem(true, true, true, true, true));
    EXPECT_FALSE(hero.CanUseItem(true, true, true, true, false));  // nobody to heal outside combat
    EXPECT_FALSE(hero.CanUse(nullptr, true, true, true, true, true));

    Item& club = MakeItem("Club", WearableType::Weapon);
    hero.inventory.push_back(&club);
    EXPECT_TRUE(hero.CanEquipWeapon());
    hero.Equip(&club, false);
    // With the only weapon already in hand there is nothing left to equip.
    EXPECT_FALSE(hero.CanEquipWeapon());
}

}  // namespace
