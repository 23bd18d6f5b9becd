// SPDX-License-Identifier: MIT
#include "app/screen_dump.h"

#include <gtest/gtest.h>

#include <optional>

#include "e2e/loaded_game.h"
#include "game/rules/character.h"
#include "game/views/level_up_view.h"
#include "game/world/quick_start.h"

namespace {

class ScreenDump : public LoadedGame {};

// The level-up view is no scene object, yet the dump names it like any other view.
TEST_F(ScreenDump, NamesTheCurrentViewEvenWhenItIsNoSceneComponent) {
    Load();
    ASSERT_EQ(QuickStart(), std::nullopt);
    EXPECT_EQ(DumpScreen(app->GetScene(), {})["view"], "ExplorationView");
    LevelUpView::PushLevelUps(Party::instance->characters[0], 1, 2);
    ASSERT_NE(dynamic_cast<LevelUpView*>(GameManager::GetView()), nullptr);
    EXPECT_EQ(DumpScreen(app->GetScene(), {})["view"], "LevelUpView");
    GameManager::OnButton(4);
    EXPECT_EQ(DumpScreen(app->GetScene(), {})["view"], "ExplorationView");
}

}  // namespace
