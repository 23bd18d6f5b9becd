// SPDX-License-Identifier: MIT
#include "game/managers/data_manager.h"
#include "game/rules/effect_indicator.h"
#include "game/rules_fixture.h"
#include "runtime/render/sprite_renderer.h"

namespace {

// Checks the effects, wounds and healing of a plain Combatant, and the picture EffectIndicator
// draws for its effects. The fighter is a bare component with 10 hit points and no equipment, so
// the expected modifiers come from effects alone. AddEffect fills the effects list, the modifiers
// read it, EndTurn ages it, and RemoveEffects or StartCombat clears it; UpdateCombatant carries
// the state over to the visible objects. The indicator tests call Draw directly and compare single
// pixels.
class CombatantTest : public RulesTest {
protected:
    CombatantTest() : fighter(scene.Root().AddChild("Fighter").AddComponent<Combatant>()) {
        fighter.hpFull = 10;
        fighter.hpActual = 10;
    }
    Combatant& fighter;
};

TEST_F(CombatantTest, AStrongerEffectReplacesAnotherOnlyWhenItIsAlsoLonger) {
    fighter.AddEffect(SpellEffect::Protected, 2, 3);
    fighter.AddEffect(SpellEffect::Protected, 3, 2);  // stronger, shorter
    fighter.AddEffect(SpellEffect::Protected, 1, 9);  // longer, weaker
    fighter.AddEffect(SpellEffect::Protected, 3, 3);  // stronger, as long
    ASSERT_EQ(fighter.effects.size(), 1u);
    EXPECT_EQ(fighter.effects[0].value, 2);
    EXPECT_EQ(fighter.effects[0].duration, 3);
    fighter.AddEffect(SpellEffect::Protected, 3, 4);
    EXPECT_EQ(fighter.GetEffect(SpellEffect::Protected), 3);
    EXPECT_EQ(fighter.effects[0].duration, 4);
    // An effect with no strength or no duration is not stored at all.
    fighter.AddEffect(SpellEffect::Quick, 0, 5);
    fighter.AddEffect(SpellEffect::Quick, 5, 0);
    EXPECT_EQ(fighter.GetEffects(), std::vector<SpellEffect>{SpellEffect::Protected});
}

TEST_F(CombatantTest, EffectsAgeAtTheEndOfEachTurnAndExpire) {
    fighter.AddEffect(SpellEffect::Quick, 2, 1);
    fighter.AddEffect(SpellEffect::Eagleeyed, 1, 2);
    fighter.AddEffect(SpellEffect::Blinded, 3, 3);
    EXPECT_EQ(fighter.Moves(), 2);
    // Opposite effects are summed, 1 - 3, and the modifier may go below 0.
    EXPECT_EQ(fighter.HitModifier(), -2);
    fighter.EndTurn();
    EXPECT_EQ(fighter.GetEffects(), (std::vector<SpellEffect>{SpellEffect::Eagleeyed, SpellEffect::Blinded}));
    EXPECT_EQ(fighter.Moves(), 0);
    fighter.EndTurn();
    EXPECT_EQ(fighter.GetEffects(), std::vector<SpellEffect>{SpellEffect::Blinded});
    // An effect aged to nothing but not yet removed answers 0.
    fighter.effects[0].duration = 0;
    EXPECT_EQ(fighter.GetEffect(SpellEffect::Blinded), 0);
}

TEST_F(CombatantTest, RemovingOnlyNegativesKeepsTheGoodOnes) {
    for (SpellEffect e : {SpellEffect::Poisoned, SpellEffect::Quick, SpellEffect::Weakened})
        fighter.AddEffect(e, 1, 3);
    fighter.RemoveEffects(true);
    EXPECT_EQ(fighter.GetEffects(), std::vector<SpellEffect>{SpellEffect::Quick});
    fighter.RemoveEffects(false);
    EXPECT_TRUE(fighter.effects.empty());
    const SpellEffect negatives[] = {SpellEffect::Poisoned, SpellEffect::Rooted,   SpellEffect::Paralyzed,
                                     SpellEffect::Blinded,  SpellEffect::Sluggish, SpellEffect::Weakened};
    // The cast builds an effect from each number. Those above 12 must count as negative even when
    // the list does not name them.
    for (int v = 0; v <= 13; ++v) {
        const Effect effect{static_cast<SpellEffect>(v), 1, 1};
        const bool listed =
            std::find(std::begin(negatives), std::end(negatives), effect.type) != std::end(negatives);
        EXPECT_EQ(effect.isNegative(), listed || v > 12) << v;
    }
}

TEST_F(CombatantTest, BlessDividesWoundsBeforeTheMinimumOfOne) {
    struct Case {
        int hp, bless, damage, dealt;
    };
    // 9 / 2 = 4; 1 / 2 = 0, lifted to 1; 10 is cut to the 3 points left, and the dead lose 0. A
    // negative hit of -4 still costs 1.
    const Case cases[] = {{5, 2, 9, 4},  {5, 2, 1, 1},  {5, 0, 0, 1},
                          {3, 0, 10, 3}, {0, 0, 10, 0}, {10, 3, -4, 1}};
    for (const Case& c : cases) {
        fighter.hpActual = c.hp;
        // A Bless of 0 is not stored, so nothing is divided by zero. An earlier Bless has to be
        // removed here, or it would still apply in that case.
        fighter.RemoveEffects(false);
        fighter.AddEffect(SpellEffect::Bless, c.bless, 2);
        EXPECT_EQ(fighter.Wound(c.damage), c.dealt) << c.hp << " " << c.bless << " " << c.damage;
        EXPECT_EQ(fighter.hpActual, c.hp - c.dealt);
    }
}

TEST_F(CombatantTest, TheDeadAreHiddenAndNotHealed) {
    fighter.hpActual = 3;
    EXPECT_EQ(fighter.Wound(10), 3);
    fighter.UpdateCombatant();
    EXPECT_FALSE(fighter.Object().ActiveSelf());
    // Even an overshooting heal does not bring anyone back from 0.
    fighter.DoHeal(5, true);
    EXPECT_EQ(fighter.hpActual, 0);
}

TEST_F(CombatantTest, HealingStopsAtTheMaximumUnlessItOvershoots) {
    // A heal of -2 takes nothing away, but a heal without overshoot pulls 12 back down to the
    // maximum of 10.
    const std::tuple<int, int, bool, int> cases[] = {
        {8, 5, false, 10}, {8, 5, true, 13}, {8, 0, true, 8}, {8, -2, false, 8}, {12, 1, false, 10}};
    for (auto [before, heal, overshoot, after] : cases) {
        fighter.hpActual = before;
        fighter.DoHeal(heal, overshoot);
        EXPECT_EQ(fighter.hpActual, after) << before << " + " << heal;
    }
}

TEST_F(CombatantTest, StartingACombatClearsEffectsAndHidesTheIndicator) {
    fighter.AddEffect(SpellEffect::Strong, 2, 3);
    fighter.UpdateCombatant();
    // ASSERT stops here if the update made no indicator, since the next lines go through the
    // pointer.
    ASSERT_NE(fighter.spellEffectObject, nullptr);
    EXPECT_EQ(fighter.spellEffectObject->Name(), "spell effect");
    EXPECT_EQ(fighter.spellEffectObject->Parent(), &fighter.Object());
    EXPECT_TRUE(fighter.spellEffectObject->ActiveSelf());
    auto* renderer = fighter.spellEffectObject->GetComponent<rt::SpriteRenderer>();
    EXPECT_EQ(renderer->sortingOrder, 15);
    EXPECT_EQ(renderer->sprite->rect.w, 16);
    // 16 pixels at 16 per unit make the picture one unit wide.
    EXPECT_FLOAT_EQ(renderer->sprite->pixelsPerUnit, 16);
    fighter.StartCombat();
    EXPECT_TRUE(fighter.effects.empty());
    // The indicator object is kept and only hidden.
    EXPECT_FALSE(fighter.spellEffectObject->ActiveSelf());
    EXPECT_TRUE(fighter.Object().ActiveSelf());
}

// The strip is drawn upwards from the bottom-left corner of the picture.
rt::Rgba Pixel(const rt::Image& image, int x, int y) { return image.At(x, 15 - y); }

TEST(EffectIndicator, FramesOneSquarePerEffect) {
    const rt::Image image = EffectIndicator::Draw({SpellEffect::Poisoned});
    const rt::Rgba white = rt::ToRgba(DataManager::GetColor(C64Color::white));
    const rt::Rgba black = rt::ToRgba(DataManager::GetColor(C64Color::black));
    const rt::Rgba poison = rt::ToRgba(DataManager::GetColor(SpellEffect::Poisoned));
    // One effect: a 6 x 6 strip, white outside, black inside, the effect's colour in the middle.
    const char* rows[] = {"wwwwww", "wbbbbw", "wbppbw", "wbppbw", "wbbbbw", "wwwwww"};
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            // y counts upwards while the rows are written from the top, hence 5 - y.
            const char c = rows[5 - y][x];
            EXPECT_EQ(Pixel(image, x, y), c == 'w' ? white : c == 'b' ? black : poison) << x << "," << y;
        }
    // Counting the pixels that are not transparent shows that nothing is drawn outside the strip:
    // 6 x 6 = 36.
    int drawn = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) drawn += Pixel(image, x, y).a != 0;
    EXPECT_EQ(drawn, 36);
    EXPECT_EQ(EffectIndicator::Draw({}), rt::Image(16, 16));
}

TEST(EffectIndicator, ShowsOnlyTheFirstSixOfSevenEffects) {
    std::vector<SpellEffect> seven;
    for (int v = 0; v < 7; ++v) seven.push_back(static_cast<SpellEffect>(v));
    const rt::Image image = EffectIndicator::Draw(seven);
    // Each effect is two pixels wide after a two-pixel frame, so effect k covers x = 2 + 2k and 3
    // + 2k; the sixth ends at 13.
    for (int k = 0; k < 6; ++k)
        EXPECT_EQ(Pixel(image, 3 + 2 * k, 3), rt::ToRgba(DataManager::GetColor(seven[k]))) << k;
    // A seventh effect would begin at x = 14; black there shows that the frame closes after the
    // sixth.
    EXPECT_EQ(Pixel(image, 14, 2), rt::ToRgba(DataManager::GetColor(C64Color::black)));
    EXPECT_EQ(Pixel(image, 15, 0), rt::ToRgba(DataManager::GetColor(C64Color::white)));  // w + 4 = 16 wide
    EXPECT_EQ(Pixel(image, 15, 6).a, 0);
}

}  // namespace
