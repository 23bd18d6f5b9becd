// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/combat/creature.h"
#include "game/journal_note.h"
#include "game/managers/game_manager.h"
#include "game/persistence/save_manager.h"
#include "game/stand_in_view.h"
#include "game/views/alert_view.h"
#include "game/views/bestiary_view.h"
#include "game/views/codex_view.h"
#include "game/views/info_view.h"
#include "game/views/journal_view.h"
#include "game/views/text_list_view.h"
#include "game/windows_fixture.h"

namespace {

using Labels = std::vector<std::string>;

// Drives the journal, the codex index, the list pages and the bestiary by button number through
// GameManager, then reads the result back from the shared windows: text lines, slot pictures and
// the nine button labels. A test builds its view in the scene, pushes it on top of the current
// view and presses keys; the position in a label list is the number that Press takes. The current
// view, the title view and the bestiary are statics, so SetUp points them at the fixture and
// TearDown clears them before the next test.
class CodexViewsTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        auto& views = scene.Root().AddChild("Views");
        alert = &views.AddChild("Alert").AddComponent<AlertView>();
        alert->Created();
        info = &views.AddChild("Info").AddComponent<InfoView>();
        info->Created();
        GameManager::view = &home;
        GameManager::explorationView = &home;
        GameManager::titleViewStatic = &title;
    }
    void TearDown() override {
        // These statics point at home and title, which are members of the fixture and die with it,
        // so they must not keep the addresses.
        GameManager::view = GameManager::explorationView = GameManager::titleViewStatic = nullptr;
        SaveManager::bestiary.reset();
        WindowsFixture::TearDown();
    }

    // A journal over notes with these labels, the first `active` of them listed.
    JournalView& Journal(const std::vector<std::string>& labels, size_t active) {
        auto& parent = scene.Root().AddChild("Notes");
        for (size_t k = 0; k < labels.size(); ++k) {
            JournalNote& note = parent.AddChild(labels[k]).AddComponent<JournalNote>();
            note.label = labels[k];
            // With active 1 and two labels the first note is listed and the second is not; with
            // active 0 none is.
            note.isActive = k < active;
            // Both pictures are named after the label, so the name read from a slot tells which
            // note is selected and whether its icon or its large picture is shown.
            note.picture = Picture(labels[k] + " picture");
            note.icon = Picture(labels[k] + " icon");
            // Kept so that a test can change the flags of a note after the journal was created.
            notes.push_back(&note);
        }
        auto& journal = scene.Root().AddChild("Journal").AddComponent<JournalView>();
        journal.journalEntryParentObject = &parent;
        journal.Created();
        return journal;
    }
    // Fills the saved bestiary with creatures named by index. A count of 0 still creates the list,
    // which is a different state from having no list at all.
    void Bestiary(int count) {
        SaveManager::bestiary.emplace();
        for (int k = 0; k < count; ++k) {
            auto& creature = scene.Root().AddChild("Beast").AddComponent<Creature>();
            creature.creatureName = "Beast " + std::to_string(k);
            creature.sprite = Picture(creature.creatureName);
            SaveManager::bestiary->push_back(&creature);
        }
    }
    static void Press(int button) { GameManager::OnButton(button); }

    AlertView* alert = nullptr;
    InfoView* info = nullptr;
    ChainedView home, title;
    std::vector<JournalNote*> notes;
};

TEST_F(CodexViewsTest, TheJournalListsTheActiveNotesAndIsAvailableOnlyWithOne) {
    JournalView& journal = Journal({"Ashes", "Hidden", "Wares"}, 0);
    // The same journal becomes available below without being created again, so the flags are read
    // when asked, not stored by Created.
    EXPECT_FALSE(journal.available());
    notes[0]->isActive = notes[2]->isActive = true;
    notes[2]->isDone = true;
    EXPECT_TRUE(journal.available());
    GameManager::PushView(&journal);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Ashes", "Wares", "", "", ""}));
    EXPECT_EQ(LineColor(0), Yellow());
    EXPECT_EQ(LineColor(1), Grey());  // done
    EXPECT_EQ(Buttons(), (Labels{"-", "Up", "-", "-", "Info", "-", "Exit", "Down", "Back"}));
    EXPECT_EQ(SlotShows(3), "Ashes icon");
    Press(1);  // wraps to the last
    // The selection counts listed notes only: Wares is the third note but the second line, hence
    // 1.
    EXPECT_EQ(journal.selected, 1);
    EXPECT_EQ(SlotShows(3), "Wares icon");
    Press(7);
    EXPECT_EQ(journal.selected, 0);
}

TEST_F(CodexViewsTest, AJournalOfOneNoteHasNoUpOrDownAndInfoShowsItsFullText) {
    JournalView& journal = Journal({"Ashes", "Wares"}, 1);
    GameManager::PushView(&journal);
    EXPECT_EQ(Buttons(), (Labels{"-", "-", "-", "-", "Info", "-", "Exit", "-", "Back"}));
    Press(4);
    EXPECT_EQ(GameManager::GetView(), alert);
    EXPECT_EQ(Shows(windows->text), "Ashes, in full.");
    EXPECT_EQ(SlotShows(3), "Ashes icon");
    EXPECT_EQ(Buttons(), (Labels{"-", "-", "-", "-", "OK", "-", "-", "-", "-"}));
    // The alert was put on top of the journal, so its OK uncovers the journal and not the view
    // below it.
    Press(4);
    EXPECT_EQ(GameManager::GetView(), &journal);
    Press(6);
    EXPECT_EQ(GameManager::GetView(), &home);
}

