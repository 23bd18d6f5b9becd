// SPDX-License-Identifier: MIT
#include "game/world/quick_start.h"

#include "game/managers/character_manager.h"
#include "game/managers/game_manager.h"
#include "game/rules/character.h"
#include "game/views/exploration_view.h"
#include "game/world/map_manager.h"
#include "game/world/party.h"
#include "game/world/region.h"
#include "game/world/region_state_based.h"

namespace {
// Starts a new game from code with companions taken from the roster, and sets the fight chance of
// the region tables in one go.
constexpr size_t kCompanions = 2;

void RecruitCompanions(Party& party) {
    size_t recruited = 0;
    for (Character* character : CharacterManager::characters) {
        if (recruited == kCompanions) break;
        // Someone already in the party is passed over without being added again, and a character
        // the party turns down does not count towards the two. A short roster simply gives fewer
        // companions.
        if (party.IsInParty(character) || !party.AddToParty(character)) continue;
        character->LeaveHome();
        ++recruited;
    }
}
}  // namespace

void SetFightChanceEverywhere(int chance) {
    for (Region* region : MapManager::regions) {
        if (!region) continue;
        for (RandomEncounter& entry : region->randomEncounters) entry.chance = chance;
        // The second table needs the same chance, or fights would change back while it stands in
        // for the first.
        if (auto* stirred = dynamic_cast<RegionStateBased*>(region))
            for (RandomEncounter& entry : stirred->extraRandomEncounters) entry.chance = chance;
    }
}

std::optional<std::string> QuickStart() {
    ExplorationView* exploration = ExplorationView::instance;
    Party* party = Party::instance;
    // These checks come before the new game is set up, so a refused start has changed nothing.
    if (!exploration || !party) return "the scene has no exploration view or party";
    if (party->characters.empty() || !party->characters[0])
        return "the party has no adventurer in its first place";
    exploration->SetUpNewGame();
    RecruitCompanions(*party);
    if (GameManager::view) {
        GameManager::PushView(exploration);
    } else {
        GameManager::view = exploration;
        exploration->StartView(nullptr);
    }
    return std::nullopt;
}
