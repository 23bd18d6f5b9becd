// SPDX-License-Identifier: MIT
#include "game/encounters/encounter_mini_manager.h"

#include "game/managers/data_manager.h"
#include "game/managers/game_manager.h"
#include "game/world/party.h"
#include "runtime/scene/scene_object.h"

// Keeps one static count of found secrets, shared by all callers, and pays growing experience for
// each find.
int EncounterMiniManager::encountersFound = 0;

void EncounterMiniManager::FoundNewEncounter() {
    // Raised before the multiplication, so the first find pays one multiplier and the third pays
    // three. It counts even without a party.
    ++encountersFound;
    if (Party::instance)
        Party::instance->GainExperience(encountersFound * DataManager::XPMULTIPLIERMINIENCOUNTER, true);
}

// Nothing to show: pushed by mistake, it gives way at once.
void EncounterMiniManager::StartView(IView*) { GameManager::PopView(); }

IView* EncounterMiniManager::EndView() { return GameManager::explorationView; }

std::string EncounterMiniManager::encounterIdentifier() const { return Object().Name(); }
