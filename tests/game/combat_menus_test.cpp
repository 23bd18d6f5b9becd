// SPDX-License-Identifier: MIT
// The spell and item menus of a fight, opened over the combat view for the combatant whose turn it is,
// and the cursor's step over the battlefield.
#include <gtest/gtest.h>

#include "game/combat/combat_action.h"
#include "game/combat/combat_action_wait.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/rules/spells/spell.h"
#include "game/views/combat_casting_view.h"
#include "game/views/combat_inventory_view.h"
#include "game/views/info_view.h"
#include "game/windows_fixture.h"
#include "game/world/party.h"

namespace {

// Lets one test body run against both menus: Open, MenuView and Selected branch on it, so a check
// written once covers the spell list and the item list.
enum class Menu { Spells, Items };

// The hero Ann is the selected combatant of a small battle against a rat, and the combat view is
// the current view. A test fills the hero's spells or pack, opens a menu with Open, presses
// buttons by number, and reads the outcome from the current view and from the spell and item
// CombatView holds as chosen. In the menus button 0 acts, 1 is Up, 4 Info, 6 Exit and 7 Down.
class CombatMenusTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        auto& combat = scene.Root().AddChild("Combat");
        combat.localPosition = {-400, 0, 0};
        combatView = &combat.AddComponent<CombatView>();
        combatView->Created();
        // The menus take their backdrop from the running encounter: the tests expect the "battle"
        // picture behind the figure and in the info view.
        auto& encounter = combat.AddChild("Fight").AddComponent<CombatEncounter>();
        encounter.combatVignete = Picture("battle");
        CombatView::combatEncounter = &encounter;
        auto& views = scene.Root().AddChild("Views");
        casting = &views.AddChild("CombatCasting").AddComponent<CombatCastingView>();
        inventory = &views.AddChild("CombatInventory").AddComponent<CombatInventoryView>();
        views.AddChild("Info").AddComponent<InfoView>().Created();
        casting->Created();
        inventory->Created();
        hero = &scene.Root().AddChild("Ann").AddComponent<Character>();
        hero->characterName = "Ann";
        hero->characterClass = CharacterClass::warrior;
        hero->sprite = Picture("Ann");
        hero->hpFull = hero->hpActual = 20;
        hero->spFull = hero->spActual = 10;
        hero->attributeStrength = hero->attributeAccuracy = 12;
        hero->attributeToughness = hero->attributeAwareness = 12;
        // A real battle under the menus: a carrier for the steps they start, the party, and a monster.
        combatView->combatAction = &combat.AddChild("Action");
        combatView->combatAction->Attach(registry.Create("CombatActionObject"));
        combatView->combatAction->SetActive(false);
        party = &scene.Root().AddChild("Party").AddComponent<Party>();
        party->characters = {hero};
        Party::instance = party;
        auto& rat = scene.Root().AddChild("Rat").AddComponent<Creature>();
        rat.creatureName = "Rat";
        rat.hpFull = rat.hpActual = 5;
        // The combat object stands at x = -400, so -397 puts the rat 3 units to the right of it
        // and 3 up.
        rat.position({-397, 3, 0});
        // The order matters: selectedCombatantID below is an index into this list, and 0 is the
        // hero. A test that wants another caster replaces the list and sets the index to match.
        CombatView::combatants = {hero, &rat};
        CombatView::selectedCombatantID = 0;
        // One attack and two moves are the starting point that the weapon tests compare with, so a
        // change here must be carried over to their expected pairs.
        CombatView::attacks = 1;
        CombatView::moves = 2;
        // The current view is set by hand, so a menu pushed by a test has the combat view beneath
        // it and closing the menu comes back here.
        GameManager::view = combatView;
    }
    // These statics outlast a test, while gtest builds a new fixture for the next one. What they
    // point at belongs to this test's scene, so each is emptied before the base fixture takes its
    // own part down.
    void TearDown() override {
        GameManager::view = nullptr;
        Party::instance = nullptr;
        CombatView::actionQueue.clear();
        CombatView::combatants.clear();
        CombatView::combatEncounter = nullptr;
        CombatView::instance = nullptr;
        // Drops the chosen spell and item together, as both may point at objects of this scene.
        CombatView::SetSpell(nullptr, nullptr);
        CombatCastingView::instance = nullptr;
        CombatInventoryView::instance = nullptr;
        CombatCastingView::isEnemyTouch = CombatCastingView::canSummon = false;
        CombatInventoryView::isEnemyTouch = CombatInventoryView::canSummon = false;
        InfoView::instance = nullptr;
        WindowsFixture::TearDown();
    }

    // The counter is raised before it is used, so the first spell is "Spell 1". The default cost
    // of 3 is within the hero's 10 spell points, so a spell is affordable unless the test passes a
    // higher cost.
    Spell& MakeSpell(SpellType type, SpellTarget target, int points = 3) {
        auto& spell = scene.Root().AddChild("Spell").AddComponent<Spell>();
        spell.spellName = "Spell " + std::to_string(++made);
        spell.type = type;
        spell.target = target;
        spell.spellPoints = points;
        return spell;
    }
    // A thing in the hero's pack, usable by warriors.
    Item& Carry(const std::string& name, WearableType type = WearableType::None, Spell* spell = nullptr) {
        // The item is a child object of the hero and the inventory holds just a pointer to it. A
        // test that clears the inventory between rounds empties the list without destroying the
        // item.
        auto& item = hero->Object().AddChild(name).AddComponent<Item>();
        item.itemName = name;
        item.type = type;
        item.spell = spell;
        // Ann is a warrior, so a carried thing is usable by default. Cases for an unusable item
        // overwrite this list after the call.
        item.isUsableBy = {CharacterClass::warrior};
        hero->inventory.push_back(&item);
        return item;
    }

    // Opens a menu the way the combat view does: the situation first, then the push.
    void Open(Menu menu, bool isEnemyTouch = false, bool canSummon = false) {
        // Forgets the choice of an earlier opening, so that a null choice afterwards proves that
        // this opening chose nothing.
        CombatView::SetSpell(nullptr, nullptr);
        if (menu == Menu::Spells) {
            CombatCastingView::isEnemyTouch = isEnemyTouch;
            CombatCastingView::canSummon = canSummon;
            GameManager::PushView(casting);
        } else {
            CombatInventoryView::isEnemyTouch = isEnemyTouch;
            CombatInventoryView::canSummon = canSummon;
            GameManager::PushView(inventory);
        }
    }
    // The two members have different pointer types, so both are cast to IView for the conditional
    // to have a single type.
    IView* MenuView(Menu menu) const {
        return menu == Menu::Spells ? static_cast<IView*>(casting) : static_cast<IView*>(inventory);
    }
    static int Selected(Menu menu) {
        return menu == Menu::Spells ? CombatCastingView::selectedSpellID
                                    : CombatInventoryView::selectedItemId;
    }
    // Sends each number straight to GameManager, without checking here that the button has a
    // label. This lets a test press a button shown as "-" and expect nothing to come of it.
    static void Press(std::initializer_list<int> keys) {
        for (int k : keys) GameManager::OnButton(k);
    }
    std::string Button(int k) const { return Buttons()[k]; }
    // Back to the turn, without looking at what was chosen.
    void BackToTheTurn() {
        // A successful Cast or Use has already closed the menu, and then there is nothing to pop.
        // The assertion that follows is fatal in this helper alone: the calling test runs on after
        // it fails.
        if (GameManager::GetView() != combatView) GameManager::PopView();
        ASSERT_EQ(GameManager::GetView(), combatView);
    }
    // Both halves are returned together because a use from the pack must hand over the item along
    // with its spell, while a cast must leave the item null.
    static std::pair<Spell*, Item*> Chosen() { return {CombatView::selectedSpell, CombatView::selectedItem}; }

    CombatView* combatView = nullptr;
    CombatCastingView* casting = nullptr;
    Party* party = nullptr;
    CombatInventoryView* inventory = nullptr;
    Character* hero = nullptr;
    int made = 0;
};

