// SPDX-License-Identifier: MIT
#include "game/views/inventory_view.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/select_target_view.h"
#include "game/windows_fixture.h"
#include "game/world/party.h"

namespace {

// Who used which item and which items were destroyed, in order; kept outside the fixture because the
// scene's own teardown still reports to it.
std::vector<std::string> used, destroyed;

// Writes uses and destructions to the two lists above, so the tests can check them by name even
// after the item itself is gone.
class WatchedItem : public Item {
public:
    void UseSpecial(Character* character) override { used.push_back(itemName + " by " + character->Label()); }
    void Destroyed() override { destroyed.push_back(itemName); }
};

// The view the inventory opens over and goes back to.
class HomeView : public IView {
public:
    void StartView(IView*) override {}
    // Returning itself keeps it current if it is ever closed.
    IView* EndView() override { return this; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
};

// Selects which Setup call Open makes, and with it the buttons, the prices and the possible
// receivers.
enum class Mode { Plain, Shop, Loot, Encounter };

class InventoryViewTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // The lists outlive the fixture, and the teardown of an earlier test may have added names
        // to them.
        used.clear();
        destroyed.clear();
        auto& views = scene.Root().AddChild("Views");
        inventory = &views.AddChild("Inventory").AddComponent<InventoryView>();
        selector = &views.AddChild("Selector").AddComponent<SelectTargetView>();
        pile = &MakeCharacter(views, "Pile");
        // The pack of this character is the other side of the screen: the stash is shown through
        // it in a shop or as loot, at selectedCharacter 3, after the three party places.
        inventory->emptyCharacterForDrop = pile;
        ann = &MakeCharacter(scene.Root(), "Ann");
        bob = &MakeCharacter(scene.Root(), "Bob");
        auto& partyObject = scene.Root().AddChild("Party");
        realParty = &partyObject.AddComponent<Party>();
        loose = &scene.Root().AddChild("Loose");
        // The views and the party are activated before the members are added.
        scene.Activate(views);
        scene.Activate(partyObject);
        realParty->AddToParty(ann);
        realParty->AddToParty(bob);
        realParty->gold = 500;
        GameManager::view = &home;
    }
    void TearDown() override {
        GameManager::view = nullptr;
        // Static like the view pointer, and the party it points to belongs to the scene that is
        // about to go.
        Party::instance = nullptr;
        WindowsFixture::TearDown();
    }

    Character& MakeCharacter(rt::SceneObject& parent, const std::string& name) {
        auto& object = parent.AddChild(name);
        // The cast is unchecked, so it holds only as long as the registry makes a Character under
        // this name.
        auto& character = static_cast<Character&>(object.Attach(registry.Create("Character")));
        character.characterName = name;
        character.characterClass = CharacterClass::warrior;
        character.attributeStrength = character.attributeAccuracy = 12;
        character.attributeToughness = character.attributeAwareness = 12;
        character.sprite = Picture(name);
        scene.Activate(object);
        return character;
    }
    // The default value of 80 is behind the prices in these tests: a shop at 150 percent asks 120,
    // and one at 50 percent pays 40. Items are usable by warriors, the class of every character
    // made here.
    Item& MakeItem(const std::string& name, WearableType type = WearableType::Weapon, int value = 80) {
        auto& object = loose->AddChild(name);
        auto& item = object.AddComponent<WatchedItem>();
        item.itemName = name;
        item.type = type;
        item.baseValue = value;
        item.isUsableBy = {CharacterClass::warrior};
        scene.Activate(object);
        return item;
    }
    Item& Carry(Character& who, const std::string& name, WearableType type = WearableType::Weapon) {
        // With these flags the pack holds the very object passed in and not a copy, which is what
        // lets Holds compare addresses.
        return *who.AddItem(&MakeItem(name, type), false, true);
    }

