// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/screen_dump.h"
#include "e2e/game_run.h"
#include "e2e/loaded_game.h"
#include "game/combat/combat_view.h"
#include "game/encounters/encounter_serializable.h"
#include "game/rules/combatant.h"
#include "game/managers/data_manager.h"
#include "game/managers/text_container.h"
#include "game/ui/cursor.h"
#include "game/world/quick_start.h"
#include "platform/headless/headless_platform.h"
#include "runtime/core/random.h"

// A copy of one object in a scene file, found by its name.
inline nlohmann::json* Named(nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name) return &node;
    if (node.is_object() || node.is_array())
        for (auto& child : node)
            if (nlohmann::json* found = Named(child, name)) return found;
    return nullptr;
}

// The real game played on its keypad, frame by frame, as a player plays it: presses, what the screen
// shows, and battles fought turn by turn with Attack and Target, the arrows and Pass. With
// QUORVIK_SHOTS naming a folder, the stages a test names are kept as pictures.
class KeypadGame : public LoadedGame {
protected:
    using T = TextContainer;
    // Enough for any battle of these fights; a battle still going after it is a fault.
    static constexpr int kMostSteps = 400;
    static constexpr int kMostFramesPerStep = 1200;

    void TearDown() override {
        LoadedGame::TearDown();
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(std::random_device{}()));
    }

    // Over a copy of the content whose regions never fight, so that only the fights walked to stop
    // a walk.
    std::filesystem::path QuietData() const { return copies.CopyDataWithFightChance(0); }
    // The quick start with fast combat stored, under a seed that decides the battles' dice.
    void Start(const std::filesystem::path& data, unsigned seed) {
        std::ofstream(user / "preferences.json") << R"({"FastCombat": 1})";
        rt::Random::SetSource(std::make_shared<rt::SeededRandom>(seed));
        ASSERT_NO_FATAL_FAILURE(Load(data.string()));
        ASSERT_EQ(QuickStart(), std::nullopt);
        ASSERT_TRUE(GameManager::fastCombat);
        Frames(2);
    }

    // A keypad button pressed in the next frame, through the game's input as a player's key is.
    void Press(int button) {
        ASSERT_EQ(app->AddScript(std::to_string(button) + "@" + std::to_string(app->FrameNumber() + 1), ""),
                  std::nullopt);
        app->Frame(platform, false);
    }
    void Presses(const std::string& keys) {
        std::istringstream in(keys);
        for (int button = 0; in >> button;) ASSERT_NO_FATAL_FAILURE(Press(button));
    }
    void Frames(int count) {
        for (int k = 0; k < count; ++k) app->Frame(platform, false);
    }
    // Kept for looking at when QUORVIK_SHOTS names a folder; drawn in a frame of its own.
    void Shot(const std::string& name) {
        app->Frame(platform);
        const char* dir = std::getenv("QUORVIK_SHOTS");
        if (!dir || !*dir) return;
        std::string error;
        EXPECT_TRUE(app->WriteScreenshot((std::filesystem::path(dir) / (name + ".png")).string(), &error))
            << error;
    }

    nlohmann::json Dump() const { return DumpScreen(app->GetScene(), app->Mapping()); }
    std::string View() const { return Dump()["view"]; }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        const nlohmann::json dump = Dump();
        for (const auto& button : dump["buttons"])
            labels.push_back(button["active"].get<bool>() ? button["label"].get<std::string>() : "");
        return labels;
    }
    std::string MainText() const {
        const nlohmann::json texts = Dump()["texts"];
        const char* const path = "/WindowScreen/MainText/Text";
        return texts.contains(path) ? texts[path].get<std::string>() : "";
    }
    // The saved encounter of that name, as the type it is.
    template <class E>
    static E* Encounter(const std::string& name) {
        for (IEncounterSerializable* encounter : SaveManager::encounters)
            if (encounter->encounterIdentifier() == name) return dynamic_cast<E*>(encounter);
        return nullptr;
    }
    static rt::Cell PartyCell() { return Party::instance->GetGridPosition(); }

    // A member's turn waits for the keypad.
    static bool MembersTurn() {
        Combatant* c = CombatView::selectedCombatant();
        return GameManager::GetView() == CombatView::instance && c && c->isPlayer() &&
               CombatView::instance->combatState == CombatState::Turn;
    }
    static bool BattleOn() { return GameManager::GetView() == CombatView::instance; }
    // Frames until the keypad is wanted again, or the battle is over.
    void PlayOut() {
        for (int frame = 0; frame < kMostFramesPerStep && BattleOn() && !MembersTurn(); ++frame) Frames(1);
        ASSERT_TRUE(!BattleOn() || MembersTurn()) << "the battle hangs";
    }
    static Combatant* NearestMonster(const Combatant& member) {
        return CombatView::GetNearestCombatant(&member, false);
    }
    // The arrow whose step brings the member nearest to the monster, none when no step gets closer.
    int Approach(const Combatant& member, const std::vector<std::string>& labels) const {
        const Combatant* monster = NearestMonster(member);
        if (!monster) return -1;
        const GridPos from = CombatView::GetMapPosition(&member), to = CombatView::GetMapPosition(monster);
        const auto distance = [&](GridPos at) {
            return std::max(std::abs(at.x - to.x), std::abs(at.y - to.y)) * 10 + std::abs(at.x - to.x) +
                   std::abs(at.y - to.y);
        };
        const std::pair<int, GridPos> arrows[] = {{1, {0, 1}}, {3, {-1, 0}}, {5, {1, 0}}, {7, {0, -1}}};
        int best = -1, bound = distance(from);
        for (const auto& [button, step] : arrows) {
            if (labels[static_cast<size_t>(button)].empty()) continue;
            const int d = distance({from.x + step.x, from.y + step.y});
            if (d < bound) bound = d, best = button;
        }
        return best;
    }
    // One act of a member's turn: an attack on the monster the cursor starts on, else a step towards
    // the nearest monster, else Pass. The first aim is kept as a picture.
    void TakeTurn() {
        Combatant& member = *CombatView::selectedCombatant();
        const std::vector<std::string> labels = Labels();
        if (labels[0] == T::ButtonAttack || labels[0] == T::ButtonFire) {
            ASSERT_NO_FATAL_FAILURE(Press(0));
            ASSERT_EQ(CombatView::instance->combatState, CombatState::SelectTarget);
            Combatant* aimed = CombatView::targetCombatant();
            if (!aimedOnce && aimed) {
                aimedOnce = true;
                EXPECT_FALSE(aimed->isPlayer());
                EXPECT_TRUE(DataManager::targetingCursor->Object().ActiveSelf());
                EXPECT_EQ(Dump()["texts"]["/Combat/StatusLine/Label/Text"].get<std::string>().rfind(
                              aimed->Label() + " (HP: ", 0),
                          0u);
                Shot(prefix + "3_target");
            }
            if (Labels()[0] == T::ButtonTarget) {
                ++blowsStruck;
                return Press(0);
            }
            ASSERT_NO_FATAL_FAILURE(Press(6));  // Cancel: nothing to hit from here
        } else if (const int arrow = Approach(member, labels); arrow >= 0) {
            return Press(arrow);
        }
        ASSERT_EQ(Labels()[6], T::ButtonPass);
        Press(6);
    }
    // Plays the battle on the keypad until one side is gone; the party's first turn is kept as a picture.
    void Battle() {
        ASSERT_NO_FATAL_FAILURE(PlayOut());
        Shot(prefix + "2_battle");
        for (int step = 0; step < kMostSteps && BattleOn(); ++step) {
            ASSERT_NO_FATAL_FAILURE(TakeTurn());
            ASSERT_NO_FATAL_FAILURE(PlayOut());
        }
        ASSERT_FALSE(BattleOn()) << "the battle did not end in " << kMostSteps << " acts";
        EXPECT_GT(blowsStruck, 0);
        ASSERT_EQ(View(), "VictoryView");
    }

    GameRun copies;  // only for its copies of the content
    HeadlessPlatform platform{576, 1024};
    std::string prefix;  // of the pictures' names
    bool aimedOnce = false;
    int blowsStruck = 0;  // attacks confirmed on the keypad
};
