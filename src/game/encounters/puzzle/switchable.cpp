// SPDX-License-Identifier: MIT
#include "game/encounters/puzzle/switchable.h"

#include "runtime/core/errors.h"
#include "runtime/scene/component.h"
#include "runtime/scene/scene_object.h"

namespace switchables {

// Turns a trigger's scene objects into the switchables it drives. Collect does the search and may
// return an empty list, which CollectForTrigger refuses.
std::vector<ISwitchable*> Collect(const std::vector<rt::SceneObject*>& objects) {
    std::vector<ISwitchable*> found;
    for (rt::SceneObject* object : objects)
        if (ISwitchable* switchable = object ? object->GetComponent<ISwitchable>() : nullptr)
            found.push_back(switchable);
    return found;
}

std::vector<ISwitchable*> CollectForTrigger(const std::vector<rt::SceneObject*>& objects,
                                            const std::string& owner) {
    std::vector<ISwitchable*> found = Collect(objects);
    // One switchable is enough: with three objects of which two have none, the list holds one
    // entry and nothing is raised.
    if (found.empty()) throw rt::AuthoringError("No switchable for " + owner);
    return found;
}

}  // namespace switchables
