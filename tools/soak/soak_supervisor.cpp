// SPDX-License-Identifier: MIT
#include "soak_supervisor.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>

#include "app/game_app.h"
#include "game/managers/game_manager.h"
#include "game/persistence/save_manager.h"
#include "game/world/quick_start.h"
#include "soak_session.h"

#ifndef QUORVIK_BINARY
// Runs the soak from a parent process that loads the game once and forks a child for each session.
// The child plays, writes one line of counts and view names into a pipe and exits; the parent
// reads that line, collects the exit status, adds up the counts and judges the outcome. Because a
// crash or hang ends only the child, the parent can still name the failure and print a replay
// command. Sessions run one at a time, which lets them share a user folder that is emptied before
// each fork.
#define QUORVIK_BINARY "quorvik"
#endif

namespace fs = std::filesystem;

namespace {
constexpr int kSessionFailed = 70;  // the child's own verdict: stuck, or a number out of range

// Sums kept by the parent; the set lists a view once however many sessions reach it.
struct Totals {
    long long presses = 0, dumps = 0, probes = 0, frames = 0;
    int sessions = 0, quits = 0;
    std::set<std::string> views;
};

// In the child: plays the session, hands its counts to the parent through `fd`, and ends.
[[noreturn]] void RunChild(GameApp& app, const SoakOptions& options, const SessionPlan& plan, int fd) {
    ::signal(SIGALRM, SIG_DFL);
    SessionReport report;
    // Stored as the player would store it, so that the options screen shows it too.
    GameManager::fastCombat = plan.fastCombat;
    // This happens after the fork, so the setting changes in the child's memory only and the
    // parent stays as loaded for the next session.
    SaveManager::SaveSettings();
    if (plan.quickStart) {
        // A failed quick start skips play: the counts stay 0 and the child exits with
        // kSessionFailed.
        if (auto error = QuickStart()) report.failure = "--quick-start: " + *error;
    }
    // The temporary session is destroyed at the end of this statement, which closes its script
    // file; _Exit below runs no destructors.
    if (report.failure.empty()) report = SoakSession(app, options, plan).Run();
    // RunSoak reads these fields back in the same order, for example "1000 250 3 41000 0" and then
    // the views. White space separates them, so a view name has to be a single word.
    std::string counts = std::to_string(report.presses) + " " + std::to_string(report.dumps) + " " +
                         std::to_string(report.probes) + " " + std::to_string(report.frames) + " " +
                         (report.quit ? "1" : "0");
    for (const std::string& view : report.views) counts += " " + view;
    counts += "\n";
    if (::write(fd, counts.data(), counts.size()) < 0) std::perror("quorvik_soak: write");
    ::close(fd);
    if (!report.failure.empty())
        std::cerr << "quorvik_soak: session " << plan.index << ": " << report.failure << "\n";
    std::cerr.flush();
    // No exit handlers: the leak checker cannot walk a forked child's memory (the parent's threads are
    // gone), and leaks are the test suite's to find. Sanitizer errors during play end the child anyway.
    std::_Exit(report.failure.empty() ? 0 : kSessionFailed);
}

// Reads until every write end of the pipe is closed. The parent must therefore close its own copy
// first, or this would wait forever; the child's copy closes even when it crashes.
std::string ReadAll(int fd) {
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(n));
    return text;
}

// An empty string means the session passed; any other text is the reason it failed.
std::string Verdict(int status, const SoakOptions& options) {
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        if (code == 0) return "";
        if (code == kSessionFailed) return "the session failed (see above)";
        return "the game ended with exit code " + std::to_string(code) + " (a sanitizer report or a crash)";
    }
    if (WIFSIGNALED(status)) {
        // Type restarts the alarm for each key and RunChild restored the signal's default action,
        // so this signal means that one key and its frames used up the limit.
        if (WTERMSIG(status) == SIGALRM)
            return "hang: one press took more than " + std::to_string(options.hangSeconds) + " seconds";
        return std::string("crash: signal ") + ::strsignal(WTERMSIG(status));
    }
    return "the session ended strangely";
}

// Works for a folder that does not exist yet too, since remove_all does not treat that as an
// error.
void EmptyFolder(const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
}

void PrintReplay(const SoakOptions& options, const SessionPlan& plan) {
    // The command recreates the session's conditions: a fresh user folder, the combat pace as a
    // preference, and the same seed, data, entry point and fight chance.
    std::cerr << "quorvik_soak: replay with\n  user=$(mktemp -d)"
              << (plan.fastCombat ? "; echo '{\"FastCombat\": 1}' > \"$user/preferences.json\"" : "")
              << "\n  " << QUORVIK_BINARY << " --headless --seed " << options.seed
              << (options.dataDir.empty() ? "" : " --data '" + options.dataDir + "'")
              << (plan.quickStart ? " --quick-start" : "")
              << (options.fightChance ? " --fight-chance " + std::to_string(options.fightChance) : "")
              << " --user-dir \"$user\" --script '" << plan.scriptFile << "' --dump replay.json\n";
    if (fs::exists(plan.dumpFile))
        std::cerr << "  the dump that failed the check is " << plan.dumpFile << "\n";
}
}  // namespace

