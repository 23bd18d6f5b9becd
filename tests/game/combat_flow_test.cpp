// SPDX-License-Identifier: MIT
// Whole stretches of a fight played on the keypad with the real actions, AI and menus: attacks that
// roll and wound, the end of a battle, a monster's turns, spells and a weapon change from the menus, a
// self teleport and poison.
#include <gtest/gtest.h>

#include <cmath>

#include "combat_turn_fixture.h"
#include "game/managers/text_container.h"
#include "game/persistence/save_manager.h"
#include "game/rules/items/item.h"
#include "game/views/victory_view.h"
#include "runtime/input/input.h"

namespace {

class CombatFlow : public CombatTurnTest {
protected:
    void SetUp() override {
        CombatTurnTest::SetUp();
        victory = &scene.Root().AddChild("Victory").AddComponent<VictoryView>();
        victory->Created();
        engine->onButton.AddListener([](int n) { GameManager::OnButton(n); });
    }
    void TearDown() override {
        VictoryView::instance = nullptr;
        CombatView::itemsInstantiated.clear();
        CombatView::lastView = nullptr;
        SaveManager::bestiary.reset();
        CombatTurnTest::TearDown();
    }

    // One press of a key of the keypad; an unlabelled button would ignore it, so that is a failure.
    void Press(int button) {
        static constexpr rt::Key keys[9] = {rt::Key::Keypad7, rt::Key::Keypad8, rt::Key::Keypad9,
                                            rt::Key::Keypad4, rt::Key::Keypad5, rt::Key::Keypad6,
                                            rt::Key::Keypad1, rt::Key::Keypad2, rt::Key::Keypad3};
        ASSERT_NE(Buttons()[button], "-") << "button " << button << " has no function";
        KeyFrame({keys[button]}, {keys[button]});
    }
    // Lets the queue play for a while, with no key held.
    void Play(float seconds) {
        for (int frames = static_cast<int>(std::ceil(seconds / 0.05f)); frames > 0; --frames) {
            scene.GetInput().BeginFrame();
            scene.Tick(0.05f);
        }
    }
    // Walks the targeting cursor to a cell with the arrow buttons.
    void AimAt(GridPos cell) {
        for (GridPos at = Aimed(); at != cell; at = Aimed()) {
            const int button = at.x < cell.x ? 5 : at.x > cell.x ? 3 : at.y < cell.y ? 1 : 7;
            Press(button);
            if (::testing::Test::HasFatalFailure()) return;
        }
    }
    GridPos Aimed() const { return CombatView::GetMapPosition(TargetAt()); }
    Creature& Goblin(int x, int y, int hp = 5) {
        Creature& goblin = Fighter("Goblin", x, y, false, hp);
        goblin.meleeMinDamage = goblin.meleeMaxDamage = 3;
        return goblin;
    }
    Strategy& RealAI() {
        auto& strategy = scene.Root().AddChild("Strategy").AddComponent<Strategy>();
        CombatView::defaultStragetgy = &strategy;
        return strategy;
    }
    Spell& HealingOnSelf(const std::string& name, bool fast) {
        Spell& spell = MakeSpell(name, SpellType::Heal, SpellTarget::Self);
        spell.isFast = fast;
        spell.spellPoints = 1;
        spell.minAmount = spell.maxAmount = 1;
        return spell;
    }

