// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/windows_fixture.h"

namespace {

// Checks the target prompt for healing and restoring spells, written as one string in which colour
// tags mark each member's state. Yellow is the selected target, grey one the spell would not help,
// and untagged text a normal choice. SetUp prepares one full, one dead and one hurt member, and
// the expected strings are compared whole, including the line break that sits inside each tag.
const std::string kYellow = "<color=#d1e17cff>";
const std::string kGrey = "<color=#aeaeaeff>";

class WindowsTargetTextTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        party.members = {&ann, &bo, &cy};
        ann.hp = 12;  // at full health
        bo.hp = 0;    // dead
        cy.hp = 3;
        ann.sp = 10;  // full
        bo.spFull = 0;
        cy.sp = 1;
    }
    std::string Text() const { return Shows(windows->text); }
    FakeCombatant ann{"Ann"}, bo{"Bo"}, cy{"Cy"};
};

TEST_F(WindowsTargetTextTest, HealingGreysTheDeadAndTheHealthy) {
    FakeSpell heal("Heal", 2, SpellType::Heal);
    windows->DrawSpellsTargetSelector(&heal, &ann, &cy, false);
    // Cy is the target and turns yellow. Ann is grey because 12 of 12 leaves nothing to heal.
    EXPECT_EQ(Text(), "Select target to Heal\n" + kGrey + "\nAnn (HP 12/12)</color>" + kGrey +
                          "\nBo (HP 0/12)</color>" + kYellow + "\nCy (HP 3/12)</color>");
}

TEST_F(WindowsTargetTextTest, OvershootLeavesTheHealthyWhiteButNotTheDead) {
    FakeSpell heal("Heal", 2, SpellType::Heal);
    windows->DrawSpellsTargetSelector(&heal, &ann, &cy, true);
    // Only the last argument differs from the test above, and it frees Ann from her tag.
    EXPECT_EQ(Text(), "Select target to Heal\n\nAnn (HP 12/12)" + kGrey + "\nBo (HP 0/12)</color>" + kYellow +
                          "\nCy (HP 3/12)</color>");
}

TEST_F(WindowsTargetTextTest, RestoringGreysThoseWithoutOrFullOfSpellPoints) {
    FakeSpell restore("Restore", 3, SpellType::Restore);
    windows->DrawSpellsTargetSelector(&restore, &ann, &ann, false);
    // Ann is full but selected, so yellow wins. Bo is grey for a maximum of zero, although he has
    // 5 points.
    EXPECT_EQ(Text(), "Select target to Restore\n" + kYellow + "\nAnn (SP 10/10)</color>" + kGrey +
                          "\nBo (SP 5/0)</color>\nCy (SP 1/10)");
}

TEST_F(WindowsTargetTextTest, OtherSpellsWriteNothing) {
    // Text is written first, so the empty result shows that the call clears the prompt.
    windows->DrawText("before");
    FakeSpell bolt("Bolt", 1, SpellType::Damage);
    windows->DrawSpellsTargetSelector(&bolt, &ann, &cy, false);
    EXPECT_EQ(Text(), "");
}

}  // namespace
