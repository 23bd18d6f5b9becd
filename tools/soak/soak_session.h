// SPDX-License-Identifier: MIT
#pragma once

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>

#include "runtime/input/input.h"
#include "soak_checks.h"
#include "soak_options.h"
#include "soak_platform.h"

class GameApp;

// One stretch of play from one entry point.
struct SessionPlan {
    int index = 0;
    bool quickStart = false;
    bool fastCombat = false;  // fights play at the fast pace
    int presses = 0;
    uint64_t choiceSeed = 0;  // the soak's own choices; the game's random source is the app's
    std::string scriptFile;   // the session's input as a --script file, written as it goes
    std::string dumpFile;     // the last dump, written when the session fails
};

struct SessionReport {
    long long presses = 0, dumps = 0, probes = 0, frames = 0;
    std::set<std::string> views;  // the views the dumps found current
    bool quit = false;            // the game asked to end before the session's presses were used up
    std::string failure;          // empty when the session ran its course
};

// Plays a loaded game with random presses, Escapes and waits. Every few presses it takes the screen
// dump, checks the party's numbers, and when the dump has not changed for a while tries each of the
// nine buttons and Escape in turn: a screen where none of them changes anything is a stuck player.
class SoakSession {
public:
    SoakSession(GameApp& app, const SoakOptions& options, SessionPlan plan);
    SessionReport Run();

private:
    bool Frames(int count);               // false once the game quits
    bool Type(rt::Key key, int frames);   // the key, then `frames` frames; logged to the script
    bool Press(rt::Key key, int frames);  // Type, then the check when a dump is due
    void RandomStep();
    bool CheckScreen();  // false on a failure, which it records
    bool IsStuck();      // false as soon as something changes the screen
    int RandomButton();
    nlohmann::json Dump();
    void Fail(const std::string& why, const nlohmann::json& dump);

    GameApp& app_;
    const SoakOptions& options_;
    SessionPlan plan_;
    SoakPlatform platform_;
    std::mt19937_64 choices_;
    std::ofstream script_;
    int scriptCursor_ = 1;  // the frame the next script line acts on
    nlohmann::json lastDump_;
    int sameDumps_ = 0;
    PartyInvariants invariants_;
    SessionReport report_;
};