    void Open(Mode mode) {
        switch (mode) {
            case Mode::Plain:
                // No way out view, no stash and even rates: just the party looking through its own
                // packs.
                inventory->Setup(nullptr, false, nullptr, false, false, 100, 100, nullptr, false, false,
                                 false, false, true, nullptr);
                break;
            case Mode::Shop:
                // The stash is passed by address, so what the shop does to its stock can be read
                // from the fixture afterwards. Loot does the same.
                inventory->Setup(&home, false, &stash, true, false, 50, 150, Picture("keeper"), false, false,
                                 false, false, true, nullptr);
                break;
            case Mode::Loot:
                inventory->Setup(&home, false, &stash, false, true, 100, 100, Picture("chest"), false, false,
                                 false, false, true, nullptr);
                break;
            case Mode::Encounter:
                // The other overload: it takes pictures, the receiver's name and the word for the
                // button. "Goat" and "Feed" turn up again in the selector.
                inventory->Setup(nullptr, {Picture("hermit"), Picture("goat")}, 1, "Goat", "Feed", true,
                                 nullptr);
                break;
        }
        // Comes after Setup, because the view needs its mode, stash and rates when it opens.
        GameManager::PushView(inventory);
    }
    // Each key goes to whichever view is current at that moment, so one list can open the
    // selector, choose there and carry on in the inventory.
    void Press(const std::vector<int>& keys) {
        for (int key : keys) GameManager::OnButton(key);
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> shown;
        for (int k = 0; k < 9; ++k) shown.push_back(buttons[k]->active ? LabelText(k) : "-");
        return shown;
    }
    // Compares addresses, so another item of the same name does not count.
    static bool Holds(const Character* who, const Item* item) {
        return std::find(who->inventory.begin(), who->inventory.end(), item) != who->inventory.end();
    }
    // Destruction is reported on the next tick of the scene, so one has to run before the list is
    // searched.
    bool WasDestroyed(const std::string& name) {
        scene.Tick(0);
        return std::find(destroyed.begin(), destroyed.end(), name) != destroyed.end();
    }

    InventoryView* inventory = nullptr;
    SelectTargetView* selector = nullptr;
    Character *pile = nullptr, *ann = nullptr, *bob = nullptr;
    Party* realParty = nullptr;
    rt::SceneObject* loose = nullptr;
    // The pointers are not owned; the items belong to objects in the scene.
    std::vector<Item*> stash;
    HomeView home;
};

// The button follows from the item's state: worn gives Unequip, special gives Use, and a wearable
// that the class may use gives Equip. A Robe for wizards is wearable but Ann is a warrior, and a
// Pebble cannot be worn, so both leave the button off. The comparison window comes with Equip
// alone.
TEST_F(InventoryViewTest, ButtonZeroUnequipsUsesOrEquipsTheSelectedItem) {
    struct Case {
        const char* item;
        WearableType type;
        bool worn, special, usableByWarriors;
        const char* label;
        bool compared;
    } cases[] = {
        {"Mace", WearableType::Weapon, true, false, true, "Unequip", false},
        {"Tonic", WearableType::None, false, true, true, "Use", false},
        {"Spear", WearableType::Weapon, false, false, true, "Equip", true},
        {"Robe", WearableType::Armour, false, false, false, "-", false},
        {"Pebble", WearableType::None, false, false, true, "-", false},
    };
    for (const Case& c : cases) {
        ann->ResetInventory();
        Item& item = Carry(*ann, c.item, c.type);
        item.specialUseItem = c.special;
        item.meleeMaxDamage = 6;
        if (!c.usableByWarriors) item.isUsableBy = {CharacterClass::wizard};
        if (c.worn) ann->Equip(&item, false);
        Open(Mode::Plain);
        EXPECT_EQ(Labels()[0], c.label) << c.item;
        EXPECT_EQ(windows->compareWindow->ActiveSelf(), c.compared) << c.item;
        used.clear();
        Press({0});
        // Only the Spear is worn after the press: the Mace has just come off, and the others were
        // not put on.
        EXPECT_EQ(ann->IsEquipped(&item), c.label == std::string("Equip")) << c.item;
        EXPECT_EQ(used.size(), c.special ? 1u : 0u) << c.item;
        EXPECT_EQ(GameManager::GetView(), inventory) << c.item;
        Press({8});
    }
}

TEST_F(InventoryViewTest, UpAndDownWrapAroundThePack) {
    for (const char* name : {"Dagger", "Club", "Sling"}) Carry(*ann, name);
    Open(Mode::Plain);
    // Three items have the indexes 0 to 2. Up from 0 wraps to 2, Down from 2 wraps to 0, and two
    // more steps down end on the Sling at 2.
    Press({1});
    EXPECT_EQ(inventory->selectedItemId, 2);
    Press({7});
    EXPECT_EQ(inventory->selectedItemId, 0);
    Press({7, 7});
    EXPECT_EQ(Line(2), "Sling");
    EXPECT_EQ(LineColor(2), Yellow());
}

