// SPDX-License-Identifier: MIT
#include "game/managers/text_container.h"
#include "game/rules/character_template.h"
#include "game/rules_fixture.h"

namespace {

// Checks the numbers derived from a character: attribute bonus, damage, hit and armour modifiers,
// moves, experience, spell points and the texts that show them. Each CharacterTest starts with a
// new hero whose attributes are 12, where the bonus is 0. Tests write fields directly and then
// call the methods that compute from them; the results follow the fields at once. RangeOf swaps
// the global random source for one that records the bounds of a roll, so damage is compared as a
// range instead of a drawn value.
TEST(AttributeBonus, FollowsTheTableOverTheWholeRange) {
    // value ranges [from, to] and their bonus
    const std::tuple<int, int, int> table[] = {
        {-3, -2, -5}, {-1, 1, -4}, {2, 3, -3},  {4, 5, -2},  {6, 8, -1},  {9, 12, 0},  {13, 15, 1},
        {16, 17, 2},  {18, 20, 3}, {21, 22, 4}, {23, 24, 5}, {25, 27, 6}, {28, 29, 7}, {30, 30, 8}};
    // The bands join without a gap, so every value from -3 to 30 is checked once, and a shifted
    // edge fails at the value printed with it.
    for (auto [from, to, bonus] : table)
        for (int value = from; value <= to; ++value)
            EXPECT_EQ(Character::AttributeBonus(value), bonus) << value;
}

class CharacterTest : public RulesTest {
protected:
    CharacterTest() : hero(MakeCharacter("Hero")) {}

