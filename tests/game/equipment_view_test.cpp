// SPDX-License-Identifier: MIT
#include "game/views/equipment_view.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/managers/game_manager.h"
#include "game/managers/text_container.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/views/equip_view.h"
#include "game/views/info_view.h"
#include "game/views/inventory_view.h"
#include "game/windows_fixture.h"
#include "game/world/party.h"

namespace {

// Drives the gear screens with numbered button presses and checks the labels, slot texts, colours
// and current view that result. The fixture builds a scene with the views and a party of three,
// tests fill packs through Carry and Wear, and Open puts the slot screen on top of a home view.
// Presses go through GameManager, so one run of keys can cross from the slots into the equip list,
// the item information or the inventory. HomeView does nothing itself and serves as the two
// landing places, home and exploration. The views persist between the passes of a loop, so loops
// set the current view back to home before opening again.
class HomeView : public IView {
public:
    void StartView(IView*) override {}
    IView* EndView() override { return this; }
    void SetActive(bool) override {}
    void OnButton(int) override {}
};

using Labels = std::vector<std::string>;
using W = WearableType;

// Three warriors in the party, each with an empty pack, and every view the gear screens open.
class EquipmentViewTest : public WindowsFixture {
protected:
    // Wires the scene in a fixed order: the components and the drop character are in place before
    // the views are activated, the party object is activated before anyone joins it, and the
    // static view pointers are set last.
    void SetUp() override {
        WindowsFixture::SetUp();
        auto& views = scene.Root().AddChild("Views");
        equipment = &views.AddChild("Equipment").AddComponent<EquipmentView>();
        equip = &views.AddChild("Equip").AddComponent<EquipView>();
        views.AddChild("Info").AddComponent<InfoView>();
        inventory = &views.AddChild("Inventory").AddComponent<InventoryView>();
        // This character only fills the inventory's drop field. It is not put in members or in the
        // party, so it takes up none of the three places.
        inventory->emptyCharacterForDrop = &MakeCharacter(views, "Pile");
        auto& partyObject = scene.Root().AddChild("Party");
        party = &partyObject.AddComponent<Party>();
        loose = &scene.Root().AddChild("Loose");
        scene.Activate(views);
        scene.Activate(partyObject);
        // The order fixes the places the tests use as numbers: Ann is 0, Bob is 1 and Cat is 2,
        // both in members and in the party.
        for (const char* name : {"Ann", "Bob", "Cat"}) {
            members.push_back(&MakeCharacter(scene.Root(), name));
            party->AddToParty(members.back());
        }
        GameManager::view = &home;
        GameManager::explorationView = &exploration;
    }
    void TearDown() override {
        // These statics outlive the fixture, while home and exploration are its own members.
        // Without the reset they would point at destroyed objects when the next test starts.
        GameManager::view = GameManager::explorationView = nullptr;
        Party::instance = nullptr;
        WindowsFixture::TearDown();
    }

    // Creates the component by its registered name and downcasts it unchecked, so the registry
    // entry must really produce a Character. All members get the same class and the same value of
    // 12 in four attributes, so tests differ only in the items they hand out.
    Character& MakeCharacter(rt::SceneObject& parent, const std::string& name) {
        auto& object = parent.AddChild(name);
        auto& character = static_cast<Character&>(object.Attach(registry.Create("Character")));
        character.characterName = name;
        character.characterClass = CharacterClass::warrior;
        character.attributeStrength = character.attributeAccuracy = 12;
        character.attributeToughness = character.attributeAwareness = 12;
        scene.Activate(object);
        return character;
    }
    // An item in the member's pack, usable by warriors unless another class is named.
    Item& Carry(Character& who, const std::string& name, W type,
                CharacterClass usableBy = CharacterClass::warrior) {
        auto& object = loose->AddChild(name);
        auto& item = object.AddComponent<Item>();
        item.itemName = name;
        item.type = type;
        // Exactly one class may use the item. Since every member is a warrior, naming another
        // class gives an item that lies in the pack but cannot be worn.
        item.isUsableBy = {usableBy};
        item.sprite = Picture(name);
        scene.Activate(object);
        // The reference comes from AddItem and not from the local item, so callers compare against
        // the item the pack itself reports. AddItem has to return an item here, as the result is
        // dereferenced at once.
        return *who.AddItem(&item, false, true);
    }
    // Takes the item through the pack first and then equips it. The class is left at Carry's
    // default, which every member of this party meets.
    Item& Wear(Character& who, const std::string& name, W type) {
        Item& item = Carry(who, name, type);
        who.Equip(&item, false);
        return item;
    }

