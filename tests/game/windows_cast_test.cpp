// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/windows_fixture.h"

namespace {

// Checks where the window manager places pictures and cursors among seven cast slots, and what it
// does with nulls and numbers out of range. Party members fill slots 2 down to 0, enemies slots 3
// to 6, while targets use their index as the slot number. Tests draw through the manager, then
// read the slots back as picture names or compare world positions. Drawing adds to what earlier
// calls left behind, so Reset is what returns the slots and cursors to a known state.
class WindowsCastTest : public WindowsFixture {
protected:
    rt::Vec3 SlotAt(int i) const { return Slot(i)->Object().WorldPosition(); }
    std::vector<std::string> Cast() const {
        std::vector<std::string> shown;
        for (int i = 0; i < 7; ++i) shown.push_back(SlotShows(i));
        return shown;
    }
    // Each combatant's icon is a picture named after it, so a slot showing Ann reads back as
    // "Ann".
    FakeCombatant ann{"Ann"}, bo{"Bo"}, cy{"Cy"};
};

TEST_F(WindowsCastTest, ResetEmptiesTheSlotsAndTurnsThePartySideAround) {
    windows->DrawVignetteCast({Picture("a"), Picture("b"), nullptr, Picture("d")});
    // Both flips set the opposite of the state after a reset, where slots 0 to 2 are flipped and 3
    // to 6 are not. The last check therefore proves that Reset rewrites them.
    windows->FlipVignetteCast(0, false);
    windows->FlipVignetteCast(5, true);
    windows->Reset();
    EXPECT_EQ(Cast(), std::vector<std::string>(7, ""));
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Slot(i)->flipX, i < 3) << i;
}

TEST_F(WindowsCastTest, PartyMemberIStandsInSlotTwoMinusI) {
    party.members = {&ann, nullptr, &cy};
    // Slot 1 belongs to member 1, who is null here. DrawParty passes over that member and leaves
    // the earlier picture standing.
    windows->DrawVignetteCast(1, Picture("left over"));
    windows->DrawParty();
    EXPECT_EQ(Cast(), (std::vector<std::string>{"Cy", "left over", "Ann", "", "", "", ""}));
    EXPECT_EQ(windows->GetVignetteCharacterWorldPosition(&cy), SlotAt(0));
    // Bo is not in the party and has no slot, which gives the zero vector.
    EXPECT_EQ(windows->GetVignetteCharacterWorldPosition(&bo), (rt::Vec3{0, 0, 0}));
}

TEST_F(WindowsCastTest, FiguresStandFromSlotThreeOnAndOutOfRangeIsIgnored) {
    windows->DrawEnemySprite(0, Picture("goblin"));
    windows->DrawEnemySprite(3, Picture("orc"));
    windows->DrawEnemySprite(4, Picture("nobody"));
    // Adding 3 to -1 would give slot 2, a valid party slot. It stays empty, so the range applies
    // to the enemy number and not just to the resulting slot.
    windows->DrawEnemySprite(-1, Picture("nobody"));
    windows->DrawVignetteCast(7, Picture("nobody"));
    EXPECT_EQ(Cast(), (std::vector<std::string>{"", "", "", "goblin", "", "", "orc"}));
    windows->DrawVignetteCast(3, nullptr);
    EXPECT_EQ(SlotShows(3), "");
}

TEST_F(WindowsCastTest, TargetsAreLaidOutBySlotIndex) {
    windows->DrawVignetteCast(6, Picture("old"));
    // Unlike DrawParty, this clears the slots it has no target for: "old" disappears from slot 6,
    // and the null entry leaves slot 1 empty.
    windows->DrawTargets({&ann, nullptr, &cy});
    EXPECT_EQ(Cast(), (std::vector<std::string>{"Ann", "", "Cy", "", "", "", ""}));
}

