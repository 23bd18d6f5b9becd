// SPDX-License-Identifier: MIT
#include "game/persistence/persistence_components.h"

#include "game/persistence/save_manager.h"
#include "runtime/scene/component_registry.h"

// Ties the string "SaveManager" to its class, so the registry knows the component by that name.
void RegisterPersistenceComponents(rt::ComponentRegistry& registry) {
    registry.Register<SaveManager>("SaveManager");
}
