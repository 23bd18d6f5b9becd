// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/unopened_encounter.h"

#include "game/managers/game_manager.h"

// Ends the encounter on the exploration view, whichever view came before.
IView* UnopenedEncounter::EndView() { return GameManager::explorationView; }