TEST_F(CombatMenusTest, TheMenusShowTheCasterOnTheBattleAndStartAtTheTop) {
    for (Menu menu : {Menu::Spells, Menu::Items}) {
        SCOPED_TRACE(menu == Menu::Spells ? "spells" : "items");
        hero->spells = {&MakeSpell(SpellType::Heal, SpellTarget::Self),
                        &MakeSpell(SpellType::Heal, SpellTarget::Self)};
        Carry("Tonic", WearableType::None, hero->spells[0]);
        Carry("Salve", WearableType::None, hero->spells[1]);
        Open(menu);
        EXPECT_EQ(windows->vignette->GetComponent<rt::SpriteRenderer>()->sprite->source, "battle");
        // Slot 3 is where the acting combatant stands; the other slots must stay empty.
        EXPECT_EQ(SlotShows(3), "Ann");
        for (int slot : {0, 1, 2, 4}) EXPECT_EQ(SlotShows(slot), "") << slot;
        // A spell line carries its cost in brackets, an item line just the name. The list has five
        // lines, so two entries leave three blank.
        const std::vector<std::string> lines =
            menu == Menu::Spells ? std::vector<std::string>{"Spell 1 (3)", "Spell 2 (3)", "", "", ""}
                                 : std::vector<std::string>{"Tonic", "Salve", "", "", ""};
        EXPECT_EQ(Lines(), lines);
        EXPECT_EQ(Buttons(), (std::vector<std::string>{menu == Menu::Spells ? "Cast" : "Use", "Up", "-", "-",
                                                       "Info", "-", "Exit", "Down", "-"}));
        Press({7});
        EXPECT_EQ(Selected(menu), 1);
        BackToTheTurn();
        // The last opening was left with entry 1 selected, so a selection carried over would show
        // up here as 1.
        Open(menu);
        EXPECT_EQ(Selected(menu), 0) << "a new opening starts at the top";
        BackToTheTurn();
        // Carry appends to the pack, so without this the second round would list four items where
        // two are expected.
        hero->spells.clear();
        hero->inventory.clear();
        made = 0;
    }
}

