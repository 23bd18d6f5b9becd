// SPDX-License-Identifier: MIT
// The end of a battle: who won, what the bestiary learns, the experience, gold and loot, the discarded
// queue, and the victory screen with its loot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/combat_action.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/combat/creature_manager.h"
#include "game/managers/game_manager.h"
#include "game/managers/item_manager.h"
#include "game/managers/text_container.h"
#include "game/persistence/bestiary_file.h"
#include "game/persistence/save_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/stand_in_view.h"
#include "game/views/exploration_view.h"
#include "game/views/inventory_view.h"
#include "game/views/level_up_view.h"
#include "game/views/select_target_view.h"
#include "game/views/victory_view.h"
#include "game/windows_fixture.h"
#include "game/world/party.h"
#include "runtime/storage/persistent_files.h"

namespace {

namespace fs = std::filesystem;
using T = TextContainer;

// A queued step that logs its start and runs until the test ends it.
class LoggedAction : public CombatAction {
public:
    // The step does not end itself, so a test decides when the queue moves on. The log must
    // outlive it, as it is held by reference.
    LoggedAction(std::string name, std::vector<std::string>& log) : name(std::move(name)), log(log) {}
    void StartAction(CombatActionObject* actionObject) override {
        CombatAction::StartAction(actionObject);
        log.push_back(name);
    }
    std::string name;
    std::vector<std::string>& log;
};

// The console and the text windows, a combat view over a stand-in for the view the fight came from,
// a party of Ann, Bo and Cy, a monster catalogue, an inventory for the loot and the victory screen.
class CombatResolutionTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // The process id and the test name keep the path unique, so tests running side by side in
        // separate processes do not overwrite each other's bestiary.
        bestiaryFile =
            fs::temp_directory_path() / ("resolution_bestiary_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove(bestiaryFile);
        SaveManager::bestiaryPath = bestiaryFile.string();
        // Puts an empty bestiary in place. Bestiary() dereferences this optional, so it has to
        // hold a value before a test reads it.
        SaveManager::bestiary.emplace();
        catalogue = &scene.Root().AddChild("Creatures");
        loose = &scene.Root().AddChild("Items");
        BuildCombat();
        BuildViews();
        BuildParty();
        // The fight's screen is current; it came from the stand-in.
        GameManager::view = view;
        // The view a finished battle leads back to, once the victory screen and any loot screen
        // are closed.
        CombatView::lastView = &home;
        // Cleared so that a test can tell that the end of the battle set it.
        ExplorationView::autosave = false;
    }
    // These statics hold plain pointers into the scene, so they are emptied before the base
    // fixture takes its own parts down. The creature and item catalogues need it too, as Template
    // and LootTemplate add to them.
    void TearDown() override {
        GameManager::view = nullptr;
        CombatView::combatants.clear();
        CombatView::actionQueue.clear();
        CombatView::itemsInstantiated.clear();
        CombatView::combatEncounter = nullptr;
        CombatView::lastView = nullptr;
        CombatView::instance = nullptr;
        VictoryView::instance = nullptr;
        InventoryView::instance = nullptr;
        SelectTargetView::instance = nullptr;
        Party::instance = nullptr;
        CreatureManager::creatures.clear();
        ItemManager::items.clear();
        SaveManager::bestiary.reset();
        SaveManager::bestiaryPath.clear();
        ExplorationView::autosave = false;
        fs::remove(bestiaryFile);
        WindowsFixture::TearDown();
    }

