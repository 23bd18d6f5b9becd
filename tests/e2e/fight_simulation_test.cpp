// SPDX-License-Identifier: MIT
#include "app/fight_simulation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "game/rules/character.h"
#include "loaded_game.h"
#include "runtime/core/random.h"

namespace {

class FightSimulationTest : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(7));
        Load();
    }
    std::string Simulate(const FightSimulation& simulation, FightTally* tally = nullptr) {
        out.str("");
        return SimulateFights(*app, simulation, out, tally);
    }
    std::ostringstream out;
};

// Fights are played to their end by the AI on both sides, each from a whole party, and nothing of one
// fight (wounds, gold, experience, levels) carries into the next.
TEST_F(FightSimulationTest, PlaysEveryFightToItsEndFromTheSameParty) {
    FightTally tally;
    ASSERT_EQ(Simulate({8, "town", 6, ""}, &tally), "");
    EXPECT_EQ(tally.fights, 8);
    EXPECT_EQ(tally.won + tally.lost + tally.calledOff + tally.noFight, 8);
    EXPECT_GE(tally.won, 6) << out.str();  // the town's fights are no match for a party of level 6
    EXPECT_GT(tally.rounds, 0);
    EXPECT_GT(tally.experience, 0);
    for (const Character* member : Party::instance->Members()) {
        EXPECT_EQ(member->level(), 6);
        EXPECT_EQ(member->hpActual, member->hpFull);
    }
    EXPECT_EQ(Party::instance->gold, 0);
    EXPECT_FALSE(CombatView::partyPlayedByAI);
    EXPECT_NE(out.str().find("region Town"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("party level 6, "), std::string::npos) << out.str();
}

// A fixed fight is fought again and again from its own enemies, and told apart from a region by its path.
TEST_F(FightSimulationTest, FightsAFixedFightOverAndOver) {
    FightTally tally;
    ASSERT_EQ(Simulate({4, "", 12, "/Places/Frog lair/Frog king"}, &tally), "");
    EXPECT_EQ(tally.fights, 4);
    EXPECT_EQ(tally.noFight, 0);
    EXPECT_EQ(tally.won, 4) << out.str();  // a frog king is no match for a party of level 12
    EXPECT_NE(out.str().find("fight /Places/Frog lair/Frog king, party level 12, 4 fights"),
              std::string::npos)
        << out.str();
}

TEST_F(FightSimulationTest, RefusesWhatItCannotRun) {
    const struct {
        FightSimulation simulation;
        const char* error;
    } cases[] = {
        {{3, "Atlantis", 2, ""}, "no region named 'Atlantis' (there are: "},
        {{3, "Country", 13, ""}, "--party-level needs 1 to 12"},
        {{3, "Country", 0, ""}, "--party-level needs 1 to 12"},
        {{0, "Country", 2, ""}, "needs a number of fights"},
        {{3, "", 2, ""}, "name a --region or a --fight"},
        {{3, "", 2, "/Places/Nowhere"}, "no scene object at '/Places/Nowhere'"},
        {{3, "", 2, "/Places/Frog lair"}, "'/Places/Frog lair' is not a fight"},
    };
    for (const auto& c : cases)
        EXPECT_NE(Simulate(c.simulation).find(c.error), std::string::npos)
            << c.simulation.region << c.simulation.fight;
}

}  // namespace
