// SPDX-License-Identifier: MIT
#include "game/managers/data_manager.h"

#include <algorithm>

#include "game/managers/game_manager.h"
#include "game/ui/cursor.h"
#include "runtime/core/random.h"
#include "runtime/scene/scene_object.h"

namespace {
// The palette in 256ths; white is a full 256/256.
constexpr int kPalette[16][3] = {
    {0, 0, 0},       {95, 95, 95},    {136, 136, 136}, {174, 174, 174}, {256, 256, 256}, {171, 67, 53},
    {217, 114, 103}, {119, 87, 0},    {175, 101, 43},  {209, 225, 124}, {144, 239, 146}, {78, 183, 80},
    {91, 202, 213},  {130, 115, 216}, {67, 54, 165},   {169, 74, 173},
};

// Indexed by the numeric value of SpellEffect, so the order here must follow that enum. There are
// 13 entries; an effect beyond them is shown in black.
constexpr C64Color kEffectColors[] = {
    C64Color::lightblue, C64Color::darkgreen, C64Color::brown,    C64Color::lightgray, C64Color::darkgray,
    C64Color::yellow,    C64Color::red,       C64Color::darkblue, C64Color::gray,      C64Color::white,
    C64Color::green,     C64Color::purple,    C64Color::darkred,
};
}  // namespace

rt::Color DataManager::GetColor(C64Color color) {
    const int index = static_cast<int>(color);
    // Index 0 and anything outside the table give opaque black, so a bad enum value cannot read
    // past the palette. Index 5, for example, gives a red part of 171/256, about 0.67.
    if (index < 1 || index > 15) return {0, 0, 0, 1};
    return {kPalette[index][0] / 256.0f, kPalette[index][1] / 256.0f, kPalette[index][2] / 256.0f, 1};
}

rt::Color DataManager::GetColor(SpellEffect effect) {
    const int index = static_cast<int>(effect);
    if (index < 0 || index >= static_cast<int>(std::size(kEffectColors))) return GetColor(C64Color::black);
    return GetColor(kEffectColors[index]);
}

// In the row for level 6, 2900 of 10000 stay at level 6, 700 go higher and 6400 go lower. Keep the
// sum when changing a row: GetLevelNear gives any weight that is missing to level 12.
const std::array<std::array<int, 12>, 12> DataManager::levelTransformations = {{
    {9300, 500, 199, 1, 0, 0, 0, 0, 0, 0, 0, 0},
    {4650, 4650, 500, 199, 1, 0, 0, 0, 0, 0, 0, 0},
    {3100, 3100, 3100, 500, 199, 1, 0, 0, 0, 0, 0, 0},
    {600, 2900, 2900, 2900, 500, 199, 1, 0, 0, 0, 0, 0},
    {100, 600, 2850, 2850, 2900, 500, 199, 1, 0, 0, 0, 0},
    {20, 80, 600, 2850, 2850, 2900, 500, 199, 1, 0, 0, 0},
    {0, 20, 80, 600, 2850, 2850, 2900, 500, 199, 1, 0, 0},
    {0, 0, 20, 80, 600, 2850, 2850, 2900, 500, 199, 1, 0},
    {0, 0, 0, 20, 81, 600, 2850, 2850, 2900, 499, 199, 1},
    {0, 0, 0, 0, 20, 82, 600, 2850, 2850, 2900, 499, 199},
    {0, 0, 0, 0, 0, 40, 162, 699, 2850, 2850, 2900, 499},
    {0, 0, 0, 0, 0, 0, 80, 364, 956, 2850, 2850, 2900},
}};