    // The member is set before the push, because the screen draws itself for that place when it
    // opens. The number may lie outside the party: Open(5) is used to show the fallback to place
    // 0.
    void Open(int member) {
        equipment->selectedCharacter = member;
        GameManager::PushView(equipment);
    }
    // Each key goes to whichever view is current at that moment. {0, 7, 4} on the slots opens the
    // equip list, moves down one entry there and asks for its information.
    static void Press(std::initializer_list<int> keys) {
        for (int k : keys) GameManager::OnButton(k);
    }
    // The index in the result is the key to press. An inactive button is given as "-" whatever
    // text it still holds, so leftover labels do not disturb a comparison.
    Labels Shown() const {
        Labels shown;
        for (int k = 0; k < 9; ++k) shown.push_back(buttons[k]->active ? LabelText(k) : "-");
        return shown;
    }
    TextWithShadow* SlotText(W type) const {
        switch (type) {
            case W::Shield:
                return windows->shieldText;
            case W::Hat:
                return windows->hatText;
            case W::Armour:
                return windows->armorText;
            case W::Amulet:
                return windows->amuletText;
            // The weapon has no case of its own, so it and any type without a slot end up at the
            // weapon text.
            default:
                return windows->weaponText;
        }
    }
    // The slot drawn in the selected colour; none when no slot or several are.
    std::optional<W> HighlightedSlot() const {
        std::optional<W> found;
        for (W type : {W::Weapon, W::Shield, W::Hat, W::Armour, W::Amulet}) {
            if (ColorOf(SlotText(type)) != windows->selectedColor) continue;
            // A second match makes the answer empty. If weapon and hat were both drawn as
            // selected, the loop would stop at the hat, and a comparison with either slot would
            // fail.
            if (found) return std::nullopt;
            found = type;
        }
        return found;
    }

