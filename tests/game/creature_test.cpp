// SPDX-License-Identifier: MIT
#include "game/combat/creature.h"

#include "game/combat/creature_manager.h"
#include "game/rules_fixture.h"
#include "runtime/scene/scene_loader.h"

namespace {

using Calls = std::vector<std::pair<int, int>>;

// Gives each test a scene with one bare creature, and helpers that script the random source and
// record what was asked of it. Tests can then check the range a roll requested as well as its
// result, which a lucky number alone would not prove.
class CreatureTest : public RulesTest {
protected:
    CreatureTest() : ghoul(MakeCreature("Ghoul")) {}
    // The catalogue is static and holds raw pointers to creatures owned by this test's scene.
    // Without the clear, the next test would start with pointers to destroyed objects.
    ~CreatureTest() override { CreatureManager::creatures.clear(); }

    // Builds a template directly in the scene, under the root when no parent is given. The scene
    // keeps ownership, so the returned reference is good only while the object stays in it.
    Creature& MakeCreature(const std::string& name, rt::SceneObject* parent = nullptr, int level = 0,
                           std::vector<Group> groups = {}) {
        auto& creature = Add<Creature>((parent ? *parent : scene.Root()).AddChild(name), "Creature");
        creature.creatureName = name;
        creature.level = level;
        creature.groups = std::move(groups);
        return creature;
    }
    // A fight's copy of `creature`; it rolls its hit points from the scripted draw.
    Creature& Copy(Creature& creature, int hpDraw) {
        // The scripted source has to be in place before Instantiate, because the copy draws its
        // hit points during that call.
        auto random = Draws({hpDraw});
        Creature& copy = *scene.Instantiate(creature.Object(), scene.Root()).GetComponent<Creature>();
        calls = (*random)->calls;
        // Proves the copy really consumed its draw; a copy that merely inherited the template's
        // hit points would leave it unused.
        EXPECT_TRUE((*random)->Exhausted());
        return copy;
    }
    // Scripts one draw, asks the ghoul for damage and keeps the requested range in calls. The
    // return value alone says little, since the script decides it; callers compare calls as well.
    int Damage(AttackType type, int draw) {
        auto random = Draws({draw});
        const int dealt = ghoul.GetDamage(type);
        calls = (*random)->calls;
        return dealt;
    }

    Creature& ghoul;
    // What the latest Copy or Damage asked of the random source, as pairs of lower bound and
    // exclusive upper bound. The next call to either overwrites it, so check it first.
    Calls calls;
};

// Every authored field gets a value in the JSON and is checked on both the loaded template and a
// copy of it, so a field lost by either loading or copying shows up here.
TEST_F(CreatureTest, LoadedTemplatesRollTheirHitPointsAndEachCopyRollsAgain) {
    rt::SceneLoader loader(registry, nullptr);
    loader.LoadJson(scene.Root(), nlohmann::json::parse(R"({"objects": [
        {"name": "Zap", "components": [{"type": "Spell", "spellName": "Zap"}]},
        {"name": "Wight", "components": [{"type": "Creature", "creatureName": "Wight", "hpMin": 3,
            "hpMax": 7, "meleeMinDamage": 1, "meleeMaxDamage": 2, "rangeMinDamage": 3, "rangeMaxDamage": 4,
            "areaAttack": true, "level": 4, "experienceValue": 30, "numAttacks": 2, "numMoves": 3,
            "armorClass": 1, "resistance": 2, "hitModifier": 5, "potency": 6, "description": "Cold.",
            "groups": ["undead", "cave"], "spells": ["/Zap"], "spellWeights": [5], "hitSpell": "/Zap",
            "limited": 2, "bonus": 1, "monster": false, "abilities": ["extraMove"]}]}]})"),
                    "bestiary.json");
    // Must stop the test on failure: the lookups below dereference what they find.
    ASSERT_EQ(loader.Finish(), std::vector<std::string>{});
    auto& wight = *scene.Find("/Wight")->GetComponent<Creature>();
    auto* zap = scene.Find("/Zap")->GetComponent<Spell>();
    {
        // The block ends this script before Copy installs its own. Activation is what rolls: hpMin
        // 3 and hpMax 7 are both possible results, so the request is 3 up to but excluding 8.
        auto random = Draws({5});
        scene.Activate(wight.Object());
        EXPECT_EQ((*random)->calls, (Calls{{3, 8}}));
    }
    // The authored bonus of 1 is not added to the roll: a draw of 5 gives exactly 5. Hit points
    // move with the bonus only through SetBonus.
    EXPECT_EQ(wight.hpFull, 5);
    EXPECT_EQ(wight.hpActual, 5);

    Creature& copy = Copy(wight, 3);
    EXPECT_EQ(calls, (Calls{{3, 8}}));
    EXPECT_EQ(copy.hpFull, 3);
    EXPECT_EQ(copy.hpActual, 3);
    // The copy's roll of 3 must not write through to the template, which keeps its own 5.
    EXPECT_EQ(wight.hpActual, 5);
    const Creature* both[] = {&wight, &copy};
    for (const Creature* c : both) {
        EXPECT_EQ(c->creatureName, "Wight");
        EXPECT_EQ(
            std::vector<int>({c->meleeMinDamage, c->meleeMaxDamage, c->rangeMinDamage, c->rangeMaxDamage,
                              c->level, c->experienceValue, c->numAttacks, c->numMoves, c->armorClass,
                              c->resistance, c->hitModifier, c->potency, c->limited, c->bonus}),
            std::vector<int>({1, 2, 3, 4, 4, 30, 2, 3, 1, 2, 5, 6, 2, 1}));
        EXPECT_TRUE(c->areaAttack);
        EXPECT_FALSE(c->monster);
        EXPECT_EQ(c->description, "Cold.");
        EXPECT_EQ(c->groups, (std::vector<Group>{Group::undead, Group::cave}));
        // Both lists hold the same pointer: copying a creature does not duplicate the spells it
        // refers to, since they lie outside the copied object.
        EXPECT_EQ(c->spells, std::vector<Spell*>{zap});
        EXPECT_EQ(c->spellWeights, std::vector<int>{5});
        EXPECT_EQ(c->hitSpell, zap);
        EXPECT_EQ(c->abilities, std::vector<Ability>{Ability::extraMove});
    }
}