TEST_F(CombatMenusTest, UpAndDownGoRoundTheList) {
    for (Menu menu : {Menu::Spells, Menu::Items}) {
        SCOPED_TRACE(menu == Menu::Spells ? "spells" : "items");
        for (int i = 0; i < 3; ++i) {
            Spell& spell = MakeSpell(SpellType::Heal, SpellTarget::Self);
            hero->spells.push_back(&spell);
            Carry("Potion " + std::to_string(i), WearableType::None, &spell);
        }
        Open(menu);
        // There are three entries and the selection starts at 0. Up from 0 wraps to 2 and Down
        // from 2 wraps to 0; Down then gives 1, 2 and 0 again, and Up gives 2 and 1. Each row
        // starts where the one before it ended, so rows cannot be reordered or removed on their
        // own.
        const struct {
            int key, selected;
        } steps[] = {{1, 2}, {7, 0}, {7, 1}, {7, 2}, {7, 0}, {1, 2}, {1, 1}};
        for (const auto& step : steps) {
            Press({step.key});
            EXPECT_EQ(Selected(menu), step.selected) << "after " << step.key;
            EXPECT_EQ(LineColor(step.selected), Yellow());
            // Looks at the line after the selected one, wrapping from 2 to 0, to show that the
            // highlight is not on both.
            EXPECT_EQ(LineColor((step.selected + 1) % 3), White());
        }
        BackToTheTurn();
        hero->spells.clear();
        hero->inventory.clear();
    }
}

