// SPDX-License-Identifier: MIT
#include "soak_checks.h"

#include <algorithm>

#include "game/console/quorvik_engine.h"
#include "game/rules/character.h"
#include "game/rules/items/item.h"
#include "game/world/party.h"

// Supplies the two screen checks of a soak session. One drops the texts keyed beneath the exit
// overlay's path, so dumps can be compared without them; the other walks the party and reports the
// first number out of range. Whether points may exceed their maximum is remembered in the
// PartyInvariants object, so one object has to serve a whole session.
nlohmann::json WithoutExitOverlay(nlohmann::json dump) {
    const rt::SceneObject* overlay = QuorvikEngine::exitObjectStatic;
    if (!overlay || !dump.contains("texts")) return dump;
    // The slash limits the match to what lies under the overlay: for "UI/Exit", the key
    // "UI/Exit/Label" goes but "UI/Exit2/Label" stays.
    const std::string prefix = overlay->Path() + "/";
    auto& texts = dump["texts"];
    for (auto it = texts.begin(); it != texts.end();) {
        if (it.key().rfind(prefix, 0) == 0)
            it = texts.erase(it);
        else
            ++it;
    }
    return dump;
}

namespace {
bool Overshoots(const Item* item) {
    return item && std::find(item->abilities.begin(), item->abilities.end(), Ability::overshoot) !=
                       item->abilities.end();
}

bool CarriesOvershoot(const Character& member) {
    // Empty slots are null here, which Overshoots counts as not overshooting.
    const Item* equipped[] = {member.itemWeapon, member.itemShield, member.itemHat, member.itemArmour,
                              member.itemAmulet};
    return std::any_of(member.inventory.begin(), member.inventory.end(), Overshoots) ||
           std::any_of(std::begin(equipped), std::end(equipped), Overshoots);
}

std::optional<std::string> OutOfRange(const std::string& who, const char* what, int actual, int full,
                                      bool upperBound) {
    // Without the upper bound 120 of 100 passes, but -1 of 100 is still reported.
    if (actual >= 0 && full >= 0 && (!upperBound || actual <= full)) return std::nullopt;
    return who + "'s " + what + " out of range: " + std::to_string(actual) + " of " + std::to_string(full);
}
}  // namespace

std::optional<std::string> PartyInvariants::Check() {
    const Party* party = Party::instance;
    if (!party) return std::nullopt;
    if (party->gold < 0) return "the party's gold is below 0: " + std::to_string(party->gold);
    for (const Character* member : party->characters) {
        if (!member) continue;
        // The flag never goes back to false, because raised points can outlast the item that
        // raised them.
        overshootSeen_ = overshootSeen_ || CarriesOvershoot(*member);
        const std::string who = "'" + member->characterName + "'";
        // OutOfRange accepts a maximum of 0, which spell points may have, so hit points need this
        // stricter test first.
        if (member->hpFull <= 0)
            return who + "'s full hit points are not positive: " + std::to_string(member->hpFull);
        if (auto problem = OutOfRange(who, "hit points", member->hpActual, member->hpFull, !overshootSeen_))
            return problem;
        if (auto problem = OutOfRange(who, "spell points", member->spActual, member->spFull, !overshootSeen_))
            return problem;
    }
    return std::nullopt;
}