// Place 2 is empty and is passed over. Plain mode goes round Ann at 0 and Bob at 1. Loot opens on
// the pile at 3, so Left gives 0, 1 and 3, and Right then goes back to 1. The pile counts as a
// place even with nothing in it.
TEST_F(InventoryViewTest, LeftAndRightSkipEmptyPlacesAndResetTheItem) {
    Carry(*ann, "Dagger");
    Carry(*ann, "Club");
    struct Case {
        Mode mode;
        std::vector<int> keys;
        std::vector<int> selected;  // after each key
    } cases[] = {
        {Mode::Plain, {3, 3, 5, 5}, {1, 0, 1, 0}},
        {Mode::Loot, {3, 3, 3, 5}, {0, 1, 3, 1}},
    };
    for (const Case& c : cases) {
        Open(c.mode);
        // Set away from 0, so that the reset by the first key can be seen.
        inventory->selectedItemId = 1;
        for (size_t k = 0; k < c.keys.size(); ++k) {
            Press({c.keys[k]});
            EXPECT_EQ(inventory->selectedCharacter, c.selected[k]) << "key " << k;
            EXPECT_EQ(inventory->selectedItemId, 0);
        }
        // Key 6 leaves loot but has no button in plain mode, which needs Back on key 8.
        Press({6});
        if (GameManager::GetView() != &home) Press({8});
    }
}

TEST_F(InventoryViewTest, ButtonsDependOnTheModeAndTheSelectedSide) {
    Carry(*ann, "Dagger");
    // One stash serves all the cases. A shop puts its unsold stock back, but leaving loot destroys
    // the rest, so the cases that show the sword have to stay ahead of the first exit from loot.
    stash = {&MakeItem("Long Sword")};
    using L = std::vector<std::string>;
    // The keys pick the side before the checks. A shop opens on the keeper's goods with the
    // party's gold and buying prices, 80 at 150 percent being 120; Left goes to Ann with her pack
    // count and selling prices, 80 at 50 percent being 40. Bob carries nothing, which leaves only
    // moving and Back.
    struct Case {
        Mode mode;
        std::vector<int> keys;
        L labels;
        std::string status, line;
    } cases[] = {
        {Mode::Plain,
         {},
         L{"Equip", "Up", "Give\nDrop", "Left", "Info", "Right", "-", "Down", "Back"},
         "1/9",
         "Dagger"},
        {Mode::Shop,
         {},
         L{"-", "Up", "Buy", "Left", "Info", "Right", "Exit", "Down", "Back"},
         "Gold: 500",
         "Long Sword (120)"},
        {Mode::Shop,
         {3},
         L{"Equip", "Up", "Sell\nGive", "Left", "Info", "Right", "Exit", "Down", "Back"},
         "1/9",
         "Dagger (40)"},
        {Mode::Loot,
         {},
         L{"-", "Up", "Give", "Left", "Info", "Right", "Exit", "Down", "-"},
         "",
         "Long Sword"},
        {Mode::Loot,
         {3},
         L{"Equip", "Up", "Give\nDrop", "Left", "Info", "Right", "Exit", "Down", "-"},
         "1/9",
         "Dagger"},
        {Mode::Plain,
         {5},
         L{"-", "-", "-", "Left", "-", "Right", "-", "-", "Back"},
         "0/9",
         "No items available."},
    };
    for (const Case& c : cases) {
        Open(c.mode);
        Press(c.keys);
        EXPECT_EQ(Labels(), c.labels) << c.line;
        EXPECT_EQ(Shows(windows->textGold), c.status) << c.line;
        EXPECT_EQ(Line(0), c.line);
        // Loot offers no Back: the screen is left through Exit only.
        Press({8});
        if (c.mode == Mode::Loot) {
            EXPECT_EQ(GameManager::GetView(), inventory);
        }
        // Plain mode and the shop have already closed on Back; loot still needs Exit.
        if (GameManager::GetView() == inventory) Press({6});
        EXPECT_EQ(GameManager::GetView(), &home);
    }
}

