// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The world maps, their tiles and ships, the exploration screen and the areas the party walks through.
void RegisterWorldComponents(rt::ComponentRegistry& registry);
