// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
// Forward declaration is enough, since the registry is only passed by reference.
class ComponentRegistry;
}

void RegisterPersistenceComponents(rt::ComponentRegistry& registry);
