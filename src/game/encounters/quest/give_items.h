// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/render/sprite.h"

class Item;

// A person of a quest who waits for an item: the party's packs open for handing it over, with the
// person standing in the picture, and once the person's screen is current again the count of the item
// the party carries tells whether it changed hands. Closing the packs without giving changes nothing.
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
