// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/encounters/encounter_golden_gate.h"
#include "game/encounters/encounter_mirror_mirror.h"
#include "game/encounters_fixture.h"

namespace {

using State = EncounterState;

using EncounterSecretsTest = EncountersFixture;

// Covers two encounters that open at once and offer a single OK: a mirror that shows the leader
// and a gate that raises the awareness of one member. Pressing button 4 ends either one: it
// returns to exploration, turns inactive and adds one to the static count of encounters found. The
// gate picks its member by a random draw, which the last test scripts.
TEST_F(EncounterSecretsTest, TheMirrorShowsTheLeaderAndCountsASecret) {
    auto& mirror = MakeEncounter<EncounterMirrorMirror>("EncounterMirrorMirror", "Mirror");
    mirror.vignette = Picture("hall of glass");
    mirror.text = "Your own face looks back.";
    EXPECT_TRUE(mirror.IsImmediate());
    EXPECT_FALSE(mirror.ExplorationButtonText().has_value());

    Open(mirror);
    EXPECT_EQ(Labels(), Only(4, "OK"));
    EXPECT_EQ(MainText(), "Your own face looks back.");
    EXPECT_EQ(VignetteShows(), "hall of glass");
    // The hero appears twice, as the reflection in the figure and as the party in its slot.
    EXPECT_EQ(FigureShows(1), "Hero on the map");
    EXPECT_EQ(SlotShows(2), "Hero on the map");
    Press(4);
    EXPECT_TRUE(Current(exploration));
    EXPECT_EQ(mirror.state(), State::inactive);
    EXPECT_EQ(EncounterMiniManager::encountersFound, 1);
    EXPECT_EQ(hero->xp, 5);
}

TEST_F(EncounterSecretsTest, TheGoldenGateStandsOnTheCellsPicture) {
    auto& gate = MakeEncounter<EncounterGoldenGate>("EncounterGoldenGate", "Gate");
    gate.gate = Picture("golden gate");
    gate.text = "A gate of gold, leading nowhere.";
    EXPECT_TRUE(gate.IsImmediate());
    Open(gate);
    EXPECT_EQ(Labels(), Only(4, "OK"));
    EXPECT_EQ(MainText(), "A gate of gold, leading nowhere.");
    // The test sets no such picture; unlike the mirror, the gate is shown without a vignette of
    // its own.
    EXPECT_EQ(VignetteShows(), "cell");
    EXPECT_EQ(FigureShows(2), "golden gate");
    EXPECT_EQ(SlotShows(2), "Hero on the map");
}

// One of the three places is drawn; a drawn place without a member falls to the leader.
TEST_F(EncounterSecretsTest, TheGoldenGateSharpensTheSensesOfOneMember) {
    struct Case {
        int members, draw;
        std::vector<int> awareness;
    };
    // The draw is the place in the party. With three members, draw 1 turns 12, 12, 12 into 12, 13,
    // 12; with two members, draw 2 hits an empty place and the leader gets the point, giving 13,
    // 12.
    for (const Case& c : {Case{3, 1, {12, 13, 12}}, Case{3, 2, {12, 12, 13}}, Case{3, 0, {13, 12, 12}},
                          Case{1, 2, {13}}, Case{2, 2, {13, 12}}}) {
        SCOPED_TRACE(testing::Message() << c.members << " members, draw " << c.draw);
        while (Character* companion = partyObject->characters[1]) partyObject->RemoveFromParty(companion);
        for (int k = 1; k < c.members; ++k) Recruit("Companion " + std::to_string(k));
        // The hero stays through all cases and may have gained a point in the one before.
        hero->attributeAwareness = 12;
        auto& gate =
            MakeEncounter<EncounterGoldenGate>("EncounterGoldenGate", "Gate " + std::to_string(c.draw));
        // The count is static and grows from case to case, so it is compared with its value before
        // the gate.
        const int secrets = EncounterMiniManager::encountersFound;

        auto draws = Draws({c.draw});
        Open(gate);
        Press(4);

        // There is one draw, and its bounds stay 0 and 3 even for a party of one or two.
        EXPECT_EQ((*draws)->calls, (std::vector<std::pair<int, int>>{{0, 3}}));
        std::vector<int> awareness;
        for (Character* member : partyObject->Members()) awareness.push_back(member->attributeAwareness);
        EXPECT_EQ(awareness, c.awareness);
        EXPECT_EQ(EncounterMiniManager::encountersFound, secrets + 1);
        EXPECT_EQ(gate.state(), State::inactive);
        EXPECT_TRUE(Current(exploration));
    }
}

}  // namespace