// Only the members set per scene are listed; Started copies them to the static ones.
void DataManager::Describe(rt::FieldSet<DataManager>& fields) {
    fields.Add("defaultSpellSprite", &DataManager::defaultSpellSprite)
        .Add("defaultAreaEffectSprite", &DataManager::defaultAreaEffectSprite)
        .Add("explosionSprite", &DataManager::explosionSprite)
        .Add("iconHitObject", &DataManager::iconHitObject)
        .Add("iconMissObject", &DataManager::iconMissObject)
        .Add("iconAreaObject", &DataManager::iconAreaObject)
        .Add("iconMagicObject", &DataManager::iconMagicObject)
        .Add("iconPoisonObject", &DataManager::iconPoisonObject)
        .Add("cursorObject", &DataManager::cursorObject)
        .Add("targetingCursorObject", &DataManager::targetingCursorObject);
}

// A new scene must not see the visuals of the previous one before it publishes its own.
void DataManager::Created() {
    iconHit = iconMiss = iconArea = iconMagic = iconPoison = nullptr;
    iconAreaRenderer = nullptr;
    cursor = targetingCursor = nullptr;
    explosionIconSprite = defaultIconAreaEffectSprite = spellIcon = spellEffectIcon = nullptr;
}

void DataManager::Started() {
    spellIcon = defaultSpellSprite;
    iconHit = iconHitObject;
    iconMiss = iconMissObject;
    iconArea = iconAreaObject;
    iconMagic = iconMagicObject;
    iconPoison = iconPoisonObject;
    cursor = cursorObject ? cursorObject->GetComponent<Cursor>() : nullptr;
    targetingCursor = targetingCursorObject ? targetingCursorObject->GetComponent<Cursor>() : nullptr;
    defaultIconAreaEffectSprite = defaultAreaEffectSprite;
    explosionIconSprite = explosionSprite;
    // Uses iconArea, so it must come after that pointer has been published above.
    iconAreaRenderer = iconArea ? iconArea->GetComponent<rt::SpriteRenderer>() : nullptr;
}

int DataManager::GetLevelNear(int level) {
    // Levels outside the table use the nearest row: 0 is treated as 1, and 15 as 12.
    const int row = std::clamp(level, 1, static_cast<int>(levelTransformations.size())) - 1;
    int draw = rt::Random::Range(0, 10000);
    const auto& weights = levelTransformations[row];
    // Subtracts weights until the draw is used up. For level 3 a draw of 6500 goes to 3400, 300
    // and then -2800 in the third column, which gives level 3.
    for (size_t column = 0; column < weights.size(); ++column) {
        draw -= weights[column];
        if (draw <= 0) return static_cast<int>(column) + 1;
    }
    // Reached only when the draw is larger than the sum of the row.
    return static_cast<int>(weights.size());
}

// The index of the first threshold above xp is the level: 60 is not below 60 but is below 200, at
// index 2, so it gives level 2. From 80000 on the result is 12, with or without the final return.
int DataManager::GetCharacterLevel(int xp) {
    for (size_t i = 0; i < levels.size(); ++i)
        if (xp < levels[i]) return static_cast<int>(i);
    return static_cast<int>(levels.size()) - 1;
}

float DataManager::hitAnimationWaitTime() { return GameManager::fastCombat ? 0.3f : 1.0f; }
float DataManager::hitAreaWaitTime() { return GameManager::fastCombat ? 0.2f : 0.5f; }
float DataManager::projectileSpeed() { return GameManager::fastCombat ? 20.0f : 10.0f; }

void DataManager::SetIconAreaSprite(const rt::SpriteRef& sprite, bool foreground) {
    // Without a renderer, as before Started or in a scene with no area icon, the call does
    // nothing. Otherwise it changes only picture and sorting order; showing the icon is left to
    // the caller.
    if (!iconAreaRenderer) return;
    iconAreaRenderer->sprite = sprite ? sprite : defaultIconAreaEffectSprite;
    iconAreaRenderer->sortingOrder = foreground ? sortingOrderHitEffect : sortingOrderAreaEffectBase;
}

void DataManager::HideIcons() {
    // Icons the scene leaves unset are skipped, and the two cursors are not touched.
    for (rt::SceneObject* icon : {iconHit, iconMiss, iconMagic, iconArea, iconPoison})
        if (icon) icon->SetActive(false);
}