TEST_F(InventoryViewTest, BuyDisappearsWhenTheGoldIsShort) {
    stash = {&MakeItem("Long Sword")};
    // The sword costs 120, so 119 is one short and the button is hidden. With exactly 120 it is
    // offered.
    realParty->gold = 119;
    Open(Mode::Shop);
    EXPECT_EQ(Labels()[2], "-");
    Press({6});
    realParty->gold = 120;
    Open(Mode::Shop);
    EXPECT_EQ(Labels()[2], "Buy");
}

// One transfer per case: who gives, the keys in the selector, who ends up with the very item and what
// it costs or brings.
TEST_F(InventoryViewTest, TheSelectorsChoiceMovesTheItemAndTheGold) {
    // Keys before the selector choose the giver: a sale moves from the keeper to Ann with key 3.
    // In the selector key 3 goes from Ann to Bob, key 5 goes to the drop entry, 0 confirms and 8
    // cancels. providerIndex is the place still selected afterwards, which is the giver's and not
    // the receiver's; 3 is the pile.
    struct Case {
        const char* name;
        Mode mode;
        bool fromPile;
        std::vector<int> keysBefore, selectorKeys;
        const char* holder;  // "" when the item is gone
        int goldChange;
        int providerIndex;
    } cases[] = {
        {"give", Mode::Plain, false, {}, {3, 0}, "Bob", 0, 0},
        {"drop", Mode::Plain, false, {}, {5, 0}, "", 0, 0},
        {"sell", Mode::Shop, false, {3}, {0}, "", 40, 0},
        {"buy", Mode::Shop, true, {}, {0}, "Ann", -120, 3},
        {"take", Mode::Loot, true, {}, {0}, "Ann", 0, 3},
        {"encounter", Mode::Encounter, false, {}, {0}, "", 0, 0},
        {"cancel", Mode::Plain, false, {}, {3, 8}, "Ann", 0, 0},
    };
    for (const Case& c : cases) {
        ann->ResetInventory();
        bob->ResetInventory();
        // The list of destroyed items runs on through all the cases, so each needs a name of its
        // own.
        const std::string name = std::string("Sword for ") + c.name;
        Item& item = MakeItem(name);
        if (c.fromPile) {
            stash = {&item};
        } else {
            ann->AddItem(&item, false, true);
        }
        realParty->gold = 500;
        Open(c.mode);
        Press(c.keysBefore);
        Press({2});
        ASSERT_EQ(GameManager::GetView(), selector) << c.name;
        Press(c.selectorKeys);
        ASSERT_EQ(GameManager::GetView(), inventory) << c.name;
        const std::string holder = c.holder;
        EXPECT_EQ(Holds(ann, &item), holder == "Ann") << c.name;
        EXPECT_EQ(Holds(bob, &item), holder == "Bob") << c.name;
        EXPECT_FALSE(Holds(pile, &item)) << c.name;
        if (!holder.empty()) {
            // The item's scene object has to move with it; left under its old parent, it would
            // stay tied to that one's lifetime.
            EXPECT_EQ(item.Object().Parent(), &(holder == "Ann" ? ann : bob)->Object()) << c.name;
        }
        EXPECT_EQ(realParty->gold, 500 + c.goldChange) << c.name;
        EXPECT_EQ(inventory->selectedCharacter, c.providerIndex) << c.name;
        // Cleared after a cancel as well as after a transfer, so a later return to the inventory
        // is not taken for a choice.
        EXPECT_FALSE(inventory->selectTargetGiveDrop);
        // Sets the view's own flag to match the key used next: Exit for shop and loot, Back for
        // plain mode and the encounter.
        inventory->exit = c.mode != Mode::Plain && c.mode != Mode::Encounter;
        Press({inventory->exit ? 6 : 8});
        EXPECT_EQ(WasDestroyed(name), holder.empty()) << c.name;
        EXPECT_TRUE(stash.empty() || c.mode == Mode::Plain) << c.name;
        stash.clear();
    }
}