    VictoryView* victory = nullptr;
};

TEST_F(CombatFlow, AMembersAttackOnTheKeypadRollsWoundsAndTheTurnGoesOnWhileAttacksAreLeft) {
    for (bool berserk : {false, true}) {
        SCOPED_TRACE(berserk);
        NewBattle();
        Character& ann = Member("Ann", 3, 1);
        Creature& goblin = Goblin(3, 2);
        if (berserk) ann.AddEffect(SpellEffect::Berserk, 1, 3);
        view->StartView(nullptr);
        Press(0);  // Attack
        ASSERT_EQ(Aimed(), (GridPos{3, 2}));
        auto draws = Draws({10, 1});  // the roll, then the damage of bare hands
        Press(0);                     // Target
        EXPECT_EQ(goblin.hpActual, 4);
        EXPECT_TRUE(Shown(DataManager::iconHit));
        EXPECT_EQ(Status(), "Goblin (HP: 4)");
        EXPECT_TRUE((*draws)->Exhausted());
        Play(1.1f);
        EXPECT_FALSE(encounter->won || encounter->lost);
        if (berserk) {
            EXPECT_EQ(CombatView::selectedCombatant(), &ann);
            EXPECT_EQ(view->combatState, CombatState::Turn);
            EXPECT_EQ(CombatView::attacks, 1);
            EXPECT_EQ(Buttons()[0], "Attack");
        } else {
            EXPECT_EQ(CombatView::selectedCombatant(), &goblin);
        }
        CombatView::actionQueue.clear();
    }
}

// The blast catches the goblin, then Ann beside it; the goblin's fall decides the battle before Ann's
// attack comes up, so it never rolls (a roll would ask for a draw the script does not have).
TEST_F(CombatFlow, KillingTheLastMonsterEndsTheBattleAtOnceAndTheRestOfTheBlastNeverRolls) {
    Creature& bomber = Fighter("Bomber", 3, 1, true);
    bomber.areaAttack = true;
    bomber.rangeMinDamage = bomber.rangeMaxDamage = 5;
    Goblin(3, 4, 3);
    Character& ann = Member("Ann", 4, 4);
    encounter->gold = 7;
    view->StartView(nullptr);
    auto draws = Draws({0, 15, 5});  // the best cell of the scan, then the goblin's roll and damage
    Press(0);                        // Fire
    AimAt({3, 4});
    ASSERT_EQ(Buttons()[0], "Target");
    Press(0);
    Play(3.0f);
    EXPECT_TRUE((*draws)->Exhausted());
    EXPECT_TRUE(encounter->won);
    EXPECT_FALSE(encounter->lost);
    EXPECT_EQ(ann.hpActual, 12);
    EXPECT_TRUE(CombatView::actionQueue.empty());
    EXPECT_TRUE(CombatView::combatants.empty());
    EXPECT_EQ(GameManager::GetView(), victory);
    EXPECT_TRUE(victory->won);
    EXPECT_EQ(party->gold, 7);
    EXPECT_EQ(victory->text.rfind(TextContainer::CombatResolutionGoldFound + "7", 0), 0u) << victory->text;
    Play(2.0f);  // no further turn starts
    EXPECT_EQ(GameManager::GetView(), victory);
    EXPECT_TRUE(CombatView::actionQueue.empty());
    EXPECT_EQ(ann.hpActual, 12);
}

TEST_F(CombatFlow, AMonsterWalksUpToTheMemberThenAttacksOnItsNextTurn) {
    RealAI();
    Creature& goblin = Goblin(3, 3);
    Character& ann = Member("Ann", 3, 1);
    // A move (only a move weighs anything at a distance), then an attack that hits for 3.
    auto draws = Draws({5, 10, 15, 3});
    view->StartView(nullptr);
    Play(2.0f);
    EXPECT_EQ(At(goblin), (GridPos{3, 2}));
    EXPECT_EQ(ann.hpActual, 12);
    ASSERT_EQ(CombatView::selectedCombatant(), &ann);
    EXPECT_EQ(view->combatState, CombatState::Turn);
    Press(6);  // Pass
    Play(1.0f);
    EXPECT_EQ(ann.hpActual, 9);
    EXPECT_EQ(At(goblin), (GridPos{3, 2}));
    EXPECT_TRUE((*draws)->Exhausted());
    Play(1.5f);
    EXPECT_EQ(CombatView::selectedCombatant(), &ann);
    EXPECT_EQ(view->combatState, CombatState::Turn);
}

TEST_F(CombatFlow, TwoSpellsFromTheMenuOfWhichTheFirstIsFastCostOneAttack) {
    for (bool secondFast : {false, true}) {
        SCOPED_TRACE(secondFast);
        NewBattle();
        Character& ann = Member("Ann", 3, 1, 12, 9);
        Goblin(3, 5);
        ann.hpActual = 8;
        ann.AddEffect(SpellEffect::Berserk, 1, 3);  // two attacks this turn
        ann.spells = {&HealingOnSelf("Quick mend", true), &HealingOnSelf("Mend", secondFast)};
        view->StartView(nullptr);
        auto draws = Draws({1, 1});
        Press(8);  // Spells
        ASSERT_EQ(GameManager::GetView(), spellMenu);
        Press(0);  // Cast the first
        Play(1.1f);
        EXPECT_EQ(CombatView::attacks, 2);
        EXPECT_TRUE(CombatView::halfAttack);
        ASSERT_EQ(view->combatState, CombatState::Turn);
        Press(8);
        Press(7);
        Press(0);  // Cast the second
        Play(1.1f);
        EXPECT_EQ(CombatView::attacks, 1);
        EXPECT_FALSE(CombatView::halfAttack);
        EXPECT_EQ(CombatView::selectedCombatant(), &ann);
        EXPECT_EQ(view->combatState, CombatState::Turn);
        EXPECT_EQ(ann.hpActual, 10);
        EXPECT_EQ(ann.spActual, 7);
        EXPECT_TRUE((*draws)->Exhausted());
    }
}

TEST_F(CombatFlow, TakingASecondWeaponInHandWithOneAttackAndTwoMovesEndsTheTurn) {
    Character& ann = Member("Ann", 3, 1);
    Creature& goblin = Goblin(3, 5);
    ann.characterClass = CharacterClass::warrior;
    ann.AddEffect(SpellEffect::Quick, 1, 3);
    Item* weapons[2] = {};
    for (Item*& weapon : weapons) {
        weapon = &ann.Object().AddChild("Weapon").AddComponent<Item>();
        weapon->itemName = weapon == weapons[0] ? "Sword" : "Axe";
        weapon->type = WearableType::Weapon;
        weapon->isUsableBy = {CharacterClass::warrior};
        ann.inventory.push_back(weapon);
    }
    ann.Equip(weapons[0], true);
    view->StartView(nullptr);
    ASSERT_EQ(std::make_pair(CombatView::attacks, CombatView::moves), std::make_pair(1, 2));
    Press(2);  // Items
    ASSERT_EQ(GameManager::GetView(), itemMenu);
    Press(7);
    ASSERT_EQ(Buttons()[0], "Equip");
    Press(0);
    EXPECT_EQ(ann.itemWeapon, weapons[1]);
    EXPECT_EQ(GameManager::GetView(), view);
    EXPECT_EQ(CombatView::selectedCombatant(), &goblin);
    EXPECT_EQ(Buttons(), std::vector<std::string>(9, "-"));
}

TEST_F(CombatFlow, ASelfTeleportFromTheMenuMovesTheCasterWhereTheCursorWasTaken) {
    Character& ann = Member("Ann", 3, 1, 12, 9);
    Creature& goblin = Goblin(3, 5);
    Spell& jump = MakeSpell("Jump", SpellType::Teleport, SpellTarget::Self);
    jump.spellPoints = 2;
    ann.spells = {&jump};
    view->StartView(nullptr);
    Press(8);
    Press(0);  // Cast: the cursor waits on Ann for where to go
    ASSERT_TRUE(view->teleportMode);
    AimAt({5, 1});
    ASSERT_EQ(Buttons()[0], "Teleport");
    auto draws = Draws({0});  // the spell's amount, which a teleport does not use
    Press(0);
    EXPECT_EQ(At(ann), (GridPos{5, 1}));
    EXPECT_EQ(DataManager::iconMagic->WorldPosition(), Cell(5, 1));
    EXPECT_EQ(ann.spActual, 7);
    Play(1.1f);
    EXPECT_EQ(CombatView::selectedCombatant(), &goblin);
}

TEST_F(CombatFlow, PoisonBitesWhenAMemberPassesAndTheBattleGoesOnToTheNextTurn) {
    Character& ann = Member("Ann", 3, 1);
    Creature& goblin = Goblin(3, 5);
    ann.AddEffect(SpellEffect::Poisoned, 2, 3);
    view->StartView(nullptr);
    Press(6);
    EXPECT_EQ(ann.hpActual, 10);
    EXPECT_EQ(Status(), "Ann (HP: 10)");
    EXPECT_TRUE(Shown(DataManager::iconPoison));
    EXPECT_FALSE(encounter->won || encounter->lost);
    EXPECT_EQ(CombatView::selectedCombatant(), &ann);  // the poison's pause first
    Play(1.1f);
    EXPECT_FALSE(Shown(DataManager::iconPoison));
    EXPECT_EQ(CombatView::selectedCombatant(), &goblin);
    EXPECT_EQ(GameManager::GetView(), view);
}

}  // namespace
