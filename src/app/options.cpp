// SPDX-License-Identifier: MIT
#include "app/options.h"

#include <cstdio>

#include "runtime/core/parse_number.h"

namespace {
using rt::ParseNumber;

// Turns the command line into an AppOptions and holds the usage and version texts. ParseOptions
// walks argv once from left to right: an option either sets a flag or takes the next argument as
// its value, with sizes going through ParseSize. The first problem ends the walk with a message,
// and what was set before it stays in the options. Options are not checked against each other, so
// --wav without --music or --sound passes here.
bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    // For "640x480" x is 3, so the parts are "640" and "480". Parsing comes before the range tests
    // because those read the parsed results; 1 and 8192 are both accepted. With nothing after the
    // 'x' the second part is an empty string, since substr allows a start at the very end.
    return ParseNumber(text.substr(0, x), width) && ParseNumber(text.substr(x + 1), height) && width > 0 &&
           height > 0 && width <= 8192 && height <= 8192;
}
}  // namespace

#ifndef QUORVIK_VERSION
// A build may define the version itself; this value fills in only when it does not. It must be
// text, as VersionText appends it to a string.
#define QUORVIK_VERSION "unknown"
#endif

std::string VersionText() { return std::string("quorvik ") + QUORVIK_VERSION + "\n"; }

// The text is kept by hand beside ParseOptions: an option added there does not show up here by
// itself.
std::string UsageText() {
    return "usage: quorvik [options]\n"
           "  --headless            run without a window\n"
           "  --frames N            stop after N frames\n"
           "  --press LIST          keypad presses: 4,0,8 (one per frame) or 4@10,0@20 (at frames)\n"
           "  --script FILE         a script of presses, keys, waits and screenshots\n"
           "  --screenshot FILE     write the last frame as PNG\n"
           "  --dump FILE           write what the screen shows as JSON after the last frame\n"
           "  --data DIR            the content folder (default: $QUORVIK_DATA, else the installed data)\n"
           "  --user-dir DIR        where preferences and saved games are kept\n"
           "  --seed N              seed of the random source\n"
           "  --size WxH            screen size in pixels (headless) or first window size\n"
           "  --check-data          load all content, list every problem, exit 0 or 1\n"
           "  --quick-start         start exploring at once with a ready party (for development)\n"
           "  --fight-chance N      every region rolls a fight N times in 1001 per step (for soaks)\n"
           "  --gallery DIR         draw every window screen, alert and text page into DIR as PNGs\n"
           "  --simulate-fights N --region NAME --party-level L\n"
           "                        fight N random fights of the region with a party of level L, both sides\n"
           "                        played by the monster AI, and print the win rate, rounds, losses and "
           "spoils\n"
           "  --simulate-fights N --fight PATH --party-level L\n"
           "                        the same with the fixed fight at that scene path, N times\n"
           "  --world-map DIR       draw every map whole, its encounters, areas and ships marked, into DIR "
           "as PNGs\n"
           "  --music NAME / --sound NAME --wav FILE [--seconds N]\n"
           "                        render a tune or a sound through the game's mixer to a WAV file\n"
           "  --version             print the game's version\n";
}

std::optional<std::string> ParseOptions(int argc, char** argv, AppOptions& options) {
    // argv[0] is the program's own name, so the options begin at 1.
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option: in "--frames 10 --headless" i goes from 1 to 2 here and the loop goes on
        // at 3. At the end of argv it returns false and leaves out untouched. A value is taken
        // even if it starts with dashes.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--check-data") {
            options.checkData = true;
        } else if (arg == "--quick-start") {
            options.quickStart = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--fight-chance") {
            // Parsed into a local first, so the optional is filled only by a number in range; 0 is
            // a real choice, different from the option not being given.
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0 || n > 1001) return "--fight-chance needs 0 to 1001";
            options.fightChance = n;
        } else if (arg == "--frames") {
            int n = 0;
            if (!value(v) || !ParseNumber(v, n) || n < 0) return "--frames needs a number of frames";
            options.frames = n;
        } else if (arg == "--seed") {
            unsigned long long n = 0;
            if (!value(v) || !ParseNumber(v, n)) return "--seed needs a number";
            options.seed = n;
        } else if (arg == "--size") {
            // Width and height have defaults, so they cannot tell whether a size was asked for;
            // sizeGiven records that once ParseSize has accepted the text.
            if (!value(v) || !ParseSize(v, options.width, options.height)) return "--size needs WIDTHxHEIGHT";
            options.sizeGiven = true;
        } else if (arg == "--music") {
            if (!value(options.music)) return "--music needs the name of a tune";
        } else if (arg == "--sound") {
            if (!value(options.sound)) return "--sound needs the name of a sound";
        } else if (arg == "--wav") {
            if (!value(options.wavFile)) return "--wav needs a file";
        } else if (arg == "--seconds") {
            // Both ends, 0 and 3600, are accepted; 0 is also the default, so a lone "--seconds 0"
            // equals leaving the option out.
            if (!value(v) || !ParseNumber(v, options.seconds) || options.seconds < 0 ||
                options.seconds > 3600)
                return "--seconds needs a number of seconds";
        } else if (arg == "--press") {
            if (!value(options.pressList)) return "--press needs a list of buttons";
        } else if (arg == "--script") {
            if (!value(options.scriptFile)) return "--script needs a file";
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotFile)) return "--screenshot needs a file";
        } else if (arg == "--dump") {
            if (!value(options.dumpFile)) return "--dump needs a file";
        } else if (arg == "--data") {
            if (!value(options.dataDir)) return "--data needs a folder";
        } else if (arg == "--world-map") {
            if (!value(options.worldMapDir)) return "--world-map needs a folder";
        } else if (arg == "--simulate-fights") {
            int n = 0;
            // Zero fights are refused, while --frames accepts 0.
            if (!value(v) || !ParseNumber(v, n) || n < 1) return "--simulate-fights needs a number of fights";
            options.simulateFights = n;
        } else if (arg == "--fight") {
            if (!value(options.simulateFight)) return "--fight needs the scene path of a fight";
        } else if (arg == "--region") {
            if (!value(options.simulateRegion)) return "--region needs the name of a region";
        } else if (arg == "--party-level") {
            if (!value(v) || !ParseNumber(v, options.simulatePartyLevel))
                return "--party-level needs a level";
        } else if (arg == "--gallery") {
            if (!value(options.galleryDir)) return "--gallery needs a folder";
        } else if (arg == "--user-dir") {
            if (!value(options.userDir)) return "--user-dir needs a folder";
        } else {
            // Plain words and forms such as "--frames=10" end here too, as a value is only read
            // from an argument of its own.
            return "unknown option " + arg;
        }
    }
    return std::nullopt;
}
