// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "runtime/render/sprite.h"

class Item;

// Handing a quest item to somebody met on the map: the inventory opens with the person standing in
// figure place 1, and whatever is given there is gone for good.
namespace give_items {

// How many items of this kind the party carries, counted by name.
int Count(const Item* wanted);
// Opens the give screen over the current view; the person's name labels the target.
void Open(const rt::SpriteRef& person, const std::string& name);

}  // namespace give_items
