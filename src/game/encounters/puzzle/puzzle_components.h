// SPDX-License-Identifier: MIT
#pragma once

namespace rt {
class ComponentRegistry;
}

// The levers, plates, blocks, gates and traps of the dungeons, as scene data names them.
void RegisterPuzzleComponents(rt::ComponentRegistry& registry);
