// SPDX-License-Identifier: MIT
#include "game/encounters/item_copies.h"

#include "game/rules/items/item.h"
#include "runtime/scene/scene.h"

namespace item_copies {

// Replaces an encounter's reward copies, using the parent to tell which are still its own. Null
// templates are skipped, so positions in the two lists need not match.
void Renew(rt::SceneObject& owner, const std::vector<Item*>& templates, std::vector<Item*>& copies) {
    rt::Scene& scene = owner.GetScene();
    for (Item* copy : copies)
        if (copy && copy->Object().Parent() == &owner) scene.Destroy(copy->Object());
    // Also drops the pointers to copies that were taken.
    copies.clear();
    for (const Item* prototype : templates)
        if (prototype) copies.push_back(scene.Instantiate(prototype->Object(), owner).GetComponent<Item>());
}

}  // namespace item_copies