    EquipmentView* equipment = nullptr;
    EquipView* equip = nullptr;
    InventoryView* inventory = nullptr;
    Party* party = nullptr;
    // Parent for the objects of all items the tests create, kept apart from the views and the
    // party.
    rt::SceneObject* loose = nullptr;
    std::vector<Character*> members;
    // home is where each test starts and where Back leads from the slots; exploration is where
    // Exit leads.
    HomeView home, exploration;
};

// Equip is offered when the pack holds something the member may put in the slot or when the slot
// is filled. Info needs a filled slot, and Left and Right need somebody else in the party.
TEST_F(EquipmentViewTest, TheButtonsFollowWhatTheSlotHoldsAndWhatThePackOffers) {
    // WizardsStaff is a weapon a warrior may not use, so its row equals the one for an empty pack.
    // SwordWorn has nothing else to change to, yet Equip stays because the slot can be emptied.
    enum class Pack { Empty, OwnSword, WizardsStaff, SwordWorn };
    struct Case {
        Pack pack;
        bool alone;
        Labels labels;
    } cases[] = {
        {Pack::Empty, false, {"-", "Up", "Items", "Left", "-", "Right", "Exit", "Down", "Back"}},
        {Pack::OwnSword, false, {"Equip", "Up", "Items", "Left", "-", "Right", "Exit", "Down", "Back"}},
        {Pack::WizardsStaff, false, {"-", "Up", "Items", "Left", "-", "Right", "Exit", "Down", "Back"}},
        {Pack::SwordWorn, false, {"Equip", "Up", "Items", "Left", "Info", "Right", "Exit", "Down", "Back"}},
        {Pack::SwordWorn, true, {"Equip", "Up", "Items", "-", "Info", "-", "Exit", "Down", "Back"}},
    };
    for (const Case& c : cases) {
        Character& ann = *members[0];
        // All cases share one Ann, so what the previous case gave her has to go first.
        ann.ResetInventory();
        // Missing members leave null places behind, so the party keeps its three places even when
        // Ann is alone.
        party->characters = {&ann, c.alone ? nullptr : members[1], c.alone ? nullptr : members[2]};
        if (c.pack == Pack::WizardsStaff) Carry(ann, "Staff", W::Weapon, CharacterClass::wizard);
        if (c.pack == Pack::OwnSword) Carry(ann, "Sword", W::Weapon);
        if (c.pack == Pack::SwordWorn) Wear(ann, "Sword", W::Weapon);
        Open(0);
        const int what = static_cast<int>(c.pack);
        EXPECT_EQ(Shown(), c.labels) << "pack " << what << (c.alone ? " alone" : "");
        Press({0});
        // Key 0 is pressed even when Equip is hidden, and then the slot screen must stay current.
        // The cast gives both branches of the conditional one pointer type.
        EXPECT_EQ(GameManager::GetView(), c.labels[0] == "Equip" ? static_cast<IView*>(equip) : equipment)
            << "pack " << what;
        GameManager::view = &home;
    }
}

// Five presses go once round the five slots and end on the weapon, so the second walk starts where
// the first did. The stored slot and the highlighted one are checked together, as a redraw could
// be missed while the field is right.
TEST_F(EquipmentViewTest, UpAndDownWalkTheSlotsRoundInTheirOrder) {
    Open(0);
    ASSERT_EQ(HighlightedSlot(), W::Weapon);
    struct Walk {
        int key;
        std::vector<W> slots;  // after each press
    } walks[] = {
        {1, {W::Amulet, W::Armour, W::Hat, W::Shield, W::Weapon}},
        {7, {W::Shield, W::Hat, W::Armour, W::Amulet, W::Weapon}},
    };
    for (const Walk& walk : walks)
        for (W expected : walk.slots) {
            Press({walk.key});
            EXPECT_EQ(equipment->selectedEquipment, expected) << "key " << walk.key;
            EXPECT_EQ(HighlightedSlot(), expected) << "key " << walk.key;
        }
}

// Left counts the places upwards and Right downwards. With everybody present, three presses of
// Left from 0 give 1, 2, 0 and two of Right then give 2, 1. With place 1 empty, Left goes from 0
// straight to 2.
TEST_F(EquipmentViewTest, LeftAndRightWrapOverThePlacesAndSkipEmptyOnes) {
    struct Case {
        std::vector<bool> present;  // places 1 and 2
        std::vector<int> keys;
        std::vector<int> places;  // after each key
    } cases[] = {
        {{true, true}, {3, 3, 3, 5, 5}, {1, 2, 0, 2, 1}},
        {{false, true}, {3, 3, 5, 5}, {2, 0, 2, 0}},
        {{true, false}, {5, 5, 3}, {1, 0, 1}},
    };
    Wear(*members[2], "Axe", W::Weapon);
    for (const Case& c : cases) {
        party->characters = {members[0], c.present[0] ? members[1] : nullptr,
                             c.present[1] ? members[2] : nullptr};
        Open(0);
        // Moves off the weapon, which is the slot an opened screen starts on. Only from another
        // slot can the test tell that changing the member keeps the slot.
        Press({7});
        std::vector<int> places;
        for (int key : c.keys) {
            Press({key});
            places.push_back(equipment->GetSelectedCharacter());
            EXPECT_EQ(equipment->selectedEquipment, W::Shield) << "the slot stays";
        }
        EXPECT_EQ(places, c.places);
        GameManager::view = &home;
    }
    // The slots show whoever was reached.
    party->characters = {members[0], members[1], members[2]};
    Open(1);
    // One Left from Bob at place 1 reaches Cat at place 2, who wears the axe.
    Press({3});
    EXPECT_EQ(Shows(windows->weaponText), "Axe");
}

TEST_F(EquipmentViewTest, OpeningStartsOnTheWeaponAndAPlaceOutsideThePartyFallsBackToTheFirst) {
    Wear(*members[0], "Mace", W::Weapon);
    Open(0);
    // Leaves the hat selected, so that finding the weapon after the next opening proves a reset.
    Press({7, 7});
    GameManager::view = &home;
    Open(5);
    EXPECT_EQ(equipment->GetSelectedCharacter(), 0);
    EXPECT_EQ(equipment->selectedEquipment, W::Weapon);
    EXPECT_EQ(Shows(windows->weaponText), "Mace");
    EXPECT_EQ(Shows(windows->shieldText), TextContainer::None);
}

TEST_F(EquipmentViewTest, HandingAMemberOverRedrawsTheSlotsAtOnce) {
    Wear(*members[1], "Helm", W::Hat);
    Open(0);
    EXPECT_EQ(Shows(windows->hatText), TextContainer::None);
    // No button is pressed in between, so the new text can only come from this call.
    equipment->SetSelectedCharacter(1);
    EXPECT_EQ(equipment->GetSelectedCharacter(), 1);
    EXPECT_EQ(Shows(windows->hatText), "Helm");
}

// Four items go in and two come out: the staff is dropped for its class and the helm for its slot.
// The worn spear stays in the list, marked with a star, and the entry for none follows the items
// without being one of them.
TEST_F(EquipmentViewTest, TheEquipListHoldsOnlyWhatFitsAndTheMemberMayWearWithNoneLast) {
    Character& ann = *members[0];
    Carry(ann, "Mace", W::Weapon);
    Carry(ann, "Oak Staff", W::Weapon, CharacterClass::wizard);
    Carry(ann, "Helm", W::Hat);
    Item& spear = Wear(ann, "Spear", W::Weapon);
    Open(0);
    Press({0});
    ASSERT_EQ(GameManager::GetView(), equip);
    EXPECT_EQ(equip->items, (std::vector<Item*>{ann.inventory[0], &spear}));
    EXPECT_EQ(equip->equipped, 1);
    EXPECT_EQ(equip->itemType, W::Weapon);
    EXPECT_EQ(Lines(), (Labels{"Mace", "* Spear", TextContainer::None, "", ""}));
    // The selection starts on entry 0, although the worn item is entry 1.
    EXPECT_EQ(LineColor(0), Yellow());
    const Labels withInfo{"Equip", "Up", "-", "-", "Info", "-", "Exit", "Down", "Back"};
    Labels withoutInfo = withInfo;
    withoutInfo[4] = "-";
    struct Step {
        // Two items and the none entry make three positions. Up from 0 wraps to 2, and Down then
        // gives 0, 1, 2 and 0 again.
        int key, selected;
    } steps[] = {{1, 2}, {7, 0}, {7, 1}, {7, 2}, {7, 0}};
    for (const Step& s : steps) {
        Press({s.key});
        EXPECT_EQ(equip->selectedItemId, s.selected);
        EXPECT_EQ(LineColor(s.selected), Yellow());
        EXPECT_EQ(Shown(), s.selected == 2 ? withoutInfo : withInfo) << "entry " << s.selected;
    }
    // The steps ended on entry 0, so one Up reaches the none entry, where key 4 must do nothing.
    Press({1, 4});
    EXPECT_EQ(GameManager::GetView(), equip) << "no information on (none)";
}

// The cases build on each other with the same Bob. The list is Cap, Helm, none: Down picks the
// helm, no key at all picks the cap again, and Up wraps to none and empties the slot.
TEST_F(EquipmentViewTest, ChoosingAnEntryWearsItOrEmptiesTheSlotAndReturnsToTheSlots) {
    Character& bob = *members[1];
    Item& cap = Wear(bob, "Cap", W::Hat);
    Item& helm = Carry(bob, "Helm", W::Hat);
    struct Case {
        std::vector<int> keys;  // in the equip view, before Equip
        Item* worn;
        const char* slot;
    } cases[] = {{{7}, &helm, "Helm"}, {{}, &cap, "Cap"}, {{1}, nullptr, "(none)"}};
    for (const Case& c : cases) {
        Open(1);
        Press({7, 7});  // the hat
        Press({0});
        ASSERT_EQ(GameManager::GetView(), equip);
        for (int key : c.keys) Press({key});
        Press({0});
        EXPECT_EQ(bob.Equipped(W::Hat), c.worn) << c.slot;
        EXPECT_EQ(GameManager::GetView(), equipment) << c.slot;
        // Coming back from the list keeps the hat selected, unlike a fresh opening, which starts
        // on the weapon.
        EXPECT_EQ(equipment->selectedEquipment, W::Hat) << c.slot;
        EXPECT_EQ(Shows(windows->hatText), c.slot);
        EXPECT_EQ(Shown()[4], c.worn ? "Info" : "-") << c.slot;
        GameManager::view = &home;
    }
}

TEST_F(EquipmentViewTest, InfoShowsTheWornOrTheSelectedItemForTheMember) {
    Character& cat = *members[2];
    Item& robe = Wear(cat, "Mail", W::Armour);
    Item& plate = Carry(cat, "Plate", W::Armour);
    Open(2);
    Press({1, 1, 4});  // the armour
    ASSERT_EQ(GameManager::GetView(), InfoView::instance);
    EXPECT_EQ(InfoView::instance->infoObject, &robe);
    EXPECT_EQ(InfoView::instance->item, &robe);
    EXPECT_EQ(InfoView::instance->combatant, &cat);
    EXPECT_FALSE(InfoView::instance->shortLabel);
    EXPECT_EQ(InfoView::instance->oneSpriteOnVignette, nullptr);
    // Key 4 closes the information again and leads back to the view that asked for it, here the
    // slots and further down the equip list with its entry still selected.
    Press({4});
    ASSERT_EQ(GameManager::GetView(), equipment);
    EXPECT_EQ(equipment->selectedEquipment, W::Armour);
    Press({0, 7, 4});
    ASSERT_EQ(GameManager::GetView(), InfoView::instance);
    EXPECT_EQ(InfoView::instance->infoObject, &plate);
    EXPECT_EQ(InfoView::instance->combatant, &cat);
    Press({4});
    EXPECT_EQ(GameManager::GetView(), equip);
    EXPECT_EQ(equip->selectedItemId, 1);
}

TEST_F(EquipmentViewTest, ItemsOpensThePlainInventoryForTheSelectedMember) {
    Carry(*members[1], "Rope", W::None);
    // Leaves shop settings in the shared inventory view, so the test fails if opening it from the
    // slots does not set every checked flag anew.
    inventory->Setup(&home, false, nullptr, true, false, 50, 150, nullptr, false, false, false, false, false,
                     nullptr);  // left over from a shop
    Open(1);
    Press({2});
    ASSERT_EQ(GameManager::GetView(), inventory);
    EXPECT_FALSE(inventory->shop || inventory->loot || inventory->encounter);
    EXPECT_EQ(inventory->exitView, &exploration);
    EXPECT_TRUE(inventory->destroyItemAfterGiveDrop);
    EXPECT_EQ(inventory->selectedCharacter, 1);
    EXPECT_EQ(Line(0), "Rope");
    // Right moves the inventory from Bob to Ann, and Back must carry that choice over to the slot
    // screen.
    Press({5, 8});
    ASSERT_EQ(GameManager::GetView(), equipment);
    EXPECT_EQ(equipment->GetSelectedCharacter(), 0) << "the member chosen there comes back";
    Press({2, 6});
    EXPECT_EQ(GameManager::GetView(), &exploration);
}

TEST_F(EquipmentViewTest, ExitLeadsToTheMapAndBackOneScreen) {
    // Without something to wear, key 0 would not open the equip list and the last two cases would
    // test the slots again.
    Carry(*members[0], "Mace", W::Weapon);
    struct Case {
        bool inEquip;
        int key;
        // Null stands for the slot screen, which is where Back leads from the equip list.
        IView* lands;
    } cases[] = {{false, 6, &exploration}, {false, 8, &home}, {true, 6, &exploration}, {true, 8, nullptr}};
    for (const Case& c : cases) {
        GameManager::view = &home;
        Open(0);
        if (c.inEquip) Press({0});
        Press({c.key});
        IView* expected = c.lands ? c.lands : equipment;
        EXPECT_EQ(GameManager::GetView(), expected) << (c.inEquip ? "equip " : "slots ") << c.key;
    }
}

}  // namespace
