// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "game/rules/rules_enums.h"
#include "runtime/assets/asset_fields.h"
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/render/sprite_renderer.h"
#include "runtime/scene/component.h"
#include "runtime/scene/field_set.h"

class Cursor;

// The rules' shared data and the palette of the game.
class DataManager : public rt::Component {
public:
    static rt::Color GetColor(C64Color color);
    static rt::Color GetColor(SpellEffect effect);

    // Rules constants.
    static constexpr int PARTYSIZE = 3;
    static constexpr int STARTINGGOLD = 20;
    static constexpr int COMBATDEFAULTMOVEWEIGHT = 25;
    static constexpr int COMBATDEFAULTATTACKWEIGHT = 75;
    static constexpr int ABILITYBONUSBEASTMASTER = 5;
    static constexpr int ABILITYBONUSPACKMULE = 8;
    static constexpr int XPMULTIPLIERMINIENCOUNTER = 5;
    static constexpr int INSPIREDABILITYBONUS = 1;
    static constexpr int ABILITIESGAINEDATLEVELING = 2;
    static constexpr int REROLLSATLEVELUP = 2;

    inline static int maximumNameLength = 13;
    inline static int stepsPerDay = 20;
    inline static int maximumItemsPerLoot = 5;
    inline static int shopItemCount = 10;
    inline static int inventorySizeBase = 9;
    inline static int inventorySizeMax = 16;
    inline static int sortingOrderAreaEffectBase = 5;
    inline static int sortingOrderHitEffect = 80;

    // Experience needed for each level; the last entry is never reached.
    static constexpr std::array<int, 13> levels = {0,    60,   200,   500,   1000,  2000,     3600,
                                                   6000, 10000, 20000, 40000, 80000, 100000000};
    // Chance in 1001 that a defeated creature of level 1..10 leaves an item.
    static constexpr std::array<int, 10> treasureChance = {150, 160, 180, 210, 250, 300, 350, 400, 450, 500};
    // Row r: weights of the levels 1..12 that a nominal level r + 1 turns into; each row sums to 10000.
    static const std::array<std::array<int, 12>, 12> levelTransformations;

    static int GetLevelNear(int level);
    static int GetCharacterLevel(int xp);

    // Combat pacing follows the fast-combat option at every read.
    static float hitAnimationWaitTime();
    static float hitAreaWaitTime();
    static float projectileSpeed();

    static void SetIconAreaSprite(const rt::SpriteRef& sprite, bool foreground);
    static void HideIcons();

    // Shared combat visuals, published from the scene's settings at start.
    inline static rt::SceneObject* iconHit = nullptr;
    inline static rt::SceneObject* iconMiss = nullptr;
    inline static rt::SceneObject* iconArea = nullptr;
    inline static rt::SceneObject* iconMagic = nullptr;
    inline static rt::SceneObject* iconPoison = nullptr;
    inline static rt::SpriteRenderer* iconAreaRenderer = nullptr;
    inline static rt::SpriteRef explosionIconSprite;
    inline static rt::SpriteRef defaultIconAreaEffectSprite;
    inline static rt::SpriteRef spellIcon;
    inline static rt::SpriteRef spellEffectIcon;

    // The scene's settings.
    rt::SpriteRef defaultSpellSprite;
    rt::SpriteRef defaultAreaEffectSprite;
    rt::SpriteRef explosionSprite;
    rt::SceneObject* iconHitObject = nullptr;
    rt::SceneObject* iconMissObject = nullptr;
    rt::SceneObject* iconAreaObject = nullptr;
    rt::SceneObject* iconMagicObject = nullptr;
    rt::SceneObject* iconPoisonObject = nullptr;
    // The selection cursor and the cursor marking a chosen target, published as the class-wide two.
    rt::SceneObject* cursorObject = nullptr;
    rt::SceneObject* targetingCursorObject = nullptr;
    inline static Cursor* cursor = nullptr;
    inline static Cursor* targetingCursor = nullptr;

    void Created() override;
    void Started() override;

    static void Describe(rt::FieldSet<DataManager>& fields);
};