int RunSoak(const SoakOptions& options) {
    // Made absolute so that the script path in the replay command holds from any working
    // directory.
    const fs::path out = fs::absolute(options.outDir);
    // The process id keeps two soaks with the same output folder from emptying each other's user
    // folder.
    const fs::path user = out / ("user-" + std::to_string(::getpid()));
    fs::create_directories(out);
    EmptyFolder(user);

    AppOptions appOptions;
    appOptions.headless = true;
    appOptions.dataDir = options.dataDir;
    appOptions.userDir = user.string();
    appOptions.seed = options.seed;
    GameApp app(appOptions);
    const auto problems = app.Load();
    for (const auto& problem : problems) std::cerr << problem << "\n";
    if (!problems.empty()) return 1;
    // Set before the first fork, so that every child inherits it.
    if (options.fightChance) SetFightChanceEverywhere(options.fightChance);
    // Tunes render on threads of their own, which a forked child would not have.
    for (const std::string& name : app.Audio().Library().Names()) app.Audio().Library().Find(name)->Wait();

    // The clock starts after loading, so --minutes covers only the sessions.
    const auto start = std::chrono::steady_clock::now();
    auto minutes = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    };
    Totals totals;
    for (int index = 0;; ++index) {
        if (options.presses > 0 && totals.presses >= options.presses) break;
        // Time is checked between sessions only; one that has begun plays on past the limit.
        if (options.minutes > 0 && minutes() >= options.minutes) break;
        SessionPlan plan;
        plan.index = index;
        // Four sessions cover every combination: 0 is title at normal pace, 1 quick start at
        // normal pace, 2 title fast and 3 quick start fast; then 4 starts over.
        plan.quickStart = index % 2 == 1;
        plan.fastCombat = index / 2 % 2 == 1;  // each entry point, at both paces
        // The last session gets what remains: 2500 presses at 1000 a session give 1000, 1000 and
        // 500, if none quits early.
        plan.presses = options.sessionPresses;
        if (options.presses > 0)
            plan.presses =
                static_cast<int>(std::min<long long>(plan.presses, options.presses - totals.presses));
        // Unsigned arithmetic wraps without error, and the result depends only on seed and index,
        // so a session makes the same choices each time the soak runs with that seed.
        plan.choiceSeed = options.seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(index);
        plan.scriptFile = (out / ("session-" + std::to_string(index) + ".script")).string();
        plan.dumpFile = (out / ("session-" + std::to_string(index) + ".dump.json")).string();
        EmptyFolder(user);

        int fds[2];
        if (::pipe(fds) != 0) return (std::perror("quorvik_soak: pipe"), 1);
        // Text still buffered at the fork would exist in both processes and could be printed
        // twice.
        std::cout.flush();
        std::cerr.flush();
        const pid_t child = ::fork();
        if (child < 0) return (std::perror("quorvik_soak: fork"), 1);
        if (child == 0) {
            ::close(fds[0]);
            // Never returns, so the child cannot continue with the parent's loop.
            RunChild(app, options, plan, fds[1]);
        }
        ::close(fds[1]);
        // Read before waitpid: a child blocked on a full pipe would never exit, and the parent
        // would wait for it forever.
        std::istringstream counts(ReadAll(fds[0]));
        ::close(fds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that crashes or hangs in play sends nothing; these then stay 0 and no view is
        // added.
        long long presses = 0, dumps = 0, probes = 0, frames = 0;
        int quit = 0;
        counts >> presses >> dumps >> probes >> frames >> quit;
        for (std::string view; counts >> view;) totals.views.insert(view);
        totals.presses += presses;
        totals.dumps += dumps;
        totals.probes += probes;
        totals.frames += frames;
        // Quitting is counted but is no failure: the child still exits with 0.
        totals.quits += quit;
        ++totals.sessions;
        // Returning from here skips the removals below, so the script that the replay command
        // names stays in place.
        if (const std::string verdict = Verdict(status, options); !verdict.empty()) {
            std::cerr << "quorvik_soak: session " << index << (plan.quickStart ? " (quick start" : " (title")
                      << (plan.fastCombat ? ", fast combat)" : ")") << " failed: " << verdict << "\n";
            PrintReplay(options, plan);
            return 1;
        }
        if (!options.keep) fs::remove(plan.scriptFile);
    }
    fs::remove_all(user);
    std::printf(
        "quorvik_soak: %lld presses in %d sessions (%d ended by the game quitting), %lld dumps checked, "
        "%lld stuck checks, %lld frames, %.1f minutes, seed %llu\n",
        totals.presses, totals.sessions, totals.quits, totals.dumps, totals.probes, totals.frames, minutes(),
        static_cast<unsigned long long>(options.seed));
    std::string views;
    for (const std::string& view : totals.views) views += (views.empty() ? "" : ", ") + view;
    std::printf("quorvik_soak: views reached: %s\n", views.c_str());
    return 0;
}