TEST_F(CodexViewsTest, TheCodexIndexLeadsToItsPagesWhoseExitGoesToTheTitle) {
    auto& attributes = scene.Root().AddChild("Attributes").AddComponent<TextListView>();
    attributes.texts = {"Strength"};
    auto& spells = scene.Root().AddChild("Spells").AddComponent<TextListView>();
    spells.texts = {"Spell points"};
    auto& beasts = scene.Root().AddChild("Beasts").AddComponent<BestiaryView>();
    auto& codex = scene.Root().AddChild("Codex").AddComponent<CodexView>();
    codex.attributesView = &attributes;
    codex.bestiaryView = &beasts;
    // Pages given here follow the three fixed lines. Status Effects has its line although no view
    // is set for it.
    codex.moreViews = {&spells};
    codex.Created();
    home.lastView = nullptr;
    // The index is pushed on top of the title, as from the main menu, and not on top of home.
    GameManager::view = &title;
    GameManager::PushView(&codex);
    EXPECT_EQ(Shows(windows->text),
              "<color=#d1e17cff>> Attributes\n</color>  Status Effects\n  Bestiary\n  Spells\n");
    EXPECT_EQ(Buttons(), (Labels{"-", "Up", "-", "-", "Select", "-", "Exit", "Down", "-"}));
    Press(1);  // wraps to the last line
    Press(4);
    EXPECT_EQ(GameManager::GetView(), &spells);
    EXPECT_EQ(Shows(windows->text), "Spell points");
    Press(8);  // Back: the index again
    EXPECT_EQ(GameManager::GetView(), &codex);
    // Down reaches Attributes only because the index kept its last line selected while Spells was
    // open; from the first line it would have led to Status Effects.
    Press(7);  // round to the first line
    Press(4);
    EXPECT_EQ(GameManager::GetView(), &attributes);
    Press(6);  // Exit: the title, past the index
    EXPECT_EQ(GameManager::GetView(), &title);
}

TEST_F(CodexViewsTest, AnEmptyBestiaryShowsItsTextAndOnlyBackAndExit) {
    auto& beasts = scene.Root().AddChild("Beasts").AddComponent<BestiaryView>();
    beasts.emptyText = "Nothing met yet.";
    beasts.exitView = &title;
    // No bestiary has been created yet, so this covers the missing list; the second half covers
    // one that exists and is empty.
    GameManager::PushView(&beasts);
    EXPECT_EQ(Shows(windows->text), "Nothing met yet.");
    EXPECT_EQ(Buttons(), (Labels{"-", "-", "-", "-", "-", "-", "Exit", "-", "Back"}));
    Bestiary(0);
    // The Exit button depends on this pointer: without a view to go to, its label becomes a dash.
    beasts.exitView = nullptr;
    GameManager::PushView(&beasts);
    EXPECT_EQ(Buttons(), (Labels{"-", "-", "-", "-", "-", "-", "-", "-", "Back"}));
}

TEST_F(CodexViewsTest, TheBestiaryStopsAtBothEndsAndScrollsInAWindowOfTen) {
    Bestiary(12);
    auto& beasts = scene.Root().AddChild("Beasts").AddComponent<BestiaryView>();
    GameManager::PushView(&beasts);
    EXPECT_EQ(Buttons(), (Labels{"-", "-", "-", "-", "Info", "-", "-", "Down", "Back"}));
    EXPECT_EQ(SlotShows(3), "Beast 0");
    // Nine steps reach index 9, the last line of a window that starts at 0. The tenth selects 10
    // and moves the window to 1 to 10.
    for (int k = 0; k < 9; ++k) Press(7);
    EXPECT_EQ(beasts.selected, 9);
    EXPECT_EQ(beasts.top, 0);
    Press(7);
    EXPECT_EQ(beasts.selected, 10);
    EXPECT_EQ(beasts.top, 1);
    Press(7);
    Press(7);  // the last stays the last
    EXPECT_EQ(beasts.selected, 11);
    EXPECT_EQ(Buttons(), (Labels{"-", "Up", "-", "-", "Info", "-", "-", "-", "Back"}));
    // Eleven steps up lead from 11 to 0 and pull the window back to the top; one more changes
    // nothing, as this list does not wrap.
    for (int k = 0; k < 11; ++k) Press(1);
    EXPECT_EQ(beasts.top, 0);
    Press(1);
    EXPECT_EQ(beasts.selected, 0);
    Press(4);
    EXPECT_EQ(GameManager::GetView(), info);
    EXPECT_EQ(info->infoObject, (*SaveManager::bestiary)[0]);
    EXPECT_EQ(SlotShows(3), "Beast 0");
    Press(4);
    EXPECT_EQ(GameManager::GetView(), &beasts);
}

}  // namespace