    Item& Weapon(int meleeMin, int meleeMax, int bonus = 0) {
        Item& weapon = MakeItem("Sword", WearableType::Weapon);
        weapon.meleeMinDamage = meleeMin;
        weapon.meleeMaxDamage = meleeMax;
        weapon.bonus = bonus;
        return weapon;
    }
    Character& hero;
};

// The range, both ends included, that a damage roll asks for.
std::pair<int, int> RangeOf(Character& character, AttackType attack) {
    // Answer with the lowest value the roll allows, whatever it is.
    struct Lowest : rt::RandomSource {
        std::pair<int, int> asked;
        // max is exclusive, so max - 1 is the highest value the roll can give. A second request
        // would overwrite the first.
        int Range(int min, int max) override {
            asked = {min, max - 1};
            return min;
        }
        float RangeFloat(float min, float) override { return min; }
    };
    // Held by this pointer too, so the recorded pair can still be read after the source is
    // replaced.
    auto lowest = std::make_shared<Lowest>();
    rt::Random::SetSource(lowest);
    character.GetDamage(attack);
    // A seeded source takes over before returning; otherwise later draws would still get the
    // lowest value. It is not the source that was set before the call.
    rt::Random::SetSource(std::make_shared<rt::SeededRandom>(1));
    return lowest->asked;
}

TEST_F(CharacterTest, DamageComesFromTheWeaponStrengthAndEffects) {
    using P = std::pair<int, int>;
    EXPECT_EQ(RangeOf(hero, AttackType::melee), P(1, 1));
    hero.attributeStrength = 16;
    hero.AddEffect(SpellEffect::Strong, 3, 2);
    EXPECT_EQ(RangeOf(hero, AttackType::melee), P(9, 9));  // (1 + 2) x 3 at both ends

    hero.RemoveEffects(false);
    hero.attributeStrength = 12;
    Item& sword = Weapon(2, 6, 1);
    hero.Equip(&sword, false);
    EXPECT_EQ(RangeOf(hero, AttackType::melee), P(3, 7));
    hero.AddEffect(SpellEffect::Strong, 3, 2);
    // Worked through in whole numbers: 3 x 3 / 2 = 4 and 7 x 3 / 2 = 10. Dividing first would give
    // 3 and 9.
    hero.AddEffect(SpellEffect::Weakened, 2, 2);
    EXPECT_EQ(RangeOf(hero, AttackType::melee), P(4, 10));  // Weakened divides after Strong multiplies

    hero.RemoveEffects(false);
    // The equipped sword is edited in place and the hero's range follows. The bonus is cleared
    // too, so that 2 and 5 come through unchanged.
    sword.meleeMinDamage = sword.meleeMaxDamage = 0;
    sword.bonus = 0;
    sword.rangedMinDamage = 2;
    sword.rangedMaxDamage = 5;
    EXPECT_EQ(RangeOf(hero, AttackType::melee), P(2, 5));  // no melee damage: the ranged numbers
    EXPECT_TRUE(hero.Ranged());
    sword.rangedMaxDamage = 0;
    sword.bonus = 3;
    EXPECT_FALSE(hero.Ranged());

    hero.UnEquip(WearableType::Weapon);
    hero.attributeStrength = 1;
    EXPECT_EQ(RangeOf(hero, AttackType::melee), P(-3, -3));  // Wound raises it to 1 later
    // A ranged attack takes neither the strength penalty nor Strong here: with both it would be
    // -6, with Strong alone 2.
    hero.AddEffect(SpellEffect::Strong, 2, 2);
    EXPECT_EQ(RangeOf(hero, AttackType::ranged), P(1, 1));
}

TEST_F(CharacterTest, HitModifierCountsTheWeaponsQualityButArmourOnlyCountsItsOwnNumbers) {
    hero.attributeAccuracy = 13;   // +1
    hero.attributeAwareness = 16;  // +2
    Item& sword = Weapon(1, 4, 2);
    Item& shield = MakeItem("Shield", WearableType::Shield);
    // The shield has quality but no armour yet, so the first armour class of 2 is awareness alone.
    // Once armorClass is 1 the shield adds 1 + 2, giving 5.
    shield.bonus = 2;
    hero.Equip(&sword, false);
    hero.Equip(&shield, false);
    EXPECT_EQ(hero.HitModifier(), 3);
    EXPECT_EQ(hero.ArmorClass(), 2);
    shield.armorClass = 1;
    EXPECT_EQ(hero.ArmorClass(), 5);
    hero.AddEffect(SpellEffect::Protected, 2, 1);
    hero.AddEffect(SpellEffect::Sluggish, 1, 1);
    hero.AddEffect(SpellEffect::Eagleeyed, 4, 1);
    hero.AddEffect(SpellEffect::Blinded, 1, 1);
    EXPECT_EQ(hero.ArmorClass(), 6);
    EXPECT_EQ(hero.HitModifier(), 6);
    // Swapping in a plain shield drops the equipped one's armour.
    Item& plain = MakeItem("Buckler", WearableType::Shield);
    EXPECT_EQ(hero.ArmorClass(&plain), 3);
    hero.AddEffect(SpellEffect::Resistant, 2, 1);
    Item& ring = MakeItem("Ring", WearableType::Amulet);
    ring.resistance = 1;
    ring.bonus = 1;
    // The argument is counted as if worn: 2 from the effect and 1 + 1 from the ring. The call does
    // not equip it, so the plain total stays 2.
    EXPECT_EQ(hero.GetResistance(&ring), 4);
    EXPECT_EQ(hero.GetResistance(), 2);
}

TEST_F(CharacterTest, MovesAndAttacksAddEquipmentAbilitiesAndEffects) {
    EXPECT_EQ(hero.Moves(), 1);
    EXPECT_EQ(hero.Attacks(), 1);
    Item& boots = MakeItem("Boots", WearableType::Armour);
    boots.extraMoves = 1;
    boots.extraAttacks = 1;
    boots.abilities = {Ability::extraMove};
    hero.Equip(&boots, false);
    hero.abilities = {Ability::extraAttack};
    hero.AddEffect(SpellEffect::Quick, 2, 1);
    hero.AddEffect(SpellEffect::Berserk, 5, 1);
    EXPECT_EQ(hero.Moves(), 5);
    // Equipment and abilities account for 3, so the effects add a single attack although Berserk
    // has the value 5.
    EXPECT_EQ(hero.Attacks(), 4);
    EXPECT_EQ(hero.GetAbilities(), (std::vector<Ability>{Ability::extraAttack, Ability::extraMove}));
}

TEST_F(CharacterTest, ExperienceRaisesTheLevelUnlessLevellingIsHeldBack) {
    struct Case {
        int xp, gained;
        bool suppress;
        int xpAfter, levelAfter;
        bool levelled;
    };
    // Level 2 starts at 60 points and level 3 at 200. A suppressed rise stops one point short of
    // the next level: 150 + 100 becomes 199 and 0 + 1100 becomes 59. Suppression does not stop a
    // fall, so 70 - 20 drops to level 1.
    const Case cases[] = {
        {150, 100, true, 199, 2, false}, {150, 100, false, 250, 3, true},
        {0, 1100, false, 1100, 5, true}, {0, 1100, true, 59, 1, false},
        {60, 10, false, 70, 2, false},   {70, -20, true, 50, 1, true}};  // losing a level counts too
    for (const Case& c : cases) {
        hero.xp = c.xp;
        EXPECT_EQ(hero.GainExperience(c.gained, c.suppress), c.levelled) << c.xp << " + " << c.gained;
        EXPECT_EQ(hero.xp, c.xpAfter);
        EXPECT_EQ(hero.level(), c.levelAfter);
    }
    // With no hit points left nothing is gained, so the points stay at 0.
    hero.hpActual = 0;
    hero.xp = 0;
    EXPECT_FALSE(hero.GainExperience(5000, false));
    EXPECT_EQ(hero.xp, 0);
}

TEST_F(CharacterTest, InspiringCompanionsCountOnlyWhileInTheParty) {
    Character& bard = MakeCharacter("Bard");
    // Both conditions are needed: the hero must have the ability, and the inspiring companion must
    // be in the party. The bard exists from the start but counts only after joining.
    hero.inspiredBy = {&bard};
    Party& party = MakeParty({&hero});
    hero.abilities = {Ability::inspired};
    EXPECT_EQ(hero.GetStrength(), 12);
    party.AddToParty(&bard);
    for (Attribute a : {Attribute::strength, Attribute::accuracy, Attribute::toughness, Attribute::awareness})
        EXPECT_EQ(hero.GetAttribute(a), 13);
    hero.abilities.clear();
    EXPECT_EQ(hero.GetAwareness(), 12);
}

TEST_F(CharacterTest, AnItemsQualityOnlyImprovesNumbersItAlreadyHas) {
    Item& amulet = MakeItem("Amulet", WearableType::Amulet);
    amulet.strengthBonus = 1;
    amulet.bonus = 2;
    hero.Equip(&amulet, false);
    EXPECT_EQ(hero.GetStrength(), 15);
    EXPECT_EQ(hero.GetAccuracy(), 12);
    Item& other = MakeItem("Other", WearableType::Amulet);
    other.accuracyBonus = -1;
    // The candidate takes the place of the worn amulet in the sum: its 3 points drop out and -1
    // accuracy comes in.
    EXPECT_EQ(hero.GetStrength(&other), 12);
    EXPECT_EQ(hero.GetAccuracy(&other), 11);
}

TEST_F(CharacterTest, TheSheetListsEveryNumber) {
    auto& job = Add<CharacterTemplate>(scene.Root().AddChild("Job"), "CharacterTemplate");
    job.job = "Knight";
    hero.characterTemplate = &job;
    hero.xp = 75;
    hero.hpActual = 18;
    hero.attributeAwareness = 13;
    const std::string y = TextContainer::ColorYellow;
    EXPECT_EQ(hero.GetDescriptionFull(), y + "Hero</color>\nLevel 2 Knight\n Exp.: " + y +
                                             "75</color>/200\n HP: " + y + "18</color>/20  \n AC: " + y +
                                             "1</color>  Resistance: " + y + "0</color>\n\n Strength: " + y +
                                             "12</color>\n Accuracy: " + y + "12</color>\n Toughness: " + y +
                                             "12</color>\n Awareness: " + y + "13</color>");
    // At level 12 no target follows the points: the line ends right after the number.
    hero.xp = 90000;
    hero.spFull = 7;
    hero.spActual = 3;
    const std::string sheet = hero.GetDescriptionFull();
    EXPECT_NE(sheet.find("Level 12 Knight\n Exp.: " + y + "90000</color>\n"), std::string::npos);
    EXPECT_NE(sheet.find("/20  SP: " + y + "3</color>/7\n"), std::string::npos);
    EXPECT_EQ(TextContainer::CharacterOverview(&hero), "    Hero\n    Level 12 Knight\nHP: 18/20 SP: 3/7\n");
    hero.spFull = 0;
    EXPECT_EQ(TextContainer::CharacterOverview(&hero), "    Hero\n    Level 12 Knight\nHP: 18/20\n");
    EXPECT_EQ(TextContainer::CharacterOverview(nullptr), "");
}

TEST_F(CharacterTest, TheShortDescriptionNamesTheEffects) {
    hero.spFull = 4;
    hero.spActual = 2;
    EXPECT_EQ(hero.GetDescription(nullptr, nullptr), "Hit points: 20/20\nSpell points: 2/4");
    hero.AddEffect(SpellEffect::Bless, 1, 2);
    hero.AddEffect(SpellEffect::Eagleeyed, 1, 2);
    EXPECT_EQ(hero.GetDescription(nullptr, nullptr),
              "Hit points: 20/20\nSpell points: 2/4\nEffects: Blessed, Eagle-eyed");
    hero.characterClass = CharacterClass::ranger;
    EXPECT_EQ(hero.GetLabel(), "Hero\n(Ranger)");
}

TEST_F(CharacterTest, SpellPointsAreSpentAndRestoredWithinLimits) {
    hero.spFull = 5;
    hero.spActual = 2;
    hero.SpendSP(3);
    EXPECT_EQ(hero.spActual, 0);
    hero.DoRestore(7, false);
    EXPECT_EQ(hero.spActual, 5);
    hero.DoRestore(2, true);
    EXPECT_EQ(hero.spActual, 7);
    hero.hpActual = 0;
    hero.DoRestore(2, true);
    EXPECT_EQ(hero.spActual, 7);
    EXPECT_EQ(hero.GetPotency(), 0);
    // Both results fit half the level, rounded down: 1 gives 0 and 6 gives 3.
    hero.xp = 2000;  // level 6
    EXPECT_EQ(hero.GetPotency(), 3);
}

TEST_F(CharacterTest, ProjectilesComeFromARangedWeaponAndHitSpellsFromTheWeaponInHand) {
    struct Case {
        int meleeMax, rangedMax;
        bool equipped, shoots;
    };
    const Case cases[] = {{4, 0, true, false}, {0, 5, true, true}, {3, 5, true, true}, {0, 5, false, false}};
    Spell& venom = MakeSpell("Venom", SpellType::Afflict, 1, 2);
    for (const Case& c : cases) {
        Item& weapon = Weapon(1, c.meleeMax);
        weapon.rangedMinDamage = 1;
        weapon.rangedMaxDamage = c.rangedMax;
        weapon.projectileSprite = std::make_shared<rt::Sprite>();
        weapon.hitSpell = &venom;
        // Empty the hand first: the last case does not equip, and would otherwise still hold the
        // weapon of the case before.
        hero.UnEquip(WearableType::Weapon);
        hero.inventory = {&weapon};
        if (c.equipped) hero.Equip(&weapon, false);
        EXPECT_EQ(hero.ProjectileSprite(), c.shoots ? weapon.projectileSprite : nullptr)
            << c.meleeMax << "/" << c.rangedMax;
        EXPECT_EQ(hero.HitSpell(), c.equipped ? &venom : nullptr) << c.meleeMax << "/" << c.rangedMax;
    }
}

TEST_F(CharacterTest, TheEndOfACombatShowsTheFallenAgainAndRearmsTheirItems) {
    Item& ring = MakeItem("Ring", WearableType::Amulet);
    // The ring is carried but not worn, so rearming has to go through the inventory.
    ring.combatSpellUsed = true;
    hero.inventory = {&ring};
    hero.Wound(50);
    hero.UpdateCombatant();
    ASSERT_FALSE(hero.Object().ActiveSelf());
    hero.EndCombat();
    EXPECT_TRUE(hero.Object().ActiveSelf());
    EXPECT_FALSE(ring.combatSpellUsed);
}

}  // namespace
