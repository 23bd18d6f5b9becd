// SPDX-License-Identifier: MIT
// A fight on the real content, from the quick start: the battle screen as the player meets it, driven
// through the keypad and read back through the dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/screen_dump.h"
#include "e2e/loaded_game.h"
#include "game/audio/audio_manager.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature_manager.h"
#include "game/console/quorvik_engine.h"
#include "game/managers/data_manager.h"
#include "game/rules/combatant.h"
#include "game/ui/cursor.h"
#include "game/world/quick_start.h"
#include "platform/headless/headless_platform.h"
#include "runtime/audio/audio_source.h"
#include "runtime/scene/scene_object.h"

namespace {

// Loads the game, puts a fixed fight in front of the quick-start party and drives it with keypad
// presses. StartFight must come first, since it loads the game, builds the encounter and pushes
// the combat view that the other helpers look at. Control goes in through Press, which sends a
// button and runs one frame; results come back through Dump, a JSON picture of the screen that
// Labels and StatusLine pick apart. The tests also read CombatView's static list of combatants,
// where the party takes indices 0 to 2 and the monsters follow from 3.
class CombatScreen : public LoadedGame {
protected:
    // Two goblins and a wolf in front of the quick-start party, which moves first.
    void StartFight(int quick = 0) {
        // A fatal assertion inside a helper only returns from that helper, so the wrapper is what
        // makes this function stop too. Callers wrap StartFight for the same reason.
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_EQ(QuickStart(), std::nullopt);
        EXPECT_FALSE(Dump().contains("combat"));  // only a fight has one
        auto& object = app->GetScene().Root().AddChild("TestFight");
        auto& encounter = object.AddComponent<CombatEncounter>();
        Creature* goblin = CreatureManager::GetCreature("Goblin");
        Creature* wolf = CreatureManager::GetCreature("Wolf");
        ASSERT_TRUE(goblin && wolf);
        // The order here fixes the indices the tests use: the goblins become combatants 3 and 4,
        // the wolf 5.
        encounter.enemiesFixed = {EnemyFixed({2, 4}, goblin, 0), EnemyFixed({4, 4}, goblin, 0),
                                  EnemyFixed({3, 5}, wolf, 0)};
        ASSERT_NE(CombatView::instance, nullptr);
        CombatView::instance->SetupCombat(&encounter);
        // The effect goes on after SetupCombat, when the combatants are there to index, and before
        // the view is pushed, so the opening turn is already played with it.
        if (quick > 0) CombatView::combatants[0]->AddEffect(SpellEffect::Quick, quick, 3);
        GameManager::PushView(CombatView::instance);
        Frames(2);
    }
    void Frames(int count) {
        for (int k = 0; k < count; ++k) app->Frame(platform);
    }
    // The frame after the button lets the screen take up the change, so a Dump right after a press
    // shows its result.
    void Press(int button) {
        GameManager::OnButton(button);
        Frames(1);
    }
    // Each call takes a new snapshot. A stored dump doesn't follow later presses, which is why the
    // tests assign it again after acting.
    nlohmann::json Dump() const { return DumpScreen(app->GetScene(), app->Mapping()); }
    // The index in the result is the button number, so Labels(dump)[6] is the text on the key that
    // Press(6) pushes.
    static std::vector<std::string> Labels(const nlohmann::json& dump) {
        std::vector<std::string> labels;
        for (const auto& button : dump["buttons"]) labels.push_back(button["label"]);
        return labels;
    }
    // Gives an empty string when the status line isn't among the dumped texts, so a comparison
    // fails with a readable message instead of a lookup on a missing key.
    static std::string StatusLine(const nlohmann::json& dump) {
        const auto& texts = dump["texts"];
        const auto found = texts.find("/Combat/StatusLine/Label/Text");
        return found == texts.end() ? "" : found->get<std::string>();
    }
    // Kept for looking at when QUORVIK_SHOTS names a folder.
    void Screenshot(const std::string& name) {
        const char* dir = std::getenv("QUORVIK_SHOTS");
        // Without the variable the picture goes to the fixture's user folder, so the screenshot
        // path is exercised on every run.
        const std::filesystem::path file = std::filesystem::path(dir ? dir : user.string()) / name;
        std::string error;
        EXPECT_TRUE(app->WriteScreenshot(file.string(), &error)) << error;
    }

    HeadlessPlatform platform{576, 1024};
};

TEST_F(CombatScreen, AFightOpensOnTheFirstMembersTurnWithTheBattleOnScreen) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    Screenshot("battle_turn.png");
    const nlohmann::json dump = Dump();
    EXPECT_EQ(dump["view"], "CombatView");
    ASSERT_TRUE(dump.contains("combat"));
    const nlohmann::json& fight = dump["combat"];
    EXPECT_EQ(fight["state"], "Turn");
    EXPECT_EQ(fight["selected"], 0);
    // Three party members and the three monsters of StartFight.
    ASSERT_EQ(fight["combatants"].size(), 6u);
    Combatant* first = CombatView::combatants[0];
    EXPECT_EQ(fight["selectedName"], first->Label());
    EXPECT_TRUE(fight["combatants"][0]["party"]);
    EXPECT_EQ(fight["combatants"][5]["name"], "Wolf");
    EXPECT_EQ(fight["combatants"][5]["cell"], (std::vector<int>{3, 5}));
    EXPECT_GT(fight["combatants"][3]["hp"].get<int>(), 0);

