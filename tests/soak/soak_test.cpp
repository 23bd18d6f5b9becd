// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/screen_dump.h"
#include "e2e/loaded_game.h"
#include "game/console/quorvik_engine.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/world/quick_start.h"
#include "soak_checks.h"
#include "soak_session.h"

namespace {

// The real game after the quick start, and one soak session played on it in this process.
class SoakTest : public LoadedGame {
protected:
    // A fatal assertion inside Load() only leaves Load() itself, so the wrapper is needed to stop
    // the set-up here too. The quick start comes last because it plays on the loaded game, and an
    // empty result means it succeeded.
    void SetUp() override {
        LoadedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_EQ(QuickStart(), std::nullopt);
    }
    // Plays on the app as the test has left it, so damage done beforehand is what the session
    // meets. The fixed seed keeps the choice of buttons the same from run to run, and both output
    // files go into the test's user folder.
    SessionReport Play(int presses) {
        SessionPlan plan;
        plan.presses = presses;
        plan.choiceSeed = 3;
        plan.scriptFile = (user / "session.script").string();
        plan.dumpFile = (user / "session.dump.json").string();
        return SoakSession(*app, options, plan).Run();
    }
    // Gives an empty string when the script was not written, which makes the search for a press
    // fail and not crash.
    std::string Script() const {
        std::ifstream in(user / "session.script");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Throws when the party is empty, so it relies on the quick start having filled it.
    Character& Leader() { return *Party::instance->characters.at(0); }

    // Left at the defaults. Expected counts are worked out from dumpEvery so that they follow a
    // change to it.
    SoakOptions options;
};

TEST_F(SoakTest, PlaysEveryPressAndWritesThemAsAScriptTheGameReplays) {
    const SessionReport report = Play(60);
    EXPECT_EQ(report.failure, "");
    EXPECT_EQ(report.presses, 60);
    // Whole division: presses left over after the last full interval add no dump.
    EXPECT_EQ(report.dumps, 60 / options.dumpEvery);
    const std::string script = Script();
    // The leading newline demands a press at the start of a line, not the word somewhere inside
    // another one.
    EXPECT_NE(script.find("\npress "), std::string::npos) << script;
    // A session without a failure leaves no dump behind, whereas the stuck one below keeps its
    // dump.
    EXPECT_FALSE(std::filesystem::exists(user / "session.dump.json"));
}

TEST_F(SoakTest, AScreenWhereNoButtonDoesAnythingIsAStuckPlayer) {
    GameManager::view = nullptr;  // nobody hears the keypad any more
    const SessionReport report = Play(400);
    // Tests for a prefix only, since the rest of the message may vary. The 400 presses are just a
    // ceiling.
    EXPECT_EQ(report.failure.rfind("stuck:", 0), 0u) << report.failure;
    EXPECT_EQ(report.probes, 1);
    EXPECT_TRUE(std::filesystem::exists(user / "session.dump.json"));
}

TEST_F(SoakTest, GoldBelowZeroStopsTheSessionAtTheNextDump) {
    Party::instance->gold = -5;
    const SessionReport report = Play(40);
    EXPECT_EQ(report.failure, "the party's gold is below 0: -5");
    // The gold is wrong from the start but is looked at only when a dump is due, so exactly one
    // interval is played out of the 40 presses.
    EXPECT_EQ(report.presses, options.dumpEvery);
}

struct PointsCase {
    const char* name;
    int hpActual, spActual;  // relative to full when `aboveFull`, else absolute
    bool aboveFull, overshootItem;
    // Whether the check is expected to report a problem.
    bool broken;
};

class SoakPoints : public SoakTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(SoakPoints, HitAndSpellPointsStayBetweenZeroAndTheirMaximum) {
    const PointsCase& c = GetParam();
    Character& leader = Leader();
    // With aboveFull the numbers are added to the maximum: 1 and 0 give hit points one over full
    // and spell points exactly full.
    leader.hpActual = c.aboveFull ? leader.hpFull + c.hpActual : c.hpActual;
    leader.spActual = c.aboveFull ? leader.spFull + c.spActual : c.spActual;
    Item overshoot;
    overshoot.abilities = {Ability::overshoot};
    // The inventory holds a pointer to a local item, so it has to be taken out again before this
    // function returns.
    if (c.overshootItem) leader.inventory.push_back(&overshoot);
    PartyInvariants invariants;
    const auto problem = invariants.Check();
    if (c.overshootItem) leader.inventory.pop_back();
    EXPECT_EQ(problem.has_value(), c.broken) << problem.value_or("");
}

// The item lifts only the upper limit: 5 over full passes with it, while -1 is still broken. The
// names become part of the test names, so they use only letters and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, SoakPoints,
                         ::testing::Values(PointsCase{"full", 0, 0, true, false, false},
                                           PointsCase{"dead_and_empty", 0, 0, false, false, false},
                                           PointsCase{"negative_hit_points", -1, 0, false, false, true},
                                           PointsCase{"negative_spell_points", 1, -1, false, false, true},
                                           PointsCase{"hit_points_above_full", 1, 0, true, false, true},
                                           PointsCase{"spell_points_above_full", 0, 1, true, false, true},
                                           PointsCase{"overshot_with_the_item", 5, 5, true, true, false},
                                           PointsCase{"negative_even_with_the_item", -1, 0, false, true,
                                                      true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SoakTest, TheExitOverlayAloneIsNoChangeOfScreen) {
    SoakPlatform platform(288, 512);
    // One frame has to run before the first dump, so that both dumps show a screen drawn at the
    // same size.
    ASSERT_TRUE(app->Frame(platform));
    const nlohmann::json before = DumpScreen(app->GetScene(), app->Mapping());
    platform.Queue(rt::Key::Escape);
    ASSERT_TRUE(app->Frame(platform));
    // Makes sure the overlay is really up, as the comparison without it would otherwise prove
    // nothing.
    ASSERT_TRUE(QuorvikEngine::exitObjectStatic->ActiveSelf());
    const nlohmann::json shown = DumpScreen(app->GetScene(), app->Mapping());
    EXPECT_NE(shown, before);
    EXPECT_EQ(WithoutExitOverlay(shown), WithoutExitOverlay(before));
}

}  // namespace