TEST_F(CombatMenusTest, ASpellIsOfferedOnlyWhereItCanBeCast) {
    // Each row pairs a spell with a situation. A damaging touch needs a foe within touch, and a
    // summoning needs canSummon, whatever isEnemyTouch says. A cost of exactly 10 can still be
    // paid from the hero's 10 points, while 11 cannot.
    struct Case {
        SpellType type;
        SpellTarget target;
        int points;
        bool isEnemyTouch, canSummon;
        const char* button;
    } cases[] = {
        {SpellType::Damage, SpellTarget::Touch, 3, true, false, "Cast"},
        {SpellType::Damage, SpellTarget::Touch, 3, false, false, "-"},
        {SpellType::Afflict, SpellTarget::Range, 3, false, false, "Cast"},  // monsters are always about
        {SpellType::Drain, SpellTarget::Area, 3, false, false, "Cast"},
        {SpellType::Summon, SpellTarget::Range, 3, true, false, "-"},
        {SpellType::Summon, SpellTarget::Range, 3, false, true, "Cast"},
        {SpellType::Teleport, SpellTarget::Range, 3, false, false, "Cast"},
        {SpellType::Heal, SpellTarget::Self, 10, false, false, "Cast"},
        {SpellType::Heal, SpellTarget::Self, 11, false, false, "-"},  // more than the hero's 10 points
    };
    for (const Case& c : cases) {
        Spell& spell = MakeSpell(c.type, c.target, c.points);
        hero->spells = {&spell};
        Open(Menu::Spells, c.isEnemyTouch, c.canSummon);
        // Wrapped in a string because == on two character pointers would compare addresses, not
        // text.
        const bool offered = std::string(c.button) == "Cast";
        EXPECT_EQ(Button(0), c.button) << spell.spellName;
        EXPECT_EQ(Button(4), "Info");
        // Pressed in the refused cases too: the label "-" alone would not show that the button
        // does nothing.
        Press({0});
        if (offered) {
            EXPECT_EQ(GameManager::GetView(), combatView);
            // The null is given a type so that this pair has the same type as the one Chosen
            // returns.
            EXPECT_EQ(Chosen(), std::make_pair(&spell, static_cast<Item*>(nullptr)));
        } else {
            EXPECT_EQ(GameManager::GetView(), casting) << "a spell of no use here stays in the list";
            EXPECT_EQ(Chosen().first, nullptr);
        }
        BackToTheTurn();
    }
}

// The menu must follow the selected combatant and not the party's hero: both the figure and the
// spell come from the imp, at index 1. The list holds no monster here, yet a damage spell with a
// range is still offered. The test sets no spell points for the imp, though the spell costs 3.
TEST_F(CombatMenusTest, ASummonedAllyCastsItsOwnSpells) {
    auto& imp = scene.Root().AddChild("Imp").AddComponent<Creature>();
    imp.creatureName = "Imp";
    imp.monster = false;
    imp.sprite = Picture("imp");
    Spell& spark = MakeSpell(SpellType::Damage, SpellTarget::Range);
    imp.spells = {&spark};
    CombatView::combatants = {hero, &imp};
    CombatView::selectedCombatantID = 1;
    Open(Menu::Spells);
    EXPECT_EQ(SlotShows(3), "imp");
    EXPECT_EQ(Button(0), "Cast");
    Press({0});
    EXPECT_EQ(Chosen().first, &spark);
}

