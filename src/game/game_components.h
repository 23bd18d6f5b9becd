// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// Makes every component of the game known to the scene loader.
void RegisterGameComponents(rt::ComponentRegistry& registry);