TEST_F(CreatureTest, DefaultsAreOneAttackOneMoveALevelledPotencyAndTheMonstersSide) {
    EXPECT_EQ(ghoul.numAttacks, 1);
    EXPECT_EQ(ghoul.numMoves, 1);
    // -1 marks a potency that was not authored and is to be worked out from the level.
    EXPECT_EQ(ghoul.potency, -1);
    EXPECT_TRUE(ghoul.monster);
    EXPECT_FALSE(ghoul.isPlayer());
    // Player and monster are two views of one side: setting the first must clear the second.
    ghoul.setPlayer(true);
    EXPECT_TRUE(ghoul.isPlayer());
    EXPECT_FALSE(ghoul.monster);
    EXPECT_TRUE(ghoul.abilities.empty());
    EXPECT_FALSE(ghoul.HasAbility(Ability::extraAttack));
    ghoul.abilities = {Ability::midas, Ability::extraAttack};
    EXPECT_TRUE(ghoul.HasAbility(Ability::extraAttack));
    EXPECT_EQ(ghoul.Label(), "Ghoul");
    EXPECT_EQ(ghoul.GetLabel(), "Ghoul");
    EXPECT_EQ(ghoul.FullSP(), 999);
}

// SetBonus shifts full and actual hit points together. From a roll of 4, a bonus of 2 gives 6,
// while -10 would give -6 and is held at 1.
TEST_F(CreatureTest, ABonusMovesTheHitPointsButNeverBelowOne) {
    // Equal ends leave a single possible roll, requested as 4 up to but excluding 5, so any other
    // number below comes from the bonus.
    ghoul.hpMin = ghoul.hpMax = 4;
    struct Case {
        int bonus, hp;
    };
    for (const Case& c : {Case{2, 6}, Case{-10, 1}, Case{0, 4}}) {
        Creature& copy = Copy(ghoul, 4);
        EXPECT_EQ(calls, (Calls{{4, 5}}));
        copy.SetBonus(c.bonus);
        EXPECT_EQ(copy.bonus, c.bonus);
        EXPECT_EQ(copy.hpFull, c.hp) << c.bonus;
        EXPECT_EQ(copy.hpActual, c.hp) << c.bonus;
    }
    // A wounded copy keeps its wound: only the difference to the old bonus moves.
    Creature& copy = Copy(ghoul, 4);
    // Starts at 2 of 4. A bonus of 3 makes it 5 of 7, then changing to 1 takes off the difference
    // of 2, giving 3 of 5. Adding each bonus on top of the last would end at 8 full points
    // instead.
    copy.hpActual = 2;
    copy.SetBonus(3);
    copy.SetBonus(1);
    EXPECT_EQ(copy.hpFull, 5);
    EXPECT_EQ(copy.hpActual, 3);
}