TEST_F(CombatMenusTest, AnItemIsOfferedForUseOnlyWhereItWorks) {
    // An item's spell obeys the same situation flags as a cast one, and the hero's class must be
    // among its users. The amulet rows deal with the once-per-combat spell, which works while the
    // amulet is worn and the spell is unspent.
    struct Case {
        const char* name;
        SpellType type;
        bool isEnemyTouch, canSummon, worn, combatSpellUsed, forWarriors;
        const char* button;
    } cases[] = {
        {"Fire flask", SpellType::Damage, true, false, false, false, true, "Use"},
        {"Fire flask far from the foe", SpellType::Damage, false, false, false, false, true, "-"},
        {"Summoning horn", SpellType::Summon, false, true, false, false, true, "Use"},
        {"Summoning horn, no room", SpellType::Summon, false, false, false, false, true, "-"},
        {"Wizard's salve", SpellType::Heal, false, false, false, false, false, "-"},
        {"Amulet, worn", SpellType::Heal, false, false, true, false, true, "Use"},
        {"Amulet, worn and spent", SpellType::Heal, false, false, true, true, true, "-"},
        {"Amulet in the pack", SpellType::Heal, false, false, false, false, true, "-"},
    };
    for (const Case& c : cases) {
        const std::string name = c.name;
        Spell& spell = MakeSpell(c.type, SpellTarget::Touch);
        // The name decides the setup: rfind from position 0 matches just at the start, so a row
        // whose name begins with "Amulet" becomes wearable and gets its spell as combatSpell, and
        // the others get an ordinary item spell. Renaming a row can therefore change what it
        // tests.
        const bool amulet = name.rfind("Amulet", 0) == 0;
        Item& item =
            Carry(name, amulet ? WearableType::Amulet : WearableType::None, amulet ? nullptr : &spell);
        if (amulet) {
            item.combatSpell = &spell;
            item.combatSpellUsed = c.combatSpellUsed;
            if (c.worn) hero->Equip(&item, true);
        }
        if (!c.forWarriors) item.isUsableBy = {CharacterClass::wizard};
        Open(Menu::Items, c.isEnemyTouch, c.canSummon);
        EXPECT_EQ(Button(0), c.button) << name;
        // The line is highlighted whether or not the item can be used, since selecting and using
        // are separate.
        EXPECT_EQ(LineColor(0), Yellow());
        Press({0});
        if (std::string(c.button) == "Use") {
            EXPECT_EQ(GameManager::GetView(), combatView) << name;
            EXPECT_EQ(Chosen(), std::make_pair(&spell, &item)) << name;
            EXPECT_EQ(inventory->equipButtonState, EquipButtonState::Use);
        } else {
            EXPECT_EQ(GameManager::GetView(), inventory) << name;
            EXPECT_EQ(Chosen().first, nullptr) << name;
        }
        BackToTheTurn();
        // Taken off before the pack is emptied, or a worn amulet would stay on the hero in the
        // next round. It is called for items that were not worn as well.
        hero->UnEquip(&item);
        hero->inventory.clear();
    }
}

// While the worn item's own spell is ready it is the one used; once spent, the charged spell is.
TEST_F(CombatMenusTest, TheOncePerCombatSpellGoesFirstThenTheCharges) {
    Spell& ward = MakeSpell(SpellType::Enhance, SpellTarget::Self);
    Spell& mend = MakeSpell(SpellType::Heal, SpellTarget::Touch);
    Item& ring = Carry("Ring", WearableType::Amulet, &mend);
    // The ring has both kinds of spell, so the chosen spell tells which of the two came first: the
    // ward while it is unspent, the mend afterwards.
    ring.combatSpell = &ward;
    ring.charges = 2;
    hero->Equip(&ring, true);
    for (bool spent : {false, true}) {
        // The test sets the flag itself, so the second round does not depend on the first use
        // having spent the ward. Use closes the menu, so the next Open starts from the combat view
        // again.
        ring.combatSpellUsed = spent;
        Open(Menu::Items);
        ASSERT_EQ(Button(0), "Use");
        Press({0});
        EXPECT_EQ(Chosen(), std::make_pair(spent ? &mend : &ward, &ring)) << spent;
    }
}

