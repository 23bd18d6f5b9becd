// SPDX-License-Identifier: MIT
#pragma once

#include <ostream>
#include <string>

class GameApp;

// For balancing: random fights of one region against a party of a given level, played to the end by
// the monster AI on both sides, headless and in fast combat.
struct FightSimulation {
    int fights = 0;
    std::string region;  // the region object's name, in any letter case
    int partyLevel = 1;
    std::string fight;  // instead of the region's random fights, the fixed fight at this scene path
};

// What the fights came to, summed over all of them.
struct FightTally {
    int fights = 0, won = 0, lost = 0;
    int calledOff = 0;  // still going after ten minutes of play
    int noFight = 0;    // the ground drawn has no row in the region's table, or its groups no monster
    long rounds = 0, hitPointsLost = 0, experience = 0, gold = 0;
    int partyHitPoints = 0;  // the party's full hit points, for scale
};

// Runs the fights on a loaded game and prints the tally (also handed back through result, when given);
// returns why it could not, or an empty string.
std::string SimulateFights(GameApp& app, const FightSimulation& simulation, std::ostream& out,
                           FightTally* result = nullptr);