// Each row gives the creature's numbers and the lowest and highest damage they should allow. Order
// matters: with 2 to 3, strong 2 and weakened 3, doubling first gives 4 to 6 and dividing then
// gives 1 to 2. Dividing first would end at 2 to 2.
TEST_F(CreatureTest, DamageComesFromTheRightNumbersWithBonusThenStrengthThenWeakness) {
    struct Case {
        int meleeMin, meleeMax, rangeMin, rangeMax;
        bool area;
        int bonus, strong, weakened;
        AttackType type;
        int low, high;
    };
    constexpr auto melee = AttackType::melee;
    constexpr auto ranged = AttackType::ranged;
    const Case cases[] = {
        {0, 0, 2, 3, false, 0, 0, 0, melee, 2, 3},   // no melee attack: the ranged numbers
        {0, 0, 2, 3, false, 0, 2, 0, melee, 4, 6},   // strong doubles
        {0, 0, 2, 3, false, 0, 0, 3, melee, 1, 1},   // weakened divides, down to 1 at least
        {0, 0, 2, 3, false, 0, 2, 3, melee, 1, 2},   // strong first, then weakened
        {1, 4, 2, 3, false, 0, 0, 0, melee, 1, 4},   // melee numbers
        {1, 4, 2, 3, false, 0, 0, 0, ranged, 2, 3},  // ranged attack
        {1, 4, 2, 3, true, 0, 0, 0, melee, 2, 3},    // an area attacker always uses the ranged numbers
        {1, 4, 2, 3, false, 2, 0, 0, melee, 3, 6},   // the bonus adds to both ends
        {1, 4, 2, 3, false, -3, 1, 0, melee, 1, 1},  // a floor only under strength or weakness
        {0, 0, 0, 0, false, 0, 0, 0, melee, 0, 0},   // nothing at all stays nothing
        {0, 0, 0, 0, false, -2, 0, 0, ranged, -2, -2},
    };
    for (const Case& c : cases) {
        ghoul.meleeMinDamage = c.meleeMin;
        ghoul.meleeMaxDamage = c.meleeMax;
        ghoul.rangeMinDamage = c.rangeMin;
        ghoul.rangeMaxDamage = c.rangeMax;
        ghoul.areaAttack = c.area;
        ghoul.bonus = c.bonus;
        // All rows share one ghoul, so the previous row's effects must go first. An effect added
        // with value 0 below has to behave as if it were absent.
        ghoul.RemoveEffects(false);
        ghoul.AddEffect(SpellEffect::Strong, c.strong, 2);
        ghoul.AddEffect(SpellEffect::Weakened, c.weakened, 2);
        // The highest value is scripted and must come back unchanged, which shows that all
        // adjustments are made to the range before the draw and none to the result.
        EXPECT_EQ(Damage(c.type, c.high), c.high);
        EXPECT_EQ(calls, (Calls{{c.low, c.high + 1}})) << c.meleeMax << " " << c.bonus << " " << c.strong;
    }
}

// The bonus of 1 raises resistance from 2 to 3 and armor class from 3 to 4, but leaves attacks,
// moves and the hit modifier alone.
TEST_F(CreatureTest, DerivedNumbersAddTheirEffects) {
    ghoul.numAttacks = 2;
    ghoul.numMoves = 1;
    ghoul.resistance = 2;
    ghoul.hitModifier = 1;
    ghoul.armorClass = 3;
    ghoul.bonus = 1;
    EXPECT_EQ(ghoul.Attacks(), 2);
    EXPECT_EQ(ghoul.Moves(), 1);
    EXPECT_EQ(ghoul.GetResistance(), 3);
    EXPECT_EQ(ghoul.HitModifier(), 1);
    EXPECT_EQ(ghoul.ArmorClass(), 4);
    const std::pair<SpellEffect, int> effects[] = {{SpellEffect::Berserk, 5},   {SpellEffect::Quick, 2},
                                                   {SpellEffect::Resistant, 3}, {SpellEffect::Eagleeyed, 2},
                                                   {SpellEffect::Blinded, 4},   {SpellEffect::Protected, 2},
                                                   {SpellEffect::Sluggish, 1}};
    for (auto [effect, value] : effects) ghoul.AddEffect(effect, value, 3);
    // Berserk grants one more attack whatever its value: 2 becomes 3, not 7, although it was added
    // with 5.
    EXPECT_EQ(ghoul.Attacks(), 3);
    EXPECT_EQ(ghoul.Moves(), 3);
    EXPECT_EQ(ghoul.GetResistance(), 6);
    // Eagleeyed and Blinded pull against each other: 1 + 2 - 4 = -1, and the result may go below
    // zero.
    EXPECT_EQ(ghoul.HitModifier(), -1);  // the bonus makes no difference to hitting
    // Protected adds 2 and Sluggish takes 1 from the earlier 4, giving 5. Sluggish costs armor
    // here, not moves, which stay at 1 + 2 = 3.
    EXPECT_EQ(ghoul.ArmorClass(), 5);
}

