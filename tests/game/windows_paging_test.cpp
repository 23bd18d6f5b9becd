// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/ui/list_window.h"
#include "game/windows_fixture.h"

namespace {

// Checks how a list longer than its window is paged, first in the bare calculation and then
// through the window manager. PageListWindow takes the number of entries, the selection, the
// number of lines and the previous start, and returns the visible range with flags for hidden
// ends. The manager keeps that start in inventoryWindowStart, draws a marker over an end line when
// entries are hidden beyond it, and carries the start into the next paged draw, whichever list
// that is.
struct Step {
    int selected;
    int first, last;
    bool top, bottom;
};

// Five lines over six entries, walking down to the end and back up with the window carried along.
TEST(ListWindowTest, FollowsTheSelectionWithOneEntryOfContext) {
    // Only two windows are possible, 0 to 4 and 1 to 5. Going down, entry 3 is the last one above
    // the bottom marker, so selecting 4 moves the window. Going up, entry 2 is the first one below
    // the top marker, so selecting 1 moves it back.
    const std::vector<Step> walk = {
        {0, 0, 4, false, true}, {1, 0, 4, false, true}, {2, 0, 4, false, true}, {3, 0, 4, false, true},
        {4, 1, 5, true, false}, {5, 1, 5, true, false}, {4, 1, 5, true, false}, {3, 1, 5, true, false},
        {2, 1, 5, true, false}, {1, 0, 4, false, true}, {0, 0, 4, false, true},
    };
    int start = 0;
    for (const Step& step : walk) {
        const ListWindow w = PageListWindow(6, step.selected, 5, start);
        EXPECT_EQ(std::make_tuple(w.first, w.last, w.topMarker, w.bottomMarker),
                  std::make_tuple(step.first, step.last, step.top, step.bottom))
            << "selection " << step.selected;
        // The start has to be carried over because the selection alone does not fix the window:
        // entry 2 is seen in 0 to 4 on the way down and in 1 to 5 on the way up.
        start = w.first;
    }
}

TEST(ListWindowTest, AWindowLeftPastTheEndIsPulledBackInside) {
    struct Case {
        int entries, lines, selected, start;
        int first, last;
    } cases[] = {
        {6, 5, 3, 2, 1, 5},     // one past the end: the window steps back by one
        {6, 5, 5, 2, 1, 5},     // and still shows the selected last entry
        {12, 10, 9, 8, 2, 11},  // a window left by a longer list, several past the end
        {7, 5, 2, 5, 1, 5},     // a window below the selection is pulled up to it
    };
    for (const Case& c : cases) {
        const ListWindow w = PageListWindow(c.entries, c.selected, c.lines, c.start);
        EXPECT_EQ(std::make_pair(w.first, w.last), std::make_pair(c.first, c.last))
            << c.entries << "/" << c.start;
        EXPECT_LT(w.last, c.entries);
        // The selection may stand on the first line only when it is entry 0. Anywhere else that
        // line would be covered by the top marker.
        EXPECT_TRUE(w.first < c.selected || c.selected == 0);
    }
}

class WindowsPagingTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        // The items are created once and shared by all inventories in a test, so Carry can change
        // the count without changing which item has which name.
        for (int i = 0; i < 8; ++i) owned.push_back(std::make_unique<FakeItem>("Item " + std::to_string(i)));
        party.members[0] = &hero;
    }
    // Lends the hero the first items of the owned set, replacing what was carried. The count must
    // not exceed the eight that SetUp creates.
    void Carry(int count) {
        hero.items.clear();
        for (int i = 0; i < count; ++i) hero.items.push_back(owned[i].get());
    }
    void Inventory(int selected) {
        windows->DrawInventory(&hero, selected, false, false, false, false, false, false, 0, false, false,
                               true);
    }
    FakeCombatant hero;
    std::vector<std::unique_ptr<FakeItem>> owned;
};

