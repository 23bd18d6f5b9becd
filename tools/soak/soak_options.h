// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <string>

// What one soak run is asked to do.
struct SoakOptions {
    long long presses = 20000;          // stop after this many presses in all (0: no limit)
    double minutes = 0;                 // stop after this much wall time (0: no limit)
    uint64_t seed = 1;                  // the game's random source and the soak's own choices
    std::string dataDir;                // the game's content; the source tree's data/ when empty
    std::string outDir = "build/soak";  // scripts and dumps of a failing session
    int sessionPresses = 1000;          // presses before the game starts again from the other entry point
    int dumpEvery = 4;                  // presses between two dumps (each dump is checked)
    int stuckDumps = 8;                 // unchanged dumps in a row before every button is tried in turn
    int hangSeconds = 60;               // one press or wait taking longer than this is a hang
    int fightChance = 0;                // every region fights this often in 1001 per step (0: as authored)
    bool keep = false;                  // keep every session's script and last dump, not only a failing one's
    bool help = false;
};

// Parses argv; returns an error message for anything it does not understand.
std::optional<std::string> ParseSoakOptions(int argc, char** argv, SoakOptions& options);
std::string SoakUsage();