TEST_F(CombatMenusTest, ButtonZeroEquipsUsesOrUnequipsAWeapon) {
    // For a usable weapon the label depends on whether it is in hand and has a spell: not in hand
    // gives Equip even with a spell, in hand with a spell gives Use, in hand without one gives
    // Unequip. A weapon of another class and a hat, worn or not, give no action.
    struct Case {
        const char* name;
        WearableType type;
        bool worn, withSpell, forWarriors;
        const char* button;
    } cases[] = {
        {"Axe", WearableType::Weapon, false, false, true, "Equip"},
        {"Fire sword", WearableType::Weapon, false, true, true, "Equip"},  // taking it in hand comes first
        {"Fire sword, in hand", WearableType::Weapon, true, true, true, "Use"},
        {"Club, in hand", WearableType::Weapon, true, false, true, "Unequip"},
        {"Staff", WearableType::Weapon, false, false, false, "-"},
        {"Fire staff", WearableType::Weapon, false, true, false, "-"},
        {"Helmet", WearableType::Hat, false, false, true, "-"},  // no change of clothes in a fight
        {"Helmet, worn", WearableType::Hat, true, false, true, "-"},
    };
    for (const Case& c : cases) {
        Spell& flame = MakeSpell(SpellType::Damage, SpellTarget::Range);
        Item& item = Carry(c.name, c.type, c.withSpell ? &flame : nullptr);
        if (!c.forWarriors) item.isUsableBy = {CharacterClass::wizard};
        if (c.worn) hero->Equip(&item, true);
        Open(Menu::Items);
        EXPECT_EQ(Button(0), c.button) << c.name;
        const std::string label = c.button;
        if (label != "-") {
            // The offered actions are not pressed here; this checks that the stored state agrees
            // with the label on the button.
            EXPECT_EQ(EquipButtonLabel(inventory->equipButtonState), label) << "the state follows the label";
        } else {
            Press({0});
            EXPECT_EQ(GameManager::GetView(), inventory) << c.name;
            EXPECT_EQ(hero->IsEquipped(&item), c.worn) << c.name;
        }
        BackToTheTurn();
        hero->UnEquip(&item);
        hero->inventory.clear();
    }
}

TEST_F(CombatMenusTest, PuttingAWeaponAwayCostsNothingAndOffersItAgain) {
    Item& club = Carry("Club", WearableType::Weapon);
    hero->Equip(&club, true);
    Open(Menu::Items);
    ASSERT_EQ(Button(0), "Unequip");
    // The star marks an item that is worn; it goes once the club is put away.
    EXPECT_EQ(Line(0), "* Club");
    Press({0});
    // Unlike Use, Unequip leaves the menu open, so the same line can be read again with its new
    // label.
    EXPECT_EQ(GameManager::GetView(), inventory);
    EXPECT_EQ(hero->itemWeapon, nullptr);
    EXPECT_EQ(Line(0), "Club");
    EXPECT_EQ(Button(0), "Equip");
    EXPECT_EQ(inventory->equipButtonState, EquipButtonState::Equip);
    EXPECT_EQ(std::make_pair(CombatView::attacks, CombatView::moves), std::make_pair(1, 2));
}

TEST_F(CombatMenusTest, TakingAnotherWeaponInHandIsTheTurnsAct) {
    // The change costs one attack and all the moves. From 1 and 2 it leaves 0 and 0 and the turn
    // ends; from 2 and 3 it leaves 1 and 0 and the turn goes on; from 0 and 1 the attacks are
    // expected at -1, which also ends it.
    struct Case {
        int attacks, moves;
    } cases[] = {{1, 2}, {2, 3}, {0, 1}};
    for (const Case& c : cases) {
        Item& sword = Carry("Sword", WearableType::Weapon);
        Item& axe = Carry("Axe", WearableType::Weapon);
        hero->Equip(&sword, true);
        CombatView::attacks = c.attacks;
        CombatView::moves = c.moves;
        Open(Menu::Items);
        // The sword is entry 0 and in hand, so one step down reaches the axe.
        Press({7});
        ASSERT_EQ(Button(0), "Equip");
        // A pause ahead keeps the next combatant from starting, so the counters can be read.
        CombatView::AddAction(std::make_unique<CombatActionWait>(999.0f, true), false);
        Press({0});
        EXPECT_EQ(hero->itemWeapon, &axe);
        EXPECT_EQ(std::make_pair(CombatView::attacks, CombatView::moves), std::make_pair(c.attacks - 1, 0));
        // With no attack left the turn is over.
        EXPECT_EQ(combatView->combatState == CombatState::EndCombatant, c.attacks <= 1);
        // Removes the long pause and whatever waits behind it, so that the next round starts with
        // an empty queue.
        CombatView::actionQueue.clear();
        EXPECT_EQ(GameManager::GetView(), combatView);
        EXPECT_EQ(Chosen().first, nullptr);
        // The axe has taken the sword's place in hand, so it is the one to take off.
        hero->UnEquip(&axe);
        hero->inventory.clear();
    }
}

