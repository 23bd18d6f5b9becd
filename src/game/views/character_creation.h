// SPDX-License-Identifier: MIT
#pragma once

class Character;
class IView;

// What the three screens that create the player's adventurer share.
namespace character_creation {
// The adventurer being created: the first member of the party, or none without a party.
Character* Adventurer();
// Back: the screen that asked (the new-game slot choice) forgets its "Yes", then this screen closes.
void Back(IView* lastView);
// The adventurer's figure in cast slot 2, turned to face the vignette.
void DrawAdventurer();
}  // namespace character_creation
