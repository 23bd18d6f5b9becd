// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/windows_fixture.h"

namespace {

// Checks what the list windows write for items, equipment candidates, spells, journal entries and
// plain names: the text of each line, its colour and the status field beside the list. The tests
// fill a fake character or a list of entries, call one draw method on the shared window manager,
// and read the five visible lines back. Yellow marks the selection, white a normal entry and grey
// one that is unavailable or finished. Later draws in a test overwrite the lines of earlier ones,
// so the order of calls matters there.
class WindowsListsTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        party.members = {&hero, &mage, nullptr};
    }
    FakeCombatant hero{"Hero"}, mage{"Mage"};
};

TEST_F(WindowsListsTest, AnItemLineIsYellowWhiteOrGreyByWhatTheCharacterCanDoWithIt) {
    // The cases run from the strongest rule to the weakest: selection, then all white, then what
    // the character can do. Wearing something makes a line white outside combat, but in combat the
    // hat turns grey while the weapon stays white.
    struct Case {
        const char* name;
        bool selected, allWhite, usable, equippable, combat;
        WearableType type;
        rt::Color expected;
    } cases[] = {
        {"selected beats everything", true, false, false, false, false, WearableType::None, Yellow()},
        {"all white", false, true, false, false, true, WearableType::None, White()},
        {"usable", false, false, true, false, true, WearableType::None, White()},
        {"wearable outside combat", false, false, false, true, false, WearableType::Hat, White()},
        {"wearable hat in combat", false, false, false, true, true, WearableType::Hat, Grey()},
        {"weapon in combat", false, false, false, true, true, WearableType::Weapon, White()},
        {"neither", false, false, false, false, false, WearableType::Weapon, Grey()},
    };
    for (const Case& c : cases) {
        FakeItem item("Thing", c.type);
        // The item lives for one pass only, so the maps are emptied before a new address goes in.
        // A key left from the previous pass would dangle, or match a new item at the same address.
        hero.usable.clear();
        hero.equippable.clear();
        if (c.usable) hero.usable[&item] = true;
        if (c.equippable) hero.equippable[&item] = true;
        windows->DrawItem(&hero, &item, 1, c.selected, false, false, false, false, c.combat, false, 0,
                          c.allWhite);
        EXPECT_EQ(LineColor(1), c.expected) << c.name;
    }
}

TEST_F(WindowsListsTest, AnItemLineMarksWornItemsAndShowsShopPrices) {
    FakeItem sword("Sword +1", WearableType::Weapon);
    sword.value = 40;
    hero.worn[WearableType::Weapon] = &sword;
    // The price is a percentage of the item's value: 40 at 50 percent gives 20. The star comes
    // from the worn map, which holds this same item.
    windows->DrawItem(&hero, &sword, 0, false, false, false, false, false, false, true, 50, false);
    EXPECT_EQ(Line(0), "* Sword +1 (20)");
    hero.worn.clear();
    // The percentage is still 50, but the flag before it is now false, so no price appears.
    windows->DrawItem(&hero, &sword, 0, false, false, false, false, false, false, false, 50, false);
    EXPECT_EQ(Line(0), "Sword +1");
}

TEST_F(WindowsListsTest, TheInventoryStatusShowsFillGoldOrNothing) {
    FakeItem a("A"), b("B"), c("C");
    hero.items = {&a, &b, &c};
    party.gold = 321;
    struct Case {
        bool hideSize, showGold;
        const char* status;
    } cases[] = {
        {false, false, "3/8"}, {true, false, ""}, {false, true, "Gold: 321"}, {true, true, "Gold: 321"}};
    // Gold takes precedence over the fill count, so hiding the size makes no difference once gold
    // is shown. The first case has three carried items out of eight, and the second leaves the
    // field blank while its background stays visible.
    for (const Case& k : cases) {
        // Resetting first keeps a status from the previous case from passing for the new one.
        windows->Reset();
        windows->DrawInventory(&hero, 0, false, false, false, false, false, false, 0, k.hideSize, k.showGold,
                               false);
        EXPECT_EQ(Shows(windows->textGold), k.status);
        EXPECT_TRUE(windows->textGoldBackground->ActiveSelf());
        EXPECT_TRUE(windows->textGold->text->enabled);
    }
}

TEST_F(WindowsListsTest, TheSelectedItemIconFollowsTheSelection) {
    FakeItem a("A"), b("B");
    hero.items = {&a, &b};
    windows->DrawInventory(&hero, 1, false, false, false, false, false, false, 0, false, false, false);
    EXPECT_TRUE(windows->inventorySelectedItem->Object().ActiveSelf());
    EXPECT_EQ(windows->inventorySelectedItem->sprite, b.icon);
    // With two items, index 2 is past the end, so nothing is selected and the icon from the
    // previous draw must go away.
    windows->DrawInventory(&hero, 2, false, false, false, false, false, false, 0, false, false, false);
    EXPECT_FALSE(windows->inventorySelectedItem->Object().ActiveSelf());
}

TEST_F(WindowsListsTest, EmptyListsSayWhyInWhite) {
    windows->DrawInventory(&hero, 0, false, false, false, false, false, false, 0, false, false, false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"No items available.", "", "", "", ""}));
    EXPECT_EQ(LineColor(0), White());
    windows->DrawSpells(&hero, 0, false, false, false, false, false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"No spells available.", "", "", "", ""}));
    // An empty journal has no message of its own, and it must also wipe the spell message left on
    // the first line.
    windows->DrawJournal({}, 0);
    EXPECT_EQ(Lines(), std::vector<std::string>(5, ""));
}