    void BuildCombat() {
        auto& object = scene.Root().AddChild("Combat");
        view = &object.AddComponent<CombatView>();
        // The template for queued steps lives under the combat view, next to the carriers, the
        // copied monsters and the copied loot. CombatViewChildren leaves it out of its counts for
        // that reason.
        view->combatAction = &object.AddChild("ActionTemplate");
        view->combatAction->Attach(registry.Create("CombatActionObject"));
        encounter = &scene.Root().AddChild("Fight").AddComponent<CombatEncounter>();
        scene.Activate(object);
        CombatView::combatEncounter = encounter;
    }
    void BuildViews() {
        auto& object = scene.Root().AddChild("Views");
        victory = &object.AddChild("Victory").AddComponent<VictoryView>();
        victory->chestSprite = Picture("chest");
        victory->goldSprite = Picture("gold");
        inventory = &object.AddChild("Inventory").AddComponent<InventoryView>();
        auto& pile = object.AddChild("Pile");
        // This character stands in for the pile of loot: while the loot screen is open its
        // inventory lists the items not yet taken.
        inventory->emptyCharacterForDrop =
            &static_cast<Character&>(pile.Attach(registry.Create("Character")));
        selector = &object.AddChild("Selector").AddComponent<SelectTargetView>();
        scene.Activate(object);
    }
    // Ann, Bo and Cy join in this order, with 20 hit points and no experience. Tests address them
    // as members[0] to members[2] and set hpActual to 0 for a fallen one.
    void BuildParty() {
        auto& object = scene.Root().AddChild("Party");
        realParty = &object.AddComponent<Party>();
        scene.Activate(object);
        for (const char* name : {"Ann", "Bo", "Cy"}) {
            auto& member = scene.Root().AddChild(name);
            auto& character = static_cast<Character&>(member.Attach(registry.Create("Character")));
            character.characterName = name;
            character.attributeStrength = character.attributeAccuracy = 12;
            character.attributeToughness = character.attributeAwareness = 12;
            character.hpFull = character.hpActual = 20;
            character.sprite = Picture(name);
            scene.Activate(member);
            realParty->AddToParty(&character);
            members.push_back(&character);
        }
        // The baseline for the gold checks: a total of 100 after a battle means that nothing was
        // paid.
        realParty->gold = 100;
        ViewWindowManager::party = realParty;
    }

    // A catalogue creature; fights use copies of it.
    Creature& Template(const std::string& name, int experience, bool monster = true) {
        auto& creature =
            static_cast<Creature&>(catalogue->AddChild(name).Attach(registry.Create("Creature")));
        creature.creatureName = name;
        creature.experienceValue = experience;
        creature.hpMin = creature.hpMax = creature.hpFull = creature.hpActual = 5;
        creature.monster = monster;
        CreatureManager::creatures.push_back(&creature);
        return creature;
    }
    // The party and the given creatures in the battle, as the set-up lines them up, on the fight's screen.
    std::vector<Creature*> Fight(const std::vector<Creature*>& templates) {
        GameManager::view = view;
        CombatView::combatants.clear();
        encounter->won = encounter->lost = false;
        for (Character* member : members) view->AddCombatant(member, {}, 0);
        return Join(templates);
    }
    // Creatures joining the fight later: a second stage, a summons.
    std::vector<Creature*> Join(const std::vector<Creature*>& templates) {
        std::vector<Creature*> copies;
        for (Creature* creature : templates) {
            view->AddCombatant(creature, {}, 0);
            copies.push_back(dynamic_cast<Creature*>(CombatView::combatants.back()));
        }
        return copies;
    }
    // Sets the hit points directly and decides nothing; the outcome is worked out when the test
    // calls CombatResolution.
    static void Slay(const std::vector<Creature*>& creatures) {
        for (Creature* creature : creatures) creature->hpActual = 0;
    }
    // Registers the item in the catalogue under its own parent object. An encounter points at such
    // templates and the victory hands out copies.
    Item& LootTemplate(const std::string& name) {
        auto& item = static_cast<Item&>(loose->AddChild(name).Attach(registry.Create("Item")));
        item.itemName = name;
        ItemManager::items.push_back(&item);
        return item;
    }
    // The monsters in the bestiary, by name.
    static std::vector<std::string> Bestiary() {
        std::vector<std::string> names;
        for (const Creature* creature : *SaveManager::bestiary) names.push_back(creature->creatureName);
        return names;
    }
    // The experience a fresh party gains from a fight whose monsters are all slain.
    void WinAgainst(const std::vector<Creature*>& templates) {
        Slay(Fight(templates));
        CombatView::CombatResolution();
    }
    // Objects marked for destruction stay children until the frame ends, so they are skipped;
    // otherwise items or carriers already given up would still be counted.
    int CombatViewChildren(bool itemsOnly) const {
        int count = 0;
        for (auto& child : view->Object().Children()) {
            if (child->IsDestroyPending() || child.get() == view->combatAction) continue;
            if (!itemsOnly || child->GetComponent<Item>()) ++count;
        }
        return count;
    }

