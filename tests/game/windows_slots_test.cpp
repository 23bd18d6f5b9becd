// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/windows_fixture.h"

namespace {

// Checks the parts of the window manager that reuse fixed fields for several screens: the five
// equipment slots, which also show saved games and an information header, and the compare window,
// party overview and letter grid. The helpers list the slots in one order, weapon, shield, hat,
// armour and amulet, so labels and icons can be checked by the same index. The tests draw a screen
// and read texts, colours and sprites back. Several first leave something behind from another draw
// to see whether it is replaced, cleared or kept.
class WindowsSlotsTest : public WindowsFixture {
protected:
    std::string IconOf(rt::SpriteRenderer* icon) const {
        // A disabled renderer and one without a sprite both read as an empty string, so an empty
        // result does not tell which of the two applies.
        return icon->enabled && icon->sprite ? icon->sprite->source : "";
    }
    std::vector<TextWithShadow*> Labels() const {
        return {windows->weaponText, windows->shieldText, windows->hatText, windows->armorText,
                windows->amuletText};
    }
    std::vector<rt::SpriteRenderer*> Icons() const {
        return {windows->weaponRenderer, windows->shieldRenderer, windows->hatRenderer,
                windows->armorRenderer, windows->amuletRenderer};
    }
    FakeCombatant hero{"Hero"};
};

TEST_F(WindowsSlotsTest, EquipmentShowsWornItemsOrNoneWithTheSelectedSlotHighlighted) {
    FakeItem sword("Sword +1", WearableType::Weapon), cap("Leather Cap", WearableType::Hat);
    hero.worn = {{WearableType::Weapon, &sword}, {WearableType::Hat, &cap}};
    windows->DrawEquipment(&hero, WearableType::Hat);
    // Index 2 is the hat in the helpers' order, the slot passed as selected. Slots without an item
    // show "(none)" and a placeholder icon.
    const std::vector<std::string> labels = {"Sword +1", "(none)", "Leather Cap", "(none)", "(none)"};
    const std::vector<std::string> icons = {"Sword +1", "no shield", "Leather Cap", "no armour", "no amulet"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(Shows(Labels()[k]), labels[k]);
        EXPECT_EQ(IconOf(Icons()[k]), icons[k]);
        EXPECT_EQ(ColorOf(Labels()[k]), k == 2 ? windows->selectedColor : windows->unSelectedColor);
    }
    // The type None matches no slot, so the highlight from the previous draw must be taken back.
    windows->DrawEquipment(&hero, WearableType::None);
    for (TextWithShadow* label : Labels()) EXPECT_EQ(ColorOf(label), windows->unSelectedColor);
    windows->RemoveEquipment();
    // The check fails if either the icon or the label is still enabled.
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(Icons()[k]->enabled || Labels()[k]->text->enabled);
}

TEST_F(WindowsSlotsTest, SaveSlotsWithNothingSavedSayEmptyAndTheFallbackVignetteShows) {
    SaveStatePreview first{
        Picture("town"), {Picture("Ann"), Picture("Bo"), nullptr}, "Ann", "(Level 3 Knight)"};
    SaveStatePreview second{Picture("cave"), {Picture("Cy"), nullptr, nullptr}, "Cy", "(Level 1 Mage)"};
    // Saves start at the shield slot, so the weapon label is not part of this screen and must keep
    // its text.
    windows->weaponText->SetText("untouched");
    // Two saves fill the shield and hat slots, and the remaining two say "empty". Index 2 selects
    // the armour slot, which has no save, so the picture passed last is shown and no party
    // portraits appear.
    windows->DrawSaveStates({first, second}, 2, "Select a save slot!", Picture("title"));
    EXPECT_EQ(Shows(windows->text), "Select a save slot!");
    EXPECT_EQ(Shows(windows->shieldText), "Ann\n(Level 3 Knight)");
    EXPECT_EQ(IconOf(windows->shieldRenderer), "Ann");
    EXPECT_EQ(Shows(windows->hatText), "Cy\n(Level 1 Mage)");
    EXPECT_EQ(Shows(windows->armorText), "empty");
    EXPECT_EQ(Shows(windows->amuletText), "empty");
    EXPECT_EQ(IconOf(windows->armorRenderer), "");
    EXPECT_EQ(ColorOf(windows->armorText), windows->selectedColor);
    EXPECT_EQ(ColorOf(windows->shieldText), windows->unSelectedColor);
    EXPECT_EQ(Shows(windows->weaponText), "untouched");
    EXPECT_EQ(windows->vignette->GetComponent<rt::SpriteRenderer>()->sprite->source, "title");
    for (int i = 0; i < 7; ++i) EXPECT_EQ(SlotShows(i), "") << i;
}

TEST_F(WindowsSlotsTest, TheSelectedSaveShowsItsPlaceAndParty) {
    SaveStatePreview saved{
        Picture("town"), {Picture("Ann"), Picture("Bo"), nullptr}, "Ann", "(Level 3 Knight)"};
    // Leaves a portrait in slot 0. The selected save has no third member, so drawing it has to
    // clear that slot.
    windows->DrawVignetteCast(0, Picture("stale"));
    // An absent first save still takes the shield slot, so the second one is index 1, on the hat
    // slot.
    windows->DrawSaveStates({std::nullopt, saved}, 1, "Select a game to load!", Picture("title"));
    EXPECT_EQ(Shows(windows->shieldText), "empty");
    EXPECT_EQ(windows->vignette->GetComponent<rt::SpriteRenderer>()->sprite->source, "town");
    // Portraits run backwards through the slots: the first member stands on slot 2, the second on
    // 1 and the third on 0.
    EXPECT_EQ((std::vector<std::string>{SlotShows(2), SlotShows(1), SlotShows(0)}),
              (std::vector<std::string>{"Ann", "Bo", ""}));
}

TEST_F(WindowsSlotsTest, InformationUsesTheWeaponSlotAsItsHeader) {
    FakeJournalEntry note("The lost key");
    // Yellow is left here as if the slot had been highlighted, so the white found below must come
    // from DrawInfo.
    windows->weaponText->SetColor(Yellow());
    windows->DrawInfo(&note, nullptr, nullptr, true);
    EXPECT_EQ(Shows(windows->weaponText), "The lost key");
    EXPECT_EQ(ColorOf(windows->weaponText), (rt::Color{1, 1, 1, 1}));
    EXPECT_TRUE(windows->weaponRenderer->enabled);
    EXPECT_EQ(Shows(windows->smallInfoText), "\nAbout The lost key");
    windows->Reset();
    EXPECT_EQ(Shows(windows->smallInfoText), "");
}

TEST_F(WindowsSlotsTest, TheCompareWindowOpensAtItsPlaceOnlyWithText) {
    windows->DrawCompareWindow(std::string("Damage: +2"));
    EXPECT_TRUE(windows->compareWindow->ActiveSelf());
    EXPECT_EQ(windows->compareWindow->WorldPosition(), windows->compareWindowPositionTop->WorldPosition());
    EXPECT_EQ(Shows(windows->compareWindowText), "Damage: +2");
    windows->DrawCompareWindow(std::string());
    EXPECT_FALSE(windows->compareWindow->ActiveSelf());
    // Opens the window again, since the empty string has just closed it and the next call would
    // otherwise have nothing to close.
    windows->DrawCompareWindow(std::string("AC: +1"));
    windows->DrawCompareWindow(std::nullopt);
    EXPECT_FALSE(windows->compareWindow->ActiveSelf());
}

TEST_F(WindowsSlotsTest, OverviewBlocksTakeTextAndPortraitAndResetClearsThem) {
    windows->DrawPartyOverviewMember(1, "    Bo\n");
    windows->DrawPartyOverviewMemberPortrait(1, Picture("Bo"));
    // Index 3 lies beyond a party of three, and the call must leave block 1 as it was.
    windows->DrawPartyOverviewMember(3, "nobody");
    EXPECT_EQ(Shows(windows->partyOverviewMembers[1]), "    Bo\n");
    EXPECT_EQ(windows->partyOverviewPortraitMembers[1]->sprite->source, "Bo");
    windows->Reset();
    EXPECT_EQ(Shows(windows->partyOverviewMembers[1]), "");
    EXPECT_EQ(windows->partyOverviewPortraitMembers[1]->sprite, nullptr);
}

// Changing the case rewrites the letters in place, so index 3 reads "d" and then "D". Drawing
// shows the grid, colours the selected letter and moves the cursor onto it, while Reset hides the
// whole grid through its parent object.
TEST_F(WindowsSlotsTest, LettersChangeCaseAndTheSelectedOneIsMarked) {
    EXPECT_EQ(windows->GetLetterCount(), 14);
    EXPECT_EQ(windows->GetLetterRowCount(), 7);
    windows->SetLetterCapitals(false);
    EXPECT_EQ(windows->GetLetter(3), "d");
    windows->SetLetterCapitals(true);
    EXPECT_EQ(windows->GetLetter(3), "D");
    windows->DrawLetters(8);
    EXPECT_TRUE(windows->letterParentObject->ActiveSelf());
    EXPECT_EQ(ColorOf(windows->letters[8]), Yellow());
    EXPECT_EQ(ColorOf(windows->letters[3]), White());
    EXPECT_EQ(cursor->position(), windows->letters[8]->Object().WorldPosition());
    EXPECT_TRUE(cursor->Object().ActiveSelf());
    windows->Reset();
    EXPECT_FALSE(windows->letterParentObject->ActiveSelf());
}

}  // namespace
