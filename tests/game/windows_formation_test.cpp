// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/windows_fixture.h"

namespace {

// Checks how the formation window and the turn strip draw the party. SetUp gives three member
// slots, the middle one empty, with places and order as parallel inputs: places[i] is where member
// i stands, while order lists member indices from first turn to last. The tests draw, then read
// sprites and numbers back through the renderers, where an inactive object counts as an empty
// string.
class WindowsFormationTest : public WindowsFixture {
protected:
    void SetUp() override {
        WindowsFixture::SetUp();
        party.members = {&ann, nullptr, &cy};
        party.places = {4, 0, 2};
        party.order = {2, 0, 1};
    }
    rt::SpriteRenderer* Place(int p) const { return windows->formationCharacterSpriteRenderers[p]; }
    std::string PlaceShows(int p) const {
        return Place(p)->Object().ActiveSelf() ? Place(p)->sprite->source : "";
    }
    FakeCombatant ann{"Ann"}, cy{"Cy"};
};

TEST_F(WindowsFormationTest, MembersStandOnTheirPlacesWithTheirTurnNumbers) {
    windows->DrawFormation();
    EXPECT_TRUE(windows->formationSpriteRenderer->Object().ActiveSelf());
    // Ann is member 0 with places[0] = 4, and Cy is member 2 with places[2] = 2. The empty slot
    // also names place 0, which must stay blank.
    const std::vector<std::string> places = {"", "", "Cy", "", "Ann", ""};
    for (int p = 0; p < 6; ++p) EXPECT_EQ(PlaceShows(p), places[p]) << p;
    EXPECT_EQ(Shows(windows->formationTurnOrder[4]), "2");
    EXPECT_EQ(Shows(windows->formationTurnOrder[2]), "1");
    EXPECT_EQ(Shows(windows->formationTurnOrder[0]), "");
}

TEST_F(WindowsFormationTest, TheTurnStripShowsMembersInTurnOrder) {
    windows->DrawFormation();
    auto turn = [&](int t) {
        rt::SpriteRenderer* r = windows->turnOrderCharacterSpriteRenderers[t];
        return r->Object().ActiveSelf() ? r->sprite->source : "";
    };
    EXPECT_TRUE(windows->turnOrderSpriteRenderer->Object().ActiveSelf());
    EXPECT_EQ((std::vector<std::string>{turn(0), turn(1), turn(2)}),
              (std::vector<std::string>{"Cy", "Ann", ""}));
}

// Places are redrawn without a removal in between, so the second draw itself has to clear place 4.
TEST_F(WindowsFormationTest, AMovedMemberLeavesNoPortraitBehind) {
    windows->DrawFormation();
    party.places = {3, 0, 2};
    windows->DrawFormation();
    EXPECT_EQ(PlaceShows(4), "");
    EXPECT_EQ(PlaceShows(3), "Ann");
    windows->RemoveFormation();
    EXPECT_FALSE(windows->formationSpriteRenderer->Object().ActiveSelf());
    EXPECT_FALSE(windows->turnOrderSpriteRenderer->Object().ActiveSelf());
    EXPECT_EQ(PlaceShows(3), "");
}

TEST_F(WindowsFormationTest, TheFormationCursorMarksAMembersPlace) {
    windows->DrawFormation();
    windows->DrawFormationCursor(2);
    EXPECT_EQ(cursor->position(), Place(2)->Object().WorldPosition());
    EXPECT_TRUE(cursor->Object().ActiveSelf());
    // The cursor is hidden first; otherwise the mark left on place 2 would still be active in the
    // last check.
    windows->RemoveCursor();
    windows->DrawFormationCursor(1);  // an empty place: nothing happens
    EXPECT_FALSE(cursor->Object().ActiveSelf());
}

}  // namespace