TEST_F(CombatMenusTest, ExitFromEitherMenuGoesBackWithNothingChosen) {
    Spell& heal = MakeSpell(SpellType::Heal, SpellTarget::Self);
    hero->spells = {&heal};
    Item& tonic = Carry("Tonic", WearableType::None, &heal);
    for (Menu menu : {Menu::Spells, Menu::Items}) {
        Open(menu);
        // Set after Open, which clears the choice itself; set earlier, it would be gone before
        // Exit was tried.
        CombatView::SetSpell(&heal, &tonic);  // as if something were still pending
        Press({6});
        EXPECT_EQ(GameManager::GetView(), combatView);
        EXPECT_EQ(Chosen(), std::make_pair(static_cast<Spell*>(nullptr), static_cast<Item*>(nullptr)));
    }
}

// The setup gives the hero no spells and no items, so both lists are empty from the start.
TEST_F(CombatMenusTest, AnEmptyListOffersOnlyExit) {
    for (Menu menu : {Menu::Spells, Menu::Items}) {
        Open(menu);
        EXPECT_EQ(Buttons(), (std::vector<std::string>{"-", "-", "-", "-", "-", "-", "Exit", "-", "-"}));
        EXPECT_EQ(Line(0), menu == Menu::Spells ? TextContainer::SpellsEmpty : TextContainer::InventoryEmpty);
        // These buttons act on an entry, and here there is none. None of the presses may leave the
        // menu.
        Press({0, 1, 4, 7});
        EXPECT_EQ(GameManager::GetView(), MenuView(menu));
        Press({6});
        EXPECT_EQ(GameManager::GetView(), combatView);
    }
}

TEST_F(CombatMenusTest, InfoShowsTheEntryForTheCasterAndTheListKeepsItsPlace) {
    Spell& first = MakeSpell(SpellType::Heal, SpellTarget::Self);
    Spell& second = MakeSpell(SpellType::Heal, SpellTarget::Self);
    hero->spells = {&first, &second};
    Carry("Tonic", WearableType::None, &first);
    Item& salve = Carry("Salve", WearableType::None, &second);
    for (Menu menu : {Menu::Spells, Menu::Items}) {
        SCOPED_TRACE(menu == Menu::Spells ? "spells" : "items");
        Open(menu);
        // Down to the second entry, then Info. Using an entry other than the first shows that the
        // info view gets the selected one, and that the place in the list is kept afterwards.
        Press({7, 4});
        ASSERT_EQ(GameManager::GetView(), InfoView::instance);
        InfoView& info = *InfoView::instance;
        EXPECT_EQ(info.infoObject, menu == Menu::Spells ? static_cast<IInfoObject*>(&second) : &salve);
        EXPECT_EQ(info.combatant, hero);
        // An item entry is passed on as the item too, while a spell from the hero's own list has
        // none.
        EXPECT_EQ(info.item, menu == Menu::Spells ? nullptr : &salve);
        EXPECT_EQ(info.oneSpriteOnVignette, hero->sprite);
        EXPECT_EQ(info.vignette->source, "battle");
        // In the info view button 4 leads back to the menu. The menu is resumed and not opened
        // anew, so the selection stays at 1 instead of returning to 0.
        Press({4});
        EXPECT_EQ(GameManager::GetView(), MenuView(menu));
        EXPECT_EQ(Selected(menu), 1);
        EXPECT_EQ(SlotShows(3), "Ann");
        EXPECT_EQ(Button(4), "Info");
        BackToTheTurn();
    }
}

TEST_F(CombatMenusTest, TheCursorStepsOneCellPerUnitAndKeepsItsDepth) {
    // A depth of 5, unlike the other two coordinates, would show at once if a step reset or mixed
    // up z. The steps lead from (1, 2) to (2, 2), then (2, 1) and (1, 1).
    targeting->position({1, 2, 5});
    targeting->MoveCursor({1, 0});
    EXPECT_EQ(targeting->position(), (rt::Vec3{2, 2, 5}));
    targeting->MoveCursor({0, -1});
    targeting->MoveCursor({-1, 0});
    EXPECT_EQ(targeting->position(), (rt::Vec3{1, 1, 5}));
}

}  // namespace