// Targets in the selector are numbered by where they stand: Bob is 1, Ann 2, the animal 4, and
// dropping or selling 5. The cursor marks the giver, 2 for Ann and 5 for the pile. Selling and
// feeding start on their own target, so they need no move; the others start on Ann.
TEST_F(InventoryViewTest, TheReceiverIsOfferedAccordingToWhatHappens) {
    Carry(*ann, "Dagger");
    stash = {&MakeItem("Long Sword")};
    struct Case {
        Mode mode;
        std::vector<int> keysBefore;
        std::string item;
        int target, cursor;
        std::string button, selectedLine;
    } cases[] = {
        {Mode::Plain, {}, "Dagger", 2, 2, "Give", "Ann (1/9)"},
        {Mode::Shop, {}, "Long Sword", 2, 5, "Buy", "Ann (1/9)"},
        {Mode::Shop, {3}, "Dagger", 5, 2, "Sell", "Sell"},
        {Mode::Loot, {}, "Long Sword", 2, 5, "Give", "Ann (1/9)"},
        {Mode::Encounter, {}, "Dagger", 4, 2, "Feed", "Goat"},
    };
    for (const Case& c : cases) {
        Open(c.mode);
        Press(c.keysBefore);
        Press({2});
        EXPECT_EQ(selector->selectedTargetId, c.target) << c.selectedLine;
        EXPECT_EQ(selector->originalCharacterId, c.cursor) << c.selectedLine;
        EXPECT_EQ(LabelText(0), c.button) << c.selectedLine;
        const std::string text = Shows(windows->text);
        EXPECT_NE(text.find("<color=#d1e17cff>" + c.selectedLine + "</color>"), std::string::npos) << text;
        // Position 0, so the question opens the text, and it reads the same when buying, selling
        // or feeding.
        EXPECT_EQ(text.find("Give <color=#d1e17cff>" + c.item + "</color> to which Adventurer?\n"), 0u)
            << text;
        // Key 8 closes the selector without moving the item and 6 leaves the shop or the loot.
        // Plain mode and the encounter ignore 6 and need the extra Back.
        Press({8, 6});
        if (GameManager::GetView() == inventory) Press({8});
    }
}

TEST_F(InventoryViewTest, AFullMemberIsListedInGreyAndCannotReceive) {
    Carry(*ann, "Dagger");
    // Fills Bob's pack to its size of 9, shown as 9/9 below.
    for (int i = 0; i < bob->GetInventorySize(); ++i) Carry(*bob, "Rock " + std::to_string(i));
    Open(Mode::Plain);
    Press({2});
    EXPECT_NE(Shows(windows->text).find("<color=#aeaeaeff>Bob (9/9)</color>"), std::string::npos);
    // Bob can still be pointed at, but the confirm button goes away, so key 0 does nothing and the
    // selector stays open.
    Press({3});
    EXPECT_EQ(selector->selectedTargetId, 1);
    EXPECT_FALSE(buttons[0]->active);
    Press({0});
    EXPECT_EQ(GameManager::GetView(), selector);
}

TEST_F(InventoryViewTest, DroppingTheLastItemSelectsTheNewLastItem) {
    for (const char* name : {"Dagger", "Club", "Sling"}) Carry(*ann, name);
    Open(Mode::Plain);
    // Up wraps to the Sling at index 2, then the selector opens, moves to the drop entry and
    // confirms. With two items left index 2 no longer exists, so the selection falls back to 1.
    Press({1, 2, 5, 0});
    EXPECT_EQ(ann->inventory.size(), 2u);
    EXPECT_EQ(inventory->selectedItemId, 1);
    EXPECT_EQ(LineColor(1), Yellow());
    // Two more drops, each starting from the selection the last one left behind. With the pack
    // empty the index rests at 0 and not at -1.
    Press({2, 5, 0, 2, 5, 0});
    EXPECT_TRUE(ann->inventory.empty());
    EXPECT_EQ(inventory->selectedItemId, 0);
    // The inventory is still open here, so a dropped item does not wait for the screen to close.
    EXPECT_TRUE(WasDestroyed("Sling"));
}

TEST_F(InventoryViewTest, LeavingLootDestroysWhatWasNotTaken) {
    Item& taken = MakeItem("Long Sword");
    stash = {&taken, &MakeItem("Rusty Helm", WearableType::Hat), &MakeItem("Bent Nail", WearableType::None)};
    Open(Mode::Loot);
    // The sword is the first item and Ann the first receiver offered, so two keys are enough to
    // take it.
    Press({2, 0});
    Press({6});
    EXPECT_EQ(GameManager::GetView(), &home);
    EXPECT_TRUE(Holds(ann, &taken));
    EXPECT_TRUE(pile->inventory.empty());
    EXPECT_TRUE(stash.empty());
    scene.Tick(0);
    // The sword is absent from the list, and the other two go in the order they had in the stash.
    EXPECT_EQ(destroyed, (std::vector<std::string>{"Rusty Helm", "Bent Nail"}));
}