// An authored potency is returned as it is, even 0, and ignores the bonus: 7 with a bonus of 3
// stays 7. Only -1 derives it from half the level, with the bonus counted in.
TEST_F(CreatureTest, PotencyFollowsTheLevelUnlessGiven) {
    struct Case {
        int level, potency, bonus, expected;
    };
    // The last row pins the rounding: half of -3 must go down to -2, whereas plain integer
    // division in C++ would give -1.
    const Case cases[] = {{5, -1, 1, 3}, {5, 0, 1, 0}, {4, -1, 0, 2},
                          {1, -1, 0, 0}, {5, 7, 3, 7}, {-3, -1, 0, -2}};
    for (const Case& c : cases) {
        ghoul.level = c.level;
        ghoul.potency = c.potency;
        ghoul.bonus = c.bonus;
        EXPECT_EQ(ghoul.GetPotency(), c.expected) << c.level << " " << c.potency << " " << c.bonus;
    }
}

// Null is a normal answer for both the hit spell and the projectile sprite, so code that asks for
// them has to be ready for it.
TEST_F(CreatureTest, AttackKindsProjectilesAndHitSpellsAreItsOwn) {
    EXPECT_FALSE(ghoul.Ranged());
    EXPECT_FALSE(ghoul.Area());
    EXPECT_EQ(ghoul.HitSpell(), nullptr);
    EXPECT_EQ(ghoul.ProjectileSprite(), nullptr);
    ghoul.rangeMaxDamage = 1;
    ghoul.areaAttack = true;
    Spell& bite = MakeSpell("Bite", SpellType::Afflict, 1, 1);
    ghoul.hitSpell = &bite;
    ghoul.projectileSprite = std::make_shared<rt::Sprite>();
    EXPECT_TRUE(ghoul.Ranged());
    EXPECT_TRUE(ghoul.Area());
    EXPECT_EQ(ghoul.HitSpell(), &bite);
    EXPECT_EQ(ghoul.ProjectileSprite(), ghoul.projectileSprite);
}

// A weight belongs to the spell at the same index, and the lists may differ in length. A spell
// beyond the end of the weights, one not in the list and null all weigh 0.
TEST_F(CreatureTest, SpellWeightsPairWithTheSpellsInOrder) {
    Spell& a = MakeSpell("A", SpellType::Heal, 1, 1);
    Spell& b = MakeSpell("B", SpellType::Heal, 1, 1);
    Spell& c = MakeSpell("C", SpellType::Heal, 1, 1);
    Spell& unknown = MakeSpell("D", SpellType::Heal, 1, 1);
    EXPECT_EQ(ghoul.GetSpellWeight(&a), 0);
    // The first spell is listed twice on purpose: its first entry decides, so it weighs 10 even
    // though its second entry has no weight at all.
    ghoul.spells = {&a, &b, &c, &a};
    EXPECT_EQ(ghoul.GetSpellWeight(&a), 0);
    ghoul.spellWeights = {10, 20};
    EXPECT_EQ(ghoul.GetSpellWeight(&a), 10);
    EXPECT_EQ(ghoul.GetSpellWeight(&b), 20);
    EXPECT_EQ(ghoul.GetSpellWeight(&c), 0);
    EXPECT_EQ(ghoul.GetSpellWeight(&unknown), 0);
    EXPECT_EQ(ghoul.GetSpellWeight(nullptr), 0);
    ghoul.spells = {&b, &a};
    // The surplus third weight is ignored, and the lookup follows the new order: the spell now at
    // index 1 gets 20.
    ghoul.spellWeights = {10, 20, 30};
    EXPECT_EQ(ghoul.GetSpellWeight(&a), 20);
}