TEST_F(WindowsPagingTest, MarkersCoverTheHiddenEndsInWhite) {
    Carry(6);
    // The window covers items 0 to 4, but the marker takes the line of Item 4, so four names
    // remain readable.
    Inventory(2);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 3",
                                                 ViewWindowManager::kBottomMarker}));
    EXPECT_EQ(LineColor(2), Yellow());
    EXPECT_EQ(LineColor(4), White());
    // Selecting the last item moves the window to 1 to 5, and now the top marker hides Item 1.
    Inventory(5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{ViewWindowManager::kTopMarker, "Item 2", "Item 3", "Item 4",
                                                 "Item 5"}));
    EXPECT_EQ(windows->inventoryWindowStart, 1);
    EXPECT_EQ(ViewWindowManager::kTopMarker, std::string(15, ' ') + "\u00BB");
    EXPECT_EQ(ViewWindowManager::kBottomMarker, std::string(15, ' ') + "\u00AB");
}

TEST_F(WindowsPagingTest, AListThatFitsFillsFromTheTopAndKeepsTheSharedStart) {
    // A start of 3 would skip entries if it were applied. Five items fit on five lines, so the
    // list ignores the value and also leaves it unchanged for the next long list.
    windows->inventoryWindowStart = 3;
    Carry(5);
    Inventory(4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 3", "Item 4"}));
    Carry(2);
    Inventory(0);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Item 0", "Item 1", "", "", ""}));
    EXPECT_EQ(windows->inventoryWindowStart, 3);
}

// One window start serves every list, so a list may open on the window another one left behind.
TEST_F(WindowsPagingTest, TheWindowStartIsSharedBetweenLists) {
    Carry(8);
    Inventory(7);
    // Eight items with the last one selected give 8 - 5 = 3.
    EXPECT_EQ(windows->inventoryWindowStart, 3);
    std::vector<FakeJournalEntry> notes;
    for (int i = 0; i < 6; ++i) notes.emplace_back("Note " + std::to_string(i));
    std::vector<IJournalEntry*> journal;
    // The pointers are taken only after all the notes are in place, because a growing vector moves
    // its elements and would leave earlier addresses dangling.
    for (auto& note : notes) journal.push_back(&note);
    // Six notes allow a start of 1 at most, so the inherited 3 is cut back and the new value is
    // stored for whichever list comes next.
    windows->DrawJournal(journal, 4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{ViewWindowManager::kTopMarker, "Note 2", "Note 3", "Note 4",
                                                 "Note 5"}));
    EXPECT_EQ(windows->inventoryWindowStart, 1);
}

TEST_F(WindowsPagingTest, AShrunkInventoryStepsItsWindowBack) {
    Carry(7);
    Inventory(6);
    // The steps below mean something only if the window really starts at 2, so the test stops here
    // otherwise.
    ASSERT_EQ(windows->inventoryWindowStart, 2);
    Carry(6);  // the last item was given away
    Inventory(5);
    EXPECT_EQ(Lines(), (std::vector<std::string>{ViewWindowManager::kTopMarker, "Item 2", "Item 3", "Item 4",
                                                 "Item 5"}));
    // Five items fit again, so the stored start no longer counts and the marker disappears.
    Carry(5);
    Inventory(4);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Item 0", "Item 1", "Item 2", "Item 3", "Item 4"}));
}

// Spells and equipment candidates left with a window past their end still show only their own entries.
TEST_F(WindowsPagingTest, ShortListsNeverReadPastTheirEnd) {
    Carry(8);
    Inventory(7);
    std::vector<FakeSpell> spells = {{"A", 1}, {"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}};
    for (auto& spell : spells) hero.spells.push_back(&spell);
    // The inventory left a start of 3. Six spells cut it to 1, and the marker covers B.
    windows->DrawSpells(&hero, 4, false, false, false, false, false);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{ViewWindowManager::kTopMarker, "C (1)", "D (1)", "E (1)", "F (1)"}));
    windows->inventoryWindowStart = 9;
    const std::vector<IWindowItem*> candidates = {owned[0].get(), owned[1].get(), owned[2].get(),
                                                  owned[3].get(), owned[4].get()};
    // Five candidates plus "(none)" make six entries, so a start of 9 is cut to 1 and index 5
    // selects "(none)". With -1 as the worn index no line gets a star.
    windows->DrawEquip(candidates, 5, -1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{ViewWindowManager::kTopMarker, "Item 2", "Item 3", "Item 4",
                                                 "(none)"}));
}

}  // namespace
