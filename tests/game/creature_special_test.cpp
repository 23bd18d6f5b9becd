// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/combat/combat_action_area_effect.h"
#include "game/combat/combat_action_attack.h"
#include "game/combat/combat_action_cast.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat/creature_explosive.h"
#include "game/combat/creature_stages.h"
#include "game/combat_fixture.h"
#include "runtime/core/errors.h"
#include "runtime/scene/scene_loader.h"

namespace {

// One queued step, told apart by what it is and whom it concerns.
struct Planned {
    std::string kind;
    // Stays null for steps that concern no single combatant, such as an explosion or a wait. It is
    // a plain pointer that owns nothing.
    const Combatant* target = nullptr;
    // Targets are compared by address, so a step matches only if it concerns the very same
    // combatant.
    bool operator==(const Planned&) const = default;
};

// Reads the queue from front to back without changing or running it, so a test can compare the
// whole order in one go. Index 0 is the step at the head.
std::vector<Planned> Plan() {
    std::vector<Planned> plan;
    for (CombatActionObject* carrier : CombatView::actionQueue) {
        CombatAction* action = carrier->action.get();
        // A blast is an ordinary attack with supressHitSpell set, and that flag is the only thing
        // that tells the two apart here.
        if (auto* attack = dynamic_cast<CombatActionAttack*>(action))
            plan.push_back({attack->supressHitSpell ? "blast" : "attack", attack->target});
        else if (auto* cast = dynamic_cast<CombatActionCast*>(action))
            plan.push_back({"spell", cast->target});
        else if (auto* area = dynamic_cast<CombatActionAreaEffect*>(action))
            plan.push_back(
                {area->areasprite == DataManager::explosionIconSprite ? "explosion" : "spell area"});
        else if (dynamic_cast<CombatActionWait*>(action))
            plan.push_back({"wait"});
        else
            plan.push_back({"other"});
    }
    return plan;
}

class CreatureExplosiveTest : public CombatTest {
protected:
    // The bomb stands at (2, 1). The hero at (1, 1) and the imp at (3, 2) are its living
    // neighbours, the latter diagonally. The corpse at (2, 2) is near enough but has no hit
    // points, and the last one at (5, 5) is too far off.
    CreatureExplosiveTest() {
        // Plan knows the explosion by this sprite, so it must be neither null nor the picture of
        // the spell. With both null, the spell's picture would be taken for an explosion.
        DataManager::explosionIconSprite = std::make_shared<rt::Sprite>();
        spores = &MakeSpell("Spores", SpellType::Afflict, 2, 3);
        spores->effect = SpellEffect::Blinded;
        spores->value = 1;
        spores->sprite = std::make_shared<rt::Sprite>();
        hero = &Monster("Hero", 1, 1, true);
        // Equal bounds fix the damage at 20, far above the bomb's 5 hit points. A draw is still
        // made for it, so it needs its place in the scripts.
        hero->meleeMinDamage = hero->meleeMaxDamage = 20;
        bomb = &Monster<CreatureExplosive>("Bomb", 2, 1, false, 5, "CreatureExplosive");
        bomb->explodeSpell = spores;
        // Differs from the melee damage of 9 below, so a test can see which of the two a blast
        // uses.
        bomb->minExplodeDamage = bomb->maxExplodeDamage = 3;
        bomb->meleeMinDamage = bomb->meleeMaxDamage = 9;
        imp = &Monster("Imp", 3, 2);
        // This one and the next must not turn up in any plan.
        Monster("Corpse", 2, 2, false, 0);
        Monster("Far", 5, 5);
    }
    Creature* hero = nullptr;
    CreatureExplosive* bomb = nullptr;
    Creature* imp = nullptr;
    Spell* spores = nullptr;
};

// The blast is queued right behind the killing blow, ahead of what was already waiting, and plays in the
// reverse of the order it was queued: the explosion, the spell's picture, then for each neighbour from
// the last in the list to the first its blast and its spell.
TEST_F(CreatureExplosiveTest, KilledWithChanceAtDeath100ItBlowsUpBeforeAnythingElseQueued) {
    // Hold puts a wait at the head of the queue, and steps added behind it do not start until it
    // ends.
    Hold();
    CombatView::AddAction(std::make_unique<CombatActionAttack>(hero, bomb, false), false);
    CombatView::AddAction(std::make_unique<CombatActionWait>(1.0f, true), false);
    auto random = Draws({15, 20, 100});  // the roll, the damage, the chance
    // Ending the wait by hand starts the attack at once, so its draws are scripted first. The
    // attack stays at the head while its blast is lined up behind it.
    CombatView::actionQueue.front()->action->EndAction();
    EXPECT_TRUE(bomb->isDead());
    EXPECT_EQ(Plan(), (std::vector<Planned>{{"attack", bomb},
                                            {"explosion"},
                                            {"spell area"},
                                            {"blast", imp},
                                            {"spell", imp},
                                            {"blast", hero},
                                            {"spell", hero},
                                            {"wait"}}));
    // Step counts from the head of the queue, so 1 is the explosion right behind the attack.
    EXPECT_EQ(Step<CombatActionAreaEffect>(1).targetPosition, bomb->position());
    EXPECT_EQ(Step<CombatActionAreaEffect>(2).areasprite, spores->sprite);
    // The blasts are attacks made by the bomb itself, so its own damage of 9 has been overwritten
    // with the 3 of the explosion, for melee and range alike.
    EXPECT_EQ(bomb->meleeMaxDamage, 3);
    EXPECT_EQ(bomb->rangeMinDamage, 3);

    // The blast deals its own damage; the spores blind the imp of its own side without a save.
    auto blast = Draws({20, 3, 2, 2, 20, 3, 2, 50, 2});
    // The first four draws belong to the imp: roll, damage and two for the spores. The other five
    // are the hero's, who takes one more draw than the imp because he gets a save.
    RunQueue();
    // 10 hit points less the blast of 3. The bomb's own melee damage of 9 would have left 1.
    EXPECT_EQ(imp->hpActual, 7);
    EXPECT_EQ(imp->GetEffect(SpellEffect::Blinded), 1);
    EXPECT_EQ(hero->hpActual, 7);
    EXPECT_EQ(hero->GetEffect(SpellEffect::Blinded), 1);
    EXPECT_TRUE((*blast)->Exhausted());
}

TEST_F(CreatureExplosiveTest, TheChanceAtDeathDecidesAndOnlyTheKillingBlowCounts) {
    // The blast comes if the draw is not above the chance: 50 against 50 explodes and 51 does not.
    // A chance of 0 can't be met, as the lowest draw is 1.
    struct Case {
        int chance, draw;
        bool explodes;
    } cases[] = {{100, 100, true}, {50, 50, true}, {50, 51, false}, {0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << " drawing " << c.draw);
        // The bomb died in the round before, so queue and hit points have to be set back for each
        // case.
        CombatView::actionQueue.clear();
        Hold();
        bomb->hpActual = 5;
        bomb->chanceAtDeath = c.chance;
        auto random = Draws({c.draw});
        bomb->Wound(2);
        EXPECT_EQ(CombatView::actionQueue.size(), 1u);  // still alive: no draw
        // Wound returns what was really taken: 5 - 2 = 3 hit points were left, so a blow of 9
        // counts as 3.
        EXPECT_EQ(bomb->Wound(9), 3);
        EXPECT_EQ(CombatView::actionQueue.size() > 1, c.explodes);
        const size_t queued = CombatView::actionQueue.size();
        EXPECT_EQ(bomb->Wound(9), 0);  // a dead bomb draws nothing and stays quiet
        EXPECT_EQ(CombatView::actionQueue.size(), queued);
        // One draw was scripted for three wounds, and the killing one must have used it.
        EXPECT_TRUE((*random)->Exhausted());
    }
}

TEST_F(CreatureExplosiveTest, ABlastWithoutDamageOrSpellQueuesOnlyWhatItHas) {
    // A greatest damage of 0 takes away the explosion picture as well as the blasts. The spell and
    // its picture remain.
    bomb->maxExplodeDamage = 0;
    Hold();
    auto random = Draws({100});
    bomb->Wound(9);
    EXPECT_EQ(Plan(), (std::vector<Planned>{{"wait"}, {"spell area"}, {"spell", imp}, {"spell", hero}}));
    // The first blast is thrown away unplayed and the bomb revived, so the second half starts from
    // a fresh queue.
    CombatView::actionQueue.clear();
    Hold();
    bomb->hpActual = 5;
    bomb->explodeSpell = nullptr;
    bomb->maxExplodeDamage = 3;
    auto again = Draws({100});
    bomb->Wound(9);
    EXPECT_EQ(Plan(), (std::vector<Planned>{{"wait"}, {"explosion"}, {"blast", imp}, {"blast", hero}}));
}

// Its effects only age in the turn it blows up; the pause it adds waits behind everything queued.
TEST_F(CreatureExplosiveTest, AtTheEndOfItsTurnItMayBlowUpOfItsOwnAccord) {
    struct Case {
        int draw;
        bool explodes;
    } cases[] = {{30, true}, {31, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        CombatView::actionQueue.clear();
        // The hit icon is shared by all rounds and would still be showing from the one before.
        DataManager::HideIcons();
        bomb->hpActual = 5;
        bomb->Object().SetActive(true);
        // The effect has three turns left. It serves as a marker: 2 afterwards means that the
        // effects have aged.
        bomb->effects = {{SpellEffect::Protected, 1, 3}};
        bomb->chanceAtEndOfTurn = 30;
        // Without damage and spell the blast queues nothing itself, so the plan below shows only
        // the pause.
        bomb->maxExplodeDamage = 0;
        bomb->explodeSpell = nullptr;
        Hold();
        // The single draw is the one for the end of the turn. A bomb that blows up this way does
        // not draw its chance at death as well.
        auto random = Draws({c.draw});
        bomb->EndTurn();
        EXPECT_EQ(bomb->isDead(), c.explodes);
        EXPECT_EQ(Shown(DataManager::iconHit), c.explodes);
        EXPECT_EQ(bomb->effects[0].duration, c.explodes ? 2 : 3);
        EXPECT_EQ(bomb->Object().ActiveSelf(), !c.explodes);
        if (c.explodes) {
            EXPECT_EQ(DataManager::iconHit->WorldPosition(), bomb->position());
            // The first wait is the one from Hold, the second the pause the bomb adds after
            // blowing up.
            EXPECT_EQ(Plan(), (std::vector<Planned>{{"wait"}, {"wait"}}));
            EXPECT_FLOAT_EQ(Step<CombatActionWait>(1).waitTime, 1.0f);
        } else {
            EXPECT_EQ(CombatView::actionQueue.size(), 1u);
        }
    }
    bomb->hpActual = 0;
    // An empty script, as a bomb without hit points must not try its chance.
    auto none = Draws({});
    bomb->EndTurn();  // dead: nothing drawn
}

TEST_F(CreatureExplosiveTest, BlowingUpAtTheEndOfTheTurnHitsTheNeighbours) {
    bomb->chanceAtEndOfTurn = 100;
    bomb->explodeSpell = nullptr;
    Hold();
    auto random = Draws({100});
    bomb->EndTurn();
    // The explosion and the blasts go in right behind the head of the queue, while the pause goes
    // to the very end. It is therefore played after the neighbours have been hit.
    EXPECT_EQ(Plan(),
              (std::vector<Planned>{{"wait"}, {"explosion"}, {"blast", imp}, {"blast", hero}, {"wait"}}));
}

class CreatureStagesTest : public CombatTest {
protected:
    // The butterfly is only a model for copies and is not in the fight, so the list of combatants
    // holds two to begin with. The hero stands on the square next to the caterpillar.
    CreatureStagesTest() {
        hero = &Monster("Hero", 2, 3, true);
        hero->meleeMinDamage = hero->meleeMaxDamage = 20;
        butterfly = &Template("Butterfly");
        caterpillar = &Monster<CreatureStages>("Caterpillar", 3, 3, false, 5, "CreatureStages");
        caterpillar->secondStage = butterfly;
        // Not zero, so that a test can see it handed on to the second stage.
        caterpillar->bonus = 1;
    }
    // A new stage is appended, so it is the last in the list. Before any change this would return
    // the caterpillar itself.
    Creature* Second() const { return dynamic_cast<Creature*>(CombatView::combatants.back()); }

    Creature* hero = nullptr;
    Creature* butterfly = nullptr;
    CreatureStages* caterpillar = nullptr;
};

// The dead first stage stays in the list, hidden; the square counts as empty and the second stage,
// with the first one's bonus and side, takes it.
TEST_F(CreatureStagesTest, KilledInOneHitItLeavesItsFirstStageAndTheSecondTakesTheSquare) {
    for (bool monster : {true, false}) {
        SCOPED_TRACE(monster);
        // Drops the second stage of the round before; otherwise the count below would grow and the
        // square would already be taken.
        CombatView::combatants = {hero, caterpillar};
        caterpillar->hpActual = 5;
        caterpillar->monster = monster;
        caterpillar->Object().SetActive(true);
        auto random = Draws({15, 20, 100, 4});  // roll, damage, chance, the second stage's hit points
        // There is no Hold here, so the attack plays as soon as it is added, and the death and the
        // change are over when the call returns.
        CombatView::AddAction(std::make_unique<CombatActionAttack>(hero, caterpillar, false), false);
        EXPECT_TRUE((*random)->Exhausted());
        ASSERT_EQ(CombatView::combatants.size(), 3u);
        // The first stage keeps its place in the list, and the new one is added behind it.
        EXPECT_EQ(CombatView::combatants[1], caterpillar);
        EXPECT_TRUE(caterpillar->isDead());
        EXPECT_FALSE(caterpillar->Object().ActiveSelf());
        Creature* second = Second();
        ASSERT_NE(second, nullptr);
        // A copy enters the fight, which leaves the model unchanged for other caterpillars.
        EXPECT_NE(second, butterfly);
        EXPECT_EQ(second->creatureName, "Butterfly");
        EXPECT_EQ(second->monster, monster);
        EXPECT_EQ(second->bonus, 1);
        EXPECT_EQ(second->hpActual, 5);
        EXPECT_EQ(second->position(), caterpillar->position());
        // Both stages have the same position, so the lookup has to pass over the dead one,
        // although it comes first in the list.
        EXPECT_EQ(CombatView::GetCombatant({3, 3}), second);
        // Plays whatever the attack left behind, so that the next round begins with an empty
        // queue.
        RunQueue();
    }
}

TEST_F(CreatureStagesTest, TheChanceAtDeathDecidesAndOnlyTheKillingBlowCounts) {
    caterpillar->chanceOfSecondStageAtDeath = 40;
    // 41 is just above the chance of 40, so the caterpillar dies without a successor.
    auto random = Draws({41});
    caterpillar->Wound(9);
    EXPECT_EQ(CombatView::combatants.size(), 2u);
    caterpillar->Wound(9);  // dead already: nothing drawn, nothing added
    EXPECT_TRUE((*random)->Exhausted());
}

// The change at the end of a turn kills the first stage; its effects age either way.
TEST_F(CreatureStagesTest, AtTheEndOfItsTurnItMayChangeIntoItsSecondStage) {
    struct Case {
        int chance;
        std::vector<int> draws;
        bool changes;
    } cases[] = {{100, {100, 4}, true}, {30, {31}, false}, {30, {30, 4}, true}};
    // A successful change takes a second draw, 4, for the hit points of the new stage; a failed
    // one takes a single draw. The chance at death is not drawn on top when the change itself
    // kills the first stage.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.chance << " drawing " << c.draws[0]);
        CombatView::combatants = {hero, caterpillar};
        caterpillar->hpActual = 5;
        caterpillar->Object().SetActive(true);
        caterpillar->effects = {{SpellEffect::Protected, 1, 3}};
        caterpillar->chanceOfSecondStageAtEndOfTurn = c.chance;
        auto random = Draws(c.draws);
        // Called directly, without a fight running around it, so the draws used are those of the
        // turn's end alone.
        caterpillar->EndTurn();
        EXPECT_TRUE((*random)->Exhausted());
        EXPECT_EQ(caterpillar->isDead(), c.changes);
        EXPECT_EQ(CombatView::combatants.size(), c.changes ? 3u : 2u);
        // 3 - 1 = 2 in each case, while the bomb's effects age only when it blows up.
        EXPECT_EQ(caterpillar->effects[0].duration, 2);
        EXPECT_EQ(caterpillar->Object().ActiveSelf(), !c.changes);
        if (c.changes) {
            EXPECT_EQ(Second()->position(), caterpillar->position());
        }
    }
}

using CreatureSpecialSceneTest = RulesTest;

TEST_F(CreatureSpecialSceneTest, BothKindsLoadTheirFieldsAndAMissingSecondStageIsAnAuthoringError) {
    rt::SceneLoader loader(registry, nullptr);
    loader.LoadJson(scene.Root(), nlohmann::json::parse(R"({"objects": [
        {"name": "Spores", "components": [{"type": "Spell", "spellName": "Spores"}]},
        {"name": "Moth", "components": [{"type": "Creature", "creatureName": "Moth"}]},
        {"name": "Bomb", "components": [{"type": "CreatureExplosive", "creatureName": "Bomb", "hpMin": 2,
            "hpMax": 2, "explodeSpell": "/Spores", "minExplodeDamage": 1, "maxExplodeDamage": 4,
            "chanceAtDeath": 60, "chanceAtEndOfTurn": 10}]},
        {"name": "Larva", "components": [{"type": "CreatureStages", "creatureName": "Larva",
            "secondStage": "/Moth", "chanceOfSecondStageAtDeath": 70, "chanceOfSecondStageAtEndOfTurn": 5}]}]})"),
                    "creatures.json");
    // Finish hands back the list of load errors. It has to be empty before the objects are looked
    // up, since the lookups below dereference their results without a check.
    ASSERT_EQ(loader.Finish(), std::vector<std::string>{});
    auto& bomb = *scene.Find("/Bomb")->GetComponent<CreatureExplosive>();
    EXPECT_EQ(bomb.creatureName, "Bomb");
    EXPECT_EQ(bomb.hpMax, 2);
    // The path in the JSON has become a pointer to the component of the type the field asks for,
    // here the Spell on that object.
    EXPECT_EQ(bomb.explodeSpell, scene.Find("/Spores")->GetComponent<Spell>());
    EXPECT_EQ(bomb.minExplodeDamage, 1);
    EXPECT_EQ(bomb.maxExplodeDamage, 4);
    EXPECT_EQ(bomb.chanceAtDeath, 60);
    EXPECT_EQ(bomb.chanceAtEndOfTurn, 10);
    auto& larva = *scene.Find("/Larva")->GetComponent<CreatureStages>();
    EXPECT_EQ(larva.secondStage, scene.Find("/Moth")->GetComponent<Creature>());
    EXPECT_EQ(larva.chanceOfSecondStageAtDeath, 70);
    EXPECT_EQ(larva.chanceOfSecondStageAtEndOfTurn, 5);
    // A fight's copy keeps both kinds and their fields.
    auto* copy = scene.Instantiate(larva.Object(), scene.Root()).GetComponent<CreatureStages>();
    ASSERT_NE(copy, nullptr);
    // The second stage lies outside the object that was copied, so the copy points to the same one
    // as the original.
    EXPECT_EQ(copy->secondStage, larva.secondStage);
    EXPECT_EQ(scene.Instantiate(bomb.Object(), scene.Root()).GetComponent<CreatureExplosive>()->chanceAtDeath,
              60);
    // Each creature in stages in this scene, the copy included, has its second stage, so starting
    // must not complain.
    EXPECT_NO_THROW(scene.Start());

    // A new loader, so that the errors counted below come from this document alone.
    rt::SceneLoader wrong(registry, nullptr);
    wrong.LoadJson(scene.Root(), nlohmann::json::parse(R"({"objects": [
        {"name": "Egg", "components": [{"type": "CreatureStages", "secondStage": "/Spores",
            "chanceOfSecondStageAtDeath": 101}]}]})"),
                   "bad.json");
    const auto errors = wrong.Finish();
    // One error for a reference to an object that has a Spell but no Creature, one for a chance of
    // 101. Both are reported together, so loading does not stop at the first.
    ASSERT_EQ(errors.size(), 2u);
    // The two messages are joined, so the checks do not depend on their order.
    const std::string all = errors[0] + "\n" + errors[1];
    EXPECT_NE(all.find("no component of the required type"), std::string::npos) << all;
    EXPECT_NE(all.find("chanceOfSecondStageAtDeath"), std::string::npos) << all;

    // A scene of its own, so that the creature without a second stage is the only thing that can
    // make Start fail.
    rt::Scene bare{rt::SceneServices{nullptr, nullptr, nullptr, &registry, nullptr}};
    rt::SceneLoader lone(registry, nullptr);
    lone.LoadJson(bare.Root(), nlohmann::json::parse(R"({"objects": [
        {"name": "Pupa", "components": [{"type": "CreatureStages", "creatureName": "Pupa"}]}]})"),
                  "lone.json");
    // Leaving the field out is not an error for the loader. It comes to light only when the scene
    // starts.
    ASSERT_EQ(lone.Finish(), std::vector<std::string>{});
    bare.Activate(bare.Root());
    try {
        bare.Start();
        // Reached only if Start did not throw. An exception of another type would not be caught
        // here and would fail the test as well.
        FAIL() << "a creature in stages without its second stage started";
    } catch (const rt::AuthoringError& error) {
        // The message names the creature, which lets an author find the faulty object.
        EXPECT_EQ(std::string(error.what()), "No second stage for creature Pupa");
    }
}

}  // namespace