    CombatView* view = nullptr;
    CombatEncounter* encounter = nullptr;
    VictoryView* victory = nullptr;
    InventoryView* inventory = nullptr;
    SelectTargetView* selector = nullptr;
    Party* realParty = nullptr;
    std::vector<Character*> members;
    rt::SceneObject* catalogue = nullptr;
    rt::SceneObject* loose = nullptr;
    // The view below the fight. It counts its activations, which lets a test prove that it was
    // returned to exactly once.
    StandInView home;
    fs::path bestiaryFile;
};

TEST_F(CombatResolutionTest, TheLivingShareTheExperienceAndTheDeadGainNothing) {
    // Cy is dead, so two members share 20 + 25 + 30 = 75. Whole division gives 37 to each of them,
    // and the odd point is lost.
    members[2]->hpActual = 0;
    WinAgainst({&Template("Rat", 20), &Template("Bat", 25), &Template("Toad", 30)});
    EXPECT_TRUE(encounter->won);
    EXPECT_FALSE(encounter->lost);
    EXPECT_EQ(GameManager::GetView(), victory);
    EXPECT_EQ(victory->experience, 37);
    EXPECT_EQ(members[0]->xp, 37);
    EXPECT_EQ(members[1]->xp, 37);
    EXPECT_EQ(members[2]->xp, 0);
}

TEST_F(CombatResolutionTest, TheMidasTouchPaysHalfAsMuchAgainRoundedDown) {
    // The bonus is half the gold in whole numbers: 7 / 2 = 3 makes 10, while 1 / 2 = 0 adds
    // nothing, so a single piece stays a single piece.
    struct Case {
        int gold;
        bool midas;
        int paid;
    } const cases[] = {{7, true, 10}, {7, false, 7}, {1, true, 1}, {0, true, 0}};
    Creature& rat = Template("Rat", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gold << (c.midas ? " with midas" : ""));
        // Bo alone has the ability, and that is enough to raise the gold for the party as a whole.
        members[1]->abilities = c.midas ? std::vector<Ability>{Ability::midas} : std::vector<Ability>{};
        encounter->gold = c.gold;
        realParty->gold = 100;
        WinAgainst({&rat});
        EXPECT_EQ(victory->gold, c.paid);
        EXPECT_EQ(realParty->gold, 100 + c.paid);
        // Button 4 is the OK of the victory screen. Leaving it after each case shows that the
        // screen closes properly before the next battle begins.
        GameManager::OnButton(4);
        EXPECT_EQ(GameManager::GetView(), &home);
    }
}

// What a victory reads and shows in the chest's place, and where its OK leads.
TEST_F(CombatResolutionTest, TheVictoryScreenTellsOfTheGoldAndTheTreasure) {
    // Treasure wins over gold in the picture: with both present the chest is shown, and the gold
    // appears when there is no loot. With neither, the slot stays blank.
    struct Case {
        int gold;
        bool loot;
        std::string text;
        std::string figure;
    } const cases[] = {
        {12, true, "You find 12 gold pieces and treasure amongst your defeated foes!\n", "chest"},
        {0, true, "You find treasure amongst your defeated your foes!\n", "chest"},
        {12, false, "You find 12 gold pieces amongst your defeated foes!\n", "gold"},
        {0, false, "You have defeated your foes!\n", ""},
    };
    Creature& rat = Template("Rat", 1);
    Item& dagger = LootTemplate("Dagger");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        encounter->gold = c.gold;
        encounter->items = c.loot ? std::vector<Item*>{&dagger} : std::vector<Item*>{};
        // Reset for each case, so that the final count of 1 also covers the longer way through the
        // loot screen.
        home.activated = 0;
        WinAgainst({&rat});
        EXPECT_EQ(victory->text, c.text);
        EXPECT_EQ(Shows(windows->text), c.text);
        EXPECT_EQ(SlotShows(5), c.figure);
        EXPECT_EQ(SlotShows(2), "Ann");
        EXPECT_EQ(Buttons(), (std::vector<std::string>{"-", "-", "-", "-", "OK", "-", "-", "-", "-"}));
        GameManager::OnButton(4);
        if (c.loot) {
            ASSERT_EQ(GameManager::GetView(), inventory);
            EXPECT_TRUE(inventory->loot);
            EXPECT_FALSE(inventory->shop);
            // Addresses are compared here: the screen works on the combat view's own list, so
            // taking an item changes what the combat view still holds.
            EXPECT_EQ(inventory->stashItems, &CombatView::itemsInstantiated);
            EXPECT_EQ(inventory->stashSprite, victory->chestSprite);
            EXPECT_EQ(inventory->emptyCharacterForDrop->inventory, CombatView::itemsInstantiated);
            GameManager::OnButton(6);  // Exit: back where the fight came from, past the victory screen
        }
        EXPECT_EQ(GameManager::GetView(), &home);
        EXPECT_EQ(home.activated, 1);
    }
}

