// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/render/sprite.h"

class Item;

// Handing a quest item to somebody met on the map: the party's packs open with the person standing
// in figure place 1 as the receiver, and whatever is given there is gone for good. Closing the packs
// without giving changes nothing.
namespace give_items {

// How many items of this kind the party carries.
int Count(const Item* wanted);
// Opens the give screen over the current view; the person's name labels the receiver.
void Open(const rt::SpriteRef& person, const std::string& name);

}  // namespace give_items

// The give screen for a person who keeps track of one wanted item: once the person's screen is
// current again, the count of the item the party carries tells whether it changed hands.
class GiveItems {
public:
    bool inventoryMode = false;  // the packs were opened from the person's screen
    int countBefore = 0;         // of the wanted item, when they were opened

    // Counts the wanted item and opens the party's packs with the person as a receiver named `name`.
    void Open(const Item* wanted, const rt::SpriteRef& person, const std::string& name);
    // Back on the person's screen: true exactly when the packs were open and the party now carries
    // fewer of the item than before. Either way the packs count as closed.
    bool Returned();

private:
    const Item* wanted_ = nullptr;
};