TEST_F(InventoryViewTest, AShopKeepsTheStockThatWasNotBought) {
    Item& sword = MakeItem("Long Sword");
    Item& helm = MakeItem("Iron Helm", WearableType::Hat);
    stash = {&sword, &helm};
    Open(Mode::Shop);
    // Buys the sword and leaves with Back. The unsold helm goes from the pile back into the stash,
    // and the bought sword must not return with it.
    Press({2, 0, 8});
    EXPECT_EQ(stash, std::vector<Item*>{&helm});
    EXPECT_FALSE(WasDestroyed("Iron Helm"));
}

// A quest's item and a plain one through the three ways an item leaves the party: dropped, sold, and
// carried off by a companion who leaves. The quest's item stays, and the selector says why.
TEST_F(InventoryViewTest, AQuestItemIsNeitherDroppedNorSoldNorTakenAwayByALeavingCompanion) {
    enum class Way { Drop, Sell, Leave };
    const struct {
        Way way;
        bool quest;
        const char* holder;  // "" when the item has left the party
        int goldChange;
        const char* shopLine;  // what the selector says instead, for a quest item
    } cases[] = {
        {Way::Drop, false, "", 0, nullptr},  {Way::Drop, true, "Bob", 0, "Drop (a quest item: it stays)"},
        {Way::Sell, false, "", 40, nullptr}, {Way::Sell, true, "Bob", 0, "Sell (a quest item: not for sale)"},
        {Way::Leave, false, "", 0, nullptr}, {Way::Leave, true, "Ann", 0, nullptr},
    };
    for (const auto& c : cases) {
        // Quest flag and way together make six different names, so an entry in the destroyed list
        // belongs to one case.
        const std::string name =
            std::string(c.quest ? "Quern" : "Rake") + " " + std::to_string(static_cast<int>(c.way));
        SCOPED_TRACE(name);
        // The two leaving cases take Bob out of the party, so he may have to join again first.
        if (!realParty->IsInParty(bob)) realParty->AddToParty(bob);
        realParty->gold = 500;
        Item& item = Carry(*bob, name);
        item.quest = c.quest;
        if (c.way == Way::Leave) {
            realParty->RemoveFromParty(bob);
        } else {
            // Plain mode keeps the last selection, so it is set to Ann for the key counts below to
            // hold.
            inventory->selectedCharacter = 0;
            Open(c.way == Way::Sell ? Mode::Shop : Mode::Plain);
            // In the shop Right goes from the keeper to Bob, and key 2 opens the selector, already
            // on the sale. In plain mode Left goes from Ann to Bob, and in the selector two steps
            // right pass from Bob at 1 over Ann at 2 to the drop entry at 5.
            Press(c.way == Way::Sell ? std::vector<int>{5, 2} : std::vector<int>{3, 2, 5, 5});
            ASSERT_EQ(GameManager::GetView(), selector);
            EXPECT_EQ(selector->selectedTargetId, 5);
            // A quest item can be pointed at the same target, but without a button to confirm it.
            EXPECT_EQ(buttons[0]->active, !c.quest);
            if (c.shopLine) {
                EXPECT_NE(Shows(windows->text).find(c.shopLine), std::string::npos);
            }
            Press({0});
            // For a quest item key 0 did nothing, so the selector is still open and has to be
            // cancelled.
            if (GameManager::GetView() == selector) Press({8});
            ASSERT_EQ(GameManager::GetView(), inventory);
            inventory->exit = c.way == Way::Sell;
            Press({inventory->exit ? 6 : 8});
        }
        const std::string holder = c.holder;
        EXPECT_EQ(Holds(ann, &item), holder == "Ann");
        // Bob counts as a holder only while he is in the party: when he leaves with the plain item
        // it is still in his pack, yet lost to the party.
        EXPECT_EQ(Holds(bob, &item) && realParty->IsInParty(bob), holder == "Bob");
        EXPECT_EQ(realParty->gold, 500 + c.goldChange);
        // An item carried off by Bob goes on existing with him, so destruction is expected only
        // after a drop or a sale.
        if (holder.empty() && c.way != Way::Leave) {
            EXPECT_TRUE(WasDestroyed(name));
        }
        bob->ResetInventory();
        ann->ResetInventory();
        stash.clear();
    }
}

}  // namespace
