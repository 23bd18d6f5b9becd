// SPDX-License-Identifier: MIT
// The title, new-game and load screens over the real content, pressed as the keypad presses them.
#include <gtest/gtest.h>

#include "e2e/saved_game_fixture.h"
#include "game/console/quorvik_engine.h"
#include "game/console/sprite_button.h"
#include "game/encounters/encounter_serializable.h"
#include "game/managers/text_container.h"
#include "game/managers/view_window_manager.h"
#include "game/views/alert_view.h"
#include "game/views/character_class_selector_view.h"
#include "game/views/exploration_view.h"
#include "game/views/load_game_view.h"
#include "game/views/start_game_view.h"
#include "game/views/title_view.h"

namespace {

namespace fs = std::filesystem;

// Drives the title, slot, alert and exploration screens by keypad presses and checks the labels,
// texts and save files that result. Press hands a button to GameManager, whose current view
// changes in answer; the tests read back that view, Label and MainText. SaveInto and Spoil prepare
// slot files behind the screens, and Restart makes a screen take notice of them. The save slot and
// the autosave option are statics that outlive a test, so SetUp and TearDown reset them.
// ExplorationSaving reuses the same helpers once a new game has begun.
class TitleViews : public SavedGame {
protected:
    // Set in the constructor, which runs before SetUp, so the flag is in place when
    // SavedGame::SetUp is called and the title view can be asserted after it.
    TitleViews() { startInAGame = false; }
    void SetUp() override {
        SavedGame::SetUp();
        ASSERT_EQ(GameManager::view, TitleView::instance);
        // The tests that expect the slot to stay 0 after a "No", or to become 3 through a choice,
        // count on this start.
        SaveManager::saveSlot = 0;
    }
    void TearDown() override {
        // One of the tests switches autosaving on; left on, it could write files in the tests that
        // follow.
        GameManager::autoSaveEnabled = false;
        SavedGame::TearDown();
    }
    static void Press(int button) { GameManager::OnButton(button); }
    static std::string Label(int k) {
        const SpriteButton* button = QuorvikEngine::buttonsStatic[k];
        // A hidden button reads as empty whatever label it still holds, so comparing with ""
        // checks that nothing is offered there.
        return button->active ? button->label : "";
    }
    static std::string MainText() { return ViewWindowManager::instance->text->text->text; }
    static std::string SlotLabel(int slot) {
        // The slot rows are shown in the window's equipment texts, in this order: slot 0 in the
        // shield's, 1 in the hat's, 2 in the armor's and 3 in the amulet's.
        TextWithShadow* labels[] = {
            ViewWindowManager::instance->shieldText, ViewWindowManager::instance->hatText,
            ViewWindowManager::instance->armorText, ViewWindowManager::instance->amuletText};
        return labels[slot]->text->text;
    }
    // A game saved into the slot, through the game's own Save.
    void SaveInto(int slot) {
        // Save takes its target from the static slot, so the slot is switched for the call and put
        // back; a test can then tell a slot chosen on screen from one used here.
        const int current = SaveManager::saveSlot;
        SaveManager::saveSlot = slot;
        ASSERT_TRUE(SaveManager::Save()) << SaveManager::lastSaveError;
        SaveManager::saveSlot = current;
    }
    // Five bytes in place of a save: the file exists but cannot be loaded, which separates a used
    // slot from a readable one.
    void Spoil(int slot) { Write(Slot(slot), {0x00, 0x01, 0x02, 0x03, 0x04}); }
    // Activates a view again without pushing it, so that its buttons are worked out anew from the
    // files as they are now.
    static void Restart(IView* view) { view->SetActive(true); }
};

TEST_F(TitleViews, TheTitleOffersLoadOnlyWhenSomeSlotHasAFile) {
    EXPECT_EQ(Label(0), "New");
    EXPECT_EQ(Label(2), "");
    EXPECT_EQ(Label(5), "Codex");
    EXPECT_EQ(Label(6), "Options");
    // One slot is filled at a time and emptied again, so each slot has to bring up Load by itself,
    // and removing the only file has to take it away.
    for (int slot = 0; slot < SaveManager::kSlots; ++slot) {
        SCOPED_TRACE(slot);
        SaveInto(slot);
        Restart(TitleView::instance);
        EXPECT_EQ(Label(2), "Load");
        fs::remove(Slot(slot));
        Restart(TitleView::instance);
        EXPECT_EQ(Label(2), "");
    }
}

TEST_F(TitleViews, UpAndDownWrapRoundTheFourSlots) {
    struct Case {
        int from, button, to;
    };
    // Button 1 goes up and 7 goes down. The first two cases cross the ends, 0 up to 3 and 3 down
    // to 0; the others stay inside, 2 up to 1 and 1 down to 2.
    const Case cases[] = {{0, 1, 3}, {3, 7, 0}, {2, 1, 1}, {1, 7, 2}};
    for (IView* screen :
         {static_cast<IView*>(StartGameView::instance), static_cast<IView*>(LoadGameView::instance)}) {
        // Pushed directly because the title offers no Load while the slots are empty, and both
        // screens are to be tried.
        GameManager::PushView(screen);
        auto* slots = dynamic_cast<SaveSlotsView*>(screen);
        for (const Case& c : cases) {
            slots->selected = c.from;
            Press(c.button);
            EXPECT_EQ(slots->selected, c.to) << c.from << " " << c.button;
            EXPECT_EQ(GameManager::view, screen);
        }
        Press(6);  // Back
        EXPECT_EQ(GameManager::view, TitleView::instance);
    }
}

TEST_F(TitleViews, NewOnAUsedSlotAsksFirstAndNoKeepsEverything) {
    SaveInto(2);
    Press(0);
    ASSERT_EQ(GameManager::view, StartGameView::instance);
    EXPECT_EQ(MainText(), TextContainer::SaveSlotNew);
    // Two steps down take the selection from slot 0 to slot 2, the used one.
    Press(7);
    Press(7);
    Press(0);
    ASSERT_EQ(GameManager::view, AlertView::instance);
    EXPECT_EQ(MainText(), TextContainer::TitleConfirmNewGame);
    Press(2);  // No
    EXPECT_EQ(GameManager::view, StartGameView::instance);
    EXPECT_EQ(StartGameView::instance->selected, 2);
    // Picking a slot does not commit it: saveSlot follows the selection only after "Yes", and the
    // old file is still there.
    EXPECT_EQ(SaveManager::saveSlot, 0);
    EXPECT_TRUE(fs::exists(Slot(2)));

    Press(0);
    Press(0);  // Yes
    EXPECT_EQ(GameManager::view, CharacterClassSelectorView::instance);
    EXPECT_EQ(SaveManager::saveSlot, 2);
    Press(8);  // backing out of the class selector shows the slots again
    EXPECT_EQ(GameManager::view, StartGameView::instance);
    EXPECT_EQ(MainText(), TextContainer::SaveSlotNew);
}

TEST_F(TitleViews, NewOnAnEmptySlotGoesStraightToTheClassSelector) {
    Press(0);
    // Up from slot 0 wraps round to the last one.
    Press(1);  // slot 3
    Press(0);
    EXPECT_EQ(GameManager::view, CharacterClassSelectorView::instance);
    EXPECT_EQ(SaveManager::saveSlot, 3);
}

TEST_F(TitleViews, LoadIsOfferedOnlyOnAReadableSlotAndAnUnreadableOneIsToldOnceAndShownEmpty) {
    SaveInto(1);
    Spoil(3);
    Restart(TitleView::instance);
    Press(2);
    ASSERT_EQ(GameManager::view, AlertView::instance);  // the spoilt slot was read for its preview
    EXPECT_EQ(MainText(), SaveManager::kUnreadableSaveText);
    EXPECT_EQ(Label(0), "");  // only a middle button, so no screen takes it for a "Yes"
    Press(4);
    ASSERT_EQ(GameManager::view, LoadGameView::instance);
    EXPECT_EQ(MainText(), TextContainer::SaveSlotLoad);
    // The bad file no longer lies at the slot's path, so later activations find an empty slot and
    // have nothing to report again.
    EXPECT_FALSE(fs::exists(Slot(3)));
    EXPECT_EQ(SlotLabel(3), TextContainer::SaveSlotEmpty);
    EXPECT_NE(SlotLabel(1), TextContainer::SaveSlotEmpty);
    const std::string shown[] = {"", "Load", "", ""};
    for (int slot = 0; slot < SaveManager::kSlots; ++slot) {
        // The selection is set by hand, so the view is activated again to work out its buttons for
        // that slot.
        LoadGameView::instance->selected = slot;
        Restart(LoadGameView::instance);
        EXPECT_EQ(GameManager::view, LoadGameView::instance) << "told only once";
        EXPECT_EQ(Label(2), shown[slot]) << slot;
    }
}

TEST_F(TitleViews, AFailedLoadLeavesThePlayerOnTheLoadScreenWithTheGameUnchanged) {
    SaveInto(0);
    Press(2);
    ASSERT_EQ(GameManager::view, LoadGameView::instance);
    const std::string before = GameText();
    Spoil(0);  // spoilt after the list was read
    // Load is still offered from the earlier reading, so this press gets as far as loading the
    // file and fails there.
    Press(2);
    ASSERT_EQ(GameManager::view, AlertView::instance);
    EXPECT_EQ(MainText(), SaveManager::kUnreadableSaveText);
    Press(4);
    EXPECT_EQ(GameManager::view, LoadGameView::instance);
    EXPECT_EQ(Label(2), "");
    EXPECT_EQ(GameText(), before);
}

TEST_F(TitleViews, ALoadedGameOpensTheExplorationAndLaterSavesGoToItsSlot) {
    SaveInto(3);
    Press(2);
    Press(1);
    Press(2);
    EXPECT_EQ(GameManager::view, ExplorationView::instance);
    // SaveInto put the slot back to 0, so the 3 can only come from the load.
    EXPECT_EQ(SaveManager::saveSlot, 3);
}

class ExplorationSaving : public TitleViews {
protected:
    void SetUp() override {
        TitleViews::SetUp();
        // Comes after the base SetUp, which asserts that the title is showing; from here the tests
        // begin in the exploration view.
        StartNewGame();
        ASSERT_EQ(GameManager::view, ExplorationView::instance);
    }
};

TEST_F(ExplorationSaving, SaveAsksAndWritesTheSlotAndSaysWhenItWouldOverwrite) {
    SaveManager::saveSlot = 1;
    EXPECT_EQ(Label(2), "Save");
    Press(2);
    ASSERT_EQ(GameManager::view, AlertView::instance);
    EXPECT_EQ(MainText(), "Do you want to save the game?");
    Press(2);  // No
    EXPECT_FALSE(fs::exists(Slot(1)));
    Press(2);
    Press(0);  // Yes
    EXPECT_EQ(GameManager::view, ExplorationView::instance);
    EXPECT_TRUE(fs::exists(Slot(1)));
    // The slot has a file now, so the same button brings the longer question with the warning.
    Press(2);
    EXPECT_EQ(MainText(), "Do you want to save the game? It will overwrite your current saved state.");
}

TEST_F(ExplorationSaving, ASaveThatCannotBeWrittenKeepsTheOldFileAndTellsWhy) {
    SaveInto(0);
    const auto old = Bytes(Slot(0));
    // The folder in this path does not exist, so opening the file for writing fails.
    SaveManager::pathes[0] = (user / "no such folder" / "vosk_1.sav").string();
    Press(2);
    Press(0);
    ASSERT_EQ(GameManager::view, AlertView::instance);
    // Searching backwards from position 0 can match only at the start, so this is a "begins with"
    // check; the next line demands that a reason follows.
    EXPECT_EQ(MainText().rfind("The game could not be saved: ", 0), 0u) << MainText();
    EXPECT_GT(MainText().size(), std::string("The game could not be saved: ").size());
    Press(4);
    EXPECT_EQ(GameManager::view, ExplorationView::instance);
    EXPECT_EQ(Bytes(Slot(0)), old);
}

TEST_F(ExplorationSaving, TheAutosaveRunsOnReturnOnlyWithTheOptionOnAndIsNeverKeptForLater) {
    struct Case {
        bool option;
        bool saved;
    };
    for (const Case c : {Case{false, false}, Case{true, true}}) {
        // Removed in each round, so a file found afterwards was written by this round's autosave.
        fs::remove(Slot(0));
        GameManager::autoSaveEnabled = c.option;
        // This only asks for a save; activating the exploration view acts on the request. The flag
        // is cleared with the option off too, so switching the option on later does not set off an
        // old request.
        ExplorationView::Autosave();
        Restart(ExplorationView::instance);
        EXPECT_EQ(fs::exists(Slot(0)), c.saved) << c.option;
        EXPECT_FALSE(ExplorationView::autosave);
    }
}

TEST_F(ExplorationSaving, TheOverviewMapOfAGameLeftForTheTitleIsNotShownOverThePicture) {
    Press(8);
    ASSERT_TRUE(MapManager::mapSpriteStatic->enabled);
    for (int button : {6, 1, 4, 0}) Press(button);  // Options, the last line, Exit, Yes
    ASSERT_EQ(GameManager::view, TitleView::instance);
    EXPECT_FALSE(MapManager::mapSpriteStatic->enabled);
}

TEST_F(ExplorationSaving, ANewGamePutsEveryEncounterBackAsAuthored) {
    ASSERT_FALSE(SaveManager::encounters.empty());
    IEncounterSerializable* encounter = SaveManager::encounters.front();
    const EncounterState authored = encounter->state();
    // Picks a state that surely differs from the authored one: `none` if it was `done`, otherwise
    // `done`. Without a real change the last check would pass even if nothing were restored.
    const EncounterState other =
        authored == EncounterState::done ? EncounterState::none : EncounterState::done;
    encounter->state(other);
    ExplorationView::instance->SetUpNewGame();
    EXPECT_EQ(encounter->state(), authored);
}

}  // namespace