TEST_F(CombatResolutionTest, LootIsCopiedUnderTheCombatViewAndWhatIsLeftGoesWithTheLootScreen) {
    Item& dagger = LootTemplate("Dagger");
    Item& ring = LootTemplate("Ring");
    encounter->items = {&dagger, &ring};
    Creature& rat = Template("Rat", 1);
    WinAgainst({&rat});
    ASSERT_EQ(CombatView::itemsInstantiated.size(), 2u);
    // Kept as a pointer because the dagger leaves the list once Ann takes it, and the later checks
    // must still recognise that very copy.
    Item* daggerCopy = CombatView::itemsInstantiated[0];
    EXPECT_NE(daggerCopy, &dagger);
    EXPECT_EQ(daggerCopy->itemName, "Dagger");
    EXPECT_EQ(CombatView::itemsInstantiated[1]->itemName, "Ring");
    EXPECT_EQ(daggerCopy->Object().Parent(), &view->Object());
    EXPECT_EQ(victory->items, &CombatView::itemsInstantiated);

    // Ann takes the dagger (Give, then Give to her); the ring is left behind and goes with the screen.
    GameManager::OnButton(4);
    GameManager::OnButton(2);
    ASSERT_EQ(GameManager::GetView(), selector);
    GameManager::OnButton(0);
    ASSERT_EQ(GameManager::GetView(), inventory);
    // The expected list is built from the last entry itself, so this passes only when a single
    // item is left. The next line says which one it is.
    EXPECT_EQ(CombatView::itemsInstantiated, std::vector<Item*>{CombatView::itemsInstantiated.back()});
    EXPECT_EQ(CombatView::itemsInstantiated[0]->itemName, "Ring");
    GameManager::OnButton(6);
    EXPECT_TRUE(CombatView::itemsInstantiated.empty());
    // Leaving the screen empties the list at once, but the ring's object goes at the end of a
    // frame. The count of 0 also shows that Ann's dagger no longer hangs under the combat view.
    scene.Tick(0.01f);
    EXPECT_EQ(CombatViewChildren(true), 0);
    EXPECT_EQ(members[0]->inventory, std::vector<Item*>{daggerCopy});
    EXPECT_EQ(dagger.Object().Parent(), loose);

    // A defeat keeps its copies until the next victory, which replaces them; the party's stay.
    for (Character* member : members) member->hpActual = 0;
    Fight({&rat});
    CombatView::CombatResolution();
    ASSERT_EQ(CombatView::itemsInstantiated.size(), 2u);
    // A copy of the list is needed, because the next victory replaces the static list and the old
    // pointers would be gone from it.
    const std::vector<Item*> unclaimed = CombatView::itemsInstantiated;
    GameManager::OnButton(4);
    // The party is revived; otherwise both sides would be dead in the next battle.
    for (Character* member : members) member->hpActual = 20;
    WinAgainst({&rat});
    EXPECT_TRUE(unclaimed[0]->Object().IsDestroyPending());
    EXPECT_TRUE(unclaimed[1]->Object().IsDestroyPending());
    // Replacing the unclaimed loot must not reach an item that a member already owns. The count
    // below then sees just the two copies of the latest battle.
    EXPECT_FALSE(daggerCopy->Object().IsDestroyPending());
    EXPECT_EQ(CombatViewChildren(true), 2);
}

