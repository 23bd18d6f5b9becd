// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

class Item;
namespace rt {
class SceneObject;
}

// The reward items an encounter hands out are copies of catalogue templates, held beneath the
// encounter until the party takes them. Renewing them at start-up, on a reset and on a load means a
// new game or a reload always offers the full reward again.
namespace item_copies {

// Destroys the copies still held by `owner` (those the party took are the party's now) and makes a
// fresh copy of every template beneath it.
void Renew(rt::SceneObject& owner, const std::vector<Item*>& templates, std::vector<Item*>& copies);

}  // namespace item_copies
