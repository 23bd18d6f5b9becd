// SPDX-License-Identifier: MIT
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// The dump as the stuck check compares it: the exit overlay's own texts left out, since Escape
// always shows or hides them and that alone gets the player nowhere.
nlohmann::json WithoutExitOverlay(nlohmann::json dump);

// The party's numbers that must stay in range whatever the player does: a purse that never goes
// below 0, hit and spell points between 0 and their maximum. Healing or restoring with an item that
// overshoots may lift points above the maximum, so once a member has carried such an item the upper
// bounds are no longer held. Returns what is out of range, if anything.
class PartyInvariants {
public:
    std::optional<std::string> Check();

private:
    bool overshootSeen_ = false;
};
