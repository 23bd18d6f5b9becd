// SPDX-License-Identifier: MIT
#include "soak_options.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <map>

namespace {
// Turns the command line into SoakOptions. A table maps each option that takes a value to a
// setter, which parses the next argument, stores it and tells whether it is acceptable; the plain
// flags are handled before the lookup. The first problem ends parsing with a message. How presses
// and minutes combine is settled after the loop, since the options may come in any order.
template <class T>
bool Parse(const char* text, T& out) {
    const char* end = text + std::strlen(text);
    auto [at, ec] = std::from_chars(text, end, out);
    // Both tests are needed: "12x" parses as 12 without an error but stops at the x, while a
    // number too large for T sets ec.
    return ec == std::errc() && at == end;
}

// Minutes may have a fraction; from_chars for floating point is not everywhere yet.
bool ParseMinutes(const char* text, double& out) {
    char* end = nullptr;
    out = std::strtod(text, &end);
    // An unmoved end means no number was found, and "1.5m" fails because end stops at the m.
    return end != text && *end == '\0' && out >= 0;
}
}  // namespace

std::optional<std::string> ParseSoakOptions(int argc, char** argv, SoakOptions& options) {
    using Setter = std::function<bool(const char*)>;
    // The setters write straight into options, so a refused value may already be stored:
    // "--presses -5" leaves -5 there. After an error the caller must not use the options.
    const std::map<std::string, Setter> valued = {
        {"--presses", [&](const char* v) { return Parse(v, options.presses) && options.presses >= 0; }},
        {"--minutes", [&](const char* v) { return ParseMinutes(v, options.minutes); }},
        {"--seed", [&](const char* v) { return Parse(v, options.seed); }},
        {"--data", [&](const char* v) { return (options.dataDir = v, true); }},
        {"--out", [&](const char* v) { return (options.outDir = v, !options.outDir.empty()); }},
        {"--session-presses",
         [&](const char* v) { return Parse(v, options.sessionPresses) && options.sessionPresses > 0; }},
        {"--dump-every", [&](const char* v) { return Parse(v, options.dumpEvery) && options.dumpEvery > 0; }},
        {"--stuck-dumps",
         [&](const char* v) { return Parse(v, options.stuckDumps) && options.stuckDumps > 0; }},
        {"--fight-chance",
         [&](const char* v) {
             // The upper bound is included: 1001 in 1001 is a fight at every step.
             return Parse(v, options.fightChance) && options.fightChance >= 0 && options.fightChance <= 1001;
         }},
        {"--hang-seconds",
         [&](const char* v) { return Parse(v, options.hangSeconds) && options.hangSeconds > 0; }},
    };
    bool pressesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Remembered apart from the value, since "--presses 20000" equals the default yet must
        // still count as a limit beside --minutes.
        pressesGiven = pressesGiven || arg == "--presses";
        // Help does not end the parsing, so "--help --bogus" is still an error.
        if (arg == "--help" || arg == "-h" || arg == "--keep") {
            (arg == "--keep" ? options.keep : options.help) = true;
            continue;
        }
        auto it = valued.find(arg);
        if (it == valued.end()) return "unknown option '" + arg + "'";
        if (i + 1 >= argc) return arg + " needs a value";
        // The next argument is taken as the value whatever it looks like: "--out --keep" names a
        // folder "--keep" and sets no flag.
        if (!it->second(argv[++i])) return "bad value '" + std::string(argv[i]) + "' for " + arg;
    }
    // With both limits at 0 the session loop in RunSoak would end only on a failure.
    if (options.presses == 0 && options.minutes == 0) return "--presses 0 needs --minutes";
    // A run by the clock alone unless a number of presses is asked for too.
    if (options.minutes > 0 && !pressesGiven) options.presses = 0;
    return std::nullopt;
}

std::string SoakUsage() {
    return "usage: quorvik_soak [--presses N] [--minutes M] [--seed N] [--data DIR] [--out DIR]\n"
           "                    [--session-presses N] [--dump-every N] [--stuck-dumps N] [--hang-seconds N] "
           "[--fight-chance N] [--keep]\n"
           "Plays the headless game with random keypad presses, Escapes and waits, alternately from the\n"
           "title screen and from the quick start, and stops at the first crash, sanitizer report, hang,\n"
           "screen where no button does anything, or number out of range. Stops after N presses\n"
           "(default 20000) or M minutes, whichever comes first; --presses 0 --minutes M runs for M "
           "minutes.\n"
           "A failing session leaves its input in OUT (default build/soak) as a script the game replays;\n"
           "--keep leaves every session's script and last dump there. --fight-chance N makes every region\n"
           "fight N times in 1001 per step, so that random play meets fights; sessions alternate the\n"
           "fight pace (fast combat off and on).\n";
}