TEST_F(WindowsCastTest, CursorsGoToTheSlotOfTheirPlace) {
    struct Case {
        const char* name;
        bool bySlot;  // the target selector names slots, the party views name members
        int position, slot;
    } cases[] = {
        {"member 0", false, 0, 2},
        {"member 2", false, 2, 0},
        {"slot 5", true, 5, 5},
        {"slot 0", true, 0, 0},
    };
    for (const Case& c : cases) {
        // Reset hides the cursor, so the active check below proves that this case's own draw call
        // showed it again.
        windows->Reset();
        if (c.bySlot)
            windows->DrawTargetSelectorCursor(c.position, true);
        else
            windows->DrawCharacterCursor(c.position, true);
        EXPECT_EQ(cursor->position(), SlotAt(c.slot)) << c.name;
        EXPECT_TRUE(cursor->Object().ActiveSelf()) << c.name;
        EXPECT_TRUE(cursor->animator->IsPlaying()) << c.name;
    }
}

TEST_F(WindowsCastTest, AnOutOfRangeCursorIsShownWhereItWas) {
    windows->DrawCharacterCursor(1, true);
    // No slot belongs to member 5, so the cursor stays at slot 1, but the false still takes effect
    // and stops the blinking.
    windows->DrawCharacterCursor(5, false);
    EXPECT_EQ(cursor->position(), SlotAt(1));
    EXPECT_TRUE(cursor->Object().ActiveSelf());
    EXPECT_FALSE(cursor->animator->IsPlaying());
    windows->DrawTargetSelectorCursor(7, false);
    EXPECT_EQ(cursor->position(), SlotAt(1));
}

TEST_F(WindowsCastTest, TheTargetingCursorMovesOnItsOwnAndNeverBlinks) {
    windows->DrawCharacterCursor(0, true);
    windows->DrawCharacterTargetingCursor(2);
    // Member 2 stands in slot 2 - 2 = 0. The selector call below takes a slot number instead, so 4
    // means slot 4.
    EXPECT_EQ(targeting->position(), SlotAt(0));
    windows->DrawTargetTargetingSelectorCursor(4);
    EXPECT_EQ(targeting->position(), SlotAt(4));
    EXPECT_EQ(cursor->position(), SlotAt(2));
    EXPECT_FALSE(targeting->animator->IsPlaying());
    windows->Reset();
    EXPECT_FALSE(cursor->Object().ActiveSelf());
    EXPECT_FALSE(targeting->Object().ActiveSelf());
}

TEST_F(WindowsCastTest, ABlinkingCursorComesAndGoesAndStaysWhenStopped) {
    windows->DrawCharacterCursor(0, true);
    auto* picture = cursor->Object().GetComponent<rt::SpriteRenderer>();
    std::vector<bool> seen;
    for (int frame = 0; frame < 4; ++frame) {
        // The picture shows at phases 0.3 and 0.2 and is hidden at 0.6 and 0.9. The fourth tick
        // reaches 1.2 periods, which wraps to 0.2 of the next.
        scene.Tick(cursor->animator->period * 0.3f);  // phases 0.3, 0.6, 0.9, 0.2 of a period
        seen.push_back(picture->enabled);
    }
    EXPECT_EQ(seen, (std::vector<bool>{true, false, false, true}));
    cursor->Animate(false);
    EXPECT_TRUE(picture->enabled);
}

TEST_F(WindowsCastTest, TheVignetteFallsBackToThePartysCell) {
    party.cell = Picture("meadow");
    auto* picture = windows->vignette->GetComponent<rt::SpriteRenderer>();
    windows->DrawVignette(Picture("cave"));
    EXPECT_EQ(picture->sprite->source, "cave");
    // Reset leaves the vignette alone, unlike the cast slots. A null picture then selects the
    // party's cell, and with no cell either the whole object is switched off.
    windows->Reset();
    EXPECT_EQ(picture->sprite->source, "cave");
    windows->DrawVignette(nullptr);
    EXPECT_EQ(picture->sprite->source, "meadow");
    party.cell = nullptr;
    windows->DrawVignette(nullptr);
    EXPECT_FALSE(windows->vignette->ActiveSelf());
}

}  // namespace
