// SPDX-License-Identifier: MIT
#pragma once

#include "runtime/scene/enum_field.h"

// The shared vocabulary of encounter states; saved games store the integer values.
enum class EncounterState {
    // Because saves hold these integers, a value must keep its number once used, and a new one
    // needs a free number, such as 23.
    none = 0,
    active = 1,
    inactive = 2,
    talked = 3,
    rescued = 4,
    done = 5,
    accepted = 6,
    found = 7,
    itemReceived = 8,
    itemDelivered = 9,
    failed = 10,
    nadia = 11,
    doneAfterNadia = 12,
    infoTriznaw = 13,
    infoMartklif = 14,
    infoPrisoner = 15,
    defeated = 16,
    // The numbers follow no grouping by meaning: the delivered states are 9, 17 and 20 to 22.
    // Compare with single values, since a test for itemDelivered or higher would also accept
    // failed (10) and dead (18).
    itemDeliveredPurity = 17,
    dead = 18,
    alive = 19,
    itemDeliveredBoth = 20,
    itemDeliveredHoney = 21,
    itemDeliveredHorn = 22
};

namespace rt {
// Gives the runtime the text name of each state. The table repeats the enumerators above one for
// one, so a new state has to be added in both places.
template <>
struct EnumNames<EncounterState> {
    // The array takes its size from the list, so a forgotten pair causes no compile error here.
    static constexpr std::pair<EncounterState, const char*> values[] = {
        {EncounterState::none, "none"},
        {EncounterState::active, "active"},
        {EncounterState::inactive, "inactive"},
        {EncounterState::talked, "talked"},
        {EncounterState::rescued, "rescued"},
        {EncounterState::done, "done"},
        {EncounterState::accepted, "accepted"},
        {EncounterState::found, "found"},
        {EncounterState::itemReceived, "itemReceived"},
        {EncounterState::itemDelivered, "itemDelivered"},
        {EncounterState::failed, "failed"},
        {EncounterState::nadia, "nadia"},
        {EncounterState::doneAfterNadia, "doneAfterNadia"},
        {EncounterState::infoTriznaw, "infoTriznaw"},
        {EncounterState::infoMartklif, "infoMartklif"},
        {EncounterState::infoPrisoner, "infoPrisoner"},
        {EncounterState::defeated, "defeated"},
        {EncounterState::itemDeliveredPurity, "itemDeliveredPurity"},
        {EncounterState::dead, "dead"},
        {EncounterState::alive, "alive"},
        {EncounterState::itemDeliveredBoth, "itemDeliveredBoth"},
        {EncounterState::itemDeliveredHoney, "itemDeliveredHoney"},
        {EncounterState::itemDeliveredHorn, "itemDeliveredHorn"}};
};
}  // namespace rt