// The flags describe the situation. Results below show that the second must hold for a touch
// spell, the third for a summoning and the last, being in combat, for all of them.
TEST_F(CreatureTest, CastsOnlyInCombatAndOnlyItsOwnSpells) {
    Spell& mend = MakeSpell("Mend", SpellType::Heal, 1, 1);
    Spell& claw = MakeSpell("Claw", SpellType::Damage, 1, 1);
    Spell& call = MakeSpell("Call", SpellType::Summon, 0, 0);
    claw.target = SpellTarget::Touch;
    EXPECT_FALSE(ghoul.CanCast(true, true, true, true, true));
    EXPECT_FALSE(ghoul.CanSummon());
    // An empty slot in the list must be stepped over, not end the search or be dereferenced; the
    // spell behind it still has to be found.
    ghoul.spells = {nullptr, &claw};
    EXPECT_FALSE(ghoul.CanCast(true, false, true, true, true));  // nobody next to it
    EXPECT_TRUE(ghoul.CanCast(false, true, false, false, true));
    EXPECT_FALSE(ghoul.CanCast(true, true, true, true, false));
    ghoul.spells.push_back(&mend);
    // A heal needs no enemy in reach, so being in combat is enough.
    EXPECT_TRUE(ghoul.CanCast(false, false, false, false, true));
    EXPECT_FALSE(ghoul.CanCast(false, false, false, false, false));
    EXPECT_FALSE(ghoul.CanSummon());
    ghoul.spells.push_back(&call);
    // CanSummon takes no flags: it tells only whether a summoning spell is known, and CanCast
    // decides whether it can be used now.
    EXPECT_TRUE(ghoul.CanSummon());

    // The overload for one spell applies the same conditions, and first requires the spell to be
    // in the creature's own list; with every flag set, a foreign spell or null is still refused.
    EXPECT_TRUE(ghoul.CanCast(&claw, false, true, false, false, true));
    EXPECT_FALSE(ghoul.CanCast(&claw, true, false, false, false, true));
    EXPECT_TRUE(ghoul.CanCast(&mend, false, false, false, false, true));
    EXPECT_FALSE(ghoul.CanCast(&mend, false, false, false, false, false));  // nobody to mend outside
    EXPECT_FALSE(ghoul.CanCast(&call, true, true, false, true, true));
    EXPECT_TRUE(ghoul.CanCast(&call, false, false, true, false, true));
    Spell& foreign = MakeSpell("Foreign", SpellType::Heal, 1, 1);
    EXPECT_FALSE(ghoul.CanCast(&foreign, true, true, true, true, true));
    EXPECT_FALSE(ghoul.CanCast(nullptr, true, true, true, true, true));
}

// Without effects the text has no effects line and no leading line break. With effects they come
// on one line, joined by commas, ahead of the coloured description.
TEST_F(CreatureTest, LabelsShowHitPointsAndDescriptionsListEffectsFirst) {
    ghoul.hpActual = 3;
    ghoul.hpFull = 7;
    ghoul.description = "Eats the dead.";
    EXPECT_EQ(ghoul.GetLongLabel(), "Ghoul\nHit points: 3/7");
    EXPECT_EQ(ghoul.GetDescription(nullptr, nullptr), "<color=#d1e17cff>Eats the dead.</color>");
    ghoul.AddEffect(SpellEffect::Poisoned, 1, 2);
    EXPECT_EQ(ghoul.GetDescription(nullptr, nullptr),
              "Effects: Poisoned\n<color=#d1e17cff>Eats the dead.</color>");
    ghoul.AddEffect(SpellEffect::Strong, 2, 2);
    ghoul.AddEffect(SpellEffect::Berserk, 1, 2);
    EXPECT_EQ(ghoul.GetDescription(nullptr, nullptr),
              "Effects: Poisoned, Strong, Berserk\n<color=#d1e17cff>Eats the dead.</color>");
}

