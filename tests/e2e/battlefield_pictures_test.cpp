// SPDX-License-Identifier: MIT
// Each battlefield drawn as the game draws a fight: the quick start's party on its start cells and four
// monsters on theirs. The frames are written to battlefields/ beside the test for a person to look at;
// the test itself checks that every figure shows whole on its cell, above the ground and its obstacles.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "e2e/loaded_game.h"
#include "game/combat/combat_encounter.h"
#include "game/combat/combat_map.h"
#include "game/combat/combat_view.h"
#include "game/combat/creature.h"
#include "game/console/quorvik_engine.h"
#include "game/console/scanline_transparency_button.h"
#include "game/world/quick_start.h"
#include "platform/headless/headless_platform.h"
#include "runtime/render/renderer.h"
#include "runtime/render/sprite.h"

namespace {

const char* const kBattlefields[] = {"Grass", "Forest", "Hills",   "Marsh", "Sand",
                                     "Vault", "Town",   "Dungeon", "Cave",  "Deck"};
const char* const kMonsters[] = {"Goblin", "Wolf", "Skeleton", "Gnawer"};

class BattlefieldPictures : public LoadedGame {
protected:
    void SetUp() override {
        LoadedGame::SetUp();
        ASSERT_NO_FATAL_FAILURE(Load());
        ASSERT_EQ(QuickStart(), std::nullopt);
        ASSERT_NE(CombatView::instance, nullptr);
    }
    void TearDown() override {
        for (Combatant* combatant : CombatView::combatants) combatant->EndCombat();
        CombatView::combatants.clear();
        CombatView::combatEncounter = nullptr;
        Scanlines(true);
        LoadedGame::TearDown();
    }

    // Share of a figure's opaque pixels that the frame shows in the figure's own colours.
    double Shown(Combatant& figure) const {
        const rt::Image& frame = app->LastFrame();
        const rt::FrameMapping& mapping = app->Mapping();
        const rt::Sprite& sprite = *figure.sprite;
        const float scale = mapping.pixelsPerUnit / sprite.pixelsPerUnit;
        const rt::Vec3 at = figure.Object().WorldPosition();
        const rt::Vec2 corner = mapping.ToFrame(at.x - 0.5f, at.y + 0.5f);
        int opaque = 0, matching = 0;
        for (int y = 0; y < sprite.rect.h; ++y) {
            for (int x = 0; x < sprite.rect.w; ++x) {
                const int sx = figure.isPlayer() ? sprite.rect.w - 1 - x : x;  // the party faces right
                const rt::Rgba want = sprite.image->At(sprite.rect.x + sx, sprite.rect.y + y);
                if (want.a == 0) continue;
                ++opaque;
                const int px = static_cast<int>(corner.x + (x + 0.5f) * scale);
                const int py = static_cast<int>(corner.y + (y + 0.5f) * scale);
                if (!frame.Contains(px, py)) continue;
                const rt::Rgba got = frame.At(px, py);
                matching += got.r == want.r && got.g == want.g && got.b == want.b;
            }
        }
        return opaque ? static_cast<double>(matching) / opaque : 0;
    }
    // The scanlines dim every other row of the display; the colours are compared without them.
    static void Scanlines(bool shown) {
        ScanlineTransparencyButton::state = shown ? 0 : 2;
        if (!CombatView::instance) return;
        for (ScanlineTransparencyButton* button :
             CombatView::instance->GetScene().Root().GetComponentsInChildren<ScanlineTransparencyButton>())
            button->UpdateSwitch();
    }
};

TEST_F(BattlefieldPictures, EveryFigureStandsOutWholeOnEveryBattlefield) {
    const std::filesystem::path dir = std::filesystem::current_path() / "battlefields";
    std::filesystem::create_directories(dir);
    HeadlessPlatform platform(288, 512);
    auto& fight = app->GetScene().Root().AddChild("Picture fight").AddComponent<CombatEncounter>();
    for (const char* name : kBattlefields) {
        SCOPED_TRACE(name);
        rt::SceneObject* object = app->GetScene().Find(std::string("/Combat/Battlefields/") + name);
        ASSERT_NE(object, nullptr);
        CombatMap* map = object->GetComponent<CombatMap>();
        fight.combatMap = map;
        fight.enemiesFixed.clear();
        const GridRect& r = map->enemyPositions;
        for (int k = 0; k < 4; ++k) {
            Creature* monster = CreatureManager::GetCreature(kMonsters[k]);
            ASSERT_NE(monster, nullptr) << kMonsters[k];
            fight.enemiesFixed.push_back(
                EnemyFixed({r.x + (k * 3 + 1) % r.width, r.y + k % r.height}, monster, 0));
        }
        CombatView::instance->SetupCombat(&fight);
        QuorvikEngine::CenterCameraAt(CombatView::instance->Object().WorldPosition());
        Scanlines(true);
        ASSERT_TRUE(app->Frame(platform));
        std::string error;
        EXPECT_TRUE(app->WriteScreenshot((dir / (std::string(name) + ".png")).string(), &error)) << error;
        Scanlines(false);
        ASSERT_TRUE(app->Frame(platform));
        ASSERT_EQ(CombatView::combatants.size(), 7u);
        for (Combatant* figure : CombatView::combatants) EXPECT_GT(Shown(*figure), 0.95) << figure->Label();
        for (Combatant* combatant : CombatView::combatants) combatant->EndCombat();
        CombatView::combatants.clear();
    }
}

}  // namespace
