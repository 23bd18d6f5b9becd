// SPDX-License-Identifier: MIT
#include "game/managers/data_manager.h"

namespace {
// The palette in 256ths; white is a full 256/256.
constexpr int kPalette[16][3] = {
    {0, 0, 0},       {95, 95, 95},    {136, 136, 136}, {174, 174, 174}, {256, 256, 256}, {171, 67, 53},
    {217, 114, 103}, {119, 87, 0},    {175, 101, 43},  {209, 225, 124}, {144, 239, 146}, {78, 183, 80},
    {91, 202, 213},  {130, 115, 216}, {67, 54, 165},   {169, 74, 173},
};

constexpr C64Color kEffectColors[] = {
    C64Color::lightblue, C64Color::darkgreen, C64Color::brown,    C64Color::lightgray, C64Color::darkgray,
    C64Color::yellow,    C64Color::red,       C64Color::darkblue, C64Color::gray,      C64Color::white,
    C64Color::green,     C64Color::purple,    C64Color::darkred,
};
}  // namespace

rt::Color DataManager::GetColor(C64Color color) {
    const int index = static_cast<int>(color);
    if (index < 1 || index > 15) return {0, 0, 0, 1};
    return {kPalette[index][0] / 256.0f, kPalette[index][1] / 256.0f, kPalette[index][2] / 256.0f, 1};
}

rt::Color DataManager::GetColor(SpellEffect effect) {
    const int index = static_cast<int>(effect);
    if (index < 0 || index >= static_cast<int>(std::size(kEffectColors))) return GetColor(C64Color::black);
    return GetColor(kEffectColors[index]);
}