TEST_F(CreatureTest, ACopyIsGoneOnceTheFightsFrameEnds) {
    Creature& copy = Copy(ghoul, 0);
    const rt::SceneObject* object = &copy.Object();
    // Compares addresses only and does not look into the object, so it may still be asked after
    // the tick has removed it.
    const auto inScene = [&](const rt::SceneObject* o) {
        const auto& children = scene.Root().Children();
        return std::any_of(children.begin(), children.end(),
                           [&](const auto& child) { return child.get() == o; });
    };
    // EndCombat only marks the object; the next tick takes it out of the scene. Until then other
    // code in the same frame can still use the copy.
    copy.EndCombat();
    EXPECT_TRUE(object->IsDestroyPending());
    EXPECT_TRUE(inScene(object));
    scene.Tick(0.0f);
    EXPECT_FALSE(inScene(object));
    EXPECT_TRUE(inScene(&ghoul.Object()));
}

// A small catalogue built to tempt wrong matches: two creatures share a name, one has no groups,
// one is inactive, one sits a level deeper and one stands outside the tree.
class CreatureCatalogueTest : public CreatureTest {
protected:
    CreatureCatalogueTest()
        : bestiary(scene.Root().AddChild("Bestiary")),
          first(MakeCreature("Ghast", &bestiary, 3, {Group::undead, Group::evil})),
          batty(MakeCreature("Bat", &bestiary, 3)),
          troll(MakeCreature("Troll", &bestiary, 3, {Group::cave, Group::giant})),
          wight(MakeCreature("Wight", &bestiary.AddChild("Crypt"), 3, {Group::undead})),
          second(MakeCreature("Ghast", &bestiary, 2, {Group::undead})) {
        // An inactive template must still be collected and found by name.
        troll.Object().SetActive(false);
        // Same level and group as the undead templates but outside the bestiary, so it would
        // appear in the lists below if the search covered the whole scene.
        MakeCreature("Stray", nullptr, 3, {Group::undead});
        // Comes last because the manager gathers the templates when it is created, so they must
        // already be in the tree.
        bestiary.AddComponent<CreatureManager>().Created();
    }
    // Declared before the creatures because members are initialised in declaration order and the
    // creatures are added below this object.
    rt::SceneObject& bestiary;
    Creature &first, &batty, &troll, &wight, &second;
};

TEST_F(CreatureCatalogueTest, CollectsEveryTemplateBelowItInSceneOrder) {
    // The order is depth first: the one inside the crypt comes before the second Ghast, which was
    // added to the bestiary later.
    EXPECT_EQ(CreatureManager::creatures, (std::vector<Creature*>{&first, &batty, &troll, &wight, &second}));
}

TEST_F(CreatureCatalogueTest, FightsPickTemplatesByLevelAndAnySharedGroup) {
    using List = std::vector<Creature*>;
    using Groups = std::vector<Group>;
    // The level must match exactly, so the second Ghast, undead but of level 2, is left out here
    // and is the only result for level 2.
    EXPECT_EQ(CreatureManager::GetCreatures(3, Groups{Group::undead}), (List{&first, &wight}));
    // One shared group is enough, and results keep the catalogue's order, not that of the
    // requested groups: evil is asked for last, yet its creature is first.
    EXPECT_EQ(CreatureManager::GetCreatures(3, Groups{Group::giant, Group::evil}), (List{&first, &troll}));
    EXPECT_EQ(CreatureManager::GetCreatures(2, Groups{Group::undead}), (List{&second}));
    EXPECT_EQ(CreatureManager::GetCreatures(3, Groups{Group::water}), List{});
    // No wanted groups means no matches, not a free choice of all creatures.
    EXPECT_EQ(CreatureManager::GetCreatures(3, Groups{}), List{});
    EXPECT_EQ(CreatureManager::GetCreatures(3, nullptr), List{});
}

TEST_F(CreatureCatalogueTest, NamesAndCopiesLeadBackToTheFirstTemplate) {
    EXPECT_EQ(CreatureManager::GetCreature("Ghast"), &first);
    EXPECT_EQ(CreatureManager::GetCreature("Troll"), &troll);
    EXPECT_EQ(CreatureManager::GetCreature("Nobody"), nullptr);
    EXPECT_EQ(CreatureManager::GetCreature(&Copy(wight, 0)), &wight);
    // A copy is traced by name, so a copy of the second Ghast leads to the first one, with its
    // level of 3 instead of 2.
    EXPECT_EQ(CreatureManager::GetCreature(&Copy(second, 0)), &first);
    // The cast picks the overload that takes a creature, not a name.
    EXPECT_EQ(CreatureManager::GetCreature(static_cast<const Creature*>(nullptr)), nullptr);
}

}  // namespace
