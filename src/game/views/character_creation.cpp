// SPDX-License-Identifier: MIT
#include "game/views/character_creation.h"

#include "game/managers/game_manager.h"
#include "game/managers/view_window_manager.h"
#include "game/rules/character.h"
#include "game/views/party_places.h"

namespace character_creation {
Character* Adventurer() { return party_places::Member(0); }

void Back(IView* lastView) {
    // The cast gives null when lastView is null or does not take answers, and then the screen just
    // closes. The answer is withdrawn before the pop, while this screen is still open.
    if (auto* asking = dynamic_cast<IViewWithAlert*>(lastView)) asking->SetResponse(false);
    GameManager::PopView();
}

void DrawAdventurer() {
    ViewWindowManager* windows = ViewWindowManager::instance;
    Character* adventurer = Adventurer();
    // The party may have no first member, so the figure is simply left out in that case.
    if (!windows || !adventurer) return;
    windows->DrawVignetteCast(2, adventurer->sprite);
    windows->FlipVignetteCast(2, true);
}
}  // namespace character_creation