TEST_F(WindowsListsTest, EquipmentCandidatesEndWithNone) {
    FakeItem mace("Mace +2 (3)", WearableType::Weapon, "Mace"), axe("Axe", WearableType::Weapon);
    // The window adds "(none)" after the candidates, so with two of them index 2 selects it. The
    // last argument is the index of the candidate that gets the star, here the mace.
    windows->DrawEquip({&mace, &axe}, 2, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"* Mace +2 (3)", "Axe", "(none)", "", ""}));
    EXPECT_EQ(LineColor(2), Yellow());
    EXPECT_EQ(LineColor(0), White());
    // Without candidates "(none)" moves up to index 0 and is the only entry.
    windows->DrawEquip({}, 0, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"(none)", "", "", "", ""}));
}

TEST_F(WindowsListsTest, APagedCandidateListShowsBareNames) {
    // The window takes plain pointers, so this vector keeps the items alive until the test ends.
    std::vector<std::unique_ptr<FakeItem>> owned;
    std::vector<IWindowItem*> candidates;
    for (int i = 0; i < 5; ++i) {
        owned.push_back(std::make_unique<FakeItem>("Ring " + std::to_string(i) + " +1", WearableType::Amulet,
                                                   "Ring " + std::to_string(i)));
        candidates.push_back(owned.back().get());
    }
    // Five rings and "(none)" make six entries for five lines, so the list is paged. The names
    // then lose their "+1" suffix, and the marker takes the last line in place of Ring 4.
    windows->DrawEquip(candidates, 0, 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Ring 0", "* Ring 1", "Ring 2", "Ring 3",
                                                 ViewWindowManager::kBottomMarker}));
}

TEST_F(WindowsListsTest, SpellsTooDearOrOfTheDeadAreGrey) {
    FakeSpell cheap("Spark", 2), dear("Storm", 5), unfit("Mend", 1, SpellType::Heal, false);
    hero.spells = {&cheap, &dear, &unfit};
    hero.sp = 4;
    // With 4 spell points Spark at 2 is affordable and Storm at 5 is not. Mend is selected, and
    // yellow wins even though the spell is marked unfit.
    windows->DrawSpells(&hero, 2, false, false, false, false, false);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Spark (2)", "Storm (5)", "Mend (1)", "", ""}));
    EXPECT_EQ(std::vector<rt::Color>({LineColor(0), LineColor(1), LineColor(2)}),
              std::vector<rt::Color>({White(), Grey(), Yellow()}));
    EXPECT_EQ(Shows(windows->textGold), "SP: 4/10");
    hero.hp = 0;
    windows->DrawSpells(&hero, 1, false, false, false, false, false);
    EXPECT_EQ(LineColor(0), Grey());
}

TEST_F(WindowsListsTest, OnlyAdventurersShowTheirSpellPoints) {
    FakeCombatant goblin("Goblin");
    // The flag alone decides: a combatant that is not a character gets an empty status, while the
    // background behind it stays on.
    goblin.character = false;
    windows->DrawSpells(&goblin, 0, false, false, false, false, false);
    EXPECT_EQ(Shows(windows->textGold), "");
    EXPECT_TRUE(windows->textGoldBackground->ActiveSelf());
}

TEST_F(WindowsListsTest, JournalEntriesAreGreyOnceCompleted) {
    FakeJournalEntry open("Find the key"), done("Free the mule", true);
    windows->DrawJournal({&open, &done}, 0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Find the key", "Free the mule", "", "", ""}));
    EXPECT_EQ(std::make_pair(LineColor(0), LineColor(1)), std::make_pair(Yellow(), Grey()));
    // Selection outranks completion, so the finished entry turns yellow when selected and grey
    // again when the selection moves on.
    windows->DrawJournal({&open, &done}, 1);
    EXPECT_EQ(std::make_pair(LineColor(0), LineColor(1)), std::make_pair(White(), Yellow()));
}

// Seven names on five lines allow a top of 2 at most, so asking for 4 gives the same lines as
// asking for 2. No markers are drawn here, unlike in the paged lists.
TEST_F(WindowsListsTest, APlainListStartsWhereTheCallerSaysButNeverPastTheEnd) {
    const std::vector<std::string> names = {"Bat", "Crab", "Eel", "Imp", "Orc", "Rat", "Wolf"};
    struct Case {
        int top, selected;
        std::vector<std::string> lines;
    } cases[] = {
        {1, 2, {"Crab", "Eel", "Imp", "Orc", "Rat"}},
        {2, 6, {"Eel", "Imp", "Orc", "Rat", "Wolf"}},
        {4, 6, {"Eel", "Imp", "Orc", "Rat", "Wolf"}},
    };
    for (const Case& c : cases) {
        windows->DrawList(&names, c.selected, c.top);
        EXPECT_EQ(Lines(), c.lines) << "top " << c.top;
        // Lines are matched to the selection by their text, which works because the names are all
        // different.
        for (int i = 0; i < kLines; ++i)
            EXPECT_EQ(LineColor(i), Line(i) == names[c.selected] ? Yellow() : White());
    }
    windows->inventoryWindowStart = 0;
    // A null list draws nothing: the first line still holds "Eel" from the last case, and the
    // shared window start keeps its value.
    windows->DrawList(nullptr, 0, 0);
    EXPECT_EQ(Line(0), "Eel");
    EXPECT_EQ(windows->inventoryWindowStart, 0);
}

}  // namespace