TEST_F(CombatResolutionTest, ADefeatTellsOfItPaysNothingAndGoesBack) {
    // Gold and an item are set so that a defeat has something to withhold; with an empty encounter
    // the checks below would pass in any case.
    encounter->gold = 30;
    encounter->items = {&LootTemplate("Dagger")};
    std::vector<Creature*> rats = Fight({&Template("Rat", 10)});
    for (Character* member : members) member->hpActual = 0;
    CombatView::CombatResolution();
    EXPECT_TRUE(encounter->lost);
    EXPECT_FALSE(encounter->won);
    ASSERT_EQ(GameManager::GetView(), victory);
    EXPECT_EQ(victory->text, T::CombatResolutionLost);
    EXPECT_EQ(Shows(windows->text), T::CombatResolutionLost);
    EXPECT_EQ(SlotShows(5), "");
    EXPECT_EQ(realParty->gold, 100);
    EXPECT_EQ(members[0]->xp, 0);
    EXPECT_EQ(Buttons(), (std::vector<std::string>{"-", "-", "-", "-", "OK", "-", "-", "-", "-"}));
    GameManager::OnButton(4);
    EXPECT_EQ(GameManager::GetView(), &home);
    EXPECT_EQ(home.activated, 1);
}

// The last blows of both sides fell together: the screen treats it as a victory, and since nobody is
// left to share it the experience is not divided, and nobody gains it.
TEST_F(CombatResolutionTest, BothSidesGoneTogetherIsAVictoryWithNobodyToGainExperience) {
    encounter->gold = 5;
    std::vector<Creature*> monsters = Fight({&Template("Rat", 20), &Template("Bat", 25)});
    for (Character* member : members) member->hpActual = 0;
    Slay(monsters);
    CombatView::CombatResolution();
    // Both flags are set, as each side is judged for itself. The victory screen then follows won,
    // so the gold is announced as well.
    EXPECT_TRUE(encounter->won);
    EXPECT_TRUE(encounter->lost);
    EXPECT_TRUE(victory->won);
    // 20 + 25 stays undivided. Without a living member there is no head count to divide by, so
    // this case must not reach the division.
    EXPECT_EQ(victory->experience, 45);
    EXPECT_EQ(victory->text, "You find 5 gold pieces amongst your defeated foes!\n");
    for (Character* member : members) EXPECT_EQ(member->xp, 0) << member->Label();
}

TEST_F(CombatResolutionTest, AStageCreatureCountsWithBothStagesInExperienceAndBestiary) {
    // With Ann alone alive the sums stay easy to read: 10 for the first stage and 40 for the
    // second make her 50.
    members[1]->hpActual = members[2]->hpActual = 0;
    Creature& hatchling = Template("Hatchling", 10);
    Creature& wyrm = Template("Wyrm", 40);
    std::vector<Creature*> first = Fight({&hatchling});
    Slay(first);
    std::vector<Creature*> second = Join({&wyrm});  // the first stage's dead body stays in the list
    // An early call decides nothing while the wyrm lives. The hatchling has to remain in the list
    // as a dead body, since experience and bestiary are worked out from it at the end.
    CombatView::CombatResolution();
    EXPECT_FALSE(encounter->won);  // the second stage still stands
    Slay(second);
    CombatView::CombatResolution();
    EXPECT_TRUE(encounter->won);
    EXPECT_EQ(members[0]->xp, 50);
    EXPECT_EQ(Bestiary(), (std::vector<std::string>{"Hatchling", "Wyrm"}));
}

TEST_F(CombatResolutionTest, AFallenSummonsEntersTheBestiaryButIsWorthNoExperience) {
    Creature& wolf = Template("Wolf", 100, false);
    std::vector<Creature*> rats = Fight({&Template("Rat", 6)});
    std::vector<Creature*> summoned = Join({&wolf});
    // The owl outlives the fight. It must not delay the victory, and because it did not fall it
    // must not appear in the bestiary either.
    Creature& survivor = *Join({&Template("Owl", 50, false)})[0];
    Slay(rats);
    Slay(summoned);
    CombatView::CombatResolution();
    EXPECT_TRUE(encounter->won);
    EXPECT_EQ(victory->experience, 2);  // 6 shared by three, the summons not counted
    EXPECT_EQ(Bestiary(), (std::vector<std::string>{"Rat", "Wolf"}));
    EXPECT_FALSE(survivor.isDead());
}

