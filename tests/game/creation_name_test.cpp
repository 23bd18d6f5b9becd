// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/creation_fixture.h"
#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"

namespace {

using Labels = std::vector<std::string>;

class NameTest : public CreationTest {
protected:
    // The name screen is pushed straight onto the asking screen, which therefore stands in the
    // place of the job screen when Back is pressed.
    void SetUp() override {
        CreationTest::SetUp();
        player->sprite = Picture("Mira");
        GameManager::PushView(names);
    }
    // Selects a letter of the grid and presses OK on it.
    void Add(int letter) {
        // The cursor is set directly, without walking through the grid. Button 4 is OK, which adds
        // the selected letter.
        names->selectedLetter = letter;
        Press(4);
    }
    std::string Name() const { return names->characterName; }
    // One frame in which these keys are pressed and let go.
    void Type(std::initializer_list<rt::Key> keys) {
        scene.GetInput().BeginFrame();
        for (rt::Key key : keys) {
            // Down and up fall into the same frame, so a key counts by its press and is free again
            // for the next frame.
            scene.GetInput().PressKey(key);
            scene.GetInput().ReleaseKey(key);
        }
        scene.Tick(1.0f / 60);
    }
    void TypeWord(const std::string& word) {
        // One frame for each character keeps the order and lets a doubled letter count twice. The
        // character must have a key, since the result is dereferenced without a check.
        for (char c : word) Type({*rt::KeyTyping(c)});
    }
};

TEST_F(NameTest, MovingWrapsWithinTheColumnAndTheRow) {
    struct Case {
        int from, button, to;
    };
    // 28 letters in four rows of seven.
    const Case cases[] = {
        {2, 1, 23}, {23, 7, 2}, {7, 3, 13}, {13, 5, 7},  {0, 3, 6},   {6, 5, 0},  {9, 1, 2},
        {27, 7, 6}, {8, 3, 7},  {8, 5, 9},  {21, 3, 27}, {27, 5, 21}, {0, 1, 21}, {16, 7, 23},
    };
    // Cell = row * 7 + column. Up from 2 goes to the last row of the same column, 3 * 7 + 2 = 23,
    // and right from 13, the end of the second row, goes back to 7, the start of that row.
    for (const Case& c : cases) {
        names->selectedLetter = c.from;
        Press(c.button);
        EXPECT_EQ(names->selectedLetter, c.to) << c.from << " button " << c.button;
    }
}

TEST_F(NameTest, AShortLastRowWrapsAsTheRulesSay) {
    // 26 letters: the last row holds five.
    EXPECT_EQ(CharacterNameView::MoveInGrid(2, 1, 26, 7), 21);
    // Down and up wrap over the count of letters, not within the column: 20 + 7 - 26 = 1, and
    // above 2 - 7 + 26 = 21.
    EXPECT_EQ(CharacterNameView::MoveInGrid(20, 7, 26, 7), 1);
    // Right of the last letter would be 26, which does not exist. The cursor lands one row higher,
    // at 26 - 7 = 19, and not at 21, the start of its own row.
    EXPECT_EQ(CharacterNameView::MoveInGrid(25, 5, 26, 7), 19);
}

TEST_F(NameTest, AnEmptyNameOffersNeitherKeepNorDeleteAndShowsCapitals) {
    EXPECT_EQ(Buttons(), (Labels{"-", "Up", "-", "Left", "OK", "Right", "Caps", "Down", "Back"}));
    // The colour tags are there even with nothing between them.
    EXPECT_EQ(MainText(), "Select your adventurer!\n\nName: " + TextContainer::ColorYellow + "</color>");
    EXPECT_EQ(windows->GetLetter(0), "A");
    EXPECT_EQ(SlotShows(2), "Mira");
    EXPECT_TRUE(Slot(2)->flipX);
    EXPECT_TRUE(windows->letterParentObject->ActiveSelf());
    EXPECT_EQ(ColorOf(windows->letters[0]), Yellow());
    EXPECT_EQ(ColorOf(windows->letters[1]), White());
}

TEST_F(NameTest, TheFirstLetterIsACapitalTheOthersSmallUntilTheNameIsEmptyAgain) {
    // Cell 12 is M, counting from A at 0, and cell 8 below is I.
    Add(12);
    EXPECT_EQ(Name(), "M");
    EXPECT_EQ(windows->GetLetter(8), "i");
    EXPECT_EQ(Buttons(), (Labels{"Keep", "Up", "Delete", "Left", "OK", "Right", "Caps", "Down", "Back"}));
    Add(8);
    EXPECT_EQ(Name(), "Mi");
    // The second Delete empties the name, and that alone brings the capitals back.
    Press(2);
    Press(2);
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(windows->GetLetter(8), "I");
    Press(6);  // Caps turns the case over by hand
    EXPECT_EQ(windows->GetLetter(8), "i");
    EXPECT_FALSE(names->capitals);
}

TEST_F(NameTest, ThirteenLettersHideOkAndDeletingOneShowsItAgain) {
    // The remainder keeps to the letters, since cells 26 and 27 are the hyphen and the apostrophe.
    // Thirteen presses give A to M.
    for (int k = 0; k < DataManager::maximumNameLength; ++k) Add(k % 26);
    EXPECT_EQ(Name(), "Abcdefghijklm");
    EXPECT_EQ(Buttons()[4], "-");
    Press(2);
    EXPECT_EQ(Name(), "Abcdefghijkl");
    EXPECT_EQ(Buttons()[4], "OK");
}

TEST_F(NameTest, TheNameStaysWhenTheScreenIsLeftAndEntered) {
    Add(12);
    InfoView::instance->infoObject = nullptr;  // an information screen with nothing to show closes at once
    GameManager::PushView(InfoView::instance);
    EXPECT_EQ(GameManager::view, names);
    EXPECT_EQ(Name(), "M");
    // The grid still shows small letters, as the name is not empty on return.
    EXPECT_EQ(windows->GetLetter(0), "a");
}

TEST_F(NameTest, KeepNamesTheAdventurer) {
    Add(12);
    Add(8);
    Press(0);
    EXPECT_EQ(player->characterName, "Mi");
}

TEST_F(NameTest, BackGoesToTheJobs) {
    Press(8);
    EXPECT_EQ(GameManager::view, &asking);
    EXPECT_EQ(asking.responses, std::vector<bool>{false});
}

TEST_F(NameTest, LettersTypedOnTheKeyboardFillTheNameAsTheGridDoes) {
    // The case of the result comes from the place in the name and not from the character typed,
    // which is why "mIRA" turns into "Mira".
    TypeWord("mIRA");
    EXPECT_EQ(Name(), "Mira");
    EXPECT_EQ(names->selectedLetter, 0);  // the grid follows the keys
    EXPECT_EQ(ColorOf(windows->letters[0]), Yellow());
    Type({rt::Key::Backspace});
    EXPECT_EQ(Name(), "Mir");
    // The hyphen and the apostrophe have cells in the grid, so their keys work too. The k after
    // them stays small, because only an empty name calls for a capital.
    TypeWord("-o'k");
    EXPECT_EQ(Name(), "Mir-o'k");
    EXPECT_EQ(Buttons()[0], "Keep");
}

TEST_F(NameTest, KeysDoNothingTheButtonsWouldNotOffer) {
    Type({rt::Key::Backspace});
    Type({rt::Key::Enter});  // no name yet: nothing to keep
    EXPECT_EQ(Name(), "");
    EXPECT_EQ(player->characterName, "Adventurer");
    // The same letter thirteen times fills the name, so the A that follows has to be refused.
    for (int k = 0; k < DataManager::maximumNameLength; ++k) Type({rt::Key::Z});
    Type({rt::Key::A});  // full
    EXPECT_EQ(Name(), "Zzzzzzzzzzzzz");
}

TEST_F(NameTest, EnterKeepsTheNameAndBackspaceDeletes) {
    TypeWord("ab");
    Type({rt::Key::Backspace});
    // Enter does what button 0 does: the adventurer gets what is left after the deletion.
    Type({rt::Key::Enter});
    EXPECT_EQ(player->characterName, "A");
}

TEST_F(NameTest, TheKeyboardIsIgnoredWhenAnotherScreenIsCurrent) {
    // Only the current screen is exchanged. The name screen stays in the scene and is still
    // ticked, so it has to notice by itself that the keys are not meant for it.
    GameManager::view = &asking;
    TypeWord("ab");
    EXPECT_EQ(Name(), "");
}

}  // namespace