    const std::vector<std::string> labels = Labels(dump);
    EXPECT_EQ(labels[4], "View");
    EXPECT_EQ(labels[6], "Pass");
    // rfind with position 0 can match only at the very start, so this is a prefix test; whatever
    // follows the current hit points is left open.
    EXPECT_EQ(StatusLine(dump).rfind(first->Label() + " (HP: " + std::to_string(first->hpActual), 0), 0u)
        << StatusLine(dump);
    EXPECT_EQ(QuorvikEngine::instance->Object().WorldPosition().x,
              CombatView::instance->Object().WorldPosition().x);
    ASSERT_NE(DataManager::cursor, nullptr);
    // The cursor has to be visible as well as in the right place: it marks the combatant whose
    // turn it is.
    EXPECT_TRUE(DataManager::cursor->Object().ActiveInHierarchy());
    EXPECT_EQ(DataManager::cursor->position().x, first->position().x);
    EXPECT_EQ(DataManager::cursor->position().y, first->position().y);
    // The battle music fades in over what played before.
    ASSERT_TRUE(AudioManager::fading && AudioManager::passiveMusic);
    EXPECT_EQ(AudioManager::passiveMusic->clip, CombatView::instance->music);
}

TEST_F(CombatScreen, LookingAtAMonsterShowsItsStatusAndPassingLetsTheMonstersAct) {
    ASSERT_NO_FATAL_FAILURE(StartFight());
    Press(4);
    EXPECT_EQ(Dump()["combat"]["state"], "SelectTarget");
    const GridPos from = CombatView::GetMapPosition(CombatView::combatants[0]);
    // The three loops steer the cursor from the first member's cell to the goblin at (2, 4): 1 is
    // up, 5 right, 3 left. From (3, 1) that makes three presses of 1, none of 5 and one of 3.
    for (int y = from.y; y < 4; ++y) Press(1);
    for (int x = from.x; x < 2; ++x) Press(5);
    for (int x = from.x; x > 2; --x) Press(3);
    Screenshot("battle_view_monster.png");
    nlohmann::json dump = Dump();
    EXPECT_EQ(StatusLine(dump).rfind("Goblin (HP: ", 0), 0u) << StatusLine(dump);
    EXPECT_EQ(Labels(dump)[4], "Info");
    EXPECT_EQ(Labels(dump)[6], "Cancel");
    Press(1);  // (2, 5): nobody there
    // The colour tag is part of the text as dumped, so the comparison has to include it.
    EXPECT_EQ(StatusLine(Dump()), "<color=#d1e17cff>Nothing here</color>");
    Screenshot("battle_nothing_here.png");
    // Button 6 is Cancel while a target is being chosen and Pass during a turn. This press must
    // leave the target choice first, or the passes below would be one short.
    Press(6);
    EXPECT_EQ(Dump()["combat"]["state"], "Turn");

    // Every party member passes; the monsters' turns play out through their pauses.
    for (int member = 0; member < 3; ++member) {
        Press(6);
        // Runs frames until a party member is to act again. After the first two passes that is the
        // next member; after the third the monsters move in between. The limit of 600 frames keeps
        // a stuck turn from hanging the test, and the checks after the loop then report it.
        for (int frame = 0; frame < 600 && !(CombatView::selectedCombatant()->isPlayer() &&
                                             CombatView::instance->combatState == CombatState::Turn);
             ++frame)
            Frames(1);
    }
    dump = Dump();
    EXPECT_EQ(dump["combat"]["state"], "Turn");
    // Index 0 again means the turn order has gone once round all the combatants.
    EXPECT_EQ(dump["combat"]["selected"], 0);
    EXPECT_EQ(Labels(dump)[6], "Pass");
}

TEST_F(CombatScreen, AnExtraMoveRaisesTheBannerAndAMonstersTurnHidesIt) {
    ASSERT_NO_FATAL_FAILURE(StartFight(1));
    Screenshot("battle_banner.png");
    nlohmann::json dump = Dump();
    // One move is the normal allowance and the Quick effect of strength 1 adds another, which
    // makes 2; the attacks stay at 1.
    EXPECT_EQ(dump["texts"]["/Combat/Banner/Moves/Text"], "2");
    EXPECT_EQ(dump["texts"]["/Combat/Banner/Attacks/Text"], "1");
    EXPECT_EQ(dump["texts"]["/Combat/Banner/MovesCaption/Text"], "Moves:");
    Press(1);  // one step up: one move left, the banner goes
    dump = Dump();
    // A hidden text is left out of the dump altogether, so the missing key is the proof that the
    // banner is gone.
    EXPECT_FALSE(dump["texts"].contains("/Combat/Banner/Moves/Text"));
    EXPECT_EQ(dump["combat"]["combatants"][0]["cell"], (std::vector<int>{3, 2}));

    // Passing the other two members brings the first monster's turn and its pause.
    Press(6);
    Press(6);
    Press(6);
    dump = Dump();
    EXPECT_EQ(dump["combat"]["selected"], 3);
    EXPECT_EQ(dump["combat"]["state"], "StartCombatant");  // the pause before a monster acts
    // All nine keys are blank while a monster has the turn, so the player is offered nothing to
    // press.
    EXPECT_EQ(Labels(dump), std::vector<std::string>(9, ""));
    EXPECT_EQ(StatusLine(dump).rfind("Goblin (HP: ", 0), 0u) << StatusLine(dump);
    EXPECT_EQ(DataManager::cursor->position().x, CombatView::combatants[3]->position().x);
    Screenshot("battle_monster_turn.png");
}

}  // namespace