TEST_F(CombatResolutionTest, TheBestiaryFileIsWrittenOnlyWhenSomethingNewWasDefeated) {
    Creature& rat = Template("Rat", 1);
    WinAgainst({&rat});
    ASSERT_TRUE(fs::exists(bestiaryFile));
    EXPECT_EQ(*DecodeBestiary(*rt::PersistentFiles::ReadWhole(bestiaryFile.string(), nullptr)),
              std::vector<std::string>{"Rat"});
    GameManager::OnButton(4);
    // With the file deleted, a second win over rats would bring it back if the bestiary were saved
    // without a new entry. Its absence proves that nothing was written.
    fs::remove(bestiaryFile);
    WinAgainst({&rat, &rat});
    EXPECT_FALSE(fs::exists(bestiaryFile));
    GameManager::OnButton(4);
    // A monster left standing when the party fell is not entered.
    std::vector<Creature*> fight = Fight({&Template("Bat", 1), &Template("Ant", 1)});
    for (Character* member : members) member->hpActual = 0;
    // Only the ant falls before the party does. It is entered although the battle is lost, and the
    // file is written again for it, while the bat is left out.
    Slay({fight[1]});
    CombatView::CombatResolution();
    EXPECT_EQ(*DecodeBestiary(*rt::PersistentFiles::ReadWhole(bestiaryFile.string(), nullptr)),
              (std::vector<std::string>{"Ant", "Rat"}));
}

// The last monster dies in the first of three attacks of an area attack: when that attack's pause
// ends the battle is decided, and the two attacks queued behind it never start.
TEST_F(CombatResolutionTest, TheActionsQueuedWhenTheBattleIsDecidedAreDiscardedUnstarted) {
    std::vector<Creature*> rats = Fight({&Template("Rat", 1)});
    // Declared before the steps, so it is still there when the last of them is destroyed.
    std::vector<std::string> log;
    auto first = std::make_unique<LoggedAction>("first attack", log);
    LoggedAction& running = *first;
    // The first step starts here because the queue is empty; the other two line up behind it and
    // would be started by its EndAction.
    CombatView::AddAction(std::move(first), false);
    for (const char* name : {"second attack", "third attack"})
        CombatView::AddAction(std::make_unique<LoggedAction>(name, log), false);
    ASSERT_EQ(CombatView::actionQueue.size(), 3u);
    Slay(rats);
    CombatView::CombatResolution();  // as the attack does when its pause is over, before it ends
    EXPECT_TRUE(CombatView::actionQueue.empty());
    // The step outlives the emptied queue until the frame ends, which is why the reference still
    // works before the ticks. Ending it now must find no successor to start.
    running.EndAction();
    // The ticks give a step that was wrongly kept the chance to start, and let the discarded
    // objects disappear before the children are counted.
    for (int frame = 0; frame < 3; ++frame) scene.Tick(0.1f);
    EXPECT_EQ(log, std::vector<std::string>{"first attack"});
    EXPECT_EQ(CombatViewChildren(false), 0);
    EXPECT_EQ(GameManager::GetView(), victory);
}

TEST_F(CombatResolutionTest, TheBattleGoesOnWhileBothSidesStandAndIsClosedOnlyOnce) {
    std::vector<Creature*> rats = Fight({&Template("Rat", 1), &Template("Bat", 1)});
    // Cy and the bat remain, one on each side, which is the least that keeps a battle going.
    members[0]->hpActual = members[1]->hpActual = 0;
    Slay({rats[0]});
    CombatView::CombatResolution();
    EXPECT_FALSE(encounter->won || encounter->lost);
    EXPECT_EQ(GameManager::GetView(), view);
    // Three members and two monsters: the fallen stay in the list until the battle is decided.
    EXPECT_EQ(CombatView::combatants.size(), 5u);
    EXPECT_FALSE(ExplorationView::autosave);

    Slay({rats[1]});
    CombatView::CombatResolution();
    ASSERT_EQ(GameManager::GetView(), victory);
    GameManager::OnButton(4);
    // A late call, as from a step that ends after the decision, must not open a second victory
    // screen or pay again.
    CombatView::CombatResolution();
    EXPECT_EQ(GameManager::GetView(), &home);
}

