// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/scene/field_traits.h"

// The numbers scene data may give the rules, one range per kind of number. Each lies well above
// anything the game's content uses, and low enough that the rules' sums and products of them
// (damage rolls, shop prices of charged items of the best quality, experience) never leave an int.
namespace rules_range {

inline constexpr rt::FieldRange kAttribute{0, 99};         // strength, accuracy, toughness, awareness
inline constexpr rt::FieldRange kAttributeBonus{-20, 20};  // what a template adds to one
inline constexpr rt::FieldRange kModifier{-99, 99};        // armour, resistance, to-hit, item bonuses
inline constexpr rt::FieldRange kQuality{-5, 5};           // an item's plus or minus rating
inline constexpr rt::FieldRange kLevel{0, 99};
inline constexpr rt::FieldRange kHitPoints{0, 99'999};  // also spell points
inline constexpr rt::FieldRange kDamage{0, 999};        // per hit, and a spell's amounts
inline constexpr rt::FieldRange kCount{0, 9};           // extra moves and attacks, attacks per turn
inline constexpr rt::FieldRange kCharges{0, 20};
inline constexpr rt::FieldRange kItemValue{0, 50'000};  // gold, before quality and charges
inline constexpr rt::FieldRange kGold{0, 1'000'000};    // a find, a tribute, a reward
inline constexpr rt::FieldRange kExperience{0, 10'000'000};
inline constexpr rt::FieldRange kWeight{0, 100'000};  // rarity and other weights of random draws
inline constexpr rt::FieldRange kPercent{0, 300};     // shop rates

}  // namespace rules_range
