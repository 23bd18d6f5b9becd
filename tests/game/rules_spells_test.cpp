// SPDX-License-Identifier: MIT
#include "game/combat/creature.h"
#include "game/managers/data_manager.h"
#include "game/rules/spells/spell_drop_gold.h"
#include "game/rules/spells/spell_gateway.h"
#include "game/rules/spells/spell_steal_gold.h"
#include "game/rules/spells/spell_summon_random_creature.h"
#include "game/rules_fixture.h"

namespace {

using Calls = std::vector<std::pair<int, int>>;

// The fixture gives each spell test a wizard with spell points, a goblin as a target from the
// other side, and Cast, which runs a spell against scripted draws. Cast returns what the spell
// returned and leaves the requested ranges in calls until the next cast. The draws follow the
// order of the spell's steps: the amount comes first, then a saving throw or a resisted damage
// roll, and last a duration.
class SpellTest : public RulesTest {
protected:
    // MakeCreature runs while members are still being initialised. That works because it uses only
    // the scene from the base class, which is complete by then.
    SpellTest() : wizard(MakeCharacter("Wizard")), monster(MakeCreature("Goblin")) {
        wizard.spFull = wizard.spActual = 10;
    }
    Creature& MakeCreature(const std::string& name) {
        auto& creature = Add<Creature>(scene.Root().AddChild(name), "Creature");
        creature.creatureName = name;
        // Damage tests count down from these 20 hit points.
        creature.hpFull = creature.hpActual = 20;
        return creature;
    }
    // Casts with scripted draws and keeps the draws asked for.
    bool Cast(Spell& spell, Combatant* caster, Combatant* target, std::vector<int> draws,
              Item* item = nullptr, bool free = false, int drain = 0, bool noSaves = false) {
        auto random = Draws(std::move(draws));
        const bool result = spell.Cast(caster, target, item, free, drain, noSaves);
        // Checked for failing casts too, so a test also fixes how far a spell got before it gave
        // up.
        EXPECT_TRUE((*random)->Exhausted());
        calls = (*random)->calls;
        return result;
    }
    Character& wizard;
    Creature& monster;
    Calls calls;
};

TEST_F(SpellTest, AmountsScaleWithTheCastersLevelOrTheItemsQuality) {
    Spell& spell = MakeSpell("Bolt", SpellType::Damage, 2, 6);
    spell.level = 1;
    struct Case {
        int xp, awareness, modify;
        int min, max;
    };
    // Both ends move by the same sum: the levels above the spell's times modify percent, rounded,
    // plus the awareness bonus. Experience of 200, 500 and 1000 means level 3, 4 and 5, so 500
    // with 117 gives 3 * 1.17 = 3.51, and the range 2 to 6 becomes 6 to 10. A half goes to the
    // even number, which is why 1.5 and 2.5 both become 2.
    const Case cases[] = {
        {1000, 13, 50, 5, 9},   // level 5: 2 + 1 + 2 and 6 + 1 + 2
        {1000, 12, 1, 2, 6},    // round(4 / 100) = 0
        {200, 12, 75, 4, 8},    // 1.5 goes to 2
        {200, 12, 125, 4, 8},   // 2.5 goes to 2 as well
        {500, 12, 117, 6, 10},  // 3.51 goes to 4
        {0, 1, 50, -2, 2},      // below the spell's level nothing is taken away but the awareness
    };
    for (const Case& c : cases) {
        wizard.xp = c.xp;
        wizard.attributeAwareness = c.awareness;
        spell.modifyAmount = c.modify;
        EXPECT_EQ(spell.GetSpellRangeMin(&wizard, nullptr), c.min) << c.xp << " " << c.modify;
        EXPECT_EQ(spell.GetSpellRangeMax(&wizard, nullptr), c.max) << c.xp << " " << c.modify;
    }
    Item& wand = MakeItem("Wand");
    wand.bonus = 2;
    spell.modifyAmount = 1;
    // The item's bonus takes the caster's place: 2 + 2 = 4. The wizard still has awareness 1 from
    // the last case, which would have pulled the result down.
    EXPECT_EQ(spell.GetSpellRangeMin(&wizard, &wand), 4);
    EXPECT_EQ(spell.GetSpellRangeMax(nullptr, &wand), 8);
    // With neither caster nor item the spell's own amount stands.
    EXPECT_EQ(spell.GetSpellRangeMax(nullptr, nullptr), 6);
    monster.bonus = -3;
    // 2 - 3 would be -1, but for a creature the result is held at 1, whereas the wizard's range
    // above went down to -2.
    EXPECT_EQ(spell.GetSpellRangeMin(&monster, nullptr), 1);
    EXPECT_EQ(spell.GetSpellRangeMax(&monster, nullptr), 3);
}

TEST_F(SpellTest, ResistanceShrinksDamageOnlyWhenItClearlyExceedsPotency) {
    // Each point of resistance above 3 takes 5 percent, kept between 0 and 100: 10 gives 100 - 7 *
    // 5 = 65. Fractions are dropped, so 9.5 becomes 9 and 3 * 0.65 = 1.95 becomes 1.
    const std::tuple<int, int, int, Calls> cases[] = {
        {4, 10, 20, {{9, 19}}},     // 95 %
        {3, 10, 20, {{10, 20}}},    // 100 %
        {-20, 10, 20, {{10, 20}}},  // capped at 100 %
        {26, 10, 20, {{0, 0}}},     // nothing left
        {10, 3, 3, {{1, 1}}},       // 65 %: both ends 1
    };
    for (auto [resistance, min, max, expected] : cases) {
        monster.resistance = resistance;
        // Draws the lower end of the expected range; what is tested is the range itself.
        auto random = Draws({std::get<0>(expected.front())});
        Spell::ResistDamage(nullptr, &monster, min, max);
        EXPECT_EQ((*random)->calls, expected) << resistance;
    }
}

TEST_F(SpellTest, SavingThrowsAlwaysHaveThreeChancesAndNeverSucceedAtTheTop) {
    // The throw succeeds when the draw is below 5 + 5 * resistance, held between 3 and 97.
    // Resistance 3 gives 20, so 19 saves and 20 does not; -5 would give -20 and is raised to 3; 30
    // would give 155 and is lowered to 97.
    const std::tuple<int, int, bool> cases[] = {
        {0, 2, true},   {0, 4, true},    {0, 5, false},   {-5, 2, true}, {-5, 3, false},
        {30, 96, true}, {30, 97, false}, {30, 98, false}, {3, 19, true}, {3, 20, false}};
    for (auto [resistance, draw, resists] : cases) {
        monster.resistance = resistance;
        auto random = Draws({draw});
        EXPECT_EQ(Spell::DoSavingThrow(nullptr, &monster), resists) << resistance << " " << draw;
        EXPECT_EQ((*random)->calls, (Calls{{0, 99}}));
    }
}

TEST_F(SpellTest, TheCasterPaysUnlessAnItemOrAFreeCastCarriesTheCost) {
    Spell& heal = MakeSpell("Heal", SpellType::Heal, 4, 4);
    heal.spellPoints = 3;
    wizard.hpActual = 10;
    // The amount is fixed at 4, so hit points go from 10 to 14 while the cost of 3 takes spell
    // points from 10 to 7.
    EXPECT_TRUE(Cast(heal, &wizard, &wizard, {4}));
    EXPECT_EQ(wizard.spActual, 7);
    EXPECT_EQ(wizard.hpActual, 14);
    EXPECT_TRUE(Cast(heal, &wizard, &wizard, {4}, nullptr, true));
    EXPECT_EQ(wizard.spActual, 7);
    wizard.spActual = 2;
    // With 2 points against a cost of 3 the cast is refused before any amount is rolled, and
    // nothing is paid.
    EXPECT_FALSE(Cast(heal, &wizard, &wizard, {}));
    EXPECT_EQ(wizard.spActual, 2);
    // This cast is free, so it fails for want of a target, and only after the amount was drawn.
    EXPECT_FALSE(Cast(heal, &wizard, nullptr, {4}, nullptr, true));
}

TEST_F(SpellTest, HealsAndRestoresOvershootOnlyFromAnOvershootingItem) {
    Spell& heal = MakeSpell("Heal", SpellType::Heal, 2, 6);
    wizard.hpActual = 18;
    // 18 + 5 would be 23, but without an overshooting item healing stops at the full 20.
    EXPECT_TRUE(Cast(heal, nullptr, &wizard, {5}));
    EXPECT_EQ(calls, (Calls{{2, 6}}));
    EXPECT_EQ(wizard.hpActual, 20);
    Item& flask = MakeItem("Flask");
    flask.abilities = {Ability::overshoot};
    // The same draw with the flask goes past the limit, from 20 to 25.
    EXPECT_TRUE(Cast(heal, nullptr, &wizard, {5}, &flask));
    EXPECT_EQ(wizard.hpActual, 25);
    Spell& restore = MakeSpell("Restore", SpellType::Restore, 3, 3);
    wizard.spActual = 9;
    EXPECT_TRUE(Cast(restore, nullptr, &wizard, {3}, &flask));
    EXPECT_EQ(wizard.spActual, 12);
    // The wizard stands at 12 of 10 from the flask. A normal restore applies the limit again and
    // so brings him down to 10.
    EXPECT_TRUE(Cast(restore, nullptr, &wizard, {3}));
    EXPECT_EQ(wizard.spActual, 10);
}

TEST_F(SpellTest, DamageIsResistedAndCanFailOutright) {
    Spell& bolt = MakeSpell("Bolt", SpellType::Damage, 10, 20);
    // Amount first, then the resisted roll that is dealt.
    EXPECT_TRUE(Cast(bolt, nullptr, &monster, {12, 15}));
    EXPECT_EQ(calls, (Calls{{10, 20}, {10, 20}}));
    // The 12 only sets the amount; the 15 from the second roll is what hurts: 20 - 15 = 5.
    EXPECT_EQ(monster.hpActual, 5);
    monster.resistance = 26;
    // At resistance 26 nothing gets through, and damage of 0 counts as a failed cast.
    EXPECT_FALSE(Cast(bolt, nullptr, &monster, {12, 0}));
    EXPECT_EQ(monster.hpActual, 5);
    EXPECT_FALSE(Cast(bolt, nullptr, nullptr, {12}));
}

TEST_F(SpellTest, DrainHealsTheCasterByItsShareOfWhatWasTaken) {
    Spell& drain = MakeSpell("Drain", SpellType::Drain, 10, 20);
    // The percentage of the damage that comes back to the caster.
    drain.value = 50;
    wizard.hpActual = 5;
    monster.hpActual = 7;
    // The roll of 15 exceeds the 7 hit points left, and the share is taken from the 7 really lost.
    // The wizard goes from 5 to 9.
    EXPECT_TRUE(Cast(drain, &wizard, &monster, {10, 15}, nullptr, true));
    EXPECT_EQ(monster.hpActual, 0);
    EXPECT_EQ(wizard.hpActual, 9);  // 7 drained: 3.5 rounds to 4
    // A weapon's hit already wounded the target; at least one point heals.
    drain.value = 1;
    // The given 3 replaces the damage roll, so only the amount is drawn. One percent of 3 rounds
    // to nothing and is lifted to 1, taking the wizard from 9 to 10.
    EXPECT_TRUE(Cast(drain, &wizard, &monster, {10}, nullptr, true, 3));
    EXPECT_EQ(wizard.hpActual, 10);
    // A negative drained amount fails without healing anything.
    EXPECT_FALSE(Cast(drain, &wizard, &monster, {10}, nullptr, true, -2));
}

TEST_F(SpellTest, SummonsAlwaysWorkAndTeleportsMaySaveAcrossSides) {
    // A summon needs no target, unlike the healing and damage spells.
    EXPECT_TRUE(Cast(MakeSpell("Call", SpellType::Summon, 1, 1), &wizard, nullptr, {1}));
    Spell& blink = MakeSpell("Blink", SpellType::Teleport, 0, 0);
    Character& ally = MakeCharacter("Ally");
    // No saving throw is drawn for someone on the caster's own side.
    EXPECT_TRUE(Cast(blink, &wizard, &ally, {0}, nullptr, true));
    EXPECT_TRUE(Cast(blink, &wizard, &monster, {0, 50}, nullptr, true));
    // A draw of 1 is below the least threshold of 3, so it resists whatever the goblin's
    // resistance is.
    EXPECT_FALSE(Cast(blink, &wizard, &monster, {0, 1}, nullptr, true));
    EXPECT_EQ(calls, (Calls{{0, 0}, {0, 99}}));
}

TEST_F(SpellTest, CuringNeedsASavingThrowOnlyAcrossSides) {
    Spell& cure = MakeSpell("Cure", SpellType::Remove, 0, 0);
    Character& ally = MakeCharacter("Ally");
    ally.AddEffect(SpellEffect::Poisoned, 2, 3);
    ally.AddEffect(SpellEffect::Quick, 1, 3);
    EXPECT_TRUE(Cast(cure, &wizard, &ally, {0}, nullptr, true));
    // Poison is removed, but the helpful Quick stays.
    EXPECT_EQ(ally.GetEffects(), std::vector<SpellEffect>{SpellEffect::Quick});
    monster.AddEffect(SpellEffect::Rooted, 1, 3);
    EXPECT_FALSE(Cast(cure, &wizard, &monster, {0, 1}, nullptr, true));
    // Without a caster the target counts as being on the other side, so it gets a saving throw.
    EXPECT_FALSE(Cast(cure, nullptr, &monster, {0, 1}));
    // noSaves skips the throw: only the amount is drawn, and the cure works.
    EXPECT_TRUE(Cast(cure, nullptr, &monster, {0}, nullptr, false, 0, true));
    EXPECT_TRUE(monster.effects.empty());
}

TEST_F(SpellTest, EffectsLastARolledNumberOfTurns) {
    Spell& haste = MakeSpell("Haste", SpellType::Enhance, 2, 5);
    haste.effect = SpellEffect::Quick;
    haste.value = 2;
    // The amount and then the duration are drawn from the same range, with no saving throw for a
    // helpful spell. The second draw, 4, is the one that lasts.
    EXPECT_TRUE(Cast(haste, &wizard, &wizard, {3, 4}, nullptr, true));
    EXPECT_EQ(calls, (Calls{{2, 5}, {2, 5}}));
    EXPECT_EQ(wizard.effects[0].duration, 4);
    // How strong the effect is comes from value, not from the rolled amount.
    EXPECT_EQ(wizard.Moves(), 3);

    Spell& blind = MakeSpell("Blind", SpellType::Afflict, 1, 3);
    blind.effect = SpellEffect::Blinded;
    blind.value = 4;
    // Amount, saving throw, duration.
    EXPECT_TRUE(Cast(blind, &wizard, &monster, {1, 50, 2}, nullptr, true));
    EXPECT_EQ(monster.HitModifier(), -4);
    // The draw of 0 saves, so the spell ends there and no duration is rolled.
    EXPECT_FALSE(Cast(blind, &wizard, &monster, {1, 0}, nullptr, true));
    monster.abilities = {Ability::immuneToBlind};
    // Clears the blindness from the earlier cast, so that an empty list afterwards proves the
    // immunity.
    monster.RemoveEffects(false);
    // Immunity holds even when saving throws are switched off.
    EXPECT_FALSE(Cast(blind, nullptr, &monster, {1}, nullptr, false, 0, true));
    EXPECT_TRUE(monster.effects.empty());
    // A duration that rolls to nothing is still a cast, but adds no effect.
    Spell& brief = MakeSpell("Brief", SpellType::Afflict, 0, 0);
    brief.effect = SpellEffect::Rooted;
    brief.value = 1;
    EXPECT_TRUE(Cast(brief, nullptr, &monster, {0, 0}, nullptr, false, 0, true));
    EXPECT_TRUE(monster.effects.empty());
}

TEST_F(SpellTest, WhenASpellCanBeCast) {
    struct Case {
        SpellType type;
        SpellTarget target;
        bool enemy, touch, summon, teleport, combat, castable;
    };
    // The flags after the target say whether an enemy is in sight, one is in touch, summoning is
    // possible, teleporting is possible, and whether this is combat. Harmful spells need an enemy,
    // those of touch one within reach, and harm aimed at the caster himself is refused. Summon and
    // teleport look at their own flag.
    const Case cases[] = {
        {SpellType::Heal, SpellTarget::Touch, false, false, false, false, true, true},
        {SpellType::Enhance, SpellTarget::Self, false, false, false, false, true, true},
        {SpellType::Damage, SpellTarget::Touch, true, false, false, false, true, false},
        {SpellType::Damage, SpellTarget::Touch, true, true, false, false, true, true},
        {SpellType::Afflict, SpellTarget::Range, true, false, false, false, true, true},
        {SpellType::Drain, SpellTarget::Area, false, false, false, false, true, false},
        {SpellType::Damage, SpellTarget::Self, true, true, false, false, true, false},
        {SpellType::Summon, SpellTarget::Self, false, false, true, false, true, true},
        {SpellType::Summon, SpellTarget::Self, true, true, false, true, true, false},
        {SpellType::Teleport, SpellTarget::Range, false, false, false, true, true, true},
        {SpellType::Enhance, SpellTarget::Self, true, true, true, true, false, false},
        {SpellType::Heal, SpellTarget::Touch, false, false, false, false, false, false},  // nobody hurt
    };
    // Outside combat, healing depends on whether a party member needs it, so there has to be a
    // party.
    MakeParty({&wizard});
    for (const Case& c : cases) {
        Spell& spell = MakeSpell("S", c.type, 1, 2);
        spell.target = c.target;
        EXPECT_EQ(spell.CanBeCast(c.enemy, c.touch, c.summon, c.teleport, c.combat, false, nullptr),
                  c.castable)
            << static_cast<int>(c.type) << " " << static_cast<int>(c.target);
    }
    Spell& heal = MakeSpell("Heal", SpellType::Heal, 1, 2);
    Spell& restore = MakeSpell("Restore", SpellType::Restore, 1, 2);
    Item& flask = MakeItem("Flask");
    flask.abilities = {Ability::overshoot};
    // Nobody is hurt, but an overshooting item can still add hit points, so this is allowed.
    EXPECT_TRUE(heal.CanBeCast(false, false, false, false, false, false, &flask));
    EXPECT_FALSE(restore.CanBeCast(false, false, false, false, false, false, nullptr));
    // Now both values are below their maximum, which makes healing and restoring useful outside
    // combat.
    wizard.hpActual = 3;
    wizard.spActual = 1;
    EXPECT_TRUE(heal.CanBeCast(false, false, false, false, false, false, nullptr));
    EXPECT_TRUE(restore.CanBeCast(false, false, false, false, false, false, nullptr));

    wizard.spells = {&heal};
    heal.spellPoints = 2;
    // The spell itself could be cast, but 1 spell point does not cover its cost of 2.
    EXPECT_FALSE(wizard.CanCast(false, false, false, false, false));
    wizard.spActual = 2;
    EXPECT_TRUE(wizard.CanCast(false, false, false, false, false));
    // Restore would help him now, but it is not among the wizard's own spells.
    EXPECT_FALSE(wizard.CanCast(&restore, false, false, false, false, false));
    wizard.hpActual = 0;
    // He has the points and the spell, yet cannot cast with 0 hit points, even in combat.
    EXPECT_FALSE(wizard.CanCast(&heal, false, false, false, true));
}

TEST_F(SpellTest, GoldSpellsFillAndEmptyThePurse) {
    Party& party = MakeParty({&wizard});
    party.gold = 10;
    auto& gateway = Add<SpellGateway>(scene.Root().AddChild("Gateway"), "SpellGateway");
    EXPECT_TRUE(gateway.CanBeCast(false, false, false, false, false, false, nullptr));
    EXPECT_FALSE(gateway.CanBeCast(true, true, true, true, true, false, nullptr));
    // The passage takes 3 gold and a day, and rolls nothing.
    EXPECT_TRUE(Cast(gateway, &wizard, nullptr, {}));
    EXPECT_EQ(party.gold, 7);
    EXPECT_EQ(party.day, 1);
    EXPECT_FALSE(Cast(gateway, nullptr, nullptr, {}));

    auto& drop = Add<SpellDropGold>(scene.Root().AddChild("Drop"), "SpellDropGold");
    drop.minAmount = 5;
    drop.maxAmount = 10;
    drop.level = 1;
    wizard.xp = 500;  // level 4: three above the spell
    // The three levels shift 5 to 10 up to 8 to 13, and the range adds one because its end is
    // exclusive. The draw of 13 is therefore the highest possible: 7 + 13 = 20.
    EXPECT_TRUE(Cast(drop, &wizard, nullptr, {13}));
    EXPECT_EQ(calls, (Calls{{8, 14}}));
    EXPECT_EQ(party.gold, 20);
    Item& purse = MakeItem("Purse");
    purse.bonus = -2;
    // With an item the caster's levels no longer count, and the negative bonus does not lower the
    // amounts: 5 to 10, asked for as {5, 11}.
    EXPECT_TRUE(Cast(drop, &wizard, nullptr, {5}, &purse));
    EXPECT_EQ(calls, (Calls{{5, 11}}));

    auto& steal = Add<SpellStealGold>(scene.Root().AddChild("Steal"), "SpellStealGold");
    steal.minAmount = 4;
    steal.maxAmount = 6;
    steal.target = SpellTarget::Touch;
    // A spell of touch needs its flag even when every other condition holds.
    EXPECT_FALSE(steal.CanBeCast(true, false, true, true, true, false, nullptr));
    EXPECT_TRUE(steal.CanBeCast(true, true, true, true, true, false, nullptr));
    EXPECT_FALSE(steal.IsFriendly());
    party.gold = 3;
    monster.bonus = 1;
    // The creature's bonus of 1 makes it 5 to 7. It takes 7 from a purse of 3, which stops at 0
    // instead of going negative.
    EXPECT_TRUE(Cast(steal, &monster, &wizard, {7}));
    EXPECT_EQ(calls, (Calls{{5, 8}}));
    EXPECT_EQ(party.gold, 0);
    // The other way round the gold is added to the party's purse.
    EXPECT_TRUE(Cast(steal, &wizard, &monster, {6}, nullptr, true));
    EXPECT_EQ(party.gold, 6);
    // Fails before any amount is rolled, as there is nobody to steal from.
    EXPECT_FALSE(Cast(steal, &wizard, nullptr, {}, nullptr, true));
}

TEST_F(SpellTest, RandomSummonsPickAnActiveCreatureFromTheDirectory) {
    auto& directory = scene.Root().AddChild("Bestiary");
    auto& wolf = Add<Creature>(directory.AddChild("Wolf"), "Creature");
    auto& bear = Add<Creature>(directory.AddChild("Bear"), "Creature");
    // Left inactive to show that it is not a candidate; with it the range below would be {0, 3}.
    Add<Creature>(directory.AddChild("Ghost"), "Creature").Object().SetActive(false);
    auto& summon =
        Add<SpellSummonRandomCreature>(scene.Root().AddChild("Summon"), "SpellSummonRandomCreature");
    // Deliberately wrong: Started has to turn the spell into a summon.
    summon.type = SpellType::Heal;
    summon.CreatureDirectory = &directory;
    {
        auto random = Draws({1});
        summon.Started();
        EXPECT_EQ((*random)->calls, (Calls{{0, 2}}));
    }
    EXPECT_EQ(summon.type, SpellType::Summon);
    EXPECT_EQ(summon.creature, &bear);
    // One draw more than in the last cast below, as a new creature is picked from the two active
    // ones; index 0 is the wolf.
    EXPECT_TRUE(Cast(summon, nullptr, nullptr, {0, 0}));
    EXPECT_EQ(summon.creature, &wolf);
    wolf.Object().SetActive(false);
    bear.Object().SetActive(false);
    // With no active creature left there is nothing to pick, so the earlier choice stays.
    EXPECT_TRUE(Cast(summon, nullptr, nullptr, {0}));
    EXPECT_EQ(summon.creature, &wolf);
}

TEST_F(SpellTest, ShortDescriptionsNameEffectAmountsTargetAndSpeed) {
    Spell& bolt = MakeSpell("Bolt", SpellType::Damage, 2, 6);
    bolt.target = SpellTarget::Range;
    bolt.isFast = true;
    bolt.level = 2;
    bolt.spellPoints = 3;
    // The first flag indents the lines; the second adds target and speed. Level and cost appear
    // only in the full description.
    EXPECT_EQ(bolt.GetShortDescription(nullptr, nullptr, true, true),
              "\n   Effect: Damage 2 - 6\n   Target: Range\n   Speed: Fast");
    EXPECT_EQ(bolt.GetDescription(nullptr, nullptr),
              "Level: 2\nCasting Cost: 3\nEffect: Damage 2 - 6\nTarget: Range\nSpeed: Fast");
    Spell& shield = MakeSpell("Shield", SpellType::Enhance, 2, 6);
    shield.effect = SpellEffect::Protected;
    // With both flags off there is no indentation and neither target nor speed. An enhancing spell
    // names its effect instead of the amounts.
    EXPECT_EQ(shield.GetShortDescription(nullptr, nullptr, false, false), "\nEffect: Protected");
    Spell& call = MakeSpell("Call", SpellType::Summon, 0, 0);
    call.creature = &monster;
    call.isFast = true;
    // A summon names its creature and shows no target line even when details are wanted.
    EXPECT_EQ(call.GetShortDescription(nullptr, nullptr, false, true), "\nSummons: Goblin\nSpeed: Fast");

    auto& drop = Add<SpellDropGold>(scene.Root().AddChild("Drop"), "SpellDropGold");
    drop.minAmount = 1;
    drop.maxAmount = 4;
    drop.isFast = true;
    // The gold spells write their own line, without the Effect label and with a deeper
    // indentation.
    EXPECT_EQ(drop.GetShortDescription(nullptr, nullptr, true, true),
              "\n    Drop Gold 1 - 4\n    Speed: Fast");
    auto& gateway = Add<SpellGateway>(scene.Root().AddChild("Gateway"), "SpellGateway");
    EXPECT_EQ(gateway.GetShortDescription(nullptr, nullptr, false, true), "\nGateway");
    auto& steal = Add<SpellStealGold>(scene.Root().AddChild("Steal"), "SpellStealGold");
    steal.minAmount = 2;
    steal.maxAmount = 9;
    // No speed line, because this spell was not marked as fast.
    EXPECT_EQ(steal.GetShortDescription(nullptr, nullptr, true, true), "\n    Steal Gold 2 - 9");
    auto& random =
        Add<SpellSummonRandomCreature>(scene.Root().AddChild("Random"), "SpellSummonRandomCreature");
    // Nothing has been picked yet, so the text names no particular creature.
    EXPECT_EQ(random.GetShortDescription(nullptr, nullptr, false, true), "\nSummons: random creature");
    auto icon = std::make_shared<rt::Sprite>();
    DataManager::spellIcon = icon;
    // The bolt was given no icon of its own and falls back to the shared one.
    EXPECT_EQ(bolt.GetIcon(), icon);
    // The shared icon is static and would otherwise carry over into later tests.
    DataManager::spellIcon = nullptr;
}

}  // namespace