TEST_F(CombatResolutionTest, EveryCombatantLeavesTheFightAndAnAutosaveIsAsked) {
    // Bo is dead before the fight, so joining it hides his object. The end of the battle has to
    // show him again even though he is still dead.
    members[1]->hpActual = 0;  // fallen members stand hidden in the fight
    std::vector<Creature*> rats = Fight({&Template("Rat", 1)});
    EXPECT_FALSE(members[1]->Object().ActiveSelf());
    members[0]->inventory.push_back(&LootTemplate("Wand"));
    // Marks the wand's combat spell as spent. The mark holds for one battle, so it has to be gone
    // afterwards.
    members[0]->inventory[0]->combatSpellUsed = true;
    Slay(rats);
    CombatView::CombatResolution();
    EXPECT_TRUE(CombatView::combatants.empty());
    EXPECT_TRUE(ExplorationView::autosave);
    EXPECT_TRUE(members[1]->Object().ActiveSelf());
    EXPECT_FALSE(members[0]->inventory[0]->combatSpellUsed);
    // Monsters in a fight are copies made for it and are destroyed with it, while the members just
    // leave the list.
    EXPECT_TRUE(rats[0]->Object().IsDestroyPending());
    members[0]->inventory.clear();
}

TEST_F(CombatResolutionTest, EffectsEndAndALevelGainedShowsItsScreenFirst) {
    // Two living members share 20, so Ann goes from 50 to 60, which is enough for a level. Bo gets
    // the same 10 from zero and is not named in the text.
    members[0]->xp = 50;
    members[1]->AddEffect(SpellEffect::Poisoned, 1, 3);
    members[2]->hpActual = 0;
    // Cy is dead and carries an effect as well, so the check below covers the fallen too: effects
    // end for members whether or not they survived.
    members[2]->AddEffect(SpellEffect::Blinded, 1, 3);
    encounter->gold = 3;
    WinAgainst({&Template("Rat", 20)});
    EXPECT_EQ(members[0]->xp, 60);
    EXPECT_EQ(victory->text, "You find 3 gold pieces amongst your defeated foes!\n\nAnn gained a level!");
    for (Character* member : members) EXPECT_TRUE(member->effects.empty()) << member->Label();
    // The level-up screen lies on top of the victory screen, so the windows show its text first.
    // Its OK goes back to the victory screen, which must then draw its own text and picture again.
    auto* levelUp = dynamic_cast<LevelUpView*>(GameManager::GetView());
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(levelUp->lastView, victory);
    EXPECT_NE(Shows(windows->text), victory->text);
    GameManager::OnButton(4);
    EXPECT_EQ(GameManager::GetView(), victory);
    EXPECT_EQ(Shows(windows->text), victory->text);
    EXPECT_EQ(SlotShows(5), "gold");
}

// Outside a fight, with no view to return to given, the screen goes back to the one below it.
TEST_F(CombatResolutionTest, TheDefeatOutsideAFightReturnsToTheViewBelow) {
    StandInView map;
    GameManager::view = &map;
    // Setup comes before the push, because the screen displays its text as soon as it becomes
    // current. No return view is passed, so pushing fills lastView with the view below.
    victory->Setup(false, 0, nullptr, nullptr, 0);
    GameManager::PushView(victory);
    EXPECT_EQ(victory->lastView, &map);
    EXPECT_EQ(Shows(windows->text), T::CombatResolutionLost);
    GameManager::OnButton(0);  // only OK answers
    EXPECT_EQ(GameManager::GetView(), victory);
    GameManager::OnButton(4);
    EXPECT_EQ(GameManager::GetView(), &map);
    EXPECT_EQ(map.activated, 1);
}

}  // namespace
