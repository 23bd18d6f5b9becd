// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks of one run of the game.
struct AppOptions {
    bool headless = false;
    std::optional<int> frames;   // stop after this many frames
    std::string pressList;       // "--press": "4,0,8" or "4@10,0@20"
    std::string scriptFile;      // "--script"
    std::string screenshotFile;  // "--screenshot"
    std::string dumpFile;        // "--dump"
    std::string dataDir;         // "--data"
    std::string userDir;         // "--user-dir": where preferences and saves live
    std::string worldMapDir;  // "--world-map": every map drawn whole, its encounters marked, into this folder
    std::optional<int> simulateFights;  // "--simulate-fights N" with "--region" and "--party-level"
    std::string simulateRegion;
    std::string simulateFight;  // "--fight PATH": a fixed fight of the scene instead of a region
    int simulatePartyLevel = 1;
    std::string galleryDir;  // "--gallery": one screenshot per window screen into this folder
    std::optional<unsigned long long> seed;
    int width = 288, height = 512;   // "--size WxH": the headless screen or the first window size
    bool sizeGiven = false;          // a window opens at --size rather than where it was last
    bool checkData = false;          // "--check-data"
    bool quickStart = false;         // "--quick-start": straight into exploration with a ready party
    std::optional<int> fightChance;  // "--fight-chance N": every region fights N in 1001 per step
    std::string music, sound;        // "--music NAME" / "--sound NAME": render to --wav and stop
    double seconds = 0;              // "--seconds": how long to render; 0 is the clip's own length
    std::string wavFile;             // "--wav"
    bool help = false;
    bool version = false;  // "--version"
};

// Parses argv; returns an error message for anything it does not understand.
std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& options);
std::string UsageText();
// "quorvik" and the version it was built as, on one line.
std::string VersionText();
